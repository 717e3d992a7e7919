/*
 * Translates bus events into calls on a GameRules component that it creates from a prefab.
 * Handlers that store facts, such as the ball object, the stump bounds or the players, need only
 * the component; those that judge play also require the gameplay state, through Ready.
 * ignoreWicket links the handlers across one delivery: it is cleared on gameplay entry, raised by
 * a free hit or a leg no-ball, and read when the ball strikes a player or the stumps. Judgements
 * end in InvokeBallData, with a delay that depends on how the ball ended.
 */
#include "game/match/states/GameRulesController.h"

#include <string>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/states/InGameSettings.h"

namespace cricket::ControlLayer {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameLogic::GameRules;

GameRulesController::~GameRulesController() { UnRegisterEvents(); }

void GameRulesController::Initialize() {
    // Until the callback delivers the prefab, gameRules_ is empty and handlers that need it return
    // early, so registering before the load has finished is fine.
    EventAsync(Data::AssetInfo::LoadPrefabEvent("CommonResources", "CommonResources/pfGameRules",
                                                [this](std::shared_ptr<engine::ObjectTemplate> t) {
                                                    onGameRulesPrefabLoaded(std::move(t));
                                                }));
    freeHitEvent = std::make_shared<FreeHitEvent>();
    RegisterEvents();
}

void GameRulesController::onGameRulesPrefabLoaded(std::shared_ptr<engine::ObjectTemplate> prefab) {
    if (prefab) {
        if (engine::GameObject* go = engine::Instantiate(*prefab)) {
            go->name = "GameRules";
            GameRules* rules = go->GetComponent<GameRules>();
            // The component is added if the prefab does not carry it, so a successful
            // instantiation is enough to get the rules running.
            if (!rules) rules = go->AddComponent<GameRules>();
            gameRules_ = rules;
        }
    }
    // After a failed load the controller stays subscribed but its rule handlers do nothing.
    if (!gameRules_) engine::Debug::LogError("GameRules not instatiated as prefab not found");
    runsScoredEvent = std::make_shared<RunScoredEvent>();
}

void GameRulesController::RegisterEvents() {
    // A second registration would add each handler twice, so that one fielding result would
    // publish its runs twice.
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &GameRulesController::OnGamePlayStateEnter);
    subscriptions_.Add(this, &GameRulesController::OnPlayerGrabBall);
    subscriptions_.Add(this, &GameRulesController::OnMatchData);
    subscriptions_.Add(this, &GameRulesController::OnTeamSessionStarted);
    subscriptions_.Add(this, &GameRulesController::OnBallRelease);
    subscriptions_.Add(this, &GameRulesController::OnBatHit);
    subscriptions_.Add(this, &GameRulesController::OnFieldingDone);
    subscriptions_.Add(this, &GameRulesController::OnFieldingThrow);
    subscriptions_.Add(this, &GameRulesController::OnGameBallLoaded);
    subscriptions_.Add(this, &GameRulesController::OnBallCollision);
    subscriptions_.Add(this, &GameRulesController::OnStumpIntialized);
    subscriptions_.Add(this, &GameRulesController::OnBallPrediction);
    subscriptions_.Add(this, &GameRulesController::OnBatsmanTransform);
    subscriptions_.Add(this, &GameRulesController::OnOverCompleted);
    subscriptions_.Add(this, &GameRulesController::OnBatsmanRunComplete);
    subscriptions_.Add(this, &GameRulesController::OnInGameSettings);
    subscriptions_.Add(this, &GameRulesController::OnRunOut);
    subscriptions_.Add(this, &GameRulesController::OnInGameState);
    subscriptions_.Add(this, &GameRulesController::OnGetGroundData);
}

void GameRulesController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

// Prepares the next delivery. The old ball's data and wicket exemption go first; then a pending
// free hit is announced, exempts this ball and is used up, so it covers one delivery only.
void GameRulesController::OnGamePlayStateEnter(GamePlayStateEnter&) {
    if (!gameRules_) return;
    gameRules_->ResetBallData();
    ignoreWicket = false;
    if (gameRules_->isNextBallFreeHit) {
        EventSync(freeHitEvent);
        ignoreWicket = true;
        gameRules_->isNextBallFreeHit = false;
    }
}

