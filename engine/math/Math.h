/*
 * Declares the math vocabulary: aliases for glm types, static helper structs that act as
 * namespaces for them, and small value types for colours, boxes and rays. The helpers hold no
 * state and take their inputs by value or const reference, apart from the velocity that SmoothDamp
 * updates and the optional distance output of the ray test. One-line operations are inline here.
 * Names without a suffix clamp the blend factor to [0, 1], while the Unclamped variants
 * extrapolate.
 */
#pragma once
// Vector, quaternion and scalar helpers in the engine's left-handed space: x right, y up,
// z forward, angles in degrees, Euler order z then x then y (q = qy * qx * qz).
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// Components are plain floats and are not limited to [0, 1] by the operators. Equality is exact,
// with no tolerance.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    // Alpha is scaled too: white * 0.5 is half transparent as well as half bright.
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure (1, 1, 0): green is slightly below 1 and blue slightly above 0, so an exact
    // comparison with that colour fails.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the rounding step near 1. A test such as x < Epsilon on a
    // non-negative x therefore catches zero alone; use Approximately to compare computed values.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float MaxValue = 3.40282347e38f;

    // Expects lo <= hi. NaN fails both comparisons and passes through unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float DeltaAngle(float current, float target);
    static float SmoothStep(float from, float to, float t);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static bool Approximately(float a, float b);
    // Zero counts as positive, so the result is never 0. Code that multiplies by it keeps its
    // magnitude.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static int RoundToInt(float f);
    // Rounds toward negative infinity where a plain cast goes toward zero: -1.5 gives -2, not -1.
    // The value must fit in an int.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static float Round(float f);
};

struct Vec3 {
    static constexpr Vector3 zero{0, 0, 0};
    static constexpr Vector3 one{1, 1, 1};
    static constexpr Vector3 forward{0, 0, 1};
    static constexpr Vector3 back{0, 0, -1};
    static constexpr Vector3 up{0, 1, 0};
    static constexpr Vector3 down{0, -1, 0};
    static constexpr Vector3 right{1, 0, 0};
    static constexpr Vector3 left{-1, 0, 0};

    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
    // Order matters: Cross(up, forward) is right, and swapping the arguments gives left.
    // LookRotation depends on this order.
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
    static float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
    // Skips the square root, so compare it with a squared limit: for a range of 5, test against
    // 25.
    static float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
    static float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
    // A zero or tiny vector normalises to zero.
    static Vector3 Normalize(const Vector3& v);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    // Turns current toward target by at most maxRadians in direction and maxMagnitude in length.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians,
                                 float maxMagnitude);
    // Direction on the great circle, length linear, t clamped to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Beyond [0, 1] the direction keeps turning past b and the length keeps changing linearly, so
    // a far enough t can make the length negative and flip the vector.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Unsigned angle in degrees.
    static float Angle(const Vector3& from, const Vector3& to);
    // The axis settles only the sign; the size is the full angle between the vectors, not the
    // angle seen along the axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // Removes the part of v along the normal, which may have any non-zero length. A zero normal
    // leaves v unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // glm multiplies vectors component by component, so this is neither a dot nor a cross product.
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
    static Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
    static Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Equal when the squared distance is within the tolerance (1e-5 by default).
    static bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);
};

struct Vec2 {
    static constexpr Vector2 zero{0, 0};
    static constexpr Vector2 one{1, 1};
    static constexpr Vector2 up{0, 1};
    static constexpr Vector2 down{0, -1};
    static constexpr Vector2 right{1, 0};
    static constexpr Vector2 left{-1, 0};
    static float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
    static float Magnitude(const Vector2& v) { return std::sqrt(glm::dot(v, v)); }
    static float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
    static float Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }
    static Vector2 Normalize(const Vector2& v);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive is counter-clockwise with x right and y up.
    static float SignedAngle(const Vector2& from, const Vector2& to);
};

struct Quat {
    static constexpr Quaternion identity{1, 0, 0, 0};  // glm order: w, x, y, z

    // Degrees, applied z first, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Euler angles in degrees, each in [0, 360).
    static Vector3 EulerAngles(const Quaternion& q);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Maps local forward onto the given direction and leans local up toward the up argument. A
    // zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Divides by the squared length, so non-unit quaternions are inverted correctly, but a zero
    // one has no inverse.
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
    static Quaternion Normalize(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
    // Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Blends components and renormalises. The path matches Slerp but the turning speed is not
    // constant along it.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

// Axis-aligned box.
struct Bounds {
    Vector3 center{0, 0, 0};
    // Half the size on each axis. min() and max() are derived from it, so a negative component
    // puts min above max and Contains then rejects every point.
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    // Takes the full size, not the half size: a size of (2, 2, 2) stores extents of (1, 1, 1).
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // The corners are not sorted, so mn must not exceed mx on any axis.
    void SetMinMax(const Vector3& mn, const Vector3& mx);
    bool Contains(const Vector3& p) const;
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    // The amount is the total growth per axis: Expand(2) moves each face out by 1, so a size of 4
    // becomes 6. A negative amount shrinks the box.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Intersects(const Bounds& b) const;
    Vector3 ClosestPoint(const Vector3& p) const;
    // Slab test; distance along the (normalised) ray to the entry point, 0 when the origin is
    // inside. False when the ray misses.
    bool IntersectRay(const Vector3& origin, const Vector3& direction,
                      float* distance = nullptr) const;
};

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    // Normalising here makes the distance in GetPoint a length in world units: direction (0, 0, 5)
    // still puts GetPoint(2) two units away. Assigning the direction field later does not
    // normalise it, and a zero direction makes GetPoint return the origin.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Vec3::Normalize(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Staging data leaves a value unset with +inf, NaN or float max.
inline bool IsUnset(float v) { return !std::isfinite(v) || v >= 3.4028235e38f; }
// One unset component is enough to mark the whole vector as unset.
inline bool IsUnset(const Vector3& v) { return IsUnset(v.x) || IsUnset(v.y) || IsUnset(v.z); }

// Rotation, translation and scale to a matrix (column vectors, engine space).
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

}  // namespace engine
