/*
 * Draws a whole number from a range and carries the range to and from JSON.
 */
#include "events/framework/my_range.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/random.h"

namespace cv {

int32_t MyRange::Random(cv::Random& random) const {
    int32_t low = std::min(startRange, endRange);
    int32_t high = std::max(startRange, endRange);
    // Range leaves out its upper end, hence the + 1. The ends may come in either order: 5 and 2
    // draw from 2 to 5.
    return random.Range(low, high + 1);
}

void to_json(nlohmann::json& out, const MyRange& range) {
    out = nlohmann::json{{"startRange", range.startRange}, {"endRange", range.endRange}};
}

void from_json(const nlohmann::json& in, MyRange& range) {
    // Both ends are required: a missing one throws.
    range.startRange = in.at("startRange").get<int32_t>();
    range.endRange = in.at("endRange").get<int32_t>();
}

}  // namespace cv
