/*
 * Drives two timed events: a staged run that thins out a field of players, and a plain window with
 * no progress of its own. A run is joined by asking for names, begins when they arrive, then takes
 * one level result at a time until it is lost, completed or out of time. Its state lives in `data`
 * and is written back as text into the event record, from which CheckEvent restores it. Configs
 * are optional throughout, so each read has a fallback.
 */
#include "events/models/ft_progress.h"

#include <algorithm>

#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "events/framework/event_config.h"
#include "events/framework/fake_names.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cv {

namespace {
constexpr LogTag kLog{"FTProgress"};
using json = nlohmann::json;

// Reads one config field through a member pointer, or 0 without a config, which puts a computed
// time at the present moment. CreatNewEvent also uses it for `botAmount`, a count and not a time.
int32_t Seconds(const std::optional<FTProgressConfig>& config, int32_t ProgressEventConfig::* field) {
    return config ? (*config).*field : 0;
}
}  // namespace

// The phase picks the column and the last digit of the level picks the row. With thresholds 20 and
// 50, a current level of 38 gives level 37: phase index 1, digit 7. The first entry listing 7
// decides, and later ones are not looked at.
int FTProgressConfig::GetRandomRemoveBot(Random& random) const {
    int level = DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent() - 1;
    size_t phaseIndex = level < levelRequirePhase2 ? 0 : level < levelRequirePhase3 ? 1 : 2;
    // The second modulo keeps the digit within 0 to 9 for a negative level: -1 gives 9.
    int digit = ((level % 10) + 10) % 10;
    for (const FTPPhase& entry : phase) {
        if (std::find(entry.levelIds.begin(), entry.levelIds.end(), digit) == entry.levelIds.end()) continue;
        // Must come before the lookup below, where `size() - 1` on an empty list would wrap
        // around.
        if (entry.phaseRanges.empty()) return 0;
        // An entry with fewer ranges than phases uses its last one for the later phases.
        const MyRange& range = entry.phaseRanges[std::min(phaseIndex, entry.phaseRanges.size() - 1)];
        return range.Random(random);
    }
    return 0;
}

void FTProgress::LoadConfig(std::string_view resourceName) {
    if (config) return;
    config = LoadEventConfig<FTProgressConfig>(resourceName);
}

void FTProgress::OpenNewEvent() {
    OpenEvent(Now() + std::chrono::seconds(Seconds(config, &ProgressEventConfig::EventOpenInSeconds)));
}

void FTProgress::OverrideCloseTimeEvent() {
    ChangeCloseTimeEvent(Now() + std::chrono::seconds(Seconds(config, &ProgressEventConfig::EventOpenInSeconds)));
}

void FTProgress::CreatNewEvent() {
    if (starting_) return;
    // Set before the request, so that a callback arriving during the call is the last to write the
    // flag through Start.
    starting_ = true;
    // The names may come after this model is gone; the shared token outlives it and is tested
    // before `this` is touched.
    std::shared_ptr<Life> life = LifeToken();
    // The names themselves are not shown: the run starts when they have come.
    bool asked = GenerateFakeUser::Generate(host, Seconds(config, &ProgressEventConfig::botAmount), Rand(),
                                            [this, life](const std::vector<std::string>&) {
                                                if (life->alive) Start();
                                            });
    // No callback will clear the flag when the request was refused, so it is cleared here to let
    // the player try again.
    if (!asked) starting_ = false;
}

void FTProgress::Start() {
    starting_ = false;
    // Built before the session because its JSON is the record's first data. The field holds at
    // least one player, even with a configured total of 0.
    data = FTProgressData{false, 0, std::max(1, TotalPlayer())};
    try {
        LocalTime end = TimeToEndSession(static_cast<float>(Seconds(config, &ProgressEventConfig::EventTimeInSeconds)));
        ProgressEventBase::CreatNewEvent(end, json(*data), true);
    } catch (const EventTimeError& e) {
        kLog.Warn("the run was not started: {}", e.what());
    }
}

// The payload must hold exactly an `int`; another type yields null and is ignored. A loss thins
// the field and ends the session without moving the stage.
void FTProgress::UpdateEvent(const std::any& progress) {
    const int* value = std::any_cast<int>(&progress);
    if (!value || !data || data->isStop) return;
    if (*value < 0) {
        // Has to precede EndEvent, since UpdateAllPlayer does nothing once the session counts as
        // ended.
        UpdateAllPlayer();
        EndEvent();
    } else {
        // A win that arrives after the session's end (before the tick that ends it) changes nothing.
        if (IsEndEvent()) return;
        data->stage += 1;
        UpdateAllPlayer();
        // With 7 stages, the win that lifts `stage` from 6 to 7 ends the run.
        if (data->stage >= TotalStage()) {
            Log("Finish Event Win");
            EndEvent();
        }
    }
    if (info) info->Data = DataToString(json(*data));
    SaveEventInfo();
}

