#pragma once
// The hawk-eye view between deliveries: the balls of the previous over fly again as copies
// towards the batsman's stumps, first one after the other, then all together. A copy stops
// where it meets a trigger plane just behind the stumps.
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/base/EnumTable.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/GameState.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace cricket {

// The views of the statistics states.
#define CRICKET_ENUM_StatsSubStates(X) X(None, 0) X(EachBall, 1) X(AllBalls, 2)
CRICKET_NAMED_ENUM(StatsSubStates, CRICKET_ENUM_StatsSubStates)
// The view of an announced number (None for any other number).
inline StatsSubStates StatsSubStateOf(int value) {
    return value == 1   ? StatsSubStates::EachBall
           : value == 2 ? StatsSubStates::AllBalls
                        : StatsSubStates::None;
}

// Hands the trigger-enter notifications of its object to a callback.
class WicketPlaneTrigger : public engine::Component {
public:
    std::function<void(engine::Collider*)> onEnter;
    void OnTriggerEnter(engine::Collider* other) override {
        if (onEnter) onEnter(other);
    }
};

class HawkeyeGameState : public GameState {
public:
    using SubStates = StatsSubStates;
    static constexpr const char* kWicketPlaneName = "wicketPlane";

    float maxTimeBallDuration = 3.0f;
    bool userBatting = true;
    bool userBowling = true;

    HawkeyeGameState();
    ~HawkeyeGameState() override;

    void ReadFields(const nlohmann::json& fields) override;
    void Initalize(InGameManager* host) override;
    void Release() override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;

    virtual void onReceiveOverData(std::vector<MiniBallData>* list);
    void ChangeSubState(int subState) override;
    void initFakeBall();
    void checkForNextBallInit();
    void onTriggerEnterUtil(engine::Collider* other);
    void destroyFakeBalls();
    void SetActiveOtherObjects(bool active);
    void Update();
    void EndState() { CompleteCurrentState(); }

    SubStates currentSubState = SubStates::None;
    std::vector<SubStates> subStatesToShow;
    size_t subStatesToShowIndex = 0;
    std::vector<MiniBallData> ballsList;
    size_t currentBallIndex = 0;
    int ballsReachedWicketPlane = 0;
    float timeSinceLastBallInit = 0.0f;
    bool canStartTimeTracking = false;
    std::shared_ptr<GameEvents::Ball::GetAllBallsDataInPreviousOver> getBallsDataInOverEvent;
    std::shared_ptr<GameEvents::Ball::StatsStateInitFakeBowlingBall> sendBallDataEvent;
    std::shared_ptr<GameEvents::Ball::StatsStateDestroyFakeBalls> destroyFakeBallEvent;
    engine::Ref<engine::GameObject> wicketPlane;
    engine::Vector3 stumpsPosition{0, 0, 5};

private:
    void OnStumpsInitialized(GameEvents::StumpIntializedEvent& e);
    bool subscribedForMatch_ = false;
    bool active_ = false;
};

}  // namespace cricket
