/*
 * Runs one tab that switches between the daily quests and the daily gift. OnStarted picks the
 * click action from the gift flag and subscribes to the badge event; the badge and the lock are
 * then read afresh from DailyMissionPanel on each event and activation.
 */
#include "quests/daily/btn_nav_daily_quest.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "home/home_ui_handle.h"
#include "quests/daily/daily_mission_panel.h"

namespace cv {

void BTNNavDailyQuest::OnCreated() {
    Node& node = GetNode();
    noticeDailyQuest = node.FindById("notice");
    lockBtn = node.FindById("lock");
}

void BTNNavDailyQuest::OnStarted() {
    // Wired here: which tab this is is set after creation.
    if (Button* button = GetNode().Get<Button>())
        button->OnClick(this, gift ? &BTNNavDailyQuest::OpenDailyGift : &BTNNavDailyQuest::OpenDailyQuest);
    MessageSystem::StartListening(MessageKey::System::UpdateNoti, this, &BTNNavDailyQuest::UpdateNotice);
    // Remembers that the subscription was made, so a tab destroyed before it started does not try
    // to undo one.
    listening_ = true;
    UpdateNotice();
}

void BTNNavDailyQuest::OnActivated() {
    UpdateNotice();
}

void BTNNavDailyQuest::OnDestroyed() {
    if (listening_) MessageSystem::StopListening(MessageKey::System::UpdateNoti, this, &BTNNavDailyQuest::UpdateNotice);
}

void BTNNavDailyQuest::UpdateNotice() {
    DailyMissionPanel* panel = DailyMissionPanel::Instance();
    // Without a panel the tab shows as locked and carries no badge.
    const bool unlocked = panel && panel->IsUnlockDailyMission();
    if (lockBtn) lockBtn->SetActive(!unlocked);
    if (noticeDailyQuest) noticeDailyQuest->SetActive(panel && panel->checkHasNotice());
}

void BTNNavDailyQuest::OpenDailyQuest() {
    DailyMissionPanel* panel = DailyMissionPanel::Instance();
    // A press while the panel's body is showing does nothing, so the opening sounds and animation
    // do not run again.
    if (!panel || panel->parent->ActiveSelf()) return;
    panel->OnOpen();
    MessageSystem::TriggerEvent(MessageKey::Popup::HideDailyReward);
}

void BTNNavDailyQuest::OpenDailyGift() {
    HomeUIHandle* home = HomeUIHandle::Instance();
    if (home && home->homeState() == HomeState::Daily) return;
    if (home) home->SetHomeState(HomeState::Daily);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowDailyReward);
    // CloseNow skips the canClose test, so this tab also works while the panel is still popping
    // in.
    if (DailyMissionPanel* panel = DailyMissionPanel::Instance()) panel->CloseNow();
}

}  // namespace cv
