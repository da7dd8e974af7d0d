/*
 * Reads the pass's tiers from the shipped JSON or the designers' sheet, writes them back as JSON,
 * and works out from a table and a player's record what the screens show. The two readers treat
 * faults differently: the JSON reader gives up at the first one, the sheet reader drops the line
 * and goes on. TierStateOf measures a tier against the season's whole sum of woods, while
 * PassProgressOf uses the count within the current tier, so both record fields must agree with the
 * same table. Nothing here changes the record.
 */
#include "quests/master_pass/master_pass_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/util/sheet_text.h"
#include "quests/master_pass/massster_pass_data_user.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_tables.h"

namespace cv {

namespace {

using sheet::Integer;
using sheet::Split;
using sheet::Trim;

// Walks the column token by token and skips runs of white space, so leading and trailing blanks do
// no harm. A token such as "3_0_50" splits into code 3, icon 0 and value 50. One bad token throws
// and loses the whole bundle, as does a column without a token.
RewardGiftData Bundle(std::string_view column) {
    RewardGiftData gift;
    gift.giftHolder = GiftHolder::Box;
    size_t i = 0;
    while (i < column.size()) {
        size_t start = column.find_first_not_of(" \t\r\n", i);
        if (start == std::string_view::npos) break;
        size_t end = column.find_first_of(" \t\r\n", start);
        std::string_view token = column.substr(start, end == std::string_view::npos ? end : end - start);
        std::vector<std::string_view> parts = Split(token, '_');
        if (parts.size() != 3) throw std::invalid_argument(fmt::format("reward \"{}\" is not code_icon_value", token));
        BrennicRewardData reward;
        reward.rewardType = RewardKindOfCode(Integer(parts[0], "code"));
        reward.idIcon = Integer(parts[1], "icon");
        reward.value = Integer(parts[2], "value");
        gift.reward.push_back(reward);
        if (end == std::string_view::npos) break;
        i = end;
    }
    if (gift.reward.empty()) throw std::invalid_argument("a bundle holds no reward");
    return gift;
}

}  // namespace

// at() throws std::out_of_range for an index outside the table; a negative i becomes a huge size_t
// and throws too.
int32_t MasterPassData::Requirement(int i) const {
    return masterPassInforRewards.at(static_cast<size_t>(i)).amountCard;
}

// Stops at the last tier when i lies past it, and gives 0 for a negative i. With needs 0, 10 and
// 20, Cumulative(2) is 30.
int32_t MasterPassData::Cumulative(int i) const {
    int32_t sum = 0;
    for (int t = 0; t <= i && t < Count(); ++t) sum += Requirement(t);
    return sum;
}

MasterPassData ParseMasterPassData(const nlohmann::ordered_json& version) {
    MasterPassData table;
    if (!version.is_object() || !version.contains("masterPassInforRewards"))
        throw std::invalid_argument("no masterPassInforRewards");
    int index = 0;
    for (const auto& tier : version.at("masterPassInforRewards")) {
        // A standard exception raised inside, JSON access included, comes out as
        // std::invalid_argument with the tier's number in front. index still names the failing
        // tier, since it grows after a success.
        try {
            MasterPassInforReward entry;
            entry.amountCard = tier.at("amountCard").get<int32_t>();
            if (entry.amountCard < 0) throw std::invalid_argument("a negative need of woods");
            entry.masterPassFree = ParseRewardGift(tier.at("masterPassFree"));
            entry.masterPass = ParseRewardGift(tier.at("masterPass"));
            if (entry.masterPassFree.reward.empty() || entry.masterPass.reward.empty())
                throw std::invalid_argument("an empty bundle");
            table.masterPassInforRewards.push_back(std::move(entry));
        } catch (const std::exception& e) {
            throw std::invalid_argument(fmt::format("tier {}: {}", index, e.what()));
        }
        ++index;
    }
    return table;
}

MasterPassData ParseMasterPassSheet(std::string_view text, std::vector<std::string>& faults) {
    MasterPassData table;
    std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        try {
            std::vector<std::string_view> columns = Split(lines[i], ',');
            // The first column is not read: a tier's index is its place among the lines that read,
            // so a dropped line moves the later tiers down by one.
            if (columns.size() < 4) throw std::invalid_argument("it has fewer than four columns");
            MasterPassInforReward tier;
            tier.amountCard = Integer(columns[1], "woods");
            if (tier.amountCard < 0) throw std::invalid_argument("a negative need of woods");
            tier.masterPassFree = Bundle(columns[2]);
            tier.masterPass = Bundle(columns[3]);
            table.masterPassInforRewards.push_back(std::move(tier));
        } catch (const std::invalid_argument& e) {
            faults.push_back(fmt::format("line {}: {}", i + 1, e.what()));
        }
    }
    return table;
}

