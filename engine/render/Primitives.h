#pragma once
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

// Objects made of built-in meshes.
class Primitives {
public:
    // An object with a MeshRenderer of the primitive mesh and the default material.
    static GameObject* CreatePrimitive(PrimitiveType type, const std::string& name = "",
                                       Transform* parent = nullptr);

    // A standing figure about 1.8 m tall, feet at the origin, facing +z. Children, each with a
    // MeshRenderer: "Torso" and the arms share `jersey`, "Hips" and the legs share `trousers`,
    // "Head" uses `skin`. Null materials get a default one each.
    static GameObject* CreateHumanoid(const std::string& name,
                                      std::shared_ptr<Material> jersey = nullptr,
                                      std::shared_ptr<Material> trousers = nullptr,
                                      std::shared_ptr<Material> skin = nullptr,
                                      Transform* parent = nullptr);
};

}  // namespace engine
