/*
 * Attaches the pack rig to its node, takes the skin from the nearest pack view above it, and
 * restarts the animation at each activation. Without a rig, activation does nothing.
 */
#include "shop/offers/iap_anim_controller.h"

#include <exception>
#include <string_view>

#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "gameplay/hud/level_rig.h"
#include "platform/log.h"
#include "shop/offers/pack_slot.h"

namespace cv {

namespace {
constexpr LogTag kLog{"IAPAnimController"};
}

void IAPAnimController::OnCreated() {
    skeletonGraphic = AttachLevelRig(GetNode(), "iap_pack");
    if (!skeletonGraphic) return;
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (!PackSlot::IsPackView(*node)) continue;
        try {
            // An error from choosing the skin is only logged, so it does not stop the window from
            // being built.
            skeletonGraphic->SetSkin(std::string_view(node->name).substr(PackSlot::kPrefix.size()));
        } catch (const std::exception& e) {
            kLog.Warn("{}: {}", node->source, e.what());
        }
        break;
    }
}

void IAPAnimController::OnActivated() {
    if (!skeletonGraphic) return;
    // The pop-in plays once, and the looping idle is queued behind it on the same track.
    skeletonGraphic->SetAnimation(0, "popup", false, 0);
    skeletonGraphic->AddAnimation(0, "idle", true);
}

}  // namespace cv
