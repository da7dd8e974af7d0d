/*
 * Runs the quest button on the home screen, its badge, and the bubble that offers one quest at a
 * time. Each activation starts SetUpTask, which waits for the quest manager, asks it for a quest
 * and grows the bubble; a claim starts the same routine again for the next quest. Hiding swaps the
 * bubble for a small arrow, and clicking the arrow brings the bubble back. The remembered quest id
 * lives in the preferences, through DailyTaskManager.
 */
#include "quests/daily/mission_btn.h"

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "home/gifts/box_gift_online_reward.h"
#include "quests/daily/daily_mission_panel.h"
#include "quests/daily/daily_task_manager.h"
#include "quests/daily/task_info_ui.h"

namespace cv {

namespace {

struct MissionBtnSlot {
    Ref<MissionBtn> instance;
};

}  // namespace

MissionBtn* MissionBtn::Instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<MissionBtnSlot>().instance.TryGet() : nullptr;
}

// The home node must contain "left-col". When the daily button is missing or sits under another
// parent, the new button stays where the layout was instantiated.
MissionBtn& MissionBtn::Place(Node& home) {
    Node& column = home.Require("left-col");
    Node& button = Layouts::Instantiate(std::string(kLayout), column);
    // Second in the column, under the daily gift.
    if (Node* daily = home.FindById("btn-daily"); daily && daily->Parent() == &column)
        button.SetSiblingIndex(daily->SiblingIndex() + 1);
    return button.Add<MissionBtn>();
}

void MissionBtn::OnCreated() {
    GetWorld().Statics<MissionBtnSlot>().instance = Ref<MissionBtn>(this);
    Node& node = GetNode();
    btn = &node.Require("btn-mission");
    noti = &node.Require("mission-badge");
    popupTask = &node.Require("bubble");
    arrowShow = &node.Require("bubble-arrow");
    taskUI = &popupTask->Require("bubble-task").Add<TaskInfoUI>();
    taskUI->sorts = false;
    // A claim from the bubble brings the next quest into it.
    taskUI->claimAction.push_back([this] { OnChangeTask(); });
    btn->Get<Button>()->OnClick(this, &MissionBtn::OnClickBtn);
    popupTask->Require("bubble-hide").Get<Button>()->OnClick(this, &MissionBtn::OnClickHide);
    arrowShow->Get<Button>()->OnClick(this, &MissionBtn::ShowMission);
    // Both start hidden; SetUpTask decides whether there is a quest to show.
    popupTask->SetActive(false);
    arrowShow->SetActive(false);
    MessageSystem::StartListening(MessageKey::System::UpdateNoti, this, &MissionBtn::UpdateNoti);
    // A quest claimed in the quests window: the bubble on show moves on from it too.
    EventNuvi::OnClaimedGiftInTaskDailyQuest().Connect(this, &MissionBtn::OnClaimedElsewhere);
}

void MissionBtn::OnClaimedElsewhere() {
    // A bubble the player has hidden stays hidden.
    if (popupTask->ActiveSelf()) OnChangeTask();
}

void MissionBtn::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::System::UpdateNoti, this, &MissionBtn::UpdateNoti);
    EventNuvi::OnClaimedGiftInTaskDailyQuest().Disconnect(*this);
    MissionBtnSlot& slot = GetWorld().Statics<MissionBtnSlot>();
    if (slot.instance.TryGet() == this) slot.instance.Reset();
    // The tweens' completion callbacks hold plain node pointers, so none may be left running past
    // this point.
    KillTweens(*popupTask);
    KillTweens(*arrowShow);
}

void MissionBtn::OnActivated() {
    SetUp();
}

void MissionBtn::SetUp() {
    // A preparation still waiting from an earlier call is dropped, so two of them never fill the
    // same bubble.
    preparing_.Stop();
    preparing_ = Start(SetUpTask(Ref<MissionBtn>(this)));
    UpdateNoti();
    GetNode().scale = {1, 1};
    btn->SetActive(true);
}

