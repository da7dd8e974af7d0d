/*
 * Keeps the leaderboard of a collecting event: rows for the player and generated opponents, held
 * in memory and stored as JSON in `info->Data`. Joining takes two steps, as CreatNewEvent asks for
 * names and Join builds the rows once they arrive. During a session UpdateCountTime leads to
 * UpdateBotScore, which emits OnUpdateBot and then saves; after an absence CheckEvent reads the
 * rows back and CaculateOfflineBotScrore adds the points for the missed time. The break starts
 * with the claim, not with the session's end.
 */
#include "events/models/collectible.h"

#include <algorithm>

#include "core/save/data_player.h"
#include "core/save/player_level_data.h"
#include "events/framework/fake_names.h"
#include "events/models/leaderboard_rows.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Collectible"};
using json = nlohmann::json;

// An index below 0 or past the end falls back to the first tier, and an empty list gives a default
// reward. With three tiers, index 3 and index -1 both give tier 0, so a filled reward doesn't
// prove that the index had a tier.
ProgressEventReward TierAt(const std::vector<CollectibleReward>& tiers, int index) {
    if (index >= 0 && index < static_cast<int>(tiers.size())) return tiers[static_cast<size_t>(index)];
    if (tiers.empty()) return {};
    return tiers.front();
}
}  // namespace

ProgressEventReward CollectibleConfig::GetReward(int index) const {
    return TierAt(rewards, index);
}

std::vector<ProgressEventReward> CollectibleConfig::GetRewards() const {
    return {rewards.begin(), rewards.end()};
}

// The higher threshold is tested first, since a level that reaches it normally passes the lower
// one too. With thresholds 30 and 60, level 59 gives 1 and level 60 gives 2. A phase 3 threshold
// left at 0 puts every level from 0 up in phase 2.
int BoltRushConfig::PhaseOf(int level) const {
    if (level >= levelrequirePhase3) return 2;
    if (level >= levelrequirePhase2) return 1;
    return 0;
}

// One call counts as one second of waiting. The pace is drawn anew on each call, not once per
// step: on the fifth call a draw of 5 scores, while a draw of 6 waits for the next call and
// another draw.
void CollectiblePlayer::AddTime(int phase, const BotCollectibleSpeed& speed, Random& random) {
    ++timeCount;
    if (timeCount >= speed.Speed(phase).Random(random)) AddScore(speed.Score(phase).Random(random));
}

// Replays the absence step by step, drawing a new pace each time. A step pays if it fits in the
// time left: 25 seconds with draws of 10 pay at 15 and at 5 left, but not at -5. Zero or negative
// time pays nothing.
void CollectiblePlayer::AddOffline(int phase, double seconds, const BotCollectibleSpeed& speed, Random& random) {
    while (seconds > 0) {
        int32_t step = speed.Speed(phase).Random(random);
        // A pace with no positive draw would never use the time up: it earns nothing.
        if (step <= 0) return;
        seconds -= step;
        if (seconds >= 0) AddScore(speed.Score(phase).Random(random));
    }
}

void CollectiblePlayer::AddScore(int32_t points) {
    score += points;
    timeCount = 0;
}

void Collectible::OpenNewEvent() {
    OpenEvent(Now() + std::chrono::seconds(config ? config->EventOpenInSeconds : 0));
}

void Collectible::OverrideCloseTimeEvent() {
    ChangeCloseTimeEvent(Now() + std::chrono::seconds(config ? config->EventOpenInSeconds : 0));
}

void Collectible::CreatNewEvent(std::function<void()> done) {
    if (joining_) return;
    joining_ = true;
    // The names may arrive after this model is gone; the token outlives it, so the callback can
    // test `alive` before it touches `this`.
    std::shared_ptr<Life> life = LifeToken();
    bool asked = GenerateFakeUser::Generate(host, config ? config->botAmount : 0, Rand(),
                                            [this, life, done = std::move(done)](const auto& names) {
                                                if (life->alive) Join(names, done);
                                            });
    // Join normally clears the flag. If the request was refused no names will come, and a flag
    // left set would block every later join.
    if (!asked) joining_ = false;
}

