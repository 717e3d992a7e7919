// The crowd: rings of seats found by rays, boards every few seats in groups, the board
// pictures that follow the play, and the saw-tooth bobbing.
#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "game/simulation/stadium/CrowdSystem.h"
#include "game/simulation/stadium/StadiumGenerator.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using engine::GameObject;

// Fixture with one flat collider under a parent stand and a CrowdSystem whose fields are filled in
// but not yet run. Seating takes place in the first frame, so a test changes radii or templates
// before its first Frames(1) and reads seats after it.
class Crowd : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        RegisterStadiumClasses();
        const int seatsLayer = engine::LayerMask::NameToLayer("CrowdSeats");
        owner = GameObject::Create("Stand");
        auto* seat = GameObject::Create("Seat");
        seat->layer = seatsLayer;
        seat->transform()->SetParent(owner->transform(), false);
        // The box is 400 by 400 and centred on the origin, so it reaches 200 out along each axis.
        // Rings up to radius 75 lie well within it, and every seat ray has a surface to hit.
        seat->AddComponent<engine::BoxCollider>()->size = {400, 0.1f, 400};
        crowd = GameObject::Create("CrowdSystem")->AddComponent<CrowdSystem>();
        // The field holds a bit mask, not a layer number, hence the shift. It must name the layer
        // given to the seat surface, or the rays find nothing.
        crowd->layer = 1 << seatsLayer;
        crowd->minRadius = 60;
        crowd->maxRadius = 75;
        crowd->crowdPrefab =
            engine::Assets::Load<engine::ObjectTemplate>("CommonResources/pfCrowdFigure");
        crowd->boardObj =
            engine::Assets::Load<engine::ObjectTemplate>("CommonResources/pfCrowdBoard");
        // The order matters because the tests address the pictures by index: 0 static, 1 four, 2
        // six, 3 out.
        for (const char* t : {"BoardStatic", "BoardFour", "BoardSix", "BoardOut"})
            crowd->boardTextures.push_back(engine::Assets::Load<engine::Texture2D>(
                std::string("CommonResources/Textures/") + t));
    }
    // Finds a seat by its number, which is also its object name, and gives null when there is
    // none. The tests use it for 0, 90 and 180, none of which is a board seat (3 + 7k); board
    // seats are looked up through their group.
    GameObject* Seat(int s) {
        auto* t = crowd->transform()->Find(std::to_string(s));
        return t ? t->gameObject() : nullptr;
    }
    // Bearing of an object around the origin in degrees, from +X towards +Z, in the range -180 to
    // 180.
    static float Angle(GameObject* g) {
        const auto p = g->transform()->position();
        return std::atan2(p.z, p.x) * engine::Mathf::Rad2Deg;
    }
    GameObject* owner = nullptr;
    CrowdSystem* crowd = nullptr;
};

TEST_F(Crowd, StaggeredRingsAndBoardGroups) {
    Frames(1);
    // Rings at 64 and 68 only (72 is not below 75 - 4), 90 seats each.
    EXPECT_EQ(crowd->seatCount, 180);
    ASSERT_NE(Seat(0), nullptr);
    ASSERT_NE(Seat(90), nullptr);
    EXPECT_EQ(Seat(180), nullptr);
    // With 90 seats to a ring the step is 360 / 90 = 4 degrees, so seat 0 lies on +X and seat 90,
    // the first of the second ring, lies half a step on at 2 degrees.
    const auto p0 = Seat(0)->transform()->position();
    EXPECT_NEAR(std::hypot(p0.x, p0.z), 64.0f, 0.25f);
    EXPECT_NEAR(std::abs(Angle(Seat(0))), 0.0f, 0.25f);
    EXPECT_NEAR(Angle(Seat(90)), 2.0f, 0.25f);  // the second ring starts half a step on
    // Seats face the middle.
    EXPECT_LT(Seat(0)->transform()->forward().x, -0.99f);

    // Boards on seats 3, 10, 17, 24, 31 ... into groups 1, 2, 3, 4, 1 ...
    ASSERT_EQ(crowd->group.size(), 4u);
    const int want[][2] = {{3, 1}, {10, 2}, {17, 3}, {24, 4}, {31, 1}};
    for (const auto& [seat, group] : want) {
        auto* g = crowd->transform()->Find("Group" + std::to_string(group));
        ASSERT_NE(g, nullptr);
        EXPECT_NE(g->Find(std::to_string(seat)), nullptr) << seat;
    }
    // The last board is on seat 3 + 7 * 25 = 178, so k runs from 0 to 25.
    EXPECT_EQ(crowd->boardCount, 26);   // 3 + 7k below 180
    EXPECT_FALSE(owner->activeSelf());  // seat surfaces are switched off once seated
}

