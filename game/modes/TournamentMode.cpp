/*
 * Runs a tournament from its definition to the final. StartTournament draws groups and league
 * fixtures, ApplyCurrentFixture plays out the matches of other teams until the user's turn, and
 * each result passes through RecordResult, which updates the tables and moves to the next fixture
 * or, through OnStageComplete, to the next stage. The shared position is currentLeagueID, an index
 * into the current stage's leagues, with one entry in mResults for each fixture before it.
 * ApplyCurrentFixture stores this state as one text, and ParseProgression checks it strictly
 * before any of it is taken over.
 */
#include "game/modes/TournamentMode.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/content/ContentReader.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSessionInfo.h"

namespace cricket::GameLogic {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameEvents::Data::TeamInfo::GetTeamPlayersData;
using GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent;
using GameEvents::Data::TournamantInfo::GetTournamentDataEvent;
using GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent;

namespace {

constexpr const char* kLog = "TournamentMode : ";

bool Contains(const std::vector<int16_t>& list, int16_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// Keeps the order of first entry, which later decides who meets whom in PrepareMatches.
void AppendOnce(std::vector<int16_t>& list, int16_t team) {
    if (!Contains(list, team)) list.push_back(team);
}

std::string Name(const TournamentData& t) {
    return "tournament " + std::to_string(t.ID) + " \"" + t.Title + "\"";
}

// The teams of a Teams text, entries that are no number left out (with a warning when asked).
std::vector<int16_t> ParseTeams(const TournamentData& t, bool warn) {
    std::vector<int16_t> out;
    if (t.Teams.empty()) return out;
    // Entries are separated by underscores: "3_7_x_12" gives the teams 3, 7 and 12.
    for (const auto& part : Utils::Split(t.Teams, '_')) {
        int16_t v = 0;
        if (ParseShort(part, v)) {
            out.push_back(v);
        } else if (warn) {
            engine::Debug::LogWarning(std::string(kLog) + Name(t) + ": team entry \"" + part +
                                      "\" is not a team index and is left out");
        }
    }
    return out;
}

}  // namespace

// The state a stored text describes, filled by the reader before it is taken over whole.
struct TournamentMode::Snapshot {
    int16_t userNation = 0;
    int currentLeagueID = 0;
    int overs = 1;
    TournamentStage stage = TournamentStage::Leagues;
    std::vector<std::shared_ptr<GroupInfo>> groups;
    std::vector<std::shared_ptr<LeagueInfo>> leagues;
    std::vector<std::shared_ptr<PoolTableGroup>> pools;
    std::vector<std::shared_ptr<MatchResult>> results;
    std::vector<int16_t> quarters, semiFinals, finals;
};

// ---- Life cycle -----------------------------------------------------------------------------

void TournamentMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/TournamentController";
    EventSync(std::make_shared<GetTournamentDataEvent>(
        [this](std::vector<std::shared_ptr<TournamentData>>* list) { OnTournamentData(list); }));
    // One event object serves every result: RecordResult fills it in and raises it again each
    // time, so Initialize must have run before a result is recorded.
    oneMatchCompleteEvent = std::make_shared<OnTournamentMatchComplete>();
}

void TournamentMode::RegisterEvents() {
    QuickPlayMode::RegisterEvents();
    subscriptions_.Add(this, &TournamentMode::OnSynopsis);
    subscriptions_.Add(this, &TournamentMode::OnSetSelected);
    subscriptions_.Add(this, &TournamentMode::OnGetSelected);
    subscriptions_.Add(this, &TournamentMode::OnStart);
    subscriptions_.Add(this, &TournamentMode::OnContinue);
    subscriptions_.Add(this, &TournamentMode::OnExists);
    subscriptions_.Add(this, &TournamentMode::OnReset);
    subscriptions_.Add(this, &TournamentMode::OnTeamsByGroup);
    subscriptions_.Add(this, &TournamentMode::OnTeamsByTournament);
    subscriptions_.Add(this, &TournamentMode::OnLeagueMatches);
    subscriptions_.Add(this, &TournamentMode::OnPoolTable);
    subscriptions_.Add(this, &TournamentMode::OnStageWiseNations);
    subscriptions_.Add(this, &TournamentMode::OnCurrentStage);
    subscriptions_.Add(this, &TournamentMode::OnResults);
    subscriptions_.Add(this, &TournamentMode::OnAutoPlayUserMatch);
}

void TournamentMode::UnRegisterEvents() {
    subscriptions_.Clear();
    QuickPlayMode::UnRegisterEvents();
}

void TournamentMode::Release() {
    subscriptions_.Clear();
    QuickPlayMode::Release();
}

void TournamentMode::OnTournamentData(std::vector<std::shared_ptr<TournamentData>>* list) {
    // Without a list hasTournaments keeps its value, and while that is false synopsis, group and
    // start requests go unanswered.
    if (list) SetTournaments(*list);
}

// Gives the reason why a definition cannot be played, or an empty text when it can. It checks in
// advance what MakeStageFixtures will need, so that a tournament does not run out of teams at a
// later stage. This is also the one place that parses the teams with warnings on, so a bad entry
// is not reported again on later reads.
std::string TournamentMode::Refusal(const TournamentData& t) const {
    const auto teams = ParseTeams(t, true);
    if (teams.empty()) return "it has no teams";
    if (t.Groups < 1) return "it has no groups";
    if (static_cast<int>(teams.size()) < t.Groups) return "it has fewer teams than groups";
    // Whole division, as in MakeGroups: 10 teams in 3 groups make pools of 3, so a definition
    // taking 4 teams a pool into the quarter-finals is refused.
    const int perPool = static_cast<int>(teams.size()) / t.Groups;
    switch (t.QuarterFinals) {
        case TournamentStageType::None:
            break;
        case TournamentStageType::PickTopPool:
        case TournamentStageType::Playoffs_Knockout:
            if (t.QuartersMatches > perPool)
                return "it takes " + std::to_string(t.QuartersMatches) +
                       " teams a pool into the quarter-finals from pools of " +
                       std::to_string(perPool);
            break;
        default:
            return "its quarter-final type makes no fixtures";
    }
    switch (t.SemiFinals) {
        case TournamentStageType::None:
            break;
        case TournamentStageType::PickTopPool:
            if (t.SemisMatches > perPool)
                return "it takes " + std::to_string(t.SemisMatches) +
                       " teams a pool into the semi-finals from pools of " +
                       std::to_string(perPool);
            break;
        case TournamentStageType::PickFromWinners:
            // Such semi-finals are paired from the semiFinals list, which RecordResult fills only
            // while quarter-finals are played.
            if (t.QuarterFinals == TournamentStageType::None)
                return "its semi-finals pick quarter-final winners without quarter-finals";
            break;
        default:
            return "its semi-final type makes no fixtures";
    }
    return {};
}

void TournamentMode::SetTournaments(const std::vector<std::shared_ptr<TournamentData>>& list) {
    tournaments.clear();
    for (const auto& t : list) {
        if (!t) continue;
        const std::string why = Refusal(*t);
        if (!why.empty()) {
            engine::Debug::LogWarning(std::string(kLog) + Name(*t) + " is left out: " + why);
            continue;
        }
        tournaments.push_back(t);
    }
    // Set even when every definition was refused: the list has arrived, and a synopsis request is
    // then answered with an empty one.
    hasTournaments = true;
}

// An unknown id leaves the earlier selection in place, which is why callers that need this very
// tournament compare the ID again afterwards.
bool TournamentMode::SelectTournament(int16_t id) {
    for (const auto& t : tournaments)
        if (t && t->ID == id) {
            currentTournament = t;
            return true;
        }
    return false;
}

std::vector<int16_t> TournamentMode::TeamsOfTournament(const TournamentData& t) const {
    return ParseTeams(t, false);
}

// Forgets the draw, the tables and the position, but keeps the selected tournament, the user's
// team and the overs; StartTournament sets the last two itself.
void TournamentMode::ClearState() {
    groupsInfo.clear();
    poolTables.clear();
    leagues.clear();
    mResults.clear();
    quarters.clear();
    semiFinals.clear();
    finals.clear();
    currentLeagueID = 0;
    currentStage = TournamentStage::Leagues;
    setUserNationToWin = false;
}

// ---- Starting -------------------------------------------------------------------------------

void TournamentMode::StartTournament(int16_t teamIndex, int overs) {
    if (!currentTournament) {
        engine::Debug::LogError(
            "SetSelectedTournament event should be raised before StartTournamentEvent");
        return;
    }
    ResetLastSession(currentTournament->ID);
    // A new tournament begins from nothing: the results of an earlier one go too.
    ClearState();
    // The team and overs must be set before the draw: MakeGroups makes room for the user's team,
    // and ApplyCurrentFixture uses both to write settings and simulate matches.
    userNation = teamIndex;
    totalOversInMatch = overs;
    MakeGroups();
    ApplyCurrentFixture();
}

void TournamentMode::MakeGroups() {
    if (!currentTournament) return;
    auto teams = TeamsOfTournament(*currentTournament);
    if (teams.empty()) return;
    const int groups = std::max<int>(0, currentTournament->Groups);
    groupsInfo.clear();
    poolTables.clear();
    leagues.clear();
    for (int g = 0; g < groups; ++g) groupsInfo.push_back(std::make_shared<GroupInfo>());
    if (groups == 0 || static_cast<int>(teams.size()) < groups) return;
    Utils::ShuffleMe(teams);
    // A user's team outside the definition takes the slot of IgnoreTeamIfMyTeam: with teams 1, 2,
    // 3, 4, an ignored team 3 and user team 9, the draw holds 1, 2, 9, 4 in shuffled order.
    // ParseProgression allows for this extra team when it reads the groups back.
    if (!Contains(teams, userNation)) {
        auto it = std::find(teams.begin(), teams.end(), currentTournament->IgnoreTeamIfMyTeam);
        if (it != teams.end()) *it = userNation;
    }
    // Each group takes a run of perGroup teams from the shuffled list: with 8 teams in 2 groups,
    // Group A gets positions 0 to 3 and Group B 4 to 7. A remainder of the division belongs to no
    // group.
    const size_t perGroup = teams.size() / static_cast<size_t>(groups);
    for (int g = 0; g < groups; ++g) {
        auto& group = *groupsInfo[static_cast<size_t>(g)];
        group.name = std::string("Group ") + static_cast<char>('A' + g);
        auto table = std::make_shared<PoolTableGroup>();
        table->groupName = group.name;
        for (size_t i = 0; i < perGroup; ++i) {
            const int16_t team = teams[static_cast<size_t>(g) * perGroup + i];
            group.teamIndices.push_back(team);
            table->pool.emplace_back(team, TeamStats{});
        }
        poolTables.push_back(table);
    }
    MakeLeagueFixtures();
}

void TournamentMode::MakeLeagueFixtures() {
    leagues.clear();
    if (groupsInfo.empty() || !groupsInfo[0]) return;
    // The first group's size stands for all of them, since MakeGroups gives each group the same
    // number of teams.
    const size_t n = groupsInfo[0]->teamIndices.size();
    std::vector<std::shared_ptr<LeagueInfo>> round;
    // Pairs form the outer loops and groups the inner one, so the groups take turns: the first
    // pair of Group A, the first of Group B, then the second pair of each. Two groups of 4 have 6
    // pairs each and make 12 fixtures, or 24 in a double round robin.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (const auto& g : groupsInfo)
                if (g && j < g->teamIndices.size())
                    round.push_back(
                        std::make_shared<LeagueInfo>(g->teamIndices[i], g->teamIndices[j]));
    const bool twice = currentTournament &&
                       currentTournament->LeaugesType == TournamentStageType::Double_Round_Robin;
    // Each pass copies the fixtures instead of sharing them, because isComplete belongs to one
    // match: with a shared object the first meeting would mark the second as played.
    for (int pass = 0; pass < (twice ? 2 : 1); ++pass)
        for (const auto& f : round) leagues.push_back(std::make_shared<LeagueInfo>(*f));
}

// ---- Playing --------------------------------------------------------------------------------

void TournamentMode::WriteMatchSettings(const LeagueInfo& fixture) {
    // The user's team is written as TeamA whichever side of the fixture it is on. The caller must
    // pass a fixture that involves it.
    const int other = fixture.team1 == userNation ? fixture.team2 : fixture.team1;
    EventAsync(
        GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamA, userNation},
                                                   {GameSettingType::TeamB, other},
                                                   {GameSettingType::Overs, totalOversInMatch}}));
}

