#pragma once
#include "engine/math/Math.h"

namespace engine {

// A perspective camera reduced to what screen-point rays need. Screen points are in pixels
// from the bottom-left corner.
struct PinholeCamera {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float pixelWidth = 1280.0f;
    float pixelHeight = 720.0f;

    float aspect() const { return pixelHeight > 0.0f ? pixelWidth / pixelHeight : 1.0f; }
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // Pixels, with z the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
};

}  // namespace engine