// Without a manager the badge is off.
void MissionBtn::UpdateNoti() {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    noti->SetActive(quests && quests->HasUnclaimtask());
}

// Collapses the bubble first, then waits, so nothing stale is on show until the manager exists and
// a quest has been picked.
Routine MissionBtn::SetUpTask(Ref<MissionBtn> self) {
    self->popupTask->scale = {0, 0};
    self->popupTask->SetActive(false);
    co_await Until([] { return DailyTaskManager::Instance() != nullptr; });
    DailyTaskManager& quests = *DailyTaskManager::Instance();
    MissionBtn& button = *self;
    std::optional<PopupTask> pick = quests.GetSmallPopupTask();
    const CurrentDailyTask* set = quests.CURRENTDAILYTASK();
    if (!pick || !set) {
        // Nothing to offer: the remembered id is cleared, and the arrow goes too, as it would have
        // no bubble to bring back.
        DailyTaskManager::SetCurrentPopUpTaskID(-1);
        button.arrowShow->SetActive(false);
        co_return;
    }
    DailyTaskManager::SetCurrentPopUpTaskID(pick->id);
    // Shown (still at scale 0) before its row is filled: the row finds its parts when it first shows.
    button.popupTask->SetActive(true);
    // The flag decides, not the id: id 5 stands for the big quest but is also a valid place in
    // tasks.
    if (pick->big)
        button.taskUI->SetUpBig(set->bigTask);
    else
        button.taskUI->SetUp(pick->id, set->tasks[static_cast<size_t>(pick->id)]);
    // A hide may still be shrinking the bubble, and its completion would deactivate the one just
    // filled.
    KillTweens(*button.popupTask);
    Node* bubble = button.popupTask;
    DoScale(*bubble, 1.f, 0.3f).SetEase(Ease::OutBack).OnComplete([bubble] { bubble->scale = {1, 1}; });
    Node* arrow = button.arrowShow;
    KillTweens(*arrow);
    DoScale(*arrow, 0.f, 0.1f).SetEase(Ease::InBack).OnComplete([arrow] {
        arrow->scale = {0, 0};
        arrow->SetActive(false);
    });
}

// While a hide is still shrinking, the bubble counts as active and a click on the arrow does
// nothing.
void MissionBtn::ShowMission() {
    if (!popupTask->ActiveSelf()) SetUp();
}

// As SetUp, but leaves the badge and the button itself alone.
void MissionBtn::OnChangeTask() {
    preparing_.Stop();
    preparing_ = Start(SetUpTask(Ref<MissionBtn>(this)));
}

// The remembered id is left as it is, so the arrow can bring the same quest back.
void MissionBtn::OnClickHide() {
    if (!popupTask->ActiveSelf()) return;
    Device::LogEvent("Quest_Hide");
    Node* bubble = popupTask;
    KillTweens(*bubble);
    DoScale(*bubble, 0.f, 0.3f).SetEase(Ease::InBack).OnComplete([bubble] {
        bubble->SetActive(false);
        bubble->scale = {0, 0};
    });
    Node* arrow = arrowShow;
    arrow->SetActive(true);
    KillTweens(*arrow);
    arrow->scale = {0, 0};
    // The arrow starts growing 0.15 s in, halfway through the bubble's 0.3 s shrink, and is full
    // size at 0.4 s.
    DoScale(*arrow, 1.f, 0.25f).SetEase(Ease::OutBack).SetDelay(0.15f).OnComplete([arrow] { arrow->scale = {1, 1}; });
}

// Opens a panel that already exists and does not create one; its rows are set up before it opens.
void MissionBtn::OnClickBtn() {
    DailyMissionPanel* panel = DailyMissionPanel::Instance();
    if (!panel) return;
    panel->SetUp();
    panel->OnOpen();
}

}  // namespace cv
