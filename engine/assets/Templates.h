#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// Instantiation of object templates and copies of live objects. The root of a new tree is
// named after its original with "(Clone)" appended. Every object and field exists before any
// component wakes; then Awake and OnEnable run for the active objects (inactive ones wake at
// their first activation) and Start comes before their first Update.
//
// Without a position the new tree keeps the original's local pose under the given parent
// (no parent: the active scene, at the template's pose, or at a live original's world pose).
// With one, position and rotation are world values.
//
// Null (logged) when the template cannot be built; nothing of it is left in the scene, and a
// template from a content bundle has its bundle discarded (Assets::DiscardBundle).
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent, const Vector3& position,
                        const Quaternion& rotation);

// Copies a live object and its children: name, tag, layer, active flags, transforms and every
// component whose class is registered and copyable (others are skipped with a warning).
// Component fields are copied as they are, references to other objects included.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent, const Vector3& position,
                        const Quaternion& rotation);

// Loads a template by (bundle, path) and instantiates it; null (logged) when it cannot load.
GameObject* InstantiateTemplate(const std::string& bundle, const std::string& path,
                                Transform* parent = nullptr);

}  // namespace engine
