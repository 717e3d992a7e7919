/*
 * Sits between the event bus and a GameRules component. Initialize subscribes and requests the
 * prefab that supplies the component, and Release only unsubscribes, leaving the component
 * reference in place. State events open and close a gate that the judging handlers test, while
 * settings events keep the bowling speed for the moment the ball is released.
 */
#pragma once
// Feeds the judgement component from the bus and adds the rules that depend on the match
// context: the leg no-ball by bowling speed and the free hit after it, LBW or not out when
// the ball strikes the batsman, bowled only at the striker's stumps, and the delays after
// which a delivery is closed.
#include <memory>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/rules/GameRules.h"

namespace cricket::ControlLayer {

class GameRulesController : public IController {
public:
    // Delays handed to InvokeBallData, chosen by how the ball ended: ordinary fielding closes
    // soonest, and a ball with a prediction index of 0 waits longest.
    static constexpr float kFieldingDoneClose = 0.45f;
    static constexpr float kLbwClose = 2.0f;
    static constexpr float kStumpsClose = 3.0f;
    static constexpr float kNoFielderClose = 4.0f;

    ~GameRulesController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void onGameRulesPrefabLoaded(std::shared_ptr<engine::ObjectTemplate> prefab);

    GameLogic::GameRules* gameRules() const { return gameRules_.get(); }
    // Last bowling speed received during gameplay; it is kept between deliveries until a new one
    // arrives.
    float currentSpeedParameter = 0.0f;
    // True for a free hit or a leg no-ball; it then blocks LBW and bowled decisions for the
    // current delivery.
    bool ignoreWicket = false;
    bool isInGamePlayState = false;

private:
    // Guards the judging handlers: the component must exist and gameplay must be the active state.
    bool Ready() const { return gameRules_ && isInGamePlayState; }
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnFieldingDone(GameEvents::FieldingDoneEvent& e);
    void OnFieldingThrow(GameEvents::FieldingThrowEvent& e);
    void OnGameBallLoaded(GameEvents::GameBallLoaded& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnStumpIntialized(GameEvents::StumpIntializedEvent& e);
    void OnBallPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnBatsmanRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnRunOut(GameEvents::InGameEvents::RunOutEvent& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnGetGroundData(GameEvents::Ball::GetGroundDataEvent& e);
    void UpdatePlayers(const GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);

    // Empty until the prefab has loaded, so it must be tested before use.
    engine::Ref<GameLogic::GameRules> gameRules_;
    std::shared_ptr<GameEvents::InGameEvents::FreeHitEvent> freeHitEvent;
    // One object reused for each result; its fields are overwritten before every send.
    std::shared_ptr<GameEvents::RunScoredEvent> runsScoredEvent;
    // Makes RegisterEvents and UnRegisterEvents safe to repeat, as happens when the destructor
    // follows Release.
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::ControlLayer
