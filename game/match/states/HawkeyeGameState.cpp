/*
 * Plays two views in turn from a small state machine whose junction is sub-state None. Entering
 * the state resets the sequence, raises the trigger plane and asks for the over's balls; the
 * answer lands in onReceiveOverData, which moves to None. None picks the next view or, when both
 * are done, completes the state. A copy reaching the plane and a timeout both lead to
 * checkForNextBallInit, which launches another ball, waits or goes back to None. The flag active_
 * fences all this to the time between entry and exit.
 */
#include "game/match/states/HawkeyeGameState.h"

#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/simulation/CricketBall.h"

namespace cricket {

using namespace GameEvents;
using Ball::GetAllBallsDataInPreviousOver;
using Ball::StatsStateDestroyFakeBalls;
using Ball::StatsStateInitFakeBowlingBall;

HawkeyeGameState::HawkeyeGameState() = default;
// Inside a destructor the call resolves to this class's own Release, which drops the stumps
// listener and the plane.
HawkeyeGameState::~HawkeyeGameState() { Release(); }

void HawkeyeGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "HawkeyeGameState")("maxTimeBallDuration", maxTimeBallDuration)(
        "userBatting", userBatting)("userBowling", userBowling);
}

// The host may bind the same behaviour more than once. The three events are simply rebuilt, while
// subscribedForMatch_ keeps the stumps listener from being added twice.
void HawkeyeGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    std::weak_ptr<bool> alive = alive_;
    getBallsDataInOverEvent = std::make_shared<GetAllBallsDataInPreviousOver>();
    // The answer can come late: alive covers a destroyed behaviour, active_ one whose state has
    // already been left.
    getBallsDataInOverEvent->callback = [this, alive](std::vector<MiniBallData>* list) {
        if (alive.expired() || !active_) return;
        onReceiveOverData(list);
    };
    sendBallDataEvent = std::make_shared<StatsStateInitFakeBowlingBall>();
    destroyFakeBallEvent = std::make_shared<StatsStateDestroyFakeBalls>();
    if (!subscribedForMatch_) matchSubscriptions_.Add(this, &HawkeyeGameState::OnStumpsInitialized);
    subscribedForMatch_ = true;
}

void HawkeyeGameState::Release() {
    if (subscribedForMatch_) matchSubscriptions_.Clear();
    subscribedForMatch_ = false;
    if (auto* plane = wicketPlane.get()) engine::Destroy(plane);
    wicketPlane = nullptr;
}

// Listens for the whole match, not just while the state is entered; the centre is used when the
// plane is created.
void HawkeyeGameState::OnStumpsInitialized(StumpIntializedEvent& e) {
    stumpsPosition = e.stumpsBounds.center;
}

void HawkeyeGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                    int layer) {
    GameState::OnStateEnter(a, info, layer);
    active_ = true;
    currentSubState = SubStates::None;
    // Both flags must be on for the replay to run; with either off the state completes without
    // asking for any balls.
    if (!userBatting || !userBowling) {
        engine::Debug::Log(std::string("As HawkeyeState while ") +
                           (!userBatting ? "userBatting" : "userBowling") +
                           " boolen is off, Ending this state !!");
        CompleteCurrentState();
        return;
    }
    subStatesToShow = {SubStates::EachBall, SubStates::AllBalls};
    subStatesToShowIndex = 0;
    timeSinceLastBallInit = 0.0f;
    canStartTimeTracking = false;
    SetActiveOtherObjects(true);
    // Sent after the resets, because the answer starts the first view from subStatesToShowIndex
    // and needs active_ to be set.
    if (getBallsDataInOverEvent) EventSync(getBallsDataInOverEvent);
}

void HawkeyeGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (active_) Update();
}

void HawkeyeGameState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                   int layer) {
    GameState::OnStateExit(a, info, layer);
    // Cleared before the copies and the plane are dealt with, so a trigger or answer arriving from
    // here on is ignored.
    active_ = false;
    canStartTimeTracking = false;
    destroyFakeBalls();
    SetActiveOtherObjects(false);
}

void HawkeyeGameState::onReceiveOverData(std::vector<MiniBallData>* list) {
    if (!list || list->empty()) {
        engine::Debug::Log("Received empty balls list !! Ending this state !!");
        CompleteCurrentState();
        return;
    }
    // Copied, because both views read the balls long after the callback has returned.
    ballsList = *list;
    ChangeSubState(ToInt(SubStates::None));
}

