#pragma once
// The target mark on the pitch for the next delivery. The user drags it inside its area; for
// the computer, a bot or a remote bowler it glides to the chosen spot after a short random
// pause. When its position is final it raises MarkerPlacementEvent.
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/events/FieldEvents.h"

namespace engine {
class Animator;
}

namespace cricket::Presentation {

class PitchMarker : public engine::Component {
public:
    enum class MarkerState : int {
        MS_IDLE = 0,
        MS_ANIMATE = 1,
        MS_ANIMATE_STOP = 2,
        MS_DRAGGABLE = 3,
        MS_TRANSLATE = 4,
        MS_FREEZE = 5,
    };
    static std::string ToString(MarkerState s);

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    MarkerState markerState() const { return _markerState; }
    void SwitchState(MarkerState state);
    void ActivateMarker();
    // pos: a screen position in pixels.
    void OnDragStart(const engine::Vector3& pos);
    void OnDragging(const engine::Vector3& pos);
    void OnDragEnd();
    void PlaceMarker(const engine::Vector3& target);

    // Screen pixels to a pitch offset: screen x along x, screen y along z.
    engine::Vector3 ScreenToPitch(const engine::Vector3& pos) const;

    engine::Vector3 minPoint{-1.2f, 0, -2.0f};
    engine::Vector3 maxPoint{1.2f, 0, 8.0f};
    float dragSpeed = 8;
    float _delay = 1;
    engine::Vector3 currentTarget{0, 0, 0};
    float targetTimer = 0;
    engine::Vector3 direction{0, 0, 0};
    float translateSpeed = 3;
    engine::Vector3 previousPoint{0, 0, 0};
    std::shared_ptr<GameEvents::MarkerPlacementEvent> placementEvent;

private:
    engine::Animator* StateMachine();
    void Fire(const char* trigger);
    void Raise();

    MarkerState _markerState = MarkerState::MS_IDLE;
    engine::Animator* _animator = nullptr;
    bool animatorLooked_ = false;
};

}  // namespace cricket::Presentation
