/*
 * Keeps one set of links for each world and sends theme changes through it.
 */
#include "home/settings/settings_links.h"

#include "core/save/data_player.h"
#include "core/save/player_setting_data.h"
#include "engine/scene/world.h"

namespace cv {

SettingsLinks& SettingsLinks::Of(World& world) {
    return world.Statics<SettingsLinks>();
}

SettingsLinks& SettingsLinks::Current() {
    return Of(World::Current());
}

void SettingsLinks::ChangeTheme(int theme) const {
    // A connected handler takes over the whole change; the theme is stored here only without one.
    if (changeTheme) {
        changeTheme(theme);
        return;
    }
    DataPlayer::GetModule<PlayerSettingData>().SetThemeData(theme);
}

}  // namespace cv
