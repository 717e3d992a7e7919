#pragma once
#include <cstdint>
#include <mutex>

namespace engine {

// Pseudo-random numbers (xorshift128). Integer ranges exclude the top, float ranges include
// both ends. One process-wide generator behind the static calls; Random::Generator objects
// are independent streams.
class Random {
public:
    class Generator {
    public:
        // Seeded from the process-wide generator's entropy source.
        Generator();
        explicit Generator(int32_t seed) { InitState(seed); }

        void InitState(int32_t seed);
        // [0, 1], both ends included.
        float Value();
        // [minInclusive, maxExclusive); min when the two are equal; (max, min] when max < min.
        int32_t Range(int32_t minInclusive, int32_t maxExclusive);
        // [minInclusive, maxInclusive].
        float Range(float minInclusive, float maxInclusive);
        uint32_t NextUInt();

    private:
        uint32_t s_[4] = {1, 2, 3, 4};
    };

    static void InitState(int32_t seed);
    static float value();
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A seed drawn from the operating system (fresh generators, the shared one's first use).
    static int32_t EntropySeed();
};

}  // namespace engine
