/*
 * Runs a level race between the player and generated racers on top of the shared event framework.
 * The model keeps the session and break state, while the manager keeps the racers under their own
 * preference, loads them on first use and saves them after changes. The scheduler sets the window
 * and its numbers, won levels move the player, and a timed loop moves the others. Time spent away
 * is made up at the next start from a stored leave time. Joining and claiming both replace the
 * race with a fresh one.
 */
#include "events/race/race_manger.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/game/game_manager.h"
#include "core/prefs/device.h"
#include "core/prefs/key_utils.h"
#include "engine/scene/world.h"
#include "events/framework/event_config.h"
#include "events/framework/event_links.h"
#include "events/framework/event_registry.h"
#include "home/home_ui_handle.h"
#include "home/icons/home_icon_anim.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace cv {

namespace {

constexpr LogTag kLog{"RaceManger"};
using json = nlohmann::json;

struct RaceStatics {
    Ref<RaceManger> instance;
};

const RaceConfig kNoConfig{};

}  // namespace

// The cast picks the overload for the shared fields; without it this function would call itself
// without end. An absent key becomes 0, while a value of the wrong type throws.
void from_json(const json& in, RaceConfig& config) {
    from_json(in, static_cast<CollectibleConfig&>(config));
    config.timeBreakWin = in.value("timeBreakWin", 0);
    config.timeBreakLose = in.value("timeBreakLose", 0);
    config.totalStage = in.value("totalStage", 0);
}

// The model.

void RaceCollectible::LoadConfig(std::string_view resourceName) {
    // Once a configuration is in place later calls do nothing, so the values ChangeConfig wrote
    // over the asset's are kept.
    if (config) return;
    config = LoadEventConfig<RaceConfig>(resourceName);
}

void RaceCollectible::OpenNewEvent() {
    OpenEvent(Now() + std::chrono::seconds(config ? config->EventOpenInSeconds : 0));
}

void RaceCollectible::CreatNewEvent(LocalTime end, const std::function<void()>& done) {
    ProgressEventBase::CreatNewEvent(end, json(collectiblePlayers), true);
    if (done) done();
}

// The rows are restored before the base check runs. If the saved text gives no rows, the ones in
// memory stay.
void RaceCollectible::CheckEvent() {
    if (info && !info->Data.empty()) {
        if (std::optional<std::vector<CollectiblePlayer>> rows = GetData<std::vector<CollectiblePlayer>>())
            collectiblePlayers = std::move(*rows);
        Log("Data: " + info->Data);
    }
    ProgressEventBase::CheckEvent();
}

void RaceCollectible::EndEvent() {
    // As the base, but a break already running stays, and none starts: the break starts at the claim.
    if (!info || !info->EndTime || info->EndTime->empty() || info->IsEnd) return;
    // A race that ends during a break keeps Standby; from another state it goes to FinishSession.
    // IsEnd makes a second call return at the test above, so listeners hear of this end once.
    if (info->EventState != EventState::Standby) info->EventState = EventState::FinishSession;
    info->IsEnd = true;
    OnEndEvent.Emit(IsWin());
    SaveEventInfo();
    Log("End");
}

// Changes the record in memory only; SetClaimReward saves it afterwards. With EventBreakInSeconds
// at 1800, a claim at 10:00 gives a break until 10:30.
void RaceCollectible::SetBreakTime() {
    if (!info) return;
    info->EventState = EventState::Standby;
    info->BreakTime = EventTime::Format(Now() + std::chrono::seconds(config ? config->EventBreakInSeconds : 0));
}

void RaceCollectible::UpdateEvent(const std::any&) {
    if (info) info->Data = DataToString(json(collectiblePlayers));
}

void RaceCollectible::UpdateCountTime() {
    if (!info) return;
    // A break that has run out becomes Ready before the base counts, so the base works with the
    // new state in the same tick.
    if (info->EventState == EventState::Standby && !IsBreakTime()) info->EventState = EventState::Ready;
    ProgressEventBase::UpdateCountTime();
}

void RaceCollectible::SetClaimReward() {
    ProgressEventBase::SetClaimReward();
    // A race claimed while its session still ran is over too: its old end time must not later end it
    // again (and turn the next Ready into a finished race).
    if (info) info->IsEnd = true;
    SetBreakTime();
    OnStandbyEvent.Emit();
    SaveEventInfo();
}

// The manager.

Device& RaceManger::DeviceOfCurrentWorld() {
    return Device::Of(World::Current());
}

RaceManger* RaceManger::instace() {
    World* world = World::TryCurrent();
    return world ? world->Statics<RaceStatics>().instance.TryGet() : nullptr;
}

