/*
 * Runs the daily quest window: it opens and closes it, fills its rows, star bar and gift boxes,
 * and pays milestone gifts. The quests themselves belong to DailyTaskManager, and the panel reads
 * the current set again for each refresh instead of keeping it. OnCreated must find the widgets
 * before anything else is called, and OnStarted copies the gift table that the boxes and the badge
 * depend on. Opening leads through the unlock check, the pop-in and SetUp; a claim goes to the
 * manager first and then refills the window.
 */
#include "quests/daily/daily_mission_panel.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "core/sound/audio_manager.h"
#include "core/widgets/reward_icons.h"
#include "core/widgets/ui_animations.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/buttons/feature_btn.h"
#include "home/gifts/box_gift_online_reward.h"
#include "home/gifts/gift_cells.h"
#include "home/home_ui_handle.h"
#include "quests/daily/big_quest_task_ui.h"
#include "quests/daily/btn_nav_daily_quest.h"
#include "quests/daily/daily_task_manager.h"
#include "quests/daily/task_info_ui.h"
#include "rewards/reward_effect_manager.h"

namespace cv {

namespace {

// Shared by the pop-in, the pop-out and the star bar, so the bar's tween lasts as long as the
// opening.
constexpr float kPopSeconds = 0.5f;

// One slot per world: OnCreated fills it and OnDestroyed empties it.
struct MissionPanelSlot {
    Ref<DailyMissionPanel> instance;
};

}  // namespace

DailyMissionPanel* DailyMissionPanel::Instance() {
    World* world = World::TryCurrent();
    // Null without a current world or without a live panel, so callers have to test the result.
    return world ? world->Statics<MissionPanelSlot>().instance.TryGet() : nullptr;
}

DailyMissionPanel& DailyMissionPanel::Place(Node& home) {
    Node& window = Layouts::Instantiate(std::string(kLayout), home);
    return window.Add<DailyMissionPanel>();
}

void DailyMissionPanel::OnCreated() {
    GetWorld().Statics<MissionPanelSlot>().instance = Ref<DailyMissionPanel>(this);
    Node& node = GetNode();
    parent = &node.Require("content");
    root = &node.Require("zoom");
    canvasGroup = root->Get<CanvasGroup>();
    // PopIn and PopOut take the group by reference, so one is added when the layout has none.
    if (!canvasGroup) canvasGroup = &root->Add<CanvasGroup>();
    close = &node.Require("close");
    // The panel plays its own sound as it closes.
    close->Get<Button>()->silent = true;
    close->Get<Button>()->OnClick(this, &DailyMissionPanel::OnClickClose);
    msgLock = &node.Find<Text>("msg-lock");
    lockElement = &node.Require("locked");
    unlockElement = &node.Require("unlocked");
    arrowDown = &node.Require("arrow-down");
    scroll = &node.Find<ScrollView>("list");
    contetnRec = &node.Require("rows");
    scroll->onScrolled.Connect(this, &DailyMissionPanel::OnChangeValue);
    bigQuest = &node.Require("big-quest").Add<BigQuestTaskUI>();
    // Node names count from 1 and the index from 0, so i = 0 binds "task-1". A row is bound for
    // each of the kMaxTasks places, and SetUp hides those the day does not use.
    for (int i = 0; i < CurrentDailyTask::kMaxTasks; ++i)
        miniQuest.push_back(&node.Require(fmt::format("task-{}", i + 1)).Add<TaskInfoUI>());
    bar = &node.Require("star-bar").Find<Image>("fill");
    starPos = &node.Require("star-pos");
    if (RewardEffectManager* effects = RewardEffectManager::Instance()) effects->starPos = Ref<Node>(starPos);
    // The tooltips fill on a later frame, so their fillers sit where they stay active while the panel hides.
    Node& fillers = node.AddChild("tooltip-fillers");
    for (int i = 0; i < CurrentDailyTask::kMilestones; ++i) {
        Node& boxNode = node.Require(fmt::format("box-{}", i + 1));
        boxGiftOnlineRewards.push_back(&BoxGiftOnlineReward::Attach(boxNode, fillers));
    }
    // The tabs at the top: the daily gift, and this panel's own.
    node.Require("tab-gift").Add<BTNNavDailyQuest>().gift = true;
    node.Require("tab-quests").Add<BTNNavDailyQuest>();
    EventNuvi::OnClaimedGiftInTaskDailyQuest().Connect(this, &DailyMissionPanel::EventClaimGift);
}

void DailyMissionPanel::OnStarted() {
    // Until this copy is made subRewards is empty: no box is filled, no milestone counts for the
    // badge and ClaimGift refuses each id.
    if (DailyTaskManager* quests = DailyTaskManager::Instance()) subRewards = quests->table.gifts;
    LoadRemote();
}

void DailyMissionPanel::OnQuit() {
    request_.PayUntaken();
}

void DailyMissionPanel::OnDestroyed() {
    request_.PayUntaken();
    EventNuvi::OnClaimedGiftInTaskDailyQuest().Disconnect(*this);
    MissionPanelSlot& slot = GetWorld().Statics<MissionPanelSlot>();
    // The slot is cleared only if it still names this panel, so one created later keeps its place.
    if (slot.instance.TryGet() == this) slot.instance.Reset();
    KillTweens(*root);
    KillTweens(*canvasGroup);
    KillTweens(*close);
    // The bar's tween holds a raw pointer to the image and would write through it after the image
    // is gone.
    KillTweens(*bar);
}

void DailyMissionPanel::LoadRemote() {
    // Read again at each call, so a changed remote value or a new player level takes effect
    // without reopening the home screen.
    levelUnlockDailyMission = FeatureBtn::FirstRemoteNumber(kRemoteKey, "0,0");
    isUnlockDailyMission = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= levelUnlockDailyMission;
}

bool DailyMissionPanel::IsUnlockDailyMission() {
    LoadRemote();
    return isUnlockDailyMission;
}

bool DailyMissionPanel::checkHasNotice() {
    if (!IsUnlockDailyMission()) return false;
    DailyTaskManager* quests = DailyTaskManager::Instance();
    const CurrentDailyTask* set = quests ? quests->CURRENTDAILYTASK() : nullptr;
    if (!set) return false;
    for (const DailyTaskInfo& task : set->tasks)
        if (task.task.progress >= task.task.amount && !task.isClaimed) return true;
    // The smaller of the two counts is used, so a table with more gifts than milestones adds
    // nothing and one with fewer never announces a gift that is not there.
    const int gifts = std::min(static_cast<int>(subRewards.size()), CurrentDailyTask::kMilestones);
    for (int i = 0; i < gifts; ++i)
        if (set->MilestoneClaimable(i)) return true;
    return false;
}

void DailyMissionPanel::OpenViaBtnInHome() {
    // Compares with the level as last read; OnOpen then reads it again and shows the locked view
    // if it has risen past the player.
    if (DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= levelUnlockDailyMission) {
        OnOpen();
        return;
    }
    HomeUIHandle* home = HomeUIHandle::Instance();
    if (home && home->homeState() == HomeState::Daily) return;
    if (home) home->SetHomeState(HomeState::Daily);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowDailyReward);
}

