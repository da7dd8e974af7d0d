#include "home/lives/lives_clock.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>

#include "core/prefs/game_constant.h"
#include "core/save/player_live_data.h"

namespace cv::LivesClock {

namespace {
int64_t Whole(double seconds) {
    return seconds > 0 ? static_cast<int64_t>(seconds) : 0;
}
}  // namespace

int CatchUp(PlayerLiveData& lives, SaveTime now) {
    // A clock set back leaves the next life as far off as it went back: no longer than the missing lives take.
    lives.KeepInReach(now);
    int added = 0;
    // Bounded by the cap: a damaged record with a far-past time still ends here.
    while (lives.GetLiveCurrent() < GameConstant::maxLive() && lives.GetTimeRegenNewLive() <= now) {
        int before = lives.GetLiveCurrent();
        lives.AddLive(false, 1);
        if (lives.GetLiveCurrent() <= before) break;
        ++added;
    }
    return added;
}

double SecondsUntil(SaveTime moment, SaveTime now) {
    if (moment <= now) return 0;
    return std::chrono::duration<double>(moment - now).count();
}

double ShownSeconds(double left) {
    return left > 1 ? left - 1 : 0;
}

std::string MinutesSeconds(double seconds) {
    int64_t s = Whole(seconds);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string UnlimitedLeft(double seconds) {
    int64_t s = Whole(seconds);
    if (s < 3600) return fmt::format("{}m {}s", s / 60, s % 60);
    if (s < 86400) return fmt::format("{}h {}m", s / 3600, s % 3600 / 60);
    return fmt::format("{}d {}h", s / 86400, s % 86400 / 3600);
}

std::string HoursMinutesSeconds(double seconds) {
    int64_t s = Whole(seconds);
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

}  // namespace cv::LivesClock
