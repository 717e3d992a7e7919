/*
 * Draws a frame with OpenGL: texture passes first, then for each camera its opaque meshes, decals,
 * transparent meshes and effects, and afterwards the ImGui draw data on top. Meshes and textures
 * cache their own GL names, which BindMesh and TextureName fill on first use and refresh when the
 * version number has moved on. A context number stored beside those names tells this renderer's
 * objects from those of another one. Render has to run before RenderDrawData and ReadPixels,
 * because it records the window size both depend on.
 */
#include "engine/render/GLRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// uUvST holds the texture scale in xy and the offset in zw: a coordinate of 0.5 with scale 2 and
// offset 0.25 samples at 1.25.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvST;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uUvST.xy + uUvST.zw;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

// uLightDir points the way the light travels, hence the minus sign: a surface facing the light
// gives a dot product of 1, and one facing away is clamped to 0 and keeps the ambient part only.
// Unlit items are multiplied by 1. Light does not touch alpha.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uTex, vUv);
    vec3 light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        light = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    }
    fragColor = vec4(base.rgb * light, base.a);
}
)";

// Vertex-coloured, textured geometry: world sprites and lines, and the UI (whose 2D positions
// read with z = 0).
const char* kColorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The product lets one shader serve plain and textured shapes: with the white texture that
// TextureName substitutes for null, the vertex colour comes through unchanged.
const char* kColorFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// One colour, position only: silhouettes drawn into texture passes.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
)";

