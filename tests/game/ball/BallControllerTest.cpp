/*
 * Checks the ball controller in two ways: its static rule functions are run against tables of
 * worked cases, and its event handling is run on a fixture with a ball in the scene. In the
 * fixture tests a game event goes out through EventAsync and its effect is read from the ball or
 * the controller straight afterwards. Camera follow requests are collected by a Heard listener set
 * up before the event and read after Drain. The controller needs a GameBallLoaded event before it
 * acts on settings or state queries. Expected speeds and flight times there come from the shared
 * Globals tuning.
 */
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"
#include "game/match/rules/GroundData.h"
#include "game/match/states/InGameSettings.h"
#include "game/simulation/BallCollider.h"
#include "game/simulation/BallShadow.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using ControlLayer::BallController;
using engine::Vector3;
using namespace GameEvents;
// Divides a flight time into FixedUpdate steps in the shot test, so it has to equal the time by
// which one FixedUpdate advances the ball.
constexpr float kDt = 0.02f;

// Sends a settings event that carries a value to write. A settings read is built differently, from
// a callback and a list of keys.
void SetSetting(InGameSettingType key, int value) {
    EventAsync(InGameSettingsEvent(InGameSettingsEvent::Pairs{{key, value}}));
}

// With a range of 5 to 13 the middle is 9 and the half-width is 4 x (1 - skill / 100). The speed
// is 9 plus (setting - 50) / 50 half-widths, so setting 100 at skill 75 gives 9 + 1 = 10.
TEST(BallControllerRules, SpeedNarrowsWithSkillAndNeverPassesTheMaximum) {
    struct Case {
        int setting;
        float skill;
        float speed;
    };
    // Settings above 100 go on past the half-width until the maximum stops them: 150 gives 11 at
    // skill 75, but at skill 0 the 17 it would reach becomes 13. Skill is held to 0 to 100, so 120
    // acts as 100 and -10 as 0.
    const Case cases[] = {
        {50, 75, 9},   {0, 75, 8},  {100, 75, 10}, {0, 0, 5},     {100, 0, 13}, {37, 100, 9},
        {100, 120, 9}, {0, -10, 5}, {150, 0, 13},  {150, 75, 11}, {400, 0, 13}, {120, 100, 9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BallController::BowlingSpeedFor(c.setting, c.skill, 5, 13), c.speed, 1e-5f)
            << c.setting << " at skill " << c.skill;
}

// The random factor and the bat stroke are percentages passed on unchecked, so that a case can
// hand ComputeShot values outside 0 to 100.
BatHitEvent Hit(ShotTiming timing, SwipeDirection direction, ShotType type, int random, int bat) {
    BatHitEvent e;
    e.timing = timing;
    e.direction = direction;
    e.shotType = type;
    e.randomFactor = random;
    e.batStroke = bat;
    return e;
}

// The arguments 12 and 38 add up to a full reach of 50, and timing and bat stroke decide how much
// of it is used. A perfect loft at random 100 takes all 50 and covers it at 5.5 units per second;
// an early one takes 15 at 3 units per second.
TEST(BallControllerRules, ShotDistanceAndTime) {
    struct Case {
        const char* what;
        BatHitEvent hit;
        float distance, time;
    };
    // For grounded shots the reach P is divided: distance P / 6 and time P / 36. Good timing at
    // random 0 has P = 20, and no timing with a bat stroke of 50 has P = 25. An unknown shot type
    // keeps the whole P and takes 0.25 s.
    const Case cases[] = {
        {"perfect loft", Hit(ShotTiming::PERFECT, SwipeDirection::Right, ShotType::LOFT, 100, 0),
         50, 50 / 5.5f},
        {"early loft", Hit(ShotTiming::EARLY, SwipeDirection::Right, ShotType::LOFT, 100, 0), 15,
         5},
        {"good grounded", Hit(ShotTiming::GOOD, SwipeDirection::Down, ShotType::GROUNDED, 0, 0),
         20.0f / 6, 20.0f / 36},
        {"unknown shot type",
         Hit(ShotTiming::GOOD, SwipeDirection::Down, static_cast<ShotType>(7), 0, 0), 20, 0.25f},
        {"miss, no bat power", Hit(ShotTiming::MISS, SwipeDirection::Left, ShotType::LOFT, 60, 0),
         0, 0},
        {"none, bat power 50",
         Hit(ShotTiming::NONE, SwipeDirection::Left, ShotType::GROUNDED, 60, 50), 25.0f / 6,
         25.0f / 36},
        {"miss with a random factor beyond 100 stays a miss",
         Hit(ShotTiming::MISS, SwipeDirection::Left, ShotType::LOFT, 250, 0), 0, 0},
        {"early loft, random factor beyond 100 as 100",
         Hit(ShotTiming::EARLY, SwipeDirection::Right, ShotType::LOFT, 180, 0), 15, 5},
        {"good grounded, negative random factor as 0",
         Hit(ShotTiming::GOOD, SwipeDirection::Down, ShotType::GROUNDED, -40, 0), 20.0f / 6,
         20.0f / 36},
        {"perfect with full bat, clamped power",
         Hit(ShotTiming::PERFECT, SwipeDirection::Right, ShotType::LOFT, 100, 250), 100,
         100 / 5.5f},
    };
    for (const auto& c : cases) {
        const auto shot = BallController::ComputeShot(c.hit, 12, 38);
        EXPECT_NEAR(shot.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(shot.time, c.time, 1e-4f) << c.what;
    }
}

// The pace divides the time and leaves the distance alone. At pace 2 the early loft still goes 15
// units but in 2.5 s instead of 5.
TEST(BallControllerRules, ThePaceScalesTheFlightTimesOfTheReachButNotTheFixedOnes) {
    struct Case {
        const char* what;
        BatHitEvent hit;
        float distance, time;  // at pace 2
    };
    const Case cases[] = {
        {"perfect loft", Hit(ShotTiming::PERFECT, SwipeDirection::Right, ShotType::LOFT, 100, 0),
         50, 50 / 5.5f / 2},
        {"early loft", Hit(ShotTiming::EARLY, SwipeDirection::Right, ShotType::LOFT, 100, 0), 15,
         2.5f},
        {"good grounded", Hit(ShotTiming::GOOD, SwipeDirection::Down, ShotType::GROUNDED, 0, 0),
         20.0f / 6, 20.0f / 36 / 2},
        // A late dab and a block keep their own times; an unknown shot type its 0.25 s.
        {"late loft", Hit(ShotTiming::LATE, SwipeDirection::Right, ShotType::LOFT, 51, 0), 2.5f,
         1.2f},
        {"block", Hit(ShotTiming::PERFECT, SwipeDirection::Up, ShotType::LOFT, 100, 0), 1.1f,
         0.36f},
        {"unknown shot type",
         Hit(ShotTiming::GOOD, SwipeDirection::Down, static_cast<ShotType>(7), 0, 0), 20, 0.25f},
    };
    for (const auto& c : cases) {
        const auto shot = BallController::ComputeShot(c.hit, 12, 38, 2.0f);
        EXPECT_NEAR(shot.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(shot.time, c.time, 1e-4f) << c.what;
        // The heading never depends on the pace.
        EXPECT_EQ(shot.theta, BallController::ComputeShot(c.hit, 12, 38).theta) << c.what;
    }
    // A pace that is not positive is read as 1.
    const auto hit = Hit(ShotTiming::PERFECT, SwipeDirection::Right, ShotType::LOFT, 100, 0);
    EXPECT_NEAR(BallController::ComputeShot(hit, 12, 38, 0.0f).time, 50 / 5.5f, 1e-4f);
    EXPECT_NEAR(BallController::ComputeShot(hit, 12, 38, -3.0f).time, 50 / 5.5f, 1e-4f);
}

TEST(BallControllerRules, LateShotsGoBehindTheStrikerAndUpSwipesAreBlocks) {
    // Up is left out because an up swipe is played as a block even when the timing is late, with
    // its own distance and time.
    const SwipeDirection notUp[] = {SwipeDirection::Right,    SwipeDirection::Down,
                                    SwipeDirection::Left,     SwipeDirection::UpRight,
                                    SwipeDirection::Upleft,   SwipeDirection::DownRight,
                                    SwipeDirection::DownLeft, SwipeDirection::None};
    for (auto d : notUp)
        for (int r = 0; r <= 100; r += 7)
            for (auto type : {ShotType::LOFT, ShotType::GROUNDED}) {
                // The loop value serves as both random factor and bat stroke, which shows that bat
                // power cannot push a late shot out of its short range.
                const auto shot =
                    BallController::ComputeShot(Hit(ShotTiming::LATE, d, type, r, r), 12, 38);
                EXPECT_GE(shot.distance, 1.5f);
                EXPECT_LE(shot.distance, 2.5f);
                EXPECT_GE(shot.time, 0.8f);
                EXPECT_LE(shot.time, 1.2f);
                // Behind square on one side or the other: within 90 degrees of straight back.
                const float base = 90.0f * static_cast<float>(r) / 100.0f;
                // The parity of the random factor picks the side: 7 is odd and gives 6.3 degrees,
                // 14 is even and gives 12.6 + 270 = 282.6. Heading 0 points along positive z, the
                // way the ball is bowled.
                EXPECT_NEAR(shot.theta, r % 2 == 0 ? base + 270 : base, 1e-3f) << r;
            }
    // The swipe is judged before the timing here: even a miss, which otherwise yields zero
    // distance without bat power, plays a block.
    for (auto timing : {ShotTiming::MISS, ShotTiming::LATE, ShotTiming::PERFECT}) {
        for (int r = 0; r <= 100; r += 10) {
            const auto shot = BallController::ComputeShot(
                Hit(timing, SwipeDirection::Up, ShotType::LOFT, r, 0), 12, 38);
            // Both values rise in a straight line with the random factor: 50 gives 0.775 units in
            // 0.305 s.
            EXPECT_NEAR(shot.distance, 0.45f + 0.65f * r / 100.0f, 1e-5f);
            EXPECT_NEAR(shot.time, 0.25f + 0.11f * r / 100.0f, 1e-5f);
        }
    }
}

TEST(BallControllerRules, HeadingByDirection) {
    struct Case {
        SwipeDirection d;
        int random;
        float theta;
    };
    // The random factor moves the heading inside the sector of its direction, and neighbouring
    // sectors meet. UpRight ends at 68 and DownRight starts at 114, so Right at random 50 lies
    // halfway, at 91. DownLeft likewise ends at 248, where Left begins.
    const Case cases[] = {{SwipeDirection::Up, 0, 90},          {SwipeDirection::Up, 100, 275},
                          {SwipeDirection::Right, 50, 91},      {SwipeDirection::Down, 50, 181},
                          {SwipeDirection::Left, 0, 248},       {SwipeDirection::UpRight, 100, 68},
                          {SwipeDirection::Upleft, 0, 294},     {SwipeDirection::DownRight, 0, 114},
                          {SwipeDirection::DownLeft, 100, 248}, {SwipeDirection::None, 25, 90}};
    for (const auto& c : cases)
        EXPECT_NEAR(BallController::ComputeShot(
                        Hit(ShotTiming::GOOD, c.d, ShotType::GROUNDED, c.random, 0), 12, 38)
                        .theta,
                    c.theta, 1e-3f)
            << static_cast<int>(c.d);
}

TEST(BallControllerRules, TrailColours) {
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1}, blue{0, 0, 1, 1};
    // The first argument says whether a wicket fell, and it overrides the runs: six runs are green
    // without a wicket and red with one.
    EXPECT_EQ(BallController::HawkEyeColor(true, 6), red);
    EXPECT_EQ(BallController::HawkEyeColor(false, 6), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(BallController::HawkEyeColor(false, 3), blue);
    EXPECT_EQ(BallController::HawkEyeColor(false, 4), engine::Color(0, 1, 1, 1));
    EXPECT_EQ(BallController::HawkEyeColor(false, 5), white);
    // The two palettes differ for the same runs: four is blue here but cyan in the hawk-eye
    // colours, and six is red here without any wicket.
    EXPECT_EQ(BallController::WagonWheelColor(6), red);
    EXPECT_EQ(BallController::WagonWheelColor(2), white);
    EXPECT_EQ(BallController::WagonWheelColor(4), blue);
}

// Settings sent before the ball has arrived are dropped, not stored: the speed stays at the tuning
// minimum until a later setting is sent.
TEST_F(FieldTest, SettingsGiveSpeedAndSwingOnlyWithABall) {
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    controller = std::make_unique<BallController>();
    controller->Initialize();
    EXPECT_EQ(controller->bowlingSpeed, g->ballMinSpeed);  // the tuning's slowest ball
    SetSetting(InGameSettingType::BowlingSpeed, 100);
    EXPECT_EQ(controller->bowlingSpeed, g->ballMinSpeed);  // no ball yet: ignored
    EventAsync(GameBallLoaded(ball));
    struct Case {
        int spin;
        float swing;
    };
    // Spin maps to sideways swing as (spin - 50) / 50, so 50 is a straight ball and the two ends
    // swing fully to opposite sides.
    for (const auto& c : {Case{0, -1}, Case{50, 0}, Case{100, 1}}) {
        SetSetting(InGameSettingType::BowlingSpin, c.spin);
        EXPECT_NEAR(ball->SwingDirection().x, c.swing, 1e-6f) << c.spin;
    }
    SetSetting(InGameSettingType::BowlingSpeed, 50);  // the middle of the range at any skill
    EXPECT_NEAR(controller->bowlingSpeed, (g->ballMinSpeed + g->ballMaxSpeed) / 2, 1e-5f);
    // A read of the settings changes nothing.
    InGameSettingsEvent read([](InGameSettingsEvent::Pairs&) {}, {InGameSettingType::BowlingSpeed});
    // The value is planted in the read request so that a handler treating it as a write would move
    // the speed away from the middle and fail the next check.
    read.KeyPairs()->at(0).val = 100;
    EventAsync(read);
    EXPECT_NEAR(controller->bowlingSpeed, (g->ballMinSpeed + g->ballMaxSpeed) / 2, 1e-5f);
    // The bowler's skill narrows the range.
    InGameEvents::SkillUpdateEvent skill;
    skill.cricketerType = CricketerType::Bowler;
    skill.skillValue = 0;
    EventAsync(skill);
    // At skill 0 the whole range is open, and 160 would land 2.2 half-widths above the middle, so
    // the cap at the maximum decides the result.
    SetSetting(InGameSettingType::BowlingSpeed, 160);  // a long diagonal swipe
    EXPECT_EQ(controller->bowlingSpeed, g->ballMaxSpeed);
}

// The marker is placed first, since the release takes its target from the last placement. Duration
// is the distance from release to marker over the bowling speed.
TEST_F(FieldTest, ReleaseFliesToThePlacedMarkerInDistanceOverSpeed) {
    MakeController();
    struct Case {
        BowlingStyle style;
        float time;
    };
    // From z = -14 to z = 6 is 20 units, which at speed 10 takes 2 s for pace and medium. Spin
    // takes 1.4 times as long, 2.8 s. The release height of 2.1 does not count: the slanted
    // distance would give about 2.01 s.
    const Case cases[] = {{BowlingStyle::RightArmOffSpin, 2.8f},
                          {BowlingStyle::LeftArmLegSpin, 2.8f},
                          {BowlingStyle::RightArmPace, 2.0f},
                          {BowlingStyle::LeftArmMedium, 2.0f}};
    for (const auto& c : cases) {
        controller->bowlingSpeed = 10;
        MarkerPlacementEvent placed;
        placed.markerPosition = {0, 0, 6};
        EventAsync(placed);
        // If this event moved the target to z = 1, the pace ball would take 1.5 s and the duration
        // check would fail.
        MarkerPlacementEvent dragging;  // a drag start never moves the target
        dragging.markerPosition = {1, 0, 1};
        dragging.dragStart = true;
        EventAsync(dragging);
        Ball::BallReleaseEvent release;
        release.style = c.style;
        release.preFixedPosition = {0, 2.1f, -14};
        EventAsync(release);
        EXPECT_NEAR(ball->bowlingDuration, c.time, 1e-5f);
        EXPECT_EQ(ball->CurrentBallState(), BallState::Bowling);
        EXPECT_EQ(Pos(), release.preFixedPosition);
    }
}

TEST_F(FieldTest, ShotSendsTheBallAndAsksTheCameraToFollow) {
    MakeController();
    // Has to exist before the hit is sent, or the follow request would go unheard.
    Heard<FreeCameraFollowObjectEvent> follow;
    ball->transform()->SetPosition({0, 0.8f, 9});
    ball->ApplyVelocityByState({0, -1, 12}, BallState::Bowling);
    engine::LogCapture log;
    EventAsync(Hit(ShotTiming::PERFECT, SwipeDirection::Right, ShotType::LOFT, 50, 0));
    // theta 91, P = 0.95 x 50 = 47.5, reached in 47.5 / 5.5 s over the pace of the tuning data.
    EXPECT_EQ(ball->CurrentBallState(), BallState::BatHit);
    EXPECT_TRUE(log.Contains("Target Position: ("));
    Drain();
    ASSERT_EQ(follow.events.size(), 1u);
    EXPECT_EQ(follow.events[0].followObject, ball->transform());
    EXPECT_EQ(follow.events[0].direction, ball->CurrentVelocity());
    const auto tuning = Globals::Instance();
    ASSERT_TRUE(tuning);
    const float t = 47.5f / 5.5f / tuning->shotPaceScale;
    // Rounding down stops the flight less than one step before the target, so the ball is checked
    // before it can run on beyond it.
    const int steps = static_cast<int>(t / kDt);
    for (int i = 0; i < steps; ++i) ball->FixedUpdate();
    const float rad = 91.0f * engine::Mathf::Deg2Rad;
    // The target is at the height of the hit; the ball is within one step of it.
    EXPECT_NEAR(Pos().x, 47.5f * std::sin(rad), 0.6f);
    EXPECT_NEAR(Pos().z, 9 + 47.5f * std::cos(rad), 0.6f);

    // No timing and no bat power: the ball flies on untouched.
    ball->ApplyVelocityByState({0, -1, 12}, BallState::Bowling);
    follow.events.clear();
    // The reach is 0 here, so the controller must leave state and velocity alone and send no
    // follow request.
    EventAsync(Hit(ShotTiming::MISS, SwipeDirection::Left, ShotType::LOFT, 50, 0));
    EXPECT_EQ(ball->CurrentBallState(), BallState::Bowling);
    EXPECT_EQ(ball->CurrentVelocity(), Vector3(0, -1, 12));
    Drain();
    EXPECT_TRUE(follow.events.empty());
}

// Walks one ball through a miss, a grab, a throw and a grab without a wrist. The steps build on
// each other, and the follow list is cleared before each later one so that its count covers that
// step alone.
TEST_F(FieldTest, KeeperMissGrabAndThrow) {
    MakeController();
    Heard<FreeCameraFollowObjectEvent> follow;
    ball->ApplyVelocityByState({0.5f, -2, 11}, BallState::Bowling);
    ball->timeElapsed = 0.6f;
    EventAsync(InGameEvents::KeeperMissEvent());
    EXPECT_EQ(ball->CurrentBallState(), BallState::KeeperMiss);
    EXPECT_EQ(ball->CurrentVelocity(), Vector3(0.5f, -2, 11));
    // The miss starts a new phase of flight: the velocity is kept but the clock, set to 0.6 above,
    // begins again at 0.
    EXPECT_EQ(ball->GetTimeElapsed(), 0.0f);
    Drain();
    ASSERT_EQ(follow.events.size(), 1u);
    EXPECT_EQ(follow.events[0].maxRadius, 20.0f);

    // A grab with a wrist stops the follow and holds the ball; without one the ball only goes
    // back to its parent.
    auto* wrist = engine::GameObject::Create("Wrist")->transform();
    follow.events.clear();
    PlayerGrabBallEvent grab(wrist, CricketerType::Keeper);
    EventAsync(grab);
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
    EXPECT_EQ(ball->transform()->parent(), wrist);
    Drain();
    ASSERT_EQ(follow.events.size(), 1u);
    // A follow event with a null object is the signal to stop following.
    EXPECT_EQ(follow.events[0].followObject, nullptr);

    FieldingThrowEvent thr;
    thr.duration = 1.0f;
    thr.targetPosition = {0, 0.5f, 10};
    follow.events.clear();
    EventAsync(thr);
    EXPECT_EQ(ball->CurrentBallState(), BallState::Throw);
    // The throw has to take the ball off the wrist, or it would go on moving with the hand that
    // held it.
    EXPECT_EQ(ball->transform()->parent(), holder->transform());
    Drain();
    ASSERT_EQ(follow.events.size(), 1u);
    EXPECT_EQ(follow.events[0].followObject, ball->transform());

    follow.events.clear();
    EventAsync(PlayerGrabBallEvent(nullptr, CricketerType::Fielder1));
    EXPECT_EQ(ball->CurrentVelocity(), Vector3(0, 0, 0));
    Drain();
    EXPECT_TRUE(follow.events.empty());
}

TEST_F(FieldTest, BallStateQueryIsAnsweredOnlyWithABall) {
    controller = std::make_unique<BallController>();
    controller->Initialize();
    int answers = 0;
    // The answer is written into this same event object and then the callback runs, so q is sent
    // by reference and its fields are read after the call.
    BallStateEvent q([&](BallStateEvent&) { ++answers; });
    EventAsync(q);
    EXPECT_EQ(answers, 0);
    EventAsync(GameBallLoaded(ball));
    ball->ApplyVelocityByState({0, 0, 1}, BallState::Throw);
    ball->timeElapsed = 0.25f;
    EventAsync(q);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(q.ballState, BallState::Throw);
    EXPECT_EQ(q.timeElapsed, 0.25f);
}

TEST_F(FieldTest, GroundDataSetsRadiiAndTheBallsBoundary) {
    MakeController();
    auto g = std::make_shared<GroundData>();
    g->singleRadius = 20;
    g->doubleRadius = 35;
    g->fourRadius = 60;
    EventAsync(GroundDataEvent({1, 0, 2}, g));
    EXPECT_EQ(controller->singleRadius, 20.0f);
    EXPECT_EQ(controller->doubleRadius, 35.0f);
    EXPECT_EQ(controller->fourRadius, 60.0f);
    // The ball compares squared distances, and its limit lies half a unit outside the four radius:
    // 60 + 0.5, squared, is 3660.25.
    EXPECT_FLOAT_EQ(ball->outerSquareRadius, 60.5f * 60.5f);
    EXPECT_EQ(ball->groundCenter.x, 1.0f);
}

TEST_F(FieldTest, ArrivalGivesContactsShadowAndTheReadOutRange) {
    MakeController();
    EXPECT_TRUE(ball->allowPrediction);
    EXPECT_NE(ball->GetComponent<Presentation::BallCollider>(), nullptr);
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    // Spin flies 1.4 times slower than the set speed, so the slowest ball to be read out is the
    // minimum speed divided by 1.4.
    EXPECT_NEAR(ball->minKMPHMagnitude, g->ballMinSpeed / 1.4f, 1e-6f);
    EXPECT_EQ(ball->maxKMPHMagnitude, g->ballMaxSpeed);
    ASSERT_TRUE(controller->ballShadow.get());
    EXPECT_EQ(controller->ballShadow->cricketBall.get(), ball);
    // The shadow lies flat under the ball and grows as it rises.
    ball->transform()->SetPosition({1, 2, 3});
    ball->ApplyVelocityByState({0, 0, 0}, BallState::Throw);
    // With neither gravity nor velocity the ball stays at its height during the frame, so the
    // shadow can be compared with a known position.
    ball->gravity = {0, 0, 0};
    Frames(1);
    auto* shadow = controller->ballShadow->transform();
    EXPECT_NEAR(shadow->position().x, Pos().x, 1e-5f);
    EXPECT_NEAR(shadow->position().z, Pos().z, 1e-5f);
    EXPECT_EQ(shadow->position().y, -0.001f);
    // At height 2 the scale is 2 / 10 + 0.05 = 0.25. The constant keeps the shadow visible when
    // the ball is on the ground.
    EXPECT_NEAR(shadow->localScale().x, Pos().y / 10 + 0.05f, 1e-5f);
    auto* r = controller->ballShadow->shadowRenderer.get();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->enabled());
    // A ball attached to a player casts no ground shadow, even when the holder passed is null.
    ball->AttachToPlayer(nullptr);
    Frames(1);
    EXPECT_FALSE(r->enabled());
}

TEST_F(FieldTest, InningsStartDressesTheBallInTheEquippedBall) {
    auto* mesh = engine::GameObject::Create("BallMesh");
    // The renderer sits on a child of the ball, so dressing the ball has to reach the mesh below
    // it and not the ball object itself.
    mesh->transform()->SetParent(ball->transform(), false);
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    MakeController();
    int equipped = 200;
    // Stands in for the player's profile: the controller asks for the equipped ball at the start
    // of a session and gets the current value of the local variable through the callback.
    auto answer = EventManager::EventDelegate<GetUserEquippedBallEvent>::Bind(
        this, [&](GetUserEquippedBallEvent& e) { e.callback(equipped); });
    EventManager::Instance().AddListener(answer);
    EventAsync(InGameEvents::OnTeamSessionStartedEvent());
    ASSERT_TRUE(renderer->material()->mainTexture);
    const auto white = renderer->material()->mainTexture;
    equipped = 0;
    EventAsync(InGameEvents::OnTeamSessionStartedEvent());
    EXPECT_NE(renderer->material()->mainTexture, white);
    // No such ball: the texture stays.
    const auto red = renderer->material()->mainTexture;
    equipped = 9999;
    EventAsync(InGameEvents::OnTeamSessionStartedEvent());
    EXPECT_EQ(renderer->material()->mainTexture, red);
    // The listener refers to a local variable of this test, so it must not stay registered after
    // the test returns.
    EventManager::Instance().RemoveListener(answer);
}

TEST_F(FieldTest, StatisticsCopiesReplayWithoutTouchingTheMatchBall) {
    MakeController();
    // The copies are made from the match ball, so a trail on it gives each copy a trail to colour.
    auto* trail = ball->gameObject()->AddComponent<engine::TrailRenderer>();
    (void)trail;
    auto* contacts = ball->GetComponent<Presentation::BallCollider>();
    ASSERT_TRUE(contacts);
    auto data = std::make_shared<MiniBallData>();
    data->releaseBallInfo.initialPosition = {0.2f, 2, -9};
    data->releaseBallInfo.velocity = {0, 1, 20};
    data->releaseBallInfo.swing = {0.4f, 0, 0};
    data->wicketInfo.wicketType = WicketType::Bowled;
    // Four runs alone would make the hawk-eye trail cyan, so the red expected below proves that
    // the wicket takes precedence.
    data->scoreInfo.playerScored = 4;
    Ball::StatsStateInitFakeBowlingBall bowl;
    bowl.ballData = data;
    EventAsync(bowl);
    auto batting = std::make_shared<BatsmanBallData>();
    batting->BatHitBallInfo.initialPosition = {0, 0.8f, 9};
    batting->BatHitBallInfo.velocity = {5, 4, -10};
    batting->ScoringData.playerScored = 6;
    Ball::StatsStateInitFakeBatsmanBall bat;
    bat.batsmanBallData = batting;
    EventAsync(bat);
    EventAsync(Ball::StatsStateInitFakeBowlingBall());  // no record: nothing

    ASSERT_EQ(controller->fakeBallsList.size(), 2u);
    // Contacts are switched off on the copies alone. If the match ball lost its own, it would no
    // longer register hits once play resumes.
    EXPECT_TRUE(contacts->enabled());  // the match ball's contacts keep working
    auto* hawk = controller->fakeBallsList[0].get();
    auto* wagon = controller->fakeBallsList[1].get();
    ASSERT_TRUE(hawk && wagon);
    EXPECT_FALSE(hawk->GetComponent<Presentation::BallCollider>()->enabled());
    auto* hawkBall = hawk->GetComponent<CricketBall>();
    EXPECT_NE(hawkBall, ball);
    EXPECT_EQ(hawkBall->CurrentBallState(), BallState::Bowling);
    EXPECT_EQ(hawkBall->transform()->position(), Vector3(0.2f, 2, -9));
    EXPECT_EQ(hawkBall->SwingDirection(), Vector3(0.4f, 0, 0));
    auto* hawkTrail = hawk->GetComponent<engine::TrailRenderer>();
    EXPECT_EQ(hawkTrail->startColor, engine::Color(1, 0, 0, 1));  // a wicket is red
    EXPECT_EQ(hawkTrail->time, 10.0f);
    auto* wagonTrail = wagon->GetComponent<engine::TrailRenderer>();
    EXPECT_EQ(wagonTrail->endColor, engine::Color(1, 0, 0, 1));  // a six
    EXPECT_EQ(wagonTrail->widthMultiplier, 0.5f);
    EXPECT_EQ(wagon->GetComponent<CricketBall>()->CurrentBallState(), BallState::BatHit);

    // Destroys the copies and empties the list, while the match ball and its contacts must
    // survive. The frame afterwards lets the destruction finish before the checks.
    EventAsync(Ball::StatsStateDestroyFakeBalls());
    Frames(1);
    EXPECT_TRUE(controller->fakeBallsList.empty());
    EXPECT_TRUE(contacts->enabled());
    EXPECT_FALSE(ball->gameObject()->destroyed());
}

}  // namespace
}  // namespace cricket::testing
