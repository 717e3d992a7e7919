/*
 * Drives the batting system with swipes, computer strokes and network packets, and judges it
 * mainly by the events it raises. The fixture plays the rest of the delivery: it answers the ball
 * query, reports the current step and counts the calls that move the delivery on to batting. A
 * user's swing is timed, matched to a stroke by reach and announced as a batsman action; online it
 * may also leave as a packet. Packets coming in are checked and then held until the step allows
 * the stroke. Reset separates one delivery from the next.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/simulation/AdaptiveAI.h"
#include "game/simulation/Batting_System.h"
#include "game/simulation/SwipeDirectionMiss.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::NetworkEvents;
using BA = BattingAnimation;
using engine::Vector3;

// A batting system over the project's reach data, a striker standing where the staging puts a
// right-hander, and a ball that answers the state query as in flight.
class BattingTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        auto g = Globals::Instance();
        ASSERT_TRUE(g);
        g->gameDifficulty = 0;
        // The inner and outer timing limits in seconds for a skill of 100. Other skills scale
        // them, so at 50 they become 0.025 and 0.075.
        g->defaultDifficultyValues[0] = {0.05f, 0.15f};
        // The bat meets the ball 0.2 s into the stroke, so the ideal swing starts 0.2 s before the
        // ball arrives. Swing relies on the same number.
        g->batsmanHitFrame = 0.2f;
        striker = engine::GameObject::Create("Striker");
        striker->transform()->SetPosition({-0.35f, 0, 8.81f});
        auto& bus = EventManager::Instance();
        bus.AddListener<BallStateEvent>(EventManager::EventDelegate<BallStateEvent>::Bind(
            token.get(), [this](BallStateEvent& e) {
                ++ballQueries;
                e.ballState = ballState;
                e.timeElapsed = ballTime;
                // The callback gets the event after its fields are filled; called earlier it would
                // see the state and time from before the answer.
                if (e.callback) e.callback(e);
            }));
        // Both callbacks read the fixture when they are called, so a test can change the step
        // midway and the system sees it at its next question.
        system = std::make_unique<Batting_System>(
            BattingStateAccess{[this] { ++toBatting; }, [this] { return step; }});
        system->SetBatsmanTransform(striker->transform());
    }
    void TearDown() override {
        // The system goes first, while Globals and the base fixture's world still exist.
        system.reset();
        Globals::ResetInstance();
        FieldTest::TearDown();
    }
    // The ball arrives where the striker would meet it, `dx` toward a right-hander's off side
    // (-x).
    void ContactAt(float dx, float y) {
        // With the striker at x -0.35, a dx of 0.3 puts the ball at -0.65. Tests of a left-hander
        // pass a negative dx to reach his off side at +x.
        system->contactPt = {striker->transform()->position().x - dx, y, 8.81f};
    }
    // A user swing made `early` seconds before the ideal moment.
    void Swing(SwipeDirection d, float early, ShotType shot = ShotType::GROUNDED) {
        system->timeToReachPlayer = 1.0f;
        // Turns the wanted error into the ball's flight time: 0.01 early gives 0.79 s, and -0.3
        // gives 1.1 s, after the ball has already arrived at 1.0 s.
        ballTime = 1.0f - 0.2f - early;
        system->Process_UserInput_To_Bat(SwipeEvent(d, {0, 1}, SwipeLength::Short, false), shot,
                                         InputControlsType::Swipe);
    }

    // Its address is the owner under which the listeners of this fixture and its tests are bound
    // to the bus.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    engine::GameObject* striker = nullptr;
    std::unique_ptr<Batting_System> system;
    BallState ballState = BallState::Bowling;
    float ballTime = 0.5f;
    // Strokes may be played at once in this step; a test that wants one held back has to change it
    // first.
    GamePlayStateType step = GamePlayStateType::BattingReady;
    int ballQueries = 0;
    int toBatting = 0;
};

TEST_F(BattingTest, TimingClassByDifferenceAndSkill) {
    struct Case {
        int skill;
        float diff;
        ShotTiming timing;
    };
    const Case cases[] = {
        {100, 0.2f, ShotTiming::EARLY},
        {100, 0.15f, ShotTiming::EARLY},
        {100, 0.1f, ShotTiming::GOOD},
        {100, 0.05f, ShotTiming::GOOD},
        {100, 0.01f, ShotTiming::PERFECT},
        {100, 0.0f, ShotTiming::PERFECT},
        {100, -0.01f, ShotTiming::LATE_BUT_GOOD},
        {100, -0.05f, ShotTiming::LATE},
        {100, -0.15f, ShotTiming::MISS},
        {100, -0.2f, ShotTiming::MISS},
        // A weaker batsman has narrower windows.
        {50, 0.1f, ShotTiming::EARLY},
        {50, 0.05f, ShotTiming::GOOD},
        {50, 0.02f, ShotTiming::PERFECT},
        {50, -0.05f, ShotTiming::LATE},
        {50, -0.08f, ShotTiming::MISS},
    };
    Heard<TimingEvent> meter;
    for (const auto& c : cases) {
        SkillUpdateEvent skill;
        skill.cricketerType = CricketerType::Batsman;
        skill.skillValue = c.skill;
        // The new skill must be in force when this returns, since the timing is asked for straight
        // away.
        EventAsync(skill);
        EXPECT_EQ(system->CalculateTimingByDiff(c.diff), c.timing)
            << "skill " << c.skill << " diff " << c.diff;
        // Working out the timing also feeds the meter, whose inner limit shrinks with the skill:
        // 0.05 at 100 and 0.025 at 50.
        ASSERT_FALSE(meter.events.empty());
        EXPECT_FLOAT_EQ(meter.events.back().minimumRange, c.skill / 100.0f * 0.05f);
        EXPECT_FLOAT_EQ(meter.events.back().timeDiff, c.diff);
    }
    // Another cricketer's skill is not the batsman's.
    SkillUpdateEvent bowler;
    // The last row left the skill at 50, so a bowler's 10 taken by mistake would show.
    bowler.cricketerType = CricketerType::Bowler;
    bowler.skillValue = 10;
    EventAsync(bowler);
    EXPECT_EQ(system->skill, 50);
}

// The last two rows send the same ball and expect the same defence, but only the Up swipe reaches
// it: with no direction the defence is a mere fallback. The left-hander's DownLeft is looked up as
// DownRight, which is why its fallback is the on drive.
TEST_F(BattingTest, StrokeChoiceFollowsReachAndMirrorsOnlyTheLeftHander) {
    struct Case {
        BattingStyle style;
        SwipeDirection swipe;
        float dx, y;  // toward the batsman's off side
        BA stroke;
        bool reach;
    };
    const Case cases[] = {
        // A right-hander's Left and a left-hander's Right both try the square cut first.
        {BattingStyle::RightHand, SwipeDirection::Left, 0.7f, 0.8f, BA::Left_SquareCut, true},
        {BattingStyle::LeftHand, SwipeDirection::Right, 0.7f, 0.8f, BA::Left_SquareCut, true},
        // No style bats as a right-hander: the swipe and the reach box both unmirrored.
        {BattingStyle::None, SwipeDirection::Left, 0.7f, 0.8f, BA::Left_SquareCut, true},
        {BattingStyle::LeftHand, SwipeDirection::DownLeft, 0.5f, 0.4f, BA::DownRight_OnDrive,
         false},
        // The first candidate that reaches wins; none reaching gives the fallback, no reach.
        {BattingStyle::RightHand, SwipeDirection::Left, 0.7f, 1.6f, BA::UpLeft_UpperCut, true},
        {BattingStyle::RightHand, SwipeDirection::UpRight, 0.0f, 1.8f, BA::UpRight_Hook, true},
        {BattingStyle::RightHand, SwipeDirection::Down, 1.4f, 0.4f, BA::Down_StraightDrive, false},
        {BattingStyle::RightHand, SwipeDirection::Up, 0.3f, 0.5f, BA::Up_Defence, true},
        {BattingStyle::RightHand, SwipeDirection::None, 0.3f, 0.5f, BA::Up_Defence, false},
    };
    for (const auto& c : cases) {
        system->battingStyle = c.style;
        // Mirrors the whole scene for a left-hander: he stands at 0.35, and a dx of 0.7 puts the
        // ball at 1.05, on his own off side.
        const float side = c.style == BattingStyle::LeftHand ? -1.0f : 1.0f;
        striker->transform()->SetPosition({-0.35f * side, 0, 8.81f});
        ContactAt(side * c.dx, c.y);
        bool reach = false;
        EXPECT_EQ(system->SelectAnimation(c.swipe, reach), c.stroke)
            << ToString(c.style) << " " << ToString(c.swipe);
        EXPECT_EQ(reach, c.reach) << ToString(c.style) << " " << ToString(c.swipe);
    }
}

// The striker asks the swipe table at the contact only for strokes the batting system found
// reaching the ball: for either hand, wherever the ball meets him, the table lets every one of
// them through (a left-hander's swipe is asked as the mirrored right-hander's, as his strokes
// are mirrored).
TEST_F(BattingTest, AStrokeThatReachesTheBallIsNotPassedByTheSwipeTable) {
    auto table = engine::Assets::Load<SwipeDirectionMiss>("CommonResources/SwipeMissConfig");
    ASSERT_TRUE(table);
    int reached = 0;
    for (BattingStyle style : {BattingStyle::RightHand, BattingStyle::LeftHand}) {
        system->battingStyle = style;
        const float side = style == BattingStyle::LeftHand ? -1.0f : 1.0f;
        striker->transform()->SetPosition({0.12f * side, 0, 8.81f});
        // The grid runs from 0.85 on the leg side to 1.35 on the off side and from 0.05 to 2.25 in
        // height: 23 by 23 points, each tried with eight swipes and both hands, 8464 questions in
        // all.
        for (int i = -9; i <= 13; ++i) {
            for (int j = 0; j <= 22; ++j) {
                const float dx = 0.1f * static_cast<float>(i) + 0.05f;
                const float y = 0.1f * static_cast<float>(j) + 0.05f;
                ContactAt(side * dx, y);
                for (int d = 1; d <= 8; ++d) {
                    const auto swipe = static_cast<SwipeDirection>(d);
                    bool reach = false;
                    const BA stroke = system->SelectAnimation(swipe, reach);
                    // Strokes that do not reach are passed over, because the promise runs one way:
                    // what the system reaches the table must allow, while nothing is said about
                    // the rest.
                    if (!reach) continue;
                    ++reached;
                    BatHitEvent hit;
                    EXPECT_TRUE(table->Reaches(
                        system->contactPt, striker->transform()->position().x, style, swipe, hit))
                        << ToString(style) << " " << ToString(swipe) << " " << ToString(stroke)
                        << " off " << dx << " height " << y;
                }
            }
        }
    }
    // Without this count the test would pass with nothing checked if the system stopped reaching
    // the ball altogether.
    EXPECT_GT(reached, 1000);
    // A left-hander cuts a ball wide of his off stump with a right swipe.
    BatHitEvent hit;
    // The ball is at 0.72 and the batsman at -0.12, so it passes 0.84 to his +x side. That is the
    // off side for a left-hander only.
    EXPECT_TRUE(table->Reaches({0.12f + 0.6f, 0.8f, 8.81f}, -0.12f, BattingStyle::LeftHand,
                               SwipeDirection::Right, hit));
    EXPECT_EQ(hit.deliveryType, BallDeliveryType::OffSide);
    EXPECT_EQ(hit.direction, SwipeDirection::None) << "the event's own swipe is left as it was";
}

// An Up swipe falls back by where the ball is: 1.0 wide is left alone, and 1.8 high is ducked.
// Either way the system announces the leave, which a defence that reaches must not do.
TEST_F(BattingTest, UpSwipeLeavesOrDucksWithoutReach) {
    struct Case {
        float dx, y;
        BA stroke;
        bool left;
    };
    const Case cases[] = {{0.3f, 0.6f, BA::Up_Defence, false},
                          {1.0f, 0.6f, BA::Up_Leave, true},
                          {0.0f, 1.8f, BA::Up_Duck, true}};
    for (const auto& c : cases) {
        // A new listener for each row, so the count starts from zero.
        Heard<BatsmanLeaveBallEvent> left;
        ContactAt(c.dx, c.y);
        bool reach = false;
        EXPECT_EQ(system->SelectAnimation(SwipeDirection::Up, reach), c.stroke);
        EXPECT_EQ(reach, !c.left);
        EXPECT_EQ(left.events.size(), c.left ? 1u : 0u);
    }
}

TEST_F(BattingTest, ReachIsScaledWithTheBatsmanAndEmptyWithoutData) {
    ContactAt(0.3f, 1.5f);  // over a defence of scale 1 (up to 1.3 m)
    EXPECT_FALSE(system->CanReachBallforThisAnimation(BA::Up_Defence));
    // The reach box grows with the batsman: 1.3 m times 1.2 is 1.56 m, just enough for a ball at
    // 1.5 m.
    striker->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    EXPECT_TRUE(system->CanReachBallforThisAnimation(BA::Up_Defence));
    // With only three entries left in the reach table, the square cut has to answer that it cannot
    // reach.
    system->battingAnimData.resize(3);
    EXPECT_FALSE(system->CanReachBallforThisAnimation(BA::Left_SquareCut));
}

TEST_F(BattingTest, UserSwingIsTimedAndPlayedThenTheDeliveryMovesToBatting) {
    Heard<BatsmanActionEvent> actions;
    ContactAt(0.3f, 0.5f);
    Swing(SwipeDirection::Down, 0.01f, ShotType::LOFT);
    ASSERT_EQ(actions.events.size(), 1u);
    const auto& a = actions.events[0];
    EXPECT_EQ(a.timing, ShotTiming::PERFECT);
    EXPECT_EQ(a.shotType, ShotType::LOFT);
    EXPECT_EQ(a.battingAnimation, BA::Down_StraightDrive);
    EXPECT_TRUE(a.canReach);
    EXPECT_FLOAT_EQ(a.timeElapsedSinceBallRelease, ballTime);
    // Both ends are allowed: the factor is drawn from 0 up to and including 100.
    EXPECT_GE(a.randomFactor, 0);
    EXPECT_LE(a.randomFactor, 100);
    EXPECT_EQ(toBatting, 1);

    // Far too late: a defence that reaches nothing.
    Swing(SwipeDirection::Down, -0.3f);
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(actions.events[1].timing, ShotTiming::MISS);
    EXPECT_EQ(actions.events[1].battingAnimation, BA::Up_Defence);
    EXPECT_FALSE(actions.events[1].canReach);

    // Tap controls have their own path; a ball not in flight plays nothing but still moves on.
    system->Process_UserInput_To_Bat(
        SwipeEvent(SwipeDirection::Down, {0, 1}, SwipeLength::Short, false), ShotType::GROUNDED,
        InputControlsType::Tap);
    EXPECT_EQ(actions.events.size(), 2u);
    ballState = BallState::BatHit;
    Swing(SwipeDirection::Down, 0.01f);
    EXPECT_EQ(actions.events.size(), 2u);
    // The hit and the late miss each moved the delivery on, and so did the swing at a ball already
    // hit; the tap call did not.
    EXPECT_EQ(toBatting, 3);
}

// The swing is 0.3 s late, far outside every window, so a PERFECT can only come from the tutorial
// state. Each such swing also completes the hint, so the state is set again for each round.
TEST_F(BattingTest, TimingHintStepsOfTheTutorialForceAPerfectSwing) {
    Heard<BattingTutorialStateEvent> tutorial;
    Heard<BatsmanActionEvent> actions;
    ContactAt(0.3f, 0.5f);
    for (auto state :
         {BattingTutorialState::WAITING_FOR_TIMING_HINT, BattingTutorialState::SHOW_TIMING_HINT,
          BattingTutorialState::TIMING_HINT_COMPLETED}) {
        EventAsync(BattingTutorialStateEvent(state));
        // Drops the state event the test itself has just sent, so that only the system's own
        // answer is counted.
        tutorial.events.clear();
        Swing(SwipeDirection::Down, -0.3f);  // a miss without the tutorial
        EXPECT_EQ(actions.events.back().timing, ShotTiming::PERFECT);
        // The action is heard at once, but the tutorial's completion is queued and arrives only
        // when the queue is drained.
        Drain();
        ASSERT_EQ(tutorial.events.size(), 1u);
        EXPECT_EQ(tutorial.events[0].state, BattingTutorialState::COMPLETED);
    }
}

// The higher the rate, the better the timing. A rate of 5 turns a drawn ground shot into a loft,
// and 2.8 turns a drawn loft into a ground shot; the other rows keep the draw. At 1 or less the
// number decides the timing: 4 is even and gives LATE, 7 is odd and gives EARLY.
TEST_F(BattingTest, ComputerTimingAndShotFollowTheRequiredRate) {
    struct Case {
        float rate;
        int draw;
        ShotType drawnShot;
        ShotTiming timing;
        ShotType shot;
    };
    const Case cases[] = {
        {5.0f, 0, ShotType::GROUNDED, ShotTiming::PERFECT, ShotType::LOFT},
        {4.5f, 0, ShotType::GROUNDED, ShotTiming::PERFECT, ShotType::GROUNDED},
        {3.0f, 0, ShotType::LOFT, ShotTiming::PERFECT, ShotType::LOFT},
        {2.8f, 0, ShotType::LOFT, ShotTiming::GOOD, ShotType::GROUNDED},
        {2.0f, 0, ShotType::LOFT, ShotTiming::GOOD, ShotType::LOFT},
        {2.5f, 0, ShotType::GROUNDED, ShotTiming::GOOD, ShotType::GROUNDED},
        {0.5f, 4, ShotType::LOFT, ShotTiming::LATE, ShotType::LOFT},
        {0.5f, 7, ShotType::GROUNDED, ShotTiming::EARLY, ShotType::GROUNDED},
        {1.0f, 1, ShotType::GROUNDED, ShotTiming::EARLY, ShotType::GROUNDED},
    };
    for (const auto& c : cases) {
        ShotTiming timing = ShotTiming::NONE;
        // The shot goes in as drawn and comes back changed only at some rates, so it must be set
        // before the call.
        ShotType shot = c.drawnShot;
        Batting_System::ComputerTimingForRate(c.rate, c.draw, timing, shot);
        EXPECT_EQ(timing, c.timing) << c.rate;
        EXPECT_EQ(shot, c.shot) << c.rate;
    }
}

TEST_F(BattingTest, ComputerStrokeIsPlayedUntimedAndTheLoftMeterCanGroundIt) {
    AdaptiveAI ai;
    Heard<BatsmanActionEvent> actions;
    ContactAt(0.3f, 0.5f);
    ai.requiredRunrate = 5.0f;
    // Direction and factor are drawn anew on each ask, so the stroke is repeated to show that the
    // timing and loft at this rate do not hang on them.
    for (int i = 0; i < 20; ++i) {
        system->Ask_AI_To_Bat(&ai);
        ASSERT_EQ(actions.events.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(actions.events.back().timing, ShotTiming::PERFECT);
        EXPECT_EQ(actions.events.back().shotType, ShotType::LOFT);
    }
    EXPECT_FALSE(system->isCalcuteTime);
    // The rate of 5 still asks for a loft, so a grounded shot here can come only from the loft
    // meter.
    system->SetLoftMeterValue(false);
    system->Ask_AI_To_Bat(&ai);
    EXPECT_EQ(actions.events.back().shotType, ShotType::GROUNDED);
    system->SetLoftMeterValue(true);
    system->Ask_AI_To_Bat(&ai);
    EXPECT_EQ(actions.events.back().shotType, ShotType::LOFT);

    const size_t before = actions.events.size();
    system->Ask_AI_To_Bat(nullptr);  // logged, nothing played
    EXPECT_EQ(actions.events.size(), before);
}

// The stroke's draws, in order: the shot type's, the direction, the early-or-late draw only at
// a rate of 1 or less, then the random factor. What follows them is the next draw of the seed.
TEST_F(BattingTest, ComputerStrokeDrawsTheEarlyOrLateNumberOnlyAtTheLowestRates) {
    AdaptiveAI ai;
    Heard<BatsmanActionEvent> actions;
    ContactAt(0.3f, 0.5f);
    // The rates 1.01 and 1.0 stand on either side of the limit at which the extra number is drawn.
    for (const float rate : {5.0f, 3.0f, 2.0f, 1.01f, 1.0f, 0.5f}) {
        SCOPED_TRACE(rate);
        const bool lowRate = rate <= 1.0f;
        // Takes the expected draws by hand from a known seed. The first two results are thrown
        // away but must still be taken, or the later ones would shift.
        engine::Random::InitState(1234);
        engine::Random::Range(0, 100);
        engine::Random::Range(1, 9);
        const int early = lowRate ? engine::Random::Range(0, 100) : 0;
        const int factor = engine::Random::Range(0, 101);
        const int next = engine::Random::Range(0, 1000000);

        engine::Random::InitState(1234);
        ai.requiredRunrate = rate;
        system->Ask_AI_To_Bat(&ai);
        ASSERT_FALSE(actions.events.empty());
        EXPECT_EQ(actions.events.back().randomFactor, factor);
        // If the system had drawn one number more or fewer, its next draw would come from another
        // place in the sequence and would not match.
        EXPECT_EQ(engine::Random::Range(0, 1000000), next);
        if (lowRate) {
            EXPECT_EQ(actions.events.back().timing,
                      early % 2 == 0 ? ShotTiming::LATE : ShotTiming::EARLY);
        }
    }
}

// The bot has its own scale, apart from the computer's: a rate of 1 is PERFECT and grounded here.
// At 0.3 it defends, so the swipe becomes Up. At 0.25 and below the packet's random factor
// decides: 8 gives a late loft, 9 an early ground shot.
TEST_F(BattingTest, BotTimingAndShotFollowTheRequiredRate) {
    struct Case {
        float rate;
        int random;
        ShotTiming timing;
        ShotType shot;
        bool defensive;
    };
    const Case cases[] = {
        {3.5f, 0, ShotTiming::PERFECT, ShotType::LOFT, false},
        {3.0f, 0, ShotTiming::GOOD, ShotType::LOFT, false},
        {1.0f, 0, ShotTiming::PERFECT, ShotType::GROUNDED, false},
        {0.5f, 0, ShotTiming::PERFECT, ShotType::GROUNDED, false},
        {0.3f, 0, ShotTiming::GOOD, ShotType::GROUNDED, true},
        {0.25f, 8, ShotTiming::LATE, ShotType::LOFT, false},
        {0.1f, 9, ShotTiming::EARLY, ShotType::GROUNDED, false},
    };
    for (const auto& c : cases) {
        BattingInfoPacket p;
        // Starts from a swipe other than Up, so that a change to defence can be seen.
        p.swipeDirection = ToInt(SwipeDirection::Left);
        p.randomFactor = c.random;
        Batting_System::BotTimingForRate(c.rate, p);
        EXPECT_EQ(p.timing, ToInt(c.timing)) << c.rate;
        EXPECT_EQ(p.shotType, ToInt(c.shot)) << c.rate;
        EXPECT_EQ(p.swipeDirection, ToInt(c.defensive ? SwipeDirection::Up : SwipeDirection::Left));
    }
}

TEST_F(BattingTest, BotStrokeArrivesAsAQueuedPacket) {
    AdaptiveAI ai;
    Heard<ReceiveNetworkPacketEvent> received;
    system->AskBotToBat(&ai, {-0.1f, 0, 1.5f});  // no bot: nothing
    Drain();
    EXPECT_TRUE(received.events.empty());
    system->EnableBot();
    for (int i = 0; i < 50; ++i) {
        system->Reset();
        // With the ball's line at -0.1 and the striker at -0.35, halfway is (-0.35 - 0.1) / 2 =
        // -0.225.
        system->AskBotToBat(&ai, {-0.1f, 0, 1.5f});
        EXPECT_TRUE(received.events.size() == static_cast<size_t>(i));  // queued, not at once
        Drain();
        ASSERT_EQ(received.events.size(), static_cast<size_t>(i + 1));
        auto p = std::dynamic_pointer_cast<BattingInfoPacket>(received.events.back().packet);
        ASSERT_TRUE(p);
        EXPECT_GE(p->elapsedTime, 0.0f);
        EXPECT_LE(p->elapsedTime, 0.2f);
        // The striker at -0.35 either stays or steps halfway to the ball's line.
        EXPECT_TRUE(p->pos_x == -0.35f || std::fabs(p->pos_x - (-0.225f)) < 1e-5f) << p->pos_x;
        // The check may correct the packet it is given, so it gets a copy. What the bot sends has
        // to pass the same gate as a packet from a remote player.
        BattingInfoPacket copy = *p;
        EXPECT_TRUE(Batting_System::CheckRemotePacket(copy));
    }
}

TEST_F(BattingTest, RemoteStrokeWaitsForBattingReadyAndIsPlayedOnce) {
    Heard<BatsmanActionEvent> actions;
    Heard<BatsmanTargetPositionEvent> moves;
    BattingInfoPacket p;
    p.swipeDirection = ToInt(SwipeDirection::Down);
    p.timing = ToInt(ShotTiming::EARLY);
    p.shotType = ToInt(ShotType::LOFT);
    p.randomFactor = 42;
    p.battingAnimation = ToInt(BA::Down_StraightDrive);
    p.canReachBall = true;
    p.pos_x = -0.2f;
    // The stroke comes in too early. The striker is sent to the sender's position at once, while
    // the stroke itself is held for the right step.
    step = GamePlayStateType::Bowling;
    system->Process_Multiplayer_To_Bat(p);
    ASSERT_EQ(moves.events.size(), 1u);
    EXPECT_FLOAT_EQ(moves.events[0].targetPointX, -0.2f);
    EXPECT_TRUE(moves.events[0].slerp);
    system->Update();
    EXPECT_TRUE(actions.events.empty());
    step = GamePlayStateType::BattingReady;
    system->Update();
    // The second update shows that the held stroke is dropped once played; otherwise the batsman
    // would swing on every frame.
    system->Update();
    ASSERT_EQ(actions.events.size(), 1u);
    const auto& a = actions.events[0];
    EXPECT_EQ(a.timing, ShotTiming::EARLY);  // played as received
    EXPECT_EQ(a.shotType, ShotType::LOFT);
    EXPECT_EQ(a.randomFactor, 42);
    EXPECT_EQ(a.battingAnimation, BA::Down_StraightDrive);
    EXPECT_TRUE(a.canReach);
    EXPECT_EQ(toBatting, 1);
}

// Each row spoils one field of an otherwise good packet. Fields with a sensible substitute are
// corrected and the stroke still plays; a position that is not a number has none, so that packet
// is dropped.
TEST_F(BattingTest, MalformedRemotePacketsAreClampedOrDropped) {
    // Handed to the rows as an argument, because they are plain function pointers and cannot
    // capture it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        void (*spoil)(BattingInfoPacket&, float);
        bool played;
        void (*check)(const BattingInfoPacket&);
    };
    const Case cases[] = {
        {"random factor over 100", [](BattingInfoPacket& p, float) { p.randomFactor = 250; }, true,
         [](const BattingInfoPacket& p) { EXPECT_EQ(p.randomFactor, 100); }},
        {"negative random factor", [](BattingInfoPacket& p, float) { p.randomFactor = -3; }, true,
         [](const BattingInfoPacket& p) { EXPECT_EQ(p.randomFactor, 0); }},
        {"unknown timing", [](BattingInfoPacket& p, float) { p.timing = 9; }, true,
         [](const BattingInfoPacket& p) {
             // An unknown timing must not become a hit, so it turns into a miss and the reach is
             // taken away with it.
             EXPECT_EQ(p.timing, ToInt(ShotTiming::MISS));
             EXPECT_FALSE(p.canReachBall);
         }},
        {"unknown animation", [](BattingInfoPacket& p, float) { p.battingAnimation = 14; }, true,
         [](const BattingInfoPacket& p) {
             EXPECT_EQ(p.battingAnimation, ToInt(BA::Up_Defence));
             EXPECT_FALSE(p.canReachBall);
         }},
        {"unknown swipe", [](BattingInfoPacket& p, float) { p.swipeDirection = 12; }, true,
         [](const BattingInfoPacket& p) { EXPECT_EQ(p.swipeDirection, 0); }},
        {"unknown shot type", [](BattingInfoPacket& p, float) { p.shotType = 2; }, true,
         [](const BattingInfoPacket& p) { EXPECT_EQ(p.shotType, ToInt(ShotType::GROUNDED)); }},
        {"elapsed time NaN", [](BattingInfoPacket& p, float n) { p.elapsedTime = n; }, true,
         [](const BattingInfoPacket& p) { EXPECT_EQ(p.elapsedTime, 0.0f); }},
        {"batsman off the crease", [](BattingInfoPacket& p, float) { p.pos_x = 40.0f; }, true,
         [](const BattingInfoPacket& p) {
             EXPECT_EQ(p.pos_x, Batting_System::kRemoteMaxBatsmanX);
         }},
        {"body contact NaN",
         [](BattingInfoPacket& p, float n) {
             // One velocity component that is not a number cancels the whole body contact, and the
             // component is set to zero.
             p.isPlayerCollision = 1;
             p.playerHitBallVel_y = n;
         },
         true,
         [](const BattingInfoPacket& p) {
             EXPECT_EQ(p.isPlayerCollision, 0);
             EXPECT_EQ(p.playerHitBallVel_y, 0.0f);
         }},
        {"batsman position NaN", [](BattingInfoPacket& p, float n) { p.pos_x = n; }, false,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BattingInfoPacket p;
        p.swipeDirection = ToInt(SwipeDirection::Down);
        p.timing = ToInt(ShotTiming::PERFECT);
        p.battingAnimation = ToInt(BA::Down_StraightDrive);
        p.canReachBall = true;
        p.pos_x = -0.35f;
        c.spoil(p, nan);
        engine::LogCapture log;
        // Only the copy is corrected. The spoiled packet itself goes to the system below, which
        // therefore has to make the check on its own.
        BattingInfoPacket checked = p;
        EXPECT_EQ(Batting_System::CheckRemotePacket(checked), c.played);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Batting_System : remote"));
        if (c.check) c.check(checked);

        Heard<BatsmanActionEvent> actions;
        system->Process_Multiplayer_To_Bat(p);
        // The step is already BattingReady, so an accepted stroke is played within the call and
        // needs no update.
        EXPECT_EQ(actions.events.size(), c.played ? 1u : 0u);
    }
}

// A stroke that reaches is sent at once, while a miss waits, since the ball may still strike the
// body. Whichever comes first, the contact or the end of the ball, sends the single packet.
TEST_F(BattingTest, OnlineTheUserSendsAtMostOnePacketPerDelivery) {
    std::vector<BattingInfoPacket> sent;
    EventManager::Instance().AddListener<SendNetworkPacketEvent>(
        EventManager::EventDelegate<SendNetworkPacketEvent>::Bind(
            token.get(), [&sent](SendNetworkPacketEvent& e) {
                if (auto p = std::dynamic_pointer_cast<BattingInfoPacket>(e.packet))
                    sent.push_back(*p);
            }));
    system->EnableMultiplayerMode(true);
    // The packet carries this position and not that of the striker's transform, which stands at
    // -0.35.
    system->SetBatsmanPosition(-0.3f);
    ContactAt(0.3f, 0.5f);

    // A stroke that reaches goes out at once; the ball's end sends nothing more.
    Swing(SwipeDirection::Down, 0.01f);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].timing, ToInt(ShotTiming::PERFECT));
    EXPECT_TRUE(sent[0].canReachBall);
    EXPECT_EQ(sent[0].battingAnimation, ToInt(BA::Down_StraightDrive));
    EXPECT_FLOAT_EQ(sent[0].pos_x, -0.3f);
    // A later contact and the end of the ball are both reported, and neither may add a second
    // packet for this delivery.
    system->OnPlayerCollision({0, 1, 8}, -0.3f, {1, 2, 3}, 0.9f);
    system->OnBallCrossedDelayed();
    EXPECT_EQ(sent.size(), 1u);

    // A miss sends nothing until the ball hits the body.
    system->Reset();
    Swing(SwipeDirection::Down, -0.3f);
    EXPECT_EQ(sent.size(), 1u);
    // The held miss now goes out together with the contact's position and velocity.
    system->OnPlayerCollision({0.1f, 0.9f, 8.8f}, -0.32f, {1, 2, 3}, 0.95f);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].isPlayerCollision, 1);
    EXPECT_EQ(sent[1].timing, ToInt(ShotTiming::MISS));
    EXPECT_FLOAT_EQ(sent[1].playerHitBallVel_z, 3.0f);
    EXPECT_FLOAT_EQ(sent[1].playerHitBallPos_y, 0.9f);
    system->OnBallCrossedDelayed();
    EXPECT_EQ(sent.size(), 2u);

    // ... or until the ball is complete, from where the striker stood as it passed.
    system->Reset();
    Swing(SwipeDirection::Down, -0.3f);
    // Passing the stumps only notes where the striker stood, replacing the earlier -0.3; the
    // delayed call after it does the sending.
    system->OnBallCrossedStump(-0.25f, false);
    system->OnBallCrossedDelayed();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FLOAT_EQ(sent[2].pos_x, -0.25f);
    EXPECT_EQ(sent[2].timing, ToInt(ShotTiming::MISS));
    EXPECT_EQ(sent[2].isPlayerCollision, 0);  // cleared by the reset
}

}  // namespace
}  // namespace cricket::testing
