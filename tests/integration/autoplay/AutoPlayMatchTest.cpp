// A whole quick match played headless by the computer on both sides, from the splash screen
// through the menu to the result and back: its scorecard agrees with the ball-by-ball record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/rules/BallData.h"
#include "platform/analytics/Analytics.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

using namespace GameEvents::InGameEvents;

// What the field and the innings engine announced, ball by ball.
struct Record {
    struct Innings {
        bool userBats = false;
        int runs = 0;     // off the bat and extras, ball by ball
        int wickets = 0;  // balls with a dismissal
        int legal = 0;    // balls that count in the over
        std::vector<int> legalPerOver;
    };
    std::vector<Innings> innings;
    std::vector<OverCompletedEvent> overs;
    std::shared_ptr<CricketMatchCompleted> result;
    std::shared_ptr<BallData> pending;
    int matchCompleted = 0;

    void Subscribe() {
        auto& bus = EventManager::Instance();
        bus.AddListener<OnTeamSessionStartedEvent>(
            EventManager::EventDelegate<OnTeamSessionStartedEvent>::Bind(
                this, [this](OnTeamSessionStartedEvent& e) {
                    innings.push_back({});
                    innings.back().userBats = e.isUserTeamBatting;
                }));
        // A ball counts when it is handed to the scoring (the tutorial's balls are not).
        bus.AddListener<BallCompleted>(
            EventManager::EventDelegate<BallCompleted>::Bind(this, [this](BallCompleted& e) {
                pending = e.Balldata() ? std::make_shared<BallData>(*e.Balldata()) : nullptr;
            }));
        bus.AddListener<ProcessBallDataEvent>(
            EventManager::EventDelegate<ProcessBallDataEvent>::Bind(
                this, [this](ProcessBallDataEvent&) {
                    if (innings.empty() || !pending) return;
                    // Keep the ball alive while it is read: `pending` is its only owner.
                    const std::shared_ptr<BallData> ball = std::move(pending);
                    const BallData& b = *ball;
                    auto& i = innings.back();
                    i.runs += b.scoreInfo.TotalScore();
                    if (b.wicketInfo.wicketType != WicketType::None) ++i.wickets;
                    const bool legal = b.ballType != BallType::Wide &&
                                       b.ballType != BallType::LegNoBall &&
                                       b.ballType != BallType::HighNoBall;
                    if (legal) {
                        if (i.legal % 6 == 0) i.legalPerOver.push_back(0);
                        ++i.legal;
                        ++i.legalPerOver.back();
                    }
                }));
        bus.AddListener<OverCompletedEvent>(EventManager::EventDelegate<OverCompletedEvent>::Bind(
            this, [this](OverCompletedEvent& e) { overs.push_back(e); }));
        bus.AddListener<MatchCompletedEvent>(EventManager::EventDelegate<MatchCompletedEvent>::Bind(
            this, [this](MatchCompletedEvent& e) {
                ++matchCompleted;
                result = std::dynamic_pointer_cast<CricketMatchCompleted>(e.matchCompletedData);
            }));
    }
};

class AutoPlayMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        platform::Analytics::Instance().Reset();
        app::Options o;
        o.headless = true;
        o.timeStep = 1.0 / 30.0;  // half the frames of a match; the ball keeps its fixed step
        ASSERT_TRUE(app::Setup(o));
        engine::Paths::resources = testing::ProjectResources();
    }
    void TearDown() override {
        app::AutoPlay::Stop();
        app::Shutdown();
        testing::ResetGameState();
    }
};