// None acts as the junction and calls this method again for the next view. With two views, the
// first None starts EachBall (index becomes 1), the second starts AllBalls (index 2), and the
// third finds no view left and completes the state.
void HawkeyeGameState::ChangeSubState(int subState) {
    GameState::ChangeSubState(subState);
    currentSubState = StatsSubStateOf(subState);
    switch (currentSubState) {
        case SubStates::AllBalls:
            currentBallIndex = 0;
            ballsReachedWicketPlane = 0;
            // Counts with its own i, since initFakeBall advances currentBallIndex itself; six
            // balls mean six launches and an index of 6.
            for (size_t i = 0; i < ballsList.size(); ++i) initFakeBall();
            break;
        case SubStates::EachBall:
            currentBallIndex = 0;
            initFakeBall();
            break;
        case SubStates::None:
            canStartTimeTracking = false;
            if (subStatesToShowIndex < subStatesToShow.size())
                ChangeSubState(ToInt(subStatesToShow[subStatesToShowIndex++]));
            else
                CompleteCurrentState();
            break;
    }
}

// Launches the ball at currentBallIndex and moves the index on, so the index equals the number
// launched in this view. The clock restarts even if no ball is left.
void HawkeyeGameState::initFakeBall() {
    canStartTimeTracking = true;
    timeSinceLastBallInit = 0.0f;
    if (currentBallIndex >= ballsList.size() || !sendBallDataEvent) return;
    // One event object serves all launches, but each gets fresh ball data, so a listener holding
    // the previous pointer keeps its own ball.
    sendBallDataEvent->ballData = std::make_shared<MiniBallData>(ballsList[currentBallIndex++]);
    EventAsync(sendBallDataEvent);
}

// Stands in for a ball that does not reach the plane within maxTimeBallDuration. In AllBalls the
// clock is not restarted, so after the limit each frame counts one more ball: with six missing,
// six frames finish the view.
void HawkeyeGameState::Update() {
    if (!canStartTimeTracking) return;
    timeSinceLastBallInit += engine::Time::deltaTime;
    if (currentSubState != SubStates::None && timeSinceLastBallInit > maxTimeBallDuration)
        checkForNextBallInit();
}

void HawkeyeGameState::onTriggerEnterUtil(engine::Collider* other) {
    if (other)
        if (auto* ball = other->gameObject()->GetComponent<CricketBall>()) ball->SetEnabled(false);
    checkForNextBallInit();
}

// Counts one arrival or timeout. In EachBall with three balls, the first two calls launch balls
// two and three and the third ends the view. In AllBalls with six, five calls return and the sixth
// ends it. In None it does nothing, so a late arrival cannot advance the sequence.
void HawkeyeGameState::checkForNextBallInit() {
    if (!active_) return;
    if (currentSubState == SubStates::AllBalls) {
        ++ballsReachedWicketPlane;
        if (ballsReachedWicketPlane < static_cast<int>(ballsList.size())) return;
    } else if (currentSubState == SubStates::EachBall) {
        if (currentBallIndex < ballsList.size()) {
            initFakeBall();
            return;
        }
    } else {
        return;
    }
    // Must come before the sub-state change, which may launch the next view's copies straight
    // away.
    destroyFakeBalls();
    ChangeSubState(ToInt(SubStates::None));
}

void HawkeyeGameState::destroyFakeBalls() {
    if (destroyFakeBallEvent) EventAsync(destroyFakeBallEvent);
}

// The plane is built on the first activation and afterwards only switched on and off; deactivating
// does not create one.
void HawkeyeGameState::SetActiveOtherObjects(bool active) {
    if (active && !wicketPlane) {
        auto* plane = engine::GameObject::Create(kWicketPlaneName);
        auto* box = plane->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(3, 3, 1);
        // Half the height of 3, so the box stands on the object's position instead of being
        // centred on it.
        box->center = engine::Vector3(0, 1.5f, 0);
        box->isTrigger = true;
        std::weak_ptr<bool> alive = alive_;
        plane->AddComponent<WicketPlaneTrigger>()->onEnter = [this, alive](engine::Collider* c) {
            if (!alive.expired()) onTriggerEnterUtil(c);
        };
        // Just behind the stumps: half the plane's depth and a little more.
        stumpsPosition.y -= 0.1f;
        // With stumps at z 5 the plane's centre is at 5.6 and, being 1 deep, it reaches from 5.1
        // to 6.1.
        stumpsPosition.z += 0.6f;
        plane->transform()->SetPosition(stumpsPosition);
        wicketPlane = plane;
    }
    if (auto* plane = wicketPlane.get()) plane->SetActive(active);
}

}  // namespace cricket
