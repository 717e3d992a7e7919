// The full ground drawn by the GL renderer on a private X server from the match's views: the
// pitch, the stumps and the players must fall where each camera projects them.
#include <algorithm>
#include <filesystem>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/content/TeamDataContainer.h"
#include "game/core/CommandCreator.h"
#include "game/events/DataQueryEvents.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/PlayerManager.h"
#include "game/simulation/actors/Umpire.h"
#include "game/simulation/cameras/CameraController.h"
#include "game/simulation/stadium/StadiumGenerator.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

// Sorts a colour by the gaps between its channels, which leaves room for light and shade. (100,
// 140, 90) is grass, since 140 exceeds both 125 and 115; (180, 150, 110) is pitch. A colour may
// match none of the tests, as a grey (200, 200, 200) does, and the tests don't exclude one another
// by construction.
struct Pixel {
    int r, g, b;
    bool Grass() const { return g > r + 25 && g > b + 25; }
    bool Sky() const { return b > r + 30 && b > g; }
    bool Pitch() const { return r > 150 && g > 130 && b < 150 && r > b + 40; }
};

// A test calls Stage to build the ground, SubState to bring about a camera change, and then Shoot.
// Shoot fills cam, w, h and px, which At, OnScreen and ActorsDrawn read, so these three have
// meaning only after a shot and describe the latest one.
class StadiumScreen : public ActorTest {
protected:
    void SetUp() override {
        std::string why;
        // GTEST_SKIP returns from SetUp and the test body is not run, but GoogleTest still calls
        // TearDown, with manager null and the other members as they were constructed.
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        ActorTest::SetUp();
        RegisterStadiumClasses();
        engine::RenderSettings::Reset();
        ASSERT_TRUE(testing_support::OpenTestWindow()) << "the window did not open";
    }
    // The manager was handed raw actor pointers, so it goes before the base fixture is torn down.
    // The graphics are shut down last, once the scene's users are gone.
    void TearDown() override {
        controller.Release();
        field.Release();
        manager.reset();
        ActorTest::TearDown();
        engine::Graphics::Shutdown();
    }
    void Stage() {
        StadiumGenerator gen;
        gen.LoadStadiumByIndex(0);
        ASSERT_NE(gen.lastStadium, nullptr);
        auto* world = players->transform();
        engine::InstantiateTemplate("CommonResources", "CommonResources/pfCrowdSystem");
        engine::InstantiateTemplate("CommonResources", "CommonResources/pfRealTimeShadows");
        auto* cams = engine::InstantiateTemplate("CommonResources", "CommonResources/pfCameras");
        ASSERT_NE(cams, nullptr);
        (void)world;
        // Initialised before GameCamerasLoaded is raised, because the event is delivered during
        // the EventAsync call and a controller set up later would miss it.
        controller.Initialize();
        EventAsync(GameEvents::GameCamerasLoaded(cams->GetComponentsInChildren<GameCamera>(true)));
        // The wickets stand 20.12 apart along z, which is the 22 yards between them in metres. The
        // pixel checks in the tests rely on these positions.
        for (float z : {-10.06f, 10.06f})
            if (auto* w =
                    engine::InstantiateTemplate("CommonResources", "CommonResources/pfWickets"))
                w->transform()->SetPosition({0, 0, z});
        actors = ActorSpawner::CreateAll(players->transform());
        auto staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        staging->Initialize();
        // The field controller, like the cameras above, is set up before the event it is meant to
        // hear, here PlayersLoaded.
        field.Initialize();
        EventAsync(GameEvents::PlayersLoaded(actors));
        manager = std::make_unique<PlayerManager>();
        manager->SetActors(actors);
        for (IActor* a : actors) {
            // Every actor gets a record of its own, with an ID derived from its actor type: type 3
            // would give 1003.
            auto record = std::make_shared<PlayerData>();
            record->ID = 1000 + a->GetActorType();
            record->JersyNo = 7;
            record->SkinColor = "C68642";
            a->Command(ToInt(ActorCommandType::PlayerData), record);
        }
        manager->SetPlayerUtils(staging);
        manager->ActivateAIPlayers(false, false);
        // The two sides in the catalogue's first two teams' kits.
        TeamDataContainer teams;
        teams.ReadLocal();
        // The container has to be listening before the kits are asked for. Each request is
        // answered through a callback that writes into the local array, and the array is read
        // right after the loop, so this works only because EventAsync runs the listeners before it
        // returns.
        teams.RegisterListners();
        std::shared_ptr<TeamJerseyData> kits[2];
        for (int t = 0; t < 2; ++t)
            EventAsync(GameEvents::Data::TeamInfo::GetTeamJerseyData(
                t + 1, [&kits, t](std::shared_ptr<TeamJerseyData> d) { kits[t] = std::move(d); }));
        manager->SetTeamJersy(kits[0], kits[1]);
        // The container is a local of Stage, so its listeners are removed before it goes out of
        // scope.
        teams.DeRegisterListners();
        if (auto* u = manager->umpire()) u->transform()->SetPosition({0, 0, -12.8f});
        Frames(30);
    }
    // Screen y counts up from the bottom while px holds the top row first, hence h - 1 - y. With w
    // = 100 and h = 50, screen point (10, 0) lands in row 49, at byte (49 * 100 + 10) * 4 = 19640.
    // A point outside the view is clamped to the nearest edge pixel instead of being reported, so
    // use OnScreen where that matters.
    Pixel At(const Vector3& world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        const int x = std::clamp(int(s.x), 0, w - 1), y = std::clamp(int(s.y), 0, h - 1);
        const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // The depth test comes first because a point behind the camera can still project to
    // coordinates inside the window. The upper bounds are exclusive: x equal to w is already
    // outside.
    bool OnScreen(const Vector3& world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < w && s.y < h;
    }
    // The main state goes in through the constructor and the sub-state is set on the event
    // afterwards. The pair drives the choice of match camera that Shoot later picks up.
    void SubState(InGameStateType main, GamePlayStateType sub) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(main));
        e.subState = static_cast<int>(sub);
        EventAsync(e);
    }
    // Draws one frame from the current match camera, keeps the PNG and reads the pixels back.
    void Shoot(const char* file) {
        GameCamera* current = controller.cameraManager()->currentCamera();
        ASSERT_NE(current, nullptr);
        cam = current->AssosiatedCamera();
        ASSERT_NE(cam, nullptr);
        fs::create_directories(CRICKET_BINARY_DIR "/screens");
        const std::string path = std::string(CRICKET_BINARY_DIR "/screens/") + file;
        // The capture is asked for before the frame is drawn, and Frames(1) then produces it. The
        // success flag and ReadPixels come after that frame, so the PNG and px show the same
        // picture.
        engine::Graphics::CaptureScreenshot(path);
        Frames(1);
        ASSERT_TRUE(engine::Graphics::lastCaptureSucceeded()) << path;
        ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w, h, px));
    }
    // Something other than grass near each actor's torso that the camera sees.
    int ActorsDrawn() {
        int drawn = 0;
        for (IActor* a : actors) {
            auto* c = dynamic_cast<Cricketer*>(a);
            // A cricketer is sampled at its body transform when it has one. Other actors, and
            // cricketers without one, are sampled at their root.
            engine::Transform* t = c && c->bodyTransform ? c->bodyTransform : a->transform();
            if (!OnScreen(t->position())) continue;
            const Vector3 s = cam->WorldToScreenPoint(t->position());
            // A window of 7 by 7 pixels around the projected point is searched, since a distant
            // figure covers few pixels and its centre may miss it. The first pixel that isn't
            // grass ends the search and counts the actor once.
            bool seen = false;
            for (int dy = -3; dy <= 3 && !seen; ++dy)
                for (int dx = -3; dx <= 3 && !seen; ++dx) {
                    const int x = std::clamp(int(s.x) + dx, 0, w - 1);
                    const int y = std::clamp(int(s.y) + dy, 0, h - 1);
                    const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                    seen = !Pixel{px[i], px[i + 1], px[i + 2]}.Grass();
                }
            drawn += seen ? 1 : 0;
        }
        return drawn;
    }

    std::vector<IActor*> actors;
    FieldPresetController field;
    std::unique_ptr<PlayerManager> manager;
    // Borrowed from the current match camera by Shoot and null until then.
    engine::Camera* cam = nullptr;
    ControlLayer::CameraController controller;
    int w = 0, h = 0;
    // Four bytes a pixel, of which the checks read the first three.
    std::vector<uint8_t> px;
};

