/*
 * Judges a delivery: decides wides, no-balls, leg-before lines, boundaries and wickets, and counts
 * the runs. ResetBallData clears the state for a new ball, OnBowlingBallPathCalculated analyses
 * the predicted path, and LateUpdate compares the moving ball with striker, stumps and rope. Runs
 * gather in runsScored and extrasScored and reach the shared ballData only when RaiseBallData
 * closes the delivery. Start must run before that, as it creates the events and the squared
 * boundary radius.
 */
#include "game/match/rules/GameRules.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/simulation/PhysicsUtils.h"

namespace cricket::GameLogic {

using engine::Vector3;

namespace {

bool IsBowledOrMissed(BallState s) { return s == BallState::Bowling || s == BallState::KeeperMiss; }

bool IsExtra(BallType t) {
    return t == BallType::Wide || t == BallType::LegNoBall || t == BallType::HighNoBall;
}

std::string BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

GameRules::GameRules()
    : groundData(std::make_shared<GroundData>()), ballData(std::make_shared<BallData>()) {}

// A copy gets its own ground data and an empty delivery record, so two components do not write to
// the same ones. Events are not carried over; Start creates them for the copy.
GameRules::GameRules(const GameRules& o)
    : Component(o),
      heightWideBallOffsetFromPlayer(o.heightWideBallOffsetFromPlayer),
      bouncerOffsetFromPlayer(o.bouncerOffsetFromPlayer),
      groundData(std::make_shared<GroundData>(*o.groundData)),
      wrongDecisionProbabilityForLBW(o.wrongDecisionProbabilityForLBW),
      ballData(std::make_shared<BallData>()) {}

void GameRules::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "GameRules");
    int lbw = wrongDecisionProbabilityForLBW;
    r("heightWideBallOffsetFromPlayer", heightWideBallOffsetFromPlayer)(
        "bouncerOffsetFromPlayer", bouncerOffsetFromPlayer)("wrongDecisionProbabilityForLBW", lbw);
    // Read as an int and clamped before narrowing: 300 becomes 255 instead of wrapping to 44.
    wrongDecisionProbabilityForLBW = static_cast<uint8_t>(std::clamp(lbw, 0, 255));
    if (const auto* g = r.Find("groundData")) groundData->ReadFields(*g);
}

void GameRules::Start() {
    if (!ballData) ballData = std::make_shared<BallData>();
    // The closing event is given the same record the rules write to, so ballData must not be
    // swapped for another object after this.
    ballCompletedEvent = std::make_shared<GameEvents::InGameEvents::BallCompleted>(ballData);
    ballCrossedBoundaryEvent = std::make_shared<GameEvents::Ball::BallCrossedBoundary>();
    ballCrossedBatsmanEvent = std::make_shared<GameEvents::Ball::BallCrossedBatsman>();
    ballCrossedWicketEvent = std::make_shared<GameEvents::Ball::BallCrossedWicket>();
    ballCrossesMidPitchEvent = std::make_shared<GameEvents::Ball::BallCrossesMidPitch>();
    wicketFallEvent = std::make_shared<GameEvents::InGameEvents::WicketFallEvent>();
    extraBallEvent = std::make_shared<GameEvents::InGameEvents::ExtraBallEvent>();
    // Distances are compared squared, which spares a square root: a radius of 70 gives 4900. A
    // later change of fourRadius has no effect on this value.
    fourSquareRadius = groundData->fourRadius * groundData->fourRadius;
    RaiseGroundData();
}

Vector3 GameRules::GroundCenter() const { return transform()->position(); }

bool GameRules::IsInGame() const {
    auto* gm = GameManager::Instance();
    return gm && gm->gameState() == GameManager::GameState::InGame;
}

// ---- set-up ----

void GameRules::SetBallObject(CricketBall* ball) {
    if (!ball) return;
    ballObject = ball;
    ballTransform = ball->transform();
}

void GameRules::SetStumpBounds(const engine::Bounds& stumps, const engine::Bounds& buffer,
                               const engine::Bounds& narrow) {
    stumpBounds = stumps;
    bufferStumpBounds = buffer;
    narrowBounds = narrow;
}

