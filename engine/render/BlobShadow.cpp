#include "engine/render/BlobShadow.h"

#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Decals sit a little above the ground to stay in front of it.
constexpr float kDecalLift = 0.01f;

void GroundQuad(SpriteBatch& b, const Vector3& centre, const Vector3& ax, const Vector3& az,
                const Color& c) {
    b.Quad(centre - ax - az, centre + ax - az, centre + ax + az, centre - ax + az, c, c, c, c);
}
}  // namespace

void BlobShadow::Collect(CameraFrame& frame, const Camera&) {
    const Vector3 p = transform()->position() + offset;
    const float height = p.y - groundHeight;
    if (height < -0.5f) return;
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
    if (!f.is_object()) return;
    auto num = [&](const char* k, float& out) {
        if (f.contains(k) && f[k].is_number()) out = f[k].get<float>();
    };
    num("size", size);
    num("opacity", opacity);
    num("groundHeight", groundHeight);
    num("fadeHeight", fadeHeight);
}

void Projector::Collect(CameraFrame& frame, const Camera&) {
    if (!sharedMaterial_ || !sharedMaterial_->mainTexture) return;
    const Transform* t = transform();
    const Vector3 p = t->position();
    Vector3 fwd = t->forward();
    // Heading on the ground: the projector's up when it looks straight down.
    Vector3 heading = std::abs(fwd.y) > 0.99f ? t->up() : fwd;
    heading.y = 0;
    heading = Vec3::Normalize(heading);
    if (Vec3::SqrMagnitude(heading) == 0.0f) heading = Vec3::forward;
    const Vector3 side = glm::cross(Vec3::up, heading);  // right of the heading
    const Vector3 az = heading * orthographicSize, ax = side * (orthographicSize * aspectRatio);
    const Color c = sharedMaterial_->color;
    GroundQuad(frame.Batch(frame.decals, sharedMaterial_->mainTexture.get()),
               {p.x, groundHeight + kDecalLift, p.z}, ax, az, c);
}

void Projector::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    if (!f.is_object()) return;
    if (f.contains("orthographicSize") && f["orthographicSize"].is_number())
        orthographicSize = f["orthographicSize"].get<float>();
    if (f.contains("aspectRatio") && f["aspectRatio"].is_number())
        aspectRatio = f["aspectRatio"].get<float>();
    if (f.contains("groundHeight") && f["groundHeight"].is_number())
        groundHeight = f["groundHeight"].get<float>();
}

}  // namespace engine
