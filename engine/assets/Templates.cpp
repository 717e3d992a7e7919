/*
 * Builds object trees either from a template description or by copying a live object, then names
 * and places the new root. The four Instantiate overloads lead into BuildTemplate or CopyLive,
 * which both keep a World batch open until the tree has its name and pose. Template trees come
 * from ObjectBuilder, while live trees are walked recursively by CopyTree, which clones components
 * through ComponentRegistry. InstantiateTemplate puts an asset load in front of the template path.
 */
#include "engine/assets/Templates.h"

#include <typeinfo>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr const char* kCloneSuffix = "(Clone)";

// Scope guard: EndBatch also runs on an early return or when an exception leaves the scope.
struct Batch {
    Batch() { World::Instance().BeginBatch(); }
    ~Batch() { World::Instance().EndBatch(); }
};

GameObject* BuildTemplate(const ObjectTemplate& t, Transform* parent, const Vector3* position,
                          const Quaternion* rotation) {
    // Declared first so that it is destroyed last: the batch closes after the suffix and the pose
    // are set, so components that wake then see both.
    Batch batch;
    GameObject* go = nullptr;
    // Reason logged when Build returns null without throwing; a caught exception replaces it with
    // its own text.
    std::string why = "it nests too deep";
    try {
        FieldSource source("template '" + t.name + "'");
        go = ObjectBuilder::Build(t.root, parent, nullptr);
    } catch (const std::exception& e) {
        why = e.what();
        go = nullptr;
    }
    if (!go) {
        Debug::LogError("Template '" + t.name + "' could not be built: " + why);
        // A bundle holding a template that cannot be built would fail the same way on every
        // launch: it goes, and the built-in resources answer from now on.
        if (!t.bundle.empty())
            Assets::DiscardBundle(t.bundle, "template '" + t.name + "' cannot be built");
        return nullptr;
    }
    go->name += kCloneSuffix;
    // Position and rotation are passed as a pair, so testing one pointer covers both.
    if (position) go->transform()->SetPositionAndRotation(*position, *rotation);
    return go;
}

GameObject* CopyTree(const GameObject* src, Transform* parent, Scene* scene) {
    auto& world = World::Instance();
    // A child takes its parent's scene. The scene argument counts only for a root without a
    // parent.
    GameObject* go = world.CreateObject(src->name, parent ? parent->gameObject()->scene() : scene);
    go->tag = src->tag;
    go->layer = src->layer;
    const Transform* st = src->transform();
    // The transform has to be swapped before the parenting, the pose and the children below,
    // because they all work on go->transform().
    if (typeid(*st) != typeid(Transform)) {
        // A transform subclass (rect transforms) is copied whole.
        auto copy = std::dynamic_pointer_cast<Transform>(ComponentRegistry::Clone(*st));
        if (copy)
            go->UseTransform(copy);
        else
            Debug::LogWarning("Transform of '" + src->name +
                              "' cannot be copied: a plain one is used");
    }
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(st->localPosition());
    go->transform()->SetLocalRotation(st->localRotation());
    go->transform()->SetLocalScale(st->localScale());
    for (const auto& c : src->components()) {
        // The transform was handled above, so it must not be cloned again as an ordinary
        // component.
        if (c.get() == st || c->destroyed()) continue;
        auto copy = ComponentRegistry::Clone(*c);
        if (!copy) {
            Debug::LogWarning("Component " + c->GetTypeName() + " on '" + src->name +
                              "' is not registered as copyable: not copied");
            continue;
        }
        go->AddComponent(copy);
    }
    for (const Transform* child : st->children())
        CopyTree(child->gameObject(), go->transform(), scene);
    // Copies the object's own flag, not its effective state: a child switched on under an inactive
    // parent stays switched on in the copy.
    if (!src->activeSelf()) go->SetActive(false);
    return go;
}

GameObject* CopyLive(const GameObject* original, Transform* parent, const Vector3* position,
                     const Quaternion* rotation) {
    if (!original || original->destroyed()) {
        Debug::LogError("Instantiate of a destroyed or null object");
        return nullptr;
    }
    Batch batch;
    GameObject* go = nullptr;
    try {
        go = CopyTree(original, parent, nullptr);
    } catch (const std::exception& e) {
        Debug::LogError("Object '" + original->name + "' could not be copied: " + e.what());
        return go;
    }
    go->name += kCloneSuffix;
    // With a parent and no position, the local pose set by CopyTree stands. Without a parent the
    // world pose is taken instead: an original at local (1,0,0) under an unrotated, unscaled
    // parent at (10,0,0) gives a copy at (11,0,0), not (1,0,0).
    if (position)
        go->transform()->SetPositionAndRotation(*position, *rotation);
    else if (!parent)
        go->transform()->SetPositionAndRotation(original->transform()->position(),
                                                original->transform()->rotation());
    return go;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return BuildTemplate(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent, const Vector3& position,
                        const Quaternion& rotation) {
    return BuildTemplate(original, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return CopyLive(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, const Vector3& position,
                        const Quaternion& rotation) {
    return CopyLive(original, parent, &position, &rotation);
}

GameObject* InstantiateTemplate(const std::string& bundle, const std::string& path,
                                Transform* parent) {
    AssetStatus st;
    auto t = Assets::Load<ObjectTemplate>(bundle, path, &st);
    if (!t) {
        Debug::LogError("Template '" + path + "' (bundle '" + bundle +
                        "') not loaded: " + ToString(st));
        return nullptr;
    }
    return Instantiate(*t, parent);
}

}  // namespace engine
