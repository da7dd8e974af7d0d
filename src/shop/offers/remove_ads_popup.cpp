/*
 * Sells the ad-removal packs in a popup that opens on a bus message while it is active. The packs
 * are attached at creation and loaded at start, when one that may not be offered hides itself.
 * Show keeps the close button off until the artwork has scaled in, and Hide serves both a close
 * press and a finished purchase.
 */
#include "shop/offers/remove_ads_popup.h"

#include "core/bus/message_key.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "gameplay/hud/level_support.h"
#include "home/home_ui_handle.h"
#include "shop/offers/pack_slot.h"

namespace cv {

namespace {
constexpr float kTabSeconds = 0.5f;
}

void RemoveAdsPopup::OnCreated() {
    Popup::OnCreated();
    close = btnClose;
    btnTab = &GetNode().Require("tab");
    for (const auto& child : GetNode().Require("packs").Children())
        shopPacks.push_back(&PackSlot::Attach(*child, PackPosition::RemoveAds));
}

void RemoveAdsPopup::OnActivated() {
    MessageSystem::StartListening(MessageKey::Popup::ShowRemoveAdsPack, this, &RemoveAdsPopup::Show);
}

void RemoveAdsPopup::OnStarted() {
    for (PackSlot* pack : shopPacks) {
        // The grant can come after the window is gone, so the action holds a Ref and checks it.
        pack->LoadData([self = Ref<RemoveAdsPopup>(this)] {
            if (RemoveAdsPopup* popup = self.TryGet()) popup->Hide();
        });
    }
}

void RemoveAdsPopup::OnDeactivated() {
    // The tween's completion uses this window through a bare pointer, so it must not outlive it.
    KillTweens(*btnTab);
    MessageSystem::StopListening(MessageKey::Popup::ShowRemoveAdsPack, this, &RemoveAdsPopup::Show);
}

void RemoveAdsPopup::OnDestroyed() {
    KillTweens(*btnTab);
    Popup::OnDestroyed();
}

void RemoveAdsPopup::Show() {
    if (HomeUIHandle* home = HomeUIHandle::Instance()) home->SetHomeState(HomeState::IAPPopup);
    PlayLevelSfx(SoundSfx::OpenPopup);
    PlayShowAnimation([this] { Popup::Show(); });
    if (close) close->interactable = false;
    btnTab->scale = {0, 0};
    KillTweens(*btnTab);
    // With the default delay the close button works 1.25 + 0.5 = 1.75 seconds after Show.
    DoScale(*btnTab, 1.f, kTabSeconds).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([this] {
        if (close) close->interactable = true;
    });
}

void RemoveAdsPopup::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void RemoveAdsPopup::Hide() {
    // A purchase and a close press can both lead here; the second call is ignored.
    if (hiding_) return;
    hiding_ = true;
    PlayHideAnimation([this] { Popup::Hide(); });
    if (HomeUIHandle* home = HomeUIHandle::Instance()) {
        home->SetHomeState(HomeState::Home);
        home->SetEventViewPopup();
    }
}

}  // namespace cv
