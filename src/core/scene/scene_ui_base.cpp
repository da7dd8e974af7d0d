#include "core/scene/scene_ui_base.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/raycaster.h"

namespace cv {

void SceneUIBase::OnCreated() {
    // The canvas is drawn in screen space, which is where the cameras of the board draw too; only its
    // touch receiver needs finding.
    Raycaster* raycaster = GetNode().Get<Raycaster>();
    if (!raycaster) raycaster = &GetNode().Add<Raycaster>();
    graphicRaycaster = Ref<Raycaster>(raycaster);
}

void SceneUIBase::OnActivated() {
    MessageSystem::StartListening(MessageKey::GameConsole::EnableCanvasRaycast, this,
                                  &SceneUIBase::EnableCanvasRayCaster);
}

void SceneUIBase::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::GameConsole::EnableCanvasRaycast, this,
                                 &SceneUIBase::EnableCanvasRayCaster);
}

void SceneUIBase::EnableCanvasRayCaster(bool enabled) {
    if (Raycaster* raycaster = graphicRaycaster.TryGet()) raycaster->SetEnabled(enabled);
}

}  // namespace cv
