/*
 * Converts between screen pixels and world space using the tangent of half the vertical view
 * angle, with +z forward in camera space; the two methods undo each other.
 */
#include "engine/physics/PinholeCamera.h"

#include <cmath>

namespace engine {

Ray PinholeCamera::ScreenPointToRay(const Vector2& p) const {
    const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Pixel 960 of 1280 becomes 0.5 on a -1 to 1 scale.
    const float x = (pixelWidth > 0 ? 2.0f * p.x / pixelWidth - 1.0f : 0.0f) * tanY * aspect();
    const float y = (pixelHeight > 0 ? 2.0f * p.y / pixelHeight - 1.0f : 0.0f) * tanY;
    const Vector3 local(x, y, 1.0f);
    const Vector3 dir = rotation * Vec3::Normalize(local);
    return Ray(position + rotation * (local * nearClipPlane), dir);
}

Vector3 PinholeCamera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 local = glm::inverse(rotation) * (world - position);
    const float tanY = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Level with the camera the division would blow up.
    if (std::fabs(local.z) < 1e-9f) return {0, 0, local.z};
    const float x = local.x / (local.z * tanY * aspect()), y = local.y / (local.z * tanY);
    return {(x + 1.0f) * 0.5f * pixelWidth, (y + 1.0f) * 0.5f * pixelHeight, local.z};
}

}  // namespace engine
