/*
 * Each frame Update reads the first touch, or the mouse when there is no touch, and passes it
 * through press, move and release steps. The press fixes the start point and whether the gesture
 * belongs to the UI; the move and release steps measure the swipe from that point and send the
 * events. A UI gesture produces only UI drags and possibly a long press, while any other release
 * sends a tap, a swipe and a closing drag, in that order. The drag event objects are reused, so
 * their fields are filled in before each send.
 */
#include "game/simulation/InputManager.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EventUtils.h"
#include "game/core/SceneHandler.h"

namespace cricket {

using namespace GameEvents;

SwipeDirection InputManager::swipeDirection = SwipeDirection::None;

InputManager::InputManager()
    : dragEvent(std::make_shared<DragEvent>()),
      dragUIEvent(std::make_shared<DragUIEvent>()),
      holdTapEvent(std::make_shared<HoldTapEvent>()) {}

// GetSwipeDir picks entries by index, so the order here must match its table. The four diagonals
// are not normalised; their length is about 1.414.
const std::array<engine::Vector2, 8>& InputManager::GetCardinalDirections() {
    static const std::array<engine::Vector2, 8> dirs = {
        engine::Vector2(0, 1),  engine::Vector2(0, -1), engine::Vector2(1, 0),
        engine::Vector2(-1, 0), engine::Vector2(1, 1),  engine::Vector2(-1, 1),
        engine::Vector2(1, -1), engine::Vector2(-1, -1)};
    return dirs;
}

void InputManager::Update() {
    if (!canTakeInput) return;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        const engine::Vector3 pos(t.position, 0.0f);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                SetInitialTouchPos(pos, t.fingerId);
                break;
            case engine::TouchPhase::Moved:
                UpdateTouchPos(pos);
                break;
            case engine::TouchPhase::Ended:
                EndTouchPos(pos);
                break;
            default:
                break;
        }
        // Leaving here keeps the mouse branch from handling the same frame a second time.
        return;
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0))
        SetInitialTouchPos(mouse, -1);
    else if (engine::Input::GetMouseButton(0))
        UpdateTouchPos(mouse);
    else
        swipeDirection = SwipeDirection::None;
    // This follows the reset to None above, so the direction set by EndTouchPos survives until the
    // next frame's reset.
    if (engine::Input::GetMouseButtonUp(0)) EndTouchPos(mouse);
}

void InputManager::SetInitialTouchPos(engine::Vector3 pos, int pointerId) {
    auto* es = engine::EventSystem::current();
    // Decided once at the press and kept for the whole gesture: a drag that starts on a button
    // stays a UI drag after it slides off. The mouse passes -1 where a touch passes its finger id.
    isOverUI = es && es->IsPointerOverGameObject(pointerId);
    holdTimeElapsed = 0.0f;
    if (isOverUI) {
        dragUIEvent->position = pos;
        dragUIEvent->direction = engine::Vector3(_currentSwipe, 0.0f);
    }
    _initialClickPos = engine::Vector2(pos.x, pos.y);
    _swipeLength = SwipeLength::Short;
}

void InputManager::UpdateTouchPos(engine::Vector3 pos) {
    _currentSwipe = engine::Vector2(pos.x, pos.y) - _initialClickPos;
    swipeDirection = GetSwipeDir(_currentSwipe, false);
    dragEvent->currentPosition = pos;
    dragEvent->dragDirection = engine::Vector3(_currentSwipe, 0.0f);
    dragEvent->swipeDirection = swipeDirection;
    dragEvent->dragEnd = false;
    dragUIEvent->position = pos;
    dragUIEvent->direction = engine::Vector3(_currentSwipe, 0.0f);

    holdTimeElapsed += engine::Time::deltaTime;
    // Movement is scaled by screen width before the comparison: 50 units on a screen 1080 wide
    // gives 540, under the default limit of 700, while 70 gives 756 and rules out a long press.
    const float moved =
        glm::length(_currentSwipe) / 100.0f * static_cast<float>(engine::Screen::width);
    if (holdTimeElapsed > holdTime && moved < holdMaxLength) {
        // The large negative value makes the long press fire once per gesture, as the timer would
        // need another 1000 seconds to pass holdTime. The next press or release sets it back to
        // zero.
        holdTimeElapsed = -1000.0f;
        holdTapEvent->mousePosition = pos;
        EventAsync(*holdTapEvent);
    }
    if (isOverUI) {
        dragUIEvent->isDrag = true;
        EventSync(dragUIEvent);
    } else {
        EventSync(dragEvent);
    }
}

