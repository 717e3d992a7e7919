/*
 * Creates materials, either independent ones or ones shared by name through a process-wide map,
 * and fills them from JSON. ReadFields changes just the values the data gives, so it can be
 * applied over an existing material.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Material>>& SharedMaterials() {
    static std::map<std::string, std::shared_ptr<Material>> m;
    return m;
}
}  // namespace

std::shared_ptr<Material> Material::Create(const Color& color, ShaderKind shader) {
    auto m = std::make_shared<Material>(shader);
    m->color = color;
    return m;
}

std::shared_ptr<Material> Material::Shared(const std::string& name) {
    // operator[] inserts a null slot for a new name, and the reference lets the code below fill it
    // in place.
    auto& m = SharedMaterials()[name];
    if (!m) {
        m = std::make_shared<Material>();
        m->name = name;
    }
    return m;
}

// Materials still held elsewhere live on, but a later Shared call with the same name makes a new,
// separate one.
void Material::ClearShared() { SharedMaterials().clear(); }

ShaderKind Material::ParseShader(const std::string& name) {
    if (name == "Standard" || name.empty()) return ShaderKind::Standard;
    if (name == "Unlit") return ShaderKind::Unlit;
    if (name == "Transparent") return ShaderKind::Transparent;
    if (name == "Unlit/Transparent") return ShaderKind::UnlitTransparent;
    Debug::LogWarning("Material : unknown shader \"" + name + "\", using Standard");
    return ShaderKind::Standard;
}

// All or nothing: one entry that is no number yields the whole fallback. [1, 0.5, 0] gets alpha 1.
Color ReadColor(const nlohmann::json& j, const Color& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    for (auto& v : j)
        if (!v.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
            j.size() > 3 ? j[3].get<float>() : 1.0f};
}

void Material::ReadFields(const nlohmann::json& j) {
    FieldReader r(j, "Material");
    r("color", color);
    std::string s;
    if (r("shader", s), !s.empty()) shader = ParseShader(s);
    std::string path;
    if (r("texture", path), !path.empty()) {
        AssetStatus status;
        // A failed load is logged and leaves the previous texture in place.
        if (auto t = Assets::Load<Texture2D>(path, &status))
            mainTexture = t;
        else
            Debug::LogWarning("Material : texture \"" + path + "\" " + ToString(status));
    }
}

}  // namespace engine
