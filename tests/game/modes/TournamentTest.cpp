// The tournament mode: groups and fixtures, the made-up scorecards, the points tables, the
// knock-out stages up to the champion, the stored progress text and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/modes/TournamentMode.h"
#include "tests/support/GameReset.h"

namespace cricket::tournamenttest {
namespace {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameLogic::TournamentMode;

// E comes first because it cannot be deduced and is named at the call, while F is deduced from the
// lambda passed in.
template <class E, class F>
void Listen(const void* token, F&& f) {
    EventManager::Instance().AddListener<E>(
        EventManager::EventDelegate<E>::Bind(token, std::forward<F>(f)));
}

// Builds a definition in code, by default a single round robin, no quarter-finals and the top two
// of a pool to the semi-finals. With PickTopPool the count is taken per pool: 2 from each of two
// groups gives four teams and two fixtures. IgnoreTeamIfMyTeam is -1, which matches none of the
// team numbers used here, so no team is replaced unless a test sets it.
std::shared_ptr<TournamentData> Definition(
    int16_t id, const std::string& teams, int16_t groups,
    TournamentStageType quarters = TournamentStageType::None, int16_t quarterCount = 0,
    TournamentStageType semis = TournamentStageType::PickTopPool, int16_t semiCount = 2) {
    auto t = std::make_shared<TournamentData>();
    t->ID = id;
    t->Title = "T" + std::to_string(id);
    t->Teams = teams;
    t->Groups = groups;
    t->IgnoreTeamIfMyTeam = -1;
    t->LeaugesType = TournamentStageType::Round_Robin;
    t->QuarterFinals = quarters;
    t->QuartersMatches = quarterCount;
    t->SemiFinals = semis;
    t->SemisMatches = semiCount;
    return t;
}

// Reads the game's own tournament list. A file that is missing or malformed makes parse throw, and
// a missing key makes at() throw, so the test fails there instead of running on an empty list.
std::vector<std::shared_ptr<TournamentData>> ProjectTournaments() {
    std::ifstream in(testing::ProjectResources() + "/resources/GameData/GameContent.json");
    const auto j = nlohmann::json::parse(in);
    std::vector<std::shared_ptr<TournamentData>> out;
    for (const auto& t : j.at("TournamentInfo"))
        out.push_back(std::make_shared<TournamentData>(TournamentData::FromJson(t)));
    return out;
}

// Reads the progress text under the mode's own key, the prefix followed by the tournament's ID.
// The tests take an empty answer to mean that no progress is kept.
std::string Stored(int id) {
    return SaveManager::GetString(TournamentMode::kPrefKey + std::to_string(id), "");
}

// Runs one mode object without a scene. The listeners stand in for the team data the mode asks for
// and record what it reports, so a test can drive the mode by events or by direct calls and then
// compare the fields below.
class TournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        // A fixed seed makes the random draws the same in every run, so a failure can be repeated.
        engine::Random::InitState(7);
        mode.Initialize(GameMode::Tournament);
        mode.RegisterEvents();
        // Every team's eleven rated by its index.
        Listen<Data::TeamInfo::GetTeamPlayersData>(
            this, [this](Data::TeamInfo::GetTeamPlayersData& e) {
                // The list lives in this listener's frame and is passed by address, so the
                // callback has to finish with it before it returns.
                Data::PlayerDataList eleven;
                for (int i = 0; i < 11; ++i) {
                    auto p = std::make_shared<PlayerData>();
                    p->BattingRating = static_cast<float>(ratingOf(e.teamIndex));
                    p->BowlingRating = p->BattingRating;
                    eleven.push_back(p);
                }
                if (e.callBack) e.callBack(&eleven);
            });
        Listen<TournamentStageCompleted>(this, [this](TournamentStageCompleted& e) {
            stages.emplace_back(e.stage, e.isUserExists);
        });
        // The stage is asked for while the report is being handled, and a winner is noted only if
        // that stage is the final; a later such report overwrites an earlier one. The local can be
        // captured by reference because EventAsync runs its listeners before it returns.
        Listen<OnTournamentMatchComplete>(this, [this](OnTournamentMatchComplete& e) {
            int stage = -1;
            EventAsync(GetCurrentStage([&](TournamentStage s) { stage = ToInt(s); }));
            if (stage == ToInt(TournamentStage::Finals)) champion = e.winnerTeam;
            ++recorded;
        });
        Listen<GameSettingsEvent>(this, [this](GameSettingsEvent& e) {
            // Events that read settings, or that carry no pairs, are passed over; what remains are
            // writes, and the latest value of a key wins.
            if (e.IsGetEvent() || !e.KeyPairs()) return;
            for (auto& p : *e.KeyPairs()) settings[p.key] = p.val;
        });
    }
    void TearDown() override {
        // The mode's listeners are taken out while the mode still lives; as a member it is
        // destroyed after TearDown.
        mode.UnRegisterEvents();
        testing::ResetGameState();
    }
    // SetTournaments has to come first, since SelectTournament finds the ID among the definitions
    // it kept and returns false for one that was left out.
    void Use(const std::vector<std::shared_ptr<TournamentData>>& list, int16_t id) {
        mode.SetTournaments(list);
        ASSERT_TRUE(mode.SelectTournament(id));
    }
    // Delivers the events still queued, so that the recorded stages, champion and match count are
    // up to date before a test reads them.
    static void Drain() { EventManager::Instance().Update(); }
    // Gives the fixture to be played next, or null once the index has run past the list, which is
    // how the tests tell that a tournament is over. The pointer belongs to the mode's list, and
    // that list is replaced when a stage ends, so tests copy the fixture if they need it after a
    // result.
    const LeagueInfo* Current() const {
        if (mode.currentLeagueID >= static_cast<int>(mode.leagues.size())) return nullptr;
        return mode.leagues[static_cast<size_t>(mode.currentLeagueID)].get();
    }
    // Settles the user's fixtures as won or lost until the tournament is over.
    int PlayOut(bool userWins) {
        int played = 0;
        // The cap of 200 turns a tournament that does not end into a failed check instead of an
        // endless loop.
        while (Current() && played < 200) {
            // The mode settles the fixtures of other teams by itself, so whenever it stops and
            // waits, the fixture must be one of the user's.
            EXPECT_TRUE(Current()->Involves(mode.userNation));
            EventAsync(AutoPlayUserMatchEvent(userWins));
            ++played;
        }
        Drain();
        return played;
    }

