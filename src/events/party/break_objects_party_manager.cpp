/*
 * Runs a party event inside a window given by remote day and month numbers. SetRemote starts
 * ChangeConfig, which writes the window's length into the loaded configuration and then opens a
 * new event or resumes a stored one. Won levels add candy through UpdateProgress, and claimed
 * stages are kept as a JSON list in the preferences, cached in claimedStage. The two routines, one
 * applying the window and one closing an event not joined, are stopped whenever an event is opened
 * or joined.
 */
#include "events/party/break_objects_party_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "engine/scene/world.h"
#include "events/framework/event_config.h"
#include "events/framework/event_registry.h"
#include "events/party/pumpkin_btn.h"
#include "events/party/pumpkin_party_popup.h"
#include "events/scheduler/progress_event_manager.h"
#include "events/ui/event_slots.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace cv {

namespace {

constexpr LogTag kLog{"BreakObjectsPartyManager"};
using json = nlohmann::json;

struct PartyStatics {
    // Held as a Ref in the world's statics, so a destroyed manager reads as null and not as a
    // stale pointer.
    Ref<BreakObjectsPartyManager> instance;
};

// Stands in while the asset is missing: no stages, nothing to win.
const PumpkinConfig kNoConfig{};

// A day of this year; none when the day and month make no date.
std::optional<date::local_days> DayOfThisYear(LocalTime now, int day, int month) {
    // The range test comes before the casts to unsigned, where a negative number would turn into a
    // huge one. ok() then refuses days the month lacks: 31/4 never passes, 29/2 only in a leap
    // year.
    if (day < 1 || day > 31 || month < 1 || month > 12) return std::nullopt;
    date::year year = date::year_month_day{date::floor<date::days>(now)}.year();
    date::year_month_day ymd{year, date::month{static_cast<unsigned>(month)}, date::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;
    return date::local_days{ymd};
}

}  // namespace

Device& BreakObjectsPartyManager::DeviceOfCurrentWorld() {
    // Called from the initialiser of `collect` while the manager is still under construction, so
    // it asks for the current world, not the manager's own.
    return Device::Of(World::Current());
}

BreakObjectsPartyManager* BreakObjectsPartyManager::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<PartyStatics>().instance.TryGet() : nullptr;
}

const ProgressEventConfig& BreakObjectsPartyManager::Config() const {
    return Party();
}

const PumpkinConfig& BreakObjectsPartyManager::Party() const {
    // Callers get an empty configuration instead of null, so the score and reward queries need no
    // test of their own.
    return collectConfig ? *collectConfig : kNoConfig;
}

void BreakObjectsPartyManager::OnCreated() {
    GetWorld().Statics<PartyStatics>().instance = Ref<BreakObjectsPartyManager>(this);
    // The keys follow the type as it is now; setting breakObjectsEventType afterwards does not
    // change them.
    std::string name(NameOf(breakObjectsEventType));
    eventKey = name + "_eventKey";
    rewardKey = name + "_rewardKey";
    resourceConfig = name + "_config";
    if (std::optional<json> asset = ReadEventAsset(resourceConfig)) {
        try {
            auto config = std::make_unique<PumpkinConfig>();
            from_json(*asset, *config);
            // A plain pointer to the object `collect` owns from the next line on; replacing
            // collect.config means renewing it. It is set after from_json, so an asset that throws
            // leaves it null and ChangeConfig keeps waiting.
            collectConfig = config.get();
            collect.config = std::move(config);
        } catch (const std::exception& e) {
            ReportBadConfig(resourceConfig, e.what());
        }
    }
    Adopt();
    // Claims belong to one session: a list left from the last one would count its stages as
    // claimed in the new one.
    collect.OnStartEvent.Connect(*this, [this] { ClearClaimedRW(); });
    // Both parties end here: only one can run at a time, since they share the model's records.
    EventRegistry& registry = EventRegistry::Of(GetWorld());
    registry.Register(EventId::PumpkinParty, *this);
    registry.Register(EventId::ChristmasParty, *this);
    EventSlots& slots = EventSlots::Of(GetWorld());
    slots.Register<PumpkinBtn>(PumpkinBtn::kLayout);
    slots.Register<PumpkinPartyPopup>(PumpkinPartyPopup::kLayout);
}

void BreakObjectsPartyManager::OnStarted() {
    // Resumes an event left open by an earlier run. With none open, the opening is left to
    // ChangeConfig.
    if (!collect.IsOpenEvent()) return;
    EnsureLoaded();
    LoadClaimed();
    StartCountDown();
}