void GameRulesController::OnPlayerGrabBall(PlayerGrabBallEvent& e) {
    if (!Ready()) return;
    // The two tests are independent: a keeper who takes the ball in flight triggers both the catch
    // and the keeper call.
    if (e.isCaughtInFlight) gameRules_->SetWicketData(WicketType::Caught, e.playerId);
    if (e.isKeeperGrab) gameRules_->OnKeeperCaughtBowlingBall();
}

// Callers must have checked matchData, which is dereferenced at once. If a player's info is absent
// an error is logged and the ids given to the component earlier stay in force.
void GameRulesController::UpdatePlayers(const MatchDataAfterBallCompleteEvent& e) {
    const auto& m = *e.matchData;
    if (m.activeBatsmanInfo && m.activeRunnerInfo)
        gameRules_->OnBatsmenChanged(m.activeBatsmanInfo->playerID, m.activeRunnerInfo->playerID);
    else
        engine::Debug::LogError("Batsmen IDS not set for BallData ");
    if (m.activeBowlerInfo)
        gameRules_->OnBowlerChanged(m.activeBowlerInfo->playerID);
    else
        engine::Debug::LogError("Bowler IDS not set for BallData ");
}

// Missing batsman or player data yields false, so an unknown batsman is handled as left-handed.
static bool RightHanded(const GameLogic::MatchData& m) {
    return m.activeBatsmanInfo && m.activeBatsmanInfo->playerData &&
           m.activeBatsmanInfo->playerData->GetBattingStyle() == BattingStyle::RightHand;
}

// Does not ask for the gameplay state, so match data that arrives between deliveries still reaches
// the component.
void GameRulesController::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    if (!gameRules_ || !e.matchData) return;
    gameRules_->isRightHandBatsman = RightHanded(*e.matchData);
    UpdatePlayers(e);
}

void GameRulesController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    if (!gameRules_ || !e.matchData) return;
    UpdatePlayers(e);
    gameRules_->isRightHandBatsman = RightHanded(*e.matchData);
    // A free hit earned on the last ball of one session must not carry over to the next.
    gameRules_->isNextBallFreeHit = false;
}

void GameRulesController::OnBallRelease(Ball::BallReleaseEvent& e) {
    if (!Ready()) return;
    auto globals = Globals::Instance();
    // Without the globals object the limit is 100. The speed must exceed it: 100 is legal, 101 is
    // a leg no-ball.
    const float limit = globals ? static_cast<float>(globals->noBallLimit) : 100.0f;
    if (currentSpeedParameter > limit) {
        gameRules_->SetCurrentBallType(BallType::LegNoBall);
        // Holds until the next gameplay entry, so it covers the rest of this delivery. The ball
        // type is set before the component handles the release.
        ignoreWicket = true;
    }
    gameRules_->OnBallReleased(e.position);
}

void GameRulesController::OnBatHit(BatHitEvent&) {
    if (!Ready()) return;
    gameRules_->OnBatsmanHit();
    // A ball touched by the bat cannot be a wide, so an earlier wide call is withdrawn.
    gameRules_->RevokeWideBall();
}

void GameRulesController::OnFieldingDone(FieldingDoneEvent& e) {
    // runsScoredEvent is created only when the prefab callback runs, hence its own check.
    if (!Ready() || !runsScoredEvent) return;
    runsScoredEvent->runScored = gameRules_->GetScoredRuns();
    runsScoredEvent->isFake = e.isFake;
    EventSync(runsScoredEvent);
    // A fake result still publishes the runs so far but leaves the delivery open; a real one
    // closes it after 0.45.
    if (!e.isFake) gameRules_->InvokeBallData(kFieldingDoneClose);
}

void GameRulesController::OnFieldingThrow(FieldingThrowEvent&) {}

void GameRulesController::OnGameBallLoaded(GameBallLoaded& e) {
    if (gameRules_) gameRules_->SetBallObject(e.ball);
}

