/*
 * Makes a bundle list from its layout inside a window's "bundles" slot, adds the component that
 * runs it, then hands over the pack views and the run's catalogue. An exception on the way is
 * logged with the window's source and goes no further, so the caller carries on without a complete
 * list.
 */
#include "shop/store/bundle_attach.h"

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "shop/store/bundle_lists.h"
#include "shop/store/bundle_slots.h"

namespace cv {

namespace {
constexpr LogTag kLog{"bundles"};
}

void BundleAttach::Strip(Node& window, bool isTimeOut) {
    Node* slot = window.FindById("bundles");
    if (!slot) return;
    try {
        Node& list = Layouts::Instantiate("store/bundle_strip", *slot);
        auto& strip = list.Require("strip").Add<BundleGameplayScrollNew>();
        // Chooses the preference key of the rotation, so the time-out and out-of-lives windows
        // each continue from their own last slot.
        strip.isTimeOut = isTimeOut;
        strip.shopPacks = BindBundlePacks(list, PackPosition::OutOfMovePopup);
        strip.shopDataSO = RunCatalogue();
    } catch (const std::exception& e) {
        kLog.Error("the bundle strip of {} cannot be made: {}", window.source, e.what());
    }
}

void BundleAttach::BoosterList(Node& window) {
    Node* slot = window.FindById("bundles");
    if (!slot) return;
    try {
        Node& list = Layouts::Instantiate("store/bundle_booster", *slot);
        auto& sort = list.Add<BundleSort>();
        sort.shopPacks = BindBundlePacks(list, PackPosition::BoosterPopup);
        sort.shopDataSO = RunCatalogue();
    } catch (const std::exception& e) {
        kLog.Error("the buy-booster bundles of {} cannot be made: {}", window.source, e.what());
    }
}

}  // namespace cv
