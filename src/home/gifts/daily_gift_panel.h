#pragma once
#include <array>

#include "core/windows/popup.h"
#include "platform/clock.h"
#include "rewards/reward_delivery.h"

namespace cv {

class Button;
class CustomAnimation;
class DailyItem;
class Node;
class Text;

// The seven-day calendar. It sits in the home screen, hidden but active, and opens on
// "Popup.ShowDailyReward"; "Popup.HideDailyReward" closes it. Today's gift is claimed by the claim
// button (or today's cell) and shown and granted by the reward window; afterwards the window counts
// down to the next day.
class DailyGiftPanel : public Popup {
public:
    Node* closeTxt = nullptr;
    float delayTime = 2;
    Text* cdText = nullptr;
    Node* home = nullptr;
    Button* claimBtn = nullptr;
    CustomAnimation* claimAnim = nullptr;
    Text* claimTxt = nullptr;
    std::array<DailyItem*, 7> btns{};
    bool newGiftReady = false;
    bool isAnim = false;
    bool canClose = false;
    bool isCountdown = false;
    LocalTime nextDay{};

    // The window, hidden, under the parent where the home screen places it; the badge goes on `button`.
    static DailyGiftPanel& Place(Node& parent, Node& button);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float dt) override;
    void OnQuit() override;
    void OnDestroyed() override;

    void Show() override;
    void SetUp();
    void SetClaimState(bool ready);
    void SetDaily();
    void OnClickClaimBtn();
    void ClaimGiftAt(int day);
    // The close control: closes only once `canClose`.
    void ClosePanel();
    // Closes at once (also on "Popup.HideDailyReward").
    void OnClickClose() override;
    void ClosePublic() { OnClickClose(); }
    void Hide() override;

private:
    void CountDown();
    RewardDelivery request_{"a daily gift"};
};

}  // namespace cv