const char* kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Returns the shader's name, or 0 after logging the driver's message. GL never uses 0 as a shader
// name, so callers can test the result like a flag.
unsigned Compile(GLenum kind, const char* src) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    int ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError(std::string("GLRenderer : shader does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns a program the caller owns, or 0 when a stage does not compile or the two do not link.
unsigned Link(const char* vs, const char* fs) {
    unsigned v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return 0;
    unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Debug::LogError(std::string("GLRenderer : shaders do not link: ") + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

// Needs a current GL context, since Init makes GL calls at once. Each renderer takes a new number,
// counting from 1, and objects stamped with a different number are uploaded again. When Init
// fails, the renderer is destroyed here, the destructor deletes the programs that did link, and
// the caller gets null.
std::unique_ptr<GLRenderer> GLRenderer::Create() {
    static unsigned contexts = 0;
    std::unique_ptr<GLRenderer> r(new GLRenderer());
    r->context_ = ++contexts;
    if (!r->Init()) return nullptr;
    return r;
}

bool GLRenderer::Init() {
    litProgram_ = Link(kLitVertex, kLitFragment);
    spriteProgram_ = Link(kColorVertex, kColorFragment);
    // Built from the same sources as the sprite program, but uniform values belong to a program
    // object, so the UI projection and the camera matrix do not overwrite each other.
    uiProgram_ = Link(kColorVertex, kColorFragment);
    flatProgram_ = Link(kFlatVertex, kFlatFragment);
    if (!litProgram_ || !spriteProgram_ || !uiProgram_ || !flatProgram_) return false;
    flatMvp_ = glGetUniformLocation(flatProgram_, "uMvp");
    flatColor_ = glGetUniformLocation(flatProgram_, "uColor");
    glGenFramebuffers(1, &passFramebuffer_);
    uiProjection_ = glGetUniformLocation(uiProgram_, "uViewProj");
    uiTex_ = glGetUniformLocation(uiProgram_, "uTex");
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(uiVao_);
    // Each attribute pointer captures the array buffer bound at the time it is set, and the vertex
    // array remembers the element buffer, so the vertex array and both buffers are bound before
    // the layout is described.
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // The colour is four packed bytes; GL_TRUE scales 0..255 to 0..1, so a byte of 128 reaches the
    // shader as about 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    auto u = [](unsigned p, const char* n) { return glGetUniformLocation(p, n); };
    // Filled by position, so the order here must follow the order in which lu_ declares its
    // members.
    lu_ = {u(litProgram_, "uModel"),  u(litProgram_, "uViewProj"), u(litProgram_, "uNormalMat"),
           u(litProgram_, "uColor"),  u(litProgram_, "uTex"),      u(litProgram_, "uUvST"),
           u(litProgram_, "uLit"),    u(litProgram_, "uLightDir"), u(litProgram_, "uLightColor"),
           u(litProgram_, "uAmbient")};
    su_ = {u(spriteProgram_, "uViewProj"), u(spriteProgram_, "uTex")};

    // Only the vertex layout is fixed here; DrawBatches allocates the buffer's storage and grows
    // it on demand.
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
    white_ = Texture2D::Solid({255, 255, 255, 255}, 1);
    Debug::Log(std::string("GLRenderer : ") +
               reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Also runs after a failed Init, when some names are still 0 and are skipped. Names cached in
// meshes and textures are left alone.
GLRenderer::~GLRenderer() {
    // The context may already be gone at exit; only delete what this renderer made.
    if (litProgram_) glDeleteProgram(litProgram_);
    if (spriteProgram_) glDeleteProgram(spriteProgram_);
    if (uiProgram_) glDeleteProgram(uiProgram_);
    if (flatProgram_) glDeleteProgram(flatProgram_);
    if (passFramebuffer_) glDeleteFramebuffers(1, &passFramebuffer_);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiIbo_) glDeleteBuffers(1, &uiIbo_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
}

// Gives the GL name of a texture, uploading its pixels when the cached copy is missing or out of
// date; null gives the white texture. An upload leaves the texture bound, but the early return
// binds nothing, so callers bind the result themselves.
unsigned GLRenderer::TextureName(const Texture2D* t) {
    if (!t) t = white_.get();
    if (t->gpuContext != context_) {  // uploaded to an earlier context, or never
        // In this context the old number may name a different object, so it is forgotten, not
        // deleted.
        t->gpuId = 0;
        t->gpuContext = context_;
    }
    // A pass's target is drawn here: the pixels held on the CPU are never uploaded over it.
    if (t->gpuId != 0 && (t->gpuVersion == t->version() || passTargets_.count(t->gpuId)))
        return t->gpuId;
    if (t->gpuId == 0) glGenTextures(1, &t->gpuId);
    glBindTexture(GL_TEXTURE_2D, t->gpuId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // This redefines the storage, so a new version of the texture may have another size under the
    // same name.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->data());
    const bool mips = t->mipChain();
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    const bool point = t->filterMode == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    // A mipmap filter on a texture without mip levels makes it incomplete, and it then samples as
    // black, so levels are asked for only when they were generated above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? (mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST)
                          : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    const GLint wrap = t->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t->gpuVersion = t->version();
    return t->gpuId;
}

void GLRenderer::DrawTexturePass(const TexturePass& pass) {
    const Texture2D* t = pass.target;
    if (!t) return;
    // The first call uploads the texture, which gives it storage to attach to the framebuffer. The
    // returned name is the key in passTargets_; once it is there, TextureName returns it without
    // uploading.
    const unsigned id = TextureName(t);
    // The 0 is only a placeholder for a new target. Testing added as well makes the first pass
    // draw even if its own signature is 0.
    auto [drawn, added] = passTargets_.try_emplace(id, 0);
    if (!added && drawn->second == pass.signature) return;  // nothing moved since it was drawn
    glBindFramebuffer(GL_FRAMEBUFFER, passFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    glViewport(0, 0, t->width(), t->height());
    // Texels that no mesh covers end with alpha 0. Render has turned blending off, so overlapping
    // silhouettes overwrite each other instead of adding up.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(flatProgram_);
    glUniform4f(flatColor_, pass.color.r, pass.color.g, pass.color.b, pass.color.a);
    for (const DrawItem& it : pass.items) {
        BindMesh(*it.mesh);
        // Vectors are columns, so the matrix on the right applies first: mesh to world, then world
        // to the texture's square.
        const Matrix4x4 mvp = pass.projection * it.model;
        glUniformMatrix4fv(flatMvp_, 1, GL_FALSE, &mvp[0][0]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.mesh->indices().size()),
                       GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    // Detached so that the framebuffer keeps no hold on a texture that may be deleted later.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawn->second = pass.signature;
}

// Leaves the mesh's vertex array bound for glDrawElements, creating its GL objects on first use
// and refilling the buffers when the mesh's version has changed.
void GLRenderer::BindMesh(const Mesh& m) {
    if (m.gpuContext != context_) {
        m.gpuVao = m.gpuVbo = m.gpuIbo = 0;
        m.gpuVersion = 0;
        m.gpuContext = context_;
    }
    if (m.gpuVao == 0) {
        glGenVertexArrays(1, &m.gpuVao);
        glGenBuffers(1, &m.gpuVbo);
        glGenBuffers(1, &m.gpuIbo);
        glBindVertexArray(m.gpuVao);
        glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIbo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    } else {
        glBindVertexArray(m.gpuVao);
    }
    if (m.gpuVersion != m.version()) {
        // The element buffer comes with the bound vertex array, so only the array buffer needs
        // binding. Both are replaced whole, so vertex and index counts may change between
        // versions.
        glBindBuffer(GL_ARRAY_BUFFER, m.gpuVbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m.vertices().size() * sizeof(MeshVertex)),
                     m.vertices().data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m.indices().size() * sizeof(uint32_t)),
                     m.indices().data(), GL_STATIC_DRAW);
        m.gpuVersion = m.version();
    }
}

// Draws in list order, which back-to-front transparency relies on. Blending, depth and culling are
// whatever Render has set. Each item needs a mesh and a material.
void GLRenderer::DrawItems(const std::vector<DrawItem>& items, const CameraFrame& cam,
                           const LightFrame& light) {
    if (items.empty()) return;
    glUseProgram(litProgram_);
    glUniformMatrix4fv(lu_.viewProj, 1, GL_FALSE, &cam.viewProjection[0][0]);
    const Vector3 dir = Vec3::Normalize(light.direction);
    // Intensity scales the directional light but not the ambient part: a channel of 0.8 at
    // intensity 1.5 becomes 1.2.
    const Vector3 lc = Vector3(light.color.r, light.color.g, light.color.b) * light.intensity;
    glUniform3f(lu_.lightDir, dir.x, dir.y, dir.z);
    glUniform3f(lu_.lightColor, lc.x, lc.y, lc.z);
    glUniform3f(lu_.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform1i(lu_.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    const Mesh* boundMesh = nullptr;
    // Null is a valid texture here and means white, so "nothing bound yet" needs another value.
    // This pointer is only compared, not dereferenced.
    const Texture2D* boundTex = reinterpret_cast<const Texture2D*>(1);
    for (const DrawItem& it : items) {
        const Material& m = *it.material;
        if (it.mesh != boundMesh) {
            BindMesh(*it.mesh);
            boundMesh = it.mesh;
        }
        const Texture2D* tex = m.mainTexture.get();
        // Neighbouring items with the same texture share one bind, but a texture with a new
        // version or from another context must still pass through TextureName.
        if (tex != boundTex ||
            (tex && (tex->gpuVersion != tex->version() || tex->gpuContext != context_))) {
            glBindTexture(GL_TEXTURE_2D, TextureName(tex));
            boundTex = tex;
        }
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale:
        // with scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The fragment shader
        // restores its length.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
        glUniformMatrix4fv(lu_.model, 1, GL_FALSE, &it.model[0][0]);
        glUniformMatrix3fv(lu_.normalMat, 1, GL_FALSE, &normal[0][0]);
        glUniform4f(lu_.color, m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform4f(lu_.uvST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                    m.mainTextureOffset.y);
        glUniform1i(lu_.lit, m.lit() ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(it.mesh->indices().size()),
                       GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
}

// Sends the batches through one shared vertex buffer, in list order, with one draw call for each
// that has vertices. The caller must have enabled blending; only the blend factors are chosen
// here.
void GLRenderer::DrawBatches(const std::vector<SpriteBatch>& batches, const CameraFrame& cam) {
    if (batches.empty()) return;
    glUseProgram(spriteProgram_);
    glUniformMatrix4fv(su_.viewProj, 1, GL_FALSE, &cam.viewProjection[0][0]);
    glUniform1i(su_.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    for (const SpriteBatch& b : batches) {
        if (b.vertices.empty()) continue;
        const size_t bytes = b.vertices.size() * sizeof(SpriteVertex);
        if (bytes > spriteCapacity_) {
            // Growing to at least double avoids reallocating for each small increase: from 1000
            // bytes, a batch of 1200 leads to 2000, and one of 5000 to 5000.
            spriteCapacity_ = std::max(bytes, spriteCapacity_ * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteCapacity_), nullptr,
                         GL_STREAM_DRAW);
        }
        // Each batch overwrites the start of the buffer. GL keeps commands in order, so draws
        // issued before still use the earlier data.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), b.vertices.data());
        glBindTexture(GL_TEXTURE_2D, TextureName(b.texture));
        // Additive batches keep the whole destination: 0.5 at alpha 0.5 over 0.6 gives 0.25 + 0.6
        // = 0.85, against 0.25 + 0.3 = 0.55 with normal blending.
        glBlendFunc(GL_SRC_ALPHA, b.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.vertices.size()));
        ++drawCalls_;
    }
    // Transparent meshes are drawn after the decals and DrawItems sets no blend factors, so normal
    // blending must be back by now.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GLRenderer::Render(const FrameData& frame) {
    for (const auto& g : GpuGarbage::Take()) {
        // Names from another context are skipped, because the same numbers may belong to live
        // objects in this one.
        if (g.context != context_) continue;
        switch (g.kind) {
            case GpuGarbage::Kind::Texture:
                // GL can hand out a deleted name again. If the entry stayed, a new texture with
                // that number would pass for a drawn target, and later changes to its pixels would
                // not be uploaded.
                passTargets_.erase(g.id);
                glDeleteTextures(1, &g.id);
                break;
            case GpuGarbage::Kind::Buffer:
                glDeleteBuffers(1, &g.id);
                break;
            case GpuGarbage::Kind::VertexArray:
                glDeleteVertexArrays(1, &g.id);
                break;
        }
    }
    drawCalls_ = 0;
    width_ = frame.width;
    height_ = frame.height;
    // glClear obeys the scissor test, so it must be off for the pass targets and the full-window
    // clear. The passes also count on no blending, depth test or culling.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const TexturePass& pass : frame.texturePasses) DrawTexturePass(pass);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    // While depth writes are off, glClear leaves the depth buffer as it was, so the mask goes on
    // first; the same holds for each camera below.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Engine-space front faces wind clockwise; the view's mirror keeps them clockwise on screen.
    glFrontFace(GL_CW);

    for (const CameraFrame& cam : frame.cameras) {
        if (cam.width <= 0 || cam.height <= 0) continue;
        glViewport(cam.x, cam.y, cam.width, cam.height);
        // The viewport does not limit glClear but the scissor does, so a camera covering part of
        // the window clears only its own rectangle.
        glScissor(cam.x, cam.y, cam.width, cam.height);
        glEnable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        switch (cam.clearFlags) {
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor:
                glClearColor(cam.background.r, cam.background.g, cam.background.b,
                             cam.background.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            // Keeps the colours of earlier cameras but drops their depth, so this camera's meshes
            // land on top. With Nothing, earlier depth stays and can still hide them.
            case CameraClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        DrawItems(cam.opaque, cam, frame.light);

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended geometry is tested against the opaque depth but writes none, so a transparent
        // surface does not hide what is drawn after it.
        glDepthMask(GL_FALSE);
        // Culling is off for the sprite batches, whose quads may be seen from either side, and on
        // again for the transparent meshes between them.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the decals' depth slightly toward the camera, so quads lying on the ground win the
        // depth test instead of flickering; their place on screen does not change.
        glPolygonOffset(-1.0f, -1.0f);
        DrawBatches(cam.decals, cam);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        DrawItems(cam.transparent, cam, frame.light);
        glDisable(GL_CULL_FACE);
        DrawBatches(cam.effects, cam);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glViewport(0, 0, width_, height_);
}

// Draws ImGui's lists over the rendered frame. Texture ids in the commands must be Texture2D
// pointers or null. Its draw calls add to the count that Render restarted.
void GLRenderer::RenderDrawData(const ImDrawData& d) {
    if (d.CmdListsCount == 0 || width_ <= 0 || height_ <= 0) return;
    glViewport(0, 0, width_, height_);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque window stays opaque: alpha 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(uiProgram_);
    // Pixels from the top-left of the display to clip space.
    const float l = d.DisplayPos.x, r = d.DisplayPos.x + d.DisplaySize.x;
    const float t = d.DisplayPos.y, b = d.DisplayPos.y + d.DisplaySize.y;
    // Stored column by column. t - b is negative, which flips y: for an 800 by 600 display at the
    // origin, (0, 0) maps to (-1, 1) and (800, 600) to (1, -1).
    const float proj[16] = {
        2.0f / (r - l),    0, 0, 0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
        (t + b) / (b - t), 0, 1};
    glUniformMatrix4fv(uiProjection_, 1, GL_FALSE, proj);
    glUniform1i(uiTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    // Clip rectangles come in display units but glScissor takes pixels: 800 units across a
    // 1600-pixel window give a factor of 2.
    const float sx = d.DisplaySize.x > 0 ? width_ / d.DisplaySize.x : 1.0f;
    const float sy = d.DisplaySize.y > 0 ? height_ / d.DisplaySize.y : 1.0f;
    for (int n = 0; n < d.CmdListsCount; ++n) {
        const ImDrawList* list = d.CmdLists[n];
        // Each list replaces the contents of both buffers, so the offsets in its commands count
        // from the start of that list.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->VtxBuffer.Size * sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list->IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // The reset value is a marker, not a real function, and must not be called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState)
                    cmd.UserCallback(list, &cmd);
                continue;
            }
            const float x0 = (cmd.ClipRect.x - d.DisplayPos.x) * sx,
                        y0 = (cmd.ClipRect.y - d.DisplayPos.y) * sy;
            const float x1 = (cmd.ClipRect.z - d.DisplayPos.x) * sx,
                        y1 = (cmd.ClipRect.w - d.DisplayPos.y) * sy;
            // Also keeps negative sizes, which GL rejects with an error, out of glScissor.
            if (x1 <= x0 || y1 <= y0) continue;
            // The scissor counts y from the bottom: in a 600-pixel window, a clip from 100 to 150
            // starts at 600 - 150 = 450 and is 50 high.
            glScissor(static_cast<int>(x0), static_cast<int>(height_ - y1),
                      static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
            glBindTexture(GL_TEXTURE_2D,
                          TextureName(static_cast<const Texture2D*>(cmd.GetTexID())));
            // VtxOffset is added to each index, so 16-bit indices can reach past 65,536 vertices.
            // IdxOffset counts indices and GL wants bytes: 300 two-byte indices make 600.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
            ++drawCalls_;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Reads the back buffer as RGBA, top row first. Call it before the buffers are swapped, as a swap
// leaves the back buffer undefined. Before a frame with a size has been rendered it returns false
// and leaves the arguments untouched.
bool GLRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (width_ <= 0 || height_ <= 0) return false;
    width = width_;
    height = height_;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    // Drains errors left by earlier calls, so the check at the end reports on this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // GL's first row is the bottom one: with height 3, output row 0 comes from row 2 of bottomUp.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.begin() + y * row);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
