#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// The coarse copy of a round primitive (sphere, capsule, cylinder: 12 sides instead of 24), or
// null for any other mesh. Drawn where the mesh covers few pixels, and for shadows.
const Mesh* CoarsePrimitive(const Mesh* mesh);

// Draws a mesh with the object's transform and its material; a round primitive small on screen
// with its coarse copy.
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
