/*
 * Reads the attribution event tokens from the configuration and sends the one that belongs to a
 * level milestone. MilestoneIndex turns a level into a position, and TrackAdjustLevelMileStone
 * looks that position up in the list split by Load.
 */
#include "services/attribution/attribution_tokens.h"

#include "platform/log.h"
#include "services/attribution/attribution_service.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"attribution"};

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    // Text of nothing but white space has no first character to keep and gives empty text.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}
}  // namespace

void AttributionTokens::Load(sdk::Config& config) {
    using sdk::EIDType;
    adjustIAP = config.ids.GetID(EIDType::ADJUST_IAP_PURCHASE).GetValue();
    adjustInters = config.ids.GetID(EIDType::ADJUST_INTERSTITIAL_AD).GetValue();
    adjustReward = config.ids.GetID(EIDType::ADJUST_REWARD_AD).GetValue();
    kLog.Info("Adjust Inters: {}", adjustInters);
    kLog.Info("Adjust Rewards: {}", adjustReward);
    std::string milestones = config.ids.GetID(EIDType::ADJUST_LEVEL_TRACKING).GetValue();
    // An empty setting leaves the list from an earlier load as it was.
    if (milestones.empty()) return;
    std::vector<std::string> tokens;
    // Empty entries are kept, because a token's position is its milestone index: "a, b,,c" gives
    // "a", "b", "" and "c". The last piece has no comma after it and ends the loop.
    for (size_t start = 0;;) {
        size_t comma = milestones.find(',', start);
        tokens.push_back(Trim(std::string_view(milestones)
                                  .substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    AdjustLevelTrackerTokens = std::move(tokens);
}

void AttributionTokens::TrackAdjustLevelMileStone(int index) const {
    if (!AdjustLevelTrackerTokens || AdjustLevelTrackerTokens->empty()) return;
    // A milestone beyond the configured tokens is skipped silently, so the list may be shorter
    // than the range of MilestoneIndex.
    if (index < 0 || static_cast<size_t>(index) >= AdjustLevelTrackerTokens->size()) return;
    const std::string& token = (*AdjustLevelTrackerTokens)[static_cast<size_t>(index)];
    try {
        Attribution().TrackEvent(token);
        kLog.Warn("ADJUST TrackRevenue {} {}", index, token);
    } catch (const std::exception& e) {
        // The result screen that asks for it must not go down with the service.
        kLog.Error("milestone {} not sent: {}", index, e.what());
    } catch (...) {
        kLog.Error("milestone {} not sent: unknown error", index);
    }
}

// Every fifth level up to 200 takes indexes 0 to 39, so level 5 gives 0 and level 200 gives 39.
// Each hundred from 300 to 800 follows on with 40 to 45, where the 37 makes 300 come right after
// 200. Levels between, such as 7 or 250, give nothing.
std::optional<int> AttributionTokens::MilestoneIndex(int level) {
    if (level >= 5 && level <= 200 && level % 5 == 0) return level / 5 - 1;
    if (level >= 300 && level <= 800 && level % 100 == 0) return level / 100 + 37;
    return std::nullopt;
}

}  // namespace cv
