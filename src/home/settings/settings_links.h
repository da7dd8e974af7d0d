#pragma once
#include <functional>
#include <string>

namespace cv {

class World;

// What the settings windows need from above their floor: the app's version, and the theme manager's
// remote theme and theme change. The app sets them; with no theme manager connected the theme switch
// stays hidden and a change only stores the chosen theme.
struct SettingsLinks {
    std::string version;
    std::function<int()> remoteTheme;
    std::function<void(int theme)> changeTheme;

    static SettingsLinks& Of(World& world);
    static SettingsLinks& Current();

    int RemoteTheme() const { return remoteTheme ? remoteTheme() : 0; }
    void ChangeTheme(int theme) const;
};

}  // namespace cv