const ProgressEventConfig& RaceManger::Config() const {
    return collect.config ? static_cast<const ProgressEventConfig&>(*collect.config) : kNoConfig;
}

LocalTime RaceManger::Now() const {
    return Device::Time().LocalNow();
}

void RaceManger::OnCreated() {
    GetWorld().Statics<RaceStatics>().instance = Ref<RaceManger>(this);
    MessageSystem::StartListening(MessageKey::Panel::ShowResult, this, &RaceManger::UpdateRace);
    collect.LoadConfig(kConfig);
    if (std::optional<json> roster = ReadEventAsset("UserFake")) {
        // An entry without an id throws and ends the reading; racers read before it stay. Id 0
        // marks the player, and UpdateUserRace moves every racer with a given id, so roster ids
        // need to be distinct and not 0.
        try {
            for (const json& entry : roster->at("users"))
                userFake.push_back({entry.at("idUser").get<int32_t>(), entry.value("nameUser", ""),
                                    entry.value("avataUser", 0), entry.value("frameUser", 0)});
        } catch (const std::exception& e) {
            ReportBadConfig("UserFake", e.what());
        }
    }
    // Row order matters, since NewRace hands out the rows by racer slot. The away pace is raised
    // to at least 1 because HandleJoinGame divides by a draw from it.
    if (std::optional<json> paces = ReadEventAsset("RacePaces")) {
        try {
            for (const json& row : *paces)
                timeToWinRaces.push_back({row.value("levelUseTime1", 0), row.value("time1_1", 0),
                                          row.value("time1_2", 0), row.value("time2_1", 0), row.value("time2_2", 0),
                                          std::max(1, row.value("time3_1", 1)), std::max(1, row.value("time3_2", 1))});
        } catch (const std::exception& e) {
            ReportBadConfig("RacePaces", e.what());
        }
    }
    // Too little data is only logged; NewRace then builds a smaller field or lets slots share the
    // last pace.
    if (userFake.size() < 4 || timeToWinRaces.size() < 4)
        kLog.Error("the race needs four racers and four paces; it has {} and {}", userFake.size(),
                   timeToWinRaces.size());
    Adopt();
    EventRegistry::Of(GetWorld()).Register(EventId::SkyRace, *this);
}

void RaceManger::OnStarted() {
    if (collect.IsOpenEvent()) {
        EnsureLoaded();
        StartCountDown();
    }
    Ref<RaceManger> self(this);
    Start(CheckWinFake(self));
    if (IsStartRace() && Device::Prefs().HasKey(KeyUtils::TimeOffLine)) Start(JoinGameLater(self));
}

void RaceManger::OnDestroyed() {
    MessageSystem::StopListening(MessageKey::Panel::ShowResult, this, &RaceManger::UpdateRace);
    auto& statics = GetWorld().Statics<RaceStatics>();
    // The slot is cleared only if it still points here, so a newer manager that has taken it over
    // stays reachable.
    if (statics.instance.TryGet() == this) statics.instance.Reset();
}

// Runs on pause, on loss of focus and on quitting, and the latest call wins. HandleJoinGame reads
// the time at the next start.
void RaceManger::StoreLeaveTime() {
    Device::Prefs().SetString(KeyUtils::TimeOffLine, EventTime::Format(Now()));
    collect.SaveEventInfo();
}

void RaceManger::OnPause(bool paused) {
    if (paused) StoreLeaveTime();
}

void RaceManger::OnFocus(bool focused) {
    if (!focused) StoreLeaveTime();
}

void RaceManger::OnQuit() {
    StoreLeaveTime();
}

void RaceManger::StartCountDown() {
    countDown_.Stop();
    countDown_ = Start(RaceCountDown(Ref<RaceManger>(this)));
}

void RaceManger::StopTimedRoutines() {
    countDown_.Stop();
    changeConfig_.Stop();
}

Routine RaceManger::RaceCountDown(Ref<RaceManger> self) {
    co_await NextFrame();
    for (;;) {
        co_await RealSeconds(1);
        // A date text that does not read is caught within its tick; otherwise the exception would
        // leave the loop and end the countdown.
        try {
            self->collect.UpdateCountTime();
        } catch (const EventTimeError& e) {
            kLog.Warn("{}", e.what());
        }
    }
}

void RaceManger::OpenFromScheduler(const std::vector<int>& remotes, LocalTime startDate, int) {
    SetRemote(remotes, startDate);
}

void RaceManger::SetRemote(const std::vector<int>& remotes, LocalTime startDate) {
    changeConfig_ = Start(ChangeConfig(Ref<RaceManger>(this), remotes, startDate));
}

