/*
 * Runs a fielding-side player as a queue of actions over one shared state machine.
 * PerformFieldingSequence fills the queue and starts a run; after that OnActionDone picks the next
 * state whenever a countdown, a timer, the throw hook or a state exit event reports that the
 * current one has ended. activateFielding stays true while a sequence is in progress and is what
 * IsFieldingDone reads. Ball contact goes out through events, with the grab event object reused
 * each time. Keeper builds on this with a timed side step and a two-stage take of the delivery.
 */
#include "game/simulation/actors/Fielder.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"

namespace cricket {

using namespace GameEvents;
using A = FielderActionType;

namespace {
// Falls back to default-constructed tuning values when no Globals instance exists, so callers can
// use the pointer without a null check.
const Globals* Tuning() {
    static Globals defaults;
    auto g = Globals::Instance();
    return g ? g.get() : &defaults;
}
int I(A a) { return ToInt(a); }
}  // namespace

// Base set-up comes first, since the code below works on the model parts and wrist transforms. The
// cap is shown and the keeper's gear hidden here; Keeper::Initialize reverses both afterwards.
void Fielder::Initialize() {
    Cricketer::Initialize();
    // The answer to the about-to-catch event arrives through this callback. It can only turn
    // allowCatch on, and only while the prediction is still a ball in flight, so a late answer
    // after a reset changes nothing.
    aboutToCatchEvent.OnResult = [this](bool held) {
        if (held && predictedPoint && predictedPoint->isFlight) allowCatch = true;
    };
    for (auto* c : gameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        engine::Destroy(c->gameObject());
    if (cap) cap->SetActive(true);
    for (auto* go : {gloves, helmet, pads})
        if (go) go->SetActive(false);
    ballGrabEvent = std::make_shared<PlayerGrabBallEvent>(rightWristPos, _playerType);
    subscriptions_.Add(this, &Fielder::OnFielderBehaviour);
    const int type = ToInt(_playerType);
    // Headgear follows the type number modulo 3: 7, 10 and 13 get the hat, 5, 8 and 11 the cap,
    // while 6, 9 and 12 spawn nothing and keep their hair as it was.
    if (type >= 5 && type <= 13 && head) {
        const char* path = type % 3 == 1   ? "Player/pfHat"
                           : type % 3 == 2 ? "Player/pfCap"
                                           : nullptr;
        if (path)
            if (auto* h = Spawn("PlayerModel", path, head)) {
                cap = h;
                if (hair) hair->SetActive(false);
            }
    }
}

// Drops the event subscription so that no behaviour event reaches a destroyed fielder.
void Fielder::OnDestroy() { subscriptions_.Clear(); }

void Fielder::SetPlayerType(int type) {
    Cricketer::SetPlayerType(type);
    // The event holds its own copy of the type, so it must follow each change. Before Initialize
    // there is no event yet, and the one created there takes the current type.
    if (ballGrabEvent) ballGrabEvent->playerType = _playerType;
    SetStateTo(A::Idle);
}

void Fielder::ApplyProperties(const std::shared_ptr<PlayerData>& playerData) {
    Cricketer::ApplyProperties(playerData);
    if (ballGrabEvent) ballGrabEvent->playerId = playerID;
    if (!playerData || _playerType == CricketerType::Keeper) return;
    // Shows the one style whose index equals HairStyle and hides the rest; an index outside the
    // list hides them all. Null entries are skipped.
    for (size_t i = 0; i < hairStyles.size(); ++i)
        if (hairStyles[i]) hairStyles[i]->SetActive(static_cast<int>(i) == playerData->HairStyle);
}

void Fielder::ResetFieldingParameters() {
    waitingTime = 0.0f;
    isBatsmanRunning = false;
    predictedPoint.reset();
    nextActions.clear();
    isTargetInsideInnerCircle = false;
    activateFielding = false;
    // Infinity marks the aim as unset: TurnTowardAim then does nothing and FielderThrow uses the
    // keeper's end. A zero vector could not serve, as it is a real point on the ground.
    fieldingAimPosition = {engine::Mathf::Infinity, engine::Mathf::Infinity,
                           engine::Mathf::Infinity};
    CanFieldInTime = false;
    // A wait for a throw belongs to the fielding it was set for: left pending, it would make
    // the player at the stumps take a ball nobody threw in a later delivery.
    if (behaviourType == ToInt(BehaviourType::CatchFielderThrow)) CancelTimer();
}

void Fielder::SetStumpingCatchVariation_FielderThrow(float variation) {
    currentVariation = variation;
    if (_playerAnimationSys) _playerAnimationSys->SetVariation(variation);
}

// Ends the wait calcFrameTime before the ball arrives, leaving that long for the take. With a
// point time of 1.2, 0.1 elapsed and a frame time of 0.3, the timer runs 0.8 seconds. Without a
// prediction the earlier point and timer are left alone.
void Fielder::StartStumpingWaitTimer(const std::optional<CricketBall::PredictionPoint>& point,
                                     float timeElapsedSinceBallThrow) {
    if (!point) return;
    predictedPoint = point;
    StartTimer(ToInt(BehaviourType::CatchFielderThrow),
               point->time - timeElapsedSinceBallThrow - calcFrameTime);
}

// The callback argument is not used; the base run is started with none.
void Fielder::RunToTarget(const engine::Vector3& targetPosition, std::function<void(bool)>) {
    Cricketer::RunToTarget(targetPosition, nullptr);
    SetStateTo(A::Run);
}

// Set predictedPoint and CanFieldInTime before calling, because they decide the timing here. An
// empty action list is logged, yet the run still starts and leaves nothing queued behind it.
void Fielder::PerformFieldingSequence(bool autoCatch, const engine::Vector3& runTarget,
                                      float variation, float duration, float timeElapsed,
                                      bool isSelected, const std::vector<A>& actions) {
    waitingTime = 0.0f;
    nextActions.clear();
    calcFrameTime = duration;
    allowCatch = autoCatch;
    isSelectedPlayer = isSelected;
    currentVariation = variation;
    if (actions.empty()) {
        engine::Debug::LogError("Fielding Sequence Missing");
    } else {
        lastActionType = actions.back();
        for (A a : actions) nextActions.push_back(a);
    }
    activateFielding = true;
    RunToTarget(runTarget, nullptr);
    if (CanFieldInTime && isSelected && predictedPoint) {
        // Slack is the time left once the run and the take are paid for. With a point time of 3.0,
        // 0.5 elapsed, a run of 1.5 and a take of 0.4 it is 0.6, which becomes waitingTime. With a
        // point time of 2.2 it is -0.2, and the run is shortened to 1.3.
        const float slack = predictedPoint->time - timeElapsed - (runDuration + calcFrameTime);
        if (slack <= 0.0f)
            runDuration += slack;
        else
            waitingTime = slack;
    } else {
        // With no ball to meet on time, the take is counted as part of the run, so the run ends
        // calcFrameTime earlier.
        runDuration -= calcFrameTime;
    }
    if (runDuration <= 0.0f) runDuration = 0.0f;
}

void Fielder::OnActionDone() {
    // Loops because an action whose condition fails is consumed and the next one tried in the same
    // call. With waitingTime 0, a queue of FielderWait then Catch goes straight to Catch. An
    // exhausted queue ends in Idle.
    for (;;) {
        if (nextActions.empty()) {
            SetStateTo(A::Idle);
            return;
        }
        const A a = nextActions.front();
        nextActions.pop_front();
        switch (a) {
            case A::Catch:
                if (_playerAnimationSys) _playerAnimationSys->SetVariation(currentVariation);
                SetStateTo(A::Catch);
                return;
            case A::Throw:
                // Inside the inner circle with no run in progress the throw is dropped: fielding
                // ends and the owner is told through forceStopCallback. The rest of the queue is
                // still processed.
                if (isTargetInsideInnerCircle && !isBatsmanRunning) {
                    activateFielding = false;
                    if (forceStopCallback) forceStopCallback();
                    continue;
                }
                SetStateTo(A::Throw);
                return;
            case A::Appealing:
                if (isBatsmanRunning) {
                    SetStateTo(A::Appealing);
                    return;
                }
                activateFielding = false;
                continue;
            case A::Stumping:
                if (isBatsmanRunning) {
                    SetStateTo(A::Stumping);
                    return;
                }
                continue;
            case A::StumpingWait:
                // Waiting at the stumps makes sense only if something follows it. As the last
                // action it ends the fielding and leaves the current state unchanged.
                if (!nextActions.empty())
                    SetStateTo(A::StumpingWait);
                else
                    activateFielding = false;
                return;
            case A::FielderWait:
                if (waitingTime <= 0.0f) continue;
                SetStateTo(A::FielderWait);
                return;
            default:
                SetStateTo(a);
                return;
        }
    }
}

void Fielder::OnStateChanged() {
    if (currentPlayerAction != I(A::Catch)) return;
    // Parks the countdown at its maximum until the state's Enter event sets it to calcFrameTime. A
    // value left over from another state could otherwise release the catch at once.
    countDownTimer = engine::Mathf::MaxValue;
    if (activateFielding && predictedPoint && predictedPoint->isFlight && !allowCatch) {
        aboutToCatchEvent.isFlight = true;
        EventAsync(aboutToCatchEvent);
    }
}

void Fielder::TurnTowardAim(float factor) {
    if (engine::IsUnset(fieldingAimPosition)) return;
    engine::Vector3 d = fieldingAimPosition - transform()->position();
    // Flattening the direction keeps the body upright; the length check avoids normalising a zero
    // vector when the fielder stands on the aim.
    d.y = 0;
    if (engine::Vec3::Magnitude(d) <= 0.0f) return;
    const engine::Vector3 f =
        engine::Vec3::RotateTowards(transform()->forward(), engine::Vec3::Normalize(d),
                                    engine::Time::deltaTime * GetRunningSpeed() * factor, 0.0f);
    if (engine::Vec3::Magnitude(f) > 0.0f) transform()->SetForward(f);
}

void Fielder::UpdateActor() {
    Cricketer::UpdateActor();
    const float dt = engine::Time::deltaTime;
    switch (static_cast<A>(currentPlayerAction)) {
        case A::Run:
            RunStep();
            break;
        case A::RunToIdle:
            // The same timer counts up here and down in Catch, so StopFieldingAction zeroes it
            // before entering this state.
            countDownTimer += dt;
            if (countDownTimer >= 0.7f) SetStateTo(A::Idle);
            break;
        case A::Catch:
            countDownTimer -= dt;
            if (engine::Vec3::Magnitude(LookAtTargetPos) > 0.0f)
                transform()->LookAt(LookAtTargetPos);
            if (countDownTimer <= 0.0f) {
                // The ball event goes out whether or not the catch is allowed, carrying the
                // outcome. Only an allowed catch moves on through the queue; a refused one
                // abandons the sequence.
                RaiseAttachBallEvent(allowCatch, false);
                if (allowCatch)
                    OnActionDone();
                else
                    StopFieldingAction();
            }
            break;
        case A::Throw:
        case A::StumpingWait:
            TurnTowardAim(5.0f);
            break;
        case A::FielderWait:
            waitingTime -= dt;
            if (waitingTime <= 0.0f) OnActionDone();
            break;
        default:
            break;
    }
}

void Fielder::RaiseAttachBallEvent(bool isCatch, bool isLeftHand) {
    if (!ballGrabEvent) return;
    ballGrabEvent->isKeeperGrab = currentPlayerAction == I(A::KeeperCatch);
    ballGrabEvent->isCaughtInFlight =
        isSelectedPlayer && predictedPoint && predictedPoint->isFlight;
    ballGrabEvent->allowCatch = isCatch;
    ballGrabEvent->playerWristTransform = isLeftHand ? leftWristPos : rightWristPos;
    EventSync(ballGrabEvent);
    // Cleared after sending, so a later grab by this fielder, such as taking a throw, is not
    // reported as caught in flight unless it is selected again.
    isSelectedPlayer = false;
}

void Fielder::FielderThrow() {
    // A throw without an aim goes to the keeper's end.
    const engine::Vector3 aim =
        engine::IsUnset(fieldingAimPosition) ? keeperEndPosition : fieldingAimPosition;
    const engine::Vector3 p = transform()->position();
    if (engine::Vec3::Magnitude(engine::Vector3{aim.x - p.x, 0, aim.z - p.z}) > 0.0f)
        transform()->LookAt({aim.x, p.y, aim.z});
    const auto* g = Tuning();
    throwEvent.targetPosition = {aim.x, g->mediumHeight + g->lowHeight * 0.15f, aim.z};
    const float speed = g->fielderRunSpeed * g->playerAccesories.throwSpeed;
    // Flight time is distance over throw speed, for example 30 units at 20 per second gives 1.5
    // seconds. A speed of zero gives a duration of 0 instead of a division by zero.
    throwEvent.duration = speed > 0.0f ? engine::Vec3::Distance(p, aim) / speed : 0.0f;
    EventAsync(throwEvent);
    OnActionDone();
}

void Fielder::StopFieldingAction() {
    if (currentPlayerAction == I(A::Run)) {
        countDownTimer = 0.0f;
        SetStateTo(A::RunToIdle);
    } else {
        SetStateTo(A::Idle);
    }
    ResetFieldingParameters();
}

// A timer that runs out after the fielder has left StumpingWait is ignored, so it cannot skip an
// action in the queue.
void Fielder::OnTimerDone() {
    if (behaviourType == ToInt(BehaviourType::CatchFielderThrow) &&
        currentPlayerAction == I(A::StumpingWait))
        OnActionDone();
}

void Fielder::OnFielderBehaviour(FielderBehaviourEvent& e) {
    // Behaviour events are matched by object name, so fielders need distinct names or they would
    // react to each other's states.
    if (e.fielderName != gameObject()->name) return;
    const bool enter = e.operation == StateOperation::Enter;
    if (e.actionType == A::Catch) {
        if (enter) {
            countDownTimer = calcFrameTime;
            if (_playerAnimationSys) _playerAnimationSys->SetPlayerState(0);
        } else if (_playerAnimationSys) {
            _playerAnimationSys->SetVariation(0.0f);
        }
    }
    if (e.actionType == A::Throw && enter && _playerAnimationSys)
        _playerAnimationSys->SetVariation(isTargetInsideInnerCircle ? 1.0f : 0.0f);
    if (!enter) {
        // These three actions have no countdown or hook here, so their exit advances the queue.
        // Catch advances from UpdateActor and Throw from FielderThrow.
        if (e.actionType == A::Celebration || e.actionType == A::Appealing ||
            e.actionType == A::Stumping)
            OnActionDone();
        if (e.actionType == lastActionType) activateFielding = false;
    }
}

// ---- Keeper ---------------------------------------------------------------------------------

void Keeper::Initialize() {
    Fielder::Initialize();
    if (cap) cap->SetActive(false);
    for (auto* go : {gloves, helmet, pads})
        if (go) go->SetActive(true);
    EnableHelmetAndPads();
    // The pads' boxes are a striker's body; behind the stumps they would only reach into the
    // hawk-eye's wicket plane.
    for (auto* pad : {leftPad, rightPad})
        if (pad)
            for (auto* c : pad->GetComponentsInChildren<engine::BoxCollider>(true))
                c->SetEnabled(false);
}

void Keeper::SetPlayerType(int type) {
    Fielder::SetPlayerType(type);
    SetStateTo(A::Idle);
    SetStateTo(A::KeeperIdle);
}

void Keeper::SetKeepingParameters(float timeElapsedSinceBowling, const engine::Vector3& playerPos,
                                  float timeToReachKeeper, const engine::Vector3& keeperHit,
                                  int variation, float duration) {
    ignoreCatch = false;
    currentVariation = static_cast<float>(variation);
    calcFrameTime = duration;
    sidestepStartPosX = transform()->position().x;
    keeperCatchPos = keeperHit;
    sidestepTargetPosX = playerPos.x;
    // The catch timer fires one take duration before the ball arrives, and the 0.66 second side
    // step is timed to finish then. With 2.0 to reach the keeper, 0.5 elapsed and a duration of
    // 0.3, t is 1.2 and the step starts at 0.54.
    const float t = timeToReachKeeper - timeElapsedSinceBowling - duration;
    Invoke("StartSideStep", t - 0.66f, [this] { StartSideStep(); });
    StartTimer(ToInt(BehaviourType::Catch), t);
    if (_playerAnimationSys) _playerAnimationSys->SetVariation(static_cast<float>(variation));
}

void Keeper::CancelCatchAction() {
    ignoreCatch = true;
    // The ball was hit away: no side step toward where it would have gone.
    CancelInvoke("StartSideStep");
    CancelInvoke("StopSidestep");
    // Cancelling the calls does not halt a step already under way, so it is stopped directly. The
    // catch timer may still fire, but its branch requires KeeperReady, which the Idle state rules
    // out.
    StopSidestep();
    SetStateTo(A::Idle);
}

void Keeper::StartSideStep() {
    if (!_playerAnimationSys) return;
    _playerAnimationSys->SetKeeperSideStep();
    sideStepTimer = 0.0f;
    sidestepStarted = true;
    Invoke("StopSidestep", 0.66f, [this] { StopSidestep(); });
}

void Keeper::StopSidestep() {
    sidestepStarted = false;
    sideStepTimer = 0.0f;
}

void Keeper::UpdateActor() {
    Fielder::UpdateActor();
    if (!sidestepStarted) return;
    const engine::Vector3 p = transform()->position();
    // sideStepTimer is the fraction of the way between the two x positions. It grows by 1.5 per
    // second, so 0.66 seconds covers about 0.99 of the distance. Height is held at 0 and z is
    // kept.
    transform()->SetPosition(
        {engine::Mathf::Lerp(sidestepStartPosX, sidestepTargetPosX, sideStepTimer), 0.0f, p.z});
    sideStepTimer += engine::Time::deltaTime * 1.5f;
}

void Keeper::RaiseKeeperMiss() { EventAsync(keeperMissEvent); }

void Keeper::OnTimerDone() {
    const int b = behaviourType;
    const auto* g = Tuning();
    const engine::Vector3 p = transform()->position();
    engine::Debug::LogError("keeperCatchPos x " + std::to_string(keeperCatchPos.x) +
                            " keeperCatchPos y " + std::to_string(keeperCatchPos.y) +
                            " position x " + std::to_string(p.x) + " position y " +
                            std::to_string(p.y));
    if (currentPlayerAction == I(A::StumpingWait) && b == ToInt(BehaviourType::CatchFielderThrow)) {
        OnActionDone();
        return;
    }
    if (b == ToInt(BehaviourType::Catch) && currentPlayerAction == I(A::KeeperReady)) {
        const float dx = std::fabs(keeperCatchPos.x), dy = std::fabs(keeperCatchPos.y);
        engine::Debug::LogError("DiffX " + std::to_string(dx) + " GlobalX " +
                                std::to_string(g->KeeperMissLimitToTheMaxInXPos) + " DiffY " +
                                std::to_string(dy) + " GlobalY " +
                                std::to_string(g->KeeperMissLimitToTheMaxInYPos));
        // Absolute values make the limits the same on both sides. Beyond either limit the keeper
        // still plays the catch, but the Grab stage then reports a miss instead of attaching the
        // ball.
        if (dx > g->KeeperMissLimitToTheMaxInXPos || dy > g->KeeperMissLimitToTheMaxInYPos) {
            ignoreCatch = true;
            engine::Debug::Log("Catch is Ignred");
        }
        SetStateTo(A::KeeperCatch);
        // Second stage: the result is decided calcFrameTime later, which leaves time for
        // IgnoreKeeperCatch to turn the take into a miss.
        StartTimer(ToInt(BehaviourType::Grab), calcFrameTime);
        return;
    }
    if (b == ToInt(BehaviourType::Grab)) {
        if (currentPlayerAction == I(A::KeeperCatch)) {
            if (ignoreCatch)
                EventAsync(keeperMissEvent);
            else
                RaiseAttachBallEvent(true, false);
        } else {
            engine::Debug::Log("CurrentPlayerAction: " + std::to_string(currentPlayerAction));
        }
    }
}

}  // namespace cricket
