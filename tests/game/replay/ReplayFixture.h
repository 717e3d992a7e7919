#pragma once
// The in-match machine of the flow tests with the replay recorder beside it, the game
// manager's delayed calls stepped with every frame, the match ball and the ground data.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/core/ActionCallback.h"
#include "game/core/GameManager.h"
#include "game/match/rules/GroundData.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/replay/RecorderController.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/support/GameReset.h"

namespace cricket::flowtest {

class ReplayFixture : public FlowFixture {
protected:
    void SetUp() override {
        testing::ResetGameState();
        FlowFixture::SetUp();
        ground = std::make_shared<GroundData>();
        ground->fourRadius = 60.0f;
        Listen<Ball::GetGroundDataEvent>([this](Ball::GetGroundDataEvent& e) {
            if (e.callback) e.callback(ground, engine::Vector3(0, 0, 0));
        });
        recorder.Initialize();
        GameState::ResetPreviousState();
    }
    void TearDown() override {
        recorder.Release();
        FlowFixture::TearDown();
        testing::ResetGameState();
    }

    template <class E, class F>
    void Listen(F f) {
        EventManager::Instance().AddListener<E>(
            EventManager::EventDelegate<E>::Bind(token.get(), std::function<void(E&)>(f)));
    }

    // Staging data without commands: the host reports every state change.
    static json Staging() { return {{"_type", "CommandCreator"}, {"stateInfo", json::array()}}; }

    // A frame of the match: the bus, the machine, the recorder and the delayed calls.
    void Tick(float dt = 0.05f) {
        if (host) {
            Frame(dt);
        } else {
            engine::Time::deltaTime = dt;
            Drain();
        }
        recorder.Update();
        if (auto* gm = GameManager::Instance())
            if (auto* calls = gm->actinCallbackTimer.get()) calls->Update();
    }
    void Ticks(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) Tick(dt);
    }

    CricketBall* MakeBall() {
        auto* go = engine::GameObject::Create("Ball");
        ballObject = go;
        return go->AddComponent<CricketBall>();
    }

    void Release() { EventAsync(Ball::BallReleaseEvent(engine::Vector3{0, 2, -4})); }
    void Shot(float at) {
        BatsmanActionEvent shot(SwipeDirection::Up, ShotType::LOFT);
        shot.timeElapsedSinceBallRelease = at;
        EventAsync(shot);
    }
    void RunCall(bool cancel) {
        BatsmanStartRunEvent e;
        e.isCancelRun = cancel;
        EventAsync(e);
    }
    int Count(const std::string& stateEvent) const {
        int n = 0;
        for (const auto& s : stateEvents) n += s == stateEvent;
        return n;
    }

    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::shared_ptr<GroundData> ground;
    ControlLayer::RecorderController recorder;
    engine::Ref<engine::GameObject> ballObject;
};

}  // namespace cricket::flowtest