// The list is taken by value because the routine can wait past the life of the caller's vector.
// Its order is: days until the close, race minutes, break minutes after a win, break minutes after
// a loss, level to unlock, levels to win.
Routine RaceManger::ChangeConfig(Ref<RaceManger> self, std::vector<int> remotes, LocalTime startDate) {
    // A missing asset never comes: the window does not open.
    co_await Until([self] { return self->collect.config.has_value(); });
    if (remotes.size() < 6) {
        kLog.Warn("the remote list of Zez Avez has {} numbers, not 6: no window opens", remotes.size());
        co_return;
    }
    RaceConfig& config = *self->collect.config;  // NOLINT(bugprone-unchecked-optional-access): waited for above
    self->SetTimeCloseRace(startDate, remotes[0]);
    LocalTime close = startDate + date::days{remotes[0]};
    // This is the time left, not the full window: a start on Monday 00:00 with 3 days, handled on
    // Monday at 12:00, leaves 60 hours or 216000 seconds. OpenNewEvent adds it to the current time
    // and so lands on the same close.
    config.EventOpenInSeconds =
        static_cast<int32_t>(std::chrono::floor<std::chrono::seconds>(close - self->Now()).count());
    config.EventTimeInSeconds = remotes[1] * 60;
    self->SetRaceDuration(remotes[1]);
    config.timeBreakWin = remotes[2] * 60;
    config.timeBreakLose = remotes[3] * 60;
    config.EventBreakInSeconds = remotes[2] * 60;
    config.levelToUnlock = remotes[4];
    config.totalStage = remotes[5];
    self->SetLevelTargetRace(remotes[5]);
    if (!self->collect.IsOpenEvent()) self->OpenNewEvent();
}

void RaceManger::OpenNewEvent() {
    if (collect.IsOpenEvent()) return;
    collect.OpenNewEvent();
    StartCountDown();
}

void RaceManger::CreatNewEvent(const std::function<void()>& onCreatComplete) {
    // The reset comes before SetStartRace because it clears the joined mark. It also builds the
    // new field of racers, whose end date is overwritten below.
    ResetRace();
    SetStartRace();
    StopTimedRoutines();
    // The race's length is the one its record will show: the stored minutes, 0 lasting until the close.
    try {
        // The stored minutes are passed as seconds, so 60 become 3600. The racers' record receives
        // the same end as the model, so the clock in the race window and the session run out
        // together.
        LocalTime end = collect.TimeToEndSession(static_cast<float>(GetRaceDuration() * 60));
        collect.CreatNewEvent(end, onCreatComplete);
        GetRaceInfor().endDate = EventTime::Format(end);
        SaveData();
    } catch (const EventTimeError& e) {
        kLog.Warn("the race could not be joined: {}", e.what());
    }
    StartCountDown();
}

void RaceManger::OnClaimReward(bool isTop1) {
    ResetRace();
    // The break length has to be chosen before SetClaimReward, which turns EventBreakInSeconds
    // into the end of the break.
    if (collect.config)
        collect.config->EventBreakInSeconds = isTop1 ? collect.config->timeBreakWin : collect.config->timeBreakLose;
    collect.SetClaimReward();
}

RaceInfor RaceManger::NewRace() {
    Random& random = collect.Rand();
    std::vector<UserFakeEntry> roster = userFake;
    random.Shuffle(std::span<UserFakeEntry>(roster));
    RaceInfor race;
    LocalTime now = Now();
    for (size_t i = 0; i < roster.size() && race.users.size() < 4; ++i) {
        // Paces belong to slots, not to particular racers. With only two rows, slots 0 and 1 take
        // their own and slots 2 and 3 both take row 1.
        TimeToWinRace pace =
            timeToWinRaces.empty() ? TimeToWinRace{} : timeToWinRaces[std::min(i, timeToWinRaces.size() - 1)];
        UserRace racer;
        racer.idUser = roster[i].idUser;
        racer.nameUser = roster[i].nameUser;
        racer.avataUser = roster[i].avataUser;
        racer.frameUser = roster[i].frameUser;
        racer.levelUseTime1 = pace.levelUseTime1;
        // Draw excludes its upper end, hence the + 1: bounds of 100 and 120 can yield 100 up to
        // and including 120, and equal bounds still leave one value to draw.
        racer.time1 = {pace.time1_1, pace.time1_2 + 1};
        racer.time2 = {pace.time2_1, pace.time2_2 + 1};
        racer.timeToWinOFf = {pace.time3_1, pace.time3_2 + 1};
        racer.timeToNextWin = TicksOf(now + std::chrono::seconds(racer.time1.Draw(random)));
        race.users.push_back(std::move(racer));
    }
    EventPlayerInfo me = EventLinks::Of(GetWorld()).Player();
    UserRace player;
    player.idUser = 0;
    player.nameUser = "my";
    player.avataUser = me.ava;
    player.frameUser = me.frame;
    race.users.insert(race.users.begin(), player);
    race.rank = 0;
    race.startDate = EventTime::Format(now);
    int minutes = GetRaceDuration();
    race.endDate = minutes > 0 ? EventTime::Format(now + std::chrono::minutes(minutes)) : "";
    // The target the screens show.
    race.levelTarGet = GetLevelTargetRace();
    return race;
}

