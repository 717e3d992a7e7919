#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;
class Transform;
class Scene;

// Layer names and numbers (0 "Default", 5 "UI"; the game adds its own).
class LayerMask {
public:
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, const std::string& name);
    static int GetMask(std::initializer_list<std::string> names);
};

// Builds objects from the JSON object format shared by scene files and templates:
// {"name", "tag", "layer", "active", "transform": {"position", "rotation", "scale"},
//  "components": [{"type": "ClassName", ...fields}], "children": [...]}.
class ObjectBuilder {
public:
    // Levels of "children" a description may nest; a deeper one is refused whole.
    static constexpr int kMaxDepth = 48;

    // Builds one object tree inside the caller's batch (no component wakes here). Null
    // (logged) when the description nests deeper than kMaxDepth.
    static GameObject* Build(const nlohmann::json& j, Transform* parent, Scene* scene);
    // Builds a tree and wakes it (Awake/OnEnable for the active objects).
    static GameObject* BuildAndWake(const nlohmann::json& j, Transform* parent, Scene* scene);

private:
    static GameObject* BuildTree(const nlohmann::json& j, Transform* parent, Scene* scene,
                                 GameObject** root);
};

// Folders the engine reads and writes.
struct Paths {
    static std::string resources;  // built-in resources (the project's data/)
    static std::string dataDir;    // saved state
};

}  // namespace engine