void DailyMissionPanel::OnOpen() {
    // Must come before the message below, because this call refreshes levelUnlockDailyMission,
    // which the message prints.
    const bool unlocked = IsUnlockDailyMission();
    msgLock->Set(fmt::format("Reach Lv. {}\nto unlock", levelUnlockDailyMission));
    lockElement->SetActive(!unlocked);
    unlockElement->SetActive(unlocked);
    Panel::OnOpen();
    PlaySfx(SoundSfx::OpenPopup);
    PlaySfx(SoundSfx::SpinShow);
    ShowAnimation();
    SetUp();
    scroll->SetNormalizedPosition({0, 0});
    // The position set just above is set a second time a frame later, after the refilled rows have
    // been through a frame.
    Start(ScrollTop(Ref<DailyMissionPanel>(this)));
}

// Static, with the panel held through a Ref, since the routine goes on over later frames and must
// not rest on a bare this pointer.
Routine DailyMissionPanel::ScrollTop(Ref<DailyMissionPanel> self) {
    co_await NextFrame();
    self->scroll->SetNormalizedPosition({0, 0});
    // The rows pop in from nothing, and the list measures them as they are drawn: the arrow looks at the
    // list once the last row has grown.
    co_await RealSeconds(1.0);
    self->OnChangeValue();
}

void DailyMissionPanel::ShowAnimation() {
    // OnClickClose ignores presses until the pop-in ends and its callback sets the flag again.
    canClose = false;
    PopIn(*parent, *root, *canvasGroup, kPopSeconds, [this] { canClose = true; });
}

