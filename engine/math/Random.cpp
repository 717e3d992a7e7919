/*
 * Produces pseudo-random integers and floats from a four-word xorshift state. NextUInt advances
 * the state, and Value and both Range methods map its output onto the wanted interval. The static
 * calls go to one shared generator behind a mutex, while a separate Generator takes no lock and
 * needs outside locking if threads share it. The same seed gives the same sequence.
 */
#include "engine/math/Random.h"

#include <random>

namespace engine {

namespace {
struct Shared {
    std::mutex mutex;
    Random::Generator gen{Random::EntropySeed()};
};
Shared& S() {
    // Never deleted, so the static calls still work while other static objects are being
    // destroyed.
    static Shared* s = new Shared();
    return *s;
}
}  // namespace

Random::Generator::Generator() { InitState(EntropySeed()); }

void Random::Generator::InitState(int32_t seed) {
    // Spreads one 32-bit seed over the four state words (never all zero).
    uint32_t x = static_cast<uint32_t>(seed);
    for (auto& w : s_) {
        w = x;
        x = 1812433253u * (x ^ (x >> 30)) + 1u;
    }
    // Xorshift cannot leave an all-zero state: it would return 0 forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::Generator::NextUInt() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

float Random::Generator::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int32_t Random::Generator::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Width as unsigned so the full int range fits; multiply-shift keeps it unbiased enough.
    if (minInclusive < maxExclusive) {
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        // The top half of the 64-bit product lies in 0 to span - 1: with span 6, a draw of
        // 0x80000000 gives 3.
        uint32_t r = static_cast<uint32_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32);
        return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + r);
    }
    // Reversed bounds count down from min: Range(5, 2) has span 3 and gives 5, 4 or 3.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    uint32_t r = static_cast<uint32_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) - r);
}

float Random::Generator::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding must not step past the ends.
    float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return v < lo ? lo : (v > hi ? hi : v);
}

void Random::InitState(int32_t seed) {
    std::lock_guard lock(S().mutex);
    S().gen.InitState(seed);
}

float Random::value() {
    std::lock_guard lock(S().mutex);
    return S().gen.Value();
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    std::lock_guard lock(S().mutex);
    return S().gen.Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    std::lock_guard lock(S().mutex);
    return S().gen.Range(minInclusive, maxInclusive);
}

int32_t Random::EntropySeed() {
    static std::random_device rd;
    // Separate from the shared generator's lock, because Generator's constructor calls this
    // without holding that one.
    static std::mutex m;
    std::lock_guard lock(m);
    return static_cast<int32_t>(rd());
}

}  // namespace engine
