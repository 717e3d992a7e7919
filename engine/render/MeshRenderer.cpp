/*
 * Turns a mesh and its object's transform into at most one DrawItem per camera. Collect skips
 * empty meshes and boxes the camera cannot see, swaps a small round primitive for its coarse copy,
 * and files the item as opaque or transparent by its material. Culling, depth and the size test
 * all use the same world box, taken from the full mesh.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// At a screen radius under this many pixels a 12-sided outline strays from the round one by
// under a pixel.
constexpr float kCoarseRadiusPixels = 24.0f;

// Radius in pixels of a sphere of `radius` at `depth` along the camera's forward.
float ScreenRadius(const CameraFrame& f, float radius, float depth) {
    // Clip space spans 2 units vertically, hence the half height: radius 1, projection[1][1] = 2
    // and height 1000 give 1000 pixels at depth 1 and 100 at depth 10.
    const float scale = radius * f.projection[1][1] * 0.5f * static_cast<float>(f.height);
    if (f.projection[3][3] != 0.0f) return scale;  // orthographic
    // At or behind the camera plane the huge result keeps the full mesh and avoids dividing by
    // zero.
    return depth > 0.01f ? scale / depth : 1e30f;  // perspective
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 e(0);
    // Summing absolute shares keeps the box axis-aligned around the rotated one: half sizes (1, 1,
    // 1) turned 45 degrees about y give about (1.41, 1, 1.41).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * local.extents[j];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}
}  // namespace

const Mesh* CoarsePrimitive(const Mesh* mesh) {
    // Built on the first call and matched by address, so a separate mesh of equal shape gets null.
    static const std::array<std::pair<const Mesh*, std::shared_ptr<Mesh>>, 3> coarse = {{
        {Mesh::Primitive(PrimitiveType::Sphere).get(), MeshBuilder::Sphere(12, 8)},
        {Mesh::Primitive(PrimitiveType::Capsule).get(), MeshBuilder::Capsule(12, 3)},
        {Mesh::Primitive(PrimitiveType::Cylinder).get(), MeshBuilder::Cylinder(12)},
    }};
    for (const auto& [full, c] : coarse)
        if (mesh == full) return c.get();
    return nullptr;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return Bounds(transform()->position(), Vector3(0));
    return TransformBounds(mesh->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::Collect(CameraFrame& frame, const Camera& camera) {
    if (!mesh || mesh->indices().empty()) return;
    if (!sharedMaterial_) SetSharedMaterial(Material::Shared("Default-Material"));
    const Matrix4x4 model = transform()->localToWorldMatrix();
    const Bounds b = TransformBounds(mesh->bounds(), model);
    if (!camera.IsVisible(b)) return;
    DrawItem item;
    item.mesh = mesh.get();
    item.material = sharedMaterial_.get();
    item.model = model;
    item.depth = glm::dot(b.center - frame.position, frame.forward);
    // The half diagonal overstates the radius: a sphere of radius 1 has one of 1.73, so the swap
    // waits until its true radius is under about 14 pixels.
    if (const Mesh* coarse = CoarsePrimitive(item.mesh);
        coarse && ScreenRadius(frame, glm::length(b.extents), item.depth) < kCoarseRadiusPixels)
        item.mesh = coarse;
    (sharedMaterial_->transparent() ? frame.transparent : frame.opaque).push_back(item);
}

void MeshRenderer::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    std::string n;
    // An empty name keeps the current mesh; an unknown one leaves it null, and Collect then draws
    // nothing.
    if (FieldReader(f, "MeshRenderer")("mesh", n), !n.empty()) {
        mesh = Mesh::PrimitiveByName(n);
        if (!mesh) Debug::LogWarning("MeshRenderer : unknown mesh \"" + n + "\"");
    }
}

}  // namespace engine
