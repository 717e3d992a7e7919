#include <cmath>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "game/base/EventManager.h"
#include "game/simulation/PhysicsUtils.h"
#include "tests/game/ball/BallFixture.h"

namespace cricket::testing {
namespace {

using engine::Vector3;
constexpr float kDt = 0.02f;

// Releases at 2 m height, pitches at the target on the ground.
TEST_F(BallTest, DeliveryLandsOnTargetAfterExactlyTRealSecondsForAnyBallTime) {
    struct Case {
        float timeScale;
        float flightTime;
    };
    const Case cases[] = {{0.5f, 1.0f}, {0.25f, 1.4f}, {1.0f, 0.6f}, {0.8f, 2.0f}};
    const Vector3 release(0.3f, 2.0f, -9.0f);
    const Vector3 pitch(-0.1f, 0.0f, 2.5f);
    for (const auto& c : cases) {
        ball->ballTimeScale = c.timeScale;
        ball->groundCenter = {0, 0, 0};
        ball->SetBowlingDuration(c.flightTime);
        ball->StartBowling(release, pitch);
        const int steps = static_cast<int>(std::lround(c.flightTime / kDt));
        for (int i = 0; i < steps; ++i) {
            ASSERT_TRUE(ball->IsInFlight()) << "touched down early, step " << i;
            ball->FixedUpdate();
        }
        const Vector3 p = Pos();
        EXPECT_NEAR(p.x, pitch.x, 2e-3f) << c.timeScale;
        EXPECT_NEAR(p.y, pitch.y, 2e-3f) << c.timeScale;
        EXPECT_NEAR(p.z, pitch.z, 2e-3f) << c.timeScale;
        EXPECT_NEAR(ball->GetTimeElapsed(), c.flightTime, 1e-4f);
    }
}

// A ball 1 mm above the ground falling at 10 m/s while moving 10 m/s forward touches down in
// the next step, about 1 mm on from where it started: reflected (0, 10.0981, 10) x 0.95, its y
// times the vertical factor, then one step of gravity (-0.0981).
TEST_F(BallTest, GroundContactVerticalFactorAndKick) {
    struct Case {
        const char* what;
        BallState state;
        bool firstContact;
        float z;
        float vy;  // vertical velocity after the step
        float vx;  // the swing (1 m/s across) shows only on a delivery's first bounce
    };
    const Case cases[] = {
        {"short-pitched first bounce", BallState::Bowling, true, 1.0f, 9.593195f * 0.8f - 0.0981f,
         1},
        {"first bounce at 1.2", BallState::Bowling, true, 1.2f, 9.593195f * 0.5f - 0.0981f, 1},
        {"later bounce, short", BallState::Bowling, false, 1.0f, 9.593195f * 0.5f - 0.0981f, 0},
        {"hit ball first bounce", BallState::BatHit, true, 1.0f, 9.593195f * 0.5f - 0.0981f, 0},
    };
    ball->spinOffsetVector = {0, 0, 0};
    ball->swingDirection = {1, 0, 0};
    for (const auto& c : cases) {
        CricketBall::FlightState s{{0, 0.001f, c.z}, {0, -10, 10}, c.firstContact, false};
        ball->Step(s, c.state, kDt);
        EXPECT_FALSE(s.isInFlight) << c.what;
        EXPECT_FALSE(s.isRolling) << c.what;
        EXPECT_NEAR(s.velocity.y, c.vy, 1e-4f) << c.what;
        EXPECT_NEAR(s.velocity.x, c.vx, 1e-5f) << c.what;
        EXPECT_NEAR(s.velocity.z, 9.5f, 1e-4f) << c.what;
        EXPECT_EQ(s.position.y, ball->groundCenter.y) << c.what;
    }
}

TEST_F(BallTest, SpinKickScalesWithSpeedOnFirstBounceOfDelivery) {
    ball->swingDirection = {0, 0, 0};
    ball->spinOffsetVector = {0.5f, 0, 0};
    CricketBall::FlightState s{{0, 0.001f, 3}, {0, -10, 10}, true, false};
    ball->Step(s, BallState::Bowling, kDt);
    const float speed = std::sqrt(4.7965975f * 4.7965975f + 9.5f * 9.5f);  // after the contact
    EXPECT_NEAR(s.velocity.x, 0.5f * speed * kDt, 1e-4f);
}

TEST_F(BallTest, RollingStartsBelowSixMetresPerSecondAndSlowVertical) {
    struct Case {
        float speed;
        float vertical;
        bool rolls;
    };
    const Case cases[] = {
        {5.9f, 2.4f, true}, {6.0f, 2.4f, false}, {5.9f, 2.5f, false}, {3.0f, 0.5f, true}};
    for (const auto& c : cases) {
        const float vz = std::sqrt(c.speed * c.speed - c.vertical * c.vertical);
        CricketBall::FlightState s{{0, 0.0001f, 5}, {0, -c.vertical, vz}, false, false};
        ball->Step(s, BallState::BatHit, kDt);
        EXPECT_EQ(s.isRolling, c.rolls) << c.speed << " " << c.vertical;
        if (c.rolls) {
            EXPECT_EQ(s.velocity.y, 0.0f);
        } else {
            EXPECT_GT(s.velocity.y, 0.0f);
        }
    }
}

TEST_F(BallTest, ContactSpeedFactorSwitchesAboveRollConsiderValue) {
    ball->rollingDeceleration = 0;  // no rolling loss, so only the contact factor shows
    struct Case {
        Vector3 v;
        float factor;
    };
    const Case cases[] = {{{0, -1.5f, 2.0f}, 0.99f}, {{0, -1.5f, 2.1f}, 0.95f}};
    for (const auto& c : cases) {
        CricketBall::FlightState s{{0, 0.0001f, 5}, c.v, false, false};
        ball->Step(s, BallState::BatHit, kDt);
        ASSERT_TRUE(s.isRolling);
        EXPECT_NEAR(s.velocity.z, c.v.z * c.factor, 1e-6f) << c.v.z;
    }
}

TEST_F(BallTest, SlowRollingContactStopsAtEndOfThatStep) {
    ball->ApplyVelocityByState({0, -0.2f, 0.3f}, BallState::BatHit);
    ball->transform()->SetPosition({0, ball->groundCenter.y + 0.0001f, 5});
    ball->FixedUpdate();
    EXPECT_EQ(ball->CurrentBallState(), BallState::Stopped);
    EXPECT_EQ(ball->GetTimeElapsed(), 0.0f);
    EXPECT_TRUE(ball->IsInFlight());
    EXPECT_FALSE(ball->isRolling);
    const Vector3 at = Pos();
    ball->FixedUpdate();
    EXPECT_EQ(Pos(), at);  // a stopped ball stays put
}

// A rolling ball loses the same speed every ball second, as on grass: it stops after about
// v^2 / 2a, so a ball starting to roll at the roll limit stops within a few metres and a
// stroke running along the ground carries into the outfield.
TEST_F(BallTest, RollingBallSlowsToAStopInAPlausibleDistance) {
    ball->rollingDeceleration = 5.0f;
    struct Case {
        float speed;
        float minDistance, maxDistance;
    };
    const Case cases[] = {{5.9f, 3.2f, 3.7f}, {2.0f, 0.3f, 0.5f}, {18.0f, 31.5f, 33.0f}};
    for (const auto& c : cases) {
        ball->transform()->SetPosition({0, ball->groundCenter.y, 0});
        ball->ApplyVelocityByState({0, 0, c.speed}, BallState::BatHit);
        ball->isRolling = true;
        ball->isInFlight = false;
        int steps = 0;
        while (ball->CurrentBallState() != BallState::Stopped && steps < 5000) {
            ball->FixedUpdate();
            ++steps;
        }
        ASSERT_EQ(ball->CurrentBallState(), BallState::Stopped) << c.speed;
        EXPECT_GT(Pos().z, c.minDistance) << c.speed;
        EXPECT_LT(Pos().z, c.maxDistance) << c.speed;
    }
}

// A ball back on the ground the step after a contact (its hop shorter than one step) runs
// along the ground instead of bouncing again, whatever its speed: it does not lose a bounce's
// speed at every step.
TEST_F(BallTest, ABallThatStaysOnTheGroundRunsAlongItAtAnySpeed) {
    ball->rollingDeceleration = 0;
    struct Case {
        const char* what;
        float startAbove;  // height of the step's start above the ground
        bool rolls;
    };
    const Case cases[] = {{"on the ground since the last contact", 0.0f, true},
                          {"coming down from a hop", 0.0005f, false}};
    for (const auto& c : cases) {
        const float y = ball->groundCenter.y + c.startAbove;
        CricketBall::FlightState s{{0, y, 5}, {0, -0.05f, 18}, false, false};
        ball->Step(s, BallState::BatHit, kDt);
        EXPECT_EQ(s.isRolling, c.rolls) << c.what;
        if (c.rolls) {
            EXPECT_EQ(s.velocity.y, 0.0f) << c.what;
            EXPECT_FLOAT_EQ(s.velocity.z, 18.0f) << c.what;
        } else {
            EXPECT_NEAR(s.velocity.z, 18.0f * ball->horizontalFriction, 1e-4f) << c.what;
        }
    }
}

// A stroke along the ground (launched at the ground a sixth of its reach away, as the shot
// rule does) runs well past the infield, and the prediction follows it to its stop.
TEST_F(BallTest, AStrokeAlongTheGroundCarriesIntoTheOutfield) {
    ball->AllowPredictionCalculation(true);
    ball->ballTimeScale = 0.765f;
    ball->rollingDeceleration = 5.0f;
    ball->SetBoundaryParamaters({0, 0, 0}, 200);
    const Vector3 from(0, 0.7f, 0);
    for (float reach : {16.0f, 50.0f}) {
        ball->transform()->SetPosition(from);
        ball->OnBatsmanHit({0, ball->groundCenter.y, reach / 6}, reach / 36 / 2.34f);
        int steps = 0;
        while (ball->CurrentBallState() != BallState::Stopped && steps < 2000) {
            ball->FixedUpdate();
            ++steps;
        }
        ASSERT_EQ(ball->CurrentBallState(), BallState::Stopped) << reach;
        EXPECT_GT(Pos().z, 30.0f) << reach;
        EXPECT_LT(Pos().z, 50.0f) << reach;
        const auto& last = ball->predictedPath[ball->maxPathIndex - 1].position;
        EXPECT_NEAR(last.z, Pos().z, 0.5f) << reach;
    }
}

TEST_F(BallTest, CollisionReflectsScalesAndAddsOneAlongIncomingDirection) {
    struct Case {
        float speed;
        float friction;
        float out;  // along the normal
    };
    const Case cases[] = {{5, 0.6f, 2.0f}, {10, 0.6f, 5.0f}, {4, 0.2f, -0.2f}};
    for (const auto& c : cases) {
        ball->ApplyVelocityByState({0, 0, c.speed}, BallState::Bowling);
        const Vector3 v = ball->OnCollision({0, 0, -3}, c.friction, BallState::StumpCollision);
        EXPECT_NEAR(v.z, -c.out, 1e-5f);
        EXPECT_NEAR(v.x, 0, 1e-6f);
        EXPECT_EQ(ball->CurrentVelocity(), v);
        EXPECT_EQ(ball->CurrentBallState(), BallState::StumpCollision);
        EXPECT_TRUE(ball->IsInFlight());
    }
}

TEST_F(BallTest, LaunchWithoutPositiveFlightTimeIsRefused) {
    ball->ApplyVelocityByState({1, 2, 3}, BallState::Throw);
    ball->transform()->SetPosition({4, 5, 6});
    ball->timeElapsed = 0.7f;
    struct Case {
        const char* what;
        void (*launch)(CricketBall*);
    };
    const Case cases[] = {
        {"StartBowling",
         [](CricketBall* b) {
             b->SetBowlingDuration(0);
             b->StartBowling({0, 2, -9}, {0, 0, 2});
         }},
        {"OnBatsmanHit",
         [](CricketBall* b) {
             b->OnBatsmanHit({10, 0, 10}, 0);
         }},
        {"FielderThrow",
         [](CricketBall* b) {
             b->FielderThrow({10, 0, 10}, -1);
         }},
        {"FielderThrow NaN",
         [](CricketBall* b) {
             b->FielderThrow({10, 0, 10}, std::nanf(""));
         }},
        // A template can set the ball's clock to zero or below: no launch can reach its
        // target then.
        {"StartBowling, ball time 0",
         [](CricketBall* b) {
             b->ballTimeScale = 0;
             b->SetBowlingDuration(1);
             b->StartBowling({0, 2, -9}, {0, 0, 2});
         }},
        {"OnBatsmanHit, ball time -0.5",
         [](CricketBall* b) {
             b->ballTimeScale = -0.5f;
             b->OnBatsmanHit({10, 0, 10}, 1);
         }},
        {"FielderThrow, ball time NaN",
         [](CricketBall* b) {
             b->ballTimeScale = std::nanf("");
             b->FielderThrow({10, 0, 10}, 1);
         }},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        c.launch(ball);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused")) << c.what;
        EXPECT_EQ(ball->CurrentBallState(), BallState::Throw) << c.what;
        EXPECT_EQ(ball->CurrentVelocity(), Vector3(1, 2, 3)) << c.what;
        EXPECT_EQ(Pos(), Vector3(4, 5, 6)) << c.what;
        EXPECT_EQ(ball->GetTimeElapsed(), 0.7f) << c.what;
        ball->ballTimeScale = 0.5f;
    }
}

// The read-out is the real speed over the ground, spread from the slowest to the fastest
// delivery; a normal bowling speed no longer pins it at the top.
TEST_F(BallTest, ShownSpeedSpreadsOverTheDeliveryRangeAndIsRaisedHalfASecondAfterRelease) {
    std::vector<float> shown;
    auto listener = EventManager::EventDelegate<GameEvents::Ball::BowlingVelocityEvent>::Bind(
        this, [&](GameEvents::Ball::BowlingVelocityEvent& e) { shown.push_back(e.kmph); });
    EventManager::Instance().AddListener(listener);
    ball->minKMPHMagnitude = 4;
    ball->maxKMPHMagnitude = 12;
    ball->SetBowlingDuration(2.0f);
    struct Case {
        float distance;  // covered in the 2 s flight
        float kmph;
    };
    const Case cases[] = {{0, 75}, {6, 75}, {8, 75}, {12, 95}, {16, 115}, {24, 155}, {40, 155}};
    for (const auto& c : cases) {
        shown.clear();
        ball->StartBowling({0, 2, 0}, {0, 0, c.distance});
        Frames(27);  // 0.45 s
        EXPECT_TRUE(shown.empty()) << c.distance;
        Frames(6);
        ASSERT_EQ(shown.size(), 1u) << c.distance;
        EXPECT_NEAR(shown[0], c.kmph, 1e-3f) << c.distance;
    }
    EventManager::Instance().RemoveListener(listener);
}

// The defaults read a slow spinner's delivery (5 m/s x 1/1.4) as 75 and a 13 m/s one as 155,
// whatever the ball's clock.
TEST_F(BallTest, DefaultReadOutRangeCoversSlowestToFastestDelivery) {
    struct Case {
        float realSpeed;
        float timeScale;
        float kmph;
    };
    const float slowest = 5.0f / 1.4f;
    const Case cases[] = {{slowest, 0.5f, 75},
                          {13, 0.5f, 155},
                          {13, 0.25f, 155},
                          {(slowest + 13) / 2, 1.0f, 115},
                          {9, 0.5f, 75 + 80 * (9 - slowest) / (13 - slowest)}};
    for (const auto& c : cases) {
        ball->ballTimeScale = c.timeScale;
        const float ballSpeed = c.realSpeed / c.timeScale;
        EXPECT_NEAR(ball->KmphOf({0.6f * ballSpeed, 3.0f, 0.8f * ballSpeed}), c.kmph, 1e-3f)
            << c.realSpeed << " at " << c.timeScale;
    }
}

TEST_F(BallTest, StartSetsCatchableHeightFromTuning) {
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    EXPECT_NEAR(ball->playerMaxHeight, 2 * g->mediumHeight - g->lowHeight, 1e-6f);
    EXPECT_EQ(ball->gravity, Vector3(0, -9.81f, 0));
    EXPECT_EQ(ball->parentObject.get(), holder->transform());
}

TEST_F(BallTest, HoldingAndResetParent) {
    auto* wrist = engine::GameObject::Create("Wrist");
    wrist->transform()->SetPosition({3, 1, 2});
    ball->ApplyVelocityByState({0, 0, 5}, BallState::Bowling);
    ball->AttachToPlayer(wrist->transform());
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand);
    EXPECT_EQ(ball->transform()->parent(), wrist->transform());
    EXPECT_EQ(Pos(), Vector3(3, 1, 2));
    ball->FixedUpdate();
    EXPECT_EQ(Pos(), Vector3(3, 1, 2));  // held balls do not fly