void RaceManger::ResetRace() {
    // The new race is in place before the message goes out, so a listener that asks for the race
    // gets this one.
    raceInfor = NewRace();
    EndRace();
    MessageSystem::TriggerEvent("SkyRace.Reset");
    SaveData();
}

// Reads the saved race once and then serves it from memory; missing or unreadable text leads to a
// fresh race. The reference points at the manager's own copy, whose contents a later ResetRace
// replaces.
RaceInfor& RaceManger::GetRaceInfor() {
    if (raceInfor) return *raceInfor;
    std::string text = Device::Prefs().GetString(kRaceInfor);
    if (!text.empty()) {
        try {
            raceInfor = json::parse(text).get<RaceInfor>();
        } catch (const std::exception& e) {
            kLog.Warn("{} does not read ({}): a new race is made", kRaceInfor, e.what());
        }
    }
    if (!raceInfor) {
        raceInfor = NewRace();
        kLog.Error("Set end date");
        MessageSystem::TriggerEvent("SkyRace.Reset");
    }
    SaveData();
    return *raceInfor;
}

void RaceManger::UpdateRaceInfor(int id, int level) {
    GetRaceInfor().UpdateUserRace(id, level, Now(), collect.Rand());
    SaveData();
}

void RaceManger::SaveData() {
    if (raceInfor) Device::Prefs().SetString(kRaceInfor, json(*raceInfor).dump());
}

bool RaceManger::IsStartRace() const {
    return Device::Prefs().GetInt(kStartRaceState, 0) == 1;
}

void RaceManger::SetStartRace() {
    MessageSystem::TriggerEvent(MessageKey::System::UpdateNoti);
    Device::Prefs().SetInt(kStartRaceState, 1);
}

void RaceManger::EndRace() {
    Device::Prefs().SetInt(kStartRaceState, 0);
}

// A missing or unreadable text gives the earliest possible time, so the window counts as closed
// long ago.
LocalTime RaceManger::GetTimeCloseRace() const {
    std::optional<LocalTime> close = EventTime::Parse(Device::Prefs().GetString(kRaceEnd));
    return close ? *close : LocalTime::min();
}

void RaceManger::SetTimeCloseRace(LocalTime startDate, int days) {
    Device::Prefs().SetString(kRaceEnd, EventTime::Format(startDate + std::chrono::seconds(days * 86400)));
}

int RaceManger::GetLevelTargetRace() const {
    return Device::Prefs().GetInt(kLevelTarget, 15);
}

void RaceManger::SetLevelTargetRace(int level) {
    // 0 is stored as 15, the number GetLevelTargetRace also falls back on when nothing is saved.
    Device::Prefs().SetInt(kLevelTarget, level == 0 ? 15 : level);
}

int RaceManger::GetRaceDuration() const {
    return Device::Prefs().GetInt(kDuration, 60);
}

void RaceManger::SetRaceDuration(int minutes) {
    Device::Prefs().SetInt(kDuration, minutes);
}

void RaceManger::UpdateRace(bool isWin) {
    GameManager* game = GameManager::Instance();
    // A level counts when it was won in normal mode, with a race joined and its session running.
    // The enum needs cv:: because the method EventState() hides its name inside the class.
    if (!game || !game->IsModeNormal() || !IsStartRace() || EventState() != cv::EventState::InEvent || !isWin) return;
    UpdateRaceInfor(0, 1);
    if (GetRaceInfor().IsCompleteEvent(Now())) collect.EndEvent();
}

Routine RaceManger::CheckWinFake(Ref<RaceManger> self) {
    co_await Until([] { return HomeUIHandle::Instance() != nullptr; });
    for (;;) {
        // With five racers a round takes 5 + 5 × 4 = 25 seconds. The race is fetched anew on each
        // pass because it can be replaced during a wait.
        co_await RealSeconds(5);
        if (!self->IsStartRace()) continue;
        for (size_t i = 0; i < self->GetRaceInfor().users.size(); ++i) {
            co_await RealSeconds(4);
            self->StepRacer(i);
        }
    }
}

