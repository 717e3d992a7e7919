/*
 * Checks vector, quaternion, scalar and bounds functions against results that can be worked out by
 * hand. Most cases sit in tables whose rows carry a label, printed on failure, with the expected
 * value and either a function to call or a result already computed. Vectors are compared by
 * distance and scalars by absolute difference, as float results are seldom exact. Separate tests
 * cover what takes several steps or a range of inputs: Euler round trips, damped motion, bounds
 * with rays, and unset markers. Throughout, +y is up, +z forward and +x right, with angles in
 * degrees except in the vector RotateTowards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/Math.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(const Vector3& got, const Vector3& want, float tol = 1e-4f) {
    // Measures the length of the difference, not each axis alone. A NaN in the result makes the
    // comparison false, so it counts as a failure.
    if (Vec3::Magnitude(got - want) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", "
           << want.y << ", " << want.z << ")";
}

// The sine and cosine of 45 degrees, about 0.7071: each component of a unit vector halfway between
// two axes.
const float s = std::sqrt(0.5f);

TEST(MathTest, VectorResultsTable) {
    struct Case {
        const char* what;
        // Held as a function so each result is computed in the loop at the end, next to its label.
        std::function<Vector3()> got;
        Vector3 want;
    };
    const std::vector<Case> cases = {
        // Euler: degrees, z then x then y; positive y turns +z toward +x.
        {"Euler(0,90,0) * forward", [] { return Quat::Euler(0, 90, 0) * Vec3::forward; },
         Vec3::right},
        {"Euler(90,0,0) * forward", [] { return Quat::Euler(90, 0, 0) * Vec3::forward; },
         Vec3::down},
        {"Euler(0,0,90) * right", [] { return Quat::Euler(0, 0, 90) * Vec3::right; }, Vec3::up},
        {"Euler(0,90,90) * up (z before y)", [] { return Quat::Euler(0, 90, 90) * Vec3::up; },
         Vec3::forward},
        {"Euler(90,90,0) * forward (x before y)",
         [] { return Quat::Euler(90, 90, 0) * Vec3::forward; }, Vec3::down},
        {"z before x: Euler(90,0,90) * right", [] { return Quat::Euler(90, 0, 90) * Vec3::right; },
         Vec3::forward},
        // LookRotation maps forward onto the view direction and keeps up as near as it can.
        {"LookRotation(right) * forward",
         [] { return Quat::LookRotation(Vec3::right) * Vec3::forward; }, Vec3::right},
        {"LookRotation(right) * right",
         [] { return Quat::LookRotation(Vec3::right) * Vec3::right; }, Vec3::back},
        {"LookRotation(back) * right", [] { return Quat::LookRotation(Vec3::back) * Vec3::right; },
         Vec3::left},
        {"LookRotation(forward, tilted up) * up",
         [] {
             // The tilted up is already at right angles to the view direction, so it only has to
             // be normalised: (1, 1, 0) becomes (s, s, 0).
             return Quat::LookRotation(Vec3::forward, {1, 1, 0}) * Vec3::up;
         },
         {s, s, 0}},
        {"LookRotation(zero) is identity",
         [] { return Quat::LookRotation(Vec3::zero) * Vec3::forward; }, Vec3::forward},
        // Turning toward a target.
        {"RotateTowards limited by angle and length",
         [] {
             // The vectors are 90 degrees apart. The turn stops at 45 and the length may grow by
             // 1, from 2 to 3, hence 3 along the diagonal.
             return Vec3::RotateTowards({2, 0, 0}, {0, 0, 5}, Mathf::PI / 4, 1.0f);
         },
         {3 * s, 0, 3 * s}},
        {"RotateTowards reaching the target",
         [] {
             // 2 radians exceeds the quarter turn and 10 exceeds the length change of 3, so
             // neither limit applies.
             return Vec3::RotateTowards({2, 0, 0}, {0, 0, 5}, 2.0f, 10.0f);
         },
         {0, 0, 5}},
        {"Quat.RotateTowards limited to 30 degrees",
         [] {
             // A 30 degree turn about y takes forward to (sin 30, 0, cos 30).
             return Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 30) * Vec3::forward;
         },
         {0.5f, 0, std::sqrt(3.0f) / 2}},
        {"Quat.RotateTowards within the limit",
         [] {
             return Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 120) * Vec3::forward;
         },
         Vec3::right},
        {"MoveTowards steps",
         [] {
             return Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3);
         },
         {3, 0, 0}},
        {"MoveTowards stops at the target",
         [] {
             return Vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3);
         },
         {1, 0, 0}},
        // Slerp of unnormalised vectors: great-circle direction, linear length, clamped factor.
        {"Slerp halfway",
         [] {
             // The direction is halfway round the quarter turn and the length halfway from 2 to 4,
             // which is 3.
             return Vec3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
         },
         {3 * s, 0, 3 * s}},
        {"Slerp clamps t",
         [] {
             return Vec3::Slerp({2, 0, 0}, {0, 0, 4}, 2.0f);
         },
         {0, 0, 4}},
        {"SlerpUnclamped extrapolates length",
         [] {
             // At twice the way the quarter turn becomes a half turn, pointing to -x, and the
             // length is 2 + 2 * (4 - 2) = 6.
             return Vec3::SlerpUnclamped({2, 0, 0}, {0, 0, 4}, 2.0f);
         },
         {-6, 0, 0}},
        {"Lerp clamps",
         [] {
             return Vec3::Lerp({0, 0, 0}, {2, 0, 0}, 1.5f);
         },
         {2, 0, 0}},
        {"LerpUnclamped extrapolates",
         [] {
             return Vec3::LerpUnclamped({0, 0, 0}, {2, 0, 0}, 1.5f);
         },
         {3, 0, 0}},
        {"ProjectOnPlane",
         [] {
             // The normal has length 5 on purpose: the projection must allow for its length, or y
             // would not come out as 0.
             return Vec3::ProjectOnPlane({1, 2, 3}, {0, 5, 0});
         },
         {1, 0, 3}},
        {"Reflect",
         [] {
             return Vec3::Reflect({1, -1, 0}, Vec3::up);
         },
         {1, 1, 0}},
        {"Normalize zero", [] { return Vec3::Normalize(Vec3::zero); }, Vec3::zero},
        {"Normalize tiny",
         [] {
             // A length this small is treated as zero, so the result is the zero vector and not a
             // unit vector along x.
             return Vec3::Normalize({1e-6f, 0, 0});
         },
         Vec3::zero},
        {"Normalize",
         [] {
             return Vec3::Normalize({0, 0, -7});
         },
         Vec3::back},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(c.got(), c.want)) << c.what;
}

TEST(MathTest, ScalarResultsTable) {
    struct Case {
        const char* what;
        float got;
        float want;
    };
    // The velocity SmoothDamp keeps between steps. It is declared ahead of the table because the
    // lambda in the last row runs while the table is being filled.
    float v = 0;
    // Wrapping is where these rows are easiest to get wrong. Repeat(-1, 360) is 359, where a plain
    // remainder would give -1. DeltaAngle takes the short way: 630 is 270 past a full turn, so
    // -90, while an exact half turn stays +180. MoveTowardsAngle from 350 to 10 goes up through
    // 360, so a step of 5 gives 355. For opposite vectors Slerp is checked by length alone, as
    // many planes of rotation fit.
    const Case cases[] = {
        {"Angle", Vec3::Angle({1, 0, 0}, {1, 1, 0}), 45},
        {"Angle with zero", Vec3::Angle(Vec3::zero, {1, 0, 0}), 0},
        {"SignedAngle forward to right about up",
         Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90},
        {"SignedAngle forward to left about up",
         Vec3::SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90},
        {"SignedAngle about down flips", Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::down),
         -90},
        {"Slerp of opposite vectors keeps the linear length",
         Vec3::Magnitude(Vec3::Slerp({1, 0, 0}, {-3, 0, 0}, 0.5f)), 2},
        {"Quat.Angle", Quat::Angle(Quat::identity, Quat::Euler(0, 0, 60)), 60},
        {"Clamp01 high", Mathf::Clamp01(1.5f), 1},
        {"Clamp01 low", Mathf::Clamp01(-0.5f), 0},
        {"Repeat negative", Mathf::Repeat(-1, 360), 359},
        {"Repeat over", Mathf::Repeat(725, 360), 5},
        {"DeltaAngle across zero", Mathf::DeltaAngle(350, 10), 20},
        {"DeltaAngle back across zero", Mathf::DeltaAngle(10, 350), -20},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0, 180), 180},
        {"DeltaAngle over a turn", Mathf::DeltaAngle(0, 540 + 90), -90},
        {"Lerp clamps", Mathf::Lerp(0, 10, 2), 10},
        {"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 2), 20},
        {"InverseLerp", Mathf::InverseLerp(10, 20, 15), 0.5f},
        {"MoveTowardsAngle wraps", Mathf::MoveTowardsAngle(350, 10, 5), 355},
        {"SmoothDamp reaches target, no overshoot",
         [&] {
             // 500 steps of 0.02 make 10 seconds, long against a smoothing time of 0.3, so the
             // value should have settled.
             float x = 0;
             for (int i = 0; i < 500; ++i)
                 x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 0.02f);
             return x;
         }(),
         10},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-3f) << c.what;

    // The first pair differs by about one float step at 1, the second by far more than rounding
    // explains.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{30, 60, 45}, {10, 350, 200}, {300, 20, 5}, {0, 0, 0}, {89, 10, 0}};
    for (auto e : angles) {
        Vector3 back = Quat::EulerAngles(Quat::Euler(e));
        // Compares rotations and not the angles, because different triples can mean the same turn:
        // (100, 0, 0) equals (80, 180, 180).
        EXPECT_LT(Quat::Angle(Quat::Euler(back), Quat::Euler(e)), 0.05f)
            << e.x << " " << e.y << " " << e.z;
        for (int i = 0; i < 3; ++i) {
            // Each angle must be wrapped into 0 up to but not including 360.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // With x well away from 90 degrees the same triple comes back, so here the angles themselves
    // can be compared.
    EXPECT_TRUE(Near(Quat::EulerAngles(Quat::Euler(30, 60, 45)), {30, 60, 45}, 1e-3f));
}

// The speed limit holds for the length of the movement, not per axis.
TEST(MathTest, SmoothDampVectorKeepsToMaxSpeed) {
    Vector3 pos(0), vel(0);
    const Vector3 target(100, 100, 100);
    const float maxSpeed = 2.0f;
    // 50 steps of 0.02 last one second, so at 2 units a second the path is at most 2 long. A limit
    // applied to each axis would let the diagonal reach about 3.46. The lower bound of 1.6 shows
    // that the limit is nearly used up.
    for (int i = 0; i < 50; ++i) pos = Vec3::SmoothDamp(pos, target, vel, 0.1f, maxSpeed, 0.02f);
    EXPECT_LE(Vec3::Magnitude(pos), maxSpeed * 1.0f + 1e-3f);
    EXPECT_GT(Vec3::Magnitude(pos), maxSpeed * 0.8f);
    EXPECT_TRUE(Near(Vec3::Normalize(pos), Vec3::Normalize(target)));
    // Close in it settles exactly on the target.
    pos = {0.1f, 0, 0};
    // The first run leaves a velocity toward the far target, which would carry over into this one.
    vel = Vector3(0);
    for (int i = 0; i < 300; ++i)
        pos = Vec3::SmoothDamp(pos, Vec3::zero, vel, 0.1f, maxSpeed, 0.02f);
    EXPECT_TRUE(Near(pos, Vec3::zero, 1e-5f));
}

TEST(MathTest, BoundsContainEncapsulateAndRays) {
    Bounds b({0, 1, 0}, {2, 2, 2});  // min (-1, 0, -1), max (1, 2, 1)
    // A corner of the box: points on the faces count as inside.
    EXPECT_TRUE(b.Contains({1, 2, 1}));
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_FALSE(b.Contains({0, -0.01f, 0}));
    Bounds e = b;
    e.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(Near(e.min(), {-1, 0, -1}));
    EXPECT_TRUE(Near(e.max(), {3, 2, 1}));
    // This box spans y from -5.5 to -4.5, so the minimum drops to -5.5, while x and z are already
    // covered.
    e.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
    EXPECT_TRUE(Near(e.min(), {-1, -5.5f, -1}));

    struct Ray {
        const char* what;
        Vector3 origin, dir;
        bool hit;
        float distance;
    };
    // Distances are lengths in space, not multiples of the direction given, so a direction of
    // length 10 still yields 4. The diagonal ray enters at (-1, 1, -1), 2 * sqrt(2) from its
    // start. A start inside gives 0, and a ray along an edge counts as a hit.
    const Ray rays[] = {
        {"straight hit", {0, 1, -5}, {0, 0, 1}, true, 4},
        {"unnormalised direction", {0, 1, -5}, {0, 0, 10}, true, 4},
        {"diagonal hit", {-3, 1, -3}, {1, 0, 1}, true, 2 * std::sqrt(2.0f)},
        {"miss beside", {0, 5, -5}, {0, 0, 1}, false, 0},
        {"pointing away", {0, 1, -5}, {0, 0, -1}, false, 0},
        {"parallel outside a slab", {2, 1, -5}, {0, 0, 1}, false, 0},
        {"from inside", {0, 1, 0}, {1, 0, 0}, true, 0},
        {"grazing an edge", {1, 2, -5}, {0, 0, 1}, true, 4},
    };
    for (const auto& r : rays) {
        // No expected distance is negative, so a hit that leaves this unwritten fails the check.
        // On a miss the value is not looked at.
        float d = -1;
        EXPECT_EQ(b.IntersectRay(r.origin, r.dir, &d), r.hit) << r.what;
        if (r.hit) {
            EXPECT_NEAR(d, r.distance, 1e-4f) << r.what;
        }
    }
}

TEST(MathTest, IsUnsetMarksStagingGaps) {
    EXPECT_TRUE(IsUnset(std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(IsUnset(-std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(IsUnset(std::numeric_limits<float>::quiet_NaN()));
    // The largest finite float counts as unset along with infinities and NaN, while -3.4e38,
    // slightly smaller in size, is still an ordinary value.
    EXPECT_TRUE(IsUnset(3.4028235e38f));
    EXPECT_FALSE(IsUnset(1e38f));
    EXPECT_FALSE(IsUnset(-3.4e38f));
    // One unset component is enough to mark the whole vector.
    EXPECT_TRUE(IsUnset(Vector3(0, std::numeric_limits<float>::infinity(), 0)));
    EXPECT_FALSE(IsUnset(Vector3(1, 2, 3)));
}

}  // namespace
