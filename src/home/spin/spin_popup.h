#pragma once
#include <optional>
#include <vector>

#include "core/windows/popup.h"
#include "engine/anim/routine.h"
#include "rewards/reward_delivery.h"
#include "rewards/reward_tables.h"

namespace cv {

class Button;
class Image;
class Node;
class Text;
class WheelSlot;

// The lucky wheel: eight prizes on a wheel that is spun once for free, then for a spin ticket, or for a
// video when none is left. The prize is drawn before the wheel turns, the wheel stops on it, and the
// reward window shows, doubles and pays it. Made by its placement at each opening and released when
// closed.
//
// The wheel's list comes from the remote choice of tables; the window takes the chosen version before
// it first draws, and an open wheel keeps the list it drew until it is drawn again.
class SpinPopup : public Popup {
public:
    bool onSpinning = false;
    float spinTime = 5.5f;
    Node* wheel = nullptr;
    Node* pointer = nullptr;
    Node* adsIcon = nullptr;
    Node* ticketIcon = nullptr;
    Button* spinBtn = nullptr;
    Image* fillImage = nullptr;
    Text* fillText = nullptr;
    Text* spinText = nullptr;
    Text* requireText = nullptr;
    // In wheel order: slot i is under the pointer while the wheel's angle lies between 45 i and 45 (i + 1).
    std::vector<WheelSlot*> slots;
    bool equalPercentData = false;
    FeatureRateReward spinRewardData;
    // How near a stud (each slot's middle) the pointer starts to catch, before and after it, in degrees.
    float limitLeft = 4;
    float limitRight = 4;

    // The window last made, while it stands.
    static SpinPopup* Instance();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnUpdate(float dt) override;
    // A quit while a prize is drawn but not yet handed over pays it, while the save is still open.
    void OnQuit() override;

    void Show() override;
    void Hide() override;
    void OnClickClose() override;

    void OnClickSpin();
    // The spin button's look: free, a ticket, or a video; with `pulse` it breathes again.
    void SetBtn(bool pulse);
    // Draws the wheel: the list shuffled, each slot showing its gift.
    void SetUpWheel();
    void SetProgress();
    // The player's spin tickets rose (a ticket paid while the wheel is open).
    void OnTicketsRose();
    // Turns the wheel to stop on slot k, then shows its prize.
    void DoSpin(int k);
    // Takes a version of the wheel's list; an open wheel keeps the list it drew until it is drawn again.
    void TakeTable(const FeatureRateReward& table);

    // A list the wheel can show: as many gifts as slots, each with a reward.
    bool Fits(const FeatureRateReward& table) const;
    int PrizeDue() const { return prizeDue_; }

private:
    static Routine OnReward(Ref<SpinPopup> self, int k);
    static Routine ChaseLights(Ref<SpinPopup> self);
    void OnEarnedReward(int k);
    void PayUnshown();
    void Flick();

    Node* lights_ = nullptr;
    bool drawn_ = false;
    std::optional<FeatureRateReward> pending_;
    // The slot drawn for the spin under way and its prize, until it is handed to the reward window;
    // whatever tears the wheel down before that (a quit, a scene change) pays it with no window. A kill
    // from the press until the reward window has granted it loses the prize, while the ticket spent on it
    // stays spent.
    int prizeDue_ = -1;
    RewardGiftData prize_;
    // The prize handed on, until the reward window is made and takes it.
    RewardDelivery delivery_{"the wheel's prize"};
};

}  // namespace cv
