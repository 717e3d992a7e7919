#pragma once
// Stateless geometry on the ground plane (x and z; heights ignored unless said).
#include "engine/math/Math.h"

namespace cricket {

class PhysicsUtils {
public:
    // Point of the segment start-end nearest to pnt, in full 3D; start when the ends coincide.
    static engine::Vector3 NearestPointOnFiniteLine(const engine::Vector3& start,
                                                    const engine::Vector3& end,
                                                    const engine::Vector3& pnt);
    static float SquareDistanceInXZPlane(const engine::Vector3& a, const engine::Vector3& b) {
        const float dx = b.x - a.x;
        const float dz = b.z - a.z;
        return dx * dx + dz * dz;
    }
    // Whether segments p1-q1 and p2-q2 meet in the XZ plane. Turn values under one square
    // metre count as collinear, so nearly collinear points inside a segment's box meet it.
    static bool DoIntersect(const engine::Vector3& p1, const engine::Vector3& q1,
                            const engine::Vector3& p2, const engine::Vector3& q2);
    // 0 collinear, 1 and 2 the two turning senses of p, q, r in the XZ plane.
    static int Orientation(const engine::Vector3& p, const engine::Vector3& q,
                           const engine::Vector3& r);
    // Whether q lies within the XZ bounding box of p and r.
    static bool OnSegment(const engine::Vector3& p, const engine::Vector3& q,
                          const engine::Vector3& r);
};

}  // namespace cricket
