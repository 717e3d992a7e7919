#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// Draws a mesh with the object's transform and its material.
class MeshRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;

    // World-space box around the transformed mesh.
    Bounds bounds() const;
    void Collect(CameraFrame& frame, const Camera& camera) override;
    // Adds {"mesh": "Cube" | "Sphere" | ...} to the renderer fields.
    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace engine
