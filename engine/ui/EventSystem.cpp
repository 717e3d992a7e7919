/*
 * Turns key, mouse and touch state into events on game objects. Process first lets the selected
 * object handle its keys, then handles each pointer: raycast, press, release, hover, drag and
 * scroll, in that order. What has to last between frames, such as the press target, drag target
 * and hovered chain, lives in the PointerEventData stored under the pointer's id. Handlers can
 * destroy objects or change that data, so targets are read again from their handles after events
 * are sent.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Holds the enabled systems in the order they were enabled; the last one is current, and disabling
// it hands the role back to the one before.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> v;
    return v;
}

// Returns the nearest shared ancestor, which may be a or b itself: for two buttons in one panel it
// is the panel. Objects in separate trees have none.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        for (Transform* u = b->transform(); u; u = u->parent())
            if (t == u) return t->gameObject();
    return nullptr;
}
}  // namespace

void EventSystem::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "EventSystem", FieldReader::Style::Layout);
    r("pixelDragThreshold", pixelDragThreshold);
    r("sendNavigationEvents", sendNavigationEvents);
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    auto& v = Systems();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Presses, drags and hover are forgotten without sending up, end-drag or exit events.
    pointers_.clear();
}

EventSystem* EventSystem::current() {
    auto& v = Systems();
    return v.empty() ? nullptr : v.back();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A call made from within OnDeselect or OnSelect is ignored, so those handlers cannot redirect
    // the selection.
    if (selecting_ || selected_.get() == go) return;
    selecting_ = true;
    BaseEventData e;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, e, &IDeselectHandler::OnDeselect);
    // Changed between the two events: OnDeselect still sees the old object as selected, OnSelect
    // the new one.
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, e, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.get() != nullptr;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::SortingCanvases();
    // Overlay canvases are over everything else; higher sorting orders are nearer.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        bool ao = a->effectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        bool bo = b->effectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return ao;
        // A dropdown's list at 30000 thus comes before its blocker at 29999. The stable sort
        // leaves canvases of equal order as SortingCanvases gave them.
        return a->sortingOrder() > b->sortingOrder();
    });
    std::vector<RaycastResult> out;
    for (Canvas* c : canvases)
        for (auto* r : c->gameObject()->GetComponents<GraphicRaycaster>())
            if (r->isActiveAndEnabled()) {
                r->Raycast(screenPoint, out);
                // One enabled raycaster per canvas is enough; a second could report the same
                // graphics again.
                break;
            }
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
    auto hits = RaycastAll(data.position);
    // Appends, so hits already in results stay.
    results.insert(results.end(), hits.begin(), hits.end());
}

void EventSystem::Process() {
    // Deliver key input to the selected object.
    if (GameObject* sel = selected_.get()) {
        // An object that has become inactive loses the selection instead of getting keys.
        if (!sel->activeInHierarchy()) {
            SetSelectedGameObject(nullptr);
        } else {
            BaseEventData e;
            ExecuteEvents::Execute<IUpdateSelectedHandler>(
                sel, e, &IUpdateSelectedHandler::OnUpdateSelected);
        }
    }
    std::vector<PointerInput> inputs;
    // While there are touches the mouse is not read, so one action does not arrive through both. A
    // cancelled touch counts as released.
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches())
            inputs.push_back({t.fingerId,
                              t.position,
                              t.phase == TouchPhase::Began,
                              t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled,
                              {0, 0},
                              true});
    } else if (Input::mousePresent) {
        Vector3 m = Input::mousePosition();
        inputs.push_back({-1,
                          {m.x, m.y},
                          Input::GetMouseButtonDown(0),
                          Input::GetMouseButtonUp(0),
                          Input::mouseScrollDelta(),
                          false});
    }
    for (auto& in : inputs) ProcessPointer(in);
    // Fingers that lifted are forgotten.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // The mouse (-1) keeps its entry even in a frame without mouse input; a finger's entry
        // goes once it lifts or is no longer reported.
        bool live = it->first == -1;
        for (auto& in : inputs)
            if (in.id == it->first && !(in.touch && in.released)) live = true;
        it = live ? std::next(it) : pointers_.erase(it);
    }
}

void EventSystem::ProcessPointer(const PointerInput& in) {
    // Has to be checked before the lookup below, which creates a missing entry.
    bool fresh = pointers_.find(in.id) == pointers_.end();
    PointerEventData& d = pointers_[in.id];
    d.pointerId = in.id;
    // A new pointer has no earlier position, so its delta is zero rather than a jump. Otherwise a
    // move from x = 100 to 112 gives 12, which needs the old position before it is overwritten.
    d.delta = fresh ? Vector2(0, 0) : in.position - d.position;
    d.position = in.position;
    d.scrollDelta = in.scroll;
    d.used = false;
    auto hits = RaycastAll(in.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* current = d.pointerCurrentRaycast.gameObject;

    // Press goes before release, so a tap that begins and ends in one frame still clicks.
    if (in.pressed) ProcessPress(d, current);
    if (in.released) ProcessRelease(d, current, in.touch);
    // ProcessRelease has already sent the exits for a lifted finger; going on would enter the
    // object again.
    if (in.touch && in.released) return;
    // A finger that has just pressed got its enter events in ProcessPress.
    if (!in.touch || !in.pressed) HandlePointerExitAndEnter(d, current);
    ProcessDrag(d);
    if (d.IsScrolling()) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(current);
        if (target) ExecuteEvents::Execute<IScrollHandler>(target, d, &IScrollHandler::OnScroll);
    }
}

void EventSystem::ProcessPress(PointerEventData& d, GameObject* current) {
    d.eligibleForClick = true;
    d.delta = {0, 0};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    // Pressing anything but the selected object deselects it before the down event, which is how a
    // click elsewhere ends an InputField's edit.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != selected_.get())
        SetSelectedGameObject(nullptr);
    // Gives a finger its enter events before the down event, as it had no hover before touching.
    if (d.pointerEnter.get() != current) HandlePointerExitAndEnter(d, current);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, d, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the click handler becomes the press target, so objects that only take
    // clicks still get them.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    float now = Time::unscaledTime;
    if (pressed && pressed == d.pointerPress.get() && now - d.clickTime < 0.3f)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = current;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // Sent at the press, before any movement, so a handler can still clear useDragThreshold for
    // this drag.
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& d, GameObject* current, bool touch) {
    if (GameObject* p = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(p, d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Read after the up event, whose handler may have destroyed the target. A click needs the
    // release to find the same click handler as the press; if there is no click, a running drag
    // drops on the object below.
    GameObject* press = d.pointerPress.get();
    if (press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, d,
                                                     &IPointerClickHandler::OnPointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, d, &IDropHandler::OnDrop);
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // The end of the drag comes after the drop, while dragging is still true.
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    if (touch) {
        HandlePointerExitAndEnter(d, nullptr);
    } else if (current != d.pointerEnter.get()) {
        // Passing null first exits the whole hovered chain, shared parents included, and the
        // second call enters the new chain from scratch.
        HandlePointerExitAndEnter(d, nullptr);
        HandlePointerExitAndEnter(d, current);
    }
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a square root: with a threshold of 10, a move of (6, 8) gives
        // 100 >= 100 and starts the drag.
        if (!d.useDragThreshold || Vec2::SqrMagnitude(moved) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
            // The begin handler may have cleared or replaced the drag target; without one no drag
            // starts.
            drag = d.pointerDrag.get();
            d.dragging = drag != nullptr;
        }
    }
    if (!d.dragging || !drag) return;
    // When the drag belongs to another object than the press, such as a scroll area around a
    // button, the pressed object gets its up event now and no click later. If both are the same,
    // the click stays possible.
    if (GameObject* press = d.pointerPress.get(); press != drag) {
        if (press)
            ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, d, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& d, GameObject* newEnterRaw) {
    // Handlers may destroy objects: chains are held by weak handles.
    Ref<GameObject> newEnter(newEnterRaw);
    GameObject* oldEnter = d.pointerEnter.get();
    if (!newEnterRaw || !oldEnter) {
        // Iterates over a copy, as handlers could change d.hovered meanwhile. This branch also
        // runs if the old target was destroyed, so its surviving parents get their exit.
        auto hovered = d.hovered;
        for (auto& h : hovered)
            if (GameObject* g = h.get())
                ExecuteEvents::Execute<IPointerExitHandler>(g, d,
                                                            &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        if (!newEnterRaw) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnterRaw) return;
    // The shared ancestor and everything above it stay hovered: moving between two buttons in a
    // panel sends the panel neither exit nor enter.
    GameObject* common = FindCommonRoot(oldEnter, newEnterRaw);
    std::vector<Ref<GameObject>> exits, enters;
    for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t; t = t->parent()) {
        if (common && common->transform() == t) break;
        exits.push_back(t->gameObject());
    }
    for (Transform* t = newEnterRaw->transform(); t && t->gameObject() != common; t = t->parent())
        enters.push_back(t->gameObject());
    for (auto& r : exits) {
        GameObject* g = r.get();
        if (!g) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(g, d, &IPointerExitHandler::OnPointerExit);
        auto& hv = d.hovered;
        // Also clears out handles whose objects are gone.
        hv.erase(std::remove_if(hv.begin(), hv.end(),
                                [&](const Ref<GameObject>& h) { return h.get() == g || !h; }),
                 hv.end());
    }
    // Taken from the weak handle, since an exit handler may have destroyed the new target. Enter
    // events then run from the innermost object outwards.
    d.pointerEnter = newEnter.get();
    for (auto& r : enters) {
        GameObject* g = r.get();
        if (!g) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(g, d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.push_back(g);
    }
}

}  // namespace engine
