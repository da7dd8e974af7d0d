/*
 * Runs the hunt's window and its runs on top of the progress model ftp. The scheduler's numbers
 * are written into the configuration by ChangeConfig, which then opens a window or moves the
 * closing time of an open one. Game results go the other way: UpdateOnEndGame shows the popup,
 * waits, and UpdateProgress sends a message carrying the callback that changes the model. The
 * remaining methods pass listeners on to the model's own events.
 */
#include "events/treasure_hunt/treasure_hunt_manager.h"

#include <string>

#include "core/bus/message_key.h"
#include "core/prefs/device.h"
#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "engine/scene/world.h"
#include "events/framework/event_registry.h"
#include "events/treasure_hunt/treasure_hunt_btn.h"
#include "events/treasure_hunt/treasure_hunt_popup.h"
#include "events/ui/event_slots.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"TreasureHuntManager"};
// A shorter list opens nothing, and numbers past the sixth are ignored.
constexpr size_t kRemoteCount = 6;

struct TreasureHuntStatics {
    Ref<TreasureHuntManager> instance;
};

// What the configuration reads as while the asset is missing: nothing to unlock, nothing to win.
const FTProgressConfig& EmptyConfig() {
    // Static, so that the reference handed out by Config stays valid.
    static const FTProgressConfig empty;
    return empty;
}

}  // namespace

Device& TreasureHuntManager::DeviceOfCurrentWorld() {
    return Device::Of(World::Current());
}

// Null without a current world, before the manager is created and after it is destroyed, so
// callers test it.
TreasureHuntManager* TreasureHuntManager::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<TreasureHuntStatics>().instance.TryGet() : nullptr;
}

void TreasureHuntManager::OnCreated() {
    // The instance is published first, since the code reached from here on may ask for it.
    GetWorld().Statics<TreasureHuntStatics>().instance = Ref<TreasureHuntManager>(this);
    ftp.LoadConfig(kConfig);
    if (!ftp.config) kLog.Error("the configuration {} is missing: Treasure Hunt cannot open", kConfig);
    Adopt();
    EventRegistry::Of(GetWorld()).Register(EventId::TreasureHunt, *this);
    // The button and the window stand on the home screen, each from its own layout.
    EventSlots& slots = EventSlots::Of(GetWorld());
    slots.Register<TreasureHuntBtn>(TreasureHuntBtn::kLayout);
    slots.Register<TreasureHuntPopup>(TreasureHuntPopup::kLayout);
}

void TreasureHuntManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<TreasureHuntStatics>();
    // A manager created later may have taken the place already, and it must not be cleared by this
    // one.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

const ProgressEventConfig& TreasureHuntManager::Config() const {
    return ftp.config ? static_cast<const ProgressEventConfig&>(*ftp.config) : EmptyConfig();
}

// Without the asset the event stays locked, whatever the base rule would say of the empty
// configuration.
bool TreasureHuntManager::IsUnlocked() const {
    return ftp.config && LiveEventManager::IsUnlocked();
}

void TreasureHuntManager::OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int) {
    SetRemote(remotes, startDate);
}

void TreasureHuntManager::SetRemote(const std::vector<int>& remotes, LocalTime startDay) {
    // Only the latest list counts: an earlier routine may still be waiting for the asset and would
    // apply old numbers.
    changeConfig_.Stop();
    changeConfig_ = Start(ChangeConfig(Ref<TreasureHuntManager>(this), remotes, startDay));
}

Routine TreasureHuntManager::ChangeConfig(Ref<TreasureHuntManager> self, std::vector<int> remotes, LocalTime startDay) {
    // A missing asset keeps the entry waiting: the values have nowhere to go.
    co_await Until([self] { return self->ftp.config.has_value(); });
    FTProgressConfig& config = *self->ftp.config;  // NOLINT(bugprone-unchecked-optional-access): waited for above
    // Written in order; a short list stops at its first missing number and opens nothing.
    for (size_t i = 0; i < kRemoteCount; ++i) {
        if (i >= remotes.size()) {
            kLog.Warn("the remote list of Treasure Hunt has {} numbers, not {}: no window opens", remotes.size(),
                      kRemoteCount);
            co_return;
        }
        int value = remotes[i];
        switch (i) {
            case 0: {
                // The first number is a count of days from the start day, stored as the seconds
                // left from now. With a start at midnight, a value of 3 and a clock 2 days and 10
                // hours later, 14 hours remain, or 50400 s. A closing time already past gives a
                // negative number.
                LocalTime close = startDay + date::days{value};
                auto seconds = std::chrono::floor<std::chrono::seconds>(close - Device::Time().LocalNow()).count();
                config.EventOpenInSeconds = static_cast<int32_t>(seconds);
                break;
            }
            case 1:
                // The run and the break arrive in minutes and are kept in seconds, so 90 becomes
                // 5400.
                config.EventTimeInSeconds = value * 60;
                break;
            case 2:
                config.EventBreakInSeconds = value * 60;
                break;
            case 3:
                config.levelToUnlock = value;
                break;
            case 4:
                config.levelRequirePhase2 = value;
                break;
            case 5:
                config.levelRequirePhase3 = value;
                break;
            default:
                break;
        }
    }
    // This test comes after the numbers are written, because an open window takes its new closing
    // time from them. It also comes before the check for a positive length, which therefore
    // applies to new windows only.
    if (self->ftp.IsOpenEvent()) {
        self->OpenNewAnotherEvent();
        co_return;
    }
    // A window that would close before it opens is a damaged list (a start day or a day count out of
    // range): it is not opened.
    if (config.EventOpenInSeconds <= 0) {
        kLog.Warn("the remote window of Treasure Hunt closes {} s from now: no window opens",
                  config.EventOpenInSeconds);
        co_return;
    }
    self->OpenNewEvent();
}

