#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/math.h"
#include "events/bolt_rush/bolt_rush_manager.h"
#include "events/framework/progress_event.h"
#include "events/ui/event_popup.h"
#include "events/ui/event_winner.h"

namespace cv {

class BoxContainGIft;
class ChestRewardPart;
class GiftItem;
class GoldenCupPlayerUI;
class Image;
class Text;
struct SpriteFrame;

// The Dive Zozi window: the offer to dive (Start), the help story, the session's leaderboard (Main), the
// leaderboard with the player's rank and prize over it (Progress), the ended session's result (Result)
// and the chest of the winner (Reward). It opens on "ShowBoltRushPopup" with a part; everything it shows
// comes from the manager.
//
// The prize of the winner is granted and marked claimed at the press on the chest, in one frame, so a
// quit during the chest's animation neither loses it nor pays it twice.
class BoltRushPopup : public EventPopup {
public:
    static constexpr std::string_view keyShow = BoltRushManager::keyShow;
    static constexpr std::string_view kLayout = "events/bolt_rush/popup";
    static constexpr std::string_view kFirstHelp = "FirtTimeShowBoltR";

    // The window standing in this run, made or placed; none while there is none.
    static BoltRushPopup* Current();

    // Start.
    Text* timeStartCountText = nullptr;
    Text* messText = nullptr;
    Node* popup_Ske = nullptr;
    // Main, Progress and Result.
    Node* progressTable = nullptr;
    Text* rankText = nullptr;
    std::vector<GiftItem*> gifts;
    BoxContainGIft* giftBoxs = nullptr;
    Node* btnContinue = nullptr;
    Node* mainBack = nullptr;
    Node* mainHelp = nullptr;
    Text* btnContinueText = nullptr;
    Node* rewardZone = nullptr;
    Node* rankZone = nullptr;
    Text* eventTime = nullptr;
    BoxContainGIft* gift = nullptr;
    std::vector<GoldenCupPlayerUI*> players;
    // Reward: the winner over the chest page.
    EventWinner winner;
    ChestRewardPart* chestReward = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void Hide() override;

    using EventPopup::Show;
    void Show(BoltRushPart part);
    void Clear();

    void OnClickStartPopup();
    void OnClickClaim();
    void OnShowStart() { OnClickClaim(); }
    void OnShowStartPopUp();
    void OnShowMain();
    void ShowList();
    void OnShowProgress();
    void SetRank();
    void SetGift();
    void OnShowResult();
    void OnClickContinue();
    void OnShowReward();
    void OnShowMainFromBanner();
    void OnCloseHelpPanel();
    // The test build's control: 100 bolts, then the leaderboard again.
    void Increase10();

protected:
    void SetUpPart(int part) override;

private:
    void ShowPanel(BoltRushPart part);
    void OnShowMessage(BoltRushPart part) { Show(part); }
    void FirstTimeHelp();
    void SetGiftCells(const std::vector<BrennicRewardData>& items);
    void WhenShown(std::function<void()> action);
    // The list sits under the rank block while it shows, and takes its room when it is hidden.
    void ShowProgressTable(bool shown, float bottomRoom = 0);
    static constexpr float kContinueRoom = 70;
    static Routine StartCountDown(Ref<BoltRushPopup> self);
    static Routine SessionCountDown(Ref<BoltRushPopup> self);

    // The result being shown: the stored reward as it was when the window opened on it.
    std::optional<RewardSetting> result_;
    Node* list_ = nullptr;
    Vec2 listPosition_{}, listSize_{};
};

}  // namespace cv