// The position is a place in the current standings, not an id. It is tested against the list here,
// after the caller's wait, because the list may have changed meanwhile.
void RaceManger::StepRacer(size_t position) {
    RaceInfor& race = GetRaceInfor();
    LocalTime now = Now();
    if (race.IsCompleteEvent(now) || position >= race.users.size()) return;
    const UserRace& racer = race.users[position];
    // Even a long overdue racer gains just one level per check. The update sorts the list, so
    // `racer` may refer to someone else afterwards.
    if (!racer.IsPlayer() && FromTicks(racer.timeToNextWin) < now && racer.levelPass < race.levelTarGet)
        UpdateRaceInfor(racer.idUser, 1);
}

Routine RaceManger::JoinGameLater(Ref<RaceManger> self) {
    co_await Until([] { return HomeUIHandle::Instance() != nullptr; });
    self->HandleJoinGame();
}

void RaceManger::HandleJoinGame() {
    std::optional<LocalTime> left = EventTime::Parse(Device::Prefs().GetString(KeyUtils::TimeOffLine));
    if (!left) {
        kLog.Warn("the time the game was left does not read: the racers do not catch up");
        return;
    }
    RaceInfor& race = GetRaceInfor();
    LocalTime now = Now();
    // Only the time the race ran while the game was closed counts: from the later of the leave and the
    // race's start to the earlier of now and its end.
    LocalTime from = *left;
    if (std::optional<LocalTime> start = EventTime::Parse(race.startDate)) from = std::max(from, *start);
    LocalTime until = now;
    if (!race.endDate.empty())
        if (std::optional<LocalTime> end = EventTime::Parse(race.endDate)) until = std::min(until, *end);
    // Left at 10:00, with the race ending at 10:30 and now 12:00, this gives 1800 seconds. It is
    // negative if the race ended before the game was left, and then no racer passes the test
    // below.
    double elapsed = std::chrono::duration<double>(until - from).count();
    for (size_t i = 0; i < race.users.size(); ++i) {
        try {
            const UserRace& racer = race.users[i];
            if (racer.IsPlayer()) continue;
            int perLevel = racer.timeToWinOFf.Draw(collect.Rand());
            // Only whole levels count: 1800 seconds at 400 per level give 4, and the remaining 200
            // are dropped.
            if (perLevel >= 1 && elapsed >= perLevel)
                race.UpdateUserRace(racer.idUser, static_cast<int>(elapsed / perLevel), now, collect.Rand());
        } catch (const std::exception& e) {
            kLog.Warn("a racer could not catch up: {}", e.what());
        }
    }
    SaveData();
    // Moving the leave time up to now keeps the same span from being counted again at a later
    // start.
    Device::Prefs().SetString(KeyUtils::TimeOffLine, EventTime::Format(now));
}

bool RaceManger::IntroDue() const {
    return IsUnlocked() && RemainUntilClose().count() > 0 && !IsStartRace() && EventState() == cv::EventState::Ready;
}

void RaceManger::ShowIntro() {
    if (showIntroPanel) showIntroPanel();
}

void RaceManger::UpdateProgress(int progress) {
    if (IsActive()) HomeIconAnim::SetAmount(0, progress);
}

// Only picks the length of the break; RaceCollectible::SetBreakTime starts it.
void RaceManger::SetBreakTime(bool isWin) {
    if (collect.config)
        collect.config->EventBreakInSeconds = isWin ? collect.config->timeBreakWin : collect.config->timeBreakLose;
}

void RaceManger::CreateData(std::string_view text) {
    userFake.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::vector<std::string> parts;
        std::stringstream fields(line);
        std::string part;
        while (std::getline(fields, part, ',')) parts.push_back(part);
        UserFakeEntry entry;
        entry.idUser = number;
        entry.nameUser = parts.empty() ? "" : parts[0];
        try {
            // std::stoi skips leading spaces, so "name, 3, 1" reads as 3 and 1. If only the second
            // number fails, the first is kept; the racer is added in either case.
            entry.avataUser = parts.size() > 1 ? std::stoi(parts[1]) : 0;
            entry.frameUser = parts.size() > 2 ? std::stoi(parts[2]) : 0;
        } catch (const std::exception&) {
            kLog.Warn("roster line {} has no avatar or frame number: {}", number, line);
        }
        userFake.push_back(std::move(entry));
    }
}

}  // namespace cv
