/*
 * Maps progress from 0 to 1 onto shaped curves, and names onto curves. Evaluate pins both ends and
 * computes the curve between; the bounce cases share OutBounce by mirroring or halving it.
 * ParseEase finds an Ease by position in a name table, which ties that table to the order of the
 * enum.
 */
#include "engine/anim/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace cv {

namespace {
// This value lets a Back curve pass its end by about 10%: OutBack peaks near 1.1 at t = 0.58.
constexpr float kBack = 1.70158f;
// Each half of InOutBack is scaled to half height, so the constant is larger to keep the overshoot
// near 10%.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPiF = 3.14159265358979f;

// Four parabolas joined where they reach 1. Each later branch first shifts t to the middle of its
// arc and then returns the comma's right-hand side: at t = 0.5 the shift gives -0.045 and the
// result is 7.5625 * 0.00207 + 0.75 = 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends matter for curves whose formula misses them: InExpo at 0 would give 2^-10, about
    // 0.001, and OutExpo at 1 about 0.999.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPiF / 2);
        case Ease::OutSine:
            return std::sin(t * kPiF / 2);
        case Ease::InOutSine:
            return -(std::cos(kPiF * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        // The first half runs the In curve at double speed and half height, the second its mirror
        // image: 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPiF / 3));
        // A sine with a period of 0.3 in t swings around 1 while its size halves every 0.1: t =
        // 0.15 gives 1 + 2^-1.5, about 1.35.
        case Ease::OutElastic:
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPiF / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPiF / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // The index of a name is cast to Ease, so the order and the 31 entries must match the enum:
    // "outback" sits at 23, as OutBack does.
    static constexpr std::array<std::string_view, 31> kNames = {
        "linear",    "insine",     "outsine",    "inoutsine",    "inquad",     "outquad",   "inoutquad",  "incubic",
        "outcubic",  "inoutcubic", "inquart",    "outquart",     "inoutquart", "inquint",   "outquint",   "inoutquint",
        "inexpo",    "outexpo",    "inoutexpo",  "incirc",       "outcirc",    "inoutcirc", "inback",     "outback",
        "inoutback", "inelastic",  "outelastic", "inoutelastic", "inbounce",   "outbounce", "inoutbounce"};
    // Digits, spaces and signs are dropped, not refused: "out back 2" also reads as OutBack.
    std::string folded;
    for (char ch : name)
        if (std::isalpha(static_cast<unsigned char>(ch))) folded += static_cast<char>(std::tolower(ch));
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == folded) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace cv
