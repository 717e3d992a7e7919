#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};   // midway between the two surfaces
    Vector3 normal{0, 1, 0};  // from the other collider toward this one
    float separation = 0.0f;  // negative while overlapping
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// One contact as one side sees it, passed to OnCollisionEnter/Stay/Exit.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity{0, 0, 0};  // this side's motion over the step minus the other's
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
