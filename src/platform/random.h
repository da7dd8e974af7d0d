#pragma once
#include <cstdint>
#include <span>
#include <utility>

namespace cv {

// The game's random source: xoshiro128** seeded through splitmix64. Every number comes from integer
// arithmetic written here, so one seed gives the same run on every machine and library (the standard
// distributions differ between libraries).
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // A whole number in [min, max); min when the range is empty. Unbiased.
    int32_t Range(int32_t min, int32_t max);
    // A float in [0, 1), on a grid of 2^-24.
    float Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
    // A float in [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }
    bool Chance(float probability) { return Value() < probability; }

    template <class T>
    void Shuffle(std::span<T> items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int32_t>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    uint32_t state_[4];
};

}  // namespace cv