TEST_F(AutoPlayMatchTest, AOneOverQuickMatchIsPlayedToTheResultAndItsScorecardAddsUp) {
    app::AutoPlayOptions options;
    options.overs = 1;
    app::AutoPlay::Start(options);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    Record record;
    auto& eng = engine::Engine::Instance();
    // A minute of game time per ball at most, well above what one over needs.
    for (int frame = 0; frame < 200000 && !engine::Application::quitRequested(); ++frame) {
        record.Subscribe();  // the bus is emptied at every scene change
        eng.Step();
    }
    ASSERT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
    ASSERT_TRUE(app::AutoPlay::Finished()) << "back at the menu";
    EXPECT_FALSE(app::AutoPlay::ResultLine().empty());

    ASSERT_EQ(record.matchCompleted, 1);
    ASSERT_TRUE(record.result && record.result->winningTeam && record.result->loosingTeam);
    ASSERT_EQ(record.innings.size(), 2u);
    EXPECT_NE(record.innings[0].userBats, record.innings[1].userBats) << "each side bats once";

    // Each side's total is the sum of its balls, its wickets the balls that took one.
    const auto& first = record.innings[0];
    const auto& second = record.innings[1];
    std::map<int, const Record::Innings*> byRuns;
    const TeamSessionInfo* sides[] = {record.result->winningTeam.get(),
                                      record.result->loosingTeam.get()};
    for (const TeamSessionInfo* side : sides) {
        SCOPED_TRACE(side->teamName());
        const Record::Innings* match = nullptr;
        for (const auto* i : {&first, &second})
            if (i->runs == side->totalRunsScored() && i->wickets == side->totalWicketsFallen() &&
                i->legal == side->ballsFaced())
                match = i;
        EXPECT_TRUE(match) << "a side's card is one innings' balls: " << side->totalRunsScored()
                           << "/" << int(side->totalWicketsFallen()) << " in " << side->ballsFaced()
                           << " balls; innings " << first.runs << "/" << first.wickets << " ("
                           << first.legal << "), " << second.runs << "/" << second.wickets << " ("
                           << second.legal << ")";
    }
    // Six legal balls make an over; only an innings' last over may be short (a chase of one
    // run can be won by a wide before any legal ball).
    ASSERT_FALSE(first.legalPerOver.empty());
    for (const auto* i : {&first, &second}) {
        for (size_t o = 0; o + 1 < i->legalPerOver.size(); ++o) EXPECT_EQ(i->legalPerOver[o], 6);
        if (!i->legalPerOver.empty()) {
            EXPECT_LE(i->legalPerOver.back(), 6);
        }
        EXPECT_LE(i->legal, 6) << "one over a side";
    }
    // The result follows from the totals.
    const int w = record.result->winningTeam->totalRunsScored();
    const int l = record.result->loosingTeam->totalRunsScored();
    if (record.result->isDraw) {
        EXPECT_EQ(w, l);
    } else {
        EXPECT_GT(w, l);
    }

    // The match's analytics events, in order.
    std::vector<std::string> events;
    for (const auto& line : platform::Analytics::Instance().lines()) {
        const auto kind = line.find("\"kind\":\"");
        const auto name = line.find("\"event\":\"");
        ASSERT_TRUE(kind != std::string::npos && name != std::string::npos) << line;
        std::string k = line.substr(kind + 8, line.find('"', kind + 8) - kind - 8);
        std::string n = line.substr(name + 9, line.find('"', name + 9) - name - 9);
        events.push_back(k == "event" ? n : k + ":" + n);
    }
    const std::string won = record.result->isUserWon ? "True" : "False";
    std::vector<std::string> expected = {"begin:QuickPlay", "Game Session Started",
                                         "QuickPlay Mode Ended and UserWon is " + won,
                                         "Game Session Ended", "end:QuickPlay"};
    auto at = events.begin();
    for (const auto& e : expected) {
        at = std::find(at, events.end(), e);
        EXPECT_NE(at, events.end()) << "missing or out of order: " << e;
        if (at == events.end()) break;
    }
    EXPECT_NE(std::find_if(events.begin(), events.end(),
                           [](const std::string& e) {
                               return e.rfind("QuickPlay Mode Started with ", 0) == 0 &&
                                      e.find(" of 1 overs") != std::string::npos;
                           }),
              events.end());
}

