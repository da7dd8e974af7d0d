#pragma once
#include <string>
#include <vector>

#include "rewards/reward_ui.h"

namespace cv {

class Image;
struct SpriteFrame;

// The race's win view: the chest of the player's place (gold, metal or wood) with its badge, on the
// reward window. The first tap opens the chest and lets the prizes out; the next one, once the close
// control has come back, closes the view. The race has paid the chest already when the view shows, so
// closing it pays nothing more and only runs the caller's action.
class RewardRaceUI : public RewardUI {
public:
    Image* badge = nullptr;
    Image* congratulation = nullptr;
    // The place badges, by place 0 to 2.
    std::vector<const SpriteFrame*> sprites;
    // The chest's idle clip between its entrance and its opening.
    std::string nameAnim = "idle";
    bool isClaimed = false;

    // The chest skins by place.
    static std::string_view SkinOf(int place);

    void OnCreated() override;
    // The view lives in the race window and hears no reward requests.
    void OnActivated() override {}
    void OnDeactivated() override {}
    void OnClickClose() override { CLickClaim(); }

    void SetUp2(RewardGiftData gift, int place, Action action);
    void CLickClaim();
    // A tap on the background: the same as one on the close control, once closing is allowed.
    void ActionInBgr();
    void ClickClose() {}

protected:
    void HandleAnimGifts() override;
    void HandleBtnState() override;
};

}  // namespace cv
