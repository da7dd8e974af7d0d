/*
 * Opens the remove-ads offer on a click and hides the button once ads are off. The hide comes by
 * message while the component is active; a removal that came while it was not listening is caught
 * by the preference check in OnActivated. The hooks in NoAdsLinks are kept in the current World's
 * statics, and either may be empty.
 */
#include "services/consent/no_ads.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/pref_info.h"
#include "core/sound/audio_manager.h"
#include "core/windows/placement.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace cv {

NoAdsLinks& NoAdsLinks::Current() {
    return World::Current().Statics<NoAdsLinks>();
}

void NoAds::OnCreated() {
    btnOnClick = GetNode().Get<Button>();
    if (btnOnClick) {
        // OnClick plays the click sound itself, so the button's own sound is turned off to avoid
        // hearing it twice.
        btnOnClick->silent = true;
        btnOnClick->OnClick(this, &NoAds::OnClick);
    }
}

void NoAds::OnActivated() {
    MessageSystem::StartListening(MessageKey::IAP::DisableNoAds, this, &NoAds::HideNoAds);
    if (!PrefInfo::IsUsingAd()) HideNoAds();
}

void NoAds::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::IAP::DisableNoAds, this, &NoAds::HideNoAds);
}

void NoAds::OnClick() {
    PlaySfx(SoundSfx::Click);
    // Runs before the window is requested, so the intro is already skipped when the offer opens.
    if (auto& skip = NoAdsLinks::Current().skipNextEventIntro) skip();
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::RemoveAdsPopup,
                                Action([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowRemoveAdsPack); }));
}

void NoAds::OnReward() {
    MessageSystem::TriggerEvent(MessageKey::Booster::UpdateTxtValue);
    MessageSystem::TriggerEvent(MessageKey::Windows::ShowWindows, Placement::PurchasingCompletedPopup, Action([] {
                                    if (auto& show = NoAdsLinks::Current().showPurchasingCompleted) show();
                                }));
    HideNoAds();
}

void NoAds::HideNoAds() {
    (parent ? parent : &GetNode())->SetActive(false);
}

}  // namespace cv
