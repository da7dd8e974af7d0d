/*
 * Turns three stored number lists into ad pacing: a first level, a wait and a play count. Load
 * copies the lists out of the preferences and the getters read only those copies, so a later
 * change to the store needs another Load. The level list holds the upper bounds of brackets, and
 * the other two lists are matched to it by index.
 */
#include "services/ads/ad_pacing.h"

#include "core/prefs/key_utils.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/remote/remote_config_value.h"

namespace cv {
namespace {
constexpr LogTag kLog{"ads"};

// The fallback is parsed outside the try, so a malformed fallback throws to the caller. Bad stored
// text is left as it is.
template <class T, class Parse>
std::vector<T> StoredList(const Preferences& store, std::string_view key, std::string_view fallback, Parse parse) {
    std::string text = store.GetString(key, fallback);
    try {
        return parse(text);
    } catch (const RemoteValueError& e) {
        kLog.Warn("{} holds \"{}\", which is not a list of numbers ({}); using {}", key, text, e.what(), fallback);
        return parse(fallback);
    }
}
}  // namespace

AdPacing AdPacing::Load(const Preferences& store) {
    AdPacing pacing;
    pacing.adSettingLevel = StoredList<int>(store, KeyUtils::RemoteAdsSettingLevel, kDefaultLevels,
                                            FirebaseRemoteConfigValue::GetListIntValue);
    pacing.adSettingTimeLevel = StoredList<float>(store, KeyUtils::RemoteAdsSettingTimeLevel, kDefaultSeconds,
                                                  FirebaseRemoteConfigValue::GetListFloatValue);
    pacing.adSettingPlay = StoredList<int>(store, KeyUtils::RemoteAdSettingPlay, kDefaultPlays,
                                           FirebaseRemoteConfigValue::GetListIntValue);
    return pacing;
}

int AdPacing::GetFirstLevelShowInter() const {
    // The plays list decides whether the level list is read at all; so the table is tuned remotely.
    if (!adSettingPlay.empty() && !adSettingLevel.empty()) return adSettingLevel[0];
    return 2;
}

float AdPacing::GetMaxTimeCountDownShowInter(int level) const {
    if (adSettingTimeLevel.empty() || adSettingLevel.empty() || adSettingTimeLevel.size() != adSettingLevel.size())
        return 60;
    // The first bound not below the level wins, which needs ascending bounds: with levels 5, 10,
    // 20 and times 90, 60, 45, level 7 gets 60.
    for (size_t i = 0; i < adSettingLevel.size(); ++i)
        if (adSettingLevel[i] >= level) return adSettingTimeLevel[i];
    return adSettingTimeLevel[0];
}

int AdPacing::GetCountPlayCheck(int level) const {
    if (adSettingPlay.empty() || adSettingLevel.empty() || adSettingLevel.size() != adSettingTimeLevel.size()) return 2;
    // In the first bracket the threshold is the level value itself, as the game has always paced it.
    if (level <= adSettingLevel[0]) return adSettingLevel[0];
    // With levels 5, 10, 20 and plays 4, 3, level 7 gets 3; level 15 falls in a bracket without a
    // play entry and gets 2.
    for (size_t i = 0; i < adSettingLevel.size(); ++i)
        if (adSettingLevel[i] >= level) return i < adSettingPlay.size() ? adSettingPlay[i] : 2;
    return 2;
}

}  // namespace cv
