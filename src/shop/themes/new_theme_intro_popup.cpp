/*
 * Runs the window that offers the seasonal theme, from its entrance to the player's answer.
 * Creation tries to build an animated rig in place of the still picture, and Show then animates
 * whichever of the two is there. The window opens on the ShowThemeIntro message, which it hears
 * only while active. Both answers end in OnClickClose, where closing_ blocks further clicks.
 */
#include "shop/themes/new_theme_intro_popup.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_graphic.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/hud/level_support.h"
#include "platform/log.h"
#include "shop/themes/theme_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"theme"};
}

void NewThemeIntroPopup::OnCreated() {
    Popup::OnCreated();
    still_ = GetNode().FindById("picture");
    if (still_) {
        try {
            // The new node takes the still picture's parent and layout values, so the rig stands
            // where the picture did.
            Node& art = still_->Parent()->AddChild("theme-intro-rig");
            art.position = still_->position;
            art.anchorMin = still_->anchorMin;
            art.anchorMax = still_->anchorMax;
            art.pivot = still_->pivot;
            art.size = still_->size;
            // The rig is fetched before the still picture is hidden: if this throws, the picture
            // stays visible and popup stays null, which sends Show to its fallback.
            popup = &art.Add<Rig>(RigLibrary::Of(GetWorld()).Get("theme_intro"));
            art.Add<RigGraphic>().raycastTarget = false;
            still_->SetActive(false);
        } catch (const std::exception& e) {
            kLog.Error("the intro shows its still picture: {}", e.what());
            popup = nullptr;
        }
    }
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
    // The bob loops without end, so it has to be stopped by hand.
    idle_.Kill();
}

void NewThemeIntroPopup::Show() {
    Device::LogEvent("Popup_Xmas_show");
    PlayLevelSfx(SoundSfx::Prop_appear);
    // Still true from an earlier close; without this reset a second showing would ignore both
    // buttons.
    closing_ = false;
    PlayShowAnimation([this] { Popup::Show(); });
    if (popup) {
        // Plays "popup" once, with "idle" queued behind it as a loop.
        popup->SetAnimation(0, "popup", false, 0);
        popup->AddAnimation(0, "idle", true);
    } else if (still_) {
        still_->scale = {0.6f, 0.6f};
        // Springs from 0.6 to full size; the bob up to 1.06 starts only on completion, so the two
        // tweens never drive the scale together.
        DoScale(*still_, 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] {
            idle_ = DoScale(*still_, 1.06f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        });
    }
}

void NewThemeIntroPopup::Accept() {
    // A click during the hide animation neither logs a second answer nor switches the theme.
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
    // Set before the hide animation starts, since Popup::Hide waits for that animation's callback
    // and clicks can still arrive meanwhile.
    closing_ = true;
    Popup::OnClickClose();
    PlayHideAnimation([this] { Popup::Hide(); });
}

}  // namespace cv
