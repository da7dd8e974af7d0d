/*
 * Keeps one tab of a set lit through a broadcast, with no references between the tabs. A tap on an
 * unlit tab sends the switch message, which turns off a listening tab that is on, then lights the
 * tapped tab and asks the page for its kind. Tabs listen only while active, and UpdateView draws
 * from isOn, so the flag is set before each call.
 */
#include "shop/skins/skin_title_toggle.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "shop/skins/skin_group.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};
}

void SkinTitleToggle::OnCreated() {
    btnCLick = GetNode().Get<Button>();
    if (!toggleImage) toggleImage = GetNode().Get<Image>();
    if (!title) title = GetNode().FindById("label");
    if (!icon) icon = GetNode().FindById("icon");
    if (btnCLick) {
        btnCLick->silent = true;
        btnCLick->OnClick(this, &SkinTitleToggle::OnClick);
    }
}

void SkinTitleToggle::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::OnClickButtonSwitchSkinTitle, this, &SkinTitleToggle::OnChange);
    // Each activation goes back to the screw tab, whichever tab was lit before.
    isOn = skinType == SkinType::Screw;
    UpdateView();
}

void SkinTitleToggle::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::OnClickButtonSwitchSkinTitle, this, &SkinTitleToggle::OnChange);
}

void SkinTitleToggle::OnClick() {
    if (isOn) return;
    PlayLevelSfx(SoundSfx::Click);
    // Sent before isOn is set: this tab listens too, and OnChange would turn it off again if it
    // were already on.
    MessageSystem::TriggerEvent(MessageKey::UI::OnClickButtonSwitchSkinTitle);
    isOn = true;
    UpdateView();
    if (SkinGroup* page = SkinGroup::instance()) page->ShowSkinGroup(skinType);
}

void SkinTitleToggle::OnChange() {
    if (!isOn) return;
    isOn = false;
    UpdateView();
}

void SkinTitleToggle::ShowToggle() {
    if (!toggleImage) return;
    const std::string& sprite = isOn ? selectBG : unSelectBG;
    if (sprite.empty()) return;
    try {
        toggleImage->SetSprite(sprite);
        toggleImage->SetNativeSize();
    } catch (const std::exception& e) {
        kLog.Error("{}", e.what());
    }
}

void SkinTitleToggle::UpdateView() {
    ShowToggle();
    if (icon) icon->position.y = isOn ? -50.f : -15.f;
    if (title) title->SetActive(isOn);
}

}  // namespace cv