void GameRulesController::OnBallCollision(BallCollisionEvent& e) {
    if (!Ready()) return;
    switch (e.ballState) {
        case BallState::BoundaryCollision:
            gameRules_->RaiseBoundaryEvent();
            break;
        case BallState::PlayerCollision:
            gameRules_->RevokeWideBall();
            // Recorded before the LBW check and even when wickets are ignored, because the contact
            // itself is a fact of the delivery.
            gameRules_->didBallHitPlayer = true;
            if (ignoreWicket) break;
            if (!gameRules_->CheckForLBW()) {
                // Not out leaves the delivery open, so play goes on and another event has to close
                // it.
                EventAsync(NotOutEvent());
                break;
            }
            // The id is -1 because no fielder takes part; a catch passes the catcher's id in this
            // place.
            gameRules_->SetWicketData(WicketType::LBW, -1);
            gameRules_->InvokeBallData(kLbwClose);
            break;
        case BallState::StumpCollision:
            // The match is a case-sensitive search within the object's name: "BattingStumps" would
            // count as bowled, "BowlingStumps" would not. Either way the delivery is closed after
            // 3.0, also when the wicket is ignored.
            if (e.colliderObject && e.colliderObject->name.find("Batting") != std::string::npos &&
                !ignoreWicket)
                gameRules_->OnStumpHit();
            gameRules_->InvokeBallData(kStumpsClose);
            break;
        default:
            break;
    }
}

void GameRulesController::OnStumpIntialized(StumpIntializedEvent& e) {
    if (gameRules_) gameRules_->SetStumpBounds(e.stumpsBounds, e.bufferBounds, e.narrowBounds);
}

void GameRulesController::OnBallPrediction(BallPredictionDoneEvent& e) {
    if (!Ready() || !e.pathInfo) return;
    if (e.ballState == BallState::Bowling) {
        // The index must lie inside the path and leave at least two points before it: with 10
        // points, 2 to 9 are accepted, while 0, 1 and 10 are dropped.
        if (e.maxIndex > 1 && e.maxIndex < static_cast<int>(e.pathInfo->size()))
            gameRules_->OnBowlingBallPathCalculated(*e.pathInfo, e.maxIndex);
    } else if (e.ballState == BallState::BatHit || e.ballState == BallState::PlayerCollision) {
        // After contact with bat or player, an index of 0 schedules the close here, without
        // waiting for a fielding result.
        if (e.maxIndex == 0) gameRules_->InvokeBallData(kNoFielderClose);
    }
}

void GameRulesController::OnBatsmanTransform(BatsmanTransformEvent& e) {
    if (gameRules_) gameRules_->SetCurrentBatsmanTransform(e.batsmanTransform);
}

void GameRulesController::OnOverCompleted(OverCompletedEvent&) {
    if (gameRules_) gameRules_->OnOverComplete();
}

void GameRulesController::OnBatsmanRunComplete(BatsmanRunCompleteEvent& e) {
    if (Ready() && e.isRunCompleted) gameRules_->OnBatsmanRunComplete();
}

void GameRulesController::OnInGameSettings(InGameSettingsEvent& e) {
    if (!Ready() || e.IsGetEvent() || !e.KeyPairs()) return;
    for (const auto& p : *e.KeyPairs())
        if (p.key == InGameSettingType::BowlingSpeed)
            currentSpeedParameter = static_cast<float>(p.val);
}

void GameRulesController::OnRunOut(RunOutEvent& e) {
    // An id of -1 means no batsman was identified, so no wicket is recorded.
    if (Ready() && e.batsmanId != -1) gameRules_->SetWicketData(WicketType::Runout, e.batsmanId);
}

void GameRulesController::OnInGameState(InGameStateEvent& e) {
    // Any state event other than entering gameplay turns this off, including the entry of a
    // different state, so late ball events are then ignored by Ready.
    isInGamePlayState =
        e.stateType == InGameStateType::GamePlay && e.operation == StateOperation::Enter;
}

// Without the component the callback is not run at all, so the requester must cope with getting no
// answer.
void GameRulesController::OnGetGroundData(Ball::GetGroundDataEvent& e) {
    if (gameRules_ && e.callback)
        e.callback(gameRules_->groundData, gameRules_->transform()->position());
}

}  // namespace cricket::ControlLayer
