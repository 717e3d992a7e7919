// The real-time shadow grid laid when the players are loaded.
#include "engine/assets/Templates.h"
#include "engine/render/BlobShadow.h"
#include "game/events/InMatchEvents.h"
#include "game/simulation/stadium/RealTimeShadows.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

class Shadows : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        RegisterStadiumClasses();
        go = engine::InstantiateTemplate("CommonResources", "CommonResources/pfRealTimeShadows");
        ASSERT_NE(go, nullptr);
        shadows = go->GetComponent<RealTimeShadows>();
        ASSERT_NE(shadows, nullptr);
        actors = ActorSpawner::CreateAll(players->transform());
    }
    // The tiles are looked up afresh among the children at each call, so one helper serves both to
    // inspect a laid grid and to show that none was laid.
    std::vector<engine::ShadowTextureRenderer*> Tiles() {
        return go->GetComponentsInChildren<engine::ShadowTextureRenderer>(true);
    }
    engine::GameObject* go = nullptr;
    RealTimeShadows* shadows = nullptr;
    std::vector<IActor*> actors;
};

// GridOffset(i, count) is symmetric about zero. An odd count has a middle cell at 0, an even count
// has no zero at all. The result need not rise with the index: for a count of 4, indices 0 to 3
// give -2, -1, 2, 1, so callers can't rely on sorted offsets.
TEST_F(Shadows, GridOffsets) {
    struct Case {
        int count;
        std::vector<int> offsets;
    } cases[] = {
        {2, {-1, 1}}, {4, {-2, -1, 2, 1}}, {3, {-1, 0, 1}}, {1, {0}}, {5, {-2, -1, 0, 1, 2}}};
    for (const auto& c : cases)
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(RealTimeShadows::GridOffset(i, c.count), c.offsets[i]) << c.count << " " << i;
}

TEST_F(Shadows, PlayersLoadedLaysTheGridAndSwitchesBlobShadowsOff) {
    Caught<GameEvents::InGameEvents::ShadowEvent> caught;
    EventAsync(GameEvents::PlayersLoaded(actors));
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    std::vector<engine::Vector3> at;
    for (auto* t : tiles) {
        EXPECT_TRUE(t->gameObject()->activeSelf());
        EXPECT_EQ(t->textureWidth, 512);
        EXPECT_EQ(t->target.get(), players->transform());
        auto* p = t->GetComponent<engine::Projector>();
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->orthographicSize, 8);
        at.push_back(t->transform()->localPosition());
    }
    // The four tiles form a 2 by 2 grid. For a count of 2 the offsets are -1 and 1, and scaled by
    // 8 they give -8 and 8. The inner step runs along z, so the second tile differs from the first
    // in z and the third is the first to change x.
    const engine::Vector3 want[] = {{-8, 0, -8}, {-8, 0, 8}, {8, 0, -8}, {8, 0, 8}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(at[k].x, want[k].x) << k;
        EXPECT_FLOAT_EQ(at[k].z, want[k].z) << k;
    }
    EXPECT_TRUE(caught.events.empty());  // queued
    EventManager::Instance().Update();
    ASSERT_EQ(caught.events.size(), 1u);
    EXPECT_TRUE(caught.events[0].isRealTime);
}

TEST_F(Shadows, NothingWithoutPlayersOrTemplate) {
    Caught<GameEvents::InGameEvents::ShadowEvent> caught;
    EventAsync(GameEvents::PlayersLoaded(std::vector<IActor*>{}));
    // The second PlayersLoaded carries real actors, so an absent prefab is the one reason left for
    // laying nothing.
    shadows->shadowPrefab.reset();
    EventAsync(GameEvents::PlayersLoaded(actors));
    // ShadowEvent goes through the queue, so the queue is drained before the check. Without this
    // step the list would be empty even if an event had been sent.
    EventManager::Instance().Update();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(caught.events.empty());
}

}  // namespace
}  // namespace cricket::testing
