#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/FrameData.h"
#include "engine/scene/Component.h"

namespace engine {

// Normalised viewport rectangle (0..1 of the screen, origin bottom-left).
struct CameraRect {
    float x = 0, y = 0, width = 1, height = 1;
};

// Views the scene from its transform, looking along +z. Screen positions are pixels with the
// origin at the bottom-left; a screen point's z is the distance along the camera's forward.
class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& o) = default;
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height
    float depth = 0.0f;             // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    CameraRect rect;
    int cullingMask = -1;  // layers drawn

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    // The camera being drawn (null outside drawing).
    static Camera* current;
    // Enabled cameras in draw order (depth, then enable order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    int pixelWidth() const;
    int pixelHeight() const;
    CameraRect pixelRect() const;
    float aspect() const;

    // Engine space to camera space (left-handed, looking along +z).
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space as OpenGL expects it (right-handed, looking along -z): the only place the
    // handedness changes.
    Matrix4x4 viewMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Frustum test of a world-space box.
    bool IsVisible(const Bounds& b) const;

    // Fills matrices and viewport of a frame for this camera.
    void Describe(CameraFrame& frame) const;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const nlohmann::json& fields) override;

private:
    mutable Vector4 planes_[6];  // set by Describe for IsVisible
    mutable bool planesValid_ = false;
};

}  // namespace engine
