#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/random.h"

#include "engine/scene/math.h"

namespace cv {

struct Int2 {
    int x = 0, y = 0;
    constexpr bool operator==(const Int2&) const = default;
};

// Small numeric helpers; the random ones draw from one source per run.
struct FastMath {
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Sign(int x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
    static int Abs(int x) { return x < 0 ? -x : x; }
    static float Abs(float x) { return x >= 0 ? x : -x; }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
    static bool IsEqual(const std::vector<Int2>& a, const std::vector<Int2>& b) { return a == b; }
    static void Swap(int& a, int& b) { std::swap(a, b); }
    static void Swap(Int2& a, Int2& b) { std::swap(a, b); }

    // startIndex..endIndex inclusive in random order; empty when start > end.
    static std::vector<int> GetRandomizedOrderList(int startIndex, int endIndex);
    // A new list ordered by one random key per element.
    static std::vector<int> Shuffle(const std::vector<int>& list);
    // False at 0; else a uniform draw in [0, 1] is at most the probability.
    static bool GachaSucceeded(float probability);
    static std::vector<int>& ShuffleWithProbability(std::vector<int>& list, float probability);
    static float CosineSimilarity(Vec2 a, Vec2 b);

    // 1, -1 or 0 by year then month; DMY also by day of the month.
    using Date = std::chrono::year_month_day;
    static int MYComparision(Date t1, Date t2);
    static int DMYComparision(Date t1, Date t2);

    // The run's seeded random source.
    static Random& Rand();

    struct Bitmask {
        static int32_t OnBit(int32_t mask, int position);
        static int32_t OffBit(int32_t mask, int position);
        static bool IsOnBit(int32_t mask, int position);
        static int GetBit(int32_t mask, int position);
        static int GetOnBitAmount(int32_t mask);
        // Base-2 text without leading zeros; 32 digits when negative.
        static std::string ToString(int32_t mask);
    };
};

}  // namespace cv
