/*
 * Moves and adjusts layout objects without any game data. The marquee lines its elements up once
 * and then shifts them on each update, sending those that have left on the left back to the last
 * slot. The hot zone eases a scrollbar towards one end while the pointer is inside and the card is
 * shown. The rising list moves its content by time and cancels drags, and the last widget switches
 * off pointer hits on request. References to other objects are read from the layout as paths and
 * may stay null, so the methods check them before use.
 */
#include "game/ui/menu/ScrollWidgets.h"

#include <algorithm>
#include <functional>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace cricket {

namespace {
// Turns a path stored under key into a pointer of the wanted type. An absent key gives null
// silently and a value that is not a string is also reported through Bad. An unresolved path or an
// object without the wanted component gives null too, so callers assign only a non-null result and
// keep their former reference otherwise.
template <class T>
T* ObjectRef(const engine::GameObject* owner, engine::FieldReader& r, const char* key) {
    const nlohmann::json* path = r.Find(key);
    if (!path) return nullptr;
    if (!path->is_string()) {
        r.Bad(key);
        return nullptr;
    }
    auto* go = engine::ResolveObjectPath(owner, path->get<std::string>());
    if (!go) return nullptr;
    if constexpr (std::is_base_of_v<engine::Transform, T>)
        return dynamic_cast<T*>(go->transform());
    else if constexpr (std::is_same_v<T, engine::GameObject>)
        return go;
    else
        return go->GetComponent<T>();
}
}  // namespace

// ---- Marquee -------------------------------------------------------------------------------

void AutoScrollWidget::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "AutoScrollWidget", engine::FieldReader::Style::Layout);
    r("scrollSpeed", scrollSpeed)("gapBetweenItems", gapBetweenItems);
    r("eachItemWidth", eachItemWidth);
    if (auto* rect = ObjectRef<engine::RectTransform>(gameObject(), r, "parentRectTransform"))
        parentRectTransform = rect;
}

void AutoScrollWidget::Awake() {
    engine::UIBehaviour::Awake();
    if (!parentRectTransform) parentRectTransform = rectTransform();
    if (!parentRectTransform) return;
    elements.clear();
    // Active rects at or below the widget, in hierarchy order.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        // Returning here skips the whole subtree, so active children of an inactive object are not
        // collected either.
        if (!t->gameObject()->activeSelf()) return;
        if (auto* r = dynamic_cast<engine::RectTransform*>(t); r && r != parentRectTransform)
            elements.push_back(r);
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    walk(transform());
    float x = 0.0f;
    for (auto* e : elements) {
        // Anchor and pivot sit at the left edge, halfway up, so x below is the distance from the
        // parent's left edge to the element's own. They are set before the position, which is
        // measured from them.
        e->SetAnchors({0, 0.5f}, {0, 0.5f});
        e->SetPivot({0, 0.5f});
        e->SetAnchoredPosition3D({x, 0, 0});
        // Ends up as the start of the last element, not the end of the row: three elements 100
        // wide with a gap of 20 stand at 0, 120 and 240, and 240 is kept.
        _lastElementPos = x;
        x += e->rect().width + gapBetweenItems;
    }
    _canScroll = !elements.empty();
}

void AutoScrollWidget::Update() {
    if (!_canScroll) return;
    for (auto* e : elements) {
        auto p = e->anchoredPosition();
        // scrollSpeed is a distance per update, not per second.
        p.x -= scrollSpeed;
        // An element wraps once its width and the gap have both passed the left edge. With width
        // 100, gap 20 and speed 2 it starts at 0, is still in place at -120, and on the next
        // update reaches -122 and jumps to the last slot.
        if (p.x < -(e->rect().width + gapBetweenItems)) p.x = _lastElementPos;
        e->SetAnchoredPosition(p);
    }
}

// ---- List hot zone -------------------------------------------------------------------------

void AutoSmoothScroll::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "AutoSmoothScroll", engine::FieldReader::Style::Layout);
    r("topSide", topSide)("bottomSide", bottomSide)("scrollSpeed", scrollSpeed);
    if (auto* s = ObjectRef<engine::Scrollbar>(gameObject(), r, "currentScrollBar"))
        currentScrollBar = s;
    if (auto* go = ObjectRef<engine::GameObject>(gameObject(), r, "movablePrefab"))
        _movablePrefab = go;
}

