#include <gtest/gtest.h>

#include "game/simulation/PhysicsUtils.h"

namespace cricket {
namespace {

using engine::Vector3;

TEST(PhysicsUtilsTest, SquareDistanceIgnoresHeight) {
    EXPECT_FLOAT_EQ(PhysicsUtils::SquareDistanceInXZPlane({0, 5, 0}, {3, 0, 4}), 25.0f);
}

TEST(PhysicsUtilsTest, NearestPointOnFiniteLine) {
    struct Case {
        Vector3 start, end, point, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {15, 3, 0}, {10, 0, 0}},  // beyond the end: clamped
        {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}, {4, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {-2, 1, 1}, {0, 0, 0}},  // before the start
        {{2, 1, 2}, {2, 1, 2}, {5, 5, 5}, {2, 1, 2}},    // degenerate segment gives start
        {{0, 0, 0}, {0, 4, 0}, {1, 3, 1}, {0, 3, 0}},    // full 3D, not only XZ
    };
    for (const auto& c : cases) {
        const Vector3 r = PhysicsUtils::NearestPointOnFiniteLine(c.start, c.end, c.point);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
}

TEST(PhysicsUtilsTest, OrientationTruncatesTurnValue) {
    struct Case {
        Vector3 p, q, r;
        int expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 10}, {5, 0, 5.05f}, 0},  // turn value -0.5: collinear
        {{0, 0, 0}, {10, 0, 10}, {5, 0, 7}, 2},      // turn value -20
        {{0, 0, 0}, {10, 0, 10}, {5, 0, 3}, 1},      // turn value 20
        {{0, 0, 0}, {10, 0, 0}, {3, 0, 0.099f}, 0},  // just under one square metre
        {{0, 0, 0}, {10, 0, 0}, {3, 0, 0.2f}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhysicsUtils::Orientation(c.p, c.q, c.r), c.expected) << c.r.x << "," << c.r.z;
}

TEST(PhysicsUtilsTest, DoIntersect) {
    struct Case {
        const char* what;
        Vector3 p1, q1, p2, q2;
        bool expected;
    };
    const Case cases[] = {
        {"right angles", {0, 0, -5}, {0, 0, 5}, {-5, 0, 0}, {5, 0, 0}, true},
        {"parallel 2 m apart", {0, 0, 0}, {10, 0, 0}, {0, 0, 2}, {10, 0, 2}, false},
        {"heights ignored", {0, 9, -5}, {0, -3, 5}, {-5, 0, 0}, {5, 4, 0}, true},
        {"apart, not crossing", {0, 0, 0}, {2, 0, 2}, {10, 0, 0}, {10, 0, 9}, false},
        {"touch at an end", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 10}, true},
        {"collinear overlap", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, true},
        // Tolerance: the short segment does not touch the long one but counts as meeting it.
        {"tolerance: near point in box",
         {0, 0, 0},
         {10, 0, 10},
         {5, 0, 5.05f},
         {5, 0, 5.06f},
         true},
        // All four turn values collinear, yet no end inside the other's box.
        {"tolerance: no end in box", {0, 0, 0}, {10, 0, 0}, {3, 0, 0.01f}, {3, 0, 0.02f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PhysicsUtils::DoIntersect(c.p1, c.q1, c.p2, c.q2), c.expected) << c.what;
        EXPECT_EQ(PhysicsUtils::DoIntersect(c.p2, c.q2, c.p1, c.q1), c.expected)
            << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace cricket
