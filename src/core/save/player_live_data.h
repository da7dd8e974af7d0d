#pragma once
#include <cstdint>
#include <string_view>

#include "core/save/save_module.h"

namespace cv {

struct LiveData {
    int32_t liveCurrent = 0;
    SaveTime timeRegenFullLive = kLongAgo;  // when the lives are back at the cap
};
BOOST_DESCRIBE_STRUCT(LiveData, (), (liveCurrent, timeRegenFullLive))

// Lives and their regeneration. The module does not regenerate by itself: the lives counter adds a
// life whenever the next one falls due. The cap is GameConstant::maxLive().
class PlayerLiveData : public SaveModule<LiveData> {
public:
    // The lives setting, copied from the remote values: fresh lives, minutes per life, and two more.
    static constexpr std::string_view kSettingKey = "Lives_system";
    static constexpr std::string_view kSettingDefault = "5,30,900,15";

    PlayerLiveData();

    int32_t GetLiveCurrent() const { return data.liveCurrent; }
    // Takes one life; at 0 lives does nothing.
    void ReduceLive();
    // Adds lives; reaching the cap fills them now. Lives already above the cap (left from the season
    // pass) are kept, so a gift never takes lives away.
    void AddLive(bool isCanReduceTime, int32_t quantity);
    SaveTime GetTimeRegenNewLive() const;
    // Brings the full moment in to at most one period per missing life from now, and saves when it moved.
    // Nothing else can put it further out than that: it comes from a device clock set back (or from lives
    // lost above the cap, or a gift below it, before this was kept), and would lock lives for as long.
    // Returns whether it moved.
    bool KeepInReach(SaveTime now);
    SaveTime GetTimeRegenFullLive() const { return data.timeRegenFullLive; }

    // Entry `index` of the lives setting; 0 when it cannot be read.
    static int32_t GetRemote(int index);
    static int32_t MaxLife() { return GetRemote(0); }
    static int32_t TimeRen() { return GetRemote(1); }
    static int32_t TimeReward() { return GetRemote(3); }

private:
    static SaveTicks Period();
    // KeepInReach without the save.
    bool Bound(SaveTime now);
};

}  // namespace cv
