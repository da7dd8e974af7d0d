#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/util/reward_kinds.h"
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class CanvasGroup;
class EventChest;
class GiftGroup;
class Node;
class Text;

// The chest page of an event window: the chest drops in ("Tap to open"), a press opens it and the
// reward is paid, the gift box rises out of it with the items, confetti falls, "Tap to claim" and the
// close spring in, and either of them closes the page.
//
// The payment happens at the press, in the same frame, so a quit while the chest opens neither loses
// the reward nor pays it twice; a second press, or a press after closing, does nothing. Every way of
// closing the page, the window's own hiding included, runs the event's continuation, once.
//
// Layout ids under the panel it sits on: "chest" (the chest rig's holder), "claim-chest" (the press over
// it), "reward-gifts" (the gift box, items "item-0", "item-1"...), "close-text" (the hint),
// "claim-close" (the close, a button or a node holding one), "close-popup" (a see-through layer that
// takes the tap to claim; it comes before the close in the layout, so the close keeps its own press),
// and optionally "reward-title" (a group that fades at the press) and "confetti" (shown from the press).
class ChestRewardPart : public Component {
public:
    // What one showing of the page gives and does.
    struct Reward {
        // The chest's skin (data/rigs/event_chest).
        std::string skin;
        // What the box shows when the chest opens.
        RewardGiftData gift;
        // Grants the gift and marks it claimed, at the press. False when there was nothing left to pay:
        // the box then opens empty. None when the event has paid before the page shows.
        std::function<bool()> pay;
        // Closes the window: run once, by the page's own closes (the close and the tap to claim).
        std::function<void()> close;
        // The event's continuation (the entrance chain's next step, say): run once when the page goes,
        // by its own closes or by the window hiding under it, but not when the game quits.
        std::function<void()> then;
    };

    // Where the page stands.
    enum class Step {
        Hidden,   // not set up, or closed
        Waiting,  // the chest waits for the press
        Opening,  // paid; the chest bursts open
        Opened,   // the gift has risen; the tap to claim comes after a moment
        Claimable,
    };

    // The event's look: the gift box rises from the chest's mouth (`giftFromY`) to `giftToY`, in
    // canvas units as GiftGroup::DoAnimation takes them, and the tap to claim comes `claimDelay`
    // seconds after the chest has opened.
    float giftFromY = 0;
    float giftToY = 0;
    float riseSeconds = 0.5f;
    float claimDelay = 1.5f;
    // The close springs in this long after the press.
    static constexpr float kCloseDelay = 2;

    EventChest* chest = nullptr;
    Button* openButton = nullptr;
    GiftGroup* gifts = nullptr;
    CanvasGroup* title = nullptr;
    Text* hint = nullptr;
    Node* closeButton = nullptr;
    Node* claimLayer = nullptr;
    Node* confetti = nullptr;

    void OnCreated() override;
    void OnDeactivated() override;
    void OnQuit() override { quitting_ = true; }
    void OnDestroyed() override;

    // Sets the page back to a closed chest and drops it in. The panel must be active.
    void Show(Reward reward);
    // The press on the chest: pays once and opens it.
    void Open();
    // Closes the page: closes the window and runs the continuation, once, whatever the step.
    void Close();

    Step step = Step::Hidden;

    static constexpr std::string_view kOpenText = "Tap to open";
    static constexpr std::string_view kClaimText = "Tap to claim";

private:
    void Bind();
    void Opened();
    static Routine ClaimHint(Ref<ChestRewardPart> self, float delay);
    void RunThen(const std::function<void()>& then);
    Reward reward_;
    bool bound_ = false;
    bool quitting_ = false;
};

}  // namespace cv
