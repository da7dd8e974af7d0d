#pragma once
#include <boost/describe/enum.hpp>

namespace cv {

// Where the game is around a stage; one value for the whole run, held by GameManager.
enum class GameState { Loading = 0, Home = 1, Prepare = 2, Playing = 3, GameWin = 4, GameLose = 5, Pause = 6 };
BOOST_DESCRIBE_ENUM(GameState, Loading, Home, Prepare, Playing, GameWin, GameLose, Pause)

// Which path the next stage belongs to: the level path or the daily challenge.
enum class GameMode { Normal = 0, DailyChallenge = 1 };
BOOST_DESCRIBE_ENUM(GameMode, Normal, DailyChallenge)

}  // namespace cv
