/*
 * Random orders, chance draws, date comparison and 32-bit mask helpers. The random ones take their
 * numbers from the one source behind Rand(), so how many draws they make, and in which order, is
 * part of their result: an added or dropped draw shifts what later callers get.
 * ShuffleWithProbability builds on GetRandomizedOrderList, and that on Shuffle.
 */
#include "core/util/fast_math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "core/prefs/device.h"
#include "platform/random.h"

namespace cv {
namespace {

// Wraps the position into 0..31: 33 means bit 1 and -1 means bit 31. A C++ remainder keeps the
// sign, hence the added 32 before the second one.
uint32_t BitOf(int position) {
    return 1u << static_cast<uint32_t>(((position % 32) + 32) % 32);
}

}  // namespace

Random& FastMath::Rand() {
    return Device::Rand();
}

std::vector<int> FastMath::GetRandomizedOrderList(int startIndex, int endIndex) {
    std::vector<int> list;
    for (int i = startIndex; i <= endIndex; ++i) list.push_back(i);
    return Shuffle(list);
}

std::vector<int> FastMath::Shuffle(const std::vector<int>& list) {
    // (key, position): equal keys keep their order.
    std::vector<std::pair<uint32_t, size_t>> keyed;
    keyed.reserve(list.size());
    // One draw per element, in list order, even for a single element.
    for (size_t i = 0; i < list.size(); ++i) keyed.emplace_back(Rand().NextU32() >> 1, i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> out;
    out.reserve(keyed.size());
    for (auto& [k, position] : keyed) out.push_back(list[position]);
    return out;
}

bool FastMath::GachaSucceeded(float probability) {
    // A draw of 0 would pass 0 <= 0, so zero leaves early, and uses no draw.
    if (probability == 0) return false;
    // [0, 1] with both ends included.
    int32_t draw = Rand().Range(0, (1 << 24) + 1);
    // Integers up to 2^24 are exact in a float, so the draw converts without rounding; at 0.25 the
    // draws 0 to 4194304 succeed.
    return static_cast<float>(draw) / static_cast<float>(1u << 24) <= probability;
}

std::vector<int>& FastMath::ShuffleWithProbability(std::vector<int>& list, float probability) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index + 1 < count; ++index) {
        std::vector<int> order = GetRandomizedOrderList(index + 1, count - 1);
        // The chance is split over the later positions: with 4 elements and 0.6, index 0 tries
        // three positions at 0.2 each, and several may swap in turn. The loop ends before the last
        // index, so the order has at least one entry to divide by.
        float p = probability / static_cast<float>(order.size());
        if (p == 0) continue;
        for (int idx : order)
            if (GachaSucceeded(p)) std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(idx)]);
    }
    return list;
}

float FastMath::CosineSimilarity(Vec2 a, Vec2 b) {
    float dot = a.x * b.x + a.y * b.y;
    return dot / std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
}

int FastMath::MYComparision(Date t1, Date t2) {
    if (t1.year() != t2.year()) return t1.year() > t2.year() ? 1 : -1;
    if (t1.month() != t2.month()) return t1.month() > t2.month() ? 1 : -1;
    return 0;
}

int FastMath::DMYComparision(Date t1, Date t2) {
    if (int by = MYComparision(t1, t2); by != 0) return by;
    if (t1.day() != t2.day()) return t1.day() > t2.day() ? 1 : -1;
    return 0;
}

int32_t FastMath::Bitmask::OnBit(int32_t mask, int position) {
    return static_cast<int32_t>(static_cast<uint32_t>(mask) | BitOf(position));
}
int32_t FastMath::Bitmask::OffBit(int32_t mask, int position) {
    return static_cast<int32_t>(static_cast<uint32_t>(mask) & ~BitOf(position));
}
bool FastMath::Bitmask::IsOnBit(int32_t mask, int position) {
    return (static_cast<uint32_t>(mask) & BitOf(position)) != 0;
}
int FastMath::Bitmask::GetBit(int32_t mask, int position) {
    return IsOnBit(mask, position) ? 1 : 0;
}
int FastMath::Bitmask::GetOnBitAmount(int32_t mask) {
    return std::popcount(static_cast<uint32_t>(mask));
}
std::string FastMath::Bitmask::ToString(int32_t mask) {
    auto bits = static_cast<uint32_t>(mask);
    if (bits == 0) return "0";
    std::string text;
    // Takes the lowest bit first and puts each digit in front: 6 grows as "0", "10", "110". The
    // shift is unsigned, so a negative mask also runs down to zero.
    for (; bits; bits >>= 1) text.insert(text.begin(), (bits & 1) ? '1' : '0');
    return text;
}

}  // namespace cv
