#include "events/sky_rise/sky_rise_place.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "events/sky_rise/sky_rise_manager.h"
#include "events/win_streak/win_streak_data_user.h"
#include "events/win_streak/win_streak_manage.h"
#include "gameplay/results/result_links.h"
#include "home/entrance/entrance_links.h"
#include "home/home_links.h"

namespace cv {

namespace {
bool InEvent() {
    SkyRiseManager* manager = SkyRiseManager::instance();
    return manager && manager->EventState() == EventState::InEvent;
}
}  // namespace

void PlaceSkyRise(Node& events) {
    // The milestones first: the manager's claims and the tower read them.
    events.AddChild("WinStreakManage").Add<WinStreakManage>();
    auto& manager = events.AddChild("SkyRiseManager").Add<SkyRiseManager>();

    // Every result of the normal game reaches the streak before any other event hears it.
    ResultLinks& results = ResultLinks::Current();
    results.listeners.insert(results.listeners.begin(), &manager);
    results.setLoseStreak = [] { WinStreakDataUser::GetData().SetLoseStreak(); };
    // The lose lists show the streak at stake, beside what the other events add.
    results.lostItems = [earlier = results.lostItems] {
        LostItems lost = earlier ? earlier() : LostItems{};
        const WinStreakDataUser& data = WinStreakDataUser::GetData();
        lost.winStreakInEvent = InEvent();
        lost.winStreakLost = data.view == WinStreakState::Lose;
        lost.winStreak = data.amountWinStreak;
        return lost;
    };

    EntranceLinks& entrance = EntranceLinks::Current();
    entrance.skyRiseActive = [] { return SkyRiseManager::instance() && SkyRiseManager::instance()->IsActive(); };
    entrance.winStreakView = [] { return static_cast<int>(WinStreakDataUser::GetData().view); };
    entrance.skyRiseInEvent = [] { return InEvent(); };
    HomeLinks::Current().winStreakUnlocked = [] { return WinStreakManage::CheckUnLock(); };
}

}  // namespace cv
