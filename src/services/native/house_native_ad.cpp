/*
 * Shows the layout's creatives in turn as if a network had delivered them. OnCreated collects and
 * hides them, Fetch starts a timed Answer, and Answer either reports a failure or lets Loaded swap
 * the visible creative and report it loaded, then paid. The hidden flag outlives a load, so a view
 * hidden by its owner stays hidden when a new creative arrives.
 */
#include "services/native/house_native_ad.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "services/service_links.h"

namespace cv {

namespace {
constexpr LogTag kLog{"house-native"};
}

void HouseNativeAd::OnCreated() {
    view_ = &Layouts::Instantiate(layout, GetNode());
    // Numbering starts at 1 and stops at the first gap: with creative-1, creative-2 and
    // creative-4, only two are found.
    for (int i = 1;; ++i) {
        Node* creative = view_->FindById("creative-" + std::to_string(i));
        if (!creative) break;
        creative->SetActive(false);
        creatives_.push_back(creative);
        std::vector<Button*> buttons;
        creative->GetInChildren(buttons, true);
        for (Button* button : buttons) button->OnClick(this, &HouseNativeAd::Clicked);
    }
    if (creatives_.empty()) kLog.Error("{} has no creatives: every load fails", layout);
}

void HouseNativeAd::OnActivated() {
    if (autoFetch) Fetch();
}

void HouseNativeAd::Fetch() {
    // One request at a time, as the network takes them.
    if (loading_) return;
    loading_ = true;
    ++fetches;
    // loading_ stays true here, so every later Fetch is dropped too.
    if (Links().modes.ads == ServiceMode::Hang) return;
    Start(Answer(Ref<HouseNativeAd>(this)));
}

Routine HouseNativeAd::Answer(Ref<HouseNativeAd> self) {
    co_await RealSeconds(kAnswerSeconds);
    HouseNativeAd* ad = self.TryGet();
    if (!ad) co_return;
    // Cleared before any handler runs, so a handler may fetch again at once.
    ad->loading_ = false;
    // The empty test also protects Loaded, which takes a remainder by the number of creatives.
    if (Links().modes.ads == ServiceMode::Fail || ad->creatives_.empty()) {
        // The handler is copied, so it may clear or replace the handlers while it runs.
        if (auto failed = ad->handlers_.loadFailed) failed("No fill: the house ad service has no ad");
        co_return;
    }
    ad->Loaded();
}

void HouseNativeAd::Loaded() {
    if (shown_ >= 0) creatives_[static_cast<size_t>(shown_)]->SetActive(false);
    // With three creatives, fetches 1, 2, 3 and 4 give indexes 0, 1, 2 and 0. A failed fetch
    // counts as well, so its creative is passed over.
    shown_ = (fetches - 1) % static_cast<int>(creatives_.size());
    creatives_[static_cast<size_t>(shown_)]->SetActive(!hidden);
    // The handlers may drop this view (a refresh after ads were removed): take copies first.
    Handlers handlers = handlers_;
    if (handlers.loaded) handlers.loaded();
    if (handlers.paid) handlers.paid(kPaidMicros, "USD");
}

void HouseNativeAd::HideAd() {
    hidden = true;
    if (Node* shown = Shown()) shown->SetActive(false);
}

void HouseNativeAd::UnHideAd() {
    hidden = false;
    if (Node* shown = Shown()) shown->SetActive(true);
}

Node* HouseNativeAd::Shown() const {
    return shown_ >= 0 ? creatives_[static_cast<size_t>(shown_)] : nullptr;
}

void HouseNativeAd::Clicked() {
    kLog.Info("the house native ad was tapped: it leads nowhere");
    if (auto clicked = handlers_.clicked) clicked();
}

}  // namespace cv
