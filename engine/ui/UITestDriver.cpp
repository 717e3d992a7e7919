/*
 * Operates the UI from test code in two ways. Click calls the pointer handlers of a named object
 * directly, with no engine step and no search for what lies under the point. Tap, TapAt and Drag
 * queue touches and step the engine, so the input takes the normal path through a frame. Click and
 * Tap log a warning and return false when no active object has the name.
 */
#include "engine/ui/UITestDriver.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"

namespace engine {

GameObject* UITestDriver::Find(const std::string& name, bool includeInactive) {
    return World::Instance().FindObject([&](GameObject* go) { return go->name == name; },
                                        includeInactive);
}

Vector2 UITestDriver::ScreenCenter(const GameObject* go) {
    auto* rt = go ? RectTransform::Of(go->transform()) : nullptr;
    if (!rt) return {0, 0};
    auto c = rt->GetWorldCorners();
    // Opposite corners meet in the middle whatever the pivot or rotation.
    Vector3 mid = (c[0] + c[2]) * 0.5f;
    return RectTransformUtility::WorldToScreenPoint(rt, mid);
}

bool UITestDriver::Click(const std::string& name) {
    GameObject* go = Find(name);
    if (!go) {
        Debug::LogWarning("UI click: no active object named '" + name + "'");
        return false;
    }
    // The handler may be an ancestor of the named object, such as a button around its label.
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
    if (!handler) {
        Debug::LogWarning("UI click: '" + name + "' handles no click");
        return false;
    }
    // Layout has to be current before ScreenCenter reads the corners.
    Canvas::ForceUpdateCanvases();
    PointerEventData d;
    d.pointerId = -1;
    d.position = d.pressPosition = ScreenCenter(go);
    d.eligibleForClick = true;
    d.pointerEnter = go;
    d.rawPointerPress = go;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        go, d, &IPointerDownHandler::OnPointerDown);
    // When nothing takes the press, the click handler counts as pressed and still gets its click.
    // When another object takes it, the click is not sent.
    d.pointerPress = pressed ? pressed : handler;
    if (pressed)
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    if (d.pointerPress.get() == handler)
        ExecuteEvents::Execute<IPointerClickHandler>(handler, d,
                                                     &IPointerClickHandler::OnPointerClick);
    return true;
}

void UITestDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Instance().Step();
}

void UITestDriver::TapAt(Vector2 p) {
    Input::QueueTouch(0, TouchPhase::Began, p);
    Input::QueueTouch(0, TouchPhase::Ended, p);
    Frames(2);
}

bool UITestDriver::Tap(const std::string& name) {
    Canvas::ForceUpdateCanvases();
    GameObject* go = Find(name);
    if (!go) {
        Debug::LogWarning("UI tap: no active object named '" + name + "'");
        return false;
    }
    TapAt(ScreenCenter(go));
    return true;
}

void UITestDriver::Drag(Vector2 from, Vector2 to, int moveFrames) {
    moveFrames = std::max(1, moveFrames);
    Input::QueueTouch(0, TouchPhase::Began, from);
    Frames(1);
    // With four move frames the touch passes 25, 50, 75 and 100 percent, so it reaches the end
    // point before it is lifted there.
    for (int i = 1; i <= moveFrames; ++i) {
        Input::QueueTouch(0, TouchPhase::Moved,
                          Vec2::Lerp(from, to, static_cast<float>(i) / moveFrames));
        Frames(1);
    }
    Input::QueueTouch(0, TouchPhase::Ended, to);
    Frames(1);
}

}  // namespace engine