void InputManager::EndTouchPos(engine::Vector3 pos) {
    _currentSwipe = engine::Vector2(pos.x, pos.y) - _initialClickPos;
    holdTimeElapsed = 0.0f;
    if (isOverUI) {
        dragUIEvent->position = pos;
        dragUIEvent->direction = engine::Vector3(_currentSwipe, 0.0f);
        dragUIEvent->isDrag = false;
        EventSync(dragUIEvent);
        return;
    }
    // The tap goes out on every release outside the UI, even after a long swipe, so listeners
    // cannot take it as proof that the finger stayed still.
    EventSync(std::make_shared<TAPEvent>(pos));
    swipeDirection = GetSwipeDir(_currentSwipe, false);
    _swipeLength = GetSwipeLength(_currentSwipe);
    const float width = static_cast<float>(engine::Screen::width);
    EventSync(
        std::make_shared<SwipeEvent>(swipeDirection, _currentSwipe / width, _swipeLength, false));
    dragEvent->swipeDirection = swipeDirection;
    // The closing drag carries a unit direction, unlike the drags during movement, which carry the
    // full offset. The length check avoids dividing by zero when the finger did not move.
    const float len = glm::length(_currentSwipe);
    dragEvent->dragDirection =
        len > 1e-6f ? engine::Vector3(_currentSwipe / len, 0.0f) : engine::Vector3(0, 0, 0);
    dragEvent->currentPosition = pos;
    dragEvent->dragEnd = true;
    EventSync(dragEvent);
}

// Swipes of minSwipeLength or less count as None unless ignoreMagnitude is set. A zero vector is
// None in either case, since it cannot be normalised.
SwipeDirection InputManager::GetSwipeDir(engine::Vector2 v, bool ignoreMagnitude) const {
    const float len = glm::length(v);
    if (len <= minSwipeLength && !ignoreMagnitude) return SwipeDirection::None;
    if (len <= 0.0f) return SwipeDirection::None;
    const engine::Vector2 n = v / len;
    // Reference order: Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft.
    static const std::array<std::pair<int, SwipeDirection>, 8> order = {{
        {0, SwipeDirection::Up},
        {1, SwipeDirection::Down},
        {3, SwipeDirection::Left},
        {2, SwipeDirection::Right},
        {4, SwipeDirection::UpRight},
        {5, SwipeDirection::Upleft},
        {6, SwipeDirection::DownRight},
        {7, SwipeDirection::DownLeft},
    }};
    const auto& refs = GetCardinalDirections();
    // The first match wins, so the straight directions must stay ahead of the diagonals. A dot
    // product above 0.906 accepts about 25 degrees either side of a straight direction, but about
    // 50 either side of a diagonal because those references are longer. A swipe 10 degrees off Up
    // would pass for UpRight too, and is Up only because Up is tested first.
    for (const auto& [i, dir] : order)
        if (glm::dot(n, refs[static_cast<size_t>(i)]) > 0.906f) return dir;
    return SwipeDirection::None;
}

SwipeLength InputManager::GetSwipeLength(engine::Vector2 v) const {
    // With the default 10 percent and a width of 1080 the limit is 108; a swipe of exactly 108 is
    // still Short.
    const float limit = static_cast<float>(longSwipePercentage) / 100.0f *
                        static_cast<float>(engine::Screen::width);
    return glm::length(v) > limit ? SwipeLength::Long : SwipeLength::Short;
}

void InstallSceneInput() {
    SceneHandler::SetInputHooks([] { return std::make_shared<InputManager>(); },
                                [](InputManager& m) { m.Update(); });
}

}  // namespace cricket
