#include "shop/themes/new_theme_intro_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/hud/level_support.h"
#include "shop/themes/theme_manager.h"

namespace cv {

void NewThemeIntroPopup::OnCreated() {
    Popup::OnCreated();
    popup = GetNode().FindById("picture");
    Button& accept = Find<Button>("yes");
    Button& decline = Find<Button>("later");
    // The window plays its own click as it closes.
    accept.silent = true;
    decline.silent = true;
    accept.OnClick(this, &NewThemeIntroPopup::Accept);
    decline.OnClick(this, &NewThemeIntroPopup::Decline);
}

void NewThemeIntroPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowThemeIntro, this, &NewThemeIntroPopup::Show);
}

void NewThemeIntroPopup::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::Popup::ShowThemeIntro, this, &NewThemeIntroPopup::Show);
    idle_.Kill();
}

void NewThemeIntroPopup::Show() {
    Device::LogEvent("Popup_Xmas_show");
    PlayLevelSfx(SoundSfx::Prop_appear);
    closing_ = false;
    PlayShowAnimation([this] { Popup::Show(); });
    if (popup) {
        // The picture pops in, then bobs gently while the offer stands.
        popup->scale = {0.6f, 0.6f};
        DoScale(*popup, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] {
            idle_ = DoScale(*popup, 1.06f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        });
    }
}

void NewThemeIntroPopup::Accept() {
    if (closing_) return;
    Device::LogEvent("Popup_Xmas_yes");
    if (ThemeManager* themes = ThemeManager::Instance()) themes->HandleChangeTheme(2);
    OnClickClose();
}

void NewThemeIntroPopup::Decline() {
    if (closing_) return;
    Device::LogEvent("Popup_Xmas_no");
    OnClickClose();
}

void NewThemeIntroPopup::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    Popup::OnClickClose();
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