void Collectible::Join(const std::vector<std::string>& names, const std::function<void()>& done) {
    joining_ = false;
    collectiblePlayers = OpponentRows<CollectiblePlayer>(names, links, Rand());
    // The last row is the player's, so OpponentRows has to return at least one row even when there
    // are no names.
    FillPlayerRow(collectiblePlayers.back(), Profile());
    try {
        LocalTime end = TimeToEndSession(static_cast<float>(config ? config->EventTimeInSeconds : 0));
        ProgressEventBase::CreatNewEvent(end, json(collectiblePlayers), true);
    } catch (const EventTimeError& e) {
        kLog.Warn("the join was abandoned: {}", e.what());
        // `done` is not run, so the caller isn't told of a session that has no end time.
        // `joining_` is already clear and a new attempt can be made.
        return;
    }
    if (done) done();
}

void Collectible::UpdateEvent(const std::any& progress) {
    // The value must hold exactly an int; any other type, even a long or a float, gives null here
    // and the progress is ignored.
    const int* points = std::any_cast<int>(&progress);
    CollectiblePlayer* player = PlayerRow();
    if (!points || !player) return;
    player->score += *points;
    // Sorting can move the rows, so `player` may point at somebody else's row from here on.
    SortRank();
    SaveBot();
}

CollectiblePlayer Collectible::GetPlayer() const {
    for (const CollectiblePlayer& row : collectiblePlayers)
        if (row.isPlayer) return row;
    CollectiblePlayer fresh;
    FillPlayerRow(fresh, Profile());
    return fresh;
}

// The pointer lasts until the rows are sorted or replaced, as SortRank, Join and ReadRows do.
// GetPlayer returns a copy, and changes to that don't reach the board.
CollectiblePlayer* Collectible::PlayerRow() {
    auto found = std::find_if(collectiblePlayers.begin(), collectiblePlayers.end(),
                              [](const CollectiblePlayer& row) { return row.isPlayer; });
    return found == collectiblePlayers.end() ? nullptr : &*found;
}

void Collectible::SortRank() {
    SortByScore(collectiblePlayers);
}

int Collectible::CurrentRank() const {
    return RankOf(collectiblePlayers);
}

void Collectible::UpdatePlayerInfo() {
    CollectiblePlayer* player = PlayerRow();
    if (!player) return;
    // Held across FillPlayerRow so that a new name or picture can't cost the player the points
    // collected.
    int32_t score = player->score;
    FillPlayerRow(*player, Profile());
    player->score = score;
}

ProgressEventReward Collectible::GetReward() {
    return config ? config->GetReward(CurrentRank() - 1) : ProgressEventReward{};
}

std::vector<ProgressEventReward> Collectible::GetRewards() {
    return config ? config->GetRewards() : std::vector<ProgressEventReward>{};
}

// Empty rows are not written, so a model that has not read its rows yet can't wipe the saved ones.
void Collectible::SaveBot() {
    if (info && !collectiblePlayers.empty()) info->Data = DataToString(json(collectiblePlayers));
}

int Collectible::CurrentPhase() const {
    const BoltRushConfig* bolt = Bolt();
    return bolt ? bolt->PhaseOf(DataPlayer::GetModule<PlayerLevelData>().GetLevelCurrent()) : 0;
}

// The missed time ends at the session's end: last update 10:00, end 10:30 and now 11:00 give 1800
// seconds. All of it is played at the phase of the player's present level, and each opponent gets
// the full span.
void Collectible::CaculateOfflineBotScrore() {
    if (!info || !info->EndTime || info->EndTime->empty()) return;
    ReadRows();
    if (collectiblePlayers.empty()) return;
    std::optional<LocalTime> end = EventTime::Parse(*info->EndTime);
    if (!end) return;
    double seconds = 0;
    try {
        seconds = std::chrono::duration<double>(std::min(Now(), *end) - GetLastUpdateEvent()).count();
    } catch (const EventTimeError& e) {
        kLog.Warn("no catch-up: {}", e.what());
        return;
    }
    const BoltRushConfig* bolt = Bolt();
    if (!bolt) return;
    int phase = CurrentPhase();
    for (CollectiblePlayer& row : collectiblePlayers) {
        if (row.isPlayer || row.speedID < 0 || row.speedID >= static_cast<int>(bolt->bots.size())) continue;
        row.AddOffline(phase, seconds, bolt->bots[static_cast<size_t>(row.speedID)].speed, Rand());
    }
    // Moves the starting point forward, so that the next catch-up doesn't pay the same stretch
    // again.
    SetLastUpdateEvent();
    // Into the record, so that whoever reads the rows back (the end handler) sees the points.
    SaveBot();
}

void Collectible::UpdateBotScore() {
    if (!config || !info || collectiblePlayers.empty() || IsEndEvent()) return;
    // Listeners run before the save, so score changes they make to the rows are in the record and
    // covered by the new time stamp.
    OnUpdateBot.Emit();
    SaveBot();
    SetLastUpdateEvent();
}

