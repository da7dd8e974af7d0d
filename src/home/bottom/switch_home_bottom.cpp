/*
 * Switches the bottom bar's tabs without a central owner: Select announces the change on the
 * message bus, and the tab that was on hears it in OnChange and turns itself off. The panel
 * follows isOn through Select and OnChange, and the tab's face through UpdateView.
 */
#include "home/bottom/switch_home_bottom.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/bottom/home_select_mode.h"
#include "home/home_ui_handle.h"

namespace cv {

void SwitchHomeBottom::OnCreated() {
    // Without a node of its own for the raise, the icon itself is moved as well as scaled.
    if (icon && !iconRect) iconRect = icon;
    if (btnClick) btnClick->OnClick(*this, [this] { OnClick(); });
}

void SwitchHomeBottom::OnStarted() {
    // Calls Select directly, so the opening tab makes no click sound and skips the busy check.
    if (startsOn) Select();
}

void SwitchHomeBottom::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::OnClickButtonSwitchBottomTitle, this, &SwitchHomeBottom::OnChange);
}

void SwitchHomeBottom::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::OnClickButtonSwitchBottomTitle, this, &SwitchHomeBottom::OnChange);
}

void SwitchHomeBottom::OnClick() {
    HomeSelectMode* mode = HomeSelectMode::Instance();
    // Tapping the tab that is already on does nothing.
    if ((mode && mode->isBusy) || isOn) return;
    PlaySfx(SoundSfx::Click);
    Select();
}

void SwitchHomeBottom::Select() {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(homeState);
    if (viewPanel) viewPanel->SetActive(true);
    MessageSystem::TriggerEvent(MessageKey::UI::LightSwitchBottomMove, &GetNode());
    // Every tab that is on hears this, this one too while it is still off, so only the old one turns off.
    MessageSystem::TriggerEvent(MessageKey::UI::OnClickButtonSwitchBottomTitle);
    isOn = true;
    UpdateView();
}

void SwitchHomeBottom::OnChange() {
    if (!isOn) return;
    isOn = false;
    if (viewPanel) viewPanel->SetActive(false);
    UpdateView();
}

void SwitchHomeBottom::UpdateView() {
    if (title) title->SetActive(isOn);
    if (view) view->SetSprite(isOn ? select : unSelect);
    if (icon) {
        // Ends a scale still running from a quick switch, so two tweens don't pull the icon
        // towards different sizes.
        KillTweens(*icon);
        DoScale(*icon, isOn ? 1.5f : 1.f, 0.25f);
    }
    // Raised 70 while on (canvas y grows downwards).
    if (iconRect) iconRect->position = isOn ? Vec2{0, -70} : Vec2{0, 0};
}

}  // namespace cv