void GameRules::OnBatsmenChanged(int batsmanId, int runnerID) {
    (void)runnerID;
    // The striker must be current before a wicket falls, because SetWicketData names him as the
    // man out for everything but a run out.
    ballData->battingInfo.batsmanID = batsmanId;
}

void GameRules::OnBowlerChanged(int bowlerId) { ballData->bowlingInfo.bowlerId = bowlerId; }

void GameRules::ResetBallData() {
    // A closing still waiting from the last delivery would otherwise end the new one early. The
    // bouncer count and isNextBallFreeHit are not cleared below, as they reach beyond one
    // delivery.
    CancelInvoke(kRaiseBallData);
    ballData->Reset();
    isBallDataRaisedOnce = false;
    boundaryEventRaised = false;
    isBallCrossedMidPitch = false;
    didBallCrossBatsman = false;
    didBallPathCrossStumpsInPrediction = false;
    didBallPathCrossStumpsReal = false;
    IsLBW = false;
    IsMidWicketLBW = false;
    IsLBWWithBuffer = false;
    runsScored = 0;
    extrasScored = 0;
    didBatsmanHitBall = false;
    didBallHitPlayer = false;
    extraRunCounted_ = false;
    isBallInPlay = false;
}

// ---- the ball ----

void GameRules::OnBallReleased(const Vector3& position) {
    CricketBall* ball = ballObject.get();
    if (!ball || ball->CurrentBallState() != BallState::Bowling) return;
    ballData->releaseBallInfo.initialPosition = position;
    ballData->releaseBallInfo.swing = ball->SwingDirection();
    ballData->releaseBallInfo.velocity = ball->CurrentVelocity();
}

void GameRules::OnBatsmanHit() {
    didBatsmanHitBall = true;
    CricketBall* ball = ballObject.get();
    if (!ball || ball->CurrentBallState() != BallState::BatHit) return;
    ballData->batHitBallInfo.initialPosition = ball->transform()->position();
    ballData->batHitBallInfo.velocity = ball->CurrentVelocity();
}

void GameRules::LateUpdate() {
    if (!IsInGame()) return;
    CricketBall* ball = ballObject.get();
    engine::Transform* bt = ballTransform.get();
    if (!ball || !bt) return;
    const Vector3 pos = bt->position();
    const BallState state = ball->CurrentBallState();

    // A bowled ball travels towards positive z, and this event marks its passing z 0. The flag
    // limits it to one per delivery.
    if (!isBallCrossedMidPitch && IsBowledOrMissed(state) && pos.z > 0) {
        RaiseMidPitch();
        isBallCrossedMidPitch = true;
    }
    // Once set, this lets the later states below count as belonging to this delivery.
    if (state == BallState::Bowling || state == BallState::BatHit) isBallInPlay = true;
    // A ball of this delivery over the rope (not one still rolling from the last delivery).
    // Running along the ground it carries: besides a ball bowled, struck, turned back by the
    // rope or missed by the keeper, a throw nobody takes, a deflection off a pad or a fielder
    // and a dropped catch can reach the rope too.
    const bool judged =
        state == BallState::Bowling || state == BallState::BatHit ||
        (isBallInPlay && (state == BallState::BoundaryCollision || state == BallState::KeeperMiss ||
                          state == BallState::Throw || state == BallState::PlayerCollision ||
                          state == BallState::DropCatch));
    if (!boundaryEventRaised && judged &&
        PhysicsUtils::SquareDistanceInXZPlane(pos, GroundCenter()) > fourSquareRadius) {
        RaiseBoundaryEvent();
    }
    engine::Transform* striker = BatsmanTransform.get();
    if (!striker) return;
    // Listeners of the events raised at once above may change the ball's state: each check
    // reads it afresh.
    if (!didBallCrossBatsman && IsBowledOrMissed(ball->CurrentBallState()) &&
        pos.z > striker->position().z) {
        didBallCrossBatsman = true;
        OnBallCrossedBatsman(*ball, pos);
    }
    if (!didBallPathCrossStumpsReal && IsBowledOrMissed(ball->CurrentBallState()) &&
        pos.z > stumpBounds.center.z) {
        didBallPathCrossStumpsReal = true;
        engine::Debug::Log("Ball Crossed Stumps, Time : " + std::to_string(engine::Time::time));
        RaiseCrossedWicket();
    }
}