    ball->transform()->SetLocalScale({2, 2, 2});
    ball->ResetParent();
    EXPECT_EQ(ball->transform()->parent(), holder->transform());
    EXPECT_EQ(ball->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(ball->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(ball->CurrentVelocity(), Vector3(0, 0, 0));
}

TEST_F(BallTest, FielderThrowKeepsWorldPositionAcrossResetParent) {
    auto* wrist = engine::GameObject::Create("Wrist");
    wrist->transform()->SetPosition({20, 1.5f, 30});
    ball->AttachToPlayer(wrist->transform());
    ball->FielderThrow({0, 1, 8}, 1.0f);
    EXPECT_EQ(ball->transform()->parent(), holder->transform());
    EXPECT_EQ(Pos(), Vector3(20, 1.5f, 30));
    EXPECT_EQ(ball->CurrentBallState(), BallState::Throw);
    for (int i = 0; i < 50; ++i) ball->FixedUpdate();
    EXPECT_NEAR(Pos().x, 0, 1e-3f);
    EXPECT_NEAR(Pos().z, 8, 1e-3f);
}

// ---- prediction against flight ----

struct FlownPoint {
    Vector3 position;
    float time;
    bool isFlight;
};

// Flies the ball step by step and keeps the points the prediction's storing rules keep.
std::vector<FlownPoint> FlyAndStore(CricketBall* ball) {
    std::vector<FlownPoint> out;
    const BallState state = ball->CurrentBallState();
    bool outside = false;
    float t = 0;
    for (int i = 0; i < CricketBall::kPathLength; ++i) {
        const Vector3 start = ball->transform()->position();
        const bool store = !(start.y > ball->playerMaxHeight) &&
                           !(state == BallState::BatHit && t < 1.0f) && (out.empty() || !outside);
        ball->FixedUpdate();
        t += kDt;
        const Vector3 p = ball->transform()->position();
        outside =
            PhysicsUtils::SquareDistanceInXZPlane(ball->groundCenter, p) >= ball->outerSquareRadius;
        // Stopping puts the ball back in flight; the step itself ended on the ground.
        const bool stopped = ball->CurrentBallState() == BallState::Stopped;
        if (store) out.push_back({p, t, ball->IsInFlight() && !stopped});
        if (stopped) break;
        if (out.size() >= static_cast<size_t>(CricketBall::kPathLength)) break;
    }
    return out;
}

void ExpectSamePath(const CricketBall* ball, const std::vector<FlownPoint>& flown) {
    ASSERT_EQ(ball->maxPathIndex, static_cast<int>(flown.size()));
    for (size_t i = 0; i < flown.size(); ++i) {
        const auto& p = ball->predictedPath[i];
        ASSERT_EQ(p.position, flown[i].position) << "point " << i;
        ASSERT_FLOAT_EQ(p.time, flown[i].time) << "point " << i;
        ASSERT_EQ(p.isFlight, flown[i].isFlight) << "point " << i;
    }
}

TEST_F(BallTest, PredictionMatchesFlightPointByPoint) {
    ball->AllowPredictionCalculation(true);
    ball->SetBoundaryParamaters({0, 0, 0}, 40);
    ball->playerMaxHeight = 0.9f;

    // Bowled: swings, pitches short of the batsman, kicks up.
    ball->SetSwing(0.4f);
    ball->SetBowlingDuration(1.2f);
    ball->StartBowling({0.3f, 2.0f, -9}, {0.05f, 0, 2.2f});
    auto bowled = FlyAndStore(ball);
    ASSERT_GT(bowled.size(), 10u);
    ball->StartBowling({0.3f, 2.0f, -9}, {0.05f, 0, 2.2f});
    ExpectSamePath(ball, bowled);

    // Hit: lofted over the first second, lands, runs out past the circle.
    ball->transform()->SetPosition({0, 0.8f, 8});
    ball->OnBatsmanHit({10, 0, 28}, 2.0f);
    const int hitIndex = ball->maxPathIndex;
    ball->transform()->SetPosition({0, 0.8f, 8});
    auto hit = FlyAndStore(ball);
    ball->transform()->SetPosition({0, 0.8f, 8});
    ball->OnBatsmanHit({10, 0, 28}, 2.0f);
    ASSERT_EQ(ball->maxPathIndex, hitIndex);
    ASSERT_GT(hit.size(), 10u);
    EXPECT_FALSE(hit.back().isFlight);
    ExpectSamePath(ball, hit);

    // Rolling: a slow push along the ground that rolls to a stop inside the circle.
    const Vector3 from(0, ball->groundCenter.y + 0.0005f, 8);
    ball->transform()->SetPosition(from);
    ball->ApplyVelocityByState({1, -0.3f, 4}, BallState::PlayerCollision);
    ball->transform()->SetPosition(from);
    auto rolled = FlyAndStore(ball);
    ASSERT_GT(rolled.size(), 10u);
    EXPECT_EQ(ball->CurrentBallState(), BallState::Stopped);
    ball->transform()->SetPosition(from);
    ball->ApplyVelocityByState({1, -0.3f, 4}, BallState::PlayerCollision);
    ExpectSamePath(ball, rolled);
    EXPECT_LT(ball->maxPathIndex, CricketBall::kPathLength);
}

TEST_F(BallTest, HitBallPredictionStoringRules) {
    ball->AllowPredictionCalculation(true);
    ball->SetBoundaryParamaters({0, 0, 0}, 40);
    ball->playerMaxHeight = 0.9f;
    ball->transform()->SetPosition({0, 0.8f, 8});
    ball->OnBatsmanHit({0, 0, 30}, 1.5f);
    ASSERT_GT(ball->maxPathIndex, 1);
    for (int i = 0; i < ball->maxPathIndex; ++i)
        EXPECT_GE(ball->predictedPath[i].time, 1.0f + kDt - 1e-5f) << i;
    // The last stored point is the first beyond the circle; the one before it is inside.
    const auto& last = ball->predictedPath[ball->maxPathIndex - 1].position;
    const auto& before = ball->predictedPath[ball->maxPathIndex - 2].position;
    EXPECT_GE(PhysicsUtils::SquareDistanceInXZPlane({0, 0, 0}, last), ball->outerSquareRadius);
    EXPECT_LT(PhysicsUtils::SquareDistanceInXZPlane({0, 0, 0}, before), ball->outerSquareRadius);
}

TEST_F(BallTest, PredictionStopsAtBufferLength) {
    ball->AllowPredictionCalculation(true);
    ball->rollingDeceleration = 0;  // a roll that never slows
    ball->outerSquareRadius = 1e12f;
    ball->transform()->SetPosition({0, ball->groundCenter.y + 0.0001f, 0});
    const auto* firstSlot = ball->predictedPath.data();
    ball->ApplyVelocityByState({0, -0.5f, 3}, BallState::PlayerCollision);
    EXPECT_EQ(ball->maxPathIndex, CricketBall::kPathLength);
    EXPECT_EQ(ball->predictedPath.size(), static_cast<size_t>(CricketBall::kPathLength));
    EXPECT_EQ(ball->predictedPath.data(), firstSlot);  // the buffer is reused
}

TEST_F(BallTest, PredictionIsQueuedWithTheBallsOwnBuffer) {
    using Done = GameEvents::BallPredictionDoneEvent;
    std::vector<std::pair<BallState, int>> heard;
    const std::vector<CricketBall::PredictionPoint>* path = nullptr;
    auto listener = EventManager::EventDelegate<Done>::Bind(this, [&](Done& e) {
        heard.emplace_back(e.ballState, e.maxIndex);
        path = e.pathInfo;
        EXPECT_EQ(e.timeSinceBallReleased, 0.0f);
        EXPECT_EQ(e.lengthType, BallLengthType::GoodLength);
    });
    EventManager::Instance().AddListener(listener);
    ball->AllowPredictionCalculation(true);
    ball->SetBowlingDuration(1.0f);
    ball->StartBowling({0, 2, -9}, {0, 0, 2});
    EXPECT_TRUE(heard.empty());  // queued, not at once
    EventManager::Instance().Update();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(BallState::Bowling, ball->maxPathIndex));
    EXPECT_EQ(path, &ball->predictedPath);

    heard.clear();
    ball->AllowPredictionCalculation(false);
    ball->StartBowling({0, 2, -9}, {0, 0, 2});
    EventManager::Instance().Update();
    EXPECT_TRUE(heard.empty());
    EventManager::Instance().RemoveListener(listener);
}

// A copy of a live ball (the statistics views fly such copies) predicts into its own buffer.
TEST_F(BallTest, CopyHasItsOwnPathBufferAndEvents) {
    ball->AllowPredictionCalculation(true);
    ball->ballTimeScale = 0.7f;
    CricketBall copy(*ball);
    EXPECT_EQ(copy.ballTimeScale, 0.7f);
    ASSERT_EQ(copy.predictedPath.size(), static_cast<size_t>(CricketBall::kPathLength));
    EXPECT_NE(copy.predictedPath.data(), ball->predictedPath.data());
    ASSERT_TRUE(copy.ballPredictionEvent);
    EXPECT_NE(copy.ballPredictionEvent, ball->ballPredictionEvent);
    EXPECT_EQ(copy.ballPredictionEvent->pathInfo, &copy.predictedPath);
    EXPECT_NE(copy.bowlingVelocityEvent, ball->bowlingVelocityEvent);
}

TEST_F(BallTest, BoundaryParametersRaiseGroundAndWidenCircle) {
    ball->SetBoundaryParamaters({1, 0.2f, 2}, 76);
    EXPECT_NEAR(ball->groundCenter.y, 0.21f, 1e-6f);
    EXPECT_FLOAT_EQ(ball->outerSquareRadius, 76.5f * 76.5f);
    // With a sphere volume the ground is the ball's centre height at contact.
    auto* sphere = ball->gameObject()->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.035f;
    ball->transform()->SetLocalScale({2, 2, 2});
    ball->SetBoundaryParamaters({1, 0.2f, 2}, 76);
    EXPECT_NEAR(ball->groundCenter.y, 0.2f + 0.07f + 0.01f, 1e-6f);
}

// The ball controller's flight time is the ground distance over the bowling speed, so it is
// rarely a whole number of steps; the ball's centre meets the ground at contact height (a
// 5 cm ball: 0.06 m). The first bounce must still be on the marker.
TEST_F(BallTest, DeliveryBouncesOnTheMarkerForAnySpeedAndLength) {
    auto* sphere = ball->gameObject()->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.05f;
    ball->SetBoundaryParamaters({0, 0, 0}, 76);
    ball->AllowPredictionCalculation(true);
    const float speeds[] = {5.0f / 1.4f, 5.0f, 8.0f, 9.7f, 13.0f};
    const Vector3 markers[] = {
        {0.1f, 0, -2.0f}, {-0.2f, 0, 1.0f}, {0, 0, 2.5f}, {0.35f, 0, 3.6f}, {0, 0, 4.1f}};
    const Vector3 release(0.45f, 2.05f, -8.3f);
    for (float speed : speeds) {
        for (const auto& marker : markers) {
            const float d = engine::Vec3::Distance({release.x, 0, release.z}, marker);
            ball->SetBowlingDuration(d / speed);
            ball->StartBowling(release, marker);
            // The prediction's first ground point is the same bounce.
            int firstGround = 0;
            while (firstGround < ball->maxPathIndex && ball->predictedPath[firstGround].isFlight)
                ++firstGround;
            int steps = 0;
            while (ball->IsInFlight() && steps < 1000) {
                ball->FixedUpdate();
                ++steps;
            }
            const Vector3 bounce = Pos();
            EXPECT_NEAR(bounce.x, marker.x, 0.01f) << speed << " m/s to z " << marker.z;
            EXPECT_NEAR(bounce.z, marker.z, 0.01f) << speed << " m/s to z " << marker.z;
            EXPECT_EQ(bounce.y, ball->groundCenter.y);
            ASSERT_LT(firstGround, ball->maxPathIndex);
            EXPECT_EQ(ball->predictedPath[firstGround].position, bounce);
        }
    }
}

// A delivery slow enough to roll from its first bounce gets no upward kick: it rolls on the
// ground and comes to rest there, never in the air.
TEST_F(BallTest, DeliveryRollingFromItsFirstBounceStaysOnTheGround) {
    ball->SetBoundaryParamaters({0, 0, 0}, 76);
    ball->swingDirection = {0.3f, 0, 0};
    ball->SimulateBowlingBall({0, ball->groundCenter.y + 0.01f, 0}, {0, -1.0f, 4.0f},
                              ball->swingDirection);
    ball->FixedUpdate();
    ASSERT_FALSE(ball->IsInFlight());
    ASSERT_TRUE(ball->isRolling);
    EXPECT_EQ(ball->CurrentVelocity().y, 0.0f);
    EXPECT_GT(ball->CurrentVelocity().x, 0.0f);  // the swing still counts
    int steps = 0;
    while (ball->CurrentBallState() != BallState::Stopped && steps < 5000) {
        ball->FixedUpdate();
        ASSERT_EQ(Pos().y, ball->groundCenter.y) << "step " << steps;
        ++steps;
    }
    ASSERT_EQ(ball->CurrentBallState(), BallState::Stopped);
    EXPECT_EQ(Pos().y, ball->groundCenter.y);
}

}  // namespace
}  // namespace cricket::testing
