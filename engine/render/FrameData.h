#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Mesh;
class Material;
class Texture2D;

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
constexpr std::array<std::pair<CameraClearFlags, std::string_view>, 4> EnumNames(CameraClearFlags) {
    return {{{CameraClearFlags::Skybox, "Skybox"},
             {CameraClearFlags::SolidColor, "SolidColor"},
             {CameraClearFlags::Depth, "Depth"},
             {CameraClearFlags::Nothing, "Nothing"}}};
}

// One mesh draw: what the backend needs, nothing of the scene.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    float depth = 0.0f;  // along the camera's forward, for sorting
};

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Triangles in world space sharing one texture (lines, trails, particles, ground decals).
struct SpriteBatch {
    const Texture2D* texture = nullptr;
    bool additive = false;
    std::vector<SpriteVertex> vertices;  // three per triangle

    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
              const Color& ca, const Color& cb, const Color& cc, const Color& cd,
              const Vector2& uvMin = {0, 0}, const Vector2& uvMax = {1, 1});
};

struct CameraFrame {
    Matrix4x4 view{1.0f};  // GL eye space (right-handed)
    Matrix4x4 projection{1.0f};
    Matrix4x4 viewProjection{1.0f};
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    int x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;  // back to front
    std::vector<SpriteBatch> decals;    // on the ground, before transparent meshes
    std::vector<SpriteBatch> effects;   // lines, trails, particles, after transparent meshes

    SpriteBatch& Batch(std::vector<SpriteBatch>& list, const Texture2D* texture,
                       bool additive = false);
};

struct LightFrame {
    Vector3 direction{0.3f, -1.0f, 0.4f};  // the way the light travels (engine space)
    Color color = Color::white();
    float intensity = 1.0f;
    Color ambient{0.4f, 0.4f, 0.4f, 1.0f};
};

// Meshes drawn in one flat colour into a texture before the cameras (projected shadows):
// `projection` takes world space to the texture's square (x and y in -1..1). The renderer
// skips a pass whose `signature` matches what the texture already holds.
struct TexturePass {
    const Texture2D* target = nullptr;
    Color color;
    Matrix4x4 projection{1.0f};
    uint64_t signature = 0;
    std::vector<DrawItem> items;  // mesh and model only
};

struct FrameData {
    int width = 0, height = 0;
    LightFrame light;
    std::vector<TexturePass> texturePasses;
    std::vector<CameraFrame> cameras;
    int drawItems = 0;  // meshes kept after culling, over all cameras
};

}  // namespace engine
