// The player manager's fielding: who goes for the ball, whether he gets there in time, where he
// stands for his catch clip, who waits at the stumps for the throw, and the end of fielding.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/Transform.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/PlayerManager.h"

namespace cricket {

using namespace GameEvents;
using A = FielderActionType;
using Point = CricketBall::PredictionPoint;

namespace {

// The earliest moment a fielder may take the ball: the clip needs this long to start.
constexpr float kEarliestFieldingTime = 0.46666667f;
// Given as the clip duration to the players sent to the stumps.
constexpr float kStumpsGrabDuration = 0.36666667f;

// Falls back to default-built globals, so callers need no null check.
const Globals* Tuning() {
    static Globals defaults;
    auto g = Globals::Instance();
    return g ? g.get() : &defaults;
}

// Squared and without height, to be compared with the squared radii without a square root.
float SqrXZ(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// Squared xz distance from p to the segment a-b.
float SqrXZToSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
    const float abx = b.x - a.x, abz = b.z - a.z;
    const float len2 = abx * abx + abz * abz;
    // When both ends coincide the division below would be by zero, so the distance to that one
    // point is used.
    if (len2 <= 0.0f) return SqrXZ(p, a);
    // The clamp keeps the nearest point on the segment. From (0, 0) to (10, 0) with p at (12, 5),
    // t is 1.2 and becomes 1, giving 4 + 25 = 29.
    const float t = std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / len2, 0.0f, 1.0f);
    return SqrXZ(p, {a.x + abx * t, 0.0f, a.z + abz * t});
}

// Clip offsets are multiplied by this, so that they fit the player's size in the world.
float ScaleY(const Fielder* f) { return f->transform()->lossyScale().y; }

}  // namespace

void PlayerManager::SetBoundaryParamaters(const engine::Vector3& center, float outerRadius,
                                          float innerRadius) {
    groundCenter = center;
    // Both radii are kept squared, innerCircle too despite its name: a radius of 70 is stored as
    // 4900.
    outerSquareRadius = outerRadius * outerRadius;
    innerCircle = innerRadius * innerRadius;
}

void PlayerManager::OnBallPredictionDone(BallPredictionDoneEvent& e) {
    if (!e.pathInfo) return;
    // Set before the choice because ChooseActivePlayers may return early and send the event with
    // this value.
    fieldingStartedEvent->predictedShotType = ShotPredictionType::InnerCircle;
    switch (e.ballState) {
        case BallState::BatHit:
        case BallState::DropCatch:
        case BallState::PlayerCollision:
        case BallState::KeeperMiss:
            ChooseActivePlayers(e.ballState, *e.pathInfo, e.maxIndex, e.timeSinceBallReleased);
            if (Keeper* k = keeper()) k->IgnoreKeeperCatch();
            break;
        case BallState::Bowling: {
            if (Keeper* k = keeper()) {
                const engine::Transform* t = k->transform();
                // First the path point nearest to a spot just in front of the keeper is found,
                // then the clip that reaches closest to it. If either is missing, the keeper gets
                // no new parameters.
                if (auto point = FindPredictedPoint(t->position(), t->forward(), e, false)) {
                    const float scale = t->lossyScale().y;
                    if (const auto* clip =
                            CalculateNearestKeeperCatch(*t, point->position, scale)) {
                        // The place the clip's offset reaches in the world, brought down to ground
                        // height.
                        engine::Vector3 at = t->position() + t->rotation() * (clip->offset * scale);
                        at.y = groundCenter.y;
                        k->SetKeepingParameters(e.timeSinceBallReleased, at, point->time,
                                                point->position, clip->variation, clip->duration);
                    }
                }
            }
            if (Batsman* s = striker()) {
                const engine::Transform* t = s->transform();
                // Measured from x 0 instead of the striker's own x, so his sideways position does
                // not change the chosen point.
                const engine::Vector3 from{0.0f, t->position().y, t->position().z};
                if (auto point = FindPredictedPoint(from, t->forward(), e, s->isFrontFootMode)) {
                    s->SetBattingParameters(*point, e.timeSinceBallReleased);
                    const engine::Vector3& at = point->position;
                    engine::Debug::Log("Batsman Hit : (" + std::to_string(at.x) + ", " +
                                       std::to_string(at.y) + ", " + std::to_string(at.z) + ")" +
                                       ", Time : " + std::to_string(point->time));
                }
            }
            break;
        }
        case BallState::Throw: {
            // RunTowardsWickets picks the receiver; with nobody at the stumps the throw needs no
            // preparation.
            if (!stumpingPlayer) break;
            Fielder* p = stumpingPlayer;
            p->LookAtTargetPos = {0, 0, 0};
            const engine::Transform* t = p->transform();
            auto point = FindPredictedPoint(t->position(), t->forward(), e, false);
            if (!point) {
                // Nothing to wait for: he stops, so that fielding can still end.
                engine::Debug::LogWarning("PlayerManager : throw without a path point");
                p->StopFieldingAction();
                break;
            }
            p->StartStumpingWaitTimer(point, e.timeSinceBallReleased);
            const float scale = selectedPlayer ? ScaleY(selectedPlayer) : ScaleY(p);
            // Special catches are ruled out for the player waiting at the stumps.
            if (const auto* clip = CalculateNearestCatchFromGrid(point->position.y, scale, true))
                p->SetStumpingCatchVariation_FielderThrow(static_cast<float>(clip->variation));
            break;
        }
        default:
            break;
    }
}