void GameRules::OnBallCrossedBatsman(const CricketBall& ball, const Vector3& ballPos) {
    const Vector3 striker = BatsmanTransform->position();
    const bool groundedBowling =
        ball.CurrentBallState() == BallState::Bowling && !ball.IsInFlight();
    if (!didBatsmanHitBall && !didBallHitPlayer) {
        const Vector3& p0 = ballPathPositions[0];
        const Vector3& p1 = ballPathPositions[1];
        const Vector3& p2 = ballPathPositions[2];
        const Vector3 stumps = stumpBounds.center;
        // Picks the stretch of path to test: release to bounce if the ball pitches beyond the
        // stumps, otherwise bounce to the last point.
        const bool pitchedBeyondStumps = p1.z > stumps.z;
        const Vector3& a = pitchedBeyondStumps ? p0 : p1;
        const Vector3& b = pitchedBeyondStumps ? p1 : p2;
        const float wideX =
            isRightHandBatsman ? groundData->offWicketWideLine : groundData->legWicketWideLine;
        // The path is in reach if it crosses the line from the wide mark to the stumps or the one
        // from the stumps to the striker. Missing both is a wide.
        const bool inReach =
            PhysicsUtils::DoIntersect(a, b, Vector3(wideX, stumps.y, stumps.z), stumps) ||
            PhysicsUtils::DoIntersect(a, b, stumps, striker);
        if (!inReach) {
            IsWideBall = true;
            SetCurrentBallType(BallType::Wide);
        } else {
            // A ball in reach can still be wide for height once it is no longer in flight: with an
            // offset of 2 and a striker at y 0, a ball at 2.1 is wide.
            IsWideBall = groundedBowling && ballPos.y > striker.y + heightWideBallOffsetFromPlayer;
            if (IsWideBall) SetCurrentBallType(BallType::Wide);
        }
    }
    if (groundedBowling && ballPos.y > striker.y + bouncerOffsetFromPlayer) {
        ++currentOverBouncerCount;
        // With a limit of 1, the first bouncer raises a warning and the second is called wide. A
        // delivery already called an extra keeps its type and gains no second penalty run.
        if (currentOverBouncerCount > maxBouncerWarningsPerOver) {
            engine::Debug::LogError("Bouncer: Yes" + BoolText(IsWideBall));
            engine::Debug::LogError("Bouncer: MaxBouncersFinished" +
                                    std::to_string(maxBouncerWarningsPerOver));
            SetCurrentBallType(BallType::Wide);
        } else {
            engine::Debug::LogError("Bouncer" + std::to_string(currentOverBouncerCount));
            RaiseFirstBounceWarning();
        }
    }
    RaiseCrossedBatsman();
}

bool GameRules::IsInLine(float x, float legLine, float offLine) const {
    // Only one side is tested, chosen by the batsman's hand: with a leg line at 0.1, a
    // right-hander's ball at x 0.05 is in line and one at 0.2 is not.
    return isRightHandBatsman ? x <= legLine : x >= offLine;
}

