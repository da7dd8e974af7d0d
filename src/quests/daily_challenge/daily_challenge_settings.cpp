/*
 * Turns the remote text into two stored integers, the unlock level and the coins, which the
 * getters then read. LoadRemote has to run before a changed text shows in them.
 */
#include <charconv>
#include <optional>
#include <string>

#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "quests/daily_challenge/daily_challenge_ui.h"

namespace cv {

namespace {

constexpr LogTag kLog{"DailyChallengeUI"};
constexpr int kDefaultUnlock = 10;
constexpr int kDefaultCoins = 50;

// Spaces around the number are dropped, but the rest must be digits to the end: " 12 " gives 12,
// while "12a", an empty piece or an overflowing number gives nothing.
std::optional<int> Number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void DailyChallengeUI::LoadRemote() {
    Preferences& prefs = Device::Prefs();
    std::string text = prefs.GetString(kRemoteKey, kDefaultRemote);
    if (text.empty()) text = kDefaultRemote;
    std::optional<int> unlock, coins;
    if (size_t comma = text.find(','); comma != std::string::npos) {
        std::string_view view(text);
        unlock = Number(view.substr(0, comma));
        std::string_view rest = view.substr(comma + 1);
        // Anything after a second comma is ignored: "12, 60,5" gives level 12 and 60 coins.
        coins = Number(rest.substr(0, rest.find(',')));
    }
    // One bad number drops both, so a remote value is never paired with a default one.
    if (!unlock || !coins) {
        kLog.Warn("\"{}\" is not two numbers: the challenge opens at {} and pays {}", text, kDefaultUnlock,
                  kDefaultCoins);
        unlock = kDefaultUnlock;
        coins = kDefaultCoins;
    }
    prefs.SetInt(kUnlockKey, *unlock);
    prefs.SetInt(kCoinsKey, *coins);
}

int DailyChallengeUI::getLevelUnlock() {
    return Device::Prefs().GetInt(kUnlockKey, kDefaultUnlock);
}

int DailyChallengeUI::getReward() {
    return Device::Prefs().GetInt(kCoinsKey, kDefaultCoins);
}

bool DailyChallengeUI::IsFirstTimeEnterDailyChallenge() {
    return Device::Prefs().GetInt(kFirstOpenKey, 0) == 0;
}

void DailyChallengeUI::MarkAlreadyEnterDailyChallenge() {
    Device::Prefs().SetInt(kFirstOpenKey, 1);
}

// Three conditions must hold together: the intro was not marked as shown, the calendar was not
// entered before, and the level is reached. An unlock level of zero or less switches the intro
// off.
bool DailyChallengeUI::IsAbleToShowIntroInHome() {
    if (Device::Prefs().HasKey(kIntroShownKey) || !IsFirstTimeEnterDailyChallenge()) return false;
    int unlock = getLevelUnlock();
    return unlock > 0 && DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= unlock;
}

}  // namespace cv
