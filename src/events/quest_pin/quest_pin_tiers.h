#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/util/reward_kinds.h"

namespace cv {

// One rung of the pin ladder: the pins this tier alone needs and what it pays. The icon shown for the
// tier is its first reward item.
struct DataQuestPin {
    RewardGiftData reward;
    int targetPin = 0;
};

// The ladder, in the order it is filled; the last tier is the chest. The manager, the home bar and the
// panel all read the same one.
struct DataQuestPinSO {
    std::vector<DataQuestPin> DataQuestPins;

    int Count() const { return static_cast<int>(DataQuestPins.size()); }
    // Null for an index outside the ladder.
    const DataQuestPin* Tier(int index) const;

    // The designers' sheet, one tier a line: "name,running total,rewards" where the rewards are
    // code_icon_value tokens apart by white space (a code T.S names icon S - 1). Replaces the ladder.
    // Throws std::invalid_argument naming the line it cannot read.
    void CreateData(std::string_view text);

    // data/events/quest_pin.json: {"DataQuestPins": [{"targetPin": 30, "reward": {gift}}, ...]}. Nothing,
    // logged, when the file is missing or breaks the rules (a target of 0 or less, a tier without items,
    // a kind the plain grant cannot pay).
    static std::optional<DataQuestPinSO> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace cv
