// The statistics views drawn by the GL renderer on a private X server: the over's deliveries
// of a hawk-eye with their trails up to the stumps, and a wagon wheel's shots from the crease.
#include <algorithm>
#include <filesystem>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/content/PlayerData.h"
#include "game/core/CommandCreator.h"
#include "game/match/MatchModule.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"
#include "game/simulation/BallController.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/GratificationController.h"
#include "game/simulation/actors/PlayerManager.h"
#include "game/simulation/cameras/CameraController.h"
#include "game/simulation/stadium/StadiumGenerator.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

// Each test builds a full scene with Stage(), launches balls through events, lets them fly, then
// takes a picture with Shoot() and looks in it for trail colours with Near(). The order matters:
// Near() projects with the camera and reads the pixels that the last Shoot() stored. The frame
// counts assume 60 frames a second, so 15 frames are a quarter of a second.
class StatsScreen : public ActorTest {
protected:
    void SetUp() override {
        std::string why;
        // The X server is checked before anything else is set up, so a machine without one reports
        // a skip with its reason instead of a failure.
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        ActorTest::SetUp();
        RegisterStadiumClasses();
        engine::RenderSettings::Reset();
        ASSERT_TRUE(testing_support::OpenTestWindow()) << "the window did not open";
    }
    // Undone in the reverse order of the set-up: the controllers and the manager go while the
    // scene still exists, then the scene, and the graphics last. GoogleTest runs this after a
    // skipped SetUp too.
    void TearDown() override {
        balls.Release();
        cameras.Release();
        manager.reset();
        ActorTest::TearDown();
        engine::Graphics::Shutdown();
    }
    void Stage() {
        StadiumGenerator gen;
        gen.LoadStadiumByIndex(0);
        auto* cams = engine::InstantiateTemplate("CommonResources", "CommonResources/pfCameras");
        ASSERT_NE(cams, nullptr);
        // The controller is initialised before the event below, so that it is already listening
        // when the cameras are announced. The ball controller and the ball further down follow the
        // same order.
        cameras.Initialize();
        EventAsync(GameEvents::GameCamerasLoaded(cams->GetComponentsInChildren<GameCamera>(true)));
        // The two wickets stand 20.12 units apart, centred on the origin. Deliveries in these
        // tests fly towards +z, so the batsman's end is the one at +10.06.
        for (float z : {-10.06f, 10.06f})
            if (auto* w =
                    engine::InstantiateTemplate("CommonResources", "CommonResources/pfWickets"))
                w->transform()->SetPosition({0, 0, z});
        actors = ActorSpawner::CreateAll(players->transform());
        auto staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        staging->Initialize();
        manager = std::make_unique<PlayerManager>();
        manager->SetActors(actors);
        // Every actor gets a player record of its own, with an ID derived from its actor type,
        // before the manager activates the players.
        for (IActor* a : actors) {
            auto record = std::make_shared<PlayerData>();
            record->ID = 1000 + a->GetActorType();
            record->SkinColor = "C68642";
            a->Command(ToInt(ActorCommandType::PlayerData), record);
        }
        manager->SetPlayerUtils(staging);
        manager->ActivateAIPlayers(false, false);
        balls.Initialize();
        auto* b = engine::InstantiateTemplate("CommonResources", "CommonResources/pfBall");
        ASSERT_NE(b, nullptr);
        ball = b->GetComponent<CricketBall>();
        EventAsync(GameEvents::GameBallLoaded(ball));
        // Gives the new scene half a second to settle before a test launches anything.
        Frames(30);
    }
    // Announces a match state to the listeners, the camera controller among them, and runs two
    // frames so that the change has taken effect before a picture is taken.
    void View(InGameStateType main, GamePlayStateType sub) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(main));
        e.subState = static_cast<int>(sub);
        EventAsync(e);
        Frames(2);
    }
    // Saves the picture to a file for a person to look at and keeps the same view's pixels in `px`
    // for the checks. The current camera is stored in `cam`, as Near() must project with the
    // camera that drew the picture.
    void Shoot(const char* file) {
        GameCamera* current = cameras.cameraManager()->currentCamera();
        ASSERT_NE(current, nullptr);
        cam = current->AssosiatedCamera();
        ASSERT_NE(cam, nullptr);
        fs::create_directories(CRICKET_BINARY_DIR "/screens");
        const std::string path = std::string(CRICKET_BINARY_DIR "/screens/") + file;
        // The capture is requested first and carried out by the frame that follows, so its success
        // can be asked for only after Frames(1).
        engine::Graphics::CaptureScreenshot(path);
        Frames(1);
        ASSERT_TRUE(engine::Graphics::lastCaptureSucceeded()) << path;
        ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w, h, px));
    }
    // Pixels close to `c` within a small box around a world point.
    int Near(const Vector3& world, engine::Color c, int box = 4) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        // A point behind the camera still projects to some screen position, so it is rejected here
        // and counts as no match.
        if (s.z <= 0) return 0;
        int n = 0;
        for (int dy = -box; dy <= box; ++dy)
            for (int dx = -box; dx <= box; ++dx) {
                // Clamping keeps the index inside `px` for points at or beyond the edge. A border
                // pixel may then be counted several times, so the result serves as a test for some
                // colour rather than as an area.
                const int x = std::clamp(int(s.x) + dx, 0, w - 1);
                const int y = std::clamp(int(s.y) + dy, 0, h - 1);
                // Screen y counts up from the bottom while the rows in `px` run from the top,
                // hence the flip: with h = 480, y = 0 reads row 479. Each pixel takes four bytes.
                const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                const float r = px[i] / 255.0f, g = px[i + 1] / 255.0f, b = px[i + 2] / 255.0f;
                // Each channel may differ by just under 0.2, which allows for lighting and
                // blending. The comparison adds 1 or 0 to the count.
                n += std::abs(r - c.r) < 0.2f && std::abs(g - c.g) < 0.2f &&
                     std::abs(b - c.b) < 0.2f;
            }
        return n;
    }

    std::vector<IActor*> actors;
    std::unique_ptr<PlayerManager> manager;
    ControlLayer::CameraController cameras;
    ControlLayer::BallController balls;
    // Belongs to the scene. Stage() sets it, and the tests also use it to work out the launch
    // velocities of the copies.
    CricketBall* ball = nullptr;
    engine::Camera* cam = nullptr;
    int w = 0, h = 0;
    // Four bytes a pixel, top row first, `w` by `h` pixels, filled by Shoot().
    std::vector<uint8_t> px;
};

