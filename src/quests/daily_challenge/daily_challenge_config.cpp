/*
 * Keeps the daily challenge's progress in the preferences store and decides what a date allows. A
 * started day goes into one cached play record, which is saved before the gameplay scene is asked
 * for. Wins and box claims are integer flags under keys built from a date or a threshold, so
 * DateText's fixed form is part of the stored data. Box gifts come from the shipped table first
 * and are replaced when a remote version is chosen.
 */
#include "quests/daily_challenge/daily_challenge_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/bus/message_key.h"
#include "core/bus/message_system.h"
#include "core/prefs/device.h"
#include "core/scene/scene_name.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "rewards/reward_remote_manager.h"
#include "rewards/reward_tables.h"

namespace cv {

namespace {

constexpr LogTag kLog{"DailyChallengeConfig"};

// Held by the world, so both are reached through it and need a current world.
struct DailyStatics {
    Ref<DailyChallengeConfig> instance;
    std::optional<DTODailyChallenge> record;
};

DailyStatics& Statics() {
    return World::Current().Statics<DailyStatics>();
}

}  // namespace

DTODailyChallenge& DTODailyChallenge::GetData() {
    std::optional<DTODailyChallenge>& record = Statics().record;
    if (record) return *record;
    // The default record is in place before the store is read, so absent or unreadable text still
    // leaves a usable one, and later calls do not parse again.
    record.emplace();
    std::string text = Device::Prefs().GetString(kKey);
    if (text.empty()) return *record;
    try {
        auto json = nlohmann::ordered_json::parse(text);
        // Read into a separate object: a missing second field throws before the record in use is
        // touched.
        DTODailyChallenge read;
        read.datePlay = json.at("datePlay").get<std::string>();
        read.timePlay = json.at("timePlay").get<int32_t>();
        *record = std::move(read);
    } catch (const std::exception& e) {
        kLog.Warn("can parse json object ({}): {}", e.what(), text);
    }
    return *record;
}

void DTODailyChallenge::saveData() const {
    nlohmann::ordered_json json{{"datePlay", datePlay}, {"timePlay", timePlay}};
    Device::Prefs().SetString(kKey, json.dump());
}

DailyChallengeConfig* DailyChallengeConfig::instance() {
    World* world = World::TryCurrent();
    return world ? world->Statics<DailyStatics>().instance.TryGet() : nullptr;
}

void DailyChallengeConfig::OnCreated() {
    DailyStatics& statics = GetWorld().Statics<DailyStatics>();
    // The first live component stays the instance; a second one does not displace it.
    if (!statics.instance.TryGet()) statics.instance = Ref<DailyChallengeConfig>(this);
    dateTime = Today();
    // The shipped table's first version, until the remote choice installs its own.
    RewardTables own = RewardTables::Load(RewardTables::DefaultFolder());
    if (!own.dailyChallengeReward.empty()) {
        try {
            dataRewardDailychallenge = ParseDailyChallengeRewards(own.dailyChallengeReward.front());
        } catch (const std::exception& e) {
            kLog.Error("the daily challenge's box gifts cannot be read: {}", e.what());
        }
    }
}

// The callback replaces the whole list only after a version has parsed in full. Without a reward
// manager the shipped gifts stay in use.
void DailyChallengeConfig::OnStarted() {
    RewardRemoteManager* tables = RewardRemoteManager::Instance();
    if (!tables) return;
    tables->Own<nlohmann::ordered_json>(
        *this, RewardList::DailyChallenge, [this](const nlohmann::ordered_json& chosen) {
            try {
                dataRewardDailychallenge = ParseDailyChallengeRewards(chosen);
            } catch (const std::exception& e) {
                // The gifts in use stay: a bad version must not empty the boxes.
                kLog.Error("a daily challenge reward version cannot be read: {}", e.what());
            }
        });
}

void DailyChallengeConfig::OnDestroyed() {
    DailyStatics& statics = GetWorld().Statics<DailyStatics>();
    // A component that never became the instance must not clear the one that did.
    if (statics.instance.TryGet() == this) statics.instance = Ref<DailyChallengeConfig>();
}

// The total is raised only while the date's flag is still 0, so the flag has to be written after
// that check. Winning "2025-06-10" twice adds one.
void DailyChallengeConfig::SetWinDaily(const std::string& date) {
    Preferences& prefs = Device::Prefs();
    std::string key = date + std::string(kWonSuffix);
    if (prefs.GetInt(key, 0) == 0) prefs.SetInt(kWonCount, prefs.GetInt(kWonCount, 0) + 1);
    prefs.SetInt(key, 1);
}

bool DailyChallengeConfig::IsWon(const std::string& date) {
    return Device::Prefs().GetInt(date + std::string(kWonSuffix), 0) == 1;
}

void DailyChallengeConfig::LoadLevelDay(std::chrono::year_month_day date) {
    DTODailyChallenge& record = DTODailyChallenge::GetData();
    record.datePlay = DateText(date);
    record.timePlay = kStartSeconds;
    // Saved before the scene change is triggered, so the level finds this date and time in the
    // store as well as in memory.
    record.saveData();
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
}

bool DailyChallengeConfig::CheckHadDataMonth(int year, int /*month*/) const {
    return year < yearMax;
}

// A flag that was never written reads as 0, which counts as not yet claimed.
bool DailyChallengeConfig::CheckCanGetReward(int threshold) {
    return Device::Prefs().GetInt(BoxKey(threshold), 0) != 1;
}

int DailyChallengeConfig::GetId(int threshold) {
    for (int i = 0; i < kDailyBoxes; ++i)
        if (kDailyThresholds[i] == threshold) return i;
    return 0;
}

// The stored month, such as "2025-06", makes repeated openings do nothing. It is written after the
// flags, so a reset cut short is done again at the next opening.
void DailyChallengeConfig::ResetBoxesForMonth(std::chrono::year_month month) {
    Preferences& prefs = Device::Prefs();
    std::string current =
        fmt::format("{:04}-{:02}", static_cast<int>(month.year()), static_cast<unsigned>(month.month()));
    if (prefs.GetString(kBoxMonth) == current) return;
    for (int threshold : kDailyThresholds) prefs.SetInt(BoxKey(threshold), 0);
    prefs.SetString(kBoxMonth, current);
}

std::optional<RewardGiftData> DailyChallengeConfig::BoxGift(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= dataRewardDailychallenge.size()) return std::nullopt;
    return dataRewardDailychallenge[static_cast<size_t>(index)];
}

