/*
 * Expands a 64-bit seed into four 32-bit words and steps them to produce numbers; ranged draws are
 * built on NextU32, so each call moves the same shared state on.
 */
#include "platform/random.h"

namespace cv {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances its argument, here the local copy of the seed, so the two calls give
    // different halves.
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would give zeros for ever; splitmix never yields it, but be sure.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t Random::NextU32() {
    // The result comes from the state before it is stepped.
    uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Widened first because the difference can exceed int32_t: from -2147483648 to 2147483647 it
    // is 4294967295.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-and-reject: no modulo bias, and usually no second draw.
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6, so low values 0 to 3 are redrawn. It is always
        // below span, so the outer test skips the division in most draws.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(product >> 32));
}

}  // namespace cv