void TournamentMode::ApplyCurrentFixture() {
    // Index and size are read afresh on each turn because a simulated result can finish the stage
    // and replace leagues, with the index back at 0. When the user's team is out, the loop
    // therefore plays through the later stages as well, and it ends once no fixture is left.
    while (currentLeagueID >= 0 && currentLeagueID < static_cast<int>(leagues.size())) {
        // A copy, since recording the result can clear leagues while the fixture is still in use.
        const LeagueInfo fixture = *leagues[static_cast<size_t>(currentLeagueID)];
        if (fixture.Involves(userNation)) {
            WriteMatchSettings(fixture);
            break;
        }
        SimulateFixture(fixture);
    }
    // Saves the position at the user's next match. After the final leagues is empty and nothing is
    // written, so the text emptied by RecordResult stays empty.
    SaveProgression();
}

// Averages the batting and the bowling ratings over the players present and takes the middle of
// the two: batting 80 and 60 with bowling 40 and 60 gives 70 and 50, so 60. Without players it is
// 0. The callback writes to a local variable, so it has to run before the function returns.
float TournamentMode::TeamRating(int16_t team) const {
    float rating = 0.0f;
    EventAsync(GetTeamPlayersData(team, true, [&rating](Data::PlayerDataList* players) {
        if (!players || players->empty()) return;
        float bat = 0.0f, bowl = 0.0f;
        int n = 0;
        for (const auto& p : *players) {
            if (!p) continue;
            bat += p->BattingRating;
            bowl += p->BowlingRating;
            ++n;
        }
        if (n > 0) rating = (bat / static_cast<float>(n) + bowl / static_cast<float>(n)) / 2.0f;
    }));
    return rating;
}