void GameRules::OnBowlingBallPathCalculated(
    const std::vector<CricketBall::PredictionPoint>& pathInfo, int maxIndex) {
    maxIndex = std::min(maxIndex, static_cast<int>(pathInfo.size()));
    if (maxIndex < 1) return;
    const float r = bufferStumpBounds.size().y;
    const Vector3 origin = pathInfo[0].position;
    int firstGround = -1;
    bool narrowInLine = false;
    bool bufferInLine = false;
    for (int j = 1; j < maxIndex; ++j) {
        const Vector3& p = pathInfo[static_cast<size_t>(j)].position;
        if (firstGround < 0) {
            // Checked only until the ball first touches the ground, at the first point level with
            // or past the stumps. Being above their top there makes it a high no-ball.
            if (!didBallPathCrossStumpsInPrediction && p.z >= stumpBounds.center.z) {
                didBallPathCrossStumpsInPrediction = true;
                if (p.y > stumpBounds.max().y) SetCurrentBallType(BallType::HighNoBall);
            }
            if (!pathInfo[static_cast<size_t>(j)].isFlight) {
                // The line is judged where the ball pitches and remembered for the points after
                // it. Until then both flags are false, so a ball that reaches the stumps without
                // bouncing sets no leg-before flag.
                firstGround = j;
                narrowInLine = IsInLine(p.x, groundData->LegWicketLine, groundData->offWicketLine);
                bufferInLine =
                    IsInLine(p.x, groundData->legWicketBufferLine, groundData->offWicketBufferLine);
            }
        }
        if (PhysicsUtils::SquareDistanceInXZPlane(p, bufferStumpBounds.center) < r * r) {
            // The ray runs straight from release through this point, not along the curved path.
            // Later points near the stumps overwrite the flags, unless a buffer hit has ended the
            // loop.
            const Vector3 dir = engine::Vec3::Normalize(p - origin);
            IsLBW = stumpBounds.IntersectRay(origin, dir) && narrowInLine;
            IsMidWicketLBW = narrowBounds.IntersectRay(origin, dir) && narrowInLine;
            IsLBWWithBuffer = bufferStumpBounds.IntersectRay(origin, dir) && bufferInLine;
            if (IsLBWWithBuffer) break;
        }
    }
    // OnBallCrossedBatsman reads these three points, so the path must be analysed before the ball
    // gets there. Without a bounce the middle point equals the release, and the wide test normally
    // uses the line from release to end.
    ballPathPositions[0] = origin;
    ballPathPositions[1] =
        firstGround >= 0 ? pathInfo[static_cast<size_t>(firstGround)].position : origin;
    ballPathPositions[2] = pathInfo[static_cast<size_t>(maxIndex - 1)].position;
}

// ---- kind of delivery, runs, boundaries, wickets ----

void GameRules::SetCurrentBallType(BallType type) {
    if (!IsExtra(type)) {
        if (ballData->ballType != type) WithdrawExtraRun();
        ballData->ballType = type;
        return;
    }
    // The first extra stands: a wide then reported as a high no-ball stays wide, with one penalty
    // run and one event.
    if (ballData->ballType != BallType::Valid) return;
    extrasScored = 1;
    extraRunCounted_ = true;
    ballData->ballType = type;
    RaiseExtraBall(type);
    if (type == BallType::LegNoBall) isNextBallFreeHit = true;
}

void GameRules::WithdrawExtraRun() {
    if (!extraRunCounted_) return;
    // Clearing the flag means the run comes off once. A wide with 4 further runs drops from 5
    // extras to 4.
    extraRunCounted_ = false;
    if (extrasScored > 0) --extrasScored;
}

void GameRules::RevokeWideBall() {
    if (ballData->ballType != BallType::Wide) return;
    WithdrawExtraRun();
    ballData->ballType = BallType::Valid;
}

void GameRules::RaiseBoundaryEvent() {
    if (boundaryEventRaised) return;
    const CricketBall* ball = ballObject.get();
    const BallState state = ball ? ball->CurrentBallState() : BallState::None;
    // A thrown ball over the rope is four overthrows, in the air or not.
    const bool thrown = state == BallState::Throw;
    const int value = ball && ball->IsInFlight() && !thrown ? 6 : 4;
    int score;
    if (didBatsmanHitBall && thrown) {
        // Overthrows: the runs already completed stand and the boundary adds four.
        runsScored = static_cast<uint8_t>(runsScored + value);
        score = runsScored;
    } else if (didBatsmanHitBall) {
        // The boundary replaces runs already run: 2 run before a four count as 4, whereas 2 before
        // an overthrow boundary make 6.
        runsScored = static_cast<uint8_t>(value);
        score = value;
    } else {
        ballData->scoreInfo.byesType = didBallHitPlayer ? ByesType::LegBye : ByesType::Bye;
        extrasScored = static_cast<uint8_t>(extrasScored + value);
        // The event carries the batsman's runs alone; the boundary itself went to extras, which
        // reach 5 after a wide.
        score = runsScored;
    }
    // Set before the event goes out, so a listener that comes back here cannot score the boundary
    // twice.
    boundaryEventRaised = true;
    RaiseBoundary(score);
    InvokeBallData(3.0f);
}

