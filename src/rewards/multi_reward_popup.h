#pragma once
#include <deque>
#include <utility>
#include <vector>

#include "core/bus/message_system.h"
#include "core/util/reward_kinds.h"
#include "core/windows/popup.h"

namespace cv {

class GiftGroup;
class Image;
class ParticleEmitter;

// Amounts by kind, in the order they are shown and granted.
using RewardAmounts = std::vector<std::pair<BrennicRewardType, int>>;

// The window of several amounts at once (a win streak's haul). It sits in the home screen and hears
// "Popup.ShowMultiReward" (RewardAmounts, Action, bool show-message) while active; it cannot close for
// its first 2 s, and closing grants every amount once and then runs the action. Torn down unclosed it
// grants them once without the action; a second request while one is shown waits for the close.
class MultiRewardPopup : public Popup {
public:
    Image* ribbon = nullptr;
    Node* msg = nullptr;
    GiftGroup* currentGiftGroup = nullptr;
    ParticleEmitter* confettiShooter = nullptr;
    bool canClose = false;
    RewardAmounts rewardGiftData;
    Action ac;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    // A quit pays what is on show, while the save is still open.
    void OnQuit() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void Setup(RewardAmounts gifts, Action action, bool showMessage);
    bool InUse() const { return setUp_ && !granted_; }

    // Makes the window, hidden, under the parent (the home screen places it).
    static MultiRewardPopup& Place(Node& parent);

private:
    void Grant();
    void Release();
    void PayUnclosed();
    static Routine AllowClose(Ref<MultiRewardPopup> self);

    bool setUp_ = false;
    bool granted_ = false;
    struct Waiting {
        RewardAmounts gifts;
        Action action;
        bool showMessage;
    };
    std::deque<Waiting> waiting_;
};

}  // namespace cv