void TournamentMode::SimulateFixture(const LeagueInfo& fixture) {
    const float r1 = TeamRating(fixture.team1);
    const float r2 = TeamRating(fixture.team2);
    // Sides without ratings toss an even coin.
    const float p = r1 + r2 > 0.0f ? r1 / (r1 + r2) : 0.5f;
    const int r = engine::Random::Range(0, 100);
    // The chance follows the share of the ratings: 60 against 40 gives team1 0.6, so a draw of 59
    // is a win for it and a draw of 60 is not.
    const bool team1Won = static_cast<float>(r) / 100.0f < p;
    RecordResult(MakeScorecard(fixture.team1, fixture.team2, team1Won));
}

// Invents a full result for a given winner. The total comes from a run rate d per over, and the
// wickets and balls are drawn to fit it, so that the pool tables can treat it like a played match.
MatchResult TournamentMode::MakeScorecard(int16_t team1, int16_t team2, bool team1Won) {
    const int16_t winner = team1Won ? team1 : team2;
    const int16_t loser = team1Won ? team2 : team1;
    const int o = totalOversInMatch;
    const int a = engine::Random::Range(0, 100);
    const bool winnerChased = a % 2 == 1;
    const int w = engine::Random::Range(4, 11);
    const int l = engine::Random::Range(6, 11);
    // A side that keeps wickets in hand faces all its balls, and one that is all out between three
    // quarters of them and all: with 5 overs that is 30 balls, or a draw between 22.5 and 30 cut
    // to a whole number.
    auto balls = [o](int wickets) {
        if (wickets < 10) return 6 * o;
        return static_cast<int>(
            engine::Random::Range(4.5f * static_cast<float>(o), 6.0f * static_cast<float>(o)));
    };
    const int winnerBalls = balls(w);
    const int loserBalls = balls(l);
    const int d = engine::Random::Range(4, 16);
    const int winnerRuns = o * d;
    // The loser gets at least three quarters of the winner's runs but stays below them, so a
    // simulated match is no tie: with 5 overs at 8 an over the winner has 40 and the loser's draw
    // runs from 30 to 39.
    const int loserRuns = engine::Random::Range((3 * o * d) / 4, o * d - 1);
    MatchResult m;
    m.SetWinnerDetails(winner, winnerRuns, std::min(w, 10), winnerBalls, winnerChased);
    m.SetLooserDetails(loser, loserRuns, std::min(l, 10), loserBalls, !winnerChased);
    return m;
}

