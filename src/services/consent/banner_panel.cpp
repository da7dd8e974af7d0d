#include "services/consent/banner_panel.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "services/root/master_control.h"

namespace cv {

namespace {
struct BannerStatics {
    Ref<BannerPanel> instance;
};
}  // namespace

BannerPanel* BannerPanel::instance() {
    return World::Current().Statics<BannerStatics>().instance.TryGet();
}

void BannerPanel::OnCreated() {
    World::Current().Statics<BannerStatics>().instance = Ref<BannerPanel>(this);
    panel = &GetNode().Require("banner-frame");
    panel->SetActive(false);
    btnClose = &Find<Button>("banner-close");
    // The frame plays the click itself, and only once the tutorial is done.
    btnClose->silent = true;
    btnClose->OnClick(this, &BannerPanel::OnClickClose);
    if (MasterControl* services = MasterControl::Instance()) services->bannerHidden.Connect(this, &BannerPanel::OnHide);
}

void BannerPanel::OnActivated() {
    // A guard cut short by the frame going away must not keep the button dead.
    canClick = true;
}

void BannerPanel::OnShow() {
    panel->SetActive(true);
}

void BannerPanel::OnHide() {
    panel->SetActive(false);
}

void BannerPanel::OnClickClose() {
    if (Device::Prefs().GetInt(KeyUtils::PlayerCompletedTutorial, 0) != 1) return;
    PlaySfx(SoundSfx::Click);
    if (!canClick) return;
    Start(ClickGuard());
    // The offer's window is made first, then told to show; with no such window in the catalogue the
    // request is logged and nothing opens.
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RemoveAdsPopup,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowRemoveAdsPack); }));
}

Routine BannerPanel::ClickGuard() {
    canClick = false;
    co_await Seconds(kClickGuardSeconds);
    canClick = true;
}

}  // namespace cv
