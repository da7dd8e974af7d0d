#pragma once
#include <string>

#include "engine/scene/component.h"

namespace cv {

enum class LevelType;

class Image;
class PlayerScrewChallengeData;
class Text;
class TextOutlineHandler;

// The reward tag beside the Play button: the coins the level about to be played pays, and for a hard
// or super-hard level its multiplier on a coloured border. It also stores those coins as the level's
// reward, which the win screen pays.
class TagPlayHandler : public Component {
public:
    // Sprite names (scene data).
    std::string hardBorder, veryHardBorder, hard, veryhard;
    Image* iconTag = nullptr;
    Image* border = nullptr;
    Text* coinReward = nullptr;
    Text* multipleReward = nullptr;
    TextOutlineHandler* outline = nullptr;

    // The coins of a level of that type, from the remote "Normal_Reward" ("15,45,75").
    static int GetCoinNormalModeReward(LevelType levelType);
    void ChangeState(PlayerScrewChallengeData& playerScrewChallengeData, LevelType levelType);
};

}  // namespace cv