void TournamentMode::RecordResult(const MatchResult& result) {
    if (currentLeagueID < 0 || currentLeagueID >= static_cast<int>(leagues.size())) return;
    // The stored progress reads each result back as its fixture's: a result of other sides is
    // not the fixture's, and the fixture stays to be played.
    const LeagueInfo& fixture = *leagues[static_cast<size_t>(currentLeagueID)];
    if (!fixture.Involves(result.winnerTeam.teamId) ||
        !fixture.Involves(result.looserTeam.teamId) ||
        result.winnerTeam.teamId == result.looserTeam.teamId) {
        engine::Debug::LogWarning(std::string(kLog) + "a result of teams " +
                                  std::to_string(result.winnerTeam.teamId) + " and " +
                                  std::to_string(result.looserTeam.teamId) + " is not fixture " +
                                  fixture.ToString() + "; not recorded");
        return;
    }
    // Table, result, completion mark and index move together: afterwards mResults holds one entry
    // for each fixture before currentLeagueID, and exactly those fixtures are complete.
    // ParseProgression refuses a text in which these disagree. The completion event is raised
    // before the index moves on.
    UpdatePoolTable(result);
    oneMatchCompleteEvent->leagueID = currentLeagueID;
    oneMatchCompleteEvent->winnerTeam = result.winnerTeam.teamId;
    leagues[static_cast<size_t>(currentLeagueID)]->isComplete = true;
    EventAsync(oneMatchCompleteEvent);
    ++currentLeagueID;

    const int16_t winner = result.winnerTeam.teamId;
    const int16_t loser = result.looserTeam.teamId;
    switch (currentStage) {
        case TournamentStage::SemiFinals:
            finals.push_back(winner);
            break;
        case TournamentStage::Quarters:
            if (currentTournament &&
                currentTournament->QuarterFinals == TournamentStageType::Playoffs_Knockout) {
                // In the play-off form the first quarter-final is special: its winner goes
                // straight to the final and its loser gets a second chance in the semi-finals,
                // while later winners go to the semi-finals. If A beats B and then C beats D,
                // finals holds A and semiFinals holds B and C. An empty finals list is what marks
                // the first match.
                if (finals.empty()) {
                    AppendOnce(semiFinals, loser);
                    finals.push_back(winner);
                } else {
                    AppendOnce(semiFinals, winner);
                }
            } else {
                AppendOnce(semiFinals, winner);
            }
            break;
        default:
            break;
    }
    if (currentLeagueID < static_cast<int>(leagues.size())) return;
    // True means that nothing follows. The flag in the event raised here tells whether the user's
    // team won the last match, whereas OnStageComplete reports for earlier stages whether it plays
    // in the next one.
    if (OnStageComplete()) {
        EventSync(std::make_shared<TournamentStageCompleted>(TournamentStage::Finals,
                                                             winner == userNation));
        if (currentTournament) ResetLastSession(currentTournament->ID);
    }
}

void TournamentMode::AutoPlayUserMatch(bool isUserWon) {
    if (currentLeagueID < 0 || currentLeagueID >= static_cast<int>(leagues.size())) return;
    const LeagueInfo f = *leagues[static_cast<size_t>(currentLeagueID)];
    // Turns the user's outcome into team1's: a win for a user who is team2 means that team1 lost.
    bool team1Won = false;
    if (f.team1 == userNation)
        team1Won = isUserWon;
    else if (f.team2 == userNation)
        team1Won = !isUserWon;
    RecordResult(MakeScorecard(f.team1, f.team2, team1Won));
    ApplyCurrentFixture();
}

void TournamentMode::OnMatchComplete(InGameEvents::MatchCompletedEvent& eventData) {
    CricketMode::OnMatchComplete(eventData);
    auto r = std::dynamic_pointer_cast<CricketMatchCompleted>(eventData.matchCompletedData);
    // Without both cards there is no result to record, so the fixture stays current and can be
    // played again.
    if (!r || !r->winningTeam || !r->loosingTeam) {
        engine::Debug::LogWarning(std::string(kLog) + "a match ended without both sides' cards");
        return;
    }
    if (currentLeagueID < 0 || currentLeagueID >= static_cast<int>(leagues.size())) {
        engine::Debug::LogWarning(std::string(kLog) + "a match ended with no fixture to play");
        return;
    }
    setUserNationToWin = r->isDraw;
    auto winner = r->winningTeam;
    auto loser = r->loosingTeam;
    // On a draw the user's team is put on the winner's side, which carries it through a knockout
    // match. The tables do not go by these sides when scores are level: at 120 each
    // UpdatePoolTable sees a tie and gives both teams 1 point.
    if (r->isDraw) {
        if (loser->teamIndex() == userNation) std::swap(winner, loser);
        setUserNationToWin = false;
    }
    MatchResult m;
    m.SetWinnerDetails(winner->teamIndex(), winner->totalRunsScored(), winner->totalWicketsFallen(),
                       winner->ballsFaced(), false);
    m.SetLooserDetails(loser->teamIndex(), loser->totalRunsScored(), loser->totalWicketsFallen(),
                       loser->ballsFaced(), false);
    RecordResult(m);
    // Runs after the result is recorded, to simulate the matches up to the user's next one and to
    // save the new position.
    ApplyCurrentFixture();
}