    // Ratings run from 40 to 89 and depend on the team number alone: team 12 gets 52, team 60 gets
    // 50.
    std::function<int(int)> ratingOf = [](int team) { return 40 + team % 50; };
    TournamentMode mode;
    // The stages in the order they were reported complete, each with the flag telling whether the
    // user's team is still in.
    std::vector<std::pair<TournamentStage, bool>> stages;
    std::map<GameSettingType, int> settings;
    // Stays -1 until a final is reported, so -1 at the end means that no champion was named.
    int16_t champion = -1;
    int recorded = 0;
};

// ---- Groups and fixtures ----------------------------------------------------------------------

TEST_F(TournamentTest, GroupsAndRoundRobinFixturesFollowTheDefinition) {
    // The fixture count is groups x n(n-1)/2 for n teams a group. Twelve teams in two groups give
    // 2 x 15 = 30, and 60 when played twice. Ten teams in three groups give 10 / 3 = 3 a group
    // with one team left over, so 3 x 3 = 9. Eight in four groups give 4 x 1 = 4.
    struct Case {
        const char* teams;
        int16_t groups;
        TournamentStageType league;
        size_t perGroup, fixtures;
    } cases[] = {
        {"1_2_3_4_5_6_7_8_9_10_11_12", 2, TournamentStageType::Round_Robin, 6, 30},
        {"1_2_3_4_5_6_7_8_9_10_11_12", 2, TournamentStageType::Double_Round_Robin, 6, 60},
        {"1_2_3_4_5_6_7_8_9_10", 3, TournamentStageType::Round_Robin, 3, 9},
        {"1_2_3_4_5_6_7_8", 4, TournamentStageType::Round_Robin, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teams + std::string(" in ") + std::to_string(c.groups));
        // One semi-finalist per group is a number that even the groups of two can supply, so none
        // of the definitions is refused.
        auto t = Definition(1, c.teams, c.groups, TournamentStageType::None, 0,
                            TournamentStageType::PickTopPool, 1);
        t->LeaugesType = c.league;
        Use({t}, 1);
        // MakeGroups is called directly, without StartTournament, so the user's team has to be set
        // by hand.
        mode.userNation = 1;
        mode.MakeGroups();
        ASSERT_EQ(mode.groupsInfo.size(), static_cast<size_t>(c.groups));
        ASSERT_EQ(mode.poolTables.size(), static_cast<size_t>(c.groups));
        // Shared by all groups of a case, so a team drawn into two groups fails on its second
        // insert.
        std::set<int16_t> seen;
        for (size_t g = 0; g < mode.groupsInfo.size(); ++g) {
            const auto& group = *mode.groupsInfo[g];
            EXPECT_EQ(group.name, std::string("Group ") + static_cast<char>('A' + g));
            ASSERT_EQ(group.teamIndices.size(), c.perGroup);
            EXPECT_EQ(mode.poolTables[g]->groupName, group.name);
            for (size_t i = 0; i < c.perGroup; ++i) {
                // Before any result a table lists its teams in the order of the group.
                EXPECT_EQ(mode.poolTables[g]->pool[i].first, group.teamIndices[i]);
                EXPECT_TRUE(seen.insert(group.teamIndices[i]).second) << "a team in two groups";
            }
        }
        ASSERT_EQ(mode.leagues.size(), c.fixtures);
        // Positions i, j, then the groups in order: A0-A1, B0-B1, A0-A2, ...
        const auto& a = mode.groupsInfo[0]->teamIndices;
        EXPECT_EQ(mode.leagues[0]->team1, a[0]);
        EXPECT_EQ(mode.leagues[0]->team2, a[1]);
        if (c.groups > 1) {
            EXPECT_EQ(mode.leagues[1]->team1, mode.groupsInfo[1]->teamIndices[0]);
        }
        // The second round repeats the first with the sides in the same places: of 60 fixtures,
        // number 30 equals number 0.
        if (c.league == TournamentStageType::Double_Round_Robin) {
            for (size_t i = 0; i < c.fixtures / 2; ++i) {
                EXPECT_EQ(mode.leagues[i]->team1, mode.leagues[i + c.fixtures / 2]->team1);
                EXPECT_EQ(mode.leagues[i]->team2, mode.leagues[i + c.fixtures / 2]->team2);
            }
        }
    }
}

