/*
 * Lays flat shadows on a horizontal ground plane as decal quads added to the camera frame.
 * BlobShadow emits a disc whose alpha falls with height, and Projector a textured quad turned to
 * its heading. ShadowTextureRenderer supplies the texture for the Projector on its own object,
 * drawn on the CPU by Redraw or described as a pass by CollectPass. Both routes run Prepare,
 * Projection and CollectCasters in that order. Projection repeats Projector's heading rule, so the
 * two must change together or the silhouette turns away from its quad.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Decals sit a little above the ground to stay in front of it.
constexpr float kDecalLift = 0.01f;

// ax and az are half extents, so the quad spans twice each of them; the corners run round the
// centre in order.
void GroundQuad(SpriteBatch& b, const Vector3& centre, const Vector3& ax, const Vector3& az,
                const Color& c) {
    b.Quad(centre - ax - az, centre + ax - az, centre + ax + az, centre - ax + az, c, c, c, c);
}
}  // namespace

void BlobShadow::Collect(CameraFrame& frame, const Camera&) {
    const Vector3 p = transform()->position() + offset;
    const float height = p.y - groundHeight;
    // A little below the plane still counts as on the ground: from -0.5 up to 0 the fade below
    // clamps to 1, and lower than that nothing is drawn.
    if (height < -0.5f) return;
    // With fadeHeight 10, a height of 2.5 gives 0.75, which turns an opacity of 0.5 into an alpha
    // of 0.375. A fadeHeight of zero or less turns fading off and avoids the division.
    const float fade = fadeHeight > 0 ? Mathf::Clamp01(1.0f - height / fadeHeight) : 1.0f;
    if (fade <= 0.0f) return;
    const Color tint = sharedMaterial_ ? sharedMaterial_->color : Color::black();
    Color c{tint.r, tint.g, tint.b, opacity * fade};
    const float r = 0.5f * size;
    GroundQuad(frame.Batch(frame.decals, Texture2D::SoftDisc().get()),
               {p.x, groundHeight + kDecalLift, p.z}, {r, 0, 0}, {0, 0, r}, c);
}

void BlobShadow::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    FieldReader r(f, "BlobShadow");
    r("size", size)("opacity", opacity)("groundHeight", groundHeight)("fadeHeight", fadeHeight);
}

void Projector::Collect(CameraFrame& frame, const Camera&) {
    if (!sharedMaterial_ || !sharedMaterial_->mainTexture) return;
    const Transform* t = transform();
    const Vector3 p = t->position();
    Vector3 fwd = t->forward();
    // Heading on the ground: the projector's up when it looks straight down.
    Vector3 heading = std::abs(fwd.y) > 0.99f ? t->up() : fwd;
    // Flattened and then renormalised, so a tilted projector keeps a full-sized quad instead of
    // one shortened by its pitch.
    heading.y = 0;
    heading = Vec3::Normalize(heading);
    if (Vec3::SqrMagnitude(heading) == 0.0f) heading = Vec3::forward;
    const Vector3 side = glm::cross(Vec3::up, heading);  // right of the heading
    // Half extents again: a size of 2 with an aspect of 1.5 covers 6 across by 4 along the
    // heading.
    const Vector3 az = heading * orthographicSize, ax = side * (orthographicSize * aspectRatio);
    const Color c = sharedMaterial_->color;
    GroundQuad(frame.Batch(frame.decals, sharedMaterial_->mainTexture.get()),
               {p.x, groundHeight + kDecalLift, p.z}, ax, az, c);
}

void Projector::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    FieldReader r(f, "Projector");
    r("orthographicSize", orthographicSize)("aspectRatio", aspectRatio)("groundHeight",
                                                                        groundHeight);
}

}  // namespace engine

namespace engine {

void ShadowTextureRenderer::OnEnable() { EnabledList<ShadowTextureRenderer>::Add(this); }
void ShadowTextureRenderer::OnDisable() { EnabledList<ShadowTextureRenderer>::Remove(this); }

// Must run before texture_ is read: it creates the texture on first use and again when the clamped
// size changes.
Projector* ShadowTextureRenderer::Prepare() {
    auto* projector = GetComponent<Projector>();
    if (!projector) return nullptr;
    const int w = std::clamp(textureWidth, 4, 2048), h = std::clamp(textureHeight, 4, 2048);
    if (!texture_ || texture_->width() != w || texture_->height() != h) {
        texture_ = Texture2D::Create(w, h);
        texture_->name = "ShadowTexture";
        texture_->wrapMode = TextureWrapMode::Clamp;
    }
    // A recreated texture no longer equals the material's, so this also catches a resize. A new
    // material is set and the old one is left unchanged.
    if (!projector->sharedMaterial() || projector->sharedMaterial()->mainTexture != texture_) {
        auto m = Material::Create(Color::white(), ShaderKind::UnlitTransparent);
        m->mainTexture = texture_;
        projector->SetMaterial(m);
    }
    return projector;
}

Matrix4x4 ShadowTextureRenderer::Projection(const Projector& projector) const {
    // The light's direction (travelling downward) decides where silhouettes fall.
    Vector3 L = RenderSettings::defaultLightDirection;
    if (Light* l = Light::Directional(); l && l->isActiveAndEnabled())
        L = l->transform()->forward();
    L = Vec3::Normalize(L);
    // The cut also bounds the division by L.y below: at -0.05 a shadow already shifts about 20
    // units sideways for each unit of height.
    if (L.y > -0.05f) L = Vec3::down;  // a light at or over the horizon casts straight down

    // The projector's ground square, as Projector draws it.
    const Transform* pt = transform();
    const Vector3 fwd = pt->forward();
    Vector3 heading = std::abs(fwd.y) > 0.99f ? pt->up() : fwd;
    heading.y = 0;
    heading = Vec3::Normalize(heading);
    if (Vec3::SqrMagnitude(heading) == 0.0f) heading = Vec3::forward;
    const Vector3 side = glm::cross(Vec3::up, heading);
    const Vector3 c = pt->position();
    const float halfU = projector.orthographicSize * projector.aspectRatio,
                halfV = projector.orthographicSize;
    const float ground = projector.groundHeight;

    // Along the light down to the ground: g = p - L (p.y - ground) / L.y.
    const Vector3 k = L / L.y;
    Matrix4x4 flatten(1.0f);
    // Matrices are column-major, so this column holds what each unit of height adds to x and z.
    // For light along (1, -1, 0), k is (-1, 1, 0), and a point 2 above the ground at x = 0 lands
    // at x = 2.
    flatten[1] = Vector4(-k.x, 0, -k.z, 0);
    flatten[3] = Vector4(k.x * ground, 0, k.z * ground, 1);
    // Then across the square: u along the side, v along the heading.
    Matrix4x4 square(0.0f);
    // The dot products with side and heading, divided by the half sizes, put the square's edges at
    // -1 and 1. w stays 1, so callers use x and y without a perspective divide.
    square[0] = Vector4(side.x / halfU, heading.x / halfV, 0, 0);
    square[2] = Vector4(side.z / halfU, heading.z / halfV, 0, 0);
    square[3] = Vector4(-(c.x * side.x + c.z * side.z) / halfU,
                        -(c.x * heading.x + c.z * heading.z) / halfV, 0, 1);
    return square * flatten;
}

void ShadowTextureRenderer::CollectCasters(const Matrix4x4& projection) {
    casters_.clear();
    Transform* root = target.get();
    if (!root) return;
    for (MeshRenderer* mr : root->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        if (!mr->castShadows || !mr->enabled() || !mr->mesh || mr->mesh->indices().empty())
            continue;
        // Only meshes whose shadow can reach the square: their bounds' corners projected.
        const Matrix4x4 model = mr->transform()->localToWorldMatrix();
        const Matrix4x4 m = projection * model;
        const Bounds& b = mr->mesh->bounds();
        Vector2 lo(1e30f), hi(-1e30f);
        for (int n = 0; n < 8; ++n) {
            const Vector3 corner =
                b.center + b.extents * Vector3(n & 1 ? 1 : -1, n & 2 ? 1 : -1, n & 4 ? 1 : -1);
            const Vector4 q = m * Vector4(corner, 1);
            lo = glm::min(lo, Vector2(q.x, q.y));
            hi = glm::max(hi, Vector2(q.x, q.y));
        }
        // The projection is affine, so the box of the eight projected corners holds the whole
        // projected bounds, and a mesh is dropped only when that box lies wholly past one side.
        if (hi.x < -1 || hi.y < -1 || lo.x > 1 || lo.y > 1) continue;
        // A few pixels across in the texture: the coarse copy casts the same silhouette.
        const Mesh* coarse = CoarsePrimitive(mr->mesh.get());
        casters_.push_back({coarse ? coarse : mr->mesh.get(), model});
    }
}

void ShadowTextureRenderer::Redraw() {
    Projector* projector = Prepare();
    if (!projector) return;
    // Cleared only once a projector is found, so until then texture() keeps trying again.
    stale_ = false;
    const int w = texture_->width(), h = texture_->height();
    mask_.assign(static_cast<size_t>(w) * h, 0);
    const Matrix4x4 projection = Projection(*projector);
    CollectCasters(projection);
    std::vector<Vector2> px;
    for (const Caster& caster : casters_) {
        const Matrix4x4 m = projection * caster.model;
        const auto& verts = caster.mesh->vertices();
        px.resize(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) {
            const Vector4 q = m * Vector4(verts[i].position, 1);
            px[i] = Vector2((q.x * 0.5f + 0.5f) * w, (q.y * 0.5f + 0.5f) * h);
        }
        const auto& idx = caster.mesh->indices();
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            const Vector2 a = px[idx[t]], b = px[idx[t + 1]], c = px[idx[t + 2]];
            // Twice the signed area; its sign tells the winding after projection. Triangles seen
            // edge-on have almost none, so they are skipped.
            const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::abs(area) < 1e-9f) continue;
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const Vector2 p(x + 0.5f, y + 0.5f);
                    const float e0 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                    const float e1 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
                    const float e2 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
                    // Pixel centres are tested against the three edges, whose values add up to
                    // area. For (0,0), (4,0), (0,4), area is 16 and the centre (0.5, 0.5) gives 2,
                    // 12 and 2, so it is inside. Both windings fill.
                    const bool inside = area > 0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0)
                                                 : (e0 <= 0 && e1 <= 0 && e2 <= 0);
                    // A mark and not a blend: overlapping triangles and casters leave one even
                    // shade.
                    if (inside) mask_[static_cast<size_t>(y) * w + x] = 1;
                }
        }
    }
    const Color32 on = Color32::FromColor(shadowColor), off(0, 0, 0, 0);
    std::vector<Color32> pixels(mask_.size());
    for (size_t i = 0; i < mask_.size(); ++i) pixels[i] = mask_[i] ? on : off;
    texture_->SetPixels32(pixels);
    texture_->Apply();
}

namespace {
// FNV-1a over raw bytes: the pass's signature.
void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
}
}  // namespace

// stale_ is left alone here because it tracks only the CPU drawing. The pass holds raw pointers to
// the texture and meshes, which must outlive it.
bool ShadowTextureRenderer::CollectPass(std::vector<TexturePass>& passes) {
    Projector* projector = Prepare();
    if (!projector) return false;
    TexturePass pass;
    pass.target = texture_.get();
    pass.color = shadowColor;
    pass.projection = Projection(*projector);
    CollectCasters(pass.projection);
    uint64_t h = 14695981039346656037ull;
    Mix(h, &pass.projection, sizeof pass.projection);
    Mix(h, &pass.color, sizeof pass.color);
    pass.items.reserve(casters_.size());
    for (const Caster& c : casters_) {
        // The address alone would miss a mesh whose contents changed in place, so its version is
        // mixed in too.
        Mix(h, &c.mesh, sizeof c.mesh);
        const uint64_t version = c.mesh->version();
        Mix(h, &version, sizeof version);
        Mix(h, &c.model, sizeof c.model);
        DrawItem item;
        item.mesh = c.mesh;
        item.model = c.model;
        pass.items.push_back(item);
    }
    pass.signature = h;
    passes.push_back(std::move(pass));
    return true;
}

void ShadowTextureRenderer::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "ShadowTextureRenderer");
    r("textureWidth", textureWidth)("textureHeight", textureHeight)("shadowColor", shadowColor);
}

}  // namespace engine
