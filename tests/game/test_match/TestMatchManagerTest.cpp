// Days, sessions, follow-on and the result of a test match over scripted innings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/events/InMatchEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/MatchResult.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/test_match/TestMatchManager.h"

namespace {

using namespace cricket;
using cricket::GameLogic::TestMatchManager;
using namespace cricket::GameEvents::InGameEvents;
using Day = GameLogic::TestMatchData::DayType;
using Mode = GameLogic::TestMatchData::TestMatchModeType;
using Sessions::SessionCompleteType;

constexpr uint8_t kUser = 12, kCpu = 13;

// Hears what the manager queues for the rest of the match.
struct Heard {
    std::vector<std::shared_ptr<GameCompletedBase>> results;
    std::vector<std::pair<bool, bool>> followOn;  // (user chooses, computer enforced)
    std::vector<int> targets;
    std::vector<bool> battingUser;
    void OnResult(MatchCompletedEvent& e) { results.push_back(e.matchCompletedData); }
    void OnFollowOn(CanShowFollowOnEvent& e) {
        followOn.emplace_back(e.canShowFollowOnOptions, e.decisionChoosenByAI);
    }
    void OnTarget(SetUpTestMatch4thInnings& e) { targets.push_back(e.opponetScore); }
    void OnBatting(SetBattingTeam& e) { battingUser.push_back(e.isUserTeam); }
};

class TestMatchTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        auto& bus = EventManager::Instance();
        bus.Release();
        bus.AddListener(&heard, &Heard::OnResult);
        bus.AddListener(&heard, &Heard::OnFollowOn);
        bus.AddListener(&heard, &Heard::OnTarget);
        bus.AddListener(&heard, &Heard::OnBatting);
    }
    void TearDown() override { EventManager::Instance().Release(); }

    static std::shared_ptr<TeamSessionInfo> Side(uint8_t team, int runs, int wickets,
                                                 SessionCompleteType how) {
        auto s = std::make_shared<Sessions::TeamSession>(nullptr, team, "T", "T",
                                                         std::vector<int>{}, nullptr, nullptr);
        s->SetSessionAvailable(SessionType::Batting, false);
        s->battingInfo->runsScored = static_cast<int16_t>(runs);
        s->wicketsFallen = static_cast<uint8_t>(wickets);
        s->sessionCompleteType = how;
        return std::make_shared<TeamSessionInfo>(s, nullptr);
    }
    // Plays one whole innings: the batting side makes `runs` and is all out (or declares),
    // over `overs` overs; true when the match ended with it.
    bool Innings(TestMatchManager& m, uint8_t batting, int runs, int overs = 0,
                 bool declare = false,
                 SessionCompleteType reported = SessionCompleteType::WicketsCompleted) {
        m.setBattingTeam(batting == kUser);
        for (int i = 0; i < overs; ++i) m.onOverCompleted();
        if (declare) m.isInningsDeclared = true;
        auto bat = Side(batting, runs, declare ? 5 : 10,
                        declare ? SessionCompleteType::DeclaredInnings : reported);
        auto bowl = Side(batting == kUser ? kCpu : kUser, 0, 0, SessionCompleteType::NONE);
        const bool over = m.onCurrentSessionManagerComplete(bat, bowl);
        EventManager::Instance().Update();
        return over;
    }
    // A session break of the engine while the batting side is in.
    bool Break(TestMatchManager& m, uint8_t batting, int runs) {
        m.setBattingTeam(batting == kUser);
        auto bat = Side(batting, runs, 2, SessionCompleteType::SessionBreak);
        auto bowl = Side(batting == kUser ? kCpu : kUser, 0, 0, SessionCompleteType::NONE);
        const bool over = m.onCurrentSessionManagerComplete(bat, bowl);
        EventManager::Instance().Update();
        return over;
    }
    std::shared_ptr<CricketMatchCompleted> Result() const {
        if (heard.results.size() != 1) return nullptr;
        return std::dynamic_pointer_cast<CricketMatchCompleted>(heard.results.front());
    }
    Heard heard;
};

