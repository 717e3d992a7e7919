/*
 * Turns collider fields and the object's transform into world-space shapes, and answers point and
 * ray queries on them. Each collider type builds its shape anew on every WorldShape() call, so
 * queries follow the current transform. Enabling a collider registers it with Physics, and
 * disabling removes it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
float MaxAbs(const Vector3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

void Collider::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, GetTypeName());
    r("center", center)("isTrigger", isTrigger);
    // Without the key, SetEnabled() is not called and the current state stays.
    if (bool on = enabled(); r.Find("enabled")) {
        r("enabled", on);
        SetEnabled(on);
    }
}

void Collider::OnEnable() {
    InstallPhysicsHooks();
    // Forgets the old position, so a re-enabled collider is not swept from where it was last
    // active.
    hasPrevious_ = false;
    Physics::Add(this);
}

void Collider::OnDisable() {
    Physics::Remove(this);
    hasPrevious_ = false;
}

// Measures to the shape's core, then steps out by the radius. A sphere of radius 0.5 at the origin
// and a point at (2, 0, 0) give (0.5, 0, 0). A point inside is returned unchanged.
Vector3 Collider::ClosestPoint(const Vector3& p) const {
    const detail::Shape s = WorldShape();
    Vector3 c, n;
    float d = detail::CoreDistance(s, p, &c, &n);
    return d - s.radius <= 0.0f ? p : c + n * s.radius;
}

bool Collider::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const {
    float d = 0.0f;
    Vector3 n;
    // The direction is normalized, so distances are in world units whatever its length. On a miss,
    // hit is left untouched; it may be null.
    if (!detail::RayShape(ray.origin, Vec3::Normalize(ray.direction), maxDistance, WorldShape(), &d,
                          &n))
        return false;
    if (hit) {
        hit->distance = d;
        hit->normal = n;
        hit->point = ray.origin + Vec3::Normalize(ray.direction) * d;
        hit->collider = const_cast<Collider*>(this);
    }
    return true;
}

void SphereCollider::ReadFields(const nlohmann::json& f) {
    Collider::ReadFields(f);
    FieldReader(f, "SphereCollider")("radius", radius);
}

detail::Shape SphereCollider::WorldShape() const {
    detail::Shape s;
    s.kind = detail::Shape::Kind::Point;
    s.a = transform()->TransformPoint(center);
    s.radius = std::fabs(radius) * MaxAbs(transform()->lossyScale());
    return s;
}

void BoxCollider::ReadFields(const nlohmann::json& f) {
    Collider::ReadFields(f);
    FieldReader(f, "BoxCollider")("size", size);
}

detail::Shape BoxCollider::WorldShape() const {
    detail::Shape s;
    s.kind = detail::Shape::Kind::Box;
    s.a = transform()->TransformPoint(center);
    s.rotation = transform()->rotation();
    // The absolute value keeps half extents positive under mirroring: size (2, 1, 1) with scale
    // (-1, 2, 1) gives (1, 1, 0.5).
    s.half = glm::abs(size * transform()->lossyScale()) * 0.5f;
    return s;
}

void CapsuleCollider::ReadFields(const nlohmann::json& f) {
    Collider::ReadFields(f);
    FieldReader r(f, "CapsuleCollider");
    r("radius", radius)("height", height);
    if (r.Find("direction")) direction = std::clamp(r.Get("direction", direction), 0, 2);
}

detail::Shape CapsuleCollider::WorldShape() const {
    // Clamped again because direction is public and code can set it without ReadFields().
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 scale = glm::abs(transform()->lossyScale());
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    Vector3 local(0.0f);
    local[axis] = 1.0f;
    detail::Shape s;
    s.kind = detail::Shape::Kind::Segment;
    s.radius = std::fabs(radius) * across;
    // Half the length between the cap centres. With radius 0.5, height 2, the y axis and scale (1,
    // 3, 2), the radius is 1 and half is 3 - 1 = 2. A height below the diameter gives 0, which
    // leaves a sphere.
    const float half = std::max(0.0f, std::fabs(height) * scale[axis] * 0.5f - s.radius);
    const Vector3 c = transform()->TransformPoint(center);
    const Vector3 dir = transform()->rotation() * local;
    s.a = c - dir * half;
    s.b = c + dir * half;
    return s;
}

}  // namespace engine
