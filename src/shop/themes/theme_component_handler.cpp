/*
 * Gives the loading screen its seasonal look in a single pass and does nothing in the default
 * theme or without a manager. It asks the manager for each asset by key and applies those that
 * exist and have a target.
 */
#include "shop/themes/theme_component_handler.h"

#include "engine/anim/rig.h"
#include "engine/anim/rig_library.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "platform/log.h"
#include "shop/themes/theme_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"theme"};
}

void ThemeComponentHandler::OnStarted() {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes || themes->IsOrgTheme()) return;
    try {
        if (const std::string* sprite = themes->GetElementInTheme(ElementTheme::Bg); sprite && bg)
            bg->SetSprite(*sprite);
        if (const std::string* sprite = themes->GetElementInTheme(ElementTheme::GameTittle); sprite && tittle) {
            tittle->SetSprite(*sprite);
            // The theme's title may differ in size from the one it replaces.
            tittle->SetNativeSize();
        }
        const std::string* rig = themes->GetAnimTheme(AnimationTheme::Tittle);
        // Tested after the pictures, so a theme without a title animation still gets its
        // background and title.
        if (!anim || !rig) return;
        // The data has to be in place before an animation of it can be started.
        anim->SetData(RigLibrary::Of(GetWorld()).Get(*rig));
        anim->SetAnimation(0, "animation", true);
        anim->SetToSetupPose();
    } catch (const std::exception& e) {
        kLog.Error("the start screen keeps its own look: {}", e.what());
    }
}

}  // namespace cv