TEST_F(TestMatchTest, SessionsShareTheDaysOvers) {
    struct Case {
        Mode mode;
        int oversPerDay, bowledToday, perSession, next, leftToday;
    };
    const Case cases[] = {
        {Mode::Pro, 20, 0, 6, 6, 20},
        {Mode::Pro, 20, 13, 6, 5, 7},
        {Mode::Pro, 30, 10, 10, 10, 20},
        // Fewer than three overs a day: still one over a session, and three of them.
        {Mode::Pro, 2, 0, 1, 1, 3},
        {Mode::Pro, 1, 2, 1, 1, 1},
        {Mode::Classic, 20, 13, 20, 7, 7},
        {Mode::Classic, 20, 21, 20, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oversPerDay);
        TestMatchManager m(kUser, kCpu, static_cast<uint8_t>(c.oversPerDay), false, c.mode);
        m.oversBowledInCurrentDay = static_cast<uint8_t>(c.bowledToday);
        EXPECT_EQ(m.oversLimitPerSessionBreak(), c.perSession);
        if (c.bowledToday <= c.oversPerDay) {
            EXPECT_EQ(m.OversForNextSession(), c.next);
        }
        EXPECT_EQ(m.oversLeftInDay(), c.leftToday) << "never below none";
    }
}

TEST_F(TestMatchTest, BreaksRunLunchTeaStumpsThenTheNextDay) {
    TestMatchManager m(kUser, kCpu, 30, false, Mode::Pro);
    using B = GameLogic::TestMatchData::InningsBreakType;
    for (B expected : {B::LunchBreak, B::TeaBreak, B::StumpsCallOff}) {
        for (int i = 0; i < 10; ++i) m.onOverCompleted();
        EXPECT_FALSE(Break(m, kUser, 50));
        EXPECT_EQ(m.inningsBreakType, expected);
    }
    EXPECT_TRUE(m.isCurrentDayCompleted);
    m.onStartNextSession("", "{}");
    EXPECT_EQ(m.currentDay, Day::Day2);
    EXPECT_EQ(m.oversBowledInCurrentDay, 0);
    EXPECT_EQ(m.inningsBreakType, B::None);
    EXPECT_EQ(m.oversBowledInCurrentInnings, 30) << "the innings goes on across days";
}

TEST_F(TestMatchTest, AnInningsEndingWithTheSessionsLastOverTakesTheBreak) {
    using B = GameLogic::TestMatchData::InningsBreakType;
    // The engine reports an all-out in a session's last over (fewer than six balls of the
    // session left) as a session break.
    constexpr auto kBreak = SessionCompleteType::SessionBreak;
    constexpr auto kAllOut = SessionCompleteType::WicketsCompleted;
    struct Case {
        int oversToday;  // complete overs of the day bowled when the side is all out
        SessionCompleteType reported;
        B breakAfter;
        int nextSession;  // overs the next innings starts with
    };
    for (const auto& c :
         {Case{7, kAllOut, B::None, 3}, Case{10, kBreak, B::LunchBreak, 10},
          Case{10, kAllOut, B::LunchBreak, 10}, Case{20, kBreak, B::TeaBreak, 10},
          Case{24, kAllOut, B::TeaBreak, 6},
          // All out inside the session's last over: no break, the rest of the session goes on.
          Case{9, kBreak, B::None, 1}, Case{19, kBreak, B::LunchBreak, 1}}) {
        SCOPED_TRACE(c.oversToday);
        TestMatchManager m(kUser, kCpu, 30, false, Mode::Pro);
        EXPECT_FALSE(Innings(m, kUser, 150, c.oversToday, false, c.reported));
        EXPECT_EQ(m.inningsBreakType, c.breakAfter);
        EXPECT_EQ(m.OversForNextSession(), c.nextSession);
        EXPECT_FALSE(m.isCurrentDayCompleted);
    }
    // All out with the day's last ball, after lunch and tea, however the engine reports it:
    // stumps, which the break screen and the saved text read, and the next day opens with a
    // full session.
    for (const auto reported : {kAllOut, kBreak}) {
        SCOPED_TRACE(static_cast<int>(reported));
        TestMatchManager m(kUser, kCpu, 30, false, Mode::Pro);
        for (int session = 0; session < 2; ++session) {
            for (int i = 0; i < 10; ++i) m.onOverCompleted();
            Break(m, kUser, 40 * (session + 1));
        }
        ASSERT_EQ(m.inningsBreakType, B::TeaBreak);
        engine::LogCapture log;
        EXPECT_FALSE(Innings(m, kUser, 150, 10, false, reported));
        EXPECT_EQ(m.inningsBreakType, B::StumpsCallOff);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Innings Break Type : 3"));
        EXPECT_FALSE(log.Contains("Overs Bowled :"));
        EXPECT_EQ(nlohmann::json::parse(m.ToJson())["inningsBreakType"], 3);
        EXPECT_TRUE(m.isCurrentDayCompleted);
        m.onStartNextSession("", "");
        EXPECT_EQ(m.currentDay, Day::Day2);
        EXPECT_EQ(m.inningsBreakType, B::None);
        EXPECT_EQ(m.OversForNextSession(), 10);
    }
}

