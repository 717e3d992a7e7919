/*
 * Moves the pitch mark by one of two paths, with _markerState deciding which calls take effect. A
 * drag runs from OnDragStart through OnDragging to OnDragEnd, while PlaceMarker waits on a timer
 * and then lets Update glide the mark. Both paths end in MS_FREEZE, and ActivateMarker must run
 * before the mark can be dragged again. One placementEvent object, made in Start, is refilled and
 * raised on both paths.
 */
#include "game/simulation/PitchMarker.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"

namespace cricket::Presentation {

using engine::Vec3;
using engine::Vector3;

namespace {
constexpr const char* kStartTranslate = "StartTranslate";
// Closer than this the marker is already on its target.
constexpr float kOnTarget = 1e-5f;
}  // namespace

std::string PitchMarker::ToString(MarkerState s) {
    switch (s) {
        case MarkerState::MS_IDLE:
            return "MS_IDLE";
        case MarkerState::MS_ANIMATE:
            return "MS_ANIMATE";
        case MarkerState::MS_ANIMATE_STOP:
            return "MS_ANIMATE_STOP";
        case MarkerState::MS_DRAGGABLE:
            return "MS_DRAGGABLE";
        case MarkerState::MS_TRANSLATE:
            return "MS_TRANSLATE";
        case MarkerState::MS_FREEZE:
            return "MS_FREEZE";
    }
    // Reached for a number outside the enum, which a cast can produce.
    return std::to_string(static_cast<int>(s));
}

void PitchMarker::ReadFields(const nlohmann::json& f) {
    // The _delay read here lasts until the first PlaceMarker, which overwrites it with a distance.
    engine::FieldReader(f, "PitchMarker")("minPoint", minPoint)("maxPoint", maxPoint)(
        "dragSpeed", dragSpeed)("_delay", _delay)("translateSpeed", translateSpeed);
}

void PitchMarker::Start() {
    placementEvent = std::make_shared<GameEvents::MarkerPlacementEvent>();
    SwitchState(MarkerState::MS_FREEZE);
}

engine::Animator* PitchMarker::StateMachine() {
    // The search runs once, and a failed search is remembered too. The controller is checked on
    // each call instead, so one assigned later is picked up.
    if (!animatorLooked_) {
        animatorLooked_ = true;
        _animator = GetComponent<engine::Animator>();
        if (!_animator) _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    }
    return _animator && _animator->hasController() ? _animator : nullptr;
}

void PitchMarker::Fire(const char* trigger) {
    if (auto* a = StateMachine()) a->SetTrigger(trigger);
}

void PitchMarker::SwitchState(MarkerState state) {
    // Repeating the current state does nothing: no trigger fires and targetTimer is not reset.
    // Callers that need the entry effects again must pass through another state first.
    if (state == _markerState) return;
    _markerState = state;
    switch (state) {
        case MarkerState::MS_ANIMATE:
            Fire("blink");
            break;
        case MarkerState::MS_DRAGGABLE:
            Fire("stop");
            break;
        case MarkerState::MS_TRANSLATE:
            targetTimer = 0;
            break;
        case MarkerState::MS_FREEZE:
            Fire("freeze");
            break;
        default:
            break;
    }
}

void PitchMarker::ActivateMarker() {
    gameObject()->SetActive(true);
    // Passing through MS_IDLE makes the next switch a real change, so "blink" fires even if the
    // marker was already in MS_ANIMATE.
    SwitchState(MarkerState::MS_IDLE);
    SwitchState(MarkerState::MS_ANIMATE);
}

Vector3 PitchMarker::ScreenToPitch(const Vector3& pos) const {
    // The floor of 1 avoids dividing by zero while the screen has no size. With dragSpeed 8 and a
    // width of 1920, a 240 pixel move gives 240 * 8 / 1920 = 1 unit.
    const float w = static_cast<float>(std::max(engine::Screen::width, 1));
    const float h = static_cast<float>(std::max(engine::Screen::height, 1));
    return {pos.x * dragSpeed / w, 0, pos.y * dragSpeed / h};
}

void PitchMarker::Raise() {
    if (placementEvent) EventAsync(placementEvent);
}

void PitchMarker::OnDragStart(const Vector3& pos) {
    // A frozen or gliding marker refuses the drag, so a placement that is final or under way is
    // not disturbed.
    if (_markerState != MarkerState::MS_IDLE && _markerState != MarkerState::MS_ANIMATE &&
        _markerState != MarkerState::MS_ANIMATE_STOP)
        return;
    if (placementEvent) placementEvent->dragStart = true;
    SwitchState(MarkerState::MS_DRAGGABLE);
    previousPoint = ScreenToPitch(pos);
    Raise();
}

void PitchMarker::OnDragging(const Vector3& pos) {
    if (_markerState != MarkerState::MS_DRAGGABLE) return;
    const Vector3 c = ScreenToPitch(pos);
    Vector3 p = transform()->position() + (c - previousPoint);
    // Updated even when the clamp below holds the marker at an edge, so it moves back as soon as
    // the finger reverses.
    previousPoint = c;
    // std::clamp requires minPoint to be no greater than maxPoint on x and z.
    p.x = std::clamp(p.x, minPoint.x, maxPoint.x);
    p.z = std::clamp(p.z, minPoint.z, maxPoint.z);
    transform()->SetPosition(p);
}

void PitchMarker::OnDragEnd() {
    if (_markerState != MarkerState::MS_DRAGGABLE) {
        engine::Debug::Log("ON DRAGR ENGE" + ToString(_markerState));
        return;
    }
    SwitchState(MarkerState::MS_FREEZE);
    if (placementEvent) {
        placementEvent->markerPosition = transform()->position();
        placementEvent->dragStart = false;
    }
    Raise();
    // Drops a glide still waiting on its timer, which would otherwise move the marker after the
    // user has placed it.
    CancelInvoke(kStartTranslate);
}

void PitchMarker::PlaceMarker(const Vector3& target) {
    // Freezing stops a glide already running. It also makes the later switch to MS_TRANSLATE a
    // real change, which resets targetTimer.
    SwitchState(MarkerState::MS_FREEZE);
    const Vector3 to = target - transform()->position();
    // From here _delay holds the distance to cover, not a time.
    _delay = Vec3::Magnitude(to);
    currentTarget = target;
    // Already there: no direction to glide in; the marker stays and is announced on arrival.
    direction = _delay > kOnTarget ? to / _delay : Vec3::zero;
    Invoke(kStartTranslate, engine::Random::Range(0.7f, 1.5f),
           [this] { SwitchState(MarkerState::MS_TRANSLATE); });
}

void PitchMarker::Update() {
    if (_markerState != MarkerState::MS_TRANSLATE) return;
    auto gm = GameManager::Instance();
    if (gm && gm->gameState() == GameManager::GameState::Paused) return;
    const float step = engine::Time::deltaTime * translateSpeed;
    // Counts distance, to be compared with _delay: 6 units at translateSpeed 3 take about 2
    // seconds after the pause. Paused frames add nothing.
    targetTimer += step;
    const Vector3 moved = transform()->position() + direction * step;
    if (targetTimer >= _delay) {
        targetTimer = 0;
        // Setting the exact target removes the error built up by the frame steps, and the event
        // carries that same point.
        transform()->SetPosition(currentTarget);
        if (placementEvent) placementEvent->markerPosition = currentTarget;
        Raise();
        SwitchState(MarkerState::MS_FREEZE);
        return;
    }
    // The distance covered so far is also the blend weight, so the pull towards the target grows
    // from frame to frame on top of the straight step.
    transform()->SetPosition(Vec3::Slerp(moved, currentTarget, targetTimer));
}

}  // namespace cricket::Presentation
