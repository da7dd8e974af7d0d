#include "quests/daily/noticaton_daily_quest.h"

#include <fmt/format.h>
#include <vector>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/scene/custom_scene_manager.h"
#include "core/windows/panel.h"
#include "core/windows/popup.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "home/home_ui_handle.h"

namespace cv {

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kTickSeconds = 0.3f;

float Fill(int progress, int amount) {
    return amount > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(amount), 0.f, 1.f) : 1.f;
}

// A screen settles for this long before the toast comes: a new Home starts its entrance chain a few frames
// after it shows.
constexpr float kClearSeconds = 0.3f;

// Home is up and settled: no scene is changing, no window or panel is up, and none is on its way. Home's entrance
// chain blocks presses while it opens its windows one after another, and between two of them the screen is clear
// for a moment. A level is never clear: its clock, its result bar and a side board's intro banner are not
// windows, and the toast would cover them.
bool ScreenClear(World& world) {
    const CustomSceneManager* scenes = CustomSceneManager::Find();
    if (!scenes || scenes->Changing() || scenes->CurrentScene() != SceneName::Home) return false;
    if (Popup::AnyShowing(world)) return false;
    // The large screens (the online gifts, the quests, the challenge's calendar) are panels, not windows; the
    // online gifts sit in Home and show their "content" only while open.
    std::vector<Panel*> panels;
    world.Root().GetInChildren(panels, false);
    for (const Panel* panel : panels) {
        const Node* content = panel->GetNode().FindById("content");
        if (!content || content->ActiveSelf()) return false;
    }
    const HomeUIHandle* home = HomeUIHandle::Instance();
    return !home || !home->rayCast || !home->rayCast->raycastTarget;
}

}  // namespace

NoticatonDailyQuest& NoticatonDailyQuest::Place(Node& root) {
    Node& layer = Layouts::Instantiate(std::string(kLayout), root);
    // Over the level, Home and their windows; it takes no presses.
    layer.overrideSorting = true;
    layer.sortingOrder = 250;
    return layer.Add<NoticatonDailyQuest>();
}

void NoticatonDailyQuest::OnCreated() {
    Node& node = GetNode();
    taskInfoUIRec = &node.Require("toast");
    posTarGet = &node.Require("pos-target");
    posInit = &node.Require("pos-init");
    description = &node.Find<Text>("description");
    reward1 = &node.Find<Text>("reward1");
    progressBar = &node.Find<Text>("progress");
    progress = &node.Find<Image>("fill");
    doneIcon = &node.Require("done");
    taskInfoUIRec->position = posInit->position;
    // At rest the toast is out of sight, and out of the tree's visible texts.
    taskInfoUIRec->SetActive(false);
    doneIcon->SetActive(false);
    // Heard for the whole run, whatever the screen.
    MessageSystem::StartListening(MessageKey::DailyQuest::FinishTask, this, &NoticatonDailyQuest::SetUp);
}

void NoticatonDailyQuest::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::DailyQuest::FinishTask, this, &NoticatonDailyQuest::SetUp);
    StopTweens();
}

void NoticatonDailyQuest::StopTweens() {
    KillTweens(*taskInfoUIRec);
    KillTweens(*progress);
    KillTweens(*doneIcon);
}

void NoticatonDailyQuest::SetUp(DailyTaskInfo task) {
    const int amount = task.task.amount;
    const int done = task.task.progress;
    progress->fillAmount = Fill(done - 1, amount);
    valProgres = Fill(done, amount);
    doneIcon->SetActive(false);
    description->Set(task.Text());
    reward1->Set(fmt::format("x{}", task.Stars()));
    progressBar->Set(fmt::format("{}/{}", done - 1, amount));
    _taskInfo = std::move(task);
    // A new toast takes over: the steps still pending of the last one are dropped.
    anim_.Stop();
    anim_ = Start(Anim(Ref<NoticatonDailyQuest>(this)));
}

Routine NoticatonDailyQuest::Anim(Ref<NoticatonDailyQuest> self) {
    self->StopTweens();
    // The toast waits for a clear screen: slid over the consent form, an offer or a side board's window it
    // would cover their buttons and tell of a quest the player cannot look at yet.
    do {
        co_await Until([self] { return !self || ScreenClear(self->GetWorld()); });
        if (!self) co_return;
        co_await RealSeconds(kClearSeconds);
        if (!self) co_return;
    } while (!ScreenClear(self->GetWorld()));
    self->taskInfoUIRec->SetActive(true);
    DoMove(*self->taskInfoUIRec, self->posTarGet->position, self->duration).SetEase(self->ease).SetUnscaled();
    co_await RealSeconds(self->duration);
    NoticatonDailyQuest& toast = *self;
    // Set before the routine starts and never cleared.
    const DailyTaskInfo task = *toast._taskInfo;  // NOLINT(bugprone-unchecked-optional-access)
    toast.progressBar->Set(fmt::format("{}/{}", task.task.progress, task.task.amount));
    const bool finished = task.task.progress == task.task.amount;
    Image* fill = toast.progress;
    TweenTo(
        fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; }, toast.valProgres,
        kFillSeconds)
        .SetUnscaled()
        .OnComplete([self, finished] {
            if (!finished || !self.TryGet()) return;
            Node& tick = *self->doneIcon;
            tick.SetActive(true);
            tick.scale = {0, 0};
            DoScale(tick, 0.5f, kTickSeconds).SetEase(Ease::OutBack).SetUnscaled();
        });
    co_await RealSeconds(kHoldSeconds);
    DoMove(*self->taskInfoUIRec, self->posInit->position, self->duration).SetEase(self->ease).SetUnscaled();
    co_await RealSeconds(self->duration);
    // A change of scene stops every tween: whatever was cut short, the toast ends where it rests, full
    // and out of sight.
    self->progress->fillAmount = self->valProgres;
    self->taskInfoUIRec->position = self->posInit->position;
    self->taskInfoUIRec->SetActive(false);
}

}  // namespace cv