TEST_F(TestMatchTest, FollowOnNeedsMoreThanTheMargin) {
    struct Case {
        int oversPerDay, margin;
    };
    for (const auto& c : {Case{15, 100}, Case{20, 100}, Case{30, 200}, Case{50, 200}, Case{45, 60},
                          Case{90, 200}}) {
        SCOPED_TRACE(c.oversPerDay);
        EXPECT_EQ(TestMatchManager::FollowOnMargin(c.oversPerDay), c.margin);
        for (int lead : {c.margin, c.margin + 1}) {
            heard = Heard{};
            SetUp();
            TestMatchManager m(kUser, kCpu, static_cast<uint8_t>(c.oversPerDay), false, Mode::Pro);
            Innings(m, kUser, 300 + lead);
            Innings(m, kCpu, 300);
            const bool offered = lead > c.margin;
            ASSERT_EQ(heard.followOn.size(), offered ? 1u : 0u) << "lead " << lead;
            if (offered) {
                EXPECT_EQ(heard.followOn.front(), std::make_pair(true, false));
            }
        }
    }
}

TEST_F(TestMatchTest, ComputerEnforcesTheFollowOnFourTimesInTen) {
    for (int draw = 0; draw < 10; ++draw) {
        SCOPED_TRACE(draw);
        heard = Heard{};
        SetUp();
        TestMatchManager m(kUser, kCpu, 20, false, Mode::Pro);
        m.followOnDraw = [draw] { return draw; };
        Innings(m, kCpu, 400);
        Innings(m, kUser, 150);
        ASSERT_EQ(heard.followOn.size(), 1u);
        EXPECT_EQ(heard.followOn.front(), std::make_pair(false, draw < 4));
        EXPECT_EQ(m.isFollowOnInnings, draw < 4);
        // The user's side bats again after a follow-on, the computer's otherwise.
        m.raiseSetBattingTeamEvent();
        ASSERT_EQ(heard.battingUser.size(), 1u);
        EXPECT_EQ(heard.battingUser.front(), draw < 4);
    }
}