int PlayerManager::FindFarIndexInsideGroundInBallPath(const std::vector<Point>& path,
                                                      int maxIndex) const {
    const int last = std::min(maxIndex, static_cast<int>(path.size())) - 1;
    // Searches backwards, so the result is the last point inside the boundary. If a ten-point path
    // crosses it between points 6 and 7, this returns 6.
    for (int i = last; i >= 0; --i)
        if (SqrXZ(path[static_cast<size_t>(i)].position, groundCenter) < outerSquareRadius)
            return i;
    // With no point inside, the last index is returned. It is a valid index only if the caller
    // passes a positive maxIndex no larger than the path, as ChooseActivePlayers does.
    return maxIndex - 1;
}

std::optional<Point> PlayerManager::FindPredictedPoint(const engine::Vector3& actorPosition,
                                                       const engine::Vector3& actorForward,
                                                       const BallPredictionDoneEvent& e,
                                                       bool isBatsmanFrontFoot) const {
    // maxIndex is a count, not the last index, so it may equal the size of the path.
    if (!e.pathInfo || e.maxIndex <= 0 || e.maxIndex > static_cast<int>(e.pathInfo->size()))
        return std::nullopt;
    // The point is sought slightly ahead of the actor, further ahead for a front-foot shot.
    const engine::Vector3 reach =
        actorPosition + actorForward * (isBatsmanFrontFoot ? 0.34f : 0.15f);
    const Point* best = nullptr;
    float bestD = engine::Mathf::Infinity;
    for (int i = 0; i < e.maxIndex; ++i) {
        const Point& p = (*e.pathInfo)[static_cast<size_t>(i)];
        const float d = SqrXZ(p.position, reach);
        // The strict comparison keeps the earlier of two equally near points.
        if (d < bestD) {
            bestD = d;
            best = &p;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

const CatchGrid::CatchInfo* PlayerManager::CalculateNearestCatchFromGrid(
    float targetHeight, float scale, bool ignoreSpecialCatch) const {
    if (!catchesGrid) return nullptr;
    const CatchGrid::CatchInfo* best = nullptr;
    float bestD = engine::Mathf::Infinity;
    for (const auto& c : catchesGrid->catchesInfo) {
        if (ignoreSpecialCatch && c.isSpecialCatch) continue;
        // Only height matters here. For a target at 1.9 and scale 1.1, offsets of 1.0 and 1.8
        // reach 1.1 and 1.98, so the second clip wins.
        const float d = std::fabs(c.offset.y * scale - targetHeight);
        if (d < bestD) {
            bestD = d;
            best = &c;
        }
    }
    if (best) engine::Debug::Log("CatchType : " + std::to_string(best->variation));
    // Null when the grid is missing or holds no clip that qualifies.
    return best;
}

const CatchGrid::CatchInfo* PlayerManager::CalculateNearestKeeperCatch(
    const engine::Transform& t, const engine::Vector3& targetPoint, float scale) const {
    if (!keeperCatchesGrid) return nullptr;
    const engine::Vector3 k = t.position();
    const float side = std::fabs(targetPoint.x - k.x);
    const CatchGrid::CatchInfo* best = nullptr;
    const CatchGrid::CatchInfo* nearest = nullptr;
    float bestD = engine::Mathf::Infinity;
    float nearestD = engine::Mathf::Infinity;
    for (const auto& c : keeperCatchesGrid->catchesInfo) {
        const engine::Vector3 world = k + t.rotation() * (c.offset * scale);
        const float d = engine::Vec3::SqrMagnitude(world - targetPoint);
        // The overall nearest clip is tracked before the sideways test, as the fallback for when
        // that test rejects them all.
        if (d < nearestD) {
            nearestD = d;
            nearest = &c;
        }
        // Clips that swing wider than the ball are passed over: with the ball 0.4 to the side, a
        // clip reaching 0.6 is skipped even if it ends nearer in space. The side itself is ignored
        // here and counts through the distance below.
        if (std::fabs(world.x - k.x) > side) continue;
        if (d < bestD) {
            bestD = d;
            best = &c;
        }
    }
    // A ball straight at the keeper leaves no clip inside its sideways distance once he is
    // turned a little (the straight takes swing off his line too): take the nearest, or the
    // ball runs on untouched and nobody fields it.
    if (!best) best = nearest;
    if (best) engine::Debug::Log("Keeper CatchType : " + std::to_string(best->variation));
    return best;
}

// Finds where to stand so that the clip's offset meets the target. With ground height 0, a player
// at the origin, a target at (0, 0, 10) and an offset of x 0.2, z 0.5, the result is (-0.2, 0,
// 9.5), or (0.2, 0, 10.5) when outwards is set.
engine::Vector3 PlayerManager::FindTargetPosition(const engine::Vector3& playerPos,
                                                  const engine::Vector3& targetPos,
                                                  const engine::Vector3& offset,
                                                  bool outwards) const {
    engine::Vector3 heading{targetPos.x - playerPos.x, 0.0f, targetPos.z - playerPos.z};
    const float len = engine::Vec3::Magnitude(heading);
    // A player already on the target has no heading, so a fixed one replaces the division by zero.
    heading = len > 0.0f ? heading / len : engine::Vector3{0, 0, 1};
    const engine::Vector3 local{offset.x, groundCenter.y, offset.z};
    const engine::Vector3 turned = engine::Quat::LookRotation(heading) * local;
    const engine::Vector3 base{targetPos.x, groundCenter.y, targetPos.z};
    return outwards ? base + turned : base - turned;
}

SwipeDirection PlayerManager::ShotDirection(const engine::Vector3& point, float groundY) {
    // The direction is taken from the world origin. A component beyond 0.9 means within about 26
    // degrees of an axis and gives a straight direction; the rest fall into diagonals. Over ground
    // height 0, (3, 0, 4) gives r 0.6 and f 0.8, so UpRight.
    const engine::Vector3 d = engine::Vec3::Normalize({point.x, groundY, point.z});
    const float f = d.z, r = d.x;
    if (f > 0.9f) return SwipeDirection::Up;
    if (f < -0.9f) return SwipeDirection::Down;
    if (r < -0.9f) return SwipeDirection::Left;
    if (r > 0.9f) return SwipeDirection::Right;
    if (f > 0.0f) return r > 0.0f ? SwipeDirection::UpRight : SwipeDirection::Upleft;
    return r > 0.0f ? SwipeDirection::DownRight : SwipeDirection::DownLeft;
}

// Finds the point where each fielder can meet the ball, selects the one who meets it earliest on
// the path, and starts his run, catch or throw. It then announces the start of fielding and sends
// the others to the stumps. The later steps rely on selectedPlayer and his predictedPoint being
// set by the scan.
void PlayerManager::ChooseActivePlayers(BallState ballState, const std::vector<Point>& pathInfo,
                                        int maxIndex, float t0) {
    fieldingStartedEvent->ballState = ballState;
    // Cleared first, so an early return does not send the point of an earlier ball.
    fieldingStartedEvent->predictedPoint = nullptr;
    maxIndex = std::min(maxIndex, static_cast<int>(pathInfo.size()));
    if (maxIndex <= 0 || activePlayers.empty()) {
        if (activePlayers.empty()) engine::Debug::LogWarning("PlayerManager : no fielders");
        EventSync(fieldingStartedEvent);
        return;
    }
    const int far = FindFarIndexInsideGroundInBallPath(pathInfo, maxIndex);
    const Point& farPoint = pathInfo[static_cast<size_t>(far)];
    const engine::Vector3 F{farPoint.position.x, groundCenter.y, farPoint.position.z};
    const engine::Vector3 S{pathInfo[0].position.x, groundCenter.y, pathInfo[0].position.z};
    const float T = farPoint.time;
    // The index alone does not show that the ball stays in, because the search also returns the
    // last index when no point is inside. The distance test tells the two apart.
    const bool staysInside =
        far == maxIndex - 1 && engine::Vec3::SqrMagnitude(F) < outerSquareRadius;

    std::unordered_map<const Fielder*, int> pointIndex;
    selectedPlayer = nullptr;
    // The lowest path index at which a fielder has been selected so far. It starts at far, so the
    // first selection needs someone who meets the ball before that point.
    int c = far;
    for (Fielder* f : activePlayers) {
        // Ends what the player was doing for an earlier ball before new values are written.
        f->StopFieldingAction();
        const engine::Vector3 at = f->transform()->position();
        const float m = std::min({SqrXZ(at, S), SqrXZ(at, F), SqrXZToSegment(at, S, F)});
        const float s = f->GetRunningSpeed();
        const float s2 = s * s;
        // A player who cannot move reaches nothing; the scan below divides by his speed.
        const bool canMove = std::isfinite(s) && s > 0.0f;
        // A first rough test: a speed of 6 and a ball time of 3 cover 18 units, so m may be at
        // most 324.
        f->CanFieldInTime = canMove && m <= T * T * s2;
        // The far point is the default for fielders who find no earlier meeting point, and it
        // gives every player an entry in pointIndex.
        f->predictedPoint = farPoint;
        pointIndex[f] = far;
        f->sortingFactor = SqrXZ(at, F);
        // A ball that stops inside the boundary can be fetched however late, so the rough test is
        // overruled.
        if (staysInside) f->CanFieldInTime = true;
        if (!f->CanFieldInTime || !canMove) continue;
        for (int i = 0; i <= far; ++i) {
            const Point& p = pathInfo[static_cast<size_t>(i)];
            const float t = p.time;
            if (t * t < m / s2 - t0 || t <= kEarliestFieldingTime) continue;
            const float d = SqrXZ(at, p.position);
            // Compares the running time with the ball's time, both squared. Six units at speed 6
            // need 1 second, so a point at 0.9 is too early and one at 1.2 will do.
            if (d / s2 > t * t) continue;
            f->CanFieldInTime = true;
            f->predictedPoint = p;
            pointIndex[f] = i;
            f->sortingFactor = d / s2;
            if (i < c) {
                selectedPlayer = f;
                c = i;
            } else if (i == c && selectedPlayer && selectedPlayer->predictedPoint &&
                       selectedPlayer->predictedPoint->time > t) {
                selectedPlayer = f;
            }
            // Points are scanned in path order, so the first one that fits is the earliest and the
            // search ends.
            break;
        }
    }
    // The order decides who goes when the scan selected nobody. pointIndex is keyed by player, so
    // sorting does not disturb it.
    std::stable_sort(
        activePlayers.begin(), activePlayers.end(),
        [](const Fielder* a, const Fielder* b) { return a->sortingFactor < b->sortingFactor; });
    if (!selectedPlayer) {
        selectedPlayer = activePlayers.front();
        // A player picked this way is in time only if the ball stays inside; otherwise he chases a
        // ball that crosses the boundary.
        selectedPlayer->CanFieldInTime = staysInside;
    }
    Fielder* sel = selectedPlayer;
    isFieldingStarted = true;
    const int pIndex = pointIndex[sel];
    // A reference into the caller's path, because the flight flag may be cleared in place and the
    // event carries its address. The path therefore has to be modifiable and outlive the use of
    // that pointer.
    Point& pathPoint = const_cast<Point&>(pathInfo[static_cast<size_t>(pIndex)]);
    const engine::Vector3 P = sel->predictedPoint->position;
    const float scale = ScaleY(sel);
    // Special catches are left out when the meeting point lies in the inner circle.
    const bool pInside = SqrXZ(P, groundCenter) < innerCircle;
    const CatchGrid::CatchInfo* clip = CalculateNearestCatchFromGrid(P.y, scale, pInside);
    static const CatchGrid::CatchInfo kNoClip{};
    if (!clip) {
        engine::Debug::LogWarning("PlayerManager : no catch clip for the fielder");
        // An empty clip lets fielding go on when the grid is missing or offers nothing.
        clip = &kNoClip;
    }
    const engine::Vector3 o = clip->offset * scale;

    engine::Vector3 R, L;
    const Batsman* s = striker();
    const engine::Vector3 strikerAt = s ? s->transform()->position() : engine::Vector3{0, 0, 0};
    // With a positive orientation offset he stands beyond the ball as seen from the striker and
    // faces the striker. Otherwise he stops short of the ball on the line from his own position.
    // If he cannot make it, he just runs to the point on the ground.
    if (sel->CanFieldInTime && clip->orientationOffset > 0.0f) {
        R = FindTargetPosition(strikerAt, P, o, true);
        L = strikerAt;
    } else if (sel->CanFieldInTime) {
        R = FindTargetPosition(sel->transform()->position(), P, o, false);
        L = {0, 0, 0};
    } else {
        R = L = {P.x, 0.0f, P.z};
    }
    sel->LookAtTargetPos = L;

    // Off a no-catch ball (not off the bat, a leg no-ball or a free hit) nobody is caught.
    if (ballState != BallState::BatHit || ignoreWicket) {
        // The fielder holds his own copy of the point, so the flag is cleared in both. The copy
        // decides between catch and throw here and whether Update reports a catch, while the event
        // points at the one in the path.
        pathPoint.isFlight = false;
        sel->predictedPoint->isFlight = false;
    }
    sel->isTargetInsideInnerCircle = SqrXZ(R, groundCenter) < innerCircle;
    const bool isCatch = ballState == BallState::BatHit && sel->predictedPoint->isFlight;
    const float variation = static_cast<float>(clip->variation);
    // A catch ends in a celebration and a stopped ball in a throw. A fielder who is too late only
    // runs and comes to rest, with half a second less clip time.
    if (sel->CanFieldInTime && isCatch)
        sel->PerformFieldingSequence(true, R, variation, clip->duration, t0, true,
                                     {A::FielderWait, A::Catch, A::Celebration});
    else if (sel->CanFieldInTime)
        sel->PerformFieldingSequence(true, R, variation, clip->duration, t0, true,
                                     {A::FielderWait, A::Catch, A::Throw});
    else
        sel->PerformFieldingSequence(true, R, variation, clip->duration - 0.5f, t0, true,
                                     {A::RunToIdle});

    const SwipeDirection direction = ShotDirection(P, groundCenter.y);
    engine::Debug::Log(std::string("Shot Direction + ") + std::string(ToString(direction)));
    fieldingStartedEvent->predictedShotDirection = direction;
    // The inner circle is tested first, by where he will stand and not where the ball is. Beyond
    // it, a reachable ball is a long shot, and an unreachable one is a six in flight or a four
    // along the ground.
    if (sel->isTargetInsideInnerCircle)
        fieldingStartedEvent->predictedShotType = ShotPredictionType::InnerCircle;
    else if (sel->CanFieldInTime)
        fieldingStartedEvent->predictedShotType = ShotPredictionType::LongShot;
    else
        fieldingStartedEvent->predictedShotType =
            sel->predictedPoint->isFlight ? ShotPredictionType::Six : ShotPredictionType::Four;
    fieldingStartedEvent->predictedPoint = &pathPoint;
    // Sent once the type, direction and point are all filled in, since the same event object is
    // reused for each ball.
    EventSync(fieldingStartedEvent);

    RunTowardsWickets(R, isCatch);
}

engine::Vector3 PlayerManager::GetStandingPositionNearWicket(const engine::Vector3& targetPos,
                                                             WicketSide side, float units) const {
    if (!playerUtils) return targetPos;
    const engine::Vector3 stumps = playerUtils->GetStumpsPosition(side);
    // Stands on the far side of the stumps from the ball, so the throw arrives over them. With
    // stumps at (0, 0, 10), the ball at (0, 0, 30) and 1 unit, the result is (0, 0, 9).
    return stumps + engine::Vec3::Normalize(stumps - targetPos) * units;
}

void PlayerManager::RunTowardsWickets(const engine::Vector3& ballTargetPosition, bool isCatch) {
    if (!selectedPlayer) return;
    const float u = Tuning()->stumperOffset;
    // After a catch the players at the stumps only wait; otherwise they go on to take the throw
    // and break the wicket.
    const std::vector<A> actions =
        isCatch ? std::vector<A>{A::StumpingWait}
                : std::vector<A>{A::StumpingWait, A::Catch, A::Stumping, A::Appealing};
    constexpr float inf = engine::Mathf::Infinity;
    // Infinity marks an end with nobody prepared, and dist below turns it into a distance that
    // cannot win.
    engine::Vector3 K{inf, inf, inf}, B{inf, inf, inf};
    Keeper* k = keeper();
    Bowler* b = bowler();
    auto prepare = [&](Fielder* p, WicketSide side, engine::Vector3& stand) {
        // The player fielding the ball cannot also wait at the stumps, for instance a bowler who
        // collects it himself.
        if (!p || p == selectedPlayer) return;
        p->fieldingAimPosition = ballTargetPosition;
        stand = GetStandingPositionNearWicket(ballTargetPosition, side, u);
        p->PerformFieldingSequence(true, stand, -1.0f, kStumpsGrabDuration, 0.0f, false, actions);
    };
    prepare(k, WicketSide::KeeperEnd, K);
    prepare(b, WicketSide::BowlerEnd, B);
    const engine::Vector3 at = selectedPlayer->transform()->position();
    auto dist = [&](const engine::Vector3& p) {
        return engine::IsUnset(p) ? inf : engine::Vec3::SqrMagnitude(p - at);
    };
    // The throw goes to the end nearer to the fielder: squared distances of 400 to the bowler's
    // end and 900 to the keeper's choose the bowler. A tie goes to the keeper if he is free.
    if (b && b != selectedPlayer && dist(B) < dist(K)) {
        stumpingPlayer = b;
        selectedPlayer->fieldingAimPosition = B;
    } else if (k && k != selectedPlayer) {
        stumpingPlayer = k;
        selectedPlayer->fieldingAimPosition = K;
    } else {
        // With no receiver, a later throw prepares nobody and Update does not wait for one.
        stumpingPlayer = nullptr;
    }
}

void PlayerManager::AppealAllPlayerExceptSelected() {
    for (Fielder* f : activePlayers)
        if (f != selectedPlayer) f->SetStateTo(A::Appealing);
}

void PlayerManager::StopKeeperAction() {
    if (Keeper* k = keeper()) k->CancelCatchAction();
}

void PlayerManager::OnFielderStoppedForcely() {
    // The receiver is stopped as well, because Update does not end fielding until he is done.
    if (stumpingPlayer) stumpingPlayer->StopFieldingAction();
}

void PlayerManager::FieldStoppedBall(const engine::Vector3& ballPosition) {
    if (!isFieldingStarted || activePlayers.empty()) return;
    // While the chosen fielder is still busy, the ball is left to him.
    if (selectedPlayer && !selectedPlayer->IsFieldingDone()) return;
    // A ball resting on or beyond the boundary is not fetched.
    if (SqrXZ(ballPosition, groundCenter) >= outerSquareRadius) return;
    // One resting point, timed for the nearest player to walk to it.
    float nearest = engine::Mathf::Infinity;
    for (const Fielder* f : activePlayers) {
        // The time is distance over speed, so 12 units at speed 6 take 2 seconds. Players who
        // cannot move are skipped, which also avoids dividing by zero.
        const float s = f->GetRunningSpeed();
        if (s > 0.0f)
            nearest =
                std::min(nearest, std::sqrt(SqrXZ(f->transform()->position(), ballPosition)) / s);
    }
    // If nobody can move, the time below becomes 1 second instead of infinity.
    if (!std::isfinite(nearest)) nearest = 0.0f;
    // One second of slack on top of the run, which also keeps the time above
    // kEarliestFieldingTime.
    const float latest = std::max(nearest + 1.0f, 1.0f);
    // ChooseActivePlayers passes on a pointer into this path, so the point is not kept in a local.
    Point& p = restingBallPath[0];
    p.position = ballPosition;
    p.time = latest;
    p.isFlight = false;
    engine::Debug::Log("PlayerManager : fetching the ball at rest");
    // PlayerCollision is not a hit off the bat, so nobody is caught. With a single point the scan
    // has no earlier index to select on, and the player sorted first goes.
    ChooseActivePlayers(BallState::PlayerCollision, restingBallPath, 1, 0.0f);
}

void PlayerManager::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Space)) StartBatsmenRunning();
    if (!isFieldingStarted) return;
    Batsman* s = striker();
    Runner* r = nonStriker();
    // Once the striker has run past halfway the run can no longer be cancelled. The flag makes
    // this event go out once, not on every update.
    if (!isCancelRunning && !isCancelEventRaised && s && s->runState == RunState::Running &&
        s->IsCrossedHalfPitchWhileRunning()) {
        cancelRunEvent.isEnable = false;
        EventAsync(cancelRunEvent);
        isCancelEventRaised = true;
    }
    if (!selectedPlayer) return;
    // Fielding ends only when both batsmen, the fielder and any receiver have finished; one of
    // them still busy holds it open.
    if (s && r && s->IsRunSequenceDone() && r->IsRunSequenceDone() &&
        selectedPlayer->IsFieldingDone() && (!stumpingPlayer || stumpingPlayer->IsFieldingDone())) {
        // Lowered first, so the next update does not report the end again.
        isFieldingStarted = false;
        fieldingDoneEvent.playerId = selectedPlayer->PlayerID();
        // A catch is read from the flight flag on the fielder's own copy, which
        // ChooseActivePlayers cleared for balls that cannot be caught.
        fieldingDoneEvent.isCaught =
            selectedPlayer->predictedPoint && selectedPlayer->predictedPoint->isFlight;
        fieldingDoneEvent.isFake = !selectedPlayer->predictedPoint;
        EventAsync(fieldingDoneEvent);
        return;
    }
    // A fielder who has run past the outer radius, measured from the world origin, gives up the
    // chase.
    if (engine::Vec3::SqrMagnitude(selectedPlayer->transform()->position()) > outerSquareRadius)
        selectedPlayer->StopFieldingAction();
    // Raised on every update for as long as the receiver is in his catch action.
    if (stumpingPlayer && stumpingPlayer->currentAction() == ToInt(A::Catch))
        EventAsync(runButtonEvent);
}

}  // namespace cricket
