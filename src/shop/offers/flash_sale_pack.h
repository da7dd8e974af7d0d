#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Text;

// The flash-sale pack of the pack window, beside its PackSlot: it starts Home's button and its own
// count-down when shown, and ends the sale when the pack is bought.
class FlashSalePack : public Component {
public:
    // The seconds left ("time").
    Text* timeCountDown = nullptr;
    RoutineHandle countDownTime;

    void DoSomethingAction();
    void BuyPackCompleted() { EndSale(); }
    // The flash-sale pack was bought, wherever its view stood: the sale ends, Home's button goes and an
    // open pack window closes.
    static void EndSale();

    void OnCreated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void FindLabel();
    static Routine CountDown(Ref<Text> label);
};

}  // namespace cv
