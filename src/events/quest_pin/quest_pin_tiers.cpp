/*
 * Builds the quest's ladder of tiers from either of two sources. CreateData reads sheet rows with
 * running totals and throws on a row it cannot read; Load reads a JSON file with each tier's own
 * pin count, checks that the rewards can be paid, and on failure logs and returns nothing. Both
 * assemble the tiers apart first, so a failure leaves no half-built ladder in use. Tier then
 * serves them by index.
 */
#include "events/quest_pin/quest_pin_tiers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>

#include "core/util/sheet_text.h"
#include "engine/ui/layout.h"
#include "platform/log.h"
#include "rewards/milestones/level_progress_import.h"
#include "rewards/reward_tables.h"

namespace cv {

namespace {

using sheet::Split;
using sheet::Trim;
constexpr LogTag kLog{"ScrewQuest"};

// What the plain grant pays: a tier paid without a window goes through it, so the ladder holds nothing
// else (AddHole changes no count and is left out too).
bool PaidByTheGrant(BrennicRewardType kind) {
    switch (kind) {
        case BrennicRewardType::Coin:
        case BrennicRewardType::Replay:
        case BrennicRewardType::AddTime:
        case BrennicRewardType::Unscrew:
        case BrennicRewardType::Undo:
        case BrennicRewardType::SpinTicket:
        case BrennicRewardType::Life:
        case BrennicRewardType::UnlimitedLife:
        case BrennicRewardType::Ticket:
            return true;
        default:
            return false;
    }
}
}  // namespace

// An index out of range, -1 and Count() included, gives null, which the bar relies on to learn
// that there is no such tier. The pointer leads into the vector and must not be used after
// CreateData has replaced it.
const DataQuestPin* DataQuestPinSO::Tier(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &DataQuestPins[static_cast<size_t>(index)];
}

void DataQuestPinSO::CreateData(std::string_view text) {
    std::vector<DataQuestPin> tiers;
    int previousTotal = 0;
    std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        // Blank rows are skipped but still counted, so i + 1 in the messages matches the row in
        // the text.
        if (Trim(lines[i]).empty()) continue;
        std::vector<std::string_view> fields = Split(lines[i], ',');
        if (fields.size() < 3)
            throw std::invalid_argument(fmt::format("line {}: wants a name, a running total and the rewards", i + 1));
        // The sheet's reward column reads as a level milestone's does: "total,tokens".
        std::string milestone = fmt::format("{},{}", Trim(fields[1]), Trim(fields[2]));
        std::vector<LevelProgressInfor> read;
        try {
            read = ParseLevelProgressText(milestone);
        } catch (const std::invalid_argument& e) {
            // The parser sees one row at a time, so the row's place in the whole text is added
            // here.
            throw std::invalid_argument(fmt::format("line {}: {}", i + 1, e.what()));
        }
        if (read.size() != 1) throw std::invalid_argument(fmt::format("line {}: no tier", i + 1));
        DataQuestPin tier;
        tier.reward = std::move(read.front().reward);
        tier.reward.hasGiftRandom = false;
        int total = read.front().levelTarget;
        // Running totals become each tier's own need: totals of 20, 50 and 90 give 20, 30 and 40.
        tier.targetPin = total - previousTotal;
        previousTotal = total;
        tiers.push_back(std::move(tier));
    }
    // Reached only when all rows were read; an exception above leaves the old ladder as it was.
    DataQuestPins = std::move(tiers);
}

std::optional<DataQuestPinSO> DataQuestPinSO::Load(const std::filesystem::path& file) {
    try {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot be opened");
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(in);
        const auto& list = json.at("DataQuestPins");
        if (!list.is_array() || list.empty()) throw std::runtime_error("\"DataQuestPins\" holds no tier");
        DataQuestPinSO ladder;
        for (size_t i = 0; i < list.size(); ++i) {
            DataQuestPin tier;
            // The file gives the tier's own count, not a running total as the sheet does.
            tier.targetPin = list[i].at("targetPin").get<int>();
            tier.reward = ParseRewardGift(list[i].at("reward"));
            if (tier.targetPin <= 0) throw std::runtime_error(fmt::format("tier {} needs no pins", i));
            if (tier.reward.reward.empty()) throw std::runtime_error(fmt::format("tier {} pays nothing", i));
            // One item that cannot be paid rejects the whole file, not just its tier.
            for (const BrennicRewardData& item : tier.reward.reward)
                if (!PaidByTheGrant(item.rewardType) || item.value <= 0)
                    throw std::runtime_error(fmt::format("tier {} holds an item the grant cannot pay", i));
            ladder.DataQuestPins.push_back(std::move(tier));
        }
        return ladder;
    } catch (const std::exception& e) {
        kLog.Error("the pin ladder {} is unusable: {}", file.string(), e.what());
        return std::nullopt;
    }
}

std::filesystem::path DataQuestPinSO::DefaultFile() {
    return Layouts::DataRoot() / "events" / "quest_pin.json";
}

}  // namespace cv