void TreasureHuntManager::OpenNewEvent() {
    // A window already open is not opened a second time, but its countdown is started either way.
    if (!ftp.IsOpenEvent()) ftp.OpenNewEvent();
    StartCountDown();
}

// Moves the closing time of the window that is open, then starts the countdown again to match it.
void TreasureHuntManager::OpenNewAnotherEvent() {
    ftp.OverrideCloseTimeEvent();
    StartCountDown();
}

void TreasureHuntManager::CreatNewEvent() {
    ftp.CreatNewEvent();
    StartCountDown();
}

// The model is not changed here for a win: the change travels in updateAc, for the receiver of the
// message to run at its own moment. A caller's finishUpdateAc travels the same way as
// completeShowAc.
void TreasureHuntManager::UpdateProgress(bool isWin, Action finishUpdateAc) {
    Ref<TreasureHuntManager> self(this);
    TreasureHuntUpdateSetting setting;
    setting.isWin = isWin;
    // Holds a Ref because the receiver may run it after the manager is gone, in which case it does
    // nothing. The std::any holds an int, 1 for a win and -1 for a loss, and has to be read back
    // as exactly that type.
    setting.updateAc = [self, isWin] {
        if (TreasureHuntManager* manager = self.TryGet()) manager->ftp.UpdateEvent(std::any(isWin ? 1 : -1));
    };
    setting.completeShowAc = std::move(finishUpdateAc);
    MessageSystem::TriggerEvent(MessageKey::FirstTryProgressive::UpdateRank, setting);
    // The window has ended it already; without one the loss still ends the run.
    if (!isWin) ftp.EndEvent();
}

// The popup is asked for first and the result follows a second later, so the page is up before it
// gets the update. Without an event neither happens.
void TreasureHuntManager::UpdateOnEndGame(bool isFinishFirstTry) {
    if (!ftp.HasEvent()) return;
    MessageSystem::TriggerEvent(MessageKey::FirstTryProgressive::ShowPopup, TreasureHuntPart::MainPopup);
    // A second result within that second replaces the first, and only the later one is reported.
    reportLater_.Stop();
    reportLater_ = Start(ReportLater(Ref<TreasureHuntManager>(this), isFinishFirstTry));
}

Routine TreasureHuntManager::ReportLater(Ref<TreasureHuntManager> self, bool isFinishFirstTry) {
    co_await Seconds(1);
    self->UpdateProgress(isFinishFirstTry, {});
}

void TreasureHuntManager::OnEnd(bool) {
    // A window closed without a join has no run to keep.
    if (!ftp.HasEndTime()) return;
    // Records the stage reached and the number of players left as they stand at the end, so the
    // finished run can still be claimed afterwards.
    ftp.SetUnlaimReward(ftp.Stage(), {}, std::to_string(ftp.PlayerLeft()));
}

void TreasureHuntManager::ShowIntro() {
    MessageSystem::TriggerEvent(MessageKey::FirstTryProgressive::ShowPopup, TreasureHuntPart::StartPopup);
}

// The owner is the key of a connection: the matching Remove call needs the same object. The other
// pairs below work alike.
void TreasureHuntManager::AddOpenEvent(const Object& owner, std::function<void()> action) {
    ftp.OnOpenEvent.Connect(owner, std::move(action));
}
void TreasureHuntManager::RemoveOpenEvent(const Object& owner) {
    ftp.OnOpenEvent.Disconnect(owner);
}
void TreasureHuntManager::AddStartEvent(const Object& owner, std::function<void()> action) {
    ftp.OnStartEvent.Connect(owner, std::move(action));
}
void TreasureHuntManager::RemoveStartEvent(const Object& owner) {
    ftp.OnStartEvent.Disconnect(owner);
}
void TreasureHuntManager::AddCloseEvent(const Object& owner, std::function<void()> action) {
    ftp.OnCloseEvent.Connect(owner, std::move(action));
}
void TreasureHuntManager::RemoveCloseEvent(const Object& owner) {
    ftp.OnCloseEvent.Disconnect(owner);
}
void TreasureHuntManager::AddStandbyEvent(const Object& owner, std::function<void()> action) {
    ftp.OnStandbyEvent.Connect(owner, std::move(action));
}
void TreasureHuntManager::RemoveStandbyEvent(const Object& owner) {
    ftp.OnStandbyEvent.Disconnect(owner);
}
// End listeners receive a bool, while the four kinds above are called with nothing.
void TreasureHuntManager::AddEndEvent(const Object& owner, std::function<void(bool)> action) {
    ftp.OnEndEvent.Connect(owner, std::move(action));
}
void TreasureHuntManager::RemoveEndEvent(const Object& owner) {
    ftp.OnEndEvent.Disconnect(owner);
}

}  // namespace cv
