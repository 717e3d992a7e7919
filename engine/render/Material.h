#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Shading models the renderer knows; names as data gives them.
enum class ShaderKind : int {
    Standard = 0,          // lit by the directional light and ambient
    Unlit = 1,             // colour times texture
    Transparent = 2,       // lit, alpha-blended
    UnlitTransparent = 3,  // unlit, alpha-blended
};

// Colour, main texture and shading of a surface. Renderers share materials by pointer: a
// change to a shared material reaches every renderer that uses it.
class Material {
public:
    Material() = default;
    explicit Material(ShaderKind shader) : shader(shader) {}
    Material(const Material& other) = default;  // an independent copy
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Create(const Color& color = Color::white(),
                                            ShaderKind shader = ShaderKind::Standard);
    // Named materials are shared by every renderer that names them (one texture change
    // reaches them all). The first call creates the material.
    static std::shared_ptr<Material> Shared(const std::string& name);
    static void ClearShared();
    // "Standard", "Unlit", "Transparent", "Unlit/Transparent" (unknown: Standard, logged).
    static ShaderKind ParseShader(const std::string& name);

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    ShaderKind shader = ShaderKind::Standard;
    // Larger queues draw later; 3000 and above sort back to front.
    int renderQueue() const { return transparent() ? 3000 : 2000; }
    bool transparent() const {
        return shader == ShaderKind::Transparent || shader == ShaderKind::UnlitTransparent;
    }
    bool lit() const { return shader == ShaderKind::Standard || shader == ShaderKind::Transparent; }

    // Reads {"color": [r, g, b, a], "shader": "...", "texture": "path"}.
    void ReadFields(const nlohmann::json& j);
};

Color ReadColor(const nlohmann::json& j, const Color& fallback);

}  // namespace engine