bool GameRules::IsPositionOutsideBoundary(const Vector3& position) const {
    return PhysicsUtils::SquareDistanceInXZPlane(position, GroundCenter()) > fourSquareRadius;
}

void GameRules::OnBatsmanRunComplete() {
    // Runs finished after the ball has reached the rope or a wicket has been recorded do not
    // count.
    if (boundaryEventRaised || ballData->wicketInfo.wicketType != WicketType::None) return;
    if (didBatsmanHitBall) {
        ++runsScored;
    } else {
        ballData->scoreInfo.byesType = didBallHitPlayer ? ByesType::LegBye : ByesType::Bye;
        ++extrasScored;
    }
}

void GameRules::SetWicketData(WicketType wicketType, int playerId) {
    if (wicketType == WicketType::None || ballData->wicketInfo.wicketType != WicketType::None)
        return;
    // For a run out playerId is the man out; for other kinds the striker is out and playerId is
    // stored as the catcher, or -1 for nobody.
    const int dismissed =
        wicketType == WicketType::Runout ? playerId : ballData->battingInfo.batsmanID;
    ballData->SetWicketsInfo(wicketType, dismissed, playerId);
    RaiseWicketFall(wicketType);
}

void GameRules::OnStumpHit() {
    const CricketBall* ball = ballObject.get();
    if (!ball) return;
    const BallState s = ball->CurrentBallState();
    if (s != BallState::BatHit && s != BallState::Bowling && s != BallState::PlayerCollision &&
        s != BallState::StumpCollision)
        return;
    SetWicketData(WicketType::Bowled, -1);
    SetCurrentBallType(BallType::Valid);
}

void GameRules::OnKeeperCaughtBowlingBall() {
    ballData->bowlingInfo.isKeeperCaught = true;
    InvokeBallData(1.0f);
}

void GameRules::OnFieldingSequenceDone(bool isCaught, int playerId) {
    // The -1 makes the striker the man out. The record is written directly, so no wicket event
    // goes out from here.
    if (isCaught) ballData->SetWicketsInfo(WicketType::Caught, -1, playerId);
}

// ---- closing ----

void GameRules::InvokeBallData(float duration) {
    Invoke(kRaiseBallData, duration, [this] { RaiseBallData(); });
}

void GameRules::RaiseBallData() {
    if (!isBallDataRaisedOnce && ballCompletedEvent) {
        // The counts are copied only now, so runs completed during the delay are included. A
        // keeper's catch and a boundary can each ask for a closing; the flag lets just the first
        // one through.
        ballData->SetScoreInfo(runsScored, extrasScored, ballData->scoreInfo.byesType);
        RaiseBallCompleted();
    }
    isBallDataRaisedOnce = true;
}

// ---- events ----

void GameRules::RaiseGroundData() {
    EventSync(std::make_shared<GameEvents::GroundDataEvent>(GroundCenter(), groundData));
}

void GameRules::RaiseMidPitch() {
    if (ballCrossesMidPitchEvent) EventAsync(*ballCrossesMidPitchEvent);
}

void GameRules::RaiseBoundary(int score) {
    if (!ballCrossedBoundaryEvent) return;
    ballCrossedBoundaryEvent->score = score;
    EventAsync(*ballCrossedBoundaryEvent);
}

void GameRules::RaiseCrossedBatsman() {
    if (ballCrossedBatsmanEvent) EventAsync(*ballCrossedBatsmanEvent);
}

void GameRules::RaiseFirstBounceWarning() {
    EventAsync(GameEvents::Ball::FirstBounceWarningEvent());
}

void GameRules::RaiseCrossedWicket() {
    if (ballCrossedWicketEvent) EventSync(ballCrossedWicketEvent);
}

void GameRules::RaiseExtraBall(BallType type) {
    if (!extraBallEvent) return;
    extraBallEvent->ballType = type;
    EventSync(extraBallEvent);
}

void GameRules::RaiseWicketFall(WicketType type) {
    if (!wicketFallEvent) return;
    wicketFallEvent->wicketType = type;
    EventAsync(*wicketFallEvent);
}

// There is no null check here because RaiseBallData, which calls it, has already made one.
void GameRules::RaiseBallCompleted() { EventSync(ballCompletedEvent); }

}  // namespace cricket::GameLogic
