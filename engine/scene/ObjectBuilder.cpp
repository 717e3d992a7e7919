/*
 * Turns JSON object descriptions into live object trees and keeps the table of layer names. Build
 * first measures the depth without creating anything, then BuildTree creates each object, attaches
 * it to its parent, fills in fields and components and recurses into the children. BuildAndWake
 * wraps this in a World batch and logs failures; callers of Build open the batch themselves and
 * must expect exceptions.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

std::string Paths::resources = "data";
std::string Paths::dataDir = ".";

namespace {
std::map<int, std::string>& Layers() {
    static std::map<int, std::string> m = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    return m;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // The map runs in ascending number, so of two layers with the same name the lower one answers.
    for (auto& [k, v] : Layers())
        if (v == name) return k;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    auto it = Layers().find(layer);
    return it == Layers().end() ? std::string() : it->second;
}

void LayerMask::SetLayerName(int layer, const std::string& name) { Layers()[layer] = name; }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (auto& n : names) {
        int l = NameToLayer(n);
        // Each known layer sets one bit: Default (0) and UI (5) give 1 | 32 = 33. Unknown names
        // add nothing.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

namespace {

// Levels of "children" below the root, counted without recursion.
int TreeDepth(const nlohmann::json& root, int limit) {
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&root, 0}};
    int deepest = 0;
    while (!stack.empty()) {
        auto [j, d] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, d);
        // Stops at the first level past the limit, so the result is exact only up to limit; a
        // larger value just means too deep.
        if (deepest > limit) return deepest;
        if (!j->is_object()) continue;
        auto it = j->find("children");
        if (it == j->end() || !it->is_array()) continue;
        for (const auto& c : *it) stack.emplace_back(&c, d + 1);
    }
    return deepest;
}

}  // namespace

GameObject* ObjectBuilder::Build(const nlohmann::json& j, Transform* parent, Scene* scene) {
    if (TreeDepth(j, kMaxDepth) > kMaxDepth) {
        Debug::LogError("Object description '" +
                        (j.is_object() && j.contains("name") && j["name"].is_string()
                             ? j["name"].get<std::string>()
                             : std::string("?")) +
                        "' nests children deeper than " + std::to_string(kMaxDepth) +
                        " levels: not built");
        return nullptr;
    }
    // Set by BuildTree as soon as the first object exists, so the handler below can reach the tree
    // although no value was returned.
    GameObject* root = nullptr;
    try {
        return BuildTree(j, parent, scene, &root);
    } catch (...) {
        // No half-built tree is left behind: it never wakes and goes at the end of the frame.
        if (root) {
            root->SetActive(false);
            World::Instance().Destroy(root);
        }
        throw;
    }
}

GameObject* ObjectBuilder::BuildTree(const nlohmann::json& j, Transform* parent, Scene* scene,
                                     GameObject** root) {
    if (!j.is_object()) {
        Debug::LogError("Object description is not a JSON object: skipped");
        return nullptr;
    }
    auto& world = World::Instance();
    // A parent decides the scene, whatever the caller passed.
    if (parent) scene = parent->gameObject()->scene();
    GameObject* go = world.CreateObject("GameObject", scene);
    if (root && !*root) *root = go;
    // Parented before any field is read, so a failure below leaves it inside the tree.
    if (parent) go->transform()->SetParent(parent, false);
    // A missing name or tag takes the default, but one that is present and not a string makes
    // value() throw, which abandons the whole tree.
    go->name = j.value("name", std::string("GameObject"));
    go->tag = j.value("tag", std::string("Untagged"));
    if (j.contains("layer")) {
        const auto& l = j["layer"];
        if (l.is_number_integer()) {
            go->layer = l.get<int>();
        } else if (l.is_string()) {
            int n = LayerMask::NameToLayer(l.get<std::string>());
            if (n < 0) Debug::LogWarning("Unknown layer '" + l.get<std::string>() + "'");
            go->layer = n < 0 ? 0 : n;
        }
    }
    if (j.contains("transform")) go->transform()->ReadFields(j["transform"]);
    if (j.contains("components") && j["components"].is_array()) {
        for (const auto& cj : j["components"]) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                Debug::LogWarning("Component entry without a type on '" + go->name + "': skipped");
                continue;
            }
            std::string type = cj["type"].get<std::string>();
            auto c = ComponentRegistry::Create(type);
            if (!c) {
                Debug::LogWarning("Unknown component class '" + type + "' on object '" + go->name +
                                  "': skipped");
                continue;
            }
            Component* added = nullptr;
            if (auto t = std::dynamic_pointer_cast<Transform>(c)) {
                // A Transform subclass (RectTransform) takes the place of the plain one.
                Vector3 lp = go->transform()->localPosition();
                Quaternion lr = go->transform()->localRotation();
                Vector3 ls = go->transform()->localScale();
                go->ReplaceTransform(t);
                t->SetLocalPosition(lp);
                t->SetLocalRotation(lr);
                t->SetLocalScale(ls);
                added = t.get();
            } else {
                added = go->AddComponent(c);
            }
            if (!added) continue;
            // Caught per component: bad fields leave it attached with whatever was read before the
            // error, and the build goes on.
            try {
                added->ReadFields(cj);
            } catch (const std::exception& e) {
                Debug::LogError("Bad fields for " + type + " on '" + go->name + "': " + e.what());
            }
        }
    }
    if (j.contains("children") && j["children"].is_array()) {
        // The recursion is bounded, since Build has refused anything deeper than kMaxDepth.
        // Children that are not objects are logged and left out, and their siblings are still
        // built.
        for (const auto& child : j["children"]) BuildTree(child, go->transform(), scene, root);
    }
    // Applied last but before the batch ends, so an object marked inactive is already off when the
    // rest wake.
    if (j.contains("active") && j["active"].is_boolean() && !j["active"].get<bool>())
        go->SetActive(false);
    return go;
}

GameObject* ObjectBuilder::BuildAndWake(const nlohmann::json& j, Transform* parent, Scene* scene) {
    auto& world = World::Instance();
    world.BeginBatch();
    GameObject* go = nullptr;
    try {
        go = Build(j, parent, scene);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Object description could not be built: ") + e.what());
    }
    // Reached after a caught failure too, so the batch is closed; go is then still null.
    world.EndBatch();
    return go;
}

}  // namespace engine