TEST_F(TestMatchTest, ResultsAreDecidedByTheMatchNotTheClock) {
    struct Case {
        const char* name;
        std::function<bool(TestMatchTest&, TestMatchManager&)> play;  // true: match over
        bool draw, userWon;
        const char* margin;
        // Innings records left for the match summary (-1: not checked), and whether the last
        // is one still going at the close.
        int records = -1;
        bool lastOpen = false;
    };
    const Case cases[] = {
        {"equal totals after four innings",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 200);
             t.Innings(m, kCpu, 150);
             t.Innings(m, kUser, 100);
             m.raiseSetBattingTeamEvent();
             return t.Innings(m, kCpu, 150);
         },
         true, false, "match tied"},
        {"user ahead after four innings",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 200);
             t.Innings(m, kCpu, 150);
             t.Innings(m, kUser, 100);
             return t.Innings(m, kCpu, 120);
         },
         false, true, "won by 30 runs"},
        {"stumps on day 5 with the last innings open: a draw, not the leader's win",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 300);
             t.Innings(m, kCpu, 250);
             t.Innings(m, kUser, 200);
             m.raiseSetBattingTeamEvent();  // the fourth innings under way, as in a match
             m.currentDay = Day::Day5;
             m.inningsBreakType = GameLogic::TestMatchData::InningsBreakType::TeaBreak;
             return t.Break(m, kCpu, 40);
         },
         true, false, "match drawn", 4, true},
        {"innings defeat after a follow-on",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 400);
             t.Innings(m, kCpu, 150);
             m.onFollowonImposeDecision(true);
             return t.Innings(m, kCpu, 200);
         },
         false, true, "won by an innings and 50 runs"},
        {"innings defeat completed at day-5 stumps",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 400);
             t.Innings(m, kCpu, 150);
             m.onFollowonImposeDecision(true);
             m.currentDay = Day::Day5;
             m.isCurrentDayCompleted = true;
             return t.Innings(m, kCpu, 200);
         },
         false, true, "won by an innings and 50 runs"},
        {"follow-on side bowled out ahead at day-5 stumps: a draw, no sixth day",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 400);
             t.Innings(m, kCpu, 150);
             m.onFollowonImposeDecision(true);
             m.currentDay = Day::Day5;
             m.isCurrentDayCompleted = true;
             return t.Innings(m, kCpu, 300);
         },
         true, false, "match drawn", 3, false},
        {"behind after batting twice against one innings",
         [](TestMatchTest& t, TestMatchManager& m) {
             t.Innings(m, kUser, 100);
             t.Innings(m, kCpu, 300);
             return t.Innings(m, kUser, 150);
         },
         false, false, "won by an innings and 50 runs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard = Heard{};
        SetUp();
        TestMatchManager m(kUser, kCpu, 20, false, Mode::Pro);
        m.followOnDraw = [] { return 9; };
        EXPECT_TRUE(c.play(*this, m));
        EventManager::Instance().Update();
        auto r = Result();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->isDraw, c.draw);
        EXPECT_EQ(r->isUserWon, c.userWon);
        EXPECT_EQ(MatchMarginText(r->margin), c.margin);
        // The result screen names both sides, also for a draw at stumps.
        EXPECT_TRUE(r->winningTeam && r->loosingTeam);
        EXPECT_LE(static_cast<int>(m.currentDay), static_cast<int>(Day::Day5));
        if (c.records >= 0) {
            const auto& innings = m.GetInningsData();
            const auto n = std::count_if(innings.begin(), innings.end(),
                                         [](const auto& i) { return i != nullptr; });
            EXPECT_EQ(n, c.records);
            const auto& last = innings[static_cast<size_t>(c.records - 1)];
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last->inningsEndType == GameLogic::TestMatchData::InningsEndType::RainStopped,
                      c.lastOpen);
            if (c.lastOpen) {
                EXPECT_EQ(last->score, 40);
                EXPECT_EQ(last->battingTeamIndex, kCpu);
            }
        }
    }
}

TEST_F(TestMatchTest, TargetDeclarationAndPerInningsOvers) {
    TestMatchManager m(kUser, kCpu, 20, false, Mode::Pro);
    Innings(m, kUser, 250, 7);
    EXPECT_EQ(m.oversBowledInCurrentInnings, 0) << "counted per innings";
    EXPECT_EQ(m.oversBowledInCurrentDay, 7);
    const auto first = m.GetInningsData()[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->score, 250);
    EXPECT_EQ(first->battingTeamIndex, kUser);
    auto copy = std::make_shared<GameLogic::TestMatchData::TestMatchInningsData>();
    ASSERT_TRUE(copy->FromJson(first->ToJson()));
    EXPECT_EQ(copy->ToJson(), first->ToJson());
    engine::LogCapture log;
    EXPECT_FALSE(copy->FromJson(""));
    EXPECT_TRUE(log.Contains("TestMatchInningsData - Parsing data is NULL/Empty."));

    Innings(m, kCpu, 200);
    // The user bats again and leads: declaring is offered only while ahead.
    m.setBattingTeam(true);
    m.SetCurrentScore(0);
    EXPECT_TRUE(m.IsEligbileForDeclare());
    m.setBattingTeam(false);
    EXPECT_FALSE(m.IsEligbileForDeclare()) << "the computer's side is batting";
    EXPECT_FALSE(Innings(m, kUser, 80, 3, true));
    EXPECT_EQ(m.GetInningsData()[2]->inningsEndType,
              GameLogic::TestMatchData::InningsEndType::Declared);
    m.raiseSetBattingTeamEvent();
    EventManager::Instance().Update();
    EXPECT_EQ(heard.targets, std::vector<int>{131}) << "|330 - 200| + 1";
}

}  // namespace