namespace {

nlohmann::ordered_json GiftJson(const RewardGiftData& gift) {
    nlohmann::ordered_json out;
    out["holder"] = boost::describe::enum_to_string(gift.giftHolder, "None");
    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
    for (const BrennicRewardData& item : gift.reward) {
        const char* kind = boost::describe::enum_to_string(item.rewardType, nullptr);
        nlohmann::ordered_json row;
        // A kind without a name is written as its number. Both arms are wrapped because a const
        // char* and an int have no common type.
        row["kind"] = kind ? nlohmann::ordered_json(kind) : nlohmann::ordered_json(static_cast<int>(item.rewardType));
        row["value"] = item.value;
        if (item.idIcon != 0) row["icon"] = item.idIcon;
        rewards.push_back(std::move(row));
    }
    out["rewards"] = std::move(rewards);
    return out;
}

}  // namespace

nlohmann::ordered_json MasterPassVersionJson(const MasterPassData& table) {
    nlohmann::ordered_json tiers = nlohmann::ordered_json::array();
    for (const MasterPassInforReward& tier : table.masterPassInforRewards) {
        nlohmann::ordered_json row;
        row["amountCard"] = tier.amountCard;
        row["masterPassFree"] = GiftJson(tier.masterPassFree);
        row["masterPass"] = GiftJson(tier.masterPass);
        tiers.push_back(std::move(row));
    }
    nlohmann::ordered_json version;
    version["masterPassInforRewards"] = std::move(tiers);
    return version;
}

// Needs i inside the table, or Requirement throws. With needs 0, 10 and 20, levelCur 2 and 15
// woods in the season, tier 2 has cum 30 and prev 10: it is unlocked but not enough, and its bar
// stands at 5 of 20.
TierState TierStateOf(const MasterPassData& table, const MassterPassDataUser& data, int i) {
    TierState state;
    int32_t req = table.Requirement(i);
    int32_t cum = table.Cumulative(i);
    int32_t prev = cum - req;
    state.unlocked = data.levelCur >= i;
    state.enough = data.sumAllCard >= cum;
    state.freeClaimed = data.HasReceived(i, TypeMasterPass::Free);
    state.freeClaimable = state.unlocked && state.enough && !state.freeClaimed;
    state.vipClaimed = data.HasReceived(i, TypeMasterPass::MasterPass);
    state.vipClaimable = !state.vipClaimed && state.unlocked && state.enough && data.isActiveMassterPass();
    // A target of 1 keeps a tier of no woods from dividing by zero when value over target is
    // taken.
    state.fillTarget = req == 0 ? 1.f : static_cast<float>(req);
    if (req == 0)
        state.fillValue = 1;
    else if (state.enough)
        state.fillValue = static_cast<float>(req);
    else if (i > data.levelCur)
        state.fillValue = 0;
    else
        state.fillValue = static_cast<float>(data.sumAllCard - prev);
    return state;
}

// An empty table gives the default, all zeros. With three tiers, levelCur 3 means completed:
// number is 2 and both counts repeat the last tier's need, because Requirement(3) would throw.
PassProgress PassProgressOf(const MasterPassData& table, const MassterPassDataUser& data) {
    PassProgress progress;
    if (table.Count() == 0) return progress;
    if (data.levelCur < table.Count()) {
        progress.number = data.levelCur;
        progress.real = data.amountCard;
        progress.target = table.Requirement(data.levelCur);
    } else {
        progress.completed = true;
        progress.number = data.levelCur - 1;
        progress.real = progress.target = table.Requirement(table.Count() - 1);
    }
    // The clamp holds the bar at full if amountCard exceeds the need, as it may when another table
    // has been installed; 7 of 20 gives 0.35.
    progress.fill = progress.target <= 0
                        ? 1.f
                        : std::clamp(static_cast<float>(progress.real) / static_cast<float>(progress.target), 0.f, 1.f);
    return progress;
}

}  // namespace cv