// A net session has no end of its own: the player leaves it through the pause menu after the
// run's overs, and the run sums it up and finishes at the menu.
TEST_F(AutoPlayMatchTest, ANetSessionIsLeftThroughThePauseMenuAfterTheRunsOvers) {
    app::AutoPlayOptions options;
    options.mode = "netpractice";
    options.overs = 1;
    options.seed = 7;
    app::AutoPlay::Start(options);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    auto& eng = engine::Engine::Instance();
    int overs = 0;
    for (int frame = 0; frame < 100000 && !engine::Application::quitRequested(); ++frame) {
        EventManager::Instance().AddListener<OverCompletedEvent>(
            EventManager::EventDelegate<OverCompletedEvent>::Bind(
                &overs, [&overs](OverCompletedEvent&) { ++overs; }));
        eng.Step();
    }
    ASSERT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
    ASSERT_TRUE(app::AutoPlay::Finished()) << "back at the menu";
    EXPECT_EQ(overs, 1) << "no over bowled past the run's";
    EXPECT_EQ(app::AutoPlay::ResultLine().rfind("net practice over after ", 0), 0u)
        << app::AutoPlay::ResultLine();
}

// A seeded ten-over match with lofted strokes goes on past its nineteenth delivery to the
// result: every ball completes within the autoplay's minute of game time.
class TenOverMatchTest : public AutoPlayMatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(TenOverMatchTest, ASeededTenOverMatchWithLoftedStrokesPlaysToItsResult) {
    const int seed = GetParam();
    engine::Random::InitState(seed);
    app::AutoPlayOptions options;
    options.overs = 10;
    options.seed = seed;
    app::AutoPlay::Start(options);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    int balls = 0, lofts = 0;
    static int token;
    auto& eng = engine::Engine::Instance();
    for (int frame = 0; frame < 1000000 && !engine::Application::quitRequested(); ++frame) {
        auto& bus = EventManager::Instance();  // emptied at every scene change
        bus.AddListener<BallCompleted>(EventManager::EventDelegate<BallCompleted>::Bind(
            &token, [&](BallCompleted&) { ++balls; }));
        bus.AddListener<GameEvents::BatsmanActionEvent>(
            EventManager::EventDelegate<GameEvents::BatsmanActionEvent>::Bind(
                &token,
                [&](GameEvents::BatsmanActionEvent& e) { lofts += e.shotType == ShotType::LOFT; }));
        eng.Step();
    }
    ASSERT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
    EXPECT_TRUE(app::AutoPlay::Finished()) << "back at the menu";
    EXPECT_GT(balls, 19);
    EXPECT_GT(lofts, 0) << "lofted strokes were played";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TenOverMatchTest, ::testing::Values(3, 19),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// A seeded match plays ball for ball the same in a window as headless, on the same frame step:
// the window's drawing, pointer and sound change nothing the game decides.
class SeededMatchTest : public ::testing::Test {
protected:
    void TearDown() override {
        app::AutoPlay::Stop();
        app::Shutdown();
        testing::ResetGameState();
        for (const auto& d : dirs_) std::filesystem::remove_all(d);
    }
    // What each ball of a seeded one-over match came to, and the result line.
    std::vector<std::string> Play(bool window, std::string* result) {
        app::AutoPlay::Stop();
        app::Shutdown();
        testing::ResetGameState();
        platform::Analytics::Instance().Reset();
        // A new player each time: a profile of its own.
        dirs_.push_back(
            std::filesystem::temp_directory_path() /
            ("cricket-seeded-" + std::to_string(::getpid()) + "-" + std::to_string(dirs_.size())));
        std::filesystem::remove_all(dirs_.back());
        std::filesystem::create_directories(dirs_.back());
        engine::Paths::dataDir = dirs_.back().string();
        app::Options o;
        o.headless = !window;
        o.timeStep = 1.0 / 30.0;
        o.fixedStep = true;
        if (!app::Setup(o)) return {};
        engine::Paths::resources = testing::ProjectResources();
        if (window) {
            if (engine::Graphics::headless()) return {};
            // The same steps, unpaced; a frame drawn every two seconds of game time.
            engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(o.timeStep));
            engine::Graphics::SetDrawInterval(60);
        }
        engine::Random::InitState(11);
        app::AutoPlayOptions options;
        options.overs = 1;
        options.seed = 11;
        app::AutoPlay::Start(options);
        if (!engine::SceneManager::LoadSceneNow("Splash")) return {};
        std::vector<std::string> balls;
        static int token;
        auto& eng = engine::Engine::Instance();
        for (int frame = 0; frame < 200000 && !engine::Application::quitRequested(); ++frame) {
            EventManager::Instance().AddListener<BallCompleted>(
                EventManager::EventDelegate<BallCompleted>::Bind(&token, [&](BallCompleted& e) {
                    const auto& b = e.Balldata();
                    if (!b) return;
                    const auto& v = b->batHitBallInfo.velocity;
                    balls.push_back(std::string(ToString(b->ballType)) + " " +
                                    std::to_string(b->scoreInfo.TotalScore()) + " " +
                                    std::string(ToString(b->wicketInfo.wicketType)) + " " +
                                    std::to_string(v.x) + "," + std::to_string(v.z));
                }));
            eng.Step();
        }
        EXPECT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
        *result = app::AutoPlay::ResultLine();
        return balls;
    }
    std::vector<std::filesystem::path> dirs_;
};

