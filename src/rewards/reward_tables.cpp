/*
 * Turns the reward table files into typed lists of versions, checking each value as it is read.
 * RewardTables::Load gives each file to LoadVersions with the reader for its shape, and the
 * readers share ParseRewardGift for the gifts inside. Any fault is thrown as an exception, gathers
 * its position on the way up, and ends in LoadVersions, which logs it and returns an empty list.
 * The position of a version in its list is the index by which it is later chosen.
 */
#include "rewards/reward_tables.h"

#include <fmt/format.h>

#include <boost/describe/enum_from_string.hpp>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/ui/layout.h"
#include "platform/log.h"

namespace cv {

namespace {
constexpr LogTag kLog{"RewardTables"};

// Accepts only a JSON string that spells one of the enum's described names. `what` names the field
// in the error.
template <class E>
E EnumOf(const nlohmann::ordered_json& value, const char* what) {
    E out{};
    if (!value.is_string() || !boost::describe::enum_from_string(value.get<std::string>().c_str(), out))
        throw std::runtime_error(fmt::format("{} '{}' is not known", what, value.dump()));
    return out;
}

// The reference points into `object`, so the parsed document must outlive it; LoadVersions keeps
// its `table` in a local for the whole loop.
const nlohmann::ordered_json& Member(const nlohmann::ordered_json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(fmt::format("wants \"{}\"", key));
    return object.at(key);
}

// The versions of one table: {"versions": [ ... ]}, each read by `read`.
template <class T, class Read>
std::vector<T> LoadVersions(const std::filesystem::path& file, Read read) {
    std::vector<T> versions;
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot be read");
        auto table = nlohmann::ordered_json::parse(in);
        const auto& list = Member(table, "versions");
        if (!list.is_array()) throw std::runtime_error("\"versions\" is not a list");
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                versions.push_back(read(list[i]));
            } catch (const std::exception& e) {
                // Positions are added from the inside out, so a log line can read: file, then
                // "version 1", then "gift 2", then the fault itself. Both count from 0.
                throw std::runtime_error(fmt::format("version {}: {}", i, e.what()));
            }
        }
    } catch (const std::exception& e) {
        kLog.Error("{}: {}", file.string(), e.what());
        // One bad version discards the whole list instead of being skipped. Were version 1 of
        // three left out, index 1 would quietly choose what the file calls version 2.
        versions.clear();
    }
    return versions;
}

// An empty list is accepted and gives a feature with no gifts; a single bad gift fails the whole
// version.
std::vector<RewardGiftData> Gifts(const nlohmann::ordered_json& list) {
    if (!list.is_array()) throw std::runtime_error("\"gifts\" is not a list");
    std::vector<RewardGiftData> gifts;
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            gifts.push_back(ParseRewardGift(list[i]));
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("gift {}: {}", i, e.what()));
        }
    }
    return gifts;
}

FeatureReward ReadFeature(const nlohmann::ordered_json& version) {
    return {Gifts(Member(version, "gifts"))};
}

// Each slot needs its own percent above 0. The sum is not checked here, so the values act as given
// and need not come to 100.
FeatureRateReward ReadRate(const nlohmann::ordered_json& version) {
    FeatureRateReward table;
    const auto& list = Member(version, "gifts");
    if (!list.is_array()) throw std::runtime_error("\"gifts\" is not a list");
    for (const auto& slot : list) {
        float percent = Member(slot, "percent").get<float>();
        if (!(percent > 0)) throw std::runtime_error("a slot's percent must be above 0");
        table.gifts.push_back({percent, ParseRewardGift(Member(slot, "reward"))});
    }
    return table;
}

