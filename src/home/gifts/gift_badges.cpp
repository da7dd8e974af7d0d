/*
 * Decides whether the two gift buttons show a badge by asking the live manager or panel, with a
 * missing one counting as nothing to claim.
 */
#include "home/gifts/gift_badges.h"

#include "home/gifts/daily_reward_manager.h"
#include "home/gifts/time_online_panel.h"
#include "home/home_links.h"

namespace cv {

bool DailyGiftNoti::AllowToShow() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (manager && manager->HasUnclaimGift()) return true;
    // The daily badge also lights for a waiting quest; the link may be unset, so it is tested
    // before the call.
    auto& quests = HomeLinks::Current().dailyMissionNotice;
    return quests && quests();
}

bool OnlineRewardNotice::AllowToShow() {
    TimeOnlinePanel* panel = TimeOnlinePanel::Instance();
    return panel && panel->CheckHasGIftCanRecive();
}

}  // namespace cv
