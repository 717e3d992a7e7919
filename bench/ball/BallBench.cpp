// The ball's path prediction (run inside every launch) and one judged delivery from release
// to close.
#include <benchmark/benchmark.h>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "game/match/GameRules.h"
#include "game/simulation/CricketBall.h"

namespace {

using cricket::BallState;
using cricket::CricketBall;
using engine::Vector3;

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
    cricket::GameLogic::GameRules* rules;
    CricketBall* ball;
    engine::GameObject* striker;
};

// Worst case: a ball that never stops, so every one of the 2048 steps runs and is stored.
void BM_PredictFullBuffer(benchmark::State& state) {
    Scene s;
    s.ball->drag = 0;
    s.ball->outerSquareRadius = 1e12f;
    s.ball->transform()->SetPosition({0, s.ball->groundCenter.y, 0});
    for (auto _ : state) {
        s.ball->ApplyVelocityByState({0, -0.5f, 3}, BallState::PlayerCollision);
        benchmark::DoNotOptimize(s.ball->maxPathIndex);
    }
    state.counters["points"] = s.ball->maxPathIndex;
}
BENCHMARK(BM_PredictFullBuffer)->Unit(benchmark::kMicrosecond);

// A lofted shot with the default rolling loss: it flies, bounces, rolls and stops.
void BM_PredictHitBall(benchmark::State& state) {
    Scene s;
    int steps = 0;
    for (auto _ : state) {
        s.ball->transform()->SetPosition({0, 0.8f, 3.9f});
        s.ball->OnBatsmanHit({10, 0, 35}, 2.0f);
        steps = s.ball->maxPathIndex;
        benchmark::DoNotOptimize(steps);
    }
    state.counters["points"] = steps;
}
BENCHMARK(BM_PredictHitBall)->Unit(benchmark::kMicrosecond);

// Release with prediction, the flight step by step with the per-frame checks until the ball
// is past the stumps, a completed run, and the close.
void BM_JudgedDelivery(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.rules->ResetBallData();
        s.ball->SetBowlingDuration(0.6f);
        const Vector3 release(0.2f, 2.0f, -4.3f);
        s.ball->StartBowling(release, {0, 0, 2.5f});
        s.rules->OnBallReleased(release);
        s.rules->OnBowlingBallPathCalculated(s.ball->predictedPath, s.ball->maxPathIndex);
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
