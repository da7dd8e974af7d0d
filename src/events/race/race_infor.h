#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/clock.h"

namespace cv {

class Random;

// A pace of whole seconds: drawn from `timeFrom` inclusive to `timeTo` exclusive.
struct TimeDuration {
    int32_t timeFrom = 0;
    int32_t timeTo = 0;

    int32_t Draw(Random& random) const;
};

// Date-time ticks: 100 ns units of the local clock since the first day of year 1.
int64_t TicksOf(LocalTime moment);
LocalTime FromTicks(int64_t ticks);

// One racer of Zez Avez: the player (id 0, "my") or a generated one from the roster.
struct UserRace {
    static constexpr int kNotFinished = 6;

    int32_t levelUseTime1 = 0;
    int32_t idUser = 0;
    std::string nameUser;
    int32_t avataUser = 0;
    int32_t frameUser = 0;
    int32_t levelPass = 0;
    TimeDuration time1, time2, timeToWinOFf;
    int64_t timeToNextWin = 0;
    int32_t rank = kNotFinished;  // finishing place from 0

    bool IsPlayer() const { return idUser == 0; }
    // The next level's time of a generated racer: now + a draw of its first pace while it is within
    // `levelUseTime1` levels, of its second after.
    void UpdateNextTimeToWin(LocalTime now, Random& random);
};

// The race, saved under "RaceInforPref".
struct RaceInfor {
    std::string startDate;
    std::string endDate;  // "" = never runs out
    int32_t levelTarGet = 0;
    std::vector<UserRace> users;
    int32_t rank = 0;  // the place the next finisher receives

    // Moves every racer with the id on by `levelWin` (up to the target), gives a finisher its place, and
    // sorts the list: levels down, then places up, then ids up.
    void UpdateUserRace(int idUser, int levelWin, LocalTime now, Random& random);
    void Sort();
    bool CheckExpired(LocalTime now) const;
    bool IsUserCompleteEvent(LocalTime now) const;
    bool IsCompleteEvent(LocalTime now) const;
    const UserRace* Player() const;
};

void to_json(nlohmann::json& out, const TimeDuration& pace);
void from_json(const nlohmann::json& in, TimeDuration& pace);
void to_json(nlohmann::json& out, const UserRace& racer);
void from_json(const nlohmann::json& in, UserRace& racer);
void to_json(nlohmann::json& out, const RaceInfor& race);
void from_json(const nlohmann::json& in, RaceInfor& race);

}  // namespace cv
