#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace cv {

class Random;

// A range of whole numbers, both ends included.
struct MyRange {
    int32_t startRange = 0;
    int32_t endRange = 0;

    // A uniform draw from the range (the lower end when the ends are the wrong way round).
    int32_t Random(cv::Random& random) const;
    // Either end is 0.
    bool isEmpty() const { return startRange == 0 || endRange == 0; }
};

void to_json(nlohmann::json& out, const MyRange& range);
void from_json(const nlohmann::json& in, MyRange& range);

}  // namespace cv