// Reads rows whose targets rise strictly. `floor` is exclusive: with 0 the first target must be at
// least 1, with -1 it may be 0.
template <class Entry>
std::vector<Entry> Milestones(const nlohmann::ordered_json& version, int32_t floor = 0) {
    const auto& list = Member(version, "rewards");
    if (!list.is_array()) throw std::runtime_error("\"rewards\" is not a list");
    std::vector<Entry> entries;
    int32_t last = floor;
    for (const auto& row : list) {
        Entry entry;
        entry.levelTarget = Member(row, "levelTarget").get<int32_t>();
        // Equal targets fail too: 5, 10, 10 throws at the third row. The rising order is what
        // makes the last row the highest target, which GetLastLevel relies on.
        if (entry.levelTarget <= last) throw std::runtime_error("the targets must rise");
        last = entry.levelTarget;
        entry.reward = ParseRewardGift(Member(row, "reward"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Checks only that the version is an object; its contents are copied unread.
nlohmann::ordered_json ReadWhole(const nlohmann::ordered_json& version) {
    if (!version.is_object()) throw std::runtime_error("is not an object");
    return version;
}
}  // namespace

RewardGiftData ParseRewardGift(const nlohmann::ordered_json& gift) {
    RewardGiftData data;
    if (!gift.is_object()) throw std::runtime_error("a gift is not an object");
    // Without a "holder" the gift keeps the default of RewardGiftData, while a holder that is
    // present but unknown is an error.
    if (gift.contains("holder")) data.giftHolder = EnumOf<GiftHolder>(gift.at("holder"), "holder");
    // The three flags are optional and default to false. A flag that is present with another JSON
    // type throws.
    data.allowX2 = gift.value("x2", false);
    data.mustBuyCanReceive = gift.value("mustBuy", false);
    data.hasGiftRandom = gift.value("random", false);
    const auto& rewards = Member(gift, "rewards");
    // An empty list is refused, so a gift that comes from here has at least one reward.
    if (!rewards.is_array() || rewards.empty()) throw std::runtime_error("\"rewards\" is not a list of rewards");
    for (const auto& row : rewards) {
        BrennicRewardData reward;
        reward.rewardType = EnumOf<BrennicRewardType>(Member(row, "kind"), "kind");
        // Both are proper names of the enum, so EnumOf lets them through and they have to be
        // refused here.
        if (reward.rewardType == BrennicRewardType::None || reward.rewardType == BrennicRewardType::AddHole)
            throw std::runtime_error(fmt::format("a table does not pay {}", Member(row, "kind").dump()));
        reward.value = Member(row, "value").get<int32_t>();
        // A fraction is cut by the conversion before this test, so 0.5 becomes 0 and is refused.
        if (reward.value <= 0) throw std::runtime_error("a reward's value must be above 0");
        reward.idIcon = row.value("icon", 0);
        data.reward.push_back(reward);
    }
    return data;
}

std::filesystem::path RewardTables::DefaultFolder() {
    return Layouts::DataRoot() / "rewards" / "tables";
}

RewardTables RewardTables::Load(const std::filesystem::path& folder) {
    RewardTables tables;
    tables.dailyReward = LoadVersions<FeatureReward>(folder / "daily_gift.json", ReadFeature);
    tables.spinReward = LoadVersions<FeatureRateReward>(folder / "spin.json", ReadRate);
    tables.dailyChallengeReward = LoadVersions<nlohmann::ordered_json>(folder / "daily_challenge.json", ReadWhole);
    tables.masterPassReward = LoadVersions<nlohmann::ordered_json>(folder / "season_pass.json", ReadWhole);
    tables.onlineReward = LoadVersions<FeatureReward>(folder / "online_time.json", ReadFeature);
    tables.winstreakReward = LoadVersions<FeatureMileStoneReward>(folder / "win_streak.json", [](const auto& v) {
        // The win streak's ground is its row 0, at target 0.
        return FeatureMileStoneReward{Milestones<RewardInforWinStreak>(v, -1)};
    });
    // The default floor of 0 applies here, so the first level target must be 1 or more.
    tables.levelProgressReward = LoadVersions<FeatureLevelProgressReward>(
        folder / "level_progress.json",
        [](const auto& v) { return FeatureLevelProgressReward{Milestones<LevelProgressInfor>(v)}; });
    return tables;
}

}  // namespace cv
