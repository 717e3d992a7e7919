#pragma once
#include "engine/math/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

// A collision volume on a GameObject. Contacts and triggers are found after each fixed step
// for colliders that moved (objects are moved by code: there are no rigid bodies). A sphere is
// swept from its position at the previous step. Colliders of one body never touch each other,
// nor do two triggers: a body is an object hierarchy, whose plain grouping parents at the top
// (objects with a transform only) do not count. The callbacks go to every component of both objects
// (disabled ones included, so a component can switch itself on in response).
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0, 0, 0};  // local

    // {"center": [x, y, z], "isTrigger": false, "enabled": true} and the shape's own fields.
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // World axis-aligned bounds.
    Bounds bounds() const { return WorldShape().Aabb(); }
    Vector3 ClosestPoint(const Vector3& position) const;
    bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) const;

    // The next step does not sweep from the last position (the object was placed, not moved).
    void ResetSweep() { hasPrevious_ = false; }

    virtual detail::Shape WorldShape() const = 0;

private:
    friend class Physics;
    detail::Shape previous_;
    bool hasPrevious_ = false;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void ReadFields(const nlohmann::json& fields) override;
    // Scaled by the largest axis of the world scale.
    detail::Shape WorldShape() const override;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    void ReadFields(const nlohmann::json& fields) override;
    detail::Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // axis: 0 x, 1 y, 2 z
    void ReadFields(const nlohmann::json& fields) override;
    detail::Shape WorldShape() const override;
};

}  // namespace engine
