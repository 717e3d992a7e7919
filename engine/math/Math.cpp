/*
 * Implements the scalar, vector, quaternion and box operations on top of glm. The scalar helpers
 * carry much of the rest: clamping of t, angle wrapping and stepping are reused by the colour,
 * vector and rotation code. Vectors are split into length and direction where the two must change
 * separately, and rotations are blended on unit quaternions. Degenerate input such as zero vectors
 * or parallel axes is mostly caught before a division or acos and given a defined result. Nothing
 * is kept between calls, so damping state lives with the caller.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// ---- Mathf ----

float Mathf::InverseLerp(float a, float b, float v) {
    // An empty range would divide by zero. A reversed range works: a=20, b=10, v=15 gives -5 / -10
    // = 0.5.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// floor, unlike truncation, wraps negatives upward: t=-30 with length 360 gives -30 + 360 = 330.
// The clamp catches rounding that lands just outside the range. The length must not be zero.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a cycle of twice the length: t=5 with length 3 stays 5 in [0, 6], then 3 - |5 - 3| = 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed turn, in (-180, 180]: from 350 to 10 gives 20, and from 10 to 350 gives 340 -
// 360 = -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target avoids overshoot and jitter around it. A negative maxDelta
    // skips this for distinct values and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Restates the target on the short side of current, so the result may leave [0, 360): from 350
    // toward 10 by 15, the target becomes 370 and the result is 365.
    target = current + delta;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t² - 2t³ has zero slope at both ends, so motion eases in and out: t=0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Steps a critically damped spring. The caller must keep velocity between calls and pass it back
// unchanged, since it is both input and output.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Polynomial approximation of e^-x; for positive x it stays between 0 and 1, so a long frame
    // does not blow up.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // The spring pulls toward a point no further than maxChange away, which limits speed.
    // originalTo keeps the real target for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the real target in the direction of travel; it then stops
    // there.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // output already equals the target, so velocity becomes 0 in both arms; the test avoids 0
        // / 0.
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000. The tiny floor lets two zeros pass
    // the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Mathf::Round(float f) { return std::nearbyint(f); }  // ties to even
int Mathf::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

// ---- Vec3 ----

Vector3 Vec3::Normalize(const Vector3& v) {
    float m = Magnitude(v);
    // A NaN length also fails this test and yields zero. Callers below rely on the exact zero to
    // detect a missing direction.
    return m > 1e-5f ? v / m : Vector3(0);
}

Vector3 Vec3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 Vec3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 to = target - current;
    float sq = SqrMagnitude(to);
    // The sign test is needed because squaring would hide a negative maxDelta, which moves away
    // from the target. The zero test prevents a division by zero in that case.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float dist = std::sqrt(sq);
    return current + to / dist * maxDelta;
}

namespace {

Vector3 AnyOrthogonal(const Vector3& v) {
    Vector3 axis = glm::cross(v, Vec3::up);
    // When v lies along up, the first cross product vanishes, so right serves instead.
    if (Vec3::SqrMagnitude(axis) < 1e-8f) axis = glm::cross(v, Vec3::right);
    return Vec3::Normalize(axis);
}

// Rotates unit vector a toward unit vector b by the given angle in radians.
Vector3 TurnToward(const Vector3& a, const Vector3& b, float radians) {
    Vector3 axis = glm::cross(a, b);
    // Parallel or opposite vectors have no unique turning axis; for a half turn, any perpendicular
    // one will do.
    if (Vec3::SqrMagnitude(axis) < 1e-12f) axis = AnyOrthogonal(a);
    return glm::angleAxis(radians, glm::normalize(axis)) * a;
}

}  // namespace

Vector3 Vec3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadians,
                            float maxMagnitude) {
    float cm = Magnitude(current);
    float tm = Magnitude(target);
    if (cm > 1e-5f && tm > 1e-5f) {
        Vector3 cn = current / cm;
        Vector3 tn = target / tm;
        // Rounding can push the dot product of unit vectors slightly past 1, where acos returns
        // NaN.
        float dot = std::clamp(glm::dot(cn, tn), -1.0f, 1.0f);
        float angle = std::acos(dot);
        Vector3 dir = tn;
        if (angle > maxRadians) dir = TurnToward(cn, tn, maxRadians);
        float mag = Mathf::MoveTowards(cm, tm, maxMagnitude);
        return Normalize(dir) * mag;
    }
    // With a near-zero vector on either side there is no direction to turn, so the step is a
    // straight line.
    return MoveTowards(current, target, maxMagnitude);
}

// Direction and length are blended apart: from (2,0,0) to (0,4,0) at t=0.5 the result points 45
// degrees between them with length 3. Interpolating the points directly would give a length of
// about 2.24.
Vector3 Vec3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float am = Magnitude(a);
    float bm = Magnitude(b);
    if (am < 1e-5f || bm < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 an = a / am;
    Vector3 bn = b / bm;
    float dot = std::clamp(glm::dot(an, bn), -1.0f, 1.0f);
    float angle = std::acos(dot);
    float len = am + (bm - am) * t;
    // Nearly equal directions give a cross product too short for a reliable axis, and a straight
    // blend is accurate there.
    if (angle < 1e-5f) return Normalize(LerpUnclamped(an, bn, t)) * len;
    return Normalize(TurnToward(an, bn, angle * t)) * len;
}

Vector3 Vec3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Vec3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    float dot = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    // A cross product pointing along the axis counts as positive, so forward to right about up is
    // +90. Sign(0) is 1, so opposite vectors give +180.
    return angle * Mathf::Sign(s);
}

Vector3 Vec3::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = SqrMagnitude(onNormal);
    if (sq < Mathf::Epsilon) return Vector3(0);
    // Dividing by the squared length lets onNormal have any length: (3,4,0) onto (2,0,0) is 2 * 6
    // / 4 = 3 along x.
    return onNormal * (glm::dot(v, onNormal) / sq);
}

Vector3 Vec3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vec3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Expects a unit normal: (1,-1,0) off (0,1,0) becomes (1,1,0). Another length would scale the
    // correction.
    return -2.0f * glm::dot(normal, direction) * normal + direction;
}

Vector3 Vec3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vec3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                         float smoothTime, float maxSpeed, float deltaTime) {
    // The speed limit bounds the length of the change, not each axis on its own.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = SqrMagnitude(change);
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    Vector3 to = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = to + (change + temp) * exp;
    // Positive when output lies beyond the target along the line of approach, the vector
    // counterpart of the scalar overshoot test.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = Vector3(0);
    }
    return output;
}

bool Vec3::Approximately(const Vector3& a, const Vector3& b, float tolerance) {
    // Both sides are squared, so tolerance is a plain distance: with 1e-5, points 0.001 apart are
    // not equal.
    return SqrMagnitude(a - b) < tolerance * tolerance;
}

// ---- Vec2 ----

Vector2 Vec2::Normalize(const Vector2& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector2(0);
}

Vector2 Vec2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector2 Vec2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    Vector2 to = target - current;
    float sq = SqrMagnitude(to);
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    return current + to / std::sqrt(sq) * maxDelta;
}

float Vec2::Angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vec2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product gives the sign, positive counter-clockwise: right to up is +90.
    float s = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * s;
}

// ---- Quat ----

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vec3::Normalize(axis);
    // An axis too short to have a direction means no rotation.
    if (Vec3::SqrMagnitude(n) == 0.0f) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Quat::Euler(float x, float y, float z) {
    // qy * qx * qz of the three axis rotations, with the products of their zero components
    // left out (the rest are the same operations in the same order).
    const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f,
                hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // These four are qy * qx; the return line multiplies them by qz. For Euler(0, 90, 0) the
    // result is about w=0.707, y=0.707, with x and z zero.
    const float aw = cy * cx, ax = cy * sx, ay = sy * cx, az = -(sy * sx);
    return Quaternion(aw * cz - az * sz, ax * cz + ay * sz, ay * cz - ax * sz, aw * sz + az * cz);
}

namespace {
float Wrap360(float deg) {
    // fmod keeps the sign, so -90 needs the added turn to become 270. Values within 1e-4 of 360
    // snap to 0, which keeps a tiny negative angle from reading as almost a full turn.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
}  // namespace

Vector3 Quat::EulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; rotation = Ry * Rx * Rz.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // asin limits x to -90..90 before wrapping, so a triple may come back in another form: (100,
    // 0, 0) returns as about (80, 180, 180), the same rotation.
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at ±90, y and z turn about the same line and cannot be told apart, so z is fixed
        // at 0 and y takes the whole turn.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec3::Normalize(forward);
    if (Vec3::SqrMagnitude(f) == 0.0f) return identity;
    Vector3 r = glm::cross(up, f);
    // up parallel to the view direction leaves the roll undefined, so the shortest turn from
    // forward is used.
    if (Vec3::SqrMagnitude(r) < 1e-12f) return FromToRotation(Vec3::forward, f);
    r = glm::normalize(r);
    // Recomputing up from the other two axes makes the basis orthogonal even when the given up is
    // tilted.
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec3::Normalize(from);
    Vector3 b = Vec3::Normalize(to);
    if (Vec3::SqrMagnitude(a) == 0.0f || Vec3::SqrMagnitude(b) == 0.0f) return identity;
    return glm::rotation(a, b);
}

Quaternion Quat::Normalize(const Quaternion& q) {
    float len = std::sqrt(glm::dot(q, q));
    if (len < Mathf::Epsilon) return identity;
    return q / len;
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, hence the factor 2 below. Both inputs should be unit length.
    float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Rotations closer than roughly 0.16 degrees read as 0, since acos is too coarse that near 1.
    // RotateTowards then returns its target.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping one sign keeps the blend on the shorter way round.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1.0f - t) + bb * t);
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Turns the limit into a fraction: 90 degrees apart with a limit of 30 gives t = 1/3. The cap
    // at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

// ---- Bounds ----

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// The current box always stays included, so growing a default-built one keeps the origin inside.
// Start from a first point if that is unwanted.
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
}

bool Bounds::Intersects(const Bounds& b) const {
    Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
    // Boxes that merely touch count as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
           a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

// Intersects the ray's entry and exit distances over the three axes. For a box centred at (0,0,5)
// with size 2 and a ray from the origin along z, z gives 4 and 6, so distance is 4.
bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float* distance) const {
    Vector3 d = Vec3::Normalize(direction);
    Vector3 mn = min(), mx = max();
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            // A ray parallel to this pair of faces can hit only if it starts between them;
            // dividing by its zero component would be meaningless.
            if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (mn[i] - origin[i]) * inv;
        float t2 = (mx[i] - origin[i]) * inv;
        // A negative direction meets the max face first.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // The whole box lies behind the origin.
    if (tmax < 0.0f) return false;
    if (distance) *distance = std::max(tmin, 0.0f);
    return true;
}

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns applies scale first, then rotation, then translation.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

}  // namespace engine
