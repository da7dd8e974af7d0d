#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class Button;
class Node;
class PlayerFlashSaleData;
class Text;

// Home's flash-sale button: shown while a sale runs, with the seconds left; a press opens the pack
// window on the flash-sale pack.
class FlashSale : public Component {
public:
    Button* btnClick = nullptr;
    // What shows and hides: the button's own node.
    Node* parent = nullptr;
    Text* txtTimeCountDown = nullptr;
    PlayerFlashSaleData* playerFlashSaleData = nullptr;
    bool isShow = false;

    // Home's button, or none.
    static FlashSale* Instance();

    void OnShow();
    void OnClose();
    void OnClick();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Routine CountDown(Ref<FlashSale> self, Ref<Node> parent, Ref<Text> label);
    RoutineHandle countDown_;
};

}  // namespace cv
