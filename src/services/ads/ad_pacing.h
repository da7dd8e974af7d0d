#pragma once
#include <string_view>
#include <vector>

namespace cv {

class Preferences;

// The interstitial pacing table, tuned remotely. Position i of the three lists is one bracket: levels up
// to adSettingLevel[i] wait adSettingTimeLevel[i] seconds or adSettingPlay[i] finished levels between
// interstitials. The lists come from the copies of the remote values in the preference store.
struct AdPacing {
    static constexpr std::string_view kDefaultLevels = "2,2,2,2,2";
    static constexpr std::string_view kDefaultSeconds = "90,90,90,90,90";
    static constexpr std::string_view kDefaultPlays = "3,3,3,3,3";

    std::vector<int> adSettingLevel;
    std::vector<float> adSettingTimeLevel;
    std::vector<int> adSettingPlay;

    // The stored lists; one that does not read takes its default, with a warning.
    static AdPacing Load(const Preferences& store);

    // The first level at which an interstitial may show.
    int GetFirstLevelShowInter() const;
    // Seconds since the last full-screen ad after which the next interstitial may show at `level`.
    float GetMaxTimeCountDownShowInter(int level) const;
    // Finished levels after which the next interstitial may show at `level`.
    int GetCountPlayCheck(int level) const;
};

}  // namespace cv
