/*
 * Runs the leaderboard of a competition in which opponents earn one point at a time, at a pace set
 * by their speed group. A join builds the rows, assigns the groups and gives the opponents the
 * points they would have made since the window opened. From then on UpdateCountTime steps them
 * through UpdateBotScore, while CheckEvent reads the saved rows and adds what was missed during an
 * absence. The rows live in `competitionPlayers` and are stored as JSON in `info->Data`; `speedID`
 * links a row to its entry in `config.bots`.
 */
#include "events/models/competition.h"

#include <algorithm>

#include "events/framework/event_config.h"
#include "events/framework/fake_names.h"
#include "events/models/leaderboard_rows.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cv {

namespace {
constexpr LogTag kLog{"Competition"};
using json = nlohmann::json;
}  // namespace

// Takes a zero-based index, one less than the rank. Outside the list it gives the first reward,
// and a default one if there are none.
ProgressEventReward CompetitionConfig::GetReward(int index) const {
    if (index >= 0 && index < static_cast<int>(rewards.size())) return rewards[static_cast<size_t>(index)];
    return rewards.empty() ? ProgressEventReward{} : rewards.front();
}

// Opponents change pace at `markPoint`: below it the wait is drawn from `online1`, from it on from
// `online2`. The draw is repeated on every call until one is no longer than the time waited.
void CompetitionPlayer::AddTime(const BotSpeed& speed, Random& random) {
    ++timeCount;
    if (score < speed.markPoint) {
        if (timeCount >= speed.online1.Random(random)) {
            AddScore();
            // Keeps a call to one point. With a mark of 10, a score of 9 has just become 10 and
            // `timeCount` 0, so the test below would otherwise run too and a draw of 0 would score
            // again.
            return;
        }
    }
    if (score >= speed.markPoint && timeCount >= speed.online2.Random(random)) AddScore();
}

// Uses a single draw for the whole span and drops the remainder: 100 seconds at 30 per point give
// 3 points. Negative seconds would take points away, so both callers return before passing any.
void CompetitionPlayer::AddOffline(double seconds, const BotSpeed& speed, Random& random) {
    if (speed.offline.isEmpty()) return;
    int32_t perPoint = speed.offline.Random(random);
    if (perPoint <= 0) return;
    score += static_cast<int32_t>(seconds / perPoint);
}

void CompetitionPlayer::AddScore() {
    score += 1;
    timeCount = 0;
}

void Competition::LoadConfig(std::string_view resourceName) {
    if (configLoaded) return;
    // Set before loading, so a failed load is not tried again and the defaults stay in `config`.
    configLoaded = true;
    if (std::optional<CompetitionConfig> loaded = LoadEventConfig<CompetitionConfig>(resourceName))
        config = std::move(*loaded);
}

void Competition::OpenNewEvent() {
    OpenEvent(Now() + std::chrono::seconds(config.EventOpenInSeconds));
}

void Competition::OverrideCloseTimeEvent() {
    ChangeCloseTimeEvent(Now() + std::chrono::seconds(config.EventOpenInSeconds));
}

void Competition::CreatNewEvent(std::function<void()> done, bool overrideCloseTime) {
    if (joining_) return;
    joining_ = true;
    // Lets the callback find out whether this model still exists when the names arrive, before it
    // uses `this`.
    std::shared_ptr<Life> life = LifeToken();
    bool asked = GenerateFakeUser::Generate(host, config.botAmount, Rand(),
                                            [this, life, done = std::move(done), overrideCloseTime](const auto& names) {
                                                if (life->alive) Join(names, done, overrideCloseTime);
                                            });
    if (!asked) joining_ = false;
}

void Competition::Join(const std::vector<std::string>& names, const std::function<void()>& done,
                       bool overrideCloseTime) {
    joining_ = false;
    competitionPlayers = OpponentRows<CompetitionPlayer>(names, links, Rand());
    FillPlayerRow(competitionPlayers.back(), Profile());
    // The order matters: the head start needs each row's speed group, and the rows must be
    // complete before they are turned into JSON for the new session. The head start also reads the
    // window's close time before the base call, which is told whether to override it.
    SetBotSpeed();
    CaculateStartBotScrore();
    try {
        LocalTime end = TimeToEndSession(static_cast<float>(config.EventTimeInSeconds));
        ProgressEventBase::CreatNewEvent(end, json(competitionPlayers), overrideCloseTime);
    } catch (const EventTimeError& e) {
        kLog.Warn("the join was abandoned: {}", e.what());
        return;
    }
    if (done) done();
}

