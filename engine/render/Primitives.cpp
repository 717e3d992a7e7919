/*
 * Builds scene objects from built-in meshes: a single primitive, or a figure of seven parts under
 * a root that has no mesh itself. CreateHumanoid hands each part to Part, which calls
 * CreatePrimitive and then sets the placement and material.
 */
#include "engine/render/Primitives.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* Primitives::CreatePrimitive(PrimitiveType type, const std::string& name,
                                        Transform* parent) {
    GameObject* go = GameObject::Create(name.empty() ? Mesh::PrimitiveName(type) : name);
    if (parent) go->transform()->SetParent(parent, false);
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->mesh = Mesh::Primitive(type);
    mr->SetSharedMaterial(Material::Shared("Default-Material"));
    return go;
}

namespace {
void Part(Transform* root, const char* name, PrimitiveType type, const Vector3& pos,
          const Vector3& scale, const std::shared_ptr<Material>& m) {
    GameObject* go = Primitives::CreatePrimitive(type, name, root);
    // Position and scale are relative to the root, so moving or scaling the root carries the whole
    // figure along.
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(scale);
    // Replaces the default material from CreatePrimitive. The pointer is shared, so recolouring
    // the jersey changes torso and arms together, until a part's material() call gives it a copy.
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
}
}  // namespace

GameObject* Primitives::CreateHumanoid(const std::string& name, std::shared_ptr<Material> jersey,
                                       std::shared_ptr<Material> trousers,
                                       std::shared_ptr<Material> skin, Transform* parent) {
    // Defaults are created per call, so two figures made without materials can be recoloured
    // separately.
    if (!jersey) jersey = Material::Create({0.9f, 0.9f, 0.9f, 1});
    if (!trousers) trousers = Material::Create({0.85f, 0.85f, 0.85f, 1});
    if (!skin) skin = Material::Create({0.8f, 0.6f, 0.45f, 1});
    GameObject* root = GameObject::Create(name);
    if (parent) root->transform()->SetParent(parent, false);
    Transform* t = root->transform();
    // Capsules are 2 high and 1 wide: scale (w, h/2, d) gives a part h high.
    Part(t, "Head", PrimitiveType::Sphere, {0, 1.67f, 0}, {0.24f, 0.26f, 0.24f}, skin);
    Part(t, "Torso", PrimitiveType::Capsule, {0, 1.22f, 0}, {0.38f, 0.3f, 0.24f}, jersey);
    Part(t, "LeftArm", PrimitiveType::Capsule, {-0.26f, 1.2f, 0}, {0.11f, 0.3f, 0.11f}, jersey);
    Part(t, "RightArm", PrimitiveType::Capsule, {0.26f, 1.2f, 0}, {0.11f, 0.3f, 0.11f}, jersey);
    // The height is 2 * 0.12 = 0.24, from 0.78 to 1.02, which overlaps the legs (up to 0.88) and
    // the torso (from 0.92) and leaves no gap.
    Part(t, "Hips", PrimitiveType::Capsule, {0, 0.9f, 0}, {0.34f, 0.12f, 0.22f}, trousers);
    // A y scale of 0.44 gives 0.88 of height; centred at 0.44, the leg stands exactly on y = 0.
    Part(t, "LeftLeg", PrimitiveType::Capsule, {-0.1f, 0.44f, 0}, {0.14f, 0.44f, 0.14f}, trousers);
    Part(t, "RightLeg", PrimitiveType::Capsule, {0.1f, 0.44f, 0}, {0.14f, 0.44f, 0.14f}, trousers);
    return root;
}

}  // namespace engine
