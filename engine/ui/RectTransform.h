#pragma once
#include <array>
#include <memory>

#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIComponents.h"

namespace engine {

// A Transform with a rectangle placed by anchors in the parent's rectangle. anchoredPosition
// is the pivot's offset from the anchor reference point; sizeDelta is the size beyond the
// anchors' span. The local position follows from these whenever they or the parent's rect
// change; moving the transform directly moves anchoredPosition with it.
class RectTransform : public Transform {
public:
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Edge : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();
    RectTransform(const RectTransform& o);
    ~RectTransform() override;
    // The transform as a RectTransform, or null.
    static RectTransform* Of(Transform* t);
    static const RectTransform* Of(const Transform* t);
    // UI roles of this object's components (rebuilt when its component list changes).
    const UIComponents& ui() const;
    void ReadFields(const nlohmann::json& fields) override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_); }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetPivot(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    Vector3 anchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
    }
    // Stretches over the whole parent rect.
    void Stretch();

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    void SetParent(Transform* parent, bool worldPositionStays = true) override;

    // Recomputes the local position from the anchors and the parent's rect, and the children
    // after it when this rect changed.
    void Recalculate();
    // Takes the current local position as the anchored one (after replacing a plain
    // Transform, whose pose it inherits).
    void AdoptPose() {
        bool was = applying_;
        applying_ = false;
        OnTransformChanged();
        applying_ = was;
    }

protected:
    void OnTransformChanged() override;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void Changed(bool sizeOrPivot);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_{100, 100};  // cached rect size
    bool applying_ = false;
    mutable UIComponents ui_;
    mutable bool uiValid_ = false;
};

// Conversions between screen points and rect spaces.
class RectTransformUtility {
public:
    // Screen point to the rect's local space; false when the point cannot be projected on
    // its plane (world-space canvas without a camera projection).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2* localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    // World point to screen pixels through the canvas that holds the object.
    static Vector2 WorldToScreenPoint(const Transform* under, Vector3 world);
};

}  // namespace engine
