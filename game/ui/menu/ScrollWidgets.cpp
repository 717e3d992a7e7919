#include "game/ui/menu/ScrollWidgets.h"

#include <algorithm>
#include <functional>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIJson.h"

namespace cricket {

namespace {
template <class T>
T* ObjectRef(const engine::GameObject* owner, const nlohmann::json& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_string()) return nullptr;
    auto* go = engine::ResolveObjectPath(owner, it->get<std::string>());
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
    using namespace engine::ui_json;
    scrollSpeed = Float(f, "scrollSpeed", scrollSpeed);
    gapBetweenItems = Float(f, "gapBetweenItems", gapBetweenItems);
    eachItemWidth = Float(f, "eachItemWidth", eachItemWidth);
    if (auto* r = ObjectRef<engine::RectTransform>(gameObject(), f, "parentRectTransform"))
        parentRectTransform = r;
}

void AutoScrollWidget::Awake() {
    engine::UIBehaviour::Awake();
    if (!parentRectTransform) parentRectTransform = rectTransform();
    if (!parentRectTransform) return;
    elements.clear();
    // Active rects at or below the widget, in hierarchy order.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        if (!t->gameObject()->activeSelf()) return;
        if (auto* r = dynamic_cast<engine::RectTransform*>(t); r && r != parentRectTransform)
            elements.push_back(r);
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    walk(transform());
    float x = 0.0f;
    for (auto* e : elements) {
        e->SetAnchors({0, 0.5f}, {0, 0.5f});
        e->SetPivot({0, 0.5f});
        e->SetAnchoredPosition3D({x, 0, 0});
        _lastElementPos = x;
        x += e->rect().width + gapBetweenItems;
    }
    _canScroll = !elements.empty();
}

void AutoScrollWidget::Update() {
    if (!_canScroll) return;
    for (auto* e : elements) {
        auto p = e->anchoredPosition();
        p.x -= scrollSpeed;
        if (p.x < -(e->rect().width + gapBetweenItems)) p.x = _lastElementPos;
        e->SetAnchoredPosition(p);
    }
}

// ---- List hot zone -------------------------------------------------------------------------

void AutoSmoothScroll::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    using namespace engine::ui_json;
    topSide = Bool(f, "topSide", topSide);
    bottomSide = Bool(f, "bottomSide", bottomSide);
    scrollSpeed = Float(f, "scrollSpeed", scrollSpeed);
    if (auto* s = ObjectRef<engine::Scrollbar>(gameObject(), f, "currentScrollBar"))
        currentScrollBar = s;
    if (auto* go = ObjectRef<engine::GameObject>(gameObject(), f, "movablePrefab"))
        _movablePrefab = go;
}

bool AutoSmoothScroll::CardShown() const {
    return _movablePrefab && _movablePrefab->activeInHierarchy();
}

engine::ScrollRect* AutoSmoothScroll::ListOf() const {
    return currentScrollBar ? currentScrollBar->GetComponentInParent<engine::ScrollRect>()
                            : nullptr;
}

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
    if (canScroll && CardShown()) BeginAutoScroll();
}

void AutoSmoothScroll::BeginAutoScroll() {
    engine::Canvas::ForceUpdateCanvases();
    if (!currentScrollBar || (!topSide && !bottomSide)) return;
    const float to = topSide ? 1.0f : 0.0f;
    const float v = currentScrollBar->value();
    const float k = std::clamp(scrollSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    currentScrollBar->SetValue(v + (to - v) * k);
}

// ---- Self-scrolling list -------------------------------------------------------------------

void InfinitScroll::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    using namespace engine::ui_json;
    scrollSpeed = Float(f, "scrollSpeed", scrollSpeed);
    startScrolling = Bool(f, "startScrolling", startScrolling);
    offsetVal = Float(f, "offsetVal", offsetVal);
    if (auto* s = ObjectRef<engine::ScrollRect>(gameObject(), f, "scrollRect")) scrollRect = s;
}

void InfinitScroll::Start() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    contentRecttransform = scrollRect ? scrollRect->content() : nullptr;
}

void InfinitScroll::Update() {
    if (!startScrolling || !contentRecttransform) return;
    auto p = contentRecttransform->position();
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
    image = engine::ui_json::Bool(f, "image", image);
    text = engine::ui_json::Bool(f, "text", text);
}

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