// ---- Tables and stages ----------------------------------------------------------------------

void TournamentMode::UpdatePoolTable(const MatchResult& result) {
    // Looks through all pools for the team's row. A team without one is logged and its table
    // update skipped, but the result is still stored.
    auto rowOf = [this](int16_t team) -> TeamStats* {
        TeamStats* row = nullptr;
        for (auto& pool : poolTables)
            if (pool)
                if (auto* r = pool->Find(team)) row = r;
        if (!row) engine::Debug::Log(std::to_string(team) + " not found in any pool");
        return row;
    };
    const auto& w = result.winnerTeam;
    const auto& l = result.looserTeam;
    TeamStats* winner = rowOf(w.teamId);
    TeamStats* loser = rowOf(l.teamId);
    // Decided by the scores alone, not by which side was named winner: a tie gives 1 point to each
    // team, otherwise the winner gets 2 and the loser none.
    const bool tie = w.score == l.score;
    if (winner) {
        winner->points += tie ? 1 : 2;
        (tie ? winner->matchesTie : winner->matchesWon) += 1;
    }
    if (loser) {
        if (tie) {
            loser->points += 1;
            loser->matchesTie += 1;
        } else {
            loser->matchesLost += 1;
        }
    }
    // A term whose divisor is 0 (no balls faced, no overs) counts 0.
    const double ballsInMatch = 6.0 * totalOversInMatch;
    auto rate = [](double runs, double balls) { return balls > 0.0 ? runs / balls : 0.0; };
    if (winner) {
        ++winner->matchesPlayed;
        winner->average =
            static_cast<float>(rate(w.score, w.ballPlayed) - rate(l.score, ballsInMatch));
    }
    if (loser) {
        ++loser->matchesPlayed;
        loser->average =
            static_cast<float>(rate(l.score, l.ballPlayed) - rate(w.score, ballsInMatch));
    }
    // Stored whether or not the rows were found, since the number of results has to match the
    // number of fixtures played.
    mResults.push_back(std::make_shared<MatchResult>(result));
    ReorderPointsTable();
}

void TournamentMode::ReorderPointsTable() {
    for (auto& pool : poolTables) {
        if (!pool) continue;
        // Points decide first and the average second. The sort is stable, so teams level on both
        // keep their present order instead of changing places at random.
        std::stable_sort(pool->pool.begin(), pool->pool.end(), [](const auto& a, const auto& b) {
            if (a.second.points != b.second.points) return a.second.points > b.second.points;
            return a.second.average > b.second.average;
        });
    }
}

// Pairs the first team with the last and works inwards: 1, 2, 3, 4 gives 1-4 and 2-3. With two
// teams from each of two pools, each pool's first meets the other pool's second. The middle team
// of an odd list gets no match.
std::vector<std::shared_ptr<LeagueInfo>> TournamentMode::PrepareMatches(
    const std::vector<int16_t>& teams) {
    std::vector<std::shared_ptr<LeagueInfo>> out;
    const size_t n = teams.size();
    for (size_t i = 0; i < n / 2; ++i)
        out.push_back(std::make_shared<LeagueInfo>(teams[i], teams[n - 1 - i]));
    return out;
}

// Rebuilds the stage's list from its fixtures, so it names just the teams that play, each once and
// in fixture order.
void TournamentMode::SaveLeaguesNationsToList(
    const std::vector<std::shared_ptr<LeagueInfo>>& fixtures, std::vector<int16_t>& list) {
    list.clear();
    for (const auto& f : fixtures) {
        if (!f) continue;
        AppendOnce(list, f->team1);
        AppendOnce(list, f->team2);
    }
}

