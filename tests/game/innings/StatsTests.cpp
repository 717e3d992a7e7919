// Records, overs figures and roles of a single session.
#include <cmath>

#include "InningsFixture.h"
#include "game/match/innings/PlayerSession.h"

namespace cricket::test {
namespace {

// Checks the arithmetic and state changes of the records behind an innings, without a match or a
// manager around them. The session tests make a role available on a PlayerSession or TeamSession
// and then write to the record that comes with it. The stats tests work on bare BattingStats and
// BowlingStats objects, and the last one compares the info objects used for ranking.
// HattrickCounter counts hat-trick events on the shared event manager for as long as it lives.
struct HattrickCounter {
    int count = 0;
    void On(HattrickEvent&) { ++count; }
    HattrickCounter() {
        EventManager::Instance().AddListener<HattrickEvent>(this, &HattrickCounter::On);
    }
    // The event manager was given a pointer to this object, so the listener has to go before the
    // object does.
    ~HattrickCounter() {
        EventManager::Instance().RemoveListener<HattrickEvent>(this, &HattrickCounter::On);
    }
};

TEST(GameSessionTest, OversFromBalls) {
    struct Case {
        // The digit after the point counts balls, not tenths of an over: 14 balls are 2 overs and
        // 2 balls, written 2.2, and 119 are 19.5.
        int balls;
        float overs;
    } cases[] = {{14, 2.2f}, {6, 1.0f}, {0, 0.0f}, {5, 0.5f}, {119, 19.5f}, {120, 20.0f}};
    for (const auto& c : cases) {
        Sessions::PlayerSession s(nullptr, 1);
        s.SetSessionAvailable(SessionType::Batting, true);
        s.battingInfo->ballsFaced = static_cast<int16_t>(c.balls);
        EXPECT_FLOAT_EQ(s.GetOversFaced(), c.overs) << c.balls;
    }
    Sessions::PlayerSession b(nullptr, 2);
    b.SetSessionAvailable(SessionType::Bowling, true);
    b.bowlingInfo->oversBowled = 3;
    b.bowlingInfo->noOfBallsBowledInCurrentOver = 2;
    EXPECT_FLOAT_EQ(b.GetOversBowled(), 3.2f);
    // Three overs of six and two more balls: 3 * 6 + 2 = 20.
    EXPECT_EQ(b.GetOversBowledInBalls(), 20);
}

TEST(GameSessionTest, OverCompletedAnswersOncePerOver) {
    Sessions::PlayerSession s(nullptr, 1);
    s.SetSessionAvailable(SessionType::Bowling, true);
    std::vector<bool> seen;
    // Thirteen balls cover two complete overs and the first ball of a third, so the answer must
    // also fall back to false after each over.
    for (int ball = 1; ball <= 13; ++ball) {
        s.bowlingInfo->numberOfBallsBowled(1);
        seen.push_back(s.IsOverCompleted());
    }
    std::vector<bool> expected(13, false);
    // The indexes count from 0, so 5 and 11 are the sixth and twelfth balls.
    expected[5] = expected[11] = true;
    EXPECT_EQ(seen, expected);
}

TEST(GameSessionTest, RolesKeepOrDropRecords) {
    Sessions::PlayerSession player(nullptr, 1);
    player.SetSessionAvailable(SessionType::Batting, true);
    player.battingInfo->runsScored = 30;
    player.SetSessionAvailable(SessionType::Bowling, true);
    // A player holds one role's record at a time: taking up bowling drops the batting record with
    // its 30 runs, and commonStats then points to the bowling record itself.
    EXPECT_EQ(player.battingInfo, nullptr);
    ASSERT_NE(player.bowlingInfo, nullptr);
    EXPECT_EQ(player.commonStats, player.bowlingInfo);

    // A team keeps its batting total when it bowls, and loses its bowling record when it bats.
    Sessions::TeamSession team(nullptr, 1, "T", "T", std::vector<int>(11, 0), nullptr, nullptr);
    // The qualified name calls the GameSession version directly, even where TeamSession has its
    // own function of that name.
    team.GameSession::SetSessionAvailable(SessionType::Batting, false);
    team.battingInfo->runsScored = 150;
    team.GameSession::SetSessionAvailable(SessionType::Bowling, false);
    ASSERT_NE(team.battingInfo, nullptr);
    EXPECT_EQ(team.battingInfo->runsScored, 150);
    team.bowlingInfo->runsGiven = 20;
    team.GameSession::SetSessionAvailable(SessionType::Batting, false);
    EXPECT_EQ(team.bowlingInfo, nullptr);
    EXPECT_EQ(team.battingInfo->runsScored, 150);

    // Ended only after EndSession, and no longer once made available again.
    Sessions::PlayerSession s(nullptr, 3);
    s.SetSessionAvailable(SessionType::Batting, true);
    EXPECT_FALSE(s.IsSessionEnded(SessionType::Batting));
    s.StartSession(SessionType::Batting);
    EXPECT_FALSE(s.IsSessionEnded(SessionType::Batting));
    s.EndSession(SessionType::Batting);
    EXPECT_TRUE(s.IsSessionEnded(SessionType::Batting));
    // Ending the session also clears the active role.
    EXPECT_EQ(s.activeSession, SessionType::None);
    s.SetSessionAvailable(SessionType::Batting, true);
    EXPECT_FALSE(s.IsSessionEnded(SessionType::Batting));
}

TEST(StatsTest, RunsOffTheBatCountBoundaries) {
    struct Case {
        std::vector<int> strokes;
        // A stroke of 5 counts as a four and one of 7 as a six, while a 3 is no boundary. So 6, 1,
        // 3, 0 gives 10 runs with a single six.
        int runs, fours, sixes;
    } cases[] = {{{4, 4}, 8, 2, 0},
                 {{5}, 5, 1, 0},
                 {{7}, 7, 0, 1},
                 {{6, 1, 3, 0}, 10, 0, 1},
                 {{2, 4, 6}, 12, 1, 1}};
    for (const auto& c : cases) {
        BattingStats b;
        for (int s : c.strokes) b.RunsScored(static_cast<int16_t>(s));
        EXPECT_EQ(b.runsScored, c.runs);
        EXPECT_EQ(b.foursScored, c.fours);
        EXPECT_EQ(b.sixesScored, c.sixes);
    }
}

TEST(StatsTest, RunsGivenDotsAndMaidens) {
    BowlingStats s;
    s.RunsGiven(0);
    EXPECT_EQ(s.runsGiven, 0);
    EXPECT_EQ(s.dotBallsBowled, 1);
    EXPECT_FALSE(s.isNotMaidenOver);
    s.RunsGiven(1);
    EXPECT_TRUE(s.isNotMaidenOver);
    // A negative amount takes runs back: 0 + 1 - 2 = -1. It is not a dot ball, so that count stays
    // at 1.
    s.RunsGiven(-2);
    EXPECT_EQ(s.runsGiven, -1);
    EXPECT_EQ(s.dotBallsBowled, 1);

    BowlingStats maiden;
    // The sixth ball closes the over by itself: the ball count returns to 0, and with no runs
    // given the over is a maiden.
    for (int i = 0; i < 6; ++i) maiden.numberOfBallsBowled(1);
    EXPECT_EQ(maiden.oversBowled, 1);
    EXPECT_EQ(maiden.maidenOversBowled, 1);
    EXPECT_EQ(maiden.noOfBallsBowledInCurrentOver, 0);

    BowlingStats spoilt;
    spoilt.RunsGiven(1);
    for (int i = 0; i < 6; ++i) spoilt.numberOfBallsBowled(1);
    EXPECT_EQ(spoilt.oversBowled, 1);
    EXPECT_EQ(spoilt.maidenOversBowled, 0);
    // The mark is cleared when the over closes, so runs in one over don't spoil the next as a
    // maiden.
    EXPECT_FALSE(spoilt.isNotMaidenOver);
}

TEST(StatsTest, HatTrickRaisesOnceAndRestarts) {
    EventManager::Instance().Release();
    // Created after the release, so that its listener is registered on the emptied event manager.
    HattrickCounter counter;
    BowlingStats s;
    std::vector<int> stored;
    for (int v : {1, 2, 3}) {
        s.WicketsOnHatTrick(v);
        stored.push_back(s.WicketsOnHatTrick());
    }
    // Storing 3 raises the event and puts the count back to 0. The event arrives during the call,
    // as nothing here updates the event manager.
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(counter.count, 1);
}

TEST(StatsTest, HalfCenturyTargets) {
    BattingStats b;
    b.runsScored = 49;
    EXPECT_FALSE(b.isNextHalfCenturyTargetReached());
    EXPECT_EQ(b.nextHalfCenturyTarget, 50);
    b.RunsScored(1);
    // Asking changes the record: the answer is true once at 50, the target moves on to 100, and
    // the same question is then false.
    EXPECT_TRUE(b.isNextHalfCenturyTargetReached());
    EXPECT_EQ(b.nextHalfCenturyTarget, 100);
    EXPECT_FALSE(b.isNextHalfCenturyTargetReached());

    BattingStats late;
    late.runsScored = 120;
    // A record first asked at 120 does not report the 50 and 100 it has passed. Its target moves
    // straight to 150.
    EXPECT_FALSE(late.isNextHalfCenturyTargetReached());
    EXPECT_EQ(late.nextHalfCenturyTarget, 150);
}

TEST(StatsTest, EconomyIsWholeRunsPerCompletedOver) {
    struct Case {
        int runs, overs, balls;
        // The division drops the fraction and ignores an unfinished over: 27 runs in 4.3 overs is
        // 27 / 4 = 6. With no completed over the result is 0, not a division by zero.
        float economy;
    } cases[] = {{13, 2, 0, 6.0f}, {13, 0, 5, 0.0f}, {27, 4, 3, 6.0f}, {0, 3, 0, 0.0f}};
    for (const auto& c : cases) {
        BowlingStats s;
        s.runsGiven = static_cast<int16_t>(c.runs);
        s.oversBowled = static_cast<uint8_t>(c.overs);
        s.noOfBallsBowledInCurrentOver = static_cast<uint8_t>(c.balls);
        EXPECT_FLOAT_EQ(s.economyRate(), c.economy)
            << c.runs << " in " << c.overs << "." << c.balls;
    }
}

TEST(StatsTest, InfoOrdering) {
    auto bat = [](int runs, int balls) {
        BatsmanInfo i;
        i.battingInfo = std::make_shared<BattingStats>();
        i.battingInfo->runsScored = static_cast<int16_t>(runs);
        i.battingInfo->ballsFaced = static_cast<int16_t>(balls);
        return i;
    };
    EXPECT_GT(bat(40, 40).CompareTo(bat(12, 5)), 0);
    EXPECT_GT(bat(40, 40).CompareTo(bat(40, 50)), 0);  // strike rate 100 above 80
    EXPECT_LT(bat(0, 0).CompareTo(bat(0, 4)), 0);      // not-a-number sorts lowest
    // Two records without a ball faced must compare as equal, although their strike rates are not
    // numbers, or sorting would have no consistent order.
    EXPECT_EQ(bat(0, 0).CompareTo(bat(0, 0)), 0);

    auto bowl = [](int wickets, int runs, int overs) {
        BowlerInfo i;
        i.bowlingInfo = std::make_shared<BowlingStats>();
        i.bowlingInfo->_wicketsTaken = static_cast<uint8_t>(wickets);
        i.bowlingInfo->runsGiven = static_cast<int16_t>(runs);
        i.bowlingInfo->oversBowled = static_cast<uint8_t>(overs);
        return i;
    };
    // Wickets are compared first, so three for 40 ranks above two for 10.
    EXPECT_GT(bowl(3, 40, 4).CompareTo(bowl(2, 10, 4)), 0);
    EXPECT_GT(bowl(2, 30, 4).CompareTo(bowl(2, 20, 4)), 0);  // economy 7 above 5
}

}  // namespace
}  // namespace cricket::test
