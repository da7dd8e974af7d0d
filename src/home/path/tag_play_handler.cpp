/*
 * Stores what a win of the level pays and dresses the reward tag to match: Hard and SuperHard show
 * it with their own icon, text, outline and border, while Normal hides it.
 */
#include "home/path/tag_play_handler.h"

#include "core/save/player_screw_challenge_data.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/board/board_enums.h"
#include "gameplay/flow/level_manager.h"
#include "home/outline.h"

namespace cv {

int TagPlayHandler::GetCoinNormalModeReward(LevelType levelType) {
    // One reading of the remote text for the tag and the level flow, so the tag shows what a win pays.
    return LevelManager::GetCoinNormalModeReward(levelType);
}

void TagPlayHandler::ChangeState(PlayerScrewChallengeData& playerScrewChallengeData, LevelType levelType) {
    int coins = GetCoinNormalModeReward(levelType);
    // Done before the switch, so the save module gets the amount for a Normal level too, where no
    // tag shows.
    playerScrewChallengeData.SetCoinLevelReward(coins);
    coinReward->Set("+" + std::to_string(coins));
    // Sets every part that differs between the two types, so nothing remains from the type shown
    // before. The multiplier text is fixed per type and not worked out from coins.
    auto show = [this](const std::string& icon, const char* text, OutlineColor color, const std::string& frame) {
        iconTag->SetSprite(icon);
        multipleReward->Set(text);
        SetOutline(outline, color);
        border->GetNode().SetActive(true);
        border->SetSprite(frame);
        GetNode().SetActive(true);
    };
    switch (levelType) {
        case LevelType::SuperHard:
            show(veryhard, "Reward\nx5", OutlineColor::Orange, veryHardBorder);
            break;
        case LevelType::Hard:
            show(hard, "Reward\nx3", OutlineColor::Purple, hardBorder);
            break;
        case LevelType::Normal:
            border->GetNode().SetActive(false);
            GetNode().SetActive(false);
            break;
    }
}

}  // namespace cv
