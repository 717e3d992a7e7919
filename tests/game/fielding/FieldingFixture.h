#pragma once
// The fourteen actors under a player manager, staged from the shipped staging asset, with
// paths built point by point for the fielder choice.
#include <memory>
#include <vector>

#include "game/core/CommandCreator.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/PlayerManager.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {

using Point = CricketBall::PredictionPoint;

// A straight path from `from` at `velocity` (m/s, xz), one point every `dt`; the ball is in
// the air up to and including point `flightUntil`.
inline std::vector<Point> StraightPath(const engine::Vector3& from, const engine::Vector3& velocity,
                                       int n, float dt, int flightUntil, float height = 1.0f) {
    std::vector<Point> path(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = dt * static_cast<float>(i);
        Point& p = path[static_cast<size_t>(i)];
        p.time = t;
        p.isFlight = i <= flightUntil;
        p.position = from + velocity * t;
        p.position.y = p.isFlight ? height : 0.0f;
    }
    return path;
}

class FieldingTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        actors = ActorSpawner::CreateAll(players->transform());
        staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        ASSERT_TRUE(staging);
        staging->Initialize();
        manager = std::make_unique<PlayerManager>();
        manager->SetActors(actors);
        manager->SetBoundaryParamaters({0, 0, 0}, 76.0f, 40.0f);
    }
    void TearDown() override {
        manager.reset();
        ActorTest::TearDown();
    }
    Fielder* F(CricketerType t) const { return dynamic_cast<Fielder*>(manager->GetActor(t)); }
    static CricketerType FielderN(int n) { return static_cast<CricketerType>(4 + n); }
    void Place(CricketerType t, const engine::Vector3& p) const {
        manager->GetActor(t)->transform()->SetPosition(p);
    }
    void Choose(BallState state, const std::vector<Point>& path, float t0 = 0.0f) {
        manager->ChooseActivePlayers(state, path, static_cast<int>(path.size()), t0);
    }

    std::vector<IActor*> actors;
    std::shared_ptr<CommandCreator> staging;
    std::unique_ptr<PlayerManager> manager;
};

}  // namespace cricket::testing
