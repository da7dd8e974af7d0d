/*
 * Connects a live event's model to the scene: it gives the model its links and host, loads its
 * stored record and ticks it once a second through a routine. Adopt must come before the record is
 * loaded, because loading can already end or close the event and the end handler has to be
 * connected by then. EventLinks and EventRegistry are kept as statics of the world, so each world
 * has its own.
 */
#include "events/framework/live_event_manager.h"

#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/world.h"
#include "events/framework/event_links.h"
#include "events/framework/event_registry.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"events"};
}

EventLinks& EventLinks::Of(World& world) {
    return world.Statics<EventLinks>();
}

EventLinks& EventLinks::Current() {
    return Of(World::Current());
}

void LiveEventManager::Adopt() {
    ProgressEventBase& model = Model();
    model.links = &EventLinks::Of(GetWorld());
    model.host = this;
    model.LoadReward();
    model.OnEndEvent.Connect(*this, [this](bool isWin) { OnEnd(isWin); });
}

void LiveEventManager::OnStarted() {
    // With no readable stored window there is nothing to tick; StartCountDown has to be called
    // once a window opens.
    if (!Model().IsOpenEvent()) return;
    // The scheduler's first pass may have loaded it already: a second load would count the
    // opponents' time away twice.
    EnsureLoaded();
    StartCountDown();
}

void LiveEventManager::OnPause(bool paused) {
    if (paused) Model().SaveEventInfo();
}

void LiveEventManager::OnQuit() {
    Model().SaveEventInfo();
}

void LiveEventManager::StartCountDown() {
    // Stopping the old routine first keeps the model from being ticked twice a second.
    countDown_.Stop();
    countDown_ = Start(CountDown(Ref<LiveEventManager>(this)));
}

Routine LiveEventManager::CountDown(Ref<LiveEventManager> self) {
    co_await RealSeconds(1);
    // Until a session is running only the break is watched; from then on the model ticks every second
    // (it closes itself when its window ends).
    while (!self->Model().HasEvent()) {
        self->Model().UpdateBreakTime();
        co_await RealSeconds(1);
    }
    // This loop does not go back to watching the break, so a later break needs a fresh
    // StartCountDown. With a session already running, the first tick comes two seconds after the
    // start, one from each wait.
    for (;;) {
        co_await RealSeconds(1);
        // An unreadable time is logged and the loop goes on; without the catch it would end the
        // count-down.
        try {
            self->Model().UpdateCountTime();
        } catch (const EventTimeError& e) {
            kLog.Warn("{}: {}", self->Model().Name(), e.what());
        }
    }
}

void LiveEventManager::CloseEventIfNotJoin() {
    // An end time is set when a session is joined, so its absence means that nobody joined this
    // window.
    if (!Model().HasEndTime()) Model().CloseEvent();
}

bool LiveEventManager::IntroDue() const {
    return IsUnlocked() && RemainUntilClose().count() > 0 && EventState() == cv::EventState::Ready &&
           !HasUnclaimReward();
}

void LiveEventManager::EnsureLoaded() {
    if (!Model().hasInfo() && Model().IsOpenEvent()) Model().InitEvent();
}

EventRegistry& EventRegistry::Of(World& world) {
    return world.Statics<EventRegistry>();
}

void EventRegistry::Register(EventId id, LiveEventManager& manager) {
    // A second manager registered under the same id replaces the first.
    managers[static_cast<size_t>(id)] = Ref<LiveEventManager>(&manager);
}

LiveEventManager* EventRegistry::Get(int id) const {
    if (id < 0 || id >= kIds) return nullptr;
    return managers[static_cast<size_t>(id)].TryGet();
}

bool LiveEventManager::IsUnlocked() const {
    return DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() >= Config().levelToUnlock;
}

}  // namespace cv
