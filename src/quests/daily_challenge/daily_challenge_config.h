#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/reward_kinds.h"
#include "engine/scene/component.h"

namespace cv {

// The daily level being played: its date and its time limit. One record serves the whole run; the
// calendar writes it when it starts a day, the level loader when it has read the day's time.
struct DTODailyChallenge {
    static constexpr std::string_view kKey = "DTODailyChallenge";

    std::string datePlay;  // "yyyy-MM-dd"; empty in a new record
    int32_t timePlay = 0;  // seconds

    // This run's record, read from the store on the first call (an unreadable text is logged and a new
    // record used). Reading does not save it.
    static DTODailyChallenge& GetData();
    void saveData() const;
};

// The daily challenge's month boxes: won-day counts at which each opens, rising; the last one is the
// whole bar.
inline constexpr int kDailyBoxes = 4;
inline constexpr int kDailyThresholds[kDailyBoxes] = {7, 14, 21, 28};

// The daily challenge's records and rules, in the main scene for the whole run.
class DailyChallengeConfig : public Component {
public:
    static constexpr std::string_view kWonSuffix = "DaiLyFinish";
    static constexpr std::string_view kWonCount = "SumDaiLyFinish";
    static constexpr std::string_view kBoxFlag = "GetRewarDailyChallenge";
    static constexpr std::string_view kBoxMonth = "PreMonthDailyChallenge";
    // The time a started day is given until its level has read its own.
    static constexpr int kStartSeconds = 150;

    // Months of the years before this one can be browsed.
    int yearMax = 2100;
    // The date chosen in the calendar.
    std::chrono::year_month_day dateTime{};
    // The box gifts, in box order: the chosen version of the reward tables.
    std::vector<RewardGiftData> dataRewardDailychallenge;

    static DailyChallengeConfig* instance();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    // Marks a date won; only its first win counts in the total.
    static void SetWinDaily(const std::string& date);
    static bool IsWon(const std::string& date);
    // Writes the day into the play record with the starting time, and goes to the level.
    static void LoadLevelDay(std::chrono::year_month_day date);
    bool CheckHadDataMonth(int year, int month) const;

    // The box of a threshold: claimed this month, and the claim.
    static std::string BoxKey(int threshold) { return std::string(kBoxFlag) + std::to_string(threshold); }
    static bool CheckCanGetReward(int threshold);
    // The box index of a threshold, 0 when it matches none.
    static int GetId(int threshold);
    // At an opening of the calendar in a new month the box flags start again.
    static void ResetBoxesForMonth(std::chrono::year_month month);

    // The gift of a box, or nothing when the table has none at that index.
    std::optional<RewardGiftData> BoxGift(int index) const;
};

// Reads the box gifts of one version of data/rewards/tables/daily_challenge.json, {"subRewards":
// [gift, ...]}. Throws on a version that is not so.
std::vector<RewardGiftData> ParseDailyChallengeRewards(const nlohmann::ordered_json& version);

// A date as "yyyy-MM-dd", and back (nothing for any other text or a date that does not exist).
std::string DateText(std::chrono::year_month_day date);
std::optional<std::chrono::year_month_day> ParseDateText(std::string_view text);
// The local date now.
std::chrono::year_month_day Today();

// Whether a chosen date may be played now: a later date never, today's day number for free (in any
// month), any other date after a rewarded video.
enum class DailyPlay { Refused, Free, Video };
DailyPlay PlayRuleFor(std::chrono::year_month_day chosen, std::chrono::year_month_day today);

}  // namespace cv
