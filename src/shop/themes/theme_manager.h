#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/themes/theme_data.h"

namespace cv {

// The seasonal dress of the whole game. It holds the three themes' assets and the theme in use, follows
// the remote season (granting the season's background skin, and returning to the default theme when the
// season is over), and tells every applier on screen to refresh with "UI.ChangeTheme". One lives in the
// main scene.
class ThemeManager : public Component {
public:
    static constexpr std::string_view FIRST_TIME_APPLY_THEME = "FIRST_TIME_APPLY_THEME";
    static constexpr std::string_view INTRO_THEME = "INTRO_THEME";
    static constexpr int TOTAL_THEMES = 3;
    static constexpr int HALLOWEEN_BG_ID = 9;
    static constexpr int CHRISTMAS_BG_ID = 10;
    static constexpr std::string_view LAST_BG_IN_GAME = "LastBgIngame";

    static ThemeManager* Instance();

    Theme currentTheme = Theme::Normal;
    // Editor data, indexed by theme id; the table of data/skins/themes.json unless a test sets its own.
    std::vector<ThemeData> themeList;
    int32_t remoteTheme = 0;
    // What the remote season is read from; the app connects the remote values. Unconnected, the stored
    // raw text decides.
    std::function<std::optional<int32_t>()> fetchedRemoteTheme;

    Theme CurrentTheme() const { return currentTheme; }
    int32_t RemoteTheme() const { return remoteTheme; }

    void OnCreated() override;
    void OnDestroyed() override;

    // After every reload of the remote values.
    void LoadRemote();
    void HandleThemeSkinShop();
    void HandleChangeTheme(int32_t id);
    void HandleThemeSong();
    // True once per seasonal theme: the intro of the Christmas theme is offered once per device.
    bool IsIntroNewTheme();
    void ClearAllIntroTheme();

    bool IsOrgTheme() const { return currentTheme == Theme::Normal; }
    const std::string* GetElementInTheme(ElementTheme element) const;
    const std::string* GetAnimTheme(AnimationTheme animation) const;
    const std::string* GetFontTheme(TextTheme text) const;
    // The music clip of the theme in use; the default tune when the theme has none.
    std::string GetBgThemeSong() const;

private:
    // The theme in use, or entry 0 for an id outside the list; nothing when the list is empty.
    const ThemeData* Current() const;
};

}  // namespace cv