TEST_F(TournamentTest, TheUsersTeamReplacesTheIgnoredTeamOrPlaysNothing) {
    auto t = Definition(1, "1_2_3_4", 1, TournamentStageType::None, 0,
                        TournamentStageType::PickTopPool, 4);
    // The user's team 12 is not in the list, so it takes the place of team 3. All four of the
    // single pool go on to the semi-finals.
    t->IgnoreTeamIfMyTeam = 3;
    Use({t}, 1);
    mode.StartTournament(12, 2);
    ASSERT_EQ(mode.groupsInfo.size(), 1u);
    const auto& teams = mode.groupsInfo[0]->teamIndices;
    EXPECT_NE(std::find(teams.begin(), teams.end(), 12), teams.end());
    EXPECT_EQ(std::find(teams.begin(), teams.end(), 3), teams.end());
    // The user's fixture applied: its teams and overs written, the progress stored.
    ASSERT_TRUE(Current());
    EXPECT_TRUE(Current()->Involves(12));
    // Indexing a map adds a 0 for a missing key, so a setting that was not written shows up as 0
    // and fails the comparison.
    EXPECT_EQ(settings[GameSettingType::TeamA], 12);
    EXPECT_EQ(settings[GameSettingType::Overs], 2);
    EXPECT_FALSE(Stored(1).empty());

    // Without the ignored team in the list the whole tournament is played out at the start.
    t->IgnoreTeamIfMyTeam = 99;
    // The definition is shared with the mode, so the new value reaches it without another
    // SetTournaments. What the first start reported is cleared to leave just the second run.
    stages.clear();
    champion = -1;
    mode.StartTournament(12, 2);
    Drain();
    // With no fixture for team 12 there is nothing to wait for, so StartTournament settles
    // everything down to the final.
    EXPECT_EQ(Current(), nullptr);
    ASSERT_EQ(stages.size(), 3u) << "league, semi-finals, final";
    EXPECT_EQ(stages[0], std::make_pair(TournamentStage::Leagues, false));
    EXPECT_EQ(stages[2].first, TournamentStage::Finals);
    EXPECT_NE(champion, -1);
    // Reaching the end removes the stored progress, so a finished tournament cannot be continued.
    EXPECT_TRUE(Stored(1).empty());
}

// ---- Simulated fixtures -----------------------------------------------------------------------

TEST_F(TournamentTest, MadeUpScorecardsAreAlwaysPlausible) {
    for (int overs : {1, 2, 5, 20}) {
        // MakeScorecard takes the length of the innings from this field, so it is set before the
        // cards are drawn.
        mode.totalOversInMatch = overs;
        for (int i = 0; i < 400; ++i) {
            // The cards are random, hence 400 draws for each length. The last argument says
            // whether the first team wins, and alternating it covers both sides.
            const MatchResult m = mode.MakeScorecard(1, 2, i % 2 == 0);
            const auto& w = m.winnerTeam;
            const auto& l = m.looserTeam;
            SCOPED_TRACE(m.ToString());
            EXPECT_EQ(w.teamId, i % 2 == 0 ? 1 : 2);
            // Strictly less: a made-up match does not end in a tie.
            EXPECT_LT(l.score, w.score);
            // Exactly one of the two sides bats second.
            EXPECT_NE(w.isChasing, l.isChasing);
            EXPECT_GE(w.wicketsFell, 4);
            EXPECT_GE(l.wicketsFell, 6);
            for (const auto* s : {&w, &l}) {
                EXPECT_LE(s->wicketsFell, 10);
                if (s->wicketsFell == 10) {
                    // A side that is all out may have used fewer balls, but at least 4.5 an over,
                    // rounded down: 4 to 6 balls for one over, 22 to 30 for five. A side with
                    // wickets left must have faced the full innings.
                    EXPECT_GE(s->ballPlayed, static_cast<int>(4.5 * overs));
                    EXPECT_LE(s->ballPlayed, 6 * overs);
                } else {
                    EXPECT_EQ(s->ballPlayed, 6 * overs);
                }
            }
        }
    }
}

// ---- Tables -----------------------------------------------------------------------------------