void Competition::UpdateEvent(const std::any& progress) {
    // Progress that is not exactly an int gives null and is ignored.
    const int* points = std::any_cast<int>(&progress);
    CompetitionPlayer* player = GetPlayer();
    if (!points || !player) return;
    player->score += *points;
    SortRank();
    WriteRows();
}

// Null when no row is the player's, as before the first join. The pointer must not be kept across
// a sort or a new set of rows.
CompetitionPlayer* Competition::GetPlayer() {
    auto found = std::find_if(competitionPlayers.begin(), competitionPlayers.end(),
                              [](const CompetitionPlayer& row) { return row.isPlayer; });
    return found == competitionPlayers.end() ? nullptr : &*found;
}

void Competition::SortRank() {
    SortByScore(competitionPlayers);
}

int Competition::CurrentRank() const {
    return RankOf(competitionPlayers);
}

void Competition::UpdatePlayerInfo() {
    CompetitionPlayer* player = GetPlayer();
    if (!player) return;
    // The refresh is for the profile's fields; the score is put back whatever FillPlayerRow
    // writes.
    int32_t score = player->score;
    FillPlayerRow(*player, Profile());
    player->score = score;
}

ProgressEventReward Competition::GetReward() {
    return config.GetReward(CurrentRank() - 1);
}

void Competition::SetBotSpeed() {
    // Group g starts at row g, whatever the groups before it took: later groups overwrite earlier ones.
    for (size_t g = 0; g < config.bots.size(); ++g) {
        // Two groups of 20 take rows 0 to 19 and then 1 to 20, which leaves row 0 in group 0 and
        // rows 1 to 20 in group 1. The player's row may get a group as well, but the scoring loops
        // skip it.
        size_t end = std::min(competitionPlayers.size(), g + config.bots[g].amount);
        for (size_t row = g; row < end; ++row) competitionPlayers[row].speedID = static_cast<int32_t>(g);
    }
}

// Gives opponents a head start, as if they had played since the window opened. The opening is
// worked back from the close: a close at 20:00 and a total of 7200 seconds give 18:00, so a join
// at 19:00 is worth 3600 seconds, or 6 points at a draw of 600.
void Competition::CaculateStartBotScrore() {
    if (!info || competitionPlayers.empty() || !info->CloseTime) return;
    std::optional<LocalTime> close = EventTime::Parse(*info->CloseTime);
    if (!close) return;
    LocalTime windowStart = *close - std::chrono::seconds(config.TotalTimeOfEventInSecond);
    double seconds = std::chrono::duration<double>(Now() - windowStart).count();
    if (seconds < 0) return;
    for (CompetitionPlayer& row : competitionPlayers) {
        if (row.isPlayer || row.speedID < 0 || row.speedID >= static_cast<int>(config.bots.size())) continue;
        row.AddOffline(seconds, config.bots[static_cast<size_t>(row.speedID)].speed, Rand());
    }
}

void Competition::CaculateOfflineBotScrore() {
    if (!info || !info->EndTime || info->EndTime->empty()) return;
    std::optional<LocalTime> end = EventTime::Parse(*info->EndTime);
    if (!end) return;
    // From the last step to the earliest of now, the session's end and the window's close: the time
    // the opponents were away, and no more.
    LocalTime until = std::min(Now(), *end);
    // With a last step at 10:00, an end at 12:00, a close at 11:30 and the time now 13:00, the
    // catch-up covers 5400 seconds. A close time that can't be parsed sets no limit.
    if (info->CloseTime)
        if (std::optional<LocalTime> close = EventTime::Parse(*info->CloseTime)) until = std::min(until, *close);
    double seconds = 0;
    try {
        seconds = std::chrono::duration<double>(until - GetLastUpdateEvent()).count();
    } catch (const EventTimeError& e) {
        kLog.Warn("no catch-up: {}", e.what());
        return;
    }
    // A last step later than the limit leaves nothing to catch up.
    if (seconds < 0) return;
    for (CompetitionPlayer& row : competitionPlayers) {
        if (row.isPlayer || row.speedID < 0 || row.speedID >= static_cast<int>(config.bots.size())) continue;
        row.AddOffline(seconds, config.bots[static_cast<size_t>(row.speedID)].speed, Rand());
    }
}