void Collectible::ReadRows() {
    if (std::optional<std::vector<CollectiblePlayer>> rows = GetData<std::vector<CollectiblePlayer>>())
        collectiblePlayers = std::move(*rows);
}

void Collectible::CheckEvent() {
    if (info) {
        if (!info->Data.empty()) {
            ReadRows();
            Log("Rows: " + info->Data);
        }
        // An ended session gets no catch-up, which keeps its final scores fixed. The base check
        // comes after this, so whatever it sets off finds the rows up to date.
        if (!info->IsEnd) CaculateOfflineBotScrore();
    }
    ProgressEventBase::CheckEvent();
}

void Collectible::UpdateCountTime() {
    if (!info) return;
    // Leaves the standby that SetBreakTime began once the break is over, before the base does its
    // own count.
    if (info->EventState == EventState::Standby && !IsBreakTime()) info->EventState = EventState::Ready;
    ProgressEventBase::UpdateCountTime();
    UpdateBotScore();
}

void Collectible::EndEvent() {
    // As the base, without the break: it starts when the reward is claimed.
    EndSession(false);
}

void Collectible::SetBreakTime() {
    if (!info) return;
    info->EventState = EventState::Standby;
    info->BreakTime = EventTime::Format(Now() + std::chrono::seconds(config ? config->EventBreakInSeconds : 0));
    kLog.Error("BoltRush: Set break time: {}", *info->BreakTime);
}

void Collectible::SetClaimReward() {
    ProgressEventBase::SetClaimReward();
    SetBreakTime();
    // Comes last, so listeners already find the standby state and the break's end in `info`.
    OnStandbyEvent.Emit();
}

void to_json(json& out, const CollectiblePlayer& row) {
    // The cast selects the base overload; without it the call would pick this same function and
    // recurse without end.
    to_json(out, static_cast<const ProgressEventPlayer&>(row));
    out["isPlayer"] = row.isPlayer;
    out["speedID"] = row.speedID;
}

void from_json(const json& in, CollectiblePlayer& row) {
    from_json(in, static_cast<ProgressEventPlayer&>(row));
    row.isPlayer = in.value("isPlayer", false);
    row.speedID = in.value("speedID", 0);
    row.timeCount = 0;
}

void from_json(const json& in, BotCollectibleSpeed& speed) {
    // Clamped as an int before narrowing: 300 becomes 255, where a bare cast would give 44. The
    // ranges below have no default, and a missing one throws.
    speed.botAmount = static_cast<uint8_t>(std::clamp(in.value("botAmount", 0), 0, 255));
    speed.speedPhase1 = in.at("speedPhase1").get<MyRange>();
    speed.scorePhase1 = in.at("scorePhase1").get<MyRange>();
    speed.speedPhase2 = in.at("speedPhase2").get<MyRange>();
    speed.scorePhase2 = in.at("scorePhase2").get<MyRange>();
    speed.speedPhase3 = in.at("speedPhase3").get<MyRange>();
    speed.scorePhase3 = in.at("scorePhase3").get<MyRange>();
}

void from_json(const json& in, CollectibleConfig& config) {
    ReadConfigBase(in, config);
    config.rewards.clear();
    for (const json& tier : in.value("rewards", json::array())) {
        CollectibleReward reward;
        from_json(tier, static_cast<ProgressEventReward&>(reward));
        config.rewards.push_back(std::move(reward));
    }
}

void from_json(const json& in, BoltRushConfig& config) {
    from_json(in, static_cast<CollectibleConfig&>(config));
    config.levelrequirePhase2 = in.value("levelrequirePhase2", 0);
    config.levelrequirePhase3 = in.value("levelrequirePhase3", 0);
    config.timeBreakWin = in.value("timeBreakWin", 0);
    config.timeBreakLose = in.value("timeBreakLose", 0);
    config.bots.clear();
    for (const json& group : in.value("bots", json::array())) {
        CollectibleBot bot;
        int amount = group.value("amount", 0);
        // Unlike `botAmount`, an amount out of range rejects the configuration instead of being
        // clamped.
        if (amount < 0 || amount > 255) throw std::runtime_error("a speed group's amount is not 0 to 255");
        bot.amount = static_cast<uint8_t>(amount);
        bot.speed = group.at("speed").get<BotCollectibleSpeed>();
        config.bots.push_back(bot);
    }
}

}  // namespace cv
