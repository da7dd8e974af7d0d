#pragma once
#include <optional>
#include <string_view>

namespace cv {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t runs from 0 to 1; the result starts at 0 and ends at 1 (and may overshoot between).
float Evaluate(Ease ease, float t);
// "outBack", "OutBack" or "out-back"; nothing for a name it does not know.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace cv
