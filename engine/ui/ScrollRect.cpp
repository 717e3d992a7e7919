/*
 * Moves a content rect inside a view rect by writing its anchored position, in response to drags,
 * wheel steps, scrollbar values and page requests. Pointer handlers place the content or record
 * intent, while LateUpdate carries motion over time: page snap first, then spring-back and
 * inertia, then sampling of the drag velocity, and finally scrollbar sync and onValueChanged. All
 * of them share two boxes, viewBounds_ and contentBounds_, held in the view rect's local space.
 * CalculateOffset reads these boxes as they are, so UpdateBounds has to run after anything that
 * moves or resizes the content or view. Paging turns a page index into a normalized position and
 * that into a target on the anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace engine {

// Members left out of this list start from their defaults, both signals included, so listeners of
// the source do not hear the copy. A new setting has to be added here by hand or copies lose it.
ScrollRect::ScrollRect(const ScrollRect& o)
    : UIBehaviour(o),
      IInitializePotentialDragHandler(),
      IBeginDragHandler(),
      IDragHandler(),
      IEndDragHandler(),
      IScrollHandler(),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity),
      snapToPages(o.snapToPages),
      snapDuration(o.snapDuration),
      flickSpeed(o.flickSpeed),
      content_(o.content_),
      viewport_(o.viewport_),
      hBar_(o.hBar_),
      vBar_(o.vBar_) {}

void ScrollRect::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "ScrollRect", FieldReader::Style::Layout);
    ReadRef(f, "content", content_);
    ReadRef(f, "viewport", viewport_);
    ReadRef(f, "horizontalScrollbar", hBar_);
    ReadRef(f, "verticalScrollbar", vBar_);
    r("horizontal", horizontal);
    r("vertical", vertical);
    // The names stand in the order of MovementType's values 0, 1 and 2; keep the two in step.
    r.Enum("movementType", movementType, {"Unrestricted", "Elastic", "Clamped"});
    r("elasticity", elasticity);
    r("inertia", inertia);
    r("decelerationRate", decelerationRate);
    r("scrollSensitivity", scrollSensitivity);
    r("snapToPages", snapToPages);
    // Negative values become 0. A zero snapDuration makes GoToPage jump at once instead of
    // animating.
    snapDuration = std::max(0.0f, r.Get("snapDuration", snapDuration));
    flickSpeed = std::max(0.0f, r.Get("flickSpeed", flickSpeed));
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // The listener is removed from the bar that was actually hooked, which may differ from what
    // hBar_ refers to. It must happen before hBarListener_ is overwritten by the next hook.
    if (Scrollbar* old = hBarHooked_.get()) old->onValueChanged.RemoveListener(hBarListener_);
    hBarHooked_ = nullptr;
    hBar_.Set(s);
    havePrev_ = false;  // the next frame syncs the bar
    // OnEnable serves here as the hooking step; on an inactive object the hook waits until the
    // object is enabled. A null bar is simply not hooked.
    if (IsActive()) OnEnable();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = vBarHooked_.get()) old->onValueChanged.RemoveListener(vBarListener_);
    vBarHooked_ = nullptr;
    vBar_.Set(s);
    havePrev_ = false;
    if (IsActive()) OnEnable();
}

void ScrollRect::OnEnable() {
    // Comparing with the hooked bar makes repeated calls harmless: a bar already listened to is
    // not subscribed twice, and the other axis is left alone when one setter calls this.
    if (Scrollbar* h = horizontalScrollbar(); h && hBarHooked_.get() != h) {
        hBarListener_ =
            h->onValueChanged.AddListener([this](float v) { SetNormalizedPositionAxis(v, 0); });
        hBarHooked_ = h;
    }
    if (Scrollbar* v = verticalScrollbar(); v && vBarHooked_.get() != v) {
        vBarListener_ =
            v->onValueChanged.AddListener([this](float x) { SetNormalizedPositionAxis(x, 1); });
        vBarHooked_ = v;
    }
}

// The listeners capture this, so they are dropped here, and clearing the hooked references lets
// the next OnEnable subscribe again. Drag and velocity are reset so that old motion does not
// resume.
void ScrollRect::OnDisable() {
    if (Scrollbar* h = hBarHooked_.get()) h->onValueChanged.RemoveListener(hBarListener_);
    if (Scrollbar* v = vBarHooked_.get()) v->onValueChanged.RemoveListener(vBarListener_);
    hBarHooked_ = vBarHooked_ = nullptr;
    dragging_ = scrolling_ = false;
    velocity_ = {0, 0};
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport()) return v;
    return rectTransform();
}

ScrollRect::Box ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Matrix4x4 toView = v->worldToLocalMatrix() * c->localToWorldMatrix();
    // The box starts inverted, so the first corner sets both ends. Taking the extremes of all four
    // corners gives an axis-aligned box even when the content is rotated or scaled relative to the
    // view.
    Box b{{Mathf::MaxValue, Mathf::MaxValue}, {-Mathf::MaxValue, -Mathf::MaxValue}};
    for (const Vector3& corner : c->GetLocalCorners()) {
        Vector3 p = Vector3(toView * Vector4(corner, 1));
        b.min = glm::min(b.min, Vector2(p.x, p.y));
        b.max = glm::max(b.max, Vector2(p.x, p.y));
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    if (!v) return;
    Rect vr = v->rect();
    viewBounds_ = {vr.min(), vr.max()};
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content();
    if (!c) return;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = contentBounds_.size(), pos = contentBounds_.center();
    Vector2 pivot = c->pivot();
    // Example on y: view -150..150, content 50..150 with pivot 1. The excess is 200, the centre
    // moves from 100 to 100 - 200 * 0.5 = 0 and the size becomes 300, so the box equals the view
    // and a top-aligned short list counts as in place.
    Vector2 excess = viewBounds_.size() - size;
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            pos[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    contentBounds_ = {pos - size * 0.5f, pos + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Compresses an overshoot so that it grows ever more slowly and stays below viewSize. For over =
// 100 and viewSize = 200: 0.55 * 100 / 200 = 0.275, 1 - 1 / 1.275 = 0.216, giving about 43. The
// sign of over is kept.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::abs(over) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // An axis with scrolling switched off keeps its current value, so callers may pass a full
    // position.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing the button stops inertia at once, before any drag begins.
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content()) return;
    UpdateBounds();
    // Preset because the result of the projection is not checked here.
    pointerStartLocal_ = {0, 0};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                             &pointerStartLocal_);
    contentStartPosition_ = content()->anchoredPosition();
    dragStartTime_ = Time::unscaledTime;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive() || !content())
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, &local))
        return;
    UpdateBounds();
    // Computed from the start of the drag, not from the last event, so resistance at the edges
    // does not build up from event to event.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    // This puts the content exactly at the edge. Elastic then lets part of the overshoot back in:
    // 100 too far right gives offset -100, and subtracting RubberDelta's negative result leaves
    // the content a reduced distance past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
    if (!snapToPages || !content()) return;
    // A flick turns to the next page in its direction; otherwise the nearest page holds.
    const int axis = PagingAxis();
    const int n = pageCount();
    int page = currentPage();
    // The faster of the release speed and the drag's average speed.
    float v = velocity_[axis];
    const float held = Time::unscaledTime - dragStartTime_;
    if (held > 0) {
        const float average =
            (content()->anchoredPosition()[axis] - contentStartPosition_[axis]) / held;
        if (std::abs(average) > std::abs(v)) v = average;
    }
    if (n > 1 && std::abs(v) >= flickSpeed) {
        const float at =
            axis == 0 ? horizontalNormalizedPosition() : 1.0f - verticalNormalizedPosition();
        const float f = at * static_cast<float>(n - 1);  // position in pages
        // Content moving left (x) or up (y) brings the following page into view.
        const bool forward = axis == 0 ? v < 0 : v > 0;
        // The 1e-3 margin treats a position just beside a page as being on it. At f = 1.3 a
        // forward flick gives page 2 and a backward one page 1; at f = 0.9996 forward gives 2, not
        // 1. Results beyond either end are clamped by GoToPage.
        page = forward ? static_cast<int>(std::floor(f + 1e-3f)) + 1
                       : static_cast<int>(std::ceil(f - 1e-3f)) - 1;
    }
    GoToPage(page, true);
}

int ScrollRect::pageCount() {
    if (!content()) return 1;
    // Pending layout is applied first, since the count depends on the content's final size.
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    const int axis = PagingAxis();
    const float view = viewBounds_.size()[axis];
    const float cont = contentBounds_.size()[axis];
    if (view <= 0 || cont <= view + 0.5f) return 1;
    // The 0.01 keeps a tiny excess from adding a page: 902 / 300 = 3.007 still gives 3, while 1000
    // / 300 = 3.33 gives 4.
    return std::max(1, static_cast<int>(std::ceil(cont / view - 0.01f)));
}

// Spreads the pages evenly over the scroll range. Content of 1000 in a view of 300 has 4 pages,
// 700 / 3 = 233 apart, so the last one ends flush with the content.
float ScrollRect::PageNormalized(int page, int count) const {
    const float t = count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
    return PagingAxis() == 0 ? t : 1.0f - t;  // vertical pages run from the top
}

int ScrollRect::currentPage() {
    const int n = pageCount();
    if (n <= 1) return 0;
    const float at =
        PagingAxis() == 0 ? horizontalNormalizedPosition() : 1.0f - verticalNormalizedPosition();
    // Rounds to the nearest page: with 4 pages, 0.4 * 3 = 1.2 gives page 1. The clamp is needed
    // because an overstretched position lies outside 0..1.
    return std::clamp(static_cast<int>(std::lround(at * (n - 1))), 0, n - 1);
}

// Finds where the content's lower edge must lie for value and adds the distance to it to the
// current anchored position. With view 0..300, content 0..900 and value 0.5, the edge belongs at
// -300, so the result is 300 less than now. Content must be set; GoToPage checks this.
float ScrollRect::AnchoredForNormalized(float value, int axis) {
    RectTransform* c = content();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min[axis] - value * hidden;
    return c->anchoredPosition()[axis] + contentMin - contentBounds_.min[axis];
}

void ScrollRect::GoToPage(int page, bool animate) {
    if (!content()) return;
    const int n = pageCount();
    page = std::clamp(page, 0, n - 1);
    const int axis = PagingAxis();
    snapPage_ = page;
    // With a single page there is no range to divide, so the target is the nearest position
    // without a gap at the edges.
    snapTarget_ = n > 1 ? AnchoredForNormalized(PageNormalized(page, n), axis)
                        : content()->anchoredPosition()[axis] + CalculateOffset({0, 0})[axis];
    snapSpeed_ = 0.0f;
    velocity_ = {0, 0};
    snapping_ = true;
    // An animated snap is only set up here; LateUpdate moves the content and raises onPageChanged
    // on arrival. A drag in progress cancels it there, without the signal.
    if (!animate || snapDuration <= 0.0f) {
        Vector2 p = content()->anchoredPosition();
        p[axis] = snapTarget_;
        SetContentAnchoredPosition(p);
        UpdateBounds();
        snapping_ = false;
        onPageChanged.Invoke(page);
    }
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content()) return;
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel down is positive; content moves up.
    delta.y *= -1;
    // A view that scrolls on one axis takes the stronger of the two wheel components, so a
    // sideways wheel also moves a vertical list: (3, -1) after the flip becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Slows the elastic return in the next LateUpdate, which then clears the flag.
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content()->anchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is corrected here; with Elastic the wheel may overshoot and LateUpdate springs
    // the content back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    if (dragging_) snapping_ = false;
    if (snapping_ && dt > 0) {
        const int axis = PagingAxis();
        Vector2 p = c->anchoredPosition();
        // The smoothing time is a third of snapDuration, 0.05 s for the default 0.15. The last
        // half unit is jumped so that the snap ends exactly on the target.
        p[axis] = Mathf::SmoothDamp(p[axis], snapTarget_, snapSpeed_, snapDuration / 3.0f,
                                    Mathf::Infinity, dt);
        if (std::abs(p[axis] - snapTarget_) < 0.5f) {
            p[axis] = snapTarget_;
            snapping_ = false;
        }
        velocity_ = {0, 0};
        SetContentAnchoredPosition(p);
        UpdateBounds();
        // Raised after snapping_ is cleared, so a listener can call GoToPage and start a new snap.
        if (!snapping_) onPageChanged.Invoke(snapPage_);
    }
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && !snapping_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0)) &&
        dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                // The spring starts from the current velocity, so momentum carries over into the
                // bounce instead of stopping dead at the edge.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth,
                                                Mathf::Infinity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of frame rate: at the default 0.135,
                // a speed of 1000 falls to 135 after one second. Below 1 unit per second it counts
                // as stopped.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Inertia can overshoot within a single frame, so the new position is corrected before it
        // is written.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the last recorded position, so this must come before it is
        // updated below. Blending by dt * 10, about 0.17 at 60 frames per second, evens out jitter
        // between pointer events.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // Comparing stored values also catches changes made from outside, such as layout resizing the
    // content. The first pass only syncs the bars and records the values, without raising
    // onValueChanged.
    if (!havePrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        if (havePrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        havePrev_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar()) {
        float cs = contentBounds_.size().x;
        // The handle shows the visible share of the content and shrinks with overshoot: view 300
        // and content 900 give 0.33, or 240 / 900 = 0.27 when overstretched by 60. Empty content
        // gives a full-length handle.
        h->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::abs(offset.x)) / cs) : 1);
        // Setting the value without notifying keeps the bar from calling back into
        // SetNormalizedPositionAxis.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar()) {
        float cs = contentBounds_.size().y;
        v->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::abs(offset.y)) / cs) : 1);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

// 0 means the left edges meet and 1 the right edges; overstretching gives values outside that
// range. Content that fits leaves nothing to divide by, so the answer is just 0 or 1 by which side
// its left edge lies on.
float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.size().x <= viewBounds_.size().x ||
        Mathf::Approximately(contentBounds_.size().x, viewBounds_.size().x))
        return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) /
           (contentBounds_.size().x - viewBounds_.size().x);
}

// Here 0 is the bottom and 1 the top: view 0..300 with content -600..300 gives 600 / 600 = 1.
float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.size().y <= viewBounds_.size().y ||
        Mathf::Approximately(contentBounds_.size().y, viewBounds_.size().y))
        return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) /
           (contentBounds_.size().y - viewBounds_.size().y);
}

// Writes the anchored position directly, so it also works on an axis the user cannot scroll. The
// value is not clamped, and onValueChanged follows from the comparison in LateUpdate.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float newPos = ap[axis] + contentMin - contentBounds_.min[axis];
    // Differences up to 0.01 are ignored, which also leaves the velocity untouched; a real move
    // stops inertia on this axis.
    if (std::abs(ap[axis] - newPos) > 0.01f) {
        ap[axis] = newPos;
        c->SetAnchoredPosition(ap);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine
