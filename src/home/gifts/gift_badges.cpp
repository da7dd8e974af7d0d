#include "home/gifts/gift_badges.h"

#include "home/gifts/daily_reward_manager.h"
#include "home/gifts/time_online_panel.h"

namespace cv {

bool DailyGiftNoti::AllowToShow() {
    // The daily missions' own notice joins this once they are built.
    DailyRewardManager* manager = DailyRewardManager::Instance();
    return manager && manager->HasUnclaimGift();
}

bool OnlineRewardNotice::AllowToShow() {
    TimeOnlinePanel* panel = TimeOnlinePanel::Instance();
    return panel && panel->CheckHasGIftCanRecive();
}

}  // namespace cv
