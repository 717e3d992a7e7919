/*
 * Checks that seeded random streams repeat, that separate generators do not disturb each other or
 * the shared static stream, and that ranges respect their ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/math/Random.h"

using engine::Random;

namespace {

TEST(RandomTest, SeedsRepeatAndInstancesAreIndependent) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    Random::Generator other(42);
    for (int i = 0; i < 20; ++i) {
        // Draws on another generator leave the shared stream as it was.
        other.Value();
        EXPECT_EQ(Random::Range(0, 1000), first[i]) << i;
    }
    Random::Generator a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        // Two seeds may agree on a single draw by chance, so one difference among 20 is enough.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random::Generator g(1234);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        // Whole-number ranges leave out the upper end: Range(0, 3) gives 0, 1 or 2.
        int v = g.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        int n = g.Range(-5, -2);
        ASSERT_GE(n, -5);
        ASSERT_LT(n, -2);
        int r = g.Range(5, 2);  // reversed: (2, 5]
        ASSERT_GT(r, 2);
        ASSERT_LE(r, 5);
        // The span is 2^32 - 1, too large for a signed 32-bit difference.
        int w = g.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(w, INT32_MAX);
        float f = g.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(g.Range(4, 4), 4);
    EXPECT_EQ(g.Range(2.0f, 2.0f), 2.0f);
    // Roughly uniform: each of ten buckets near a tenth of the draws.
    std::vector<int> buckets(10);
    for (int i = 0; i < 100000; ++i) buckets[g.Range(0, 10)]++;
    // The standard deviation of a bucket is about 95, so 600 allows more than six of them.
    for (int n : buckets) EXPECT_NEAR(n, 10000, 600);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

}  // namespace
