#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class SpinPopup;

// A slow breath of a part of the wheel window while the wheel waits to be spun; it rests at full size
// while the wheel turns.
class SpinAnimation : public Component {
public:
    Ref<SpinPopup> spin;
    bool isPlay = false;

    void OnActivated() override;
    void OnUpdate(float dt) override;
    void OnDeactivated() override;

private:
    void Play();
    void Stop();
};

}  // namespace cv
