#pragma once
#include <vector>

#include "engine/render/RendererComponent.h"

namespace engine {

// Piecewise-linear curve of (time, value) keys, evaluated with clamping at the ends.
struct WidthCurve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys;
    bool empty() const { return keys.empty(); }
    float Evaluate(float t) const;
};

// A camera-facing strip through points, widths and colours (one entry each per point).
void AppendRibbon(SpriteBatch& batch, const CameraFrame& frame, const std::vector<Vector3>& points,
                  const std::vector<float>& widths, const std::vector<Color>& colors);

// Draws a polyline as a camera-facing strip, colour and width blended from start to end.
class LineRenderer : public RendererComponent {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }
    const std::vector<Vector3>& positions() const { return positions_; }

    void Collect(CameraFrame& frame, const Camera& camera) override;
    void ReadFields(const nlohmann::json& fields) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
