// x' = (a x + c) mod 2^48; every draw takes
// the high bits of the new state.
#include "engine/platform/Random.h"

namespace engine::sys {
namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ull << 48) - 1;

std::uint64_t seedState(long seed) { return ((std::uint64_t(std::uint32_t(seed)) << 16) | 0x330E) & kMask; }

std::uint64_t state = seedState(0);

std::uint64_t next() {
    state = (kMultiplier * state + kIncrement) & kMask;
    return state;
}

}  // namespace

void srand48(long seed) { state = seedState(seed); }

long lrand48() { return long(next() >> 17); }

double drand48() { return double(next()) / double(1ull << 48); }

std::uint32_t arc4random() { return std::uint32_t(next() >> 16); }

float randomUnit() {
    // 24 bits, so that the float never rounds up to 1.
    return float(next() >> 24) / float(1u << 24);
}

float randomSigned() { return randomUnit() * 2.0f - 1.0f; }

}  // namespace engine::sys
