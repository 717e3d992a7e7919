/*
 * Projects points onto segments in 3D and tests segments for crossing in the XZ plane, where
 * DoIntersect compares the turns Orientation reports and uses OnSegment to settle the collinear
 * cases.
 */
#include "game/simulation/PhysicsUtils.h"

#include <algorithm>
#include <cmath>

namespace cricket {

using engine::Vector3;

Vector3 PhysicsUtils::NearestPointOnFiniteLine(const Vector3& start, const Vector3& end,
                                               const Vector3& pnt) {
    const Vector3 d = end - start;
    const float len = engine::Vec3::Magnitude(d);
    const Vector3 u = engine::Vec3::Normalize(d);
    // Clamping keeps the result between the ends: on a segment from x 0 to x 10, a point at x 12
    // projects to 12 and is cut back to 10.
    const float t = std::clamp(engine::Vec3::Dot(pnt - start, u), 0.0f, len);
    return start + u * t;
}

int PhysicsUtils::Orientation(const Vector3& p, const Vector3& q, const Vector3& r) {
    const float v = (q.z - p.z) * (r.x - q.x) - (q.x - p.x) * (r.z - q.z);
    // With p (0, 0), q (0, 2) and r (1, 2) as (x, z), v is 2 and the result 1; r at (0.4, 2) gives
    // 0.8, which truncates to 0.
    if (std::trunc(v) == 0.0f) return 0;
    return v > 0 ? 1 : 2;
}

bool PhysicsUtils::OnSegment(const Vector3& p, const Vector3& q, const Vector3& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.z <= std::max(p.z, r.z) &&
           q.z >= std::min(p.z, r.z);
}

bool PhysicsUtils::DoIntersect(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                               const Vector3& q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) return true;
    // The box test proves contact only for a point already found collinear, hence the zero check
    // first.
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
    if (o4 == 0 && OnSegment(p2, q1, q2)) return true;
    return false;
}

}  // namespace cricket