TEST_F(TournamentTest, PointsTablesCountWinsTiesAndOrderByPointsThenAverage) {
    Use({Definition(1, "1_2_3_4", 1)}, 1);
    mode.totalOversInMatch = 2;
    // The table is built by hand in the order 1, 2, 3, 4, so each later change of place comes from
    // the results alone.
    auto pool = std::make_shared<PoolTableGroup>();
    pool->groupName = "Group A";
    for (int16_t t : {1, 2, 3, 4}) pool->pool.emplace_back(t, TeamStats{});
    mode.poolTables = {pool};
    // Takes team, runs and balls for the winner and then for the loser. The wickets are fixed at 3
    // and 5, as the table checks do not look at them.
    auto result = [](int16_t w, int ws, int wb, int16_t l, int ls, int lb) {
        MatchResult m;
        m.SetWinnerDetails(w, ws, 3, wb, false);
        m.SetLooserDetails(l, ls, 5, lb, false);
        return m;
    };
    // Equal scores make a tie even though the card has a winner's and a loser's place; both teams
    // get one point.
    mode.UpdatePoolTable(result(3, 20, 12, 4, 20, 12));  // a tie
    for (int16_t t : {3, 4}) {
        EXPECT_EQ(pool->Find(t)->points, 1);
        EXPECT_EQ(pool->Find(t)->matchesTie, 1);
    }
    // Equal in points and average, 3 and 4 keep their order ahead of the pointless.
    EXPECT_EQ(pool->pool[0].first, 3);
    EXPECT_EQ(pool->pool[1].first, 4);
    mode.UpdatePoolTable(result(2, 24, 12, 1, 12, 12));
    EXPECT_EQ(pool->pool[0].first, 2) << "two points for a win";
    EXPECT_EQ(pool->Find(2)->matchesWon, 1);
    EXPECT_EQ(pool->Find(1)->matchesLost, 1);
    // The average is runs per ball scored minus runs per ball conceded: 24/12 - 12/12 = 1 for team
    // 2 and -1 for team 1.
    EXPECT_FLOAT_EQ(pool->Find(2)->average, 24.0f / 12 - 12.0f / 12);
    EXPECT_FLOAT_EQ(pool->Find(1)->average, 12.0f / 12 - 24.0f / 12);
    mode.UpdatePoolTable(result(1, 30, 6, 3, 10, 12));
    // 1 and 2 on two points: 1's latest average (30/6 - 10/12) leads; of 3 and 4 on one
    // point, 3's latest average (10/12 - 30/12) now puts it last.
    EXPECT_EQ(pool->pool[0].first, 1);
    EXPECT_EQ(pool->pool[1].first, 2);
    EXPECT_EQ(pool->pool[2].first, 4);
    EXPECT_EQ(pool->pool[3].first, 3);
    // UpdatePoolTable also keeps the result itself, one entry per call, the tie included.
    EXPECT_EQ(mode.mResults.size(), 3u);
}

TEST_F(TournamentTest, ASideWithNoBallsOrNoOversCountsZeroAndTheTextStaysReadable) {
    Use({Definition(1, "1_2_3", 1)}, 1);
    // Overs of 0 and balls of 0 would both be divisors. In floating point 10/0 gives inf and 0/0
    // gives nan, and either one would spoil the sorting of the table and the stored text.
    for (int overs : {0, 2}) {
        SCOPED_TRACE(overs);
        mode.StartTournament(1, overs);
        ASSERT_TRUE(Current());
        MatchResult m;
        m.SetWinnerDetails(Current()->team1, 10, 0, 0, false);  // no ball faced
        m.SetLooserDetails(Current()->team2, 0, 10, 0, false);
        mode.RecordResult(m);
        // Writes the progress text that is read back just below, with the averages of the match
        // just recorded.
        mode.ApplyCurrentFixture();
        for (const auto& row : mode.poolTables[0]->pool)
            EXPECT_TRUE(std::isfinite(row.second.average));
        const std::string text = Stored(1);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        // Reading the text back is the stricter check, since the loader refuses numbers that are
        // not finite.
        EXPECT_TRUE(mode.LoadProgression(1)) << text;
    }
}

// ---- Knock-out stages -------------------------------------------------------------------------

TEST_F(TournamentTest, TopOfPoolsMeetFirstAgainstLast) {
    Use({Definition(1, "1_2_3_4_5_6_7_8", 2, TournamentStageType::PickTopPool, 2,
                    TournamentStageType::PickFromWinners, 0)},
        1);
    mode.userNation = 1;
    mode.MakeGroups();
    // The picks are taken before the stage is completed, from the same tables the mode will use.
    // No match has been played, so the order in the table decides.
    const auto a = mode.poolTables[0]->PickTopTeam(2);
    const auto b = mode.poolTables[1]->PickTopTeam(2);
    // Ends the group stage directly, without playing its fixtures.
    mode.OnStageComplete();
    ASSERT_EQ(mode.currentStage, TournamentStage::Quarters);
    ASSERT_EQ(mode.leagues.size(), 2u);
    // The picks line up as a0, a1, b0, b1 and are paired from the outside in: a0 meets b1 and a1
    // meets b0, so teams of one pool do not meet at once.
    EXPECT_EQ(mode.leagues[0]->team1, a[0]);
    EXPECT_EQ(mode.leagues[0]->team2, b[1]);
    EXPECT_EQ(mode.leagues[1]->team1, a[1]);
    EXPECT_EQ(mode.leagues[1]->team2, b[0]);
    // The list is kept in the order of the fixtures, two entries to a match, not in the order of
    // the picks.
    EXPECT_EQ(mode.quarters, (std::vector<int16_t>{a[0], b[1], a[1], b[0]}));
    // With an odd number, 1 meets 3 and 2 is left without an opponent, giving one fixture.
    EXPECT_EQ(TournamentMode::PrepareMatches({1, 2, 3}).size(), 1u) << "the middle team waits";
}

