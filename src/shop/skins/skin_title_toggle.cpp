#include "shop/skins/skin_title_toggle.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hud/level_support.h"
#include "shop/skins/skin_group.h"

namespace cv {

void SkinTitleNew::OnCreated() {
    btnCLick = GetNode().Get<Button>();
    selectBG = GetNode().FindById("on");
    if (Node* label = GetNode().FindById("label")) textTilte = label->Get<Text>();
    if (btnCLick) {
        btnCLick->silent = true;
        btnCLick->OnClick(this, &SkinTitleNew::OnClick);
    }
}

void SkinTitleNew::OnActivated() {
    MessageSystem::StartListening(MessageKey::UI::OnClickButtonSwitchSkinTitle, this, &SkinTitleNew::OnChange);
    isOn = skinType == SkinType::Screw;
    UpdateView();
}

void SkinTitleNew::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::OnClickButtonSwitchSkinTitle, this, &SkinTitleNew::OnChange);
}

void SkinTitleNew::OnClick() {
    if (isOn) return;
    PlayLevelSfx(SoundSfx::Click);
    MessageSystem::TriggerEvent(MessageKey::UI::OnClickButtonSwitchSkinTitle);
    isOn = true;
    UpdateView();
    if (SkinGroupNew* page = SkinGroupNew::instance()) page->ShowSkinGroup(skinType);
}

void SkinTitleNew::OnChange() {
    if (!isOn) return;
    isOn = false;
    UpdateView();
}

void SkinTitleNew::UpdateView() {
    if (selectBG) selectBG->SetActive(isOn);
    if (textTilte) textTilte->color = isOn ? activeColor : deActiveColor;
}

}  // namespace cv
