#pragma once
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

enum class QueryTriggerInteraction : int { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Contacts, triggers and queries over the enabled colliders. Every pass walks colliders in
// creation order, so the same inputs give the same results in the same order.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static bool queriesHitTriggers;

    // Nearest hit along the ray within maxDistance on the masked layers.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance, int layerMask);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Finds the contacts of the fixed step just run and sends the callbacks (the engine's
    // AfterFixedStep hook calls it).
    static void Simulate();
    // Forgets contacts and the layer matrix.
    static void Reset();

private:
    friend class Collider;
    static void Add(Collider* c);
    static void Remove(Collider* c);
};

// Registers "SphereCollider", "BoxCollider" and "CapsuleCollider" with the component registry.
void RegisterPhysicsClasses();
// Installs the AfterFixedStep hook; does nothing when it is in place. Colliders call it when
// enabled.
void InstallPhysicsHooks();

}  // namespace engine