// Needs a selected tournament and an empty leagues list, since some branches append to it;
// OnStageComplete provides both. A branch that cannot make fixtures leaves the list empty, which
// ends the loop in ApplyCurrentFixture.
void TournamentMode::MakeStageFixtures(TournamentStage stage) {
    const TournamentData& t = *currentTournament;
    // Takes the given number of teams from each pool, pool after pool, so QuartersMatches and
    // SemisMatches count teams per pool here: 4 from each of 2 pools make 8 teams and 4 matches.
    auto topOfPools = [this](int count) {
        std::vector<int16_t> list;
        for (const auto& pool : poolTables)
            if (pool)
                for (int16_t team : pool->PickTopTeam(count)) list.push_back(team);
        return list;
    };
    switch (stage) {
        case TournamentStage::Quarters:
            if (t.QuarterFinals == TournamentStageType::PickTopPool) {
                leagues = PrepareMatches(topOfPools(t.QuartersMatches));
                SaveLeaguesNationsToList(leagues, quarters);
            } else if (t.QuarterFinals == TournamentStageType::Playoffs_Knockout) {
                const auto list = topOfPools(t.QuartersMatches);
                if (static_cast<int>(list.size()) < t.QuartersMatches) {
                    engine::Debug::LogError("IPF Quarters Format Wrong");
                    break;
                }
                // Pairs the first half with the second: A1, A2, B1, B2 gives A1-B1 and A2-B2. The
                // order counts, because RecordResult sends the winner of the first match straight
                // to the final.
                const size_t half = list.size() / 2;
                for (size_t i = 0; i < half; ++i)
                    leagues.push_back(std::make_shared<LeagueInfo>(list[i], list[i + half]));
                SaveLeaguesNationsToList(leagues, quarters);
            }
            break;
        case TournamentStage::SemiFinals:
            if (t.SemiFinals == TournamentStageType::PickFromWinners) {
                // semiFinals already holds the teams RecordResult put there, so it is only paired:
                // four winners W1 to W4 meet as W1-W4 and W2-W3.
                leagues = PrepareMatches(semiFinals);
            } else if (t.SemiFinals == TournamentStageType::PickTopPool) {
                leagues = PrepareMatches(topOfPools(t.SemisMatches));
                SaveLeaguesNationsToList(leagues, semiFinals);
            }
            break;
        case TournamentStage::Finals:
            // Without semi-finals the quarter-final winners meet in the final.
            if (t.SemiFinals == TournamentStageType::None && finals.empty()) finals = semiFinals;
            if (finals.size() >= 2) {
                leagues.push_back(std::make_shared<LeagueInfo>(finals[0], finals[1]));
                SaveLeaguesNationsToList(leagues, finals);
            } else {
                // Two finalists are needed. With fewer, the stored progress is dropped so that
                // this dead end is not offered again as a tournament to continue.
                ResetLastSession(t.ID);
                engine::Debug::LogError("InCorrect Tournament Data");
            }
            break;
        default:
            break;
    }
}

bool TournamentMode::OnStageComplete() {
    // Fixtures, results and index start over together, so the rule of one result for each played
    // fixture holds for the new stage too.
    currentLeagueID = 0;
    leagues.clear();
    mResults.clear();
    const TournamentStage finished = currentStage;
    if (finished == TournamentStage::Finals || !currentTournament) return true;
    // A stage of type None is passed over: the stage moved to makes its own fixtures.
    TournamentStage next = static_cast<TournamentStage>(ToInt(finished) + 1);
    // The two checks must stay in this order: a stage moved on from the quarter-finals to the
    // semi-finals still has to pass the second one.
    if (next == TournamentStage::Quarters &&
        currentTournament->QuarterFinals == TournamentStageType::None)
        next = TournamentStage::SemiFinals;
    if (next == TournamentStage::SemiFinals &&
        currentTournament->SemiFinals == TournamentStageType::None)
        next = TournamentStage::Finals;
    currentStage = next;
    MakeStageFixtures(next);
    bool userIn = false;
    for (const auto& f : leagues) {
        if (!f || !f->Involves(userNation)) continue;
        userIn = true;
        engine::Debug::LogError(std::to_string(f->team1) + " VS " + std::to_string(f->team2));
        break;
    }
    // Names the stage just finished, but the flag looks ahead: it tells whether the user's team
    // has a match in the fixtures just made.
    EventSync(std::make_shared<TournamentStageCompleted>(finished, userIn));
    return false;
}

// ---- Stored progress ------------------------------------------------------------------------

std::string TournamentMode::ProgressionText() const {
    // Fields are joined by underscores: the user's team, the fixture index, the overs and the
    // stage, then each list led by its count. Team 3 at fixture 0 with 5 overs begins "3_0_5_".
    // ParseProgression reads the fields in this very order, so the two must change together, and
    // no field may contain an underscore.
    std::vector<std::string> f;
    f.push_back(std::to_string(userNation));
    f.push_back(std::to_string(currentLeagueID));
    f.push_back(std::to_string(totalOversInMatch));
    f.push_back(std::to_string(ToInt(currentStage)));
    f.push_back(std::to_string(groupsInfo.size()));
    for (const auto& g : groupsInfo) f.push_back(g ? g->ToString() : std::string());
    f.push_back(std::to_string(leagues.size()));
    for (const auto& l : leagues) f.push_back(l ? l->ToString() : LeagueInfo().ToString());
    f.push_back(std::to_string(poolTables.size()));
    for (const auto& p : poolTables) f.push_back(p ? p->ToString() : std::string());
    f.push_back(std::to_string(mResults.size()));
    for (const auto& r : mResults) f.push_back(r ? r->ToString() : MatchResult().ToString());
    for (const auto* list : {&quarters, &semiFinals, &finals}) {
        f.push_back(std::to_string(list->size()));
        for (int16_t t : *list) f.push_back(std::to_string(t));
    }
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "_" : "") + f[i];
    return out;
}

void TournamentMode::SaveProgression() {
    // A text without fixtures would be refused on reading, since ParseProgression asks for at
    // least one fixture and an index inside the list.
    if (!currentTournament || leagues.empty()) return;
    SaveManager::SetString(prefKey + std::to_string(currentTournament->ID), ProgressionText());
}

std::string TournamentMode::GetSavedTournamentString(int tourneId) const {
    return SaveManager::GetString(prefKey + std::to_string(tourneId), "");
}

