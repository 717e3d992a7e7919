#pragma once
#include "engine/ui/Selectable.h"

namespace engine {

// Scrolls a content rect inside a viewport by dragging and the scroll wheel, with inertia and
// elastic or clamped edges. With snapToPages the content is a row (or, when only vertical, a
// column) of viewport-sized pages: a drag ends by settling on the nearest page, or on the next
// one in the direction of a flick.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    // A copy keeps the settings and references, not the motion or the scrollbar hooks.
    ScrollRect(const ScrollRect& o);
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* content() const { return content_.Get(gameObject()); }
    void SetContent(RectTransform* r) { content_.Set(r); }
    RectTransform* viewport() const { return viewport_.Get(gameObject()); }
    void SetViewport(RectTransform* r) { viewport_.Set(r); }
    Scrollbar* horizontalScrollbar() const { return hBar_.Get(gameObject()); }
    Scrollbar* verticalScrollbar() const { return vBar_.Get(gameObject()); }
    void SetHorizontalScrollbar(Scrollbar* s);
    void SetVerticalScrollbar(Scrollbar* s);
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    bool snapToPages = false;
    float snapDuration = 0.15f;  // seconds (unscaled) to settle on a page
    float flickSpeed = 400.0f;   // canvas units per second that turn a drag into a page turn

    // Pages along the paging axis (1 when the content fits the viewport).
    int pageCount();
    // The page nearest to the current position.
    int currentPage();
    // Settles on a page (clamped); at once when animate is false.
    void GoToPage(int page, bool animate = true);
    bool snapping() const { return snapping_; }
    // The page settled on after a snap.
    Signal<int> onPageChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v) {
        SetNormalizedPositionAxis(v.x, 0);
        SetNormalizedPositionAxis(v.y, 1);
    }
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    // Normalised position after each change of content position or bounds.
    Signal<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    struct Box {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Box&) const = default;
    };
    RectTransform* viewRect() const;
    void UpdateBounds();
    Box ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedPositionAxis(float v, int axis);
    void UpdateScrollbars(Vector2 offset);
    static float RubberDelta(float overStretching, float viewSize);
    int PagingAxis() const { return horizontal || !vertical ? 0 : 1; }
    float PageNormalized(int page, int count) const;
    float AnchoredForNormalized(float value, int axis);

    PathRef<RectTransform> content_, viewport_;
    PathRef<Scrollbar> hBar_, vBar_;
    int hBarListener_ = 0, vBarListener_ = 0;
    Ref<Scrollbar> hBarHooked_, vBarHooked_;
    Vector2 velocity_{0, 0};
    bool dragging_ = false, scrolling_ = false;
    Vector2 pointerStartLocal_{0, 0}, contentStartPosition_{0, 0};
    Box viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{0, 0};
    bool havePrev_ = false;
    float dragStartTime_ = 0.0f;
    bool snapping_ = false;
    int snapPage_ = 0;
    float snapTarget_ = 0.0f, snapSpeed_ = 0.0f;
};

}  // namespace engine