TEST_F(StadiumScreen, BroadcastViewOfADelivery) {
    Stage();
    SubState(InGameStateType::GamePlay, GamePlayStateType::BowlerRun);
    Frames(2);
    Shoot("stadium_broadcast.png");
    // The pitch samples lie to the side of x = 0, the line on which the wickets stand.
    EXPECT_TRUE(At({0.6f, 0.0f, 4}).Pitch());
    EXPECT_TRUE(At({0.9f, 0.0f, -4}).Pitch());
    EXPECT_TRUE(At({6, 0, 0}).Grass());
    EXPECT_TRUE(At({-8, 0, 10}).Grass());
    EXPECT_FALSE(At({0.0f, 0.5f, 10.06f}).Pitch());  // the far stumps stand over the pitch
    EXPECT_TRUE(At({0, 120, 400}).Sky());
    EXPECT_GE(ActorsDrawn(), 4);
}

TEST_F(StadiumScreen, CraneViewOfTheStroke) {
    Stage();
    SubState(InGameStateType::Replay, GamePlayStateType::Batting);
    Frames(2);
    Shoot("stadium_crane.png");
    // High behind the bowler's end, looking down the pitch at the striker.
    EXPECT_TRUE(At({0.8f, 0.0f, 0}).Pitch());
    EXPECT_TRUE(At({0.6f, 0.0f, 6}).Pitch());
    EXPECT_TRUE(At({-10, 0, 20}).Grass());
    EXPECT_TRUE(At({14, 0, -6}).Grass());
    EXPECT_GE(ActorsDrawn(), 3);
}