TEST_F(TournamentTest, PlayOffsSendTheFirstWinnerToTheFinalAndItsLoserToTheEliminator) {
    Use({Definition(4, "1_2_3_4", 1, TournamentStageType::Playoffs_Knockout, 4,
                    TournamentStageType::PickFromWinners, 0)},
        4);
    // Team 99 is in no group, so none of the fixtures belongs to the user and the test can record
    // each result itself.
    mode.userNation = 99;
    mode.MakeGroups();
    // Puts the teams in a known order, so the pairings can be checked by number instead of
    // following the draw.
    mode.poolTables[0]->pool = {{1, {}}, {2, {}}, {3, {}}, {4, {}}};
    mode.OnStageComplete();
    ASSERT_EQ(mode.leagues.size(), 2u);
    // Play-offs pair first with third and second with fourth, unlike the first-against-last
    // pairing of the top-of-pool stage.
    EXPECT_EQ(mode.leagues[0]->team1, 1);
    EXPECT_EQ(mode.leagues[0]->team2, 3);
    EXPECT_EQ(mode.leagues[1]->team1, 2);
    EXPECT_EQ(mode.leagues[1]->team2, 4);
    mode.RecordResult(mode.MakeScorecard(1, 3, true));   // 1 to the final, 3 to the eliminator
    mode.RecordResult(mode.MakeScorecard(2, 4, false));  // 4 to the eliminator
    // Recording the last fixture of a stage moves the mode on by itself, with no call to
    // OnStageComplete. Teams 3 and 4 meet because 1 is already in the final and 2 is out.
    ASSERT_EQ(mode.currentStage, TournamentStage::SemiFinals);
    ASSERT_EQ(mode.leagues.size(), 1u);
    EXPECT_EQ(mode.leagues[0]->team1, 3);
    EXPECT_EQ(mode.leagues[0]->team2, 4);
    mode.RecordResult(mode.MakeScorecard(3, 4, true));
    // Team 3 has won the eliminator and now meets team 1, the winner of the first play-off, again.
    ASSERT_EQ(mode.currentStage, TournamentStage::Finals);
    ASSERT_EQ(mode.leagues.size(), 1u);
    EXPECT_EQ(mode.leagues[0]->team1, 1);
    EXPECT_EQ(mode.leagues[0]->team2, 3);
}

// Every tournament of the game's data is played to its champion, whether the user wins or
// loses every match; a stage of type None hands on to the next stage's own fixtures.
TEST_F(TournamentTest, EveryProjectTournamentReachesItsChampion) {
    const auto list = ProjectTournaments();
    // Guards against a short or empty list, with which the loop below would pass without testing
    // much.
    ASSERT_GE(list.size(), 5u);
    std::set<int> groupCounts;
    for (const auto& t : list) {
        for (bool userWins : {true, false}) {
            SCOPED_TRACE(t->Title + (userWins ? " won" : " lost"));
            // The list is handed over again in each round, so a round does not build on the
            // definitions held by the one before.
            mode.SetTournaments(list);
            ASSERT_TRUE(mode.SelectTournament(t->ID)) << "refused";
            groupCounts.insert(t->Groups);
            stages.clear();
            champion = -1;
            // Taking a team from the tournament's own list makes sure that the user has fixtures
            // to play.
            const int16_t user = mode.TeamsOfTournament(*t).front();
            mode.StartTournament(user, 1);
            // Even a user who loses everything plays at least one match before the rest is
            // settled.
            EXPECT_GE(PlayOut(userWins), 1);
            ASSERT_FALSE(stages.empty());
            EXPECT_EQ(stages.back().first, TournamentStage::Finals);
            EXPECT_NE(champion, -1);
            // Winning every match has to lead to the title. For a user who loses, it is enough
            // that some champion is named.
            if (userWins) {
                EXPECT_EQ(champion, user);
                EXPECT_TRUE(stages.back().second);
            }
            EXPECT_TRUE(Stored(t->ID).empty());
            // Starts as true, so an event that nobody answers fails the check.
            bool exists = true;
            EventAsync(IsLastTournamentExistsEvent(t->ID, [&](bool e) { exists = e; }));
            EXPECT_FALSE(exists);
        }
    }
    // Shows that the game's data really covers one, two and four groups, so the different pool
    // layouts were all played.
    EXPECT_TRUE(groupCounts.count(1) && groupCounts.count(2) && groupCounts.count(4));
}

