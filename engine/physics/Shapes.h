#pragma once
#include "engine/math/Math.h"

namespace engine::detail {

// A collider in world space: a core (point, segment or oriented box) grown by a radius.
// Spheres are points, capsules segments, boxes have radius 0.
struct Shape {
    enum class Kind { Point, Segment, Box };
    Kind kind = Kind::Point;
    Vector3 a{0, 0, 0};  // point, segment start or box centre
    Vector3 b{0, 0, 0};  // segment end
    Quaternion rotation{1, 0, 0, 0};
    Vector3 half{0, 0, 0};  // box half extents
    float radius = 0.0f;

    Bounds Aabb() const;
    bool operator==(const Shape& o) const;
    bool operator!=(const Shape& o) const { return !(*this == o); }
};

// Distance from p to the shape's core (negative inside a box), the closest core point and the
// outward normal there (pointing toward p).
float CoreDistance(const Shape& s, const Vector3& p, Vector3* closest, Vector3* normal);

struct ContactInfo {
    bool hit = false;
    Vector3 point{0, 0, 0};   // on the surface of B
    Vector3 normal{0, 1, 0};  // from B toward A
    float separation = 0.0f;  // negative when overlapping
};

// Touching or overlapping shapes.
ContactInfo Overlap(const Shape& a, const Shape& b);

struct SweepInfo {
    bool hit = false;
    bool startsInside = false;
    float t = 0.0f;  // fraction of the move at first touch
    ContactInfo contact;
};

// Moves a sphere (a point shape) from `from` to `to` against a fixed shape; the first touch.
SweepInfo SweepSphere(const Vector3& from, const Vector3& to, float radius, const Shape& other);

// First surface hit of a ray within [0, maxDistance]; none when the ray starts inside.
bool RayShape(const Vector3& origin, const Vector3& dir, float maxDistance, const Shape& s,
              float* distance, Vector3* normal);

}  // namespace engine::detail
