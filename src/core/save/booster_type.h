/*
 * Defines booster kinds and currencies as fixed numbers, and describes the booster enum for Boost
 * reflection.
 */
#pragma once
#include <boost/describe.hpp>

namespace cv {

enum class BoosterType { None = 0, MoreTime = 1, Unscrew = 2, Undo = 3, MoreHole = 4, Replay = 5, Skip = 6 };
BOOST_DESCRIBE_ENUM(BoosterType, None, MoreTime, Unscrew, Undo, MoreHole, Replay, Skip)

enum class CurrencyExpense { Coin = 0, Ticket = 1, SpinTicket = 2 };

}  // namespace cv
