#pragma once
#include "engine/anim/routine.h"
#include "engine/scene/component.h"

namespace cv {

class PlayerFlashSaleData;
class Text;

// A label of the flash sale's seconds that starts a sale when it shows and none runs.
class FlashSaleCount : public Component {
public:
    Text* txtTimeCountDown = nullptr;
    PlayerFlashSaleData* playerFlashSaleData = nullptr;

    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    RoutineHandle countDown_;
};

}  // namespace cv
