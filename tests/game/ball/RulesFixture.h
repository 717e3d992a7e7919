#pragma once
// A judged delivery on a small field: the real ball and rules, with test doubles for the
// striker (a bare transform), the batting-end stumps (three boxes) and the fielders (ids).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/core/SingleTon.h"
#include "game/match/rules/GameRules.h"
#include "game/simulation/CricketBall.h"
#include "tests/support/GameReset.h"

namespace cricket::testing {

constexpr int kStriker = 21;
constexpr int kNonStriker = 22;
constexpr int kBowler = 31;
constexpr int kFielder = 37;

// Stumps at the striker's end, 0.7 high; the striker a step in front of them.
inline const engine::Vector3 kStumpsCentre{0, 0.35f, 4.3f};
inline const engine::Vector3 kStrikerAt{0.3f, 0, 3.9f};
inline const engine::Vector3 kRelease{0.2f, 2.0f, -4.3f};

class RulesTest : public ProjectDataTest {
protected:
    void SetUp() override {
        ProjectDataTest::SetUp();

        GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
        auto* go = engine::GameObject::Create("GameRules");
        rules = go->AddComponent<GameLogic::GameRules>();
        auto* ballGo = engine::GameObject::Create("Ball");
        ball = ballGo->AddComponent<CricketBall>();
        striker = engine::GameObject::Create("Batsman");
        striker->transform()->SetPosition(kStrikerAt);
        Frames(1);  // Start of everything
        GameManager::Instance()->SetGameState(GameManager::GameState::InGame);

        ball->spinOffsetVector = {0, 0, 0};  // the scene's ball carries no spin kick
        ball->AllowPredictionCalculation(true);
        ball->SetBoundaryParamaters({0, 0, 0}, rules->groundData->fourRadius);
        rules->SetBallObject(ball);
        rules->SetCurrentBatsmanTransform(striker->transform());
        rules->SetStumpBounds(
            engine::Bounds(kStumpsCentre, {0.23f, 0.7f, 0.1f}),
            engine::Bounds(kStumpsCentre + engine::Vector3(0, 0.05f, 0), {0.5f, 0.8f, 0.3f}),
            engine::Bounds(kStumpsCentre, {0.1f, 0.7f, 0.1f}));
        rules->OnBatsmenChanged(kStriker, kNonStriker);
        rules->OnBowlerChanged(kBowler);
        rules->ResetBallData();
    }
    // Advances scaled game time by about the given seconds (virtual clock, 60 frames a second).
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Releases a delivery at the pitch point and hands its predicted path to the rules.
    void Bowl(const engine::Vector3& pitch, float flightTime = 0.6f,
              const engine::Vector3& from = kRelease) {
        ball->SetBowlingDuration(flightTime);
        ball->StartBowling(from, pitch);
        rules->OnBallReleased(from);
        rules->OnBowlingBallPathCalculated(ball->predictedPath, ball->maxPathIndex);
    }
    // Flies the ball step by step with the per-frame checks after each step, until done()
    // or the step limit.
    void Fly(const std::function<bool()>& done, int maxSteps = 200) {
        for (int i = 0; i < maxSteps && !done(); ++i) {
            ball->FixedUpdate();
            rules->LateUpdate();
        }
    }
    void FlyPastStumps() {
        Fly([&] { return ball->transform()->position().z > kStumpsCentre.z + 0.5f; });
    }

    BallData& record() { return *rules->ballData; }

    GameLogic::GameRules* rules = nullptr;
    CricketBall* ball = nullptr;
    engine::GameObject* striker = nullptr;
};

}  // namespace cricket::testing
