#include "shop/themes/theme_manager.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_setting_data.h"
#include "core/save/player_skins_data.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/remote/remote_config_value.h"

namespace cv {

namespace {
constexpr LogTag kLog{"theme"};

struct ThemeStatics {
    Ref<ThemeManager> instance;
};

std::string IntroKey(int32_t theme) {
    return std::string(ThemeManager::INTRO_THEME) + std::to_string(theme);
}

// What the last run that fetched the remote values stored as their raw text: nothing stored, an integer,
// or a text that does not read.
struct StoredTheme {
    bool present = false;
    std::optional<int32_t> value;
};

StoredTheme StoredRemoteTheme() {
    Preferences& prefs = Device::Prefs();
    if (!prefs.HasKey("UI_Themes")) return {};
    std::string text = prefs.GetString("UI_Themes", "");
    try {
        return {true, FirebaseRemoteConfigValue::GetIntegerValue(text)};
    } catch (const RemoteValueError& e) {
        kLog.Error("the stored season \"{}\" does not read ({}): the theme stays as it is", text, e.what());
        return {true, std::nullopt};
    }
}
}  // namespace

ThemeManager* ThemeManager::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<ThemeStatics>().instance.TryGet() : nullptr;
}

void ThemeManager::OnCreated() {
    GetWorld().Statics<ThemeStatics>().instance = Ref<ThemeManager>(this);
    if (themeList.empty()) themeList = LoadThemes();
    const int saved = DataPlayer::GetModule<PlayerSettingData>().GetThemeId();
    // A saved id outside the themes wears the default theme's assets (entry 0).
    if (saved < 0 || saved >= TOTAL_THEMES)
        kLog.Error("the saved theme {} is none of the {} themes", saved, TOTAL_THEMES);
    currentTheme = static_cast<Theme>(saved);
    // The sound manager takes its home music from the theme when it builds its sources at its start.
    if (AudioManager* audio = AudioManager::Instance(); audio && !audio->HomeClip()) audio->bgmClip = GetBgThemeSong();
    MessageSystem::TriggerEvent(MessageKey::UI::ChangeTheme);
}

void ThemeManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<ThemeStatics>();
    if (statics.instance.TryGet() == this) statics.instance = Ref<ThemeManager>();
}

void ThemeManager::LoadRemote() {
    // Until this run's values are in, the last run's stored text stands for them: an offline start must
    // not read the default 0 and end the season the player is in.
    std::optional<int32_t> fetched = fetchedRemoteTheme ? fetchedRemoteTheme() : std::nullopt;
    if (!fetched) {
        StoredTheme stored = StoredRemoteTheme();
        // A damaged copy says nothing of the season: the player's theme stays until a fetch says.
        if (stored.present && !stored.value) {
            remoteTheme = 0;
            return;
        }
        fetched = stored.value;
    }
    remoteTheme = fetched.value_or(0);
    HandleThemeSkinShop();
}

void ThemeManager::HandleThemeSkinShop() {
    if (remoteTheme == static_cast<int32_t>(currentTheme)) return;
    auto& skins = DataPlayer::GetModule<PlayerSkinsData>();
    switch (remoteTheme) {
        case 0:
            skins.AddSkin(SkinType::Background, 0);
            HandleChangeTheme(0);
            break;
        case 1:
            skins.AddSkin(SkinType::Background, HALLOWEEN_BG_ID);
            break;
        case 2:
            skins.AddSkin(SkinType::Background, CHRISTMAS_BG_ID);
            break;
        default:
            break;
    }
}

void ThemeManager::HandleChangeTheme(int32_t id) {
    currentTheme = static_cast<Theme>(id);
    DataPlayer::GetModule<PlayerSettingData>().SetThemeData(id);
    auto& skins = DataPlayer::GetModule<PlayerSkinsData>();
    Preferences& prefs = Device::Prefs();
    if (id == 1 || id == 2) {
        prefs.SetInt(std::string(LAST_BG_IN_GAME), skins.GetIDSkinIsUsing(SkinType::Background));
        skins.UpdateIDSkinUsing(SkinType::Background, id == 2 ? CHRISTMAS_BG_ID : HALLOWEEN_BG_ID);
    } else if (id == 0) {
        skins.UpdateIDSkinUsing(SkinType::Background, prefs.GetInt(std::string(LAST_BG_IN_GAME), 0));
    }
    HandleThemeSong();
    kLog.Info("theme {} in use", id);
    MessageSystem::TriggerEvent(MessageKey::UI::ChangeTheme);
}

void ThemeManager::HandleThemeSong() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    AudioDevice* device = RunningAudioDevice();
    std::string song = GetBgThemeSong();
    audio->bgmClip = song;
    if (!device) return;
    const std::filesystem::path file = device->AssetFolder() / "music" / (song + ".ogg");
    audio->SetRemoteBgTheme(device->MusicFromFile(file));
}

bool ThemeManager::IsIntroNewTheme() {
    if (remoteTheme == 0) {
        ClearAllIntroTheme();
        return false;
    }
    Preferences& prefs = Device::Prefs();
    std::string key = IntroKey(remoteTheme);
    if (prefs.HasKey(key)) return false;
    prefs.SetInt(key, 1);
    return true;
}

void ThemeManager::ClearAllIntroTheme() {
    // Only the Halloween mark: the Christmas intro is offered once per device.
    for (int32_t theme = 1; theme < 2; ++theme) Device::Prefs().DeleteKey(IntroKey(theme));
}

const ThemeData* ThemeManager::Current() const {
    if (themeList.empty()) return nullptr;
    auto index = static_cast<size_t>(currentTheme);
    return index < themeList.size() ? &themeList[index] : &themeList.front();
}

const std::string* ThemeManager::GetElementInTheme(ElementTheme element) const {
    const ThemeData* theme = Current();
    return theme ? theme->GetElement(element) : nullptr;
}

const std::string* ThemeManager::GetAnimTheme(AnimationTheme animation) const {
    const ThemeData* theme = Current();
    return theme ? theme->GetAnimation(animation) : nullptr;
}

const std::string* ThemeManager::GetFontTheme(TextTheme text) const {
    const ThemeData* theme = Current();
    return theme ? theme->GetTxtFont(text) : nullptr;
}

std::string ThemeManager::GetBgThemeSong() const {
    const ThemeData* theme = Current();
    return theme && !theme->bg.empty() ? theme->bg : std::string("home");
}

}  // namespace cv
