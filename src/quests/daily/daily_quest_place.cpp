/*
 * Builds the daily quests' nodes and gives the scheduler and the home screen the functions through
 * which they reach them. PlaceDailyQuests works on the main scene and PlaceDailyQuestsInHome on
 * the home screen, where the panel lives. The links hold no pointer: each looks the panel up when
 * it is called.
 */
#include "quests/daily/daily_quest_place.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "events/scheduler/progress_event_manager.h"
#include "home/home_links.h"
#include "quests/daily/btn_nav_daily_quest.h"
#include "quests/daily/daily_mission_panel.h"
#include "quests/daily/daily_task_manager.h"
#include "quests/daily/mission_btn.h"
#include "quests/daily/mission_task_manager.h"
#include "quests/daily/noticaton_daily_quest.h"

namespace cv {

void PlaceDailyQuests(Node& root) {
    Node& quests = root.AddChild("quests");
    // The counter first: the day's quests subscribe to it as they start.
    quests.AddChild("MissionTaskManager").Add<MissionTaskManager>();
    quests.AddChild("DailyTaskManager").Add<DailyTaskManager>();
    NoticatonDailyQuest::Place(root);
    SchedulerLinks& scheduler = SchedulerLinks::Of(root.GetWorld());
    // Because of that lookup the link can be set before the panel exists; until then it answers
    // false, and the opening link below does nothing.
    scheduler.dailyMissionUnlocked = [] {
        DailyMissionPanel* panel = DailyMissionPanel::Instance();
        return panel && panel->IsUnlockDailyMission();
    };
    scheduler.openDailyMission = [] {
        if (DailyMissionPanel* panel = DailyMissionPanel::Instance()) panel->OnOpen();
    };
}

void PlaceDailyQuestsInHome(Node& home) {
    DailyMissionPanel::Place(home);
    MissionBtn::Place(home);
    // The daily gift window's tabs: its own, and the one that switches to the quests.
    if (Node* gifts = home.FindByName("daily-gift")) {
        // The flag is set right after Add because the tab reads it once, in OnStarted, to choose
        // its click action.
        if (Node* tab = gifts->FindById("tab-gift")) tab->Add<BTNNavDailyQuest>().gift = true;
        if (Node* tab = gifts->FindById("tab-quests")) tab->Add<BTNNavDailyQuest>();
    }
    HomeLinks& links = HomeLinks::Of(home.GetWorld());
    links.openDailyMission = [] {
        if (DailyMissionPanel* panel = DailyMissionPanel::Instance()) panel->OpenViaBtnInHome();
    };
    links.dailyMissionNotice = [] {
        // Without a panel there is no notice, so the button shows no badge on that account.
        DailyMissionPanel* panel = DailyMissionPanel::Instance();
        return panel && panel->checkHasNotice();
    };
}

}  // namespace cv
