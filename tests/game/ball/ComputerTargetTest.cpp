/*
 * Tests how the computer's batting target adapts to the user, and two rule sets that decide what a
 * shot can do: the table of swipes that reach a ball, and the loft meter. The AdaptiveAI tests
 * raise innings, ball and match events and read both the object's public state and the preferences
 * store, which carries the recorded run rate and win streak from one object to the next.
 * TargetTest therefore gives each test an empty store of its own. The loft tests feed the
 * controller striker and ball events, then check its per-player meters and the value it publishes
 * at the start of a delivery.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/content/PlayerData.h"
#include "game/core/SaveManager.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/LoftMeterController.h"
#include "game/simulation/AdaptiveAI.h"
#include "game/simulation/SwipeDirectionMiss.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// The ball fixture with a preferences store of its own.
class TargetTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Any store left open is closed before dataDir changes, so this test does not go on using
        // the previous one.
        engine::Prefs::Close();
        // The process id and test name keep parallel runs apart, and a leftover directory of the
        // same name is emptied before use.
        dir = std::filesystem::temp_directory_path() /
              ("cricket-target-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Paths::dataDir = dir.string();
        engine::Prefs::InstallHooks();
    }
    void TearDown() override {
        // The store is closed before its directory is deleted beneath it.
        engine::Prefs::Close();
        std::filesystem::remove_all(dir);
        FieldTest::TearDown();
    }
    // Only the batting side and the scheduled overs are filled in. When the computer bats, the
    // overs set both its target and its ball count.
    void Innings(bool userBats, float overs) {
        OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        e.matchData = std::make_shared<GameLogic::MatchData>();
        e.matchData->totalOvers = overs;
        EventAsync(e);
    }
    void Ball(int bat, int extras, BallType type, int32_t striker = 7) {
        auto d = std::make_shared<BallData>();
        d->scoreInfo.playerScored = static_cast<int16_t>(bat);
        d->scoreInfo.extrasScored = static_cast<int16_t>(extras);
        d->ballType = type;
        d->battingInfo.batsmanID = striker;
        EventAsync(BallCompleted(d));
    }
    // The user's innings ends with this many runs.
    void UserInningsEnds(int runs) {
        // The run total comes through a replaceable reader, so a TeamSessionInfo built from null
        // pointers is enough to end an innings with a chosen score.
        AdaptiveAI::Readers().totalRuns = [runs](const TeamSessionInfo&) { return runs; };
        EventAsync(
            OnTeamSessionComplete(std::make_shared<TeamSessionInfo>(nullptr, nullptr), nullptr));
    }
    std::filesystem::path dir;
};

TEST_F(TargetTest, FreshInstallAimsAtSixAnOverAndTheUsersRateSetsTheNext) {
    {
        // The inner scope destroys this object before the next one is made, so the second can
        // learn the rate only from the store.
        AdaptiveAI ai;
        EXPECT_EQ(SaveManager::GetFloat(AdaptiveAI::PP_RECORDED_RUNRATE, -1), 6.0f);
        EXPECT_EQ(SaveManager::GetInt(AdaptiveAI::PP_WIN_STREAK, -1), 0);
        EXPECT_EQ(ai.requiredRunrate, 1.6f);
        Innings(false, 5);
        // 6 runs an over for 5 overs is 30 runs, and 5 overs of 6 balls is 30 balls.
        EXPECT_EQ(ai.target, 30);
        EXPECT_EQ(ai.remaingBalls, 30);
        // The user then scores 60 in a 10-over innings, whatever the overs faced.
        Innings(true, 10);
        // 60 runs over the 10 scheduled overs is 6.0. The second ending, 45 runs, gives 4.5 with
        // the overs still taken from the same innings start.
        UserInningsEnds(60);
        EXPECT_EQ(ai.recordedRunrate, 6.0f);
        UserInningsEnds(45);
        EXPECT_EQ(ai.recordedRunrate, 4.5f);
    }
    AdaptiveAI next;  // next match: read back from the store
    EXPECT_EQ(next.recordedRunrate, 4.5f);
    Innings(false, 20);
    // 4.5 runs an over for 20 overs.
    EXPECT_EQ(next.target, 90);
}

TEST_F(TargetTest, RequiredRateBallByBallAndAfterTheLastBall) {
    AdaptiveAI ai;
    Innings(false, 1);  // 6 runs off 6 balls
    struct Step {
        int bat, extras;
        BallType type;
        int balls;
        float rate;
    };
    // The rate is the runs still needed divided by the balls left. From 6 off 6, a single leaves 5
    // off 5, the wide 4 off 5, a dot 4 off 4 and the no-ball 3 off 4. Three dots then raise it to
    // 3 off 1. With no balls left, the runs still needed serve as the rate: 3, then 2 after the
    // last wide.
    const Step steps[] = {
        {1, 0, BallType::Valid, 5, 5.0f / 5},
        {0, 1, BallType::Wide, 5, 4.0f / 5},  // a wide adds its run, uses no ball
        {0, 0, BallType::Valid, 4, 4.0f / 4},
        {0, 1, BallType::LegNoBall, 4, 3.0f / 4},
        {0, 0, BallType::Valid, 3, 1},
        {0, 0, BallType::Valid, 2, 1.5f},
        {0, 0, BallType::Valid, 1, 3},
        // The last legal ball: no division by zero, the computer still needs 3 and attacks.
        {0, 0, BallType::Valid, 0, 3},
        {0, 1, BallType::Wide, -0, 2},
    };
    for (const auto& s : steps) {
        Ball(s.bat, s.extras, s.type);
        EXPECT_EQ(ai.remaingBalls, s.balls);
        EXPECT_TRUE(std::isfinite(ai.requiredRunrate));
        EXPECT_NEAR(ai.requiredRunrate, s.rate, 1e-6f) << ai.remaingBalls;
    }
    // The user's balls do not move the computer's count.
    Innings(true, 1);
    Ball(4, 0, BallType::Valid);
    // Still the 2 from the computer's innings: neither the start of the user's innings nor the
    // four changed it.
    EXPECT_NEAR(ai.requiredRunrate, 2, 1e-6f);
}

TEST_F(TargetTest, AShortUserInningsKeepsThePreviousRate) {
    engine::Prefs::Open();
    SaveManager::SetFloat(AdaptiveAI::PP_RECORDED_RUNRATE, 7.5f);
    AdaptiveAI ai;
    ASSERT_EQ(ai.recordedRunrate, 7.5f);
    Innings(true, 0.5f);  // under one scheduled over
    // Dividing by half an over would record 24 runs an over from a 12-run innings. Below one
    // scheduled over nothing is recorded, in the object or in the store.
    UserInningsEnds(12);
    EXPECT_EQ(ai.recordedRunrate, 7.5f);
    EXPECT_EQ(SaveManager::GetFloat(AdaptiveAI::PP_RECORDED_RUNRATE, 0), 7.5f);
    // A stored rate that is not a number steers nothing: the default replaces it.
    SaveManager::SetFloat(AdaptiveAI::PP_RECORDED_RUNRATE, std::numeric_limits<float>::quiet_NaN());
    AdaptiveAI again;
    EXPECT_EQ(again.recordedRunrate, 6.0f);
}

TEST_F(TargetTest, WinStreakCountsWinsAndResetsOnALossOrDraw) {
    AdaptiveAI ai;
    // The event shares this object, so changing isUserWon before raising it again is enough to
    // report a new result.
    auto result = std::make_shared<GameCompletedBase>();
    MatchCompletedEvent done;
    done.matchCompletedData = result;
    const struct {
        bool won;
        int streak;
    } cases[] = {{true, 1}, {true, 2}, {false, 0}, {true, 1}};
    // The rows are one running sequence, not separate cases: the 2 depends on the win before it,
    // and the last win starts again at 1 after the reset.
    for (const auto& c : cases) {
        result->isUserWon = c.won;
        EventAsync(done);
        EXPECT_EQ(ai.winStreak, c.streak);
        EXPECT_EQ(SaveManager::GetInt(AdaptiveAI::PP_WIN_STREAK, -1), c.streak);
    }
}

// A stored streak that cannot be one (negative, text, the 32-bit limit) starts from 0 with a
// warning; a streak at its top stops counting instead of wrapping.
TEST_F(TargetTest, ASavedWinStreakOutOfRangeStartsFromZeroAndTheTopDoesNotWrap) {
    // The highest streak accepted is 2147483646. One more win would store 2147483647, which the
    // next load refuses, so counting stops just below it.
    const struct {
        const char* name;
        std::function<void()> store;
        int streak;
    } cases[] = {
        {"negative", [] { SaveManager::SetInt(AdaptiveAI::PP_WIN_STREAK, -3); }, 0},
        {"text", [] { SaveManager::SetString(AdaptiveAI::PP_WIN_STREAK, "many"); }, 0},
        {"limit", [] { SaveManager::SetInt(AdaptiveAI::PP_WIN_STREAK, 2147483647); }, 0},
        {"top", [] { SaveManager::SetInt(AdaptiveAI::PP_WIN_STREAK, 2147483646); }, 2147483646},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.store();
        // Capturing begins before the object is made, because the stored value is read, and the
        // warning logged, in its constructor.
        engine::LogCapture log;
        AdaptiveAI ai;  // reads the store as it is made
        EXPECT_EQ(ai.winStreak, c.streak);
        // A streak of 0 in the table marks a refused value, so the warning must appear for those
        // rows and must not appear for the accepted one.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "the saved \"WinStreak\" holds"),
                  c.streak == 0);
        auto result = std::make_shared<GameCompletedBase>();
        result->isUserWon = true;
        MatchCompletedEvent done;
        done.matchCompletedData = result;
        EventAsync(done);
        // A refused streak counts this win as its first, while one already at the top stays where
        // it is.
        EXPECT_EQ(ai.winStreak, c.streak == 0 ? 1 : c.streak);
    }
}

TEST(ComputerTargetRules, LevelBasedRateRange) {
    for (int level : {-5, 0, 1, 2, 9, 16, 40}) {
        const float r = AdaptiveAI::GetLevelBasedRunRate(level);
        // Levels are clamped before use. Levels of 2 or less all give 8 to 9, level 9 gives 15 to
        // 16, and levels from 16 up give 22 to 23.
        const float base = static_cast<float>(std::clamp(level - 1, 1, 15)) + 7;
        EXPECT_GE(r, base);
        EXPECT_LE(r, base + 1);
    }
}

TEST_F(FieldTest, SwipeMissTableIsReadFromEveryEntry) {
    auto table = engine::Assets::Load<SwipeDirectionMiss>("CommonResources/SwipeMissConfig");
    ASSERT_TRUE(table);
    BatHitEvent hit;
    // Every entry is its own row: a down swipe reaches a low straight ball but no high one.
    struct Case {
        BallDeliveryType line;
        BallHeight height;
        SwipeDirection swipe;
        bool reaches;
    };
    const Case cases[] = {
        {BallDeliveryType::Straight, BallHeight::Low, SwipeDirection::Down, true},
        {BallDeliveryType::Straight, BallHeight::High, SwipeDirection::Down, false},
        {BallDeliveryType::OffSide, BallHeight::High, SwipeDirection::Left, true},
        {BallDeliveryType::OnSide, BallHeight::High, SwipeDirection::Left, false},
        {BallDeliveryType::OnSide, BallHeight::Mid, SwipeDirection::DownRight, true},
        {BallDeliveryType::OffSide, BallHeight::Mid, SwipeDirection::DownRight, false},
        {BallDeliveryType::OffSide, BallHeight::Low, SwipeDirection::Upleft, true},
        {BallDeliveryType::OnSide, BallHeight::Low, SwipeDirection::Upleft, false},
        {BallDeliveryType::Straight, BallHeight::Mid, SwipeDirection::None, false},
    };
    for (const auto& c : cases) {
        hit.deliveryType = c.line;
        hit.ballHeight = c.height;
        hit.direction = c.swipe;
        EXPECT_EQ(table->CanHitBall(hit), c.reaches)
            << int(c.line) << " " << int(c.height) << " " << int(c.swipe);
    }
    // The lookup: entry line + 3 x height, cell by direction (an up-left swipe on a low
    // straight ball reads entry 7, cell 0).
    SwipeDirectionMiss probe;
    probe.data[7].swipeData[0] = true;
    hit.deliveryType = BallDeliveryType::Straight;
    hit.ballHeight = BallHeight::Low;
    hit.direction = SwipeDirection::Upleft;
    EXPECT_TRUE(probe.CanHitBall(hit));
    hit.direction = SwipeDirection::Up;
    EXPECT_FALSE(probe.CanHitBall(hit));
    // This height would give entry 1 + 3 x 9 = 28, beyond the entries 0 to 8 that the known lines
    // and heights form. The swipe goes back to the one that hit before, so the miss is due to the
    // height alone.
    hit.ballHeight = static_cast<BallHeight>(9);  // outside the table
    hit.direction = SwipeDirection::Upleft;
    EXPECT_FALSE(probe.CanHitBall(hit));
}

TEST_F(FieldTest, EveryKindOfDeliveryAtTheBatReachesItsOwnEntry) {
    auto table = engine::Assets::Load<SwipeDirectionMiss>("CommonResources/SwipeMissConfig");
    ASSERT_TRUE(table);
    // The ball meets the striker `off` metres toward his off side.
    struct Case {
        float off, y;
        int entry;
    };
    // Each row of three goes from off side through straight to on side, and the rows go from high
    // to low. A ball 0.1 to the off at height 0.8 is straight and mid: 1 + 3 x 1 = 4.
    const Case cases[] = {{0.9f, 1.4f, 0}, {0.0f, 1.4f, 1},  {-0.5f, 1.4f, 2},
                          {0.9f, 0.8f, 3}, {0.1f, 0.8f, 4},  {-0.5f, 0.8f, 5},
                          {0.9f, 0.2f, 6}, {-0.1f, 0.2f, 7}, {-0.4f, 0.2f, 8}};
    for (BattingStyle style :
         {BattingStyle::RightHand, BattingStyle::LeftHand, BattingStyle::None}) {
        // A right-hander's off side is toward -x.
        const float side = style == BattingStyle::LeftHand ? 1.0f : -1.0f;
        // The striker stands away from the centre line, so the side has to be judged from his
        // position. For a left-hander at 0.35, a ball 0.9 to the off arrives at x 1.25; for a
        // right-hander everything is mirrored to -1.25.
        const float striker = 0.35f * side;
        for (const auto& c : cases) {
            BallDeliveryType line{};
            BallHeight height{};
            table->Classify({striker + side * c.off, c.y, 8.8f}, striker, style, line, height);
            EXPECT_EQ(ToInt(line) + 3 * ToInt(height), c.entry)
                << ToString(style) << " off " << c.off << " height " << c.y;
        }
    }
}

class LoftTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Comes after the base SetUp and is undone before the base TearDown, so the controller is
        // active only while the fixture is.
        meter.Initialize();
    }
    void TearDown() override {
        meter.Release();
        FieldTest::TearDown();
    }
    // The striker can be announced by the start of an innings or by the data sent after a ball.
    // Both events carry the same match data, so the type is a parameter.
    template <class E = MatchDataAfterBallCompleteEvent>
    void Striker(int32_t id, float rating) {
        E e;
        e.matchData = std::make_shared<GameLogic::MatchData>();
        e.matchData->activeBatsmanInfo = std::make_shared<BatsmanInfo>();
        e.matchData->activeBatsmanInfo->playerID = id;
        auto pd = std::make_shared<PlayerData>();
        pd->BattingRating = rating;
        e.matchData->activeBatsmanInfo->playerData = pd;
        EventAsync(e);
    }
    void Ball(int32_t striker, int runs, BallType type = BallType::Valid) {
        auto d = std::make_shared<BallData>();
        d->battingInfo.batsmanID = striker;
        d->scoreInfo.playerScored = static_cast<int16_t>(runs);
        d->scoreInfo.extrasScored = 3;  // extras never count
        d->ballType = type;
        EventAsync(BallCompleted(d));
    }
    ControlLayer::LoftMeterController meter;
};

TEST_F(LoftTest, MeterStartsFromRatingGrowsWithRunsAndShrinksWithDots) {
    // 49.9 and 74.9 lie just under a step, and 75 itself already belongs to the upper band.
    EXPECT_EQ(ControlLayer::LoftMeterController::GetInitialMeterByRating(49.9f), 30);
    EXPECT_EQ(ControlLayer::LoftMeterController::GetInitialMeterByRating(74.9f), 40);
    EXPECT_EQ(ControlLayer::LoftMeterController::GetInitialMeterByRating(75), 50);
    Striker<OnTeamSessionStartedEvent>(7, 60);
    EXPECT_EQ(meter.playerLoftMeter.at(7), 40);
    struct Case {
        int runs;
        BallType type;
        float after;
    };
    // A run off the bat adds 5 and a legal ball without one takes 5 away. From 40, a four gives
    // 60, the wide changes nothing, a dot gives 55 and a six 85. The six off the no-ball counts
    // too, but 115 is held at 100.
    const Case cases[] = {{4, BallType::Valid, 60},      {0, BallType::Wide, 60},
                          {0, BallType::Valid, 55},      {6, BallType::Valid, 85},
                          {6, BallType::LegNoBall, 100}, {1, BallType::Valid, 100}};
    for (const auto& c : cases) {
        Ball(7, c.runs, c.type);
        EXPECT_EQ(meter.playerLoftMeter.at(7), c.after) << c.runs;
    }
    Striker(9, 20);  // a new batsman; the first keeps his meter
    EXPECT_EQ(meter.playerLoftMeter.at(9), 30);
    // Eight dots would take 40 from a meter of 30, so it has to stop at zero.
    for (int i = 0; i < 8; ++i) Ball(9, 0);
    EXPECT_EQ(meter.playerLoftMeter.at(9), 0);  // not below
    // Coming back on strike must not reset him to the 40 his rating would give.
    Striker(7, 60);
    EXPECT_EQ(meter.playerLoftMeter.at(7), 100);
}

TEST_F(LoftTest, StrikersMeterIsQueuedAtEachDeliveryStart) {
    Heard<LoftMeterValueEvent> heard;
    EventAsync(GamePlayStateEnter());
    Drain();
    EXPECT_TRUE(heard.events.empty());  // no striker yet
    Striker<OnTeamSessionStartedEvent>(7, 80);
    for (int i = 0; i < 8; ++i) Ball(7, 6);
    // Set by hand just below full, so the published 0.99 shows the meter being divided by 100 and
    // is distinct from a full meter.
    meter.playerLoftMeter[7] = 99;
    EventAsync(GamePlayStateEnter());
    EXPECT_TRUE(heard.events.empty());  // queued
    Drain();
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_NEAR(heard.events[0].meter, 0.99f, 1e-6f);
    EXPECT_TRUE(heard.events[0].EnableLoft());
    // A striker with id 0 never gets a published meter; a lost entry is logged.
    Striker(0, 80);
    heard.events.clear();
    EventAsync(GamePlayStateEnter());
    Drain();
    EXPECT_TRUE(heard.events.empty());
    Striker<OnTeamSessionStartedEvent>(5, 80);
    // The striker is still known but his meter is gone, so the next delivery start cannot find it.
    // The error is expected without a Drain(), because the lookup happens while the event is
    // handled.
    meter.playerLoftMeter.clear();
    engine::LogCapture log;
    EventAsync(GamePlayStateEnter());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loft Meter Value Not Found ... "));
}

}  // namespace
}  // namespace cricket::testing
