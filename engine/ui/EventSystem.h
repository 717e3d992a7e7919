#pragma once
#include <map>
#include <vector>

#include "engine/log/Guarded.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
    enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };
    int pointerId = -1;  // finger id, or -1 for the left mouse button
    InputButton button = InputButton::Left;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};
    Ref<GameObject> pointerEnter;     // object under the pointer
    Ref<GameObject> pointerPress;     // object that took the press
    Ref<GameObject> rawPointerPress;  // object hit at press time
    // Object being dragged; a begin-drag handler may clear it to refuse the drag.
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const {
        return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0;
    }
};

// Handler interfaces a component implements to receive pointer and selection events.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};

// Sends an event to the components of an object that handle it (active and enabled only).
// A handler that throws is logged; the others still run.
class ExecuteEvents {
public:
    template <class I, class D>
    static bool Execute(GameObject* go, D& data, void (I::*fn)(D&)) {
        if (!go || go->destroyed() || !go->activeInHierarchy()) return false;
        bool handled = false;
        auto comps = go->components();
        for (auto& c : comps) {
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            auto* h = dynamic_cast<I*>(c.get());
            if (!h) continue;
            handled = true;
            GuardedCall("UI event handler on '" + go->name + "'", [&] { (h->*fn)(data); });
        }
        return handled;
    }
    template <class I>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->destroyed() || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get()))
                return true;
        return false;
    }
    // The object itself or its nearest ancestor that handles I.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<I>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    template <class I, class D>
    static GameObject* ExecuteHierarchy(GameObject* go, D& data, void (I::*fn)(D&)) {
        GameObject* h = GetEventHandler<I>(go);
        if (h) Execute<I>(h, data, fn);
        return h;
    }
};

// Turns pointers into UI events: the topmost raycast target under each pointer gets enter,
// exit, down, up, click, drag and scroll events. One per scene set; the UI frame hook drives
// the current one.
class EventSystem : public UIBehaviour {
public:
    EventSystem() = default;
    // A copy starts with no pointers and no selection.
    EventSystem(const EventSystem& o)
        : UIBehaviour(o),
          pixelDragThreshold(o.pixelDragThreshold),
          sendNavigationEvents(o.sendNavigationEvents) {}
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    static EventSystem* current();
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    // True while the pointer (finger id, or -1 for the mouse) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every hit under the event's position, topmost first, over all raycast canvases.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // One frame of pointer and selection processing.
    void Process();
    const PointerEventData* pointerData(int pointerId) const;

private:
    struct PointerInput {
        int id;
        Vector2 position;
        bool pressed, released;
        Vector2 scroll;
        bool touch;
    };
    void ProcessPointer(const PointerInput& in);
    void ProcessPress(PointerEventData& d, GameObject* current);
    void ProcessRelease(PointerEventData& d, GameObject* current, bool touch);
    void ProcessDrag(PointerEventData& d);
    void HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnter);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

// Placeholder for the input module layouts name beside the event system.
class StandaloneInputModule : public UIBehaviour {
public:
};

}  // namespace engine