// Progress is removed by storing an empty text, which the readers take as no progress. The stage
// lists in memory are emptied as well.
void TournamentMode::ResetLastSession(int tourneId) {
    semiFinals.clear();
    quarters.clear();
    finals.clear();
    SaveManager::SetString(prefKey + std::to_string(tourneId), "");
}

// A stored text is taken whole or not at all: every field of its own form, the counts it
// announces present and nothing after them, its groups those of the definition, every team
// named one of its groups' teams, its fixtures played in order up to the current one, and
// each result the result of the fixture it stands for.
bool TournamentMode::ParseProgression(const std::string& text, Snapshot& s) const {
    if (!currentTournament || text.empty()) return false;
    const TournamentData& def = *currentTournament;
    const auto f = Utils::Split(text, '_');
    size_t at = 0;
    // Reads one number and steps past it; it fails at the end of the fields as well as on a field
    // that is no number.
    auto next = [&](int& v) { return at < f.size() && ParseInt(f[at++], v); };
    // Accepts a count only if that many fields are still there: with 20 fields and position 18
    // after reading it, a count of 5 is refused. The loops below index f without a check of their
    // own and rely on this.
    auto count = [&](int& v) {
        return next(v) && v >= 0 && at + static_cast<size_t>(v) <= f.size();
    };
    int stage = 0, groups = 0, fixtures = 0, pools = 0, results = 0, user = 0;
    // The range is checked before the cast, which would otherwise turn a large number into some
    // other team.
    if (!next(user) || user < INT16_MIN || user > INT16_MAX) return false;
    s.userNation = static_cast<int16_t>(user);
    if (!next(s.currentLeagueID) || !next(s.overs) || s.overs < 0 || !next(stage) || stage < 0 ||
        stage > 3 || !count(groups) || groups != def.Groups)
        return false;
    s.stage = static_cast<TournamentStage>(stage);

    std::vector<int16_t> allowed = TeamsOfTournament(def);
    // The user's team may have replaced one of the definition's teams in MakeGroups, so it is
    // allowed in addition to them.
    allowed.push_back(s.userNation);
    std::set<int16_t> inGroups;
    for (int g = 0; g < groups; ++g) {
        const auto parts = Utils::Split(f[at++], ',');
        auto group = std::make_shared<GroupInfo>();
        if (parts.size() < 2 || parts[0].empty()) return false;
        group->name = parts[0];
        for (size_t i = 1; i < parts.size(); ++i) {
            int16_t team = 0;
            // A team that is unknown or already placed in a group makes the whole text unusable.
            if (!ParseShort(parts[i], team) || !Contains(allowed, team) || inGroups.count(team))
                return false;
            inGroups.insert(team);
            group->teamIndices.push_back(team);
        }
        s.groups.push_back(group);
    }
    auto known = [&inGroups](int16_t team) { return inGroups.count(team) > 0; };

    if (!count(fixtures) || fixtures < 1 || s.currentLeagueID < 0 || s.currentLeagueID >= fixtures)
        return false;
    for (int i = 0; i < fixtures; ++i) {
        auto l = std::make_shared<LeagueInfo>();
        // Complete fixtures must be exactly those before the current one: with index 2 of 6,
        // fixtures 0 and 1 are marked and 2 to 5 are not.
        if (!l->FromString(f[at++]) || !known(l->team1) || !known(l->team2) ||
            l->team1 == l->team2 || l->isComplete != (i < s.currentLeagueID))
            return false;
        s.leagues.push_back(l);
    }

    if (!count(pools) || pools != groups) return false;
    for (int p = 0; p < pools; ++p) {
        auto pool = std::make_shared<PoolTableGroup>();
        if (!pool->FromString(f[at++])) return false;
        const auto& group = *s.groups[static_cast<size_t>(p)];
        if (pool->groupName != group.name || pool->pool.size() != group.teamIndices.size())
            return false;
        // The rows are looked up by team instead of compared by position, since ReorderPointsTable
        // sorts them away from the group's order. With equal sizes and every team found, the table
        // covers the same teams.
        for (int16_t team : group.teamIndices)
            if (!pool->Find(team)) return false;
        s.pools.push_back(pool);
    }

    // One result for each fixture played, and below, result r must be between the two sides of
    // fixture r.
    if (!count(results) || results != s.currentLeagueID) return false;
    for (int r = 0; r < results; ++r) {
        auto m = std::make_shared<MatchResult>();
        if (!m->FromString(f[at++])) return false;
        const auto& fixture = *s.leagues[static_cast<size_t>(r)];
        if (!fixture.Involves(m->winnerTeam.teamId) || !fixture.Involves(m->looserTeam.teamId) ||
            m->winnerTeam.teamId == m->looserTeam.teamId)
            return false;
        s.results.push_back(m);
    }

    for (auto* list : {&s.quarters, &s.semiFinals, &s.finals}) {
        int n = 0;
        if (!count(n)) return false;
        for (int i = 0; i < n; ++i) {
            int16_t team = 0;
            if (!ParseShort(f[at++], team) || !known(team)) return false;
            list->push_back(team);
        }
    }
    // Fields left over mean that the text is not of this form.
    return at == f.size();
}

