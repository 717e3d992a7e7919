/*
 * Records an object's path as timed points and draws them as a ribbon. LateUpdate drops expired
 * points from the front of the queue and adds new ones at the back, so points_ stays ordered
 * oldest to newest. Collect relies on that order when it turns the points into positions, widths
 * and colours for AppendRibbon.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3::zero;
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    RendererComponent::OnEnable();
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time;
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    // Expiry has already run by here, so a trail that stops emitting still shortens as its points
    // age out.
    if (!emitting) return;
    const Vector3 p = transform()->position();
    if (points_.empty() || Vec3::Distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
}

void TrailRenderer::Collect(CameraFrame& frame, const Camera&) {
    std::vector<Vector3> pts;
    pts.reserve(points_.size() + 1);
    for (auto& p : points_) pts.push_back(p.position);
    // The head follows the object between recorded points.
    const Vector3 head = transform()->position();
    // pts may hold one entry more than points_, which is why the loop below checks the index
    // before reading born.
    if (emitting && (pts.empty() || pts.back() != head)) pts.push_back(head);
    const size_t n = pts.size();
    if (n < 2) return;
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    const Color tint = sharedMaterial_ ? sharedMaterial_->color : Color::white();
    const float now = Time::time;
    for (size_t i = 0; i < n; ++i) {
        // 0 at the head, 1 at the tail, by age.
        const float age = i < points_.size() ? now - points_[i].born : 0.0f;
        // With time 5 and age 2, k is 0.4, and widths 1 to 0 blend to 0.6. A time of zero skips
        // the division and gives every point the head's look.
        const float k = time > 0 ? Mathf::Clamp01(age / time) : 0.0f;
        const float w =
            widthCurve.empty() ? Mathf::Lerp(startWidth, endWidth, k) : widthCurve.Evaluate(k);
        widths[i] = w * widthMultiplier;
        colors[i] = Color::Lerp(startColor, endColor, k) * tint;
    }
    const Texture2D* tex = sharedMaterial_ ? sharedMaterial_->mainTexture.get() : nullptr;
    AppendRibbon(frame.Batch(frame.effects, tex), frame, pts, widths, colors);
}

void TrailRenderer::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    FieldReader r(f, "TrailRenderer");
    r("time", time)("startWidth", startWidth)("endWidth", endWidth)(
        "widthMultiplier", widthMultiplier)("minVertexDistance", minVertexDistance)(
        "startColor", startColor)("endColor", endColor)("emitting", emitting);
    if (const auto* v = r.Find("widthCurve"); v && v->is_array()) {
        // The old keys go only when an array arrives; entries that are not number pairs are
        // skipped.
        widthCurve.keys.clear();
        for (auto& k : *v)
            if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                widthCurve.keys.push_back({k[0].get<float>(), k[1].get<float>()});
    } else if (v) {
        r.Bad("widthCurve");
    }
}

}  // namespace engine