void BreakObjectsPartyManager::OnDestroyed() {
    auto& statics = GetWorld().Statics<PartyStatics>();
    // Another manager may have taken the place meanwhile, so only this one's own entry is removed.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

void BreakObjectsPartyManager::OnPause(bool paused) {
    if (!paused) return;
    // Saved on going to the background, because the system may end a paused app without OnQuit.
    collect.SaveBot();
    collect.SaveEventInfo();
}

void BreakObjectsPartyManager::OnQuit() {
    collect.SaveBot();
    collect.SaveEventInfo();
}

void BreakObjectsPartyManager::OpenFromScheduler(const std::vector<int>& remotes, LocalTime, int) {
    SetRemote(remotes);
}

void BreakObjectsPartyManager::SetRemote(const std::vector<int>& remotes) {
    // A newer list replaces one still waiting for the configuration, so an old window is not
    // applied after it.
    changeConfig_.Stop();
    changeConfig_ = Start(ChangeConfig(Ref<BreakObjectsPartyManager>(this), remotes));
}

Routine BreakObjectsPartyManager::ChangeConfig(Ref<BreakObjectsPartyManager> self, std::vector<int> remotes) {
    // A missing asset never comes: the window does not open in this run.
    co_await Until([self] { return self->collectConfig != nullptr; });
    // Indexes 0 to 5 are read below, so a shorter list ends here; extra numbers are ignored.
    if (remotes.size() < 6) {
        kLog.Warn("the party's remote list has {} numbers, not 6: no window opens", remotes.size());
        co_return;
    }
    LocalTime now = Device::Time().LocalNow();
    std::optional<date::local_days> start = DayOfThisYear(now, remotes[0], remotes[1]);
    std::optional<date::local_days> end = DayOfThisYear(now, remotes[2], remotes[3]);
    if (!start || !end) {
        kLog.Warn("the party's window {}/{} to {}/{} is no date: no window opens", remotes[0], remotes[1], remotes[2],
                  remotes[3]);
        co_return;
    }
    self->DayStart = LocalTime{*start};
    // The end day counts in full: an end of 31/10 puts DayEnd at 1/11, 00:00.
    self->DayEnd = LocalTime{*end + date::days{1}};
    // Both days lie in this year, so a window across New Year ends before it starts and never opens.
    if (now < self->DayStart || now > self->DayEnd) co_return;
    // Rounded up, so that the close falls on the whole minute before the day ends.
    auto open = std::chrono::ceil<std::chrono::seconds>(self->DayEnd - now).count() - 60;
    // With two hours left, 7200 - 60 gives 7140 seconds; with 50 seconds left the result is -10
    // and nothing opens.
    if (open <= 0) {
        kLog.Warn("the party's window ends within a minute: no window opens");
        co_return;
    }
    PumpkinConfig& config = *self->collectConfig;
    config.EventOpenInSeconds = static_cast<int32_t>(open);
    // There is no break, and the session may last as long as the window itself.
    config.EventBreakInSeconds = 0;
    config.EventTimeInSeconds = config.EventOpenInSeconds;
    config.candyWinPerLevel = remotes[4];
    config.levelToUnlock = remotes[5];
    // Marked before the event opens, since the home button stays hidden without this key.
    if (!self->IsEnterPumpkinEvent()) self->SetKeyEvent();
    if (self->collect.IsOpenEvent()) {
        // The stored close time stays: the window was opened by an earlier run.
        self->collect.OverrideCloseTimeEvent();
        self->StartCountDown();
    } else {
        self->OpenEvent();
    }
}

void BreakObjectsPartyManager::OpenEvent() {
    changeConfig_.Stop();
    // A close still waiting for its record would otherwise shut the event opened below.
    cleanUp_.Stop();
    collect.OpenNewEvent();
    StartCountDown();
}

void BreakObjectsPartyManager::CloseEventIfNotJoin() {
    if (HasUnclaimedFinishReward()) return;
    cleanUp_.Stop();
    cleanUp_ = Start(CloseWhenLoaded(Ref<BreakObjectsPartyManager>(this)));
}

Routine BreakObjectsPartyManager::CloseWhenLoaded(Ref<BreakObjectsPartyManager> self) {
    co_await Until([self] { return self->collect.hasInfo(); });
    // A record with an end time is left as it is; one without it is closed and loses its announced
    // key.
    if (self->collect.HasEndTime()) co_return;
    self->collect.CloseEvent();
    self->DeleteKeyEvent();
}

bool BreakObjectsPartyManager::IntroDue() const {
    // The cv:: prefix is needed because the member function EventState() hides the enum of the
    // same name.
    return IsUnlocked() && RemainUntilClose().count() > 0 && EventState() == cv::EventState::Ready;
}

void BreakObjectsPartyManager::ShowIntro() {
    MessageSystem::TriggerEvent(keyShow, PumkimPPart::Start);
}

void BreakObjectsPartyManager::CreatNewEvent(std::function<void()> done) {
    changeConfig_.Stop();
    cleanUp_.Stop();
    Party().ClearAllReward();
    collect.CreatNewEvent(std::move(done));
    StartCountDown();
}

void BreakObjectsPartyManager::UpdateProgress(int progress) {
    if (!IsActive()) return;
    // A won level passes -1: with candyWinPerLevel at 10 it becomes 10, while other values go
    // through unchanged.
    if (progress == -1) progress = Party().candyWinPerLevel;
    collect.UpdateEvent(std::any(progress));
}

void BreakObjectsPartyManager::OnLevelResult(const LevelResult& result) {
    if (result.won) UpdateProgress(-1);
}

// Leaves claimedStage without a value when nothing is stored or the text does not parse, so
// callers that test it load again next time. A stored [0,1] reads as two claimed stages.
void BreakObjectsPartyManager::LoadClaimed() {
    Preferences& prefs = Device::Prefs();
    if (!prefs.HasKey(rewardKey)) {
        claimedStage.reset();
        return;
    }
    try {
        claimedStage = json::parse(prefs.GetString(rewardKey)).get<std::vector<int>>();
    } catch (const std::exception& e) {
        kLog.Warn("the claimed stages do not read ({}): counted as none", e.what());
        claimedStage.reset();
    }
}

void BreakObjectsPartyManager::ClearClaimedRW() {
    claimedStage.reset();
    Device::Prefs().DeleteKey(rewardKey);
}

bool BreakObjectsPartyManager::IsClaimAllGifts() {
    if (!claimedStage) LoadClaimed();
    // Compares counts only: with 5 stages, five entries are enough. Without a stored list the
    // answer is false, even for a party that has no stages.
    return claimedStage && static_cast<int>(claimedStage->size()) >= TotalStage();
}

bool BreakObjectsPartyManager::CanShowBtn() {
    if (IsClaimAllGifts()) return false;
    // After the session's end the button stays only while a reached stage is unclaimed; a record
    // without an end time skips this test.
    if (collect.HasEndTime() && RemainUntilEnd().count() <= 0) return HasUnclaimReward();
    return true;
}

bool BreakObjectsPartyManager::HasUnclaimedFinishReward() {
    if (!claimedStage) LoadClaimed();
    if (!claimedStage) return false;
    return Party().HasUnclaimReward(static_cast<int>(claimedStage->size()));
}

void BreakObjectsPartyManager::OnClaimReward() {
    if (!claimedStage) LoadClaimed();
    if (!claimedStage) claimedStage.emplace();
    // The length of the list is the next stage's index: [0,1] gives 2 and is stored as [0,1,2].
    // The search keeps duplicates out when the list has a gap: [0,2] also gives 2, which is
    // already there.
    int next = static_cast<int>(claimedStage->size());
    if (std::find(claimedStage->begin(), claimedStage->end(), next) == claimedStage->end())
        claimedStage->push_back(next);
    std::string text = json(*claimedStage).dump();
    Device::Prefs().SetString(rewardKey, text);
    kLog.Error("Save {}", text);
}

int BreakObjectsPartyManager::currentRWStage() {
    if (!claimedStage) LoadClaimed();
    return claimedStage ? static_cast<int>(claimedStage->size()) : 0;
}

bool BreakObjectsPartyManager::IsInTimeEvent() const {
    // Without a scheduler neither window counts as on.
    ProgressEventManager* scheduler = ProgressEventManager::instance();
    return scheduler && (scheduler->IsInEventTime(static_cast<int>(EventId::PumpkinParty)) ||
                         scheduler->IsInEventTime(static_cast<int>(EventId::ChristmasParty)));
}

bool BreakObjectsPartyManager::IsEnterPumpkinEvent() const {
    // The key's presence is what counts, not its value, so clearing the mark means deleting the
    // key, not storing 0.
    return Device::Prefs().HasKey(eventKey);
}

void BreakObjectsPartyManager::SetKeyEvent() {
    Device::Prefs().SetInt(eventKey, 1);
}

void BreakObjectsPartyManager::DeleteKeyEvent() {
    Device::Prefs().DeleteKey(eventKey);
}

void BreakObjectsPartyManager::OnEnd(bool) {
    // The stages are claimed one by one in the window; the end of the session pays nothing itself.
}

}  // namespace cv
