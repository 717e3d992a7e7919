#include "engine/render/MeshRenderer.h"

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 e(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * local.extents[j];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}
}  // namespace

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
    (sharedMaterial_->transparent() ? frame.transparent : frame.opaque).push_back(item);
}

void MeshRenderer::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    std::string n;
    if (FieldReader(f, "MeshRenderer")("mesh", n), !n.empty()) {
        mesh = Mesh::PrimitiveByName(n);
        if (!mesh) Debug::LogWarning("MeshRenderer : unknown mesh \"" + n + "\"");
    }
}

}  // namespace engine
