#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/sdk/sdk_ids.h"

namespace cv {

// The attribution event tokens the services root keeps: purchases, interstitial and rewarded
// impressions, and one token per level milestone.
struct AttributionTokens {
    std::string adjustIAP;
    std::string adjustInters;
    std::string adjustReward;
    // Absent when the table has none.
    std::optional<std::vector<std::string>> AdjustLevelTrackerTokens;

    void Load(sdk::Config& config);
    // Sends milestone `index`; an index outside the list sends nothing. A failed send is logged.
    void TrackAdjustLevelMileStone(int index) const;

    // The milestone of a level: 5, 10, ..., 200 are 0 to 39, and 300, 400, ..., 800 are 40 to 45.
    static std::optional<int> MilestoneIndex(int level);
};

}  // namespace cv