TEST_F(StatsScreen, HawkeyeOfAnOverWithAnLbwAppeal) {
    Stage();
    // Six deliveries from the bowler's hand to where each pitched; the fourth pitches in line
    // and goes on to hit the stumps: the LBW.
    struct Delivery {
        Vector3 pitch;
        bool lbw;
        int runs;
    };
    const std::vector<Delivery> over = {{{0.35f, 0, 3.5f}, false, 0}, {{-0.2f, 0, 2.5f}, false, 1},
                                        {{0.6f, 0, 5.5f}, false, 4},  {{0.05f, 0, 6.5f}, true, 0},
                                        {{0.45f, 0, 1.5f}, false, 2}, {{-0.4f, 0, 4.5f}, false, 6}};
    // Set before the loop, because the velocity read after each StartBowling depends on it.
    ball->SetBowlingDuration(0.55f);
    for (const auto& d : over) {
        // The real ball acts as a calculator: it is bowled at the pitch point, and its resulting
        // velocity and swing are copied into the stored delivery. The event then launches a
        // separate copy from that data, so one ball can serve all six.
        ball->StartBowling({0.25f, 2.1f, -9.2f}, d.pitch);
        MiniBallData m;
        m.releaseBallInfo.initialPosition = {0.25f, 2.1f, -9.2f};
        m.releaseBallInfo.velocity = ball->CurrentVelocity();
        m.releaseBallInfo.swing = ball->SwingDirection();
        m.scoreInfo.playerScored = static_cast<int16_t>(d.runs);
        if (d.lbw) m.wicketInfo.wicketType = WicketType::LBW;
        GameEvents::Ball::StatsStateInitFakeBowlingBall e;
        e.ballData = std::make_shared<MiniBallData>(m);
        EventAsync(e);
    }
    // The real ball is detached, moved below the ground and given no state, so that it does not
    // appear in the picture beside its copies.
    ball->ResetParent();
    ball->transform()->SetPosition({0, -5, 0});
    ball->SetCurrentBallState(BallState::None);
    ASSERT_EQ(balls.fakeBallsList.size(), over.size());
    // Each copy stops where it reaches the stumps' plane, as on the hawk-eye's trigger; where
    // each one was after the bounce, its trail passes.
    std::vector<Vector3> afterBounce(over.size());
    for (int f = 0; f < 120; ++f) {
        for (size_t i = 0; i < balls.fakeBallsList.size(); ++i)
            if (auto* go = balls.fakeBallsList[i].get()) {
                const Vector3 p = go->transform()->position();
                // Disabling the ball component halts the copy but keeps its object in the scene,
                // so the trail stays to be photographed.
                if (p.z > 10.6f)
                    if (auto* b = go->GetComponent<CricketBall>()) b->SetEnabled(false);
                // Overwritten each frame until the copy passes z = 7.5, so the last position
                // before that remains. The furthest pitch point is at 6.5, so the sample lies
                // beyond the bounce for all six.
                if (p.z < 7.5f) afterBounce[i] = p;
            }
        Frames(1);
    }
    View(InGameStateType::GamePlay, GamePlayStateType::BowlerRun);
    Shoot("hawkeye_over.png");
    int drawn = 0;
    // Counts deliveries, not pixels: one matching pixel in the 7 by 7 box is enough for a trail to
    // count as drawn.
    for (size_t i = 0; i < over.size(); ++i)
        drawn += Near(afterBounce[i],
                      ControlLayer::BallController::HawkEyeColor(over[i].lbw, over[i].runs), 3) > 0;
    // One of the six may be hidden behind a player or another trail.
    EXPECT_GE(drawn, 5) << "the deliveries' trails are drawn where they flew";
    // Checked by itself, since the count above would still pass if the LBW were the missing one.
    EXPECT_GT(Near(afterBounce[3], ControlLayer::BallController::HawkEyeColor(true, 0), 3), 0)
        << "the LBW's red trail";
}