TEST_F(SeededMatchTest, PlaysBallForBallTheSameHeadlessAndInAWindow) {
    std::string why;
    if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
    std::string headlessResult, windowResult;
    const auto headless = Play(false, &headlessResult);
    // A one-over innings and at least the chase's first ball (a chase can end inside its over).
    ASSERT_GE(headless.size(), 7u) << "both innings";
    ASSERT_FALSE(headlessResult.empty());
    const auto window = Play(true, &windowResult);
    ASSERT_FALSE(engine::Graphics::headless()) << "the window did not open";
    EXPECT_EQ(window, headless);
    EXPECT_EQ(windowResult, headlessResult);
}

// The per-ball line names the sector a struck ball went to, from the striker's end: straight
// back is mid-off or mid-on, a right-hander's off side is -x, a left-hander's +x.
TEST(AutoPlayStrokeSector, SectorsAreNamedFromTheStrikersEnd) {
    struct Case {
        float vx, vz;
        bool leftHanded;
        const char* sector;
    };
    const Case cases[] = {
        {-0.1f, -1.0f, false, "mid-off"},  {0.1f, -1.0f, false, "mid-on"},
        {-1.0f, -1.0f, false, "cover"},    {1.0f, -1.0f, false, "mid-wicket"},
        {-1.0f, 0.0f, false, "point"},     {1.0f, 0.0f, false, "square leg"},
        {-1.0f, 1.0f, false, "third man"}, {1.0f, 1.0f, false, "fine leg"},
        {1.0f, 0.0f, true, "point"},       {-1.0f, 1.0f, true, "fine leg"},
        {0.3f, -1.0f, true, "mid-off"},    {-1.0f, -1.0f, true, "mid-wicket"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::StrokeSector(c.vx, c.vz, c.leftHanded), c.sector)
            << c.vx << ", " << c.vz << (c.leftHanded ? " left-hander" : " right-hander");
}

// A tournament's matches reach the same positions (first over, no score) against different
// sides: the fixture's sides change the over's numbers, and who bats first does not.
TEST(AutoPlayOverSeed, TheFixtureSeedsTheOverTooAndRepeats) {
    const std::vector<int> start{0, 0, 0, 1};
    const int32_t hawks = app::OverSeed(21, start, "Harbour Gulls", "Northgate Owls");
    EXPECT_EQ(hawks, app::OverSeed(21, start, "Northgate Owls", "Harbour Gulls"));
    EXPECT_NE(hawks, app::OverSeed(21, start, "Harbour Gulls", "Riverside Kites"));
    EXPECT_NE(hawks, app::OverSeed(21, start));
    EXPECT_NE(hawks, app::OverSeed(22, start, "Harbour Gulls", "Northgate Owls"));
    EXPECT_NE(app::OverSeed(21, start), app::OverSeed(21, {6, 0, 0, 1}));
}

}  // namespace
}  // namespace cricket
