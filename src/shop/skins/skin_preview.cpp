/*
 * Slides two picture panels past each other and marks the page busy while they move.
 */
#include "shop/skins/skin_preview.h"

#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "platform/log.h"
#include "shop/skins/skin_group.h"

namespace cv {

namespace {
constexpr LogTag kLog{"skin"};
}

void SkinPreview::OnCreated() {
    // A node set before creation is kept; otherwise the component moves its own.
    if (!rectTransform) rectTransform = &GetNode();
}

void SkinPreview::OnDestroyed() {
    KillTweens(*rectTransform);
}

void SkinPreview::LoadSkin(const std::string& texture, Color color) {
    if (meshRenderer[0] && !texture.empty()) {
        try {
            meshRenderer[0]->SetSprite(texture);
        } catch (const std::exception& e) {
            kLog.Error("{}", e.what());
        }
    }
    if (meshRenderer[1]) meshRenderer[1]->color = color;
}

void SkinPreview::Movement(int direction, SkinPreview& other) {
    SkinGroup* page = SkinGroup::instance();
    if (page) page->isBusy = true;
    KillTweens(*rectTransform);
    KillTweens(*other.rectTransform);
    // Direction 1 starts this panel at 900 and brings it to 0 while the other goes to -900;
    // direction -1 mirrors both.
    rectTransform->position.x = kSlide * static_cast<float>(direction);
    GetNode().SetActive(true);
    DoMoveX(*rectTransform, 0, kSlideSeconds);
    // The other panel may be destroyed within the half second, so the callback holds a Ref and
    // looks the page up again instead of keeping raw pointers.
    Ref<SkinPreview> leaving(&other);
    DoMoveX(*other.rectTransform, -kSlide * static_cast<float>(direction), kSlideSeconds).OnComplete([leaving] {
        if (SkinPreview* gone = leaving.TryGet()) gone->GetNode().SetActive(false);
        if (SkinGroup* busy = SkinGroup::instance()) busy->isBusy = false;
    });
}

}  // namespace cv
