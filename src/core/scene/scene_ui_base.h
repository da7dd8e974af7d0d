#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace cv {

class Raycaster;

// The main canvas of a content scene. Windows switch its touch receiver off while they are being made,
// and other screens do so during their own animations ("GameConsole.EnableCanvasRaycast"). It is a
// plain switch, not a count: the last word holds.
class SceneUIBase : public Component {
public:
    Ref<Raycaster> graphicRaycaster;

    void EnableCanvasRayCaster(bool enabled);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace cv
