/*
 * Moves the highlight node under the tab named by the LightSwitchBottomMove message, which it
 * hears only while active. HomeSelectMode is marked busy for the length of the move.
 */
#include "home/bottom/light_home_switch_bottom.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "home/bottom/home_select_mode.h"

namespace cv {

void LightHomeSwitchBottom::OnCreated() {
    rectTransform = &GetNode();
    image = GetNode().Get<Image>();
}

void LightHomeSwitchBottom::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::LightSwitchBottomMove, this,
                                  &LightHomeSwitchBottom::MoveToNewPosition);
}

void LightHomeSwitchBottom::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::LightSwitchBottomMove, this,
                                 &LightHomeSwitchBottom::MoveToNewPosition);
}

void LightHomeSwitchBottom::MoveToNewPosition(Node* newParent) {
    // A null tab leaves the highlight where it is and the busy flag untouched.
    if (!newParent) return;
    HomeSelectMode* mode = HomeSelectMode::Instance();
    if (mode) mode->isBusy = true;
    // Reparenting comes first, because the sibling index and position below are relative to the
    // new tab.
    rectTransform->SetParent(*newParent);
    rectTransform->SetSiblingIndex(0);
    rectTransform->position = {0, 0};
    // Width offset 0 across the tab's stretch; the height is kept.
    rectTransform->size.x = 0;
    if (mode) mode->isBusy = false;
}

}  // namespace cv