TEST_F(StatsScreen, WagonWheelOfTheInnings) {
    Stage();
    struct Shot {
        float heading, distance;
        int runs;
    };
    // Headings in degrees about the vertical from straight down the ground (-z).
    const std::vector<Shot> shots = {{20, 70, 4},  {-35, 30, 1},  {75, 40, 2}, {-90, 70, 4},
                                     {150, 25, 1}, {-150, 60, 4}, {5, 85, 6},  {110, 80, 6},
                                     {-60, 20, 1}, {40, 45, 2}};
    const Vector3 crease{0, 0.6f, 9.3f};
    for (const auto& s : shots) {
        // Heading 0 gives (0, 0, -1) and 90 gives +x. The shot {75, 40} lands 38.6 along x and
        // 10.4 back along z, which is about (38.6, -1.1) from a crease at z = 9.3.
        const float a = glm::radians(s.heading);
        const Vector3 land = crease + Vector3(std::sin(a), 0, -std::cos(a)) * s.distance;
        // Longer shots get more time: 0.6 + 70 / 40 = 2.35 s for a 70-unit shot. As with the
        // hawk-eye, the real ball supplies the velocity that its copy flies with.
        ball->OnBatsmanHit({land.x, 0, land.z}, 0.6f + s.distance / 40.0f);
        BatsmanBallData d;
        d.BatHitBallInfo.initialPosition = crease;
        d.BatHitBallInfo.velocity = ball->CurrentVelocity();
        d.ScoringData.playerScored = static_cast<int16_t>(s.runs);
        GameEvents::Ball::StatsStateInitFakeBatsmanBall e;
        e.batsmanBallData = std::make_shared<BatsmanBallData>(d);
        EventAsync(e);
    }
    ball->ResetParent();
    ball->transform()->SetPosition({0, -5, 0});
    ball->SetCurrentBallState(BallState::None);
    ASSERT_EQ(balls.fakeBallsList.size(), shots.size()) << "one line per scoring shot";
    // Where each shot was a quarter of a second out: its trail passes there.
    Frames(15);
    std::vector<Vector3> early;
    for (auto& ref : balls.fakeBallsList) early.push_back(ref->transform()->position());
    // With the 15 frames above this makes 200, about 3.3 s, which outlasts the longest shot: 0.6 +
    // 85 / 40 = 2.725 s.
    Frames(185);
    View(InGameStateType::GamePlay, GamePlayStateType::BowlerRun);
    Shoot("wagon_wheel.png");
    int lines = 0;
    // A wider box than the hawk-eye's, 13 by 13 pixels, around the early position of each shot.
    for (size_t i = 0; i < shots.size(); ++i)
        lines +=
            Near(early[i], ControlLayer::BallController::WagonWheelColor(shots[i].runs), 6) > 0;
    // Two of the ten may be covered, as the lines all start from one crease.
    EXPECT_GE(lines, 8) << "most shots' lines are drawn where they flew";
}

TEST_F(StatsScreen, ASixFliesWithItsTrail) {
    Stage();
    ControlLayer::GratificationController celebrations;
    celebrations.Initialize();
    // Stage() announced the ball before this controller was listening, so the event is sent a
    // second time.
    EventAsync(GameEvents::GameBallLoaded(ball));  // the trail goes on the ball
    ball->transform()->SetPosition({0.2f, 0.9f, 9.2f});
    ball->OnBatsmanHit({-62, 0, 60}, 3.0f);  // over deep square leg
    // The trail is started by the prediction of a six, not by the ball crossing the rope, so the
    // test sends the prediction itself.
    GameEvents::FieldingStartedEvent predicted;
    predicted.ballState = BallState::BatHit;
    predicted.predictedShotType = ShotPredictionType::Six;
    EventAsync(predicted);
    View(InGameStateType::GamePlay, GamePlayStateType::BowlerRun);
    // The free camera is told to follow the ball; otherwise the ball could have left the picture
    // by the time it is taken.
    GameEvents::FreeCameraFollowObjectEvent chase(ball->transform());
    chase.direction = {-0.7f, 0.2f, 0.7f};
    chase.maxRadius = 40;
    EventAsync(chase);
    // A second and a half is also about half of the 3 s flight, which puts the ball near x = -31,
    // well past the -20 checked below.
    Frames(90);  // the trail shows half a second after the prediction
    ASSERT_TRUE(celebrations.ballTrail && celebrations.ballTrail->activeSelf());
    Shoot("six_trail.png");
    const Vector3 at = ball->transform()->position();
    EXPECT_LT(at.x, -20.0f) << "the ball is on its way over the rope";
    // The 25 by 25 box allows for a trail that runs behind the ball rather than through its
    // centre.
    EXPECT_GT(Near(at, {1, 0.75f, 0.2f, 1}, 12), 0) << "golden trail";
    celebrations.Release();
}

}  // namespace
}  // namespace cricket::testing
