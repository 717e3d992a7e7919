#pragma once
#include <deque>

#include "engine/render/LineRenderer.h"

namespace engine {

// Leaves a strip behind its moving object: points live `time` seconds; width and colour run
// from the head (start) to the tail (end).
class TrailRenderer : public RendererComponent {
public:
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    WidthCurve widthCurve;  // when set, replaces the start/end blend (0 = head, 1 = tail)
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    void OnEnable() override;
    void LateUpdate() override;
    void Collect(CameraFrame& frame, const Camera& camera) override;
    void ReadFields(const nlohmann::json& fields) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::deque<Point> points_;  // oldest first
};

}  // namespace engine
