/*
 * Holds the rules of a race and its saved form. UpdateUserRace is where levels are added: it caps
 * them at the target, sets the rival's next win time, hands out finishing ranks and sorts the list
 * again. The completion checks combine those ranks with the end date, and the JSON functions at
 * the end store and restore the whole race.
 */
#include "events/race/race_infor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "events/framework/progress_event.h"
#include "platform/random.h"

namespace cv {

namespace {
using json = nlohmann::json;
// Ticks from the first day of year 1 to 1 January 1970.
constexpr int64_t kTicksTo1970 = 621355968000000000;
}  // namespace

int32_t TimeDuration::Draw(Random& random) const {
    // The upper bound is kept above the lower one, so equal or reversed limits still make a valid
    // range: 30 and 30 become Range(30, 31).
    return random.Range(timeFrom, std::max(timeFrom + 1, timeTo));
}

int64_t TicksOf(LocalTime moment) {
    // A tick is 100 nanoseconds and the clock counts microseconds, hence the 10: one second after
    // the start of 1970 adds 10,000,000 ticks.
    return moment.time_since_epoch().count() * 10 + kTicksTo1970;
}

LocalTime FromTicks(int64_t ticks) {
    // The inverse of TicksOf; what is left below a microsecond is dropped.
    return LocalTime{std::chrono::microseconds{(ticks - kTicksTo1970) / 10}};
}

void UserRace::UpdateNextTimeToWin(LocalTime now, Random& random) {
    if (IsPlayer()) return;
    // With levelUseTime1 at 3, a racer with 0 to 3 levels draws from time1 and from the fourth
    // level on from time2. UpdateUserRace adds the levels first, so the new count decides.
    const TimeDuration& pace = levelPass <= levelUseTime1 ? time1 : time2;
    timeToNextWin = TicksOf(now + std::chrono::seconds(pace.Draw(random)));
}

void RaceInfor::UpdateUserRace(int idUser, int levelWin, LocalTime now, Random& random) {
    for (UserRace& racer : users) {
        if (racer.idUser != idUser) continue;
        racer.levelPass = std::min(racer.levelPass + levelWin, levelTarGet);
        racer.UpdateNextTimeToWin(now, random);
        // The shared counter gives ranks in order of finishing: at 0 the first racer home takes 0
        // and the counter moves to 1. The check for kNotFinished keeps a later call from ranking
        // the same racer again.
        if (racer.levelPass == levelTarGet && racer.rank == UserRace::kNotFinished) racer.rank = rank++;
    }
    Sort();
}

void RaceInfor::Sort() {
    // An insertion sort, stable; five racers.
    auto before = [](const UserRace& a, const UserRace& b) {
        // More levels come first. Racers who have all reached the target tie here, so the
        // finishing rank separates them; those still racing share kNotFinished and fall back to
        // the id, which keeps their order steady.
        if (a.levelPass != b.levelPass) return a.levelPass > b.levelPass;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.idUser < b.idUser;
    };
    for (size_t i = 1; i < users.size(); ++i)
        for (size_t j = i; j > 0 && before(users[j], users[j - 1]); --j) std::swap(users[j], users[j - 1]);
}

bool RaceInfor::CheckExpired(LocalTime now) const {
    // A race without an end date does not expire, and one that has a date is still open at that
    // exact moment.
    if (endDate.empty()) return false;
    std::optional<LocalTime> end = EventTime::Parse(endDate);
    // A date that no longer reads counts as passed, as the event records' do.
    return !end || *end < now;
}

const UserRace* RaceInfor::Player() const {
    for (const UserRace& racer : users)
        if (racer.IsPlayer()) return &racer;
    return nullptr;
}

bool RaceInfor::IsUserCompleteEvent(LocalTime now) const {
    const UserRace* player = Player();
    // Ranks count from 0, so this means the first three home. It relies on kNotFinished being 3 or
    // more.
    return CheckExpired(now) || (player && player->rank < 3);
}

bool RaceInfor::IsCompleteEvent(LocalTime now) const {
    int finished =
        static_cast<int>(std::count_if(users.begin(), users.end(), [](const UserRace& r) { return r.rank < 3; }));
    // The race is also over for a player who is still flying once three racers have finished.
    return CheckExpired(now) || finished > 2 || IsUserCompleteEvent(now);
}

void to_json(json& out, const TimeDuration& pace) {
    out = json{{"timeFrom", pace.timeFrom}, {"timeTo", pace.timeTo}};
}

void from_json(const json& in, TimeDuration& pace) {
    pace.timeFrom = in.at("timeFrom").get<int32_t>();
    pace.timeTo = in.at("timeTo").get<int32_t>();
}

void to_json(json& out, const UserRace& racer) {
    // These keys are the saved format and have to match from_json letter for letter, odd spellings
    // included.
    out = json{{"levelUseTime1", racer.levelUseTime1},
               {"idUser", racer.idUser},
               {"nameUser", racer.nameUser},
               {"avataUser", racer.avataUser},
               {"frameUser", racer.frameUser},
               {"levelPass", racer.levelPass},
               {"time1", racer.time1},
               {"time2", racer.time2},
               {"timeToWinOFf", racer.timeToWinOFf},
               {"timeToNextWin", racer.timeToNextWin},
               {"rank", racer.rank}};
}

void from_json(const json& in, UserRace& racer) {
    if (!in.is_object()) throw std::runtime_error("a racer is not an object");
    racer.levelUseTime1 = in.value("levelUseTime1", 0);
    racer.idUser = in.at("idUser").get<int32_t>();
    // Fields read with value() fall back to a default when missing; those read with at() are
    // required and throw.
    racer.nameUser = in.value("nameUser", "");
    racer.avataUser = in.value("avataUser", 0);
    racer.frameUser = in.value("frameUser", 0);
    racer.levelPass = in.value("levelPass", 0);
    racer.time1 = in.at("time1").get<TimeDuration>();
    racer.time2 = in.at("time2").get<TimeDuration>();
    racer.timeToWinOFf = in.at("timeToWinOFf").get<TimeDuration>();
    // The default's type sets the type that is read, and a plain 0 would cut the 64-bit ticks down
    // to an int.
    racer.timeToNextWin = in.value("timeToNextWin", int64_t{0});
    // A missing rank must not read as 0, which would be first place.
    racer.rank = in.value("rank", UserRace::kNotFinished);
}

void to_json(json& out, const RaceInfor& race) {
    out = json{{"startDate", race.startDate},
               {"endDate", race.endDate},
               {"levelTarGet", race.levelTarGet},
               {"users", race.users},
               {"rank", race.rank}};
}

void from_json(const json& in, RaceInfor& race) {
    if (!in.is_object()) throw std::runtime_error("the race is not an object");
    race.startDate = in.value("startDate", "");
    race.endDate = in.value("endDate", "");
    race.levelTarGet = in.value("levelTarGet", 0);
    race.users = in.at("users").get<std::vector<UserRace>>();
    race.rank = in.value("rank", 0);
}

}  // namespace cv
