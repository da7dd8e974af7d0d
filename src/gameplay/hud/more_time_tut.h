#pragma once
#include "core/bus/message_system.h"
#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;

// The rocking hand over the clock booster in the booster tutorial: it fades in and rocks until the
// player takes the booster, then fades out while the clock is lifted over the tutorial's dim layer.
class MoreTimeTut : public Component {
public:
    Node* hand = nullptr;
    Image* view = nullptr;
    Node* desBar = nullptr;
    Tween handRotateLoop;

    // Run as a timed routine by the booster tutorial: the hand goes, the clock shows over the dim layer
    // for a second, the callback runs, and half a second later the clock goes back.
    static Routine DelayHideTut(Ref<MoreTimeTut> self, Action callback);
    // The tap on the booster during the tutorial: the hand goes and the clock is lifted at once.
    void OnClickMoreTimeInTut(float x, float y, const Action& callback);

    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void HideHand();
    void StopHand();
};

}  // namespace cv