// One unreadable gift throws away the whole version; both callers in this component catch that and
// keep the list they had.
std::vector<RewardGiftData> ParseDailyChallengeRewards(const nlohmann::ordered_json& version) {
    if (!version.is_object() || !version.contains("subRewards") || !version.at("subRewards").is_array())
        throw std::runtime_error("\"subRewards\" is not a list");
    std::vector<RewardGiftData> gifts;
    for (const auto& gift : version.at("subRewards")) gifts.push_back(ParseRewardGift(gift));
    return gifts;
}

std::string DateText(std::chrono::year_month_day date) {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

// The length and both dashes are checked before any digit is read, so the fixed offsets stay in
// bounds. "2025-02-30" has the right form but fails the calendar check at the end.
std::optional<std::chrono::year_month_day> ParseDateText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t count) -> std::optional<int> {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                     std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::chrono::year_month_day Today() {
    // Rounding the local clock down to whole days makes the date change at local midnight.
    auto days = std::chrono::floor<std::chrono::days>(Device::Time().LocalNow().time_since_epoch());
    return std::chrono::year_month_day{std::chrono::sys_days{days}};
}

// The later-date test must come first, since a future date can share today's day number. On
// 2025-06-10, 2025-07-10 is refused, 2025-05-10 is free and 2025-06-09 needs a video.
DailyPlay PlayRuleFor(std::chrono::year_month_day chosen, std::chrono::year_month_day today) {
    if (std::chrono::sys_days{chosen} > std::chrono::sys_days{today}) return DailyPlay::Refused;
    if (chosen.day() == today.day()) return DailyPlay::Free;
    return DailyPlay::Video;
}

}  // namespace cv