void FTProgress::UpdateAllPlayer() {
    if (!config || IsEndEvent() || !data) return;
    int left = data->playerLeft - config->GetRandomRemoveBot(Rand());
    // The player is never removed: 5 left minus 7 gives -2, which is stored as 1.
    data->playerLeft = left < 2 ? 1 : left;
}

void FTProgress::SetBreakTime() {
    if (!info) return;
    info->EventState = EventState::Standby;
    info->BreakTime =
        EventTime::Format(Now() + std::chrono::seconds(Seconds(config, &ProgressEventConfig::EventBreakInSeconds)));
    // Emitted last, so listeners find the state and the break time already set.
    OnStandbyEvent.Emit();
}

void FTProgress::CheckEvent() {
    // Restores the run only when none is in memory, so a live run is not replaced by its saved
    // text.
    if (info && HasEvent() && !data) {
        data = GetData<FTProgressData>();
        if (!data && !info->Data.empty()) kLog.Warn("the run's data does not read; the run has none");
    }
    ProgressEventBase::CheckEvent();
}

void FTProgress::UpdateCountTime() {
    if (!info) return;
    if (info->EventState == EventState::Standby && !IsBreakTime()) {
        info->EventState = EventState::Ready;
        kLog.Error("Set ready treasure");
    }
    if (IsEndEvent()) EndEvent();
    // `info` is tested again because EndEvent may have run since the first test.
    if (info && IsCloseEvent()) CloseEvent();
}

void FTProgress::EndEvent() {
    // As the base, without the break: the Treasure Hunt manager starts it.
    EndSession(false);
}

void to_json(json& out, const FTProgressData& run) {
    out = json{{"isStop", run.isStop}, {"stage", run.stage}, {"playerLeft", run.playerLeft}};
}

void from_json(const json& in, FTProgressData& run) {
    if (!in.is_object()) throw std::runtime_error("the run is not an object");
    run.isStop = in.value("isStop", false);
    run.stage = in.value("stage", 0);
    // Keeps the field at one player or more, also for a record that lacks the key or holds 0.
    run.playerLeft = std::max(1, in.value("playerLeft", 1));
}

void from_json(const json& in, FTProgressConfig& config) {
    ReadConfigBase(in, config);
    config._totalPlayer = in.value("_totalPlayer", 0);
    config._totalStage = in.value("_totalStage", 0);
    config.levelRequirePhase2 = in.value("levelRequirePhase2", 0);
    config.levelRequirePhase3 = in.value("levelRequirePhase3", 0);
    config._rewards = in.value("_rewards", std::vector<ProgressEventReward>{});
    // Rows are appended below, so old ones must go first. Their order matters: GetRandomRemoveBot
    // takes the first match.
    config.phase.clear();
    for (const json& entry : in.value("phase", json::array())) {
        FTPPhase row;
        row.levelIds = entry.value("levelIds", std::vector<int32_t>{});
        row.phaseRanges = entry.value("phaseRanges", std::vector<MyRange>{});
        config.phase.push_back(std::move(row));
    }
}

void from_json(const json& in, MiniGameConfig& config) {
    ReadConfigBase(in, config);
    config.gameconfig = in.value("gameconfig", json::object());
}

void MiniGameProgress::LoadConfig(std::string_view resourceName) {
    if (config) return;
    config = LoadEventConfig<MiniGameConfig>(resourceName);
}

void MiniGameProgress::OpenNewEvent() {
    OpenEvent(Now() + std::chrono::seconds(config ? config->EventOpenInSeconds : 0));
}

void MiniGameProgress::OverrideCloseTimeEvent() {
    ChangeCloseTimeEvent(Now() + std::chrono::seconds(config ? config->EventOpenInSeconds : 0));
}

// `done` runs only after the session was created; a time error is logged and returns before it.
void MiniGameProgress::CreatNewEvent(const std::function<void()>& done) {
    try {
        LocalTime end = TimeToEndSession(static_cast<float>(config ? config->EventTimeInSeconds : 0));
        ProgressEventBase::CreatNewEvent(end, json(nullptr), true);
    } catch (const EventTimeError& e) {
        kLog.Warn("the session was not started: {}", e.what());
        return;
    }
    if (done) done();
}

void MiniGameProgress::SetBreakTime() {
    if (!info) return;
    info->EventState = EventState::Standby;
    info->BreakTime = EventTime::Format(Now() + std::chrono::seconds(config ? config->EventBreakInSeconds : 0));
}

void MiniGameProgress::CheckEvent() {
    if (info) ProgressEventBase::CheckEvent();
}

void MiniGameProgress::UpdateCountTime() {
    if (!info) return;
    // Leaves standby once the break is over, before the base class does its own counting.
    if (info->EventState == EventState::Standby && !IsBreakTime()) info->EventState = EventState::Ready;
    ProgressEventBase::UpdateCountTime();
}

}  // namespace cv