TEST_F(TournamentTest, StartingAgainEmptiesTheResultsOfTheLastTournament) {
    Use({Definition(1, "1_2_3", 1)}, 1);
    mode.StartTournament(1, 2);
    EventAsync(AutoPlayUserMatchEvent(true));
    ASSERT_FALSE(mode.mResults.empty());
    mode.StartTournament(1, 2);
    // Starts at 99, a count this small tournament cannot reach, so a missing answer does not pass
    // as an empty list.
    size_t answered = 99;
    EventAsync(GetTournamentResults(
        [&](std::vector<std::shared_ptr<MatchResult>>* r) { answered = r ? r->size() : 0; }));
    // Only what was played out before the user's first fixture of the new tournament.
    EXPECT_EQ(answered, static_cast<size_t>(mode.currentLeagueID));
}

// ---- Definitions refused ----------------------------------------------------------------------

TEST_F(TournamentTest, UnplayableDefinitionsAreLeftOutWithAWarningNamingThem) {
    // Each definition breaks one rule: no teams at all; two teams for three groups; three picks
    // from groups of 4 / 2 = 2; five picks from a single group of four. The text is a part of the
    // warning expected for it.
    struct Case {
        std::shared_ptr<TournamentData> t;
        const char* why;
    } cases[] = {
        {Definition(11, "", 1), "no teams"},
        {Definition(12, "1_2", 3), "fewer teams than groups"},
        {Definition(13, "1_2_3_4", 2, TournamentStageType::PickTopPool, 3,
                    TournamentStageType::PickFromWinners),
         "quarter-finals"},
        {Definition(14, "1_2_3_4", 1, TournamentStageType::None, 0,
                    TournamentStageType::PickTopPool, 5),
         "semi-finals"},
    };
    // This definition is kept in spite of its bad entry: dropping \"x\" leaves teams 1, 3 and 4,
    // enough for one group and two semi-finalists.
    std::vector<std::shared_ptr<TournamentData>> list{Definition(20, "1_x_3_4", 1)};
    for (const auto& c : cases) list.push_back(c.t);
    // The definitions are checked inside SetTournaments, so the capture has to be in place before
    // that call.
    engine::LogCapture log;
    mode.SetTournaments(list);
    for (const auto& c : cases) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.t->Title + "\" is left out"))
            << c.why;
        EXPECT_TRUE(log.Contains(c.why)) << c.why;
    }
    std::vector<int16_t> offered;
    EventAsync(Data::TournamantInfo::GetTournamentSynopsisEvent(
        [&](std::vector<std::shared_ptr<TournamentSynopsis>>* s) {
            for (const auto& x : *s) offered.push_back(x->ID);
        }));
    // The refused tournaments must not be offered to the player either.
    EXPECT_EQ(offered, std::vector<int16_t>{20});
    // A team entry that is no number is refused with the tournament's name, not made team 0.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"T20\": team entry \"x\""));
    mode.SelectTournament(20);
    std::vector<int> teams;
    EventAsync(GetTeamsByTournamnet([&](std::vector<int>* t) { teams = *t; }));
    EXPECT_EQ(teams, (std::vector<int>{1, 3, 4}));
    mode.StartTournament(1, 1);
    // The bad entry must not slip into the fixtures as team 0.
    for (const auto& f : mode.leagues) EXPECT_TRUE(f->team1 != 0 && f->team2 != 0);
}

// ---- Stored progress --------------------------------------------------------------------------

// User 5, second fixture, 2 overs, group stage, one group 5, 7, 9, where 5 (20/3 in 12 balls)
// has beaten 7 (15/4 in 12 balls).
constexpr const char* kExample =
    "5_1_2_0_1_Group A,5,7,9_3_5,7,1_5,9,0_7,9,0_1_Group A,5,1@1@0@0@2@0.417,9,0@0@0@0@0@0.000,7,"
    "1@0@1@0@0@-0.417_1_5@20@3@12@0@7@15@4@12@0_0_0_0";

// Has to agree with the example text in ID, teams and number of groups, because the loader checks
// the text against the definition.
std::shared_ptr<TournamentData> ExampleDefinition() { return Definition(3, "5_7_9", 1); }

