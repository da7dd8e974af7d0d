#include "core/save/player_live_data.h"

#include <algorithm>

#include "core/prefs/game_constant.h"
#include "core/prefs/key_utils.h"
#include "core/save/save_math.h"
#include "platform/preferences.h"

namespace cv {

PlayerLiveData::PlayerLiveData() : SaveModule(KeyUtils::LiveData, false) {
    Load([] { return LiveData{.liveCurrent = MaxLife(), .timeRegenFullLive = Device::Now()}; });
    // Fewer than no lives cannot be spent nor shown: a stored negative count reads as none left, and the
    // clock refills them from there.
    if (data.liveCurrent < 0) {
        data.liveCurrent = 0;
        Save();
    }
}

int32_t PlayerLiveData::GetRemote(int index) {
    std::string setting = Device::Prefs().GetString(kSettingKey, kSettingDefault);
    if (setting.empty()) setting = kSettingDefault;
    return ListEntry(setting, index).value_or(0);
}

SaveTicks PlayerLiveData::Period() {
    return std::chrono::minutes{TimeRen()};
}

void PlayerLiveData::ReduceLive() {
    if (data.liveCurrent <= 0) return;
    --data.liveCurrent;
    SaveTime now = Device::Now();
    if (data.timeRegenFullLive <= now) data.timeRegenFullLive = now;
    data.timeRegenFullLive += Period();
    Bound(now);
    Save();
    if (data.liveCurrent == 0) Device::LogEvent("Out_of_Lives");
}

void PlayerLiveData::AddLive(bool isCanReduceTime, int32_t quantity) {
    int32_t before = data.liveCurrent;
    int32_t cap = GameConstant::maxLive();
    data.liveCurrent = SaturatingAdd(data.liveCurrent, quantity);
    if (isCanReduceTime) data.timeRegenFullLive -= Period();
    if (data.liveCurrent >= cap) {
        data.liveCurrent = std::max(cap, std::min(before, data.liveCurrent));
        data.timeRegenFullLive = Device::Now();
    }
    Bound(Device::Now());
    Save();
}

bool PlayerLiveData::Bound(SaveTime now) {
    // Lives at or above the cap are full now; a period of 0 or less makes every missing life due at once.
    int64_t missing = std::max<int64_t>(0, int64_t(GameConstant::maxLive()) - data.liveCurrent);
    int64_t period = std::max<int64_t>(0, Period().count());
    // A reach beyond the clock's range (a huge period) bounds nothing.
    if (period > 0 && missing > (SaveTime::max() - now).count() / period) return false;
    SaveTime latest = now + SaveTicks{missing * period};
    if (data.timeRegenFullLive <= latest) return false;
    data.timeRegenFullLive = latest;
    return true;
}

bool PlayerLiveData::KeepInReach(SaveTime now) {
    if (!Bound(now)) return false;
    Save();
    return true;
}

SaveTime PlayerLiveData::GetTimeRegenNewLive() const {
    int64_t missing = int64_t(GameConstant::maxLive()) - data.liveCurrent - 1;
    return data.timeRegenFullLive - missing * Period();
}

}  // namespace cv
