/*
 * Turns a list of points into textured quads that face the camera. LineRenderer::Collect brings
 * its points to world space, works out a width and a colour for each, and passes them to
 * AppendRibbon, which writes the quads into a batch of the camera frame. The strip is rebuilt on
 * each Collect, because its sideways direction depends on where the camera is.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace engine {

// Keys must be in ascending time. With keys (0, 1) and (1, 0), t = 0.25 gives 1 + (0 - 1) * 0.25 =
// 0.75. Two keys at the same time make a step: t exactly there takes the first one's value, and
// later t blend from the second.
float WidthCurve::Evaluate(float t) const {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
        }
    }
    return keys.back().value;
}

// widths and colors are indexed like pts without a check, so they need at least as many entries.
void AppendRibbon(SpriteBatch& batch, const CameraFrame& frame, const std::vector<Vector3>& pts,
                  const std::vector<float>& widths, const std::vector<Color>& colors) {
    const size_t n = pts.size();
    if (n < 2) return;
    std::vector<Vector3> side(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour; the first and
        // last points use their single segment.
        const Vector3 tangent = pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1];
        const Vector3 toCamera = frame.position - pts[i];
        Vector3 s = Vec3::Normalize(glm::cross(tangent, toCamera));
        // The cross product vanishes where the line points straight at the camera or neighbouring
        // points coincide; the camera's up keeps the strip's width there.
        if (Vec3::SqrMagnitude(s) == 0.0f) s = frame.up;
        side[i] = s * (0.5f * widths[i]);
    }
    // Neighbouring quads share the same side[i] offsets, so the strip has no gaps at bends.
    for (size_t i = 0; i + 1 < n; ++i) {
        const float v0 = static_cast<float>(i) / (n - 1), v1 = static_cast<float>(i + 1) / (n - 1);
        batch.Quad(pts[i] - side[i], pts[i] + side[i], pts[i + 1] + side[i + 1],
                   pts[i + 1] - side[i + 1], colors[i], colors[i], colors[i + 1], colors[i + 1],
                   {0, v0}, {1, v1});
    }
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3::zero;
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::Collect(CameraFrame& frame, const Camera&) {
    if (positions_.size() < 2) return;
    std::vector<Vector3> pts;
    pts.reserve(positions_.size() + 1);
    const Transform* t = transform();
    for (auto& p : positions_) pts.push_back(useWorldSpace ? p : t->TransformPoint(p));
    // A closed line repeats its first point: 3 positions become 4 points and 3 segments.
    if (loop) pts.push_back(pts.front());
    const size_t n = pts.size();
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    const Color tint = sharedMaterial_ ? sharedMaterial_->color : Color::white();
    for (size_t i = 0; i < n; ++i) {
        // Blends by point index, not by distance, so uneven spacing gives an uneven gradient. n is
        // at least 2 here, which keeps the divisor above zero.
        const float k = static_cast<float>(i) / (n - 1);
        widths[i] = Mathf::Lerp(startWidth, endWidth, k) * widthMultiplier;
        colors[i] = Color::Lerp(startColor, endColor, k) * tint;
    }
    const Texture2D* tex = sharedMaterial_ ? sharedMaterial_->mainTexture.get() : nullptr;
    AppendRibbon(frame.Batch(frame.effects, tex), frame, pts, widths, colors);
}

void LineRenderer::ReadFields(const nlohmann::json& f) {
    RendererComponent::ReadFields(f);
    FieldReader r(f, "LineRenderer");
    r("startWidth", startWidth)("endWidth", endWidth)("widthMultiplier", widthMultiplier)(
        "startColor", startColor)("endColor", endColor)("useWorldSpace", useWorldSpace)("loop",
                                                                                        loop);
    // An array replaces all positions, and entries that are not three numbers are skipped:
    // [[0,0,0],[1,2],[3,0,0]] leaves two points. Without the key the old positions stay.
    if (const auto* v = r.Find("positions"); v && v->is_array()) {
        positions_.clear();
        for (auto& p : *v)
            if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() &&
                p[2].is_number())
                positions_.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    } else if (v) {
        r.Bad("positions");
    }
}

}  // namespace engine
