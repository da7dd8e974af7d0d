/*
 * Carries a quest's data to the row's widgets and the row's taps to the quest manager. SetUp and
 * SetUpBig record which quest the row stands for and hand it to Show; after OnStarted, each
 * onChangeValue makes Refresh read that same quest again. A claim is a timed sequence:
 * OnClickClaim starts it, Claim animates the row and then calls ClaimQuest, and OnDeactivated
 * claims instead if the row is hidden before that. claimPending_ tells these paths whether the
 * quest still has to be claimed.
 */
#include "quests/daily/task_info_ui.h"

#include <fmt/format.h>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/sound/audio_manager.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/gifts/box_gift_online_reward.h"
#include "platform/log.h"
#include "quests/daily/daily_mission_panel.h"
#include "quests/daily/daily_task_manager.h"
#include "rewards/reward_effect_manager.h"
#include "services/root/master_control.h"

namespace cv {

namespace {

constexpr LogTag kLog{"TaskInfoUI"};

// Null when the layout has no such id or the node lacks the component. The row's parts are
// therefore tested before use, and a layout may leave some of them out.
template <class T>
T* Optional(Node& row, std::string_view id) {
    Node* node = row.FindById(id);
    return node ? node->Get<T>() : nullptr;
}

// The look nodes serve as a store of sprite names. A missing one gives an empty name, and Show
// then leaves the background as it is.
std::string SpriteOf(Node& row, std::string_view id) {
    Image* image = Optional<Image>(row, id);
    return image && image->sprite ? image->sprite->name : std::string();
}

void Wire(Node* button, TaskInfoUI* row, void (TaskInfoUI::*method)()) {
    if (!button) return;
    if (Button* press = button->Get<Button>()) press->OnClick(row, method);
}

}  // namespace

void TaskInfoUI::OnCreated() {
    Node& row = GetNode();
    // Read before PopIn sets the scale to zero; taken later, it could record a passing value of an
    // animation as the resting size.
    restScale_ = row.scale;
    description = Optional<Text>(row, "description");
    progressBar = Optional<Text>(row, "progress");
    reward1 = Optional<Text>(row, "reward1");
    reward2 = Optional<Text>(row, "reward2");
    star = Optional<Text>(row, "star");
    btnGo = row.FindById("go");
    btnChange = row.FindById("change");
    btnClaim = row.FindById("claim");
    btnOk = row.FindById("done");
    rewardImg2 = Optional<Image>(row, "reward-img2");
    fillBar = Optional<Image>(row, "fill");
    Bgr = Optional<Image>(row, "bgr");
    starImg = row.FindById("star-img");
    images = {SpriteOf(row, "look-claimed"), SpriteOf(row, "look-claimable"), SpriteOf(row, "look-progress")};
    Wire(btnGo, this, &TaskInfoUI::OnClickGoTo);
    Wire(btnChange, this, &TaskInfoUI::OnClickChange);
    Wire(btnClaim, this, &TaskInfoUI::OnClickClaim);
}

void TaskInfoUI::OnStarted() {
    if (DailyTaskManager* quests = DailyTaskManager::Instance()) {
        quests->onChangeValue.Connect(*this, [this] { Refresh(); });
        // Remembers that a manager was there to connect to, so that OnDestroyed disconnects only a
        // row that did connect.
        subscribed_ = true;
    }
}

void TaskInfoUI::OnDestroyed() {
    if (DailyTaskManager* quests = DailyTaskManager::Instance(); quests && subscribed_)
        quests->onChangeValue.Disconnect(*this);
    KillTweens(GetNode());
}

void TaskInfoUI::OnActivated() {
    Start(PopIn(Ref<TaskInfoUI>(this)));
}

void TaskInfoUI::OnDeactivated() {
    // The stars of a claim under way have already flown: a row hidden before its claim lands (the panel
    // closed, the scene left) claims its quest at once rather than offer it again.
    if (claimPending_) {
        // Cleared before the claim, so that another deactivation while it runs does not claim
        // twice.
        claimPending_ = false;
        ClaimQuest();
    }
    KillTweens(GetNode());
    // A tween stopped midway leaves the row at a passing scale, so the resting one is put back by
    // hand.
    GetNode().scale = restScale_;
}

// The sibling index is read one frame after activation, so places set in the meantime count
// towards the delay: index 0 starts after 0.1 s, index 4 after 0.3 s.
Routine TaskInfoUI::PopIn(Ref<TaskInfoUI> self) {
    self->GetNode().scale = {0, 0};
    co_await NextFrame();
    Node& node = self->GetNode();
    const float delay = 0.1f + 0.05f * static_cast<float>(node.SiblingIndex());
    DoScale(node, self->restScale_, 0.4f).SetEase(Ease::OutBack).SetUnscaled().SetDelay(delay);
}

// An id of -1 means that no quest has been set yet. Otherwise id is an index into the day's tasks,
// unless bigTask is on, when the quest comes from its own field. An index past the end of the list
// leaves the row unchanged.
void TaskInfoUI::Refresh() {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    const CurrentDailyTask* set = quests ? quests->CURRENTDAILYTASK() : nullptr;
    if (!set || id == -1) return;
    if (bigTask) {
        SetUpBig(set->bigTask);
    } else if (static_cast<size_t>(id) < set->tasks.size()) {
        SetUp(id, set->tasks[static_cast<size_t>(id)]);
    }
}

void TaskInfoUI::SetUp(int index, const DailyTaskInfo& task) {
    bigTask = false;
    id = index;
    Show(task);
    if (task.isClaimed) {
        // One frame later, once the rows set up in this frame have taken their places; moved at
        // once, the row could end up above some of them.
        DelaySetUP([this] { MoveTo(-1); }, 1);
    } else if (task.task.IsComplete()) {
        MoveTo(task.order);
        MoveTo(0);
        // Rows set up after this one may push it down, so the move to the top is repeated a frame
        // later. When two rows are finished, the one whose delayed move runs last ends on top.
        DelaySetUP([this] { MoveTo(0); }, 1);
    } else {
        MoveTo(task.order);
    }
}

void TaskInfoUI::SetUpBig(const DailyTaskInfo& task) {
    bigTask = true;
    id = kBigTaskId;
    Show(task);
}

void TaskInfoUI::Show(const DailyTaskInfo& task) {
    taskName = task.task.name;
    isClaims = false;
    const bool claimed = task.isClaimed;
    // A claimed quest can still have its full progress, so claimed is ruled out first; exactly one
    // of go, claim and done is then switched on.
    const bool complete = !claimed && task.task.IsComplete();
    auto set = [](Node* node, bool on) {
        if (node) node->SetActive(on);
    };
    set(btnGo, !claimed && !complete);
    // This button is only ever hidden here: for a quest in progress it keeps the state it already
    // has.
    if (claimed || complete) set(btnChange, false);
    set(btnClaim, complete);
    set(btnOk, claimed);
    const std::string& look = images[claimed ? 0 : complete ? 1 : 2];
    if (Bgr && !look.empty()) Bgr->SetSprite(look);
    const int stars = task.Stars();
    if (star) star->Set(fmt::format("x{}", stars));
    if (progressBar) progressBar->Set(fmt::format("{}/{}", task.task.progress, task.task.amount));
    // Progress 2 of 5 fills 0.4 of the bar; the cast keeps the division from being cut to a whole
    // number. An amount of zero shows a full bar instead of dividing by zero.
    if (fillBar)
        fillBar->fillAmount = task.task.amount > 0 ? static_cast<float>(task.task.progress) / task.task.amount : 1.f;
    if (reward1) reward1->Set(std::to_string(stars));
    // The second reward is optional: with a single entry its picture is hidden and reading
    // reward[1] is avoided.
    const bool second = task.rewards.reward.size() > 1;
    if (reward2 && second) reward2->Set(std::to_string(task.rewards.reward[1].value));
    if (rewardImg2) rewardImg2->GetNode().SetActive(second);
    if (description) description->Set(task.Text());
}

// With sorts off this does nothing, so SetUp can ask for a place without knowing whether the row
// belongs to a sorted list.
void TaskInfoUI::MoveTo(int index) {
    if (!sorts) return;
    Node& node = GetNode();
    if (!node.Parent()) {
        kLog.Error("Can't set sibling index");
        return;
    }
    // -1: the last place.
    if (index < 0) {
        node.SetAsLastSibling();
        return;
    }
    node.SetSiblingIndex(index);
}

void TaskInfoUI::DelaySetUP(std::function<void()> action, int frames) {
    if (!GetNode().ActiveInHierarchy()) {
        // A row that is hidden runs no routine: its place is set at once.
        kLog.Debug("DailyTask wait for frame");
        action();
        return;
    }
    Start(Delayed(Ref<TaskInfoUI>(this), std::move(action), frames));
}

Routine TaskInfoUI::Delayed(Ref<TaskInfoUI> self, std::function<void()> action, int frames) {
    co_await Frames(static_cast<uint32_t>(frames));
    // The actions SetUp passes capture the bare row pointer, so the row has to be checked before
    // they run.
    if (self.TryGet()) action();
}

void TaskInfoUI::OnClickClaim() {
    // Further taps are ignored until Show clears the flag.
    if (isClaims) return;
    isClaims = true;
    PlaySfx(SoundSfx::ClickGetCoin);
    if (RewardEffectManager* effects = RewardEffectManager::Instance())
        effects->ShowEffect(RewardType::Star, starImg ? starImg : &GetNode(), {}, 10);
    Device::LogEvent(fmt::format("Daily_Quest_Done_{}", id));
    // Set before the sequence starts, so that hiding the row from here on still claims the quest.
    claimPending_ = true;
    Start(Claim(Ref<TaskInfoUI>(this)));
}

// The big quest is read back after its claim and shown anew from here; for a quest of the list the
// manager is given the row itself.
void TaskInfoUI::ClaimQuest() {
    DailyTaskManager* quests = DailyTaskManager::Instance();
    if (!quests) return;
    if (bigTask) {
        quests->OnClaimdBigReward(nullptr);
        if (const CurrentDailyTask* set = quests->CURRENTDAILYTASK()) SetUpBig(set->bigTask);
    } else {
        quests->OnClaimdReward(id, this);
    }
}

// The row waits 0.3 s and shrinks for 0.6 s, so the claim lands 0.9 s after the tap, when the row
// is at its smallest and its change of state is least visible. It then grows back to its resting
// scale.
Routine TaskInfoUI::Claim(Ref<TaskInfoUI> self) {
    co_await RealSeconds(0.3);
    DoScale(self->GetNode(), 0.f, 0.6f).SetEase(Ease::InBack).SetUnscaled();
    co_await RealSeconds(0.6);
    TaskInfoUI& row = *self;
    DoScale(row.GetNode(), row.restScale_, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
    // Cleared before ClaimQuest: if the claim hides the row, OnDeactivated must not claim again.
    row.claimPending_ = false;
    row.ClaimQuest();
    EventNuvi::OnClaimedGiftInTaskDailyQuest().Emit();
    // The row may be gone once an action has run; the list is copied first.
    std::vector<std::function<void()>> actions = row.claimAction;
    for (const auto& action : actions) action();
    // Sent last, so that listeners see the state left by the claim and its actions.
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
}

void TaskInfoUI::OnClickGoTo() {
    if (DailyTaskManager* quests = DailyTaskManager::Instance()) quests->OnGoToTask(taskName);
    if (DailyMissionPanel* panel = DailyMissionPanel::Instance()) panel->CloseNow();
}

void TaskInfoUI::OnClickChange() {
    MasterControl* services = MasterControl::Instance();
    if (!services || services->ControlState() == MasterControlState::Unlock) return;
    // The video is the change's price; the quest stays as it is.
    services->ShowRewardedAd(*this, [](bool watched) {
        if (watched) Device::LogEvent("Ads_Rewarded_DailyQuest_Change");
    });
}

}  // namespace cv