TEST_F(Crowd, WithoutFigureTemplateNothingIsSeated) {
    // Cleared before the first frame, while seating is still to come. The stand then has to stay
    // active, since it is switched off only as a result of seating.
    crowd->crowdPrefab.reset();
    Frames(1);
    EXPECT_EQ(crowd->seatCount, 0);
    EXPECT_TRUE(owner->activeSelf());
}

TEST_F(Crowd, DefaultRadiiGiveNoRing) {
    // The first ring would lie at 24 + 4 = 28, which is not below 18 - 4 = 14, so the ring loop
    // has nothing to do.
    crowd->minRadius = 24;
    crowd->maxRadius = 18;
    Frames(1);
    EXPECT_EQ(crowd->seatCount, 0);
}

TEST_F(Crowd, BoardsFollowThePlay) {
    Frames(1);
    ASSERT_NE(crowd->boardmaterial, nullptr);
    auto texture = [&] { return crowd->boardmaterial->mainTexture; };
    EXPECT_EQ(texture(), crowd->boardTextures[0]);
    GameEvents::Ball::BallCrossedBoundary six;
    six.score = 6;
    EventAsync(six);
    EXPECT_TRUE(crowd->animateBoard);
    EXPECT_EQ(texture(), crowd->boardTextures[2]);

    // Groups bob in a saw-tooth: |0.5 - t| * (length + 0.5 * offset * i).
    Frames(6);
    // Six frames at 1/60 s and speed 1.3 give t = 0.13, so group 0 stands at 0.37 * 0.3 = 0.111.
    const float t0 = 6 * (1.0f / 60) * 1.3f;
    EXPECT_NEAR(crowd->group[0]->position().y, std::abs(0.5f - t0) * 0.3f, 1e-3f);
    // For index 3 the speed grows by 3 * 0.04 = 0.12 and the length by half of that, 0.06. This
    // gives t = 0.142 and a height of 0.358 * 0.36, about 0.129.
    const float t3 = 6 * (1.0f / 60) * (1.3f + 0.12f);
    EXPECT_NEAR(crowd->group[3]->position().y, std::abs(0.5f - t3) * (0.3f + 0.06f), 1e-3f);

    GameEvents::Ball::BallCrossedBoundary odd;
    // A score of 5 has no picture of its own: the boards keep moving and the six picture from the
    // previous event stays.
    odd.score = 5;
    EventAsync(odd);
    EXPECT_TRUE(crowd->animateBoard);
    EXPECT_EQ(texture(), crowd->boardTextures[2]);

    EventAsync(GameEvents::GamePlayStateEnter());
    EXPECT_FALSE(crowd->animateBoard);
    EXPECT_EQ(texture(), crowd->boardTextures[0]);
    // Leaving the animation freezes the groups where they are; they do not return to a rest
    // height.
    const float held = crowd->group[0]->position().y;
    Frames(5);
    EXPECT_FLOAT_EQ(crowd->group[0]->position().y, held);

    GameEvents::InGameEvents::WicketFallEvent runOut;
    runOut.wicketType = WicketType::Runout;
    EventAsync(runOut);
    EXPECT_EQ(texture(), crowd->boardTextures[3]);
    GameEvents::Ball::BallCrossedBoundary four;
    four.score = 4;
    EventAsync(four);
    EXPECT_EQ(texture(), crowd->boardTextures[1]);
}

TEST_F(Crowd, AuthoredCrowdFillsTheAuthoredStands) {
    // Removes the fixture's stand and crowd so that only authored objects take part. The owner and
    // crowd pointers must not be used after this.
    engine::DestroyImmediate(owner);
    engine::DestroyImmediate(crowd->gameObject());
    StadiumGenerator gen;
    // The stadium has to exist before the frame that seats the crowd, because the rays need its
    // surfaces.
    gen.LoadStadiumByIndex(0);
    ASSERT_NE(gen.lastStadium, nullptr);
    auto* go = engine::InstantiateTemplate("CommonResources", "CommonResources/pfCrowdSystem");
    ASSERT_NE(go, nullptr);
    Frames(1);
    auto* c = go->GetComponent<CrowdSystem>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->seatCount, 360);  // four rings of 90 over six stands all round
    EXPECT_GT(c->boardCount, 40);
}

}  // namespace
}  // namespace cricket::testing
