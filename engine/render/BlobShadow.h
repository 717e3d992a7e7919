#pragma once
#include "engine/render/RendererComponent.h"
#include "engine/scene/Object.h"

namespace engine {

// A soft dark disc on the ground under the object, fading as the object rises.
class BlobShadow : public RendererComponent {
public:
    float size = 1.0f;  // diameter on the ground, metres
    float opacity = 0.5f;
    float groundHeight = 0.0f;  // y of the ground plane
    float fadeHeight = 10.0f;   // fully faded this far above the ground
    Vector3 offset{0, 0, 0};

    void Collect(CameraFrame& frame, const Camera& camera) override;
    void ReadFields(const nlohmann::json& fields) override;
};

// Projects its material's texture straight down onto the ground plane over a square of
// 2 * orthographicSize, turned with the projector's heading (projected shadow textures).
class Projector : public RendererComponent {
public:
    float orthographicSize = 1.0f;
    float aspectRatio = 1.0f;
    float groundHeight = 0.0f;

    void Collect(CameraFrame& frame, const Camera& camera) override;
    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace engine

namespace engine {

// Draws the silhouette of every mesh under `target`, cast by the directional light onto the
// ground plane, into a texture that the Projector on the same object lays on the ground
// (real-time projected shadows). With a renderer that draws texture passes the GPU draws it
// (CollectPass, as the frame is built), and only when a caster, the light or the tile moved;
// otherwise the CPU draws it once a frame after LateUpdate when a window draws the frame, and
// without one (headless) only when the texture is asked for.
class ShadowTextureRenderer : public Component {
public:
    int textureWidth = 128;
    int textureHeight = 128;
    Ref<Transform> target;
    Color shadowColor{0, 0, 0, 0.6f};

    // The texture of the latest frame (drawn now on the CPU if the frame has not drawn it).
    const std::shared_ptr<Texture2D>& texture() {
        if (stale_) Redraw();
        return texture_;
    }
    // Draws the silhouettes now on the CPU (the frame hook calls it).
    void Redraw();
    // Adds this frame's GPU pass for the texture; false (nothing added) without a projector.
    bool CollectPass(std::vector<TexturePass>& passes);
    // The frame moved on: the CPU copy is out of date until the next Redraw.
    void MarkStale() { stale_ = true; }

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const nlohmann::json& fields) override;
    static const std::vector<ShadowTextureRenderer*>& All() {
        return EnabledList<ShadowTextureRenderer>::Items();
    }

private:
    struct Caster {
        const Mesh* mesh;
        Matrix4x4 model;
    };
    // Sizes the texture and hands it to the projector; the projector, or null.
    Projector* Prepare();
    // World space to the texture's square (-1..1) along the light, and the meshes whose
    // shadows can fall on it.
    Matrix4x4 Projection(const Projector& projector) const;
    void CollectCasters(const Matrix4x4& projection);

    std::shared_ptr<Texture2D> texture_;
    std::vector<uint8_t> mask_;
    std::vector<Caster> casters_;
    bool stale_ = true;
};

}  // namespace engine