TEST_F(StadiumScreen, ChaseOfAHitBall) {
    Stage();
    SubState(InGameStateType::GamePlay, GamePlayStateType::Batting);
    Frames(2);
    auto* ball = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere, "Ball");
    // At reads a single pixel, so the ball is scaled to 0.6 to cover the sampled point even from a
    // high, distant camera.
    ball->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    ball->GetComponent<engine::MeshRenderer>()->material()->color = {0.75f, 0.1f, 0.1f, 1};
    ball->transform()->SetPosition({18, 0.3f, 30});
    GameEvents::FreeCameraFollowObjectEvent follow(ball->transform());
    follow.direction = {0.5f, 0.2f, 0.8f};
    follow.maxRadius = 40;
    EventAsync(follow);
    GameEvents::FieldingStartedEvent fielding;
    fielding.predictedShotType = ShotPredictionType::Four;
    EventAsync(fielding);
    // The chase camera is given time to travel before the shot is taken.
    Seconds(1.5f);
    Shoot("stadium_chase.png");
    const Vector3 p = cam->transform()->position();
    EXPECT_GT(p.y, 5.0f);  // high, following the ball
    const Pixel b = At(ball->transform()->position());
    // Red is judged by ratio, because shading darkens the channels together. The material's 0.75
    // against 0.1 is about (191, 26, 26) at full light and (96, 13, 13) at half, and both pass.
    EXPECT_TRUE(b.r > 60 && b.r > 2 * b.g && b.r > 2 * b.b) << b.r << "," << b.g << "," << b.b;
    // The middle of the pitch may have left the view during the chase. Without the OnScreen
    // alternative, At would judge an unrelated pixel from the edge of the picture.
    EXPECT_TRUE(At({0, 0, 0}).Pitch() || !OnScreen({0, 0, 0}));
}

}  // namespace
}  // namespace cricket::testing
