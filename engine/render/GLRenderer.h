#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;
class Mesh;

// OpenGL 3.3 core renderer: lit and unlit meshes, ground decals, lines, trails and particles,
// per camera viewport. Needs a current context.
class GLRenderer : public Renderer {
public:
    // Null (logged) when the shaders do not build.
    static std::unique_ptr<GLRenderer> Create();
    ~GLRenderer() override;

    const char* name() const override { return "opengl"; }
    bool drawsTexturePasses() const override { return true; }
    void Render(const FrameData& frame) override;
    void RenderDrawData(const ImDrawData& data) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgbaTopDown) override;

    // The GL name of a texture, uploaded when its pixels changed (overlay drawing uses it).
    unsigned TextureName(const Texture2D* texture);
    int drawCalls() const { return drawCalls_; }

private:
    GLRenderer() = default;
    bool Init();
    void BindMesh(const Mesh& mesh);
    void DrawItems(const std::vector<DrawItem>& items, const CameraFrame& cam,
                   const LightFrame& light);
    void DrawBatches(const std::vector<SpriteBatch>& batches, const CameraFrame& cam);
    void DrawTexturePass(const TexturePass& pass);

    unsigned litProgram_ = 0, spriteProgram_ = 0, uiProgram_ = 0, flatProgram_ = 0;
    int flatMvp_ = -1, flatColor_ = -1;
    unsigned passFramebuffer_ = 0;
    std::unordered_map<unsigned, uint64_t> passTargets_;  // GL name -> signature drawn into it
    int uiProjection_ = -1, uiTex_ = -1;
    unsigned uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    struct LitUniforms {
        int model, viewProj, normalMat, color, tex, uvST, lit, lightDir, lightColor, ambient;
    } lu_{};
    struct SpriteUniforms {
        int viewProj, tex;
    } su_{};
    unsigned spriteVao_ = 0, spriteVbo_ = 0;
    size_t spriteCapacity_ = 0;
    std::shared_ptr<Texture2D> white_;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
    unsigned context_ = 0;  // distinguishes this renderer's GL names from earlier ones
};

}  // namespace engine
