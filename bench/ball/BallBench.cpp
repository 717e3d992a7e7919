// The ball's path prediction (run inside every launch) beside a bare loop of the same
// arithmetic, and one judged delivery from release to close.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "game/match/rules/GameRules.h"
#include "game/simulation/CricketBall.h"

namespace {

using cricket::BallState;
using cricket::CricketBall;
using engine::Vector3;

// Times the ball's path prediction against a hand-written equivalent, and a complete delivery with
// its rule checks. The fixture builds a small world of rules, ball and striker, runs one engine
// step in the Intro state, then switches to InGame and connects the pieces. Prediction benchmarks
// launch the ball and read the stored path; the bare loop benchmarks first launch it too, copy its
// start position and velocity, and require identical points before timing their own loop. The
// delivery benchmark drives the ball and rules by hand instead of through engine steps.
struct Scene {
    Scene() {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        cricket::SingleTonStatics::ResetAll();
        cricket::EventManager::Instance().Release();
        engine::Time::fixedDeltaTime = 0.02f;
        cricket::GameManager::Instance()->SetGameState(cricket::GameManager::GameState::Intro);
        rules =
            engine::GameObject::Create("GameRules")->AddComponent<cricket::GameLogic::GameRules>();
        ball = engine::GameObject::Create("Ball")->AddComponent<CricketBall>();
        striker = engine::GameObject::Create("Batsman");
        striker->transform()->SetPosition({0.3f, 0, 3.9f});
        engine::Engine::Instance().Step();
        cricket::GameManager::Instance()->SetGameState(cricket::GameManager::GameState::InGame);
        ball->AllowPredictionCalculation(true);
        ball->SetBoundaryParamaters({0, 0, 0}, 76);
        rules->SetBallObject(ball);
        rules->SetCurrentBatsmanTransform(striker->transform());
        const Vector3 stumps(0, 0.35f, 4.3f);
        rules->SetStumpBounds(engine::Bounds(stumps, {0.23f, 0.7f, 0.1f}),
                              engine::Bounds(stumps, {0.5f, 0.8f, 0.3f}),
                              engine::Bounds(stumps, {0.1f, 0.7f, 0.1f}));
    }
    ~Scene() {
        engine::Engine::Instance().Reset();
        cricket::SingleTonStatics::ResetAll();
        cricket::EventManager::Instance().Release();
    }
    // These raw pointers refer to objects created through the engine; nothing here deletes them,
    // and they must not be used after the reset in the destructor.
    cricket::GameLogic::GameRules* rules;
    CricketBall* ball;
    engine::GameObject* striker;
};

using Point = CricketBall::PredictionPoint;

// The prediction's arithmetic written out as one loop with no calls: the same operations in
// the same order on the same values, storing into the same point layout. It is the floor the
// prediction is measured against, and it must give the very same points.
int BareLoop(const CricketBall& b, Vector3 p, Vector3 v, BallState state, Point* out) {
    const float dt = engine::Time::fixedDeltaTime;
    // Two time steps are in use: motion runs on the scaled step, while the time stored with each
    // point advances by the unscaled one.
    const float dtBall = b.ballTimeScale * dt;
    const Vector3 g = b.gravity;
    const Vector3 fall = 0.5f * g * dtBall * dtBall;
    // The factors are multiplied in this order rather than reusing dtBall, because another order
    // can round differently and the points are compared for exact equality.
    const Vector3 gravityStep = g * dt * b.ballTimeScale;
    // Clamping at zero keeps a negative deceleration from speeding the ball up.
    const float rollLoss = std::max(b.rollingDeceleration, 0.0f) * dtBall;
    const float groundY = b.groundCenter.y;
    const Vector3 center = b.groundCenter;
    const Vector3 up = b.upVector;
    const bool bowled = state == BallState::Bowling;
    const bool batHit = state == BallState::BatHit;
    const float maxHeight = b.playerMaxHeight;
    const float outerSquare = b.outerSquareRadius;
    // inFlight lasts until the first ground contact and doesn't come back, whereas rolling can
    // begin at any contact.
    bool inFlight = true, rolling = false, outside = false;
    int n = 0;
    float t = 0;
    for (int i = 0; i < CricketBall::kPathLength; ++i) {
        // Decided from the state before the step: the first point beyond the outer radius is still
        // stored and later ones are not. A batted ball stores nothing during its first second,
        // about 50 steps of 0.02 s, and a step that begins above player height is skipped.
        const bool store = !(p.y > maxHeight) && !(batHit && t < 1.0f) && (n == 0 || !outside);
        Vector3 next = rolling ? p + v * dtBall : p + v * dtBall + fall;
        Vector3 nv = v;
        if (next.y < groundY) {
            // A ball that has already bounced, starts the step on the ground and would sink again
            // has no bounce left, so it rolls from here on.
            if (!rolling && !inFlight && !(p.y > groundY)) {
                nv.y = 0;
                rolling = true;
            } else if (!rolling) {
                // Height above the ground at the start of the step; the contact time is solved
                // only if the ball really falls from above.
                const float c = p.y - groundY;
                if (c > 0) {
                    // Solves c + v.y * t + g.y * t * t / 2 = 0 for the moment of contact. With c =
                    // 0.02, v.y = -3 and g.y = -10, disc is 9.4, denom about 6.07 and tc about
                    // 0.0066 s. The ball is placed at that contact point, and the rest of the step
                    // adds no further travel.
                    const float disc = v.y * v.y - 2.0f * g.y * c;
                    const float denom = std::sqrt(std::max(disc, 0.0f)) - v.y;
                    if (denom > 0) {
                        const float tc = std::min(2.0f * c / denom, dtBall);
                        next = p + v * tc + 0.5f * g * tc * tc;
                    }
                }
                float f = b.verticalFriction;
                if (inFlight && bowled && next.z < b.shortPitchZMax)
                    f = b.shortPitchVerticalFriction;
                const float m = std::sqrt(glm::dot(nv, nv));
                Vector3 w;
                // Slow balls with little vertical speed drop their vertical part and roll at once,
                // which avoids an endless series of tiny bounces.
                if (m < 6.0f && std::fabs(nv.y) < b.rollConsiderValue) {
                    w = Vector3(nv.x, 0, nv.z);
                    rolling = true;
                } else {
                    rolling = false;
                    const Vector3 d = nv + gravityStep;
                    // Mirrors the velocity about the ground normal: with up = (0, 1, 0), d = (0,
                    // -3.2, 4) becomes (0, 3.2, 4).
                    w = -2.0f * glm::dot(up, d) * up + d;
                }
                // The choice depends on the speed before the bounce, not on the reflected one.
                const float k = m > b.rollConsiderValue ? b.horizontalFriction : b.rollingFriction;
                const float wm = std::sqrt(glm::dot(w, w));
                // Splitting w into direction and length gives w * k apart from rounding, and a
                // near-zero vector becomes exactly zero instead of being divided by its tiny
                // length. The vertical part is then reduced a second time by f.
                nv = (wm > 1e-5f ? w / wm : Vector3(0)) * wm * k;
                nv.y *= f;
            }
            // Swing and spin act at the first contact of a bowled ball only, so this has to come
            // before inFlight is cleared. Spin grows with the ball's speed after swing is added; a
            // ball that has begun to roll gets swing alone, kept level.
            if (inFlight && bowled) {
                Vector3 u = nv + b.swingDirection;
                if (rolling)
                    u.y = 0;
                else
                    u = u + b.spinOffsetVector * std::sqrt(glm::dot(u, u)) * dt;
                nv = u;
            }
            inFlight = false;
            next.y = groundY;
        } else if (rolling) {
            next.y = groundY;
        }
        p = next;
        if (rolling) {
            const float m = std::sqrt(glm::dot(nv, nv));
            // Takes a fixed amount off the speed and keeps the direction: speed 3 with a loss of
            // 0.1 is scaled by 0.967 to 2.9. A ball at rest takes the zero branch, so there is no
            // division by zero.
            v = m > rollLoss ? nv * (1.0f - rollLoss / m) : Vector3(0);
        } else {
            v = nv + gravityStep;
        }
        // Time also advances on steps that aren't stored, so the stored times stay true to the
        // flight.
        t += dt;
        const float dx = p.x - center.x, dz = p.z - center.z;
        outside = dx * dx + dz * dz >= outerSquare;
        if (store) {
            out[n].position = p;
            out[n].time = t;
            out[n].isFlight = inFlight;
            ++n;
        }
        // Checked after storing, so the point where the ball comes to rest is part of the path.
        if (rolling && std::sqrt(glm::dot(v, v)) < CricketBall::kStopSpeed) break;
        if (n >= CricketBall::kPathLength) break;
    }
    return n;
}

// The bare loop must agree with the ball's own prediction point by point.
bool SamePoints(const CricketBall& b, const std::vector<Point>& bare, int n) {
    // maxPathIndex is compared as a number of points, not as the index of the last one.
    if (n != b.maxPathIndex) return false;
    for (int i = 0; i < n; ++i) {
        const auto& a = b.predictedPath[static_cast<size_t>(i)];
        if (a.position != bare[static_cast<size_t>(i)].position ||
            a.time != bare[static_cast<size_t>(i)].time ||
            a.isFlight != bare[static_cast<size_t>(i)].isFlight)
            return false;
    }
    return true;
}

// Puts the ball on the ground and moves the outer limit a million units away, so no step counts as
// outside and storing isn't cut short.
void FullBufferBall(Scene& s) {
    s.ball->drag = 0;
    s.ball->outerSquareRadius = 1e12f;
    s.ball->transform()->SetPosition({0, s.ball->groundCenter.y, 0});
}
const Vector3 kRollVelocity(0, -0.5f, 3);
const Vector3 kHitFrom(0, 0.8f, 3.9f);

// Worst case: a ball that never stops, so every one of the 2048 steps runs and is stored.
void BM_PredictFullBuffer(benchmark::State& state) {
    Scene s;
    FullBufferBall(s);
    for (auto _ : state) {
        s.ball->ApplyVelocityByState(kRollVelocity, BallState::PlayerCollision);
        benchmark::DoNotOptimize(s.ball->maxPathIndex);
    }
    state.counters["points"] = s.ball->maxPathIndex;
}
BENCHMARK(BM_PredictFullBuffer)->Unit(benchmark::kMicrosecond);

void BM_BareLoopFullBuffer(benchmark::State& state) {
    Scene s;
    FullBufferBall(s);
    std::vector<Point> points(CricketBall::kPathLength);
    // Read before the launch, because the bare loop must start from the same position as the
    // prediction.
    const Vector3 from = s.ball->transform()->position();
    s.ball->ApplyVelocityByState(kRollVelocity, BallState::PlayerCollision);
    int n = BareLoop(*s.ball, from, kRollVelocity, BallState::PlayerCollision, points.data());
    // The comparison runs once before timing; if it fails, the two benchmarks would not be
    // measuring the same work.
    if (!SamePoints(*s.ball, points, n)) state.SkipWithError("bare loop differs from prediction");
    for (auto _ : state) {
        n = BareLoop(*s.ball, from, kRollVelocity, BallState::PlayerCollision, points.data());
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = n;
}
BENCHMARK(BM_BareLoopFullBuffer)->Unit(benchmark::kMicrosecond);

// A lofted shot with the default rolling loss: it flies, bounces, rolls and stops.
void BM_PredictHitBall(benchmark::State& state) {
    Scene s;
    int steps = 0;
    for (auto _ : state) {
        // The position is set again for every hit, so each iteration predicts the same path.
        s.ball->transform()->SetPosition(kHitFrom);
        s.ball->OnBatsmanHit({10, 0, 35}, 2.0f);
        steps = s.ball->maxPathIndex;
        benchmark::DoNotOptimize(steps);
    }
    state.counters["points"] = steps;
}
BENCHMARK(BM_PredictHitBall)->Unit(benchmark::kMicrosecond);

void BM_BareLoopHitBall(benchmark::State& state) {
    Scene s;
    std::vector<Point> points(CricketBall::kPathLength);
    s.ball->transform()->SetPosition(kHitFrom);
    s.ball->OnBatsmanHit({10, 0, 35}, 2.0f);
    // The launch velocity is worked out inside the hit, so it is read back from the ball instead
    // of being derived again here.
    const Vector3 v = s.ball->CurrentVelocity();
    int n = BareLoop(*s.ball, kHitFrom, v, BallState::BatHit, points.data());
    if (!SamePoints(*s.ball, points, n)) state.SkipWithError("bare loop differs from prediction");
    for (auto _ : state) {
        n = BareLoop(*s.ball, kHitFrom, v, BallState::BatHit, points.data());
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    state.counters["points"] = n;
}
BENCHMARK(BM_BareLoopHitBall)->Unit(benchmark::kMicrosecond);

// Release with prediction, the flight step by step with the per-frame checks until the ball
// is past the stumps, a completed run, and the close.
void BM_JudgedDelivery(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        // Clears the previous delivery's data so that every iteration judges a new ball.
        s.rules->ResetBallData();
        s.ball->SetBowlingDuration(0.6f);
        const Vector3 release(0.2f, 2.0f, -4.3f);
        s.ball->StartBowling(release, {0, 0, 2.5f});
        s.rules->OnBallReleased(release);
        // Must follow StartBowling, which fills the predicted path handed to the rules here.
        s.rules->OnBowlingBallPathCalculated(s.ball->predictedPath, s.ball->maxPathIndex);
        // Ends once the ball is past z = 5, behind the stumps at 4.3. The limit of 200 steps, 4 s
        // at 0.02 s each, stops the loop if the ball never gets there.
        for (int i = 0; i < 200 && s.ball->transform()->position().z < 5.0f; ++i) {
            s.ball->FixedUpdate();
            s.rules->LateUpdate();
        }
        s.rules->OnBatsmanRunComplete();
        s.rules->RaiseBallData();
        benchmark::DoNotOptimize(s.rules->ballData->scoreInfo);
    }
}
BENCHMARK(BM_JudgedDelivery)->Unit(benchmark::kMicrosecond);

}  // namespace
