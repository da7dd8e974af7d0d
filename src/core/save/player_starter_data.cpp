/*
 * Keeps the end of the starter pack's window and decides whether the pack is open and whether the
 * player's level reaches it. Both limits are read from the setting at each use, but a window
 * already started keeps its end until it is renewed.
 */
#include "core/save/player_starter_data.h"

#include "core/prefs/key_utils.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/save/save_math.h"
#include "platform/preferences.h"

namespace cv {

namespace {
std::optional<int32_t> Setting(int index) {
    return ListEntry(Device::Prefs().GetString(PlayerStarterData::kSettingKey, PlayerStarterData::kSettingDefault),
                     index);
}
}  // namespace

PlayerStarterData::PlayerStarterData() : SaveModule(kKey, false) {
    Load([] { return StarterData{.timeCount = SaveTime(Device::Now()) + std::chrono::hours{GetTimeHr()}}; });
}

int32_t PlayerStarterData::GetTimeHr() {
    return Setting(1).value_or(48);
}

void PlayerStarterData::ReNewTime() {
    data.timeCount = SaveTime(Device::Now()) + std::chrono::hours{GetTimeHr()};
    Save();
}

bool PlayerStarterData::IsHaveCountDownPack() const {
    // A purchase closes the pack even while time is left.
    if (Device::Prefs().GetInt(KeyUtils::PlayerBuyStarterPack, 0) == 1) return false;
    return SaveTime(Device::Now()) < data.timeCount;
}

bool PlayerStarterData::IsAvailable() {
    int32_t level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent();
    if (auto from = Setting(0)) return level >= *from;
    // With an unreadable level entry the pack starts at level 18, the same as the default setting
    // gives.
    return level > 17;
}

}  // namespace cv
