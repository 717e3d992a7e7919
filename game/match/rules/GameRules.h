#pragma once
// Judges one delivery at a time: kind of delivery, runs, extras and byes, boundaries,
// bouncers, LBW from the predicted path, bowled, caught and run out; closes each delivery
// exactly once by queuing BallCompleted after a delay that depends on how it ended.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/match/rules/BallData.h"
#include "game/match/rules/GroundData.h"
#include "game/simulation/CricketBall.h"

namespace cricket::GameLogic {

class GameRules : public engine::Component {
public:
    static constexpr int maxBouncerWarningsPerOver = 1;
    static constexpr const char* kRaiseBallData = "RaiseBallData";

    GameRules();
    // A copy (a template instance) takes the settings and starts with a fresh record.
    GameRules(const GameRules& o);

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void LateUpdate() override;

    // Start of a delivery: cancels every pending close and clears the delivery's state.
    void ResetBallData();
    void SetBallObject(CricketBall* ball);
    void SetCurrentBatsmanTransform(engine::Transform* t) { BatsmanTransform = t; }
    void SetStumpBounds(const engine::Bounds& stumps, const engine::Bounds& buffer,
                        const engine::Bounds& narrow);
    void OnBatsmenChanged(int batsmanId, int runnerID);
    void OnBowlerChanged(int bowlerId);
    void OnBallReleased(const engine::Vector3& position);
    void OnBatsmanHit();
    void OnBowlingBallPathCalculated(const std::vector<CricketBall::PredictionPoint>& pathInfo,
                                     int maxIndex);
    void RaiseBoundaryEvent();
    // A wide touched by the bat or the batsman is a valid delivery again.
    void RevokeWideBall();
    bool CheckForLBW() const { return IsMidWicketLBW || (IsLBWWithBuffer && IsLBW); }
    // The first wicket of a delivery wins; playerId is the catcher, or the batsman run out.
    void SetWicketData(WicketType wicketType, int playerId);
    void OnStumpHit();
    void OnKeeperCaughtBowlingBall();
    void OnBatsmanRunComplete();
    void OnOverComplete() { currentOverBouncerCount = 0; }
    int GetScoredRuns() const { return runsScored; }
    void SetCurrentBallType(BallType ballType);
    bool IsPositionOutsideBoundary(const engine::Vector3& position) const;
    void InvokeBallData(float duration);
    void RaiseBallData();
    void OnFieldingSequenceDone(bool isCaught, int playerId);

    // Settings (defaults; the template may set others).
    float heightWideBallOffsetFromPlayer = 0.75f;
    float bouncerOffsetFromPlayer = 0.5f;
    std::shared_ptr<GroundData> groundData;  // never null
    uint8_t wrongDecisionProbabilityForLBW = 30;

    // Per match.
    std::shared_ptr<BallData> ballData;
    std::shared_ptr<GameEvents::InGameEvents::BallCompleted> ballCompletedEvent;
    std::shared_ptr<GameEvents::Ball::BallCrossedBoundary> ballCrossedBoundaryEvent;
    std::shared_ptr<GameEvents::Ball::BallCrossedBatsman> ballCrossedBatsmanEvent;
    std::shared_ptr<GameEvents::Ball::BallCrossedWicket> ballCrossedWicketEvent;
    std::shared_ptr<GameEvents::Ball::BallCrossesMidPitch> ballCrossesMidPitchEvent;
    std::shared_ptr<GameEvents::InGameEvents::WicketFallEvent> wicketFallEvent;
    std::shared_ptr<GameEvents::InGameEvents::ExtraBallEvent> extraBallEvent;
    float fourSquareRadius = 76.0f * 76.0f;
    engine::Ref<CricketBall> ballObject;
    engine::Ref<engine::Transform> ballTransform;
    engine::Ref<engine::Transform> BatsmanTransform;
    engine::Bounds stumpBounds;
    engine::Bounds bufferStumpBounds;
    engine::Bounds narrowBounds;
    bool isRightHandBatsman = true;
    // Per over.
    uint8_t currentOverBouncerCount = 0;
    // Carried to the next delivery.
    bool isNextBallFreeHit = false;
    // Per delivery, cleared by ResetBallData.
    bool isBallDataRaisedOnce = false;
    bool boundaryEventRaised = false;
    bool isBallCrossedMidPitch = false;
    bool didBallCrossBatsman = false;
    bool didBallPathCrossStumpsInPrediction = false;
    bool didBallPathCrossStumpsReal = false;
    bool IsLBW = false;
    bool IsMidWicketLBW = false;
    bool IsLBWWithBuffer = false;
    uint8_t runsScored = 0;
    uint8_t extrasScored = 0;
    bool didBatsmanHitBall = false;
    bool didBallHitPlayer = false;
    // The ball was bowled or struck since the last reset: it belongs to this delivery.
    bool isBallInPlay = false;
    // Per delivery, overwritten rather than cleared.
    bool IsWideBall = false;
    // Predicted bowling path: release point, first ground contact, last predicted point.
    std::array<engine::Vector3, 3> ballPathPositions{};

private:
    engine::Vector3 GroundCenter() const;
    bool IsInGame() const;
    void OnBallCrossedBatsman(const CricketBall& ball, const engine::Vector3& ballPos);
    // Whether a pitch point is not outside the striker's leg-side line.
    bool IsInLine(float x, float legLine, float offLine) const;
    void WithdrawExtraRun();

    void RaiseGroundData();
    void RaiseMidPitch();
    void RaiseBoundary(int score);
    void RaiseCrossedBatsman();
    void RaiseFirstBounceWarning();
    void RaiseCrossedWicket();
    void RaiseExtraBall(BallType type);
    void RaiseWicketFall(WicketType type);
    void RaiseBallCompleted();

    // The extra run counted when the delivery became an extra; it goes if the kind goes.
    bool extraRunCounted_ = false;
};

}  // namespace cricket::GameLogic
