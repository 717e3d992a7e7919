#pragma once
// Turns the touch (or mouse) stream into the game's gesture events: swipes with a direction
// and a length class, drags while the finger moves, taps at release, long presses and drags
// that begin over a UI element. Stepped once per frame by the scene handler after the drain,
// so the queued gestures reach their listeners one frame after the touch.
#include <array>
#include <memory>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"

namespace cricket {

class InputManager {
public:
    InputManager();

    void Update();
    SwipeDirection GetSwipeDir(engine::Vector2 currSwipe, bool ignoreMagnitude) const;
    SwipeLength GetSwipeLength(engine::Vector2 swipe) const;
    static const std::array<engine::Vector2, 8>& GetCardinalDirections();

    float minSwipeLength = 15.0f;
    int longSwipePercentage = 10;
    float holdTime = 0.3f;
    float holdMaxLength = 700.0f;
    bool canDrag = true;
    bool canTakeInput = true;

    // Shared by every instance: the direction of the current movement.
    static SwipeDirection swipeDirection;

private:
    void SetInitialTouchPos(engine::Vector3 pos, int pointerId);
    void UpdateTouchPos(engine::Vector3 pos);
    void EndTouchPos(engine::Vector3 pos);

    engine::Vector2 _initialClickPos{0, 0};
    engine::Vector2 _currentSwipe{0, 0};
    bool isOverUI = false;
    float holdTimeElapsed = 0.0f;
    SwipeLength _swipeLength = SwipeLength::Short;
    std::shared_ptr<GameEvents::DragEvent> dragEvent;
    std::shared_ptr<GameEvents::DragUIEvent> dragUIEvent;
    std::shared_ptr<GameEvents::HoldTapEvent> holdTapEvent;
};

// Has every scene handler make and step an InputManager.
void InstallSceneInput();

}  // namespace cricket
