#pragma once
// The ball fixture with the classes the ball's templates name and a ball controller that has
// taken the ball.
#include <memory>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "game/core/EventUtils.h"
#include "game/match/MatchModule.h"
#include "game/simulation/BallClasses.h"
#include "game/simulation/BallController.h"
#include "tests/game/ball/BallFixture.h"

namespace cricket::testing {

// Collects every event of one class raised at once or drained from the queue.
template <class E>
class Heard {
public:
    Heard()
        : listener_(
              EventManager::EventDelegate<E>::Bind(this, [this](E& e) { events.push_back(e); })) {
        EventManager::Instance().AddListener(listener_);
    }
    ~Heard() { EventManager::Instance().RemoveListener(listener_); }
    std::vector<E> events;

private:
    typename EventManager::EventDelegate<E> listener_;
};

class FieldTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        engine::RegisterRenderClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterAnimClasses();
        RegisterBallClasses();
        RegisterMatchClasses();
        engine::InstallPhysicsHooks();
        engine::InstallAnimatorHooks();
    }
    void TearDown() override {
        if (controller) controller->Release();
        controller.reset();
        BallTest::TearDown();
    }
    // A controller that has the ball (and has asked for its shadow).
    void MakeController() {
        controller = std::make_unique<ControlLayer::BallController>();
        controller->Initialize();
        EventAsync(GameEvents::GameBallLoaded(ball));
    }
    void Drain() { EventManager::Instance().Update(); }

    std::unique_ptr<ControlLayer::BallController> controller;
};

}  // namespace cricket::testing
