/*
 * Checks what network events hold when freshly built, how a prediction fixture turns its text
 * arguments into a date and team indexes, and how leaderboard rows sort. Game state is reset
 * around each test. The parameterised test answers team lookups itself, through a listener on the
 * event bus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "tests/support/GameReset.h"

namespace cricket::onlinetest {
namespace {

using namespace GameEvents::NetworkEvents;

class NetworkEventsTest : public ::testing::Test {
protected:
    void SetUp() override { testing::ResetGameState(); }
    void TearDown() override { testing::ResetGameState(); }
};

TEST_F(NetworkEventsTest, ResetStatesAndFixedTeamSlot) {
    GameResponse response;
    EXPECT_EQ(response.opponentXP, -1);
    EXPECT_EQ(response.tossResult, -1);
    EXPECT_EQ(response.opponentTeam, 13);
    EXPECT_FALSE(response.teamPlayers.has_value());
    response.opponentXP = 100;
    EXPECT_EQ(response.opponentLevel(), 2);

    GameRequestFromFriend request;
    EXPECT_EQ(request.bet, -1);
    EXPECT_EQ(request.friendXP, -1);
    EXPECT_EQ(request.friendTeam, -1);
    EXPECT_FALSE(request.friendPlayers.has_value());

    GameResponseFromFriend answer;
    EXPECT_EQ(answer.friendResponse, FriendGameResponse::None);
    EXPECT_EQ(answer.opponentTeam, 13);

    // None of these arguments is 13, so the slot comes from the type and not from the caller.
    EXPECT_EQ(RespondFriendGame("f1", true, 100, 5, 4, "T", {1, 2}).teamIndex, 13);
    EXPECT_EQ(MatchCompletedEvent(250).matchID, -1) << "the bet alone is a room match";
    EXPECT_EQ(MatchCompletedEvent(0, 1, 0, 40).matchID, 0);
    SendUserDetailsEvent details;
    EXPECT_EQ(details.name, "UnKnown");
    EXPECT_EQ(details.level, 1);
    EXPECT_EQ(details.url, "http://");
    EXPECT_EQ(ToString(LoginType::ContestReconnect), "ContestReconnect");
}

struct FixtureCase {
    const char* name;
    const char* matchId;
    const char* date;
    bool throws;
    int64_t expectedDate;  // UTC seconds, 0 when the date does not read
};
// googletest finds this by argument-dependent lookup; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class PredictionFixtureTest : public NetworkEventsTest,
                              public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(PredictionFixtureTest, ReadsIdDateAndTeams) {
    const FixtureCase& c = GetParam();
    auto answer = EventManager::EventDelegate<GameEvents::Data::TeamInfo::GetTeamIndexByName>::Bind(
        this, [](GameEvents::Data::TeamInfo::GetTeamIndexByName& q) {
            q.callBack(q.teamName == "Northport" ? 4 : -1);
        });
    // Listener and log capture must be in place before the fixture is built, as their effects are
    // checked right after its constructor returns.
    EventManager::Instance().AddListener(answer);
    engine::LogCapture log;
    if (c.throws) {
        EXPECT_THROW(PredictionFixture(c.matchId, "1", c.date, "Northport", "Nowhere"),
                     std::invalid_argument);
        return;
    }
    PredictionFixture f(c.matchId, "1", c.date, "Northport", "Nowhere");
    EXPECT_EQ(f.date, c.expectedDate);
    // An unreadable date does not throw: it leaves 0 and no success line.
    EXPECT_EQ(log.Contains("EndTime (success): "), c.expectedDate != 0);
    EXPECT_EQ(f.teamId[0], 4);
    EXPECT_EQ(f.teamId[1], -1);
    EXPECT_EQ(f.teamNames[1], "Nowhere");
    EXPECT_EQ(f.roundNumber, "1");
}

// The first case reads as UTC: 17696 days * 86400 + 66600 seconds = 1529001000. The id must be
// numeric to its last character, so "7a" throws instead of giving 7. The generated names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PredictionFixtureTest,
    ::testing::Values(FixtureCase{"exact", "7", "14/06/2018 18:30", false, 1529001000},
                      FixtureCase{"seconds_added", "7", "14/06/2018 18:30:00", false, 0},
                      FixtureCase{"single_digit_day", "7", "4/06/2018 18:30", false, 0},
                      FixtureCase{"no_such_day", "7", "31/02/2018 18:30", false, 0},
                      FixtureCase{"id_not_a_number", "7a", "14/06/2018 18:30", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkEventsTest, RowsSortByRank) {
    std::vector<LeaderboardData> rows{
        {3, "10", "c", "u3", ""}, {1, "30", "a", "u1", ""}, {2, "20", "b", "u2", ""}};
    // Scores fall as ranks rise here, so an ascending sort by score would put u3 first, not u1.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows.front().userid, "u1");
    EXPECT_EQ(rows.front().score, 30);
    EXPECT_THROW(LeaderboardData(1, "12x", "n", "u", ""), std::invalid_argument);
}

}  // namespace
}  // namespace cricket::onlinetest
