#pragma once
#include <functional>

#include "home/home_state.h"

namespace cv {

class HomeUIHandle;
class World;

// What the home screen reaches of the floors above it and of the app, each connected by app/ (per run).
// With nothing connected the home screen goes on at once.
struct HomeLinks {
    // Opens the online-time gifts' panel.
    std::function<void()> openOnlineGifts;
    // Whether the win streak is unlocked (the path then leaves room for its strip).
    std::function<bool()> winStreakUnlocked;
    // Whether a finger is on the screen now (tooltips that close at the next touch ask it).
    std::function<bool()> touching;
    // The daily button's way into the daily quests (they open the daily gift themselves while locked),
    // and whether a quest or a quest milestone waits for its claim.
    std::function<void()> openDailyMission;
    std::function<bool()> dailyMissionNotice;

    static HomeLinks& Of(World& world);
    static HomeLinks& Current();
};

}  // namespace cv