TEST_F(TournamentTest, TheStoredTextIsWrittenAndReadFieldByField) {
    auto t = ExampleDefinition();
    Use({t}, 3);
    mode.userNation = 5;
    mode.totalOversInMatch = 2;
    // Groups, table and fixtures are set by hand because the expected text fixes the order of the
    // teams, which a draw would not.
    auto g = std::make_shared<GroupInfo>();
    g->name = "Group A";
    g->teamIndices = {5, 7, 9};
    mode.groupsInfo = {g};
    auto pool = std::make_shared<PoolTableGroup>();
    pool->groupName = "Group A";
    for (int16_t team : {5, 7, 9}) pool->pool.emplace_back(team, TeamStats{});
    mode.poolTables = {pool};
    mode.leagues = {std::make_shared<LeagueInfo>(5, 7), std::make_shared<LeagueInfo>(5, 9),
                    std::make_shared<LeagueInfo>(7, 9)};
    MatchResult m;
    m.SetWinnerDetails(5, 20, 3, 12, false);
    m.SetLooserDetails(7, 15, 4, 12, false);
    // Marks fixture 0 as played, moves the index to 1 and updates the table; the call after it
    // stores the text.
    mode.RecordResult(m);
    mode.ApplyCurrentFixture();
    // The average of team 5 is 20/12 - 15/12 = 0.41667, written with three decimals as 0.417. In
    // the table 9 stands ahead of 7: both have no points, but 0.000 is more than -0.417.
    EXPECT_EQ(Stored(3), kExample);

    // A second mode that has seen nothing but the definition, so whatever it knows afterwards
    // comes from the text. It registers no events and is driven by direct calls.
    TournamentMode other;
    other.Initialize(GameMode::Tournament);
    other.SetTournaments({t});
    other.SelectTournament(3);
    ASSERT_TRUE(other.LoadProgression(3));
    // Writing the loaded state out again gives the same text, so no field is lost or changed on
    // the way.
    EXPECT_EQ(other.ProgressionText(), kExample);
    EXPECT_EQ(other.userNation, 5);
    EXPECT_EQ(other.currentLeagueID, 1);
    EXPECT_TRUE(other.leagues[0]->isComplete);
    EXPECT_FALSE(other.leagues[1]->isComplete);
    EXPECT_EQ(other.poolTables[0]->pool[1].first, 9);
    // The loaded value is the rounded one from the text, not the exact -5/12.
    EXPECT_FLOAT_EQ(other.poolTables[0]->pool[2].second.average, -0.417f);
    EXPECT_EQ(other.mResults.size(), 1u);
}