bool TournamentMode::LoadProgression(int16_t tournamentID) {
    if (!currentTournament || currentTournament->ID != tournamentID) SelectTournament(tournamentID);
    // The text is read into a separate snapshot and moved over only once it is accepted, so a
    // failed load leaves the running draw, tables and position untouched.
    Snapshot s;
    if (!currentTournament || currentTournament->ID != tournamentID ||
        !ParseProgression(GetSavedTournamentString(tournamentID), s))
        return false;
    userNation = s.userNation;
    currentLeagueID = s.currentLeagueID;
    totalOversInMatch = s.overs;
    currentStage = s.stage;
    groupsInfo = std::move(s.groups);
    leagues = std::move(s.leagues);
    poolTables = std::move(s.pools);
    mResults = std::move(s.results);
    quarters = std::move(s.quarters);
    semiFinals = std::move(s.semiFinals);
    finals = std::move(s.finals);
    setUserNationToWin = false;
    return true;
}

void TournamentMode::ContinueTournament(int16_t tournamentID) {
    if (LoadProgression(tournamentID)) {
        ApplyCurrentFixture();
        return;
    }
    engine::Debug::LogError("Unable to load Last Tournament");
    // An unusable text is emptied and the state cleared, so nothing of another tournament is
    // carried on by mistake.
    ResetLastSession(tournamentID);
    ClearState();
}

bool TournamentMode::HasValidProgress(int16_t tournamentID) {
    const std::string text = GetSavedTournamentString(tournamentID);
    if (text.empty()) return false;
    // ParseProgression checks against the selected tournament, so the one asked about is selected
    // for the duration of the check and the earlier selection put back before either return.
    auto selected = currentTournament;
    if (!selected || selected->ID != tournamentID) SelectTournament(tournamentID);
    Snapshot s;
    const bool ok =
        currentTournament && currentTournament->ID == tournamentID && ParseProgression(text, s);
    currentTournament = selected;
    if (ok) return true;
    engine::Debug::LogWarning(std::string(kLog) + "the stored progress of tournament " +
                              std::to_string(tournamentID) +
                              " cannot be read; it is discarded and the tournament starts anew");
    // Writes the empty text directly, because ResetLastSession would also clear the stage lists of
    // a tournament in progress.
    SaveManager::SetString(prefKey + std::to_string(tournamentID), "");
    return false;
}

// ---- Requests -------------------------------------------------------------------------------

void TournamentMode::OnSynopsis(GetTournamentSynopsisEvent& e) {
    if (!e.callback || !hasTournaments) return;
    std::vector<std::shared_ptr<TournamentSynopsis>> list;
    for (const auto& t : tournaments) {
        auto s = std::make_shared<TournamentSynopsis>();
        s->ID = t->ID;
        s->Title = t->Title;
        s->metaData = t->MetaData;
        if (!t->ResourcesPath.empty())
            s->Image =
                ContentReader::LoadAssetTypeSpriteSheet(t->ResourcesPath, t->Title, "GameContent");
        list.push_back(s);
    }
    // The list is local, so its address is good only during the callback.
    e.callback(&list);
}

void TournamentMode::OnSetSelected(SetSelectedTournament& e) { SelectTournament(e.tournamentID); }

void TournamentMode::OnGetSelected(GetSelectedTournamentEvent& e) {
    if (e.callback && currentTournament) e.callback(currentTournament);
}

void TournamentMode::OnStart(StartTournamentEvent& e) {
    if (!hasTournaments) return;
    StartTournament(e.teamIndex, e.overs);
}

void TournamentMode::OnContinue(ContinueTournamentEvent& e) { ContinueTournament(e.tournamentID); }

void TournamentMode::OnExists(IsLastTournamentExistsEvent& e) {
    // The question can change the store: progress that cannot be read is discarded while
    // answering.
    if (e.callback) e.callback(HasValidProgress(e.tournamentID));
}

void TournamentMode::OnReset(TournamentEvents::ResetLastSession& e) {
    ResetLastSession(e.tournamentID);
}

void TournamentMode::OnTeamsByGroup(GetTeamsByGroupEvent& e) {
    if (!e.callback || !hasTournaments) return;
    // Passes the mode's own list, not a copy, and null instead of an empty one.
    e.callback(groupsInfo.empty() ? nullptr : &groupsInfo);
}

void TournamentMode::OnTeamsByTournament(GetTeamsByTournamnet& e) {
    if (!e.callback || !currentTournament || currentTournament->Teams.empty()) return;
    std::vector<int> teams;
    for (int16_t t : TeamsOfTournament(*currentTournament)) teams.push_back(t);
    e.callback(&teams);
}

void TournamentMode::OnLeagueMatches(GetLeagueMatchesEvent& e) {
    // Unlike the group and pool answers, an empty fixture list is passed as it is, never as null.
    if (e.callback) e.callback(&leagues, userNation);
}

void TournamentMode::OnPoolTable(GetPoolTableEvent& e) {
    if (e.callback) e.callback(poolTables.empty() ? nullptr : &poolTables);
}

void TournamentMode::OnStageWiseNations(TournamentStageWiseNationsEvent& e) {
    if (e.callback) e.callback(&quarters, &semiFinals, &finals);
}

void TournamentMode::OnCurrentStage(GetCurrentStage& e) {
    if (e.currentStage) e.currentStage(currentStage);
}

void TournamentMode::OnResults(GetTournamentResults& e) {
    // Holds the current stage's results only, since OnStageComplete clears them.
    if (e.results) e.results(&mResults);
}

void TournamentMode::OnAutoPlayUserMatch(AutoPlayUserMatchEvent& e) {
    AutoPlayUserMatch(e.isUserWon);
}

}  // namespace cricket::GameLogic
