/*
 * Converts points between world, viewport and screen pixels, and fills the matrices and viewport
 * of a frame. The point conversions compute from the transform and fields at each call. The
 * frustum planes are different: Describe stores them and IsVisible tests against them, so culling
 * follows the last Describe and not later changes to the camera. Enabled cameras register
 * themselves in a shared list, which main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::current = nullptr;

// Unregisters here too, and clears current, so neither the list nor current can point at a
// destroyed camera.
Camera::~Camera() {
    EnabledList<Camera>::Remove(this);
    if (current == this) current = nullptr;
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Camera* Camera::main() {
    for (Camera* c : EnabledList<Camera>::Items())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> v = EnabledList<Camera>::Items();
    // Sorts a copy; the shared list stays in enable order, which main relies on, and the stable
    // sort keeps that order for equal depths.
    std::stable_sort(v.begin(), v.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return v;
}

CameraRect Camera::pixelRect() const {
    const float w = static_cast<float>(Graphics::screenWidth()),
                h = static_cast<float>(Graphics::screenHeight());
    // The edges are clamped, not the size: x = -0.25 with width 1 becomes 0..0.75, or 600 pixels
    // of an 800 pixel screen.
    const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    CameraRect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // A scale of 1 is used so that a scaled object does not stretch the view.
    return glm::inverse(TRS(t->position(), t->rotation(), Vector3(1)));
}

Matrix4x4 Camera::viewMatrix() const {
    return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * worldToCameraMatrix();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                          orthographicSize, nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 c = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    float halfH = orthographicSize;
    if (!orthographic) {
        // On the camera's plane the view has no height to divide by, so the centre is returned.
        // Behind it halfH turns negative and x and y come out mirrored, which callers can tell
        // from z.
        if (std::abs(c.z) < 1e-6f) return {0.5f, 0.5f, c.z};
        // With a 60 degree view at depth 10, halfH is about 5.77, so a point 2.89 up lands at
        // 0.75.
        halfH = c.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    }
    const float halfW = halfH * aspect();
    return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float z = v.z;
    const float halfH =
        orthographic ? orthographicSize : z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfW = halfH * aspect();
    const Vector3 local((2.0f * v.x - 1.0f) * halfW, (2.0f * v.y - 1.0f) * halfH, z);
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    CameraRect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    CameraRect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // Perspective rays leave the camera's position through the near point, so nearClipPlane must
    // not be 0, which would give a zero direction.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Describe(CameraFrame& f) const {
    const Transform* t = transform();
    f.view = viewMatrix();
    f.projection = projectionMatrix();
    f.viewProjection = f.projection * f.view;
    f.position = t->position();
    f.forward = t->forward();
    f.right = t->right();
    f.up = t->up();
    CameraRect r = pixelRect();
    f.x = static_cast<int>(std::lround(r.x));
    f.y = static_cast<int>(std::lround(r.y));
    f.width = static_cast<int>(std::lround(r.width));
    f.height = static_cast<int>(std::lround(r.height));
    f.clearFlags = clearFlags;
    f.background = backgroundColor;
    // Frustum planes of the combined matrix (rows of its transpose), pointing inward.
    const glm::mat4 m = glm::transpose(f.viewProjection);
    const Vector4 rows[4] = {m[0], m[1], m[2], m[3]};
    // A point is inside when -w <= x <= w, and likewise for y and z, so each pair of planes is the
    // last row plus and minus one other. They are left unnormalised, because IsVisible uses only
    // the sign of the result.
    planes_[0] = rows[3] + rows[0];
    planes_[1] = rows[3] - rows[0];
    planes_[2] = rows[3] + rows[1];
    planes_[3] = rows[3] - rows[1];
    planes_[4] = rows[3] + rows[2];
    planes_[5] = rows[3] - rows[2];
    planesValid_ = true;
}

bool Camera::IsVisible(const Bounds& b) const {
    if (!planesValid_) return true;
    for (const Vector4& p : planes_) {
        const Vector3 n(p);
        // reach is how far the box extends along the plane's normal. For the plane x + 5 >= 0, a
        // box at x = -6 with extent 2 gives 1 and stays; at -8 it gives -1 and is culled.
        const float reach =
            std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
        if (glm::dot(n, b.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

void Camera::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Camera");
    r("fieldOfView", fieldOfView)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)(
        "orthographicSize", orthographicSize)("depth", depth)("orthographic", orthographic)(
        "backgroundColor", backgroundColor)("cullingMask", cullingMask);
    r("clearFlags", clearFlags);
    // rect is four numbers, x, y, width, height; another shape goes to Bad and leaves the current
    // rect.
    if (const auto* v = r.Find("rect"); v && v->is_array() && v->size() == 4) {
        Vector4 x{rect.x, rect.y, rect.width, rect.height};
        r("rect", x);
        rect = {x.x, x.y, x.z, x.w};
    } else if (v) {
        r.Bad("rect");
    }
}

}  // namespace engine