TEST_F(TournamentTest, ABadStoredTextIsRefusedWholeAndTheTournamentStartsAnew) {
    const std::string ok = kExample;
    // Changes the first place where the piece occurs and leaves the rest of the text intact, so a
    // case differs from the good text in one spot. A piece that is not found makes replace throw,
    // so a case cannot quietly test the unchanged text.
    auto edit = [&ok](const std::string& from, const std::string& to) {
        std::string s = ok;
        return s.replace(s.find(from), from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut after the fixtures", ok.substr(0, ok.find("_1_Group A,5,1"))},
        {"cut in the last list", ok.substr(0, ok.size() - 2)},
        {"a count that is no number", "5_x" + ok.substr(3)},
        {"a row field that is no number", edit("0.417", "abc")},
        {"an average that is not finite", edit("0.417", "inf")},
        {"a result field edited", edit("@20@", "@2x@")},
        {"a result of other teams", edit("5@20", "9@20")},
        {"a played fixture marked open", edit("5,7,1", "5,7,0")},
        {"a team from elsewhere", edit("Group A,5,7,9", "Group A,5,7,42")},
        {"another tournament's groups", "5_1_2_0_2" + ok.substr(9)},
        {"something after the end", ok + "_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mode for each case, so no case starts from what the last one left behind.
        TournamentMode m;
        m.Initialize(GameMode::Tournament);
        m.RegisterEvents();
        m.SetTournaments({ExampleDefinition()});
        m.SelectTournament(3);
        // A tournament under way in memory; another tournament's text and the profile stored.
        m.StartTournament(5, 2);
        SaveManager::SetString("Z@edX8EgVa:4", "kept");
        SaveManager::SetString("USERDATA", "Coins:100");
        // Written after StartTournament, which stores progress of its own under the same number
        // and would replace the bad text.
        SaveManager::SetString("Z@edX8EgVa:3", c.text);
        bool exists = true;
        EventAsync(IsLastTournamentExistsEvent(3, [&](bool e) { exists = e; }));
        EXPECT_FALSE(exists) << "offered as a new tournament";
        // Stored a second time so that ContinueTournamentEvent meets the bad text whatever the
        // question above did with it.
        SaveManager::SetString("Z@edX8EgVa:3", c.text);
        // The capture begins after the question, so the error looked for has to come from
        // continuing.
        engine::LogCapture log;
        EventAsync(ContinueTournamentEvent(3));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to load Last Tournament"));
        EXPECT_TRUE(Stored(3).empty());
        // A text can go wrong near its end, after much of it has been read. None of those parts
        // may stay behind, nor anything of the tournament that was under way.
        EXPECT_TRUE(m.leagues.empty() && m.groupsInfo.empty() && m.poolTables.empty() &&
                    m.mResults.empty() && m.currentLeagueID == 0)
            << "the state of a new tournament";
        // Refusing one text removes that entry alone; the progress of another tournament and the
        // player's profile stay as they were.
        EXPECT_EQ(SaveManager::GetString("Z@edX8EgVa:4", ""), "kept");
        EXPECT_EQ(SaveManager::GetString("USERDATA", ""), "Coins:100");
        // The mode ends with this round of the loop, so its listeners are taken out first.
        m.UnRegisterEvents();
    }
}

// Every text the mode stores reads back as written: each project tournament played out, won
// and lost, and before each of the user's fixtures a played match whose cards name a side
// outside the fixture. That result is not recorded: the fixture stays to be played.
TEST_F(TournamentTest, EveryStoredTextReadsBack) {
    const auto list = ProjectTournaments();
    // Makes the least a result needs here, a side with its team number and runs; the player list
    // is empty and the other links are null.
    auto card = [](int16_t team, int runs) {
        auto s = std::make_shared<Sessions::TeamSession>(nullptr, static_cast<uint8_t>(team), "T",
                                                         "T", std::vector<int>{}, nullptr, nullptr);
        s->SetSessionAvailable(SessionType::Batting, false);
        s->battingInfo->runsScored = static_cast<int16_t>(runs);
        return std::make_shared<TeamSessionInfo>(s, nullptr);
    };
    // Counts the texts that were really compared; the check at the end keeps the test from passing
    // on empty ones.
    int texts = 0;
    for (const auto& t : list) {
        for (bool userWins : {true, false}) {
            SCOPED_TRACE(t->Title + (userWins ? " won" : " lost"));
            mode.SetTournaments(list);
            ASSERT_TRUE(mode.SelectTournament(t->ID));
            const auto teams = mode.TeamsOfTournament(*t);
            const int16_t user = teams.front();
            // Loads the stored text into a fresh mode and writes it out again. An empty text means
            // the tournament is over, so there is nothing to compare. A failed ASSERT leaves the
            // lambda, not the test.
            auto readsBack = [&](const char* when) {
                const std::string text = Stored(t->ID);
                if (text.empty()) return;
                ++texts;
                TournamentMode other;
                other.Initialize(GameMode::Tournament);
                other.SetTournaments(list);
                ASSERT_TRUE(other.LoadProgression(t->ID)) << when << ": " << text;
                EXPECT_EQ(other.ProgressionText(), text) << when;
            };
            mode.StartTournament(user, 1);
            readsBack("start");
            for (int played = 0; Current() && played < 200; ++played) {
                // A copy, because the comparison after the event must not follow a pointer into a
                // list the mode may have changed.
                const LeagueInfo fixture = *Current();
                // Ends up as the last listed team outside the fixture, or stays -1 if both sides
                // are all the teams there are, and then the step is skipped.
                int16_t outsider = -1;
                for (int16_t team : teams)
                    if (!fixture.Involves(team)) outsider = team;
                if (outsider >= 0) {
                    auto r = std::make_shared<CricketMatchCompleted>();
                    // The winner is in the fixture but the loser is not, so one matching side is
                    // not enough for a result to be accepted.
                    r->winningTeam = card(user, 40);
                    r->loosingTeam = card(outsider, 30);
                    InGameEvents::MatchCompletedEvent done;
                    done.matchCompletedData = r;
                    engine::LogCapture log;
                    EventAsync(done);
                    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not recorded"));
                    ASSERT_TRUE(Current());
                    EXPECT_EQ(Current()->ToString(), fixture.ToString()) << "still to be played";
                    readsBack("after a result of other sides");
                }
                // Now the fixture is settled properly and the mode moves on to the user's next
                // one, so the loop comes to an end.
                EventAsync(AutoPlayUserMatchEvent(userWins));
                readsBack("after a fixture");
            }
            EXPECT_TRUE(Stored(t->ID).empty()) << "played out";
        }
    }
    EXPECT_GT(texts, 20);
}

// Another mode object continues from the stored text alone, as after the game was closed or
// killed during the user's match: the same fixture is offered and nothing is recorded twice.
TEST_F(TournamentTest, ContinuingOffersTheSameFixtureAndRecordsNothingTwice) {
    const auto list = ProjectTournaments();
    Use(list, 1);
    mode.StartTournament(1, 1);
    EventAsync(AutoPlayUserMatchEvent(true));
    ASSERT_TRUE(Current());
    // Copied before the first mode is left behind, to compare with what the second one offers.
    const LeagueInfo next = *Current();
    const std::string text = Stored(1);
    const int played = mode.currentLeagueID;
    // From here the second mode alone is to answer events; with both registered, the first could
    // reply from its memory and hide a fault in loading.
    mode.UnRegisterEvents();

    TournamentMode again;
    again.Initialize(GameMode::Tournament);
    again.RegisterEvents();
    again.SetTournaments(list);
    // Set back to zero so that the count covers what happens while the tournament is continued,
    // not the matches settled above.
    recorded = 0;
    bool exists = false;
    EventAsync(IsLastTournamentExistsEvent(1, [&](bool e) { exists = e; }));
    EXPECT_TRUE(exists);
    // The tournament is selected before it is continued, as the text is checked against its
    // definition.
    EventAsync(SetSelectedTournament(1));
    EventAsync(ContinueTournamentEvent(1));
    EXPECT_EQ(recorded, 0);
    EXPECT_EQ(again.currentLeagueID, played);
    // Asserted because the index is used on the list in the next two lines.
    ASSERT_LT(again.currentLeagueID, static_cast<int>(again.leagues.size()));
    EXPECT_EQ(again.leagues[static_cast<size_t>(again.currentLeagueID)]->team1, next.team1);
    EXPECT_EQ(again.leagues[static_cast<size_t>(again.currentLeagueID)]->team2, next.team2);
    // Continuing leaves the stored text as it was, so it can be done again from the same point.
    EXPECT_EQ(Stored(1), text);
    again.UnRegisterEvents();
}

}  // namespace
}  // namespace cricket::tournamenttest