bool AutoSmoothScroll::CardShown() const {
    return _movablePrefab && _movablePrefab->activeInHierarchy();
}

engine::ScrollRect* AutoSmoothScroll::ListOf() const {
    return currentScrollBar ? currentScrollBar->GetComponentInParent<engine::ScrollRect>()
                            : nullptr;
}

// Without the card shown, the pointer changes nothing, so ordinary movement across the zone leaves
// the list's vertical setting alone.
void AutoSmoothScroll::OnPointerEnter(engine::PointerEventData&) {
    if (!CardShown()) return;
    if (auto* list = ListOf()) list->vertical = true;
    canScroll = true;
}

void AutoSmoothScroll::OnPointerExit(engine::PointerEventData&) {
    if (!CardShown()) return;
    if (auto* list = ListOf()) list->vertical = false;
    canScroll = false;
}

void AutoSmoothScroll::Update() {
    // The card is tested again because it can disappear while the pointer is inside, and
    // OnPointerExit then returns before it clears canScroll.
    if (canScroll && CardShown()) BeginAutoScroll();
}

void AutoSmoothScroll::BeginAutoScroll() {
    engine::Canvas::ForceUpdateCanvases();
    if (!currentScrollBar || (!topSide && !bottomSide)) return;
    // When both sides are set, the top wins.
    const float to = topSide ? 1.0f : 0.0f;
    const float v = currentScrollBar->value();
    // The share of the remaining distance covered in this frame, so the movement slows towards the
    // end. At speed 1.5 and a frame of 0.02 s it is 0.03, which takes a value of 0.5 to 0.515 on
    // the way to 1. The clamp stops a long frame from overshooting.
    const float k = std::clamp(scrollSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    currentScrollBar->SetValue(v + (to - v) * k);
}

// ---- Self-scrolling list -------------------------------------------------------------------

void InfinitScroll::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "InfinitScroll", engine::FieldReader::Style::Layout);
    r("scrollSpeed", scrollSpeed)("startScrolling", startScrolling)("offsetVal", offsetVal);
    if (auto* s = ObjectRef<engine::ScrollRect>(gameObject(), r, "scrollRect")) scrollRect = s;
}

// A reference from the layout takes precedence over a ScrollRect on the same object. With neither,
// the content stays null, and Update and ResetContentPos do nothing.
void InfinitScroll::Start() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    contentRecttransform = scrollRect ? scrollRect->content() : nullptr;
}

void InfinitScroll::Update() {
    if (!startScrolling || !contentRecttransform) return;
    auto p = contentRecttransform->position();
    // Here the speed is per second: 500 with a smoothed frame time of 0.02 s raises the content by
    // 10.
    p.y += scrollSpeed * engine::Time::smoothDeltaTime;
    contentRecttransform->SetPosition(p);
}

void InfinitScroll::ResetContentPos() {
    if (!contentRecttransform) return;
    auto p = contentRecttransform->position();
    p.y = 0.0f;
    contentRecttransform->SetPosition(p);
}

// The list moves only by itself.
void InfinitScroll::OnBeginDrag(engine::PointerEventData& e) { e.pointerDrag = nullptr; }
void InfinitScroll::OnDrag(engine::PointerEventData& e) { e.pointerDrag = nullptr; }
void InfinitScroll::OnEndDrag(engine::PointerEventData& e) { e.pointerDrag = nullptr; }

// ---- Pointer hits --------------------------------------------------------------------------

void RemoveRaycastTarget_UI::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "RemoveRaycastTarget_UI", engine::FieldReader::Style::Layout);
    r("image", image)("text", text);
}

// The two flags work independently, and inactive children are included. It acts once per call, so
// graphics added afterwards keep their own setting.
void RemoveRaycastTarget_UI::RemoveRaycast() {
    if (image) {
        auto images = gameObject()->GetComponentsInChildren<engine::Image>(true);
        for (auto* i : images) i->raycastTarget = false;
        engine::Debug::Log("Found Images..." + std::to_string(images.size()));
    }
    if (text) {
        auto texts = gameObject()->GetComponentsInChildren<engine::Text>(true);
        for (auto* t : texts) t->raycastTarget = false;
        engine::Debug::Log("Found Text Objects..." + std::to_string(texts.size()));
    }
}

}  // namespace cricket
