/*
 * Puts named skins on rigs, by theme or by the player's saved screw skin. The theme component
 * listens for theme changes while it is active and runs the same LoadAnim on activation and on
 * each message; the screw component reads the saved id once, when it starts. Both use the node's
 * own rig when none was assigned, and a skin the rig refuses becomes a logged warning.
 */
#include "shop/themes/load_anim_theme.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/save/data_player.h"
#include "core/save/player_skins_data.h"
#include "engine/anim/rig.h"
#include "engine/scene/node.h"
#include "gameplay/board/screw.h"
#include "platform/log.h"
#include "shop/themes/theme_manager.h"

namespace cv {

namespace {
constexpr LogTag kLog{"theme"};
}

void LoadAnimTheme::OnCreated() {
    if (!spine) spine = GetNode().Get<Rig>();
}

void LoadAnimTheme::OnActivated() {
    // The direct call after registering catches up with a theme change sent while nothing here was
    // listening.
    MessageSystem::StartListening(MessageKey::UI::ChangeTheme, this, &LoadAnimTheme::LoadAnim);
    LoadAnim();
}

void LoadAnimTheme::OnDeactivated() {
    MessageSystem::StopListening(MessageKey::UI::ChangeTheme, this, &LoadAnimTheme::LoadAnim);
}

void LoadAnimTheme::LoadAnim() {
    if (!spine || !spine->HasData()) return;
    ThemeManager* themes = ThemeManager::Instance();
    const char* skin = nullptr;
    // Without a manager the theme counts as Normal, so the rig gets skin "0".
    switch (themes ? themes->CurrentTheme() : Theme::Normal) {
        case Theme::Christmas:
            skin = "xmas";
            break;
        case Theme::Halloween:
            skin = "dracula";
            break;
        case Theme::Normal:
            skin = "0";
            break;
    }
    // A theme without characters of its own leaves them as they are.
    if (skin) {
        try {
            spine->SetSkin(skin);
        } catch (const RigError& e) {
            // A rig that is not dressed for the season keeps its own skin.
            kLog.Warn("{}", e.what());
        }
    }
    // Reached even when no skin was chosen or the rig refused it.
    spine->SetToSetupPose();
}

void LoadScrewSkin::OnCreated() {
    if (!skeletonAnimation) skeletonAnimation = GetNode().Get<Rig>();
}

void LoadScrewSkin::OnStarted() {
    // Filled before the rig check, so idSkin holds the name even when there is no rig to dress.
    idSkin = ScrewSkinName(DataPlayer::GetModule<PlayerSkinsData>().GetIDSkinIsUsing(SkinType::Screw));
    if (!skeletonAnimation || !skeletonAnimation->HasData()) return;
    try {
        skeletonAnimation->SetSkin(idSkin);
    } catch (const RigError& e) {
        kLog.Warn("{}", e.what());
    }
}

}  // namespace cv