void DailyMissionPanel::SetUp() {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    if (!quests) return;
    // Makes a new set when the manager has no open one. The pointer is fetched after this, so it
    // leads to the new set and not to the one before.
    if (!quests->IsOpenTask()) quests->CreatNewDailyTask();
    const CurrentDailyTask* set = quests->CURRENTDAILYTASK();
    if (!set) return;
    for (size_t i = 0; i < miniQuest.size(); ++i) {
        const bool used = i < set->tasks.size();
        // With six quests in the day, rows seven and up are switched off and left unfilled.
        miniQuest[i]->GetNode().SetActive(used);
        if (used) miniQuest[i]->SetUp(static_cast<int>(i), set->tasks[i]);
    }
    // The big quest's row fills with the rest, so it never shows a quest of another day.
    bigQuest->SetUp(set->bigTask);
    const int stars = set->Stars();
    SetUPProgress(stars);
    SetUpChild(stars);
}

void DailyMissionPanel::SetUPProgress(int stars) {
    // Two refreshes can come close together; without this both tweens would write fillAmount at
    // once.
    KillTweens(*bar);
    // 100 stars fill the bar: 40 gives 0.4, and 130 is held at 1.
    const float to = std::clamp(static_cast<float>(stars) / 100.f, 0.f, 1.f);
    TweenTo(
        bar, [image = bar] { return image->fillAmount; }, [image = bar](float v) { image->fillAmount = v; }, to,
        kPopSeconds);
}

void DailyMissionPanel::SetUpChild(int stars) {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    const CurrentDailyTask* set = quests ? quests->CURRENTDAILYTASK() : nullptr;
    if (!set) return;
    // Stops at the shorter list, so a box without a gift in the table is left as it is.
    for (size_t i = 0; i < subRewards.size() && i < boxGiftOnlineRewards.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool received = set->hadRecivedGiftInProgress[i];
        // A box is received, claimable or still waiting. If a milestone asks for 20 stars, a set
        // with 30 makes its box claimable, unless its flag says the gift was already taken.
        const bool claimable = !received && stars >= CurrentDailyTask::MilestoneStars(index);
        boxGiftOnlineRewards[i]->SetUp(
            subRewards[i], claimable, index, [this](int id) { ClaimGift(id); },
            std::to_string(CurrentDailyTask::MilestoneStars(index)), received);
    }
}

void DailyMissionPanel::ClaimGift(int id) {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    const CurrentDailyTask* set = quests ? quests->CURRENTDAILYTASK() : nullptr;
    // The id is checked before it is used as an index, and the set is asked again, since the box
    // may have been filled from an older state.
    if (!set || id < 0 || static_cast<size_t>(id) >= subRewards.size() || !set->MilestoneClaimable(id)) return;
    quests->OnClaimGiftProgress(id);
    request_.Send(subRewards[static_cast<size_t>(id)]);
    Device::LogEvent(fmt::format("Daily_Quest_{}", id));
    // The refill and the badge event come after the claim, so both read the set as the claim left
    // it.
    SetUp();
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
}

// A lighter refresh than SetUp: the bar, the boxes and the big quest change, while the small
// quests' rows are not refilled from here.
void DailyMissionPanel::EventClaimGift() {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    if (!quests) return;
    if (!quests->IsOpenTask()) quests->CreatNewDailyTask();
    const CurrentDailyTask* set = quests->CURRENTDAILYTASK();
    if (!set) return;
    const int stars = set->Stars();
    SetUPProgress(stars);
    SetUpChild(stars);
    bigQuest->SetUp(set->bigTask);
}

void DailyMissionPanel::OnClickClose() {
    if (!canClose) return;
    CloseNow();
}

void DailyMissionPanel::CloseNow() {
    // Clears the flag before the pop-out, so further presses on the close button are ignored while
    // the window shrinks. There is no test of the flag here, which lets other code close the panel
    // during its opening.
    canClose = false;
    PlaySfx(SoundSfx::Click);
    PopOut(*parent, *root, *canvasGroup, kPopSeconds);
}

void DailyMissionPanel::ClickDailyBtn(int) {
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowDailyReward);
}

void DailyMissionPanel::OnChangeValue() {
    // 0 is the top of the list: the arrow shows while more rows wait below.
    const bool longer = contetnRec->ComputedSize().y > scroll->GetNode().ComputedSize().y + 1;
    // Rows 900 high in a list of 600 show the arrow at position 0.2 and hide it from 0.5 on.
    const bool show = longer && scroll->NormalizedPosition().y < 0.5f;
    // This runs on each scroll step, so the node is touched only when the answer changes.
    if (arrowDown->ActiveSelf() != show) arrowDown->SetActive(show);
}

}  // namespace cv