void Competition::UpdateBotScore() {
    if (!configLoaded || !info || competitionPlayers.empty() || IsEndEvent()) return;
    for (CompetitionPlayer& row : competitionPlayers) {
        if (row.isPlayer || row.speedID < 0 || row.speedID >= static_cast<int>(config.bots.size())) continue;
        row.AddTime(config.bots[static_cast<size_t>(row.speedID)].speed, Rand());
    }
    // Rows and time stamp are written together, so a later catch-up starts where these scores
    // stop.
    WriteRows();
    SetLastUpdateEvent();
}

void Competition::CheckEvent() {
    if (info) {
        // Reading first makes the catch-up start from the recorded scores, not from ones already
        // raised in memory.
        ReadRows();
        if (!info->IsEnd) CaculateOfflineBotScrore();
    }
    ProgressEventBase::CheckEvent();
}

void Competition::UpdateCountTime() {
    ProgressEventBase::UpdateCountTime();
    // Runs after the base count, so the IsEndEvent test in UpdateBotScore sees the state that
    // count leaves.
    UpdateBotScore();
}

void Competition::EndEvent() {
    // As the base, without the break: a cup window holds one session.
    EndSession(false);
}

void Competition::SetBreakTime() {
    if (info) info->BreakTime = EventTime::Format(Now() + std::chrono::seconds(config.EventBreakInSeconds));
}

// Rows in memory stay as they are when the record yields none.
void Competition::ReadRows() {
    if (std::optional<std::vector<CompetitionPlayer>> rows = GetData<std::vector<CompetitionPlayer>>())
        competitionPlayers = std::move(*rows);
}

// Doesn't test for empty rows: both callers return earlier when there are none, and a new caller
// must do the same to keep the saved board.
void Competition::WriteRows() {
    if (info) info->Data = DataToString(json(competitionPlayers));
}

void to_json(json& out, const CompetitionPlayer& row) {
    to_json(out, static_cast<const ProgressEventPlayer&>(row));
    out["isPlayer"] = row.isPlayer;
    out["speedID"] = row.speedID;
}

void from_json(const json& in, CompetitionPlayer& row) {
    from_json(in, static_cast<ProgressEventPlayer&>(row));
    row.isPlayer = in.value("isPlayer", false);
    row.speedID = in.value("speedID", 0);
    // The wait for the next point starts over after a load, since the saved row has no count.
    row.timeCount = 0;
}

void from_json(const json& in, BotSpeed& speed) {
    int mark = in.value("markPoint", 0);
    // Checked as an int, because narrowing would turn 256 into 0 and start the second pace at
    // once.
    if (mark < 0 || mark > 255) throw std::runtime_error("markPoint is not 0 to 255");
    speed.markPoint = static_cast<uint8_t>(mark);
    speed.online1 = in.at("online1").get<MyRange>();
    speed.online2 = in.at("online2").get<MyRange>();
    speed.offline = in.at("offline").get<MyRange>();
}

void from_json(const json& in, CompetitionConfig& config) {
    ReadConfigBase(in, config);
    config.cupEarnPerWin = in.value("cupEarnPerWin", 0);
    config.TotalTimeOfEventInSecond = in.value("TotalTimeOfEventInSecond", 0);
    config.rewards = in.value("rewards", std::vector<ProgressEventReward>{});
    // Cleared first, so reading into a used configuration replaces its groups instead of adding to
    // them.
    config.bots.clear();
    for (const json& group : in.value("bots", json::array())) {
        CompetitionBot bot;
        int amount = group.value("amount", 0);
        if (amount < 0 || amount > 255) throw std::runtime_error("a speed group's amount is not 0 to 255");
        bot.amount = static_cast<uint8_t>(amount);
        bot.speed = group.at("speed").get<BotSpeed>();
        config.bots.push_back(bot);
    }
}

}  // namespace cv
