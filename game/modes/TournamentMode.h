#pragma once
// A tournament for the user's team: the definition's teams drawn into groups, round-robin
// fixtures, the computer's fixtures decided by a rating-weighted coin with a made-up
// scorecard, the user's fixtures handed to the match scene through the match settings, points
// tables, the knock-out stages up to the final, and the progress kept in the preferences
// store between the user's matches.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/content/TeamData.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/modes/QuickPlayModes.h"
#include "game/modes/TournamentRecords.h"

namespace cricket::GameLogic {

class TournamentMode : public QuickPlayMode {
public:
    using PoolTableGroup = cricket::PoolTableGroup;
    static constexpr const char* kPrefKey = "Z@edX8EgVa:";

    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void Release() override;
    void OnMatchComplete(GameEvents::InGameEvents::MatchCompletedEvent& eventData) override;

    // ---- The flow (public for the tests and the benchmark) ------------------------------
    // Keeps the definitions that can be played; the others are refused with a warning.
    void SetTournaments(const std::vector<std::shared_ptr<TournamentData>>& list);
    bool SelectTournament(int16_t id);
    void StartTournament(int16_t teamIndex, int overs);
    void ContinueTournament(int16_t tournamentID);
    // Draws the groups and makes the tables and the league fixtures.
    void MakeGroups();
    void MakeLeagueFixtures();
    // Plays out every fixture without the user up to the user's next one (whose teams and
    // overs go to the match settings) or the end, then stores the progress.
    void ApplyCurrentFixture();
    void SimulateFixture(const LeagueInfo& fixture);
    MatchResult MakeScorecard(int16_t team1, int16_t team2, bool team1Won);
    void RecordResult(const MatchResult& result);
    void AutoPlayUserMatch(bool isUserWon);
    void UpdatePoolTable(const MatchResult& result);
    void ReorderPointsTable();
    // True when the stage that ended was the final.
    bool OnStageComplete();
    static std::vector<std::shared_ptr<LeagueInfo>> PrepareMatches(
        const std::vector<int16_t>& teams);
    static void SaveLeaguesNationsToList(const std::vector<std::shared_ptr<LeagueInfo>>& fixtures,
                                         std::vector<int16_t>& list);
    // The team indices of the selected definition's Teams, entries that are no number left out.
    std::vector<int16_t> TeamsOfTournament(const TournamentData& t) const;

    // ---- Stored progress ----------------------------------------------------------------
    std::string ProgressionText() const;
    void SaveProgression();
    bool LoadProgression(int16_t tournamentID);
    std::string GetSavedTournamentString(int tourneId) const;
    void ResetLastSession(int tourneId);
    bool HasValidProgress(int16_t tournamentID);

    // ---- State --------------------------------------------------------------------------
    std::vector<std::shared_ptr<TournamentData>> tournaments;
    bool hasTournaments = false;
    std::shared_ptr<TournamentData> currentTournament;
    int16_t userNation = 0;
    int totalOversInMatch = 1;
    std::vector<std::shared_ptr<GroupInfo>> groupsInfo;
    std::vector<std::shared_ptr<PoolTableGroup>> poolTables;
    std::vector<std::shared_ptr<LeagueInfo>> leagues;
    int currentLeagueID = 0;
    TournamentStage currentStage = TournamentStage::Leagues;
    std::vector<std::shared_ptr<MatchResult>> mResults;
    std::vector<int16_t> quarters, semiFinals, finals;
    std::string prefKey = kPrefKey;
    bool setUserNationToWin = false;
    std::shared_ptr<GameEvents::TournamentEvents::OnTournamentMatchComplete> oneMatchCompleteEvent;

private:
    struct Snapshot;
    void ClearState();
    float TeamRating(int16_t team) const;
    bool ParseProgression(const std::string& text, Snapshot& out) const;
    std::string Refusal(const TournamentData& t) const;
    void WriteMatchSettings(const LeagueInfo& fixture);
    void MakeStageFixtures(TournamentStage stage);

    void OnTournamentData(std::vector<std::shared_ptr<TournamentData>>* list);
    void OnSynopsis(GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent& e);
    void OnSetSelected(GameEvents::TournamentEvents::SetSelectedTournament& e);
    void OnGetSelected(GameEvents::TournamentEvents::GetSelectedTournamentEvent& e);
    void OnStart(GameEvents::TournamentEvents::StartTournamentEvent& e);
    void OnContinue(GameEvents::TournamentEvents::ContinueTournamentEvent& e);
    void OnExists(GameEvents::TournamentEvents::IsLastTournamentExistsEvent& e);
    void OnReset(GameEvents::TournamentEvents::ResetLastSession& e);
    void OnTeamsByGroup(GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent& e);
    void OnTeamsByTournament(GameEvents::TournamentEvents::GetTeamsByTournamnet& e);
    void OnLeagueMatches(GameEvents::TournamentEvents::GetLeagueMatchesEvent& e);
    void OnPoolTable(GameEvents::TournamentEvents::GetPoolTableEvent& e);
    void OnStageWiseNations(GameEvents::TournamentEvents::TournamentStageWiseNationsEvent& e);
    void OnCurrentStage(GameEvents::TournamentEvents::GetCurrentStage& e);
    void OnResults(GameEvents::TournamentEvents::GetTournamentResults& e);
    void OnAutoPlayUserMatch(GameEvents::TournamentEvents::AutoPlayUserMatchEvent& e);

    EventSubscriptions subscriptions_;
};

}  // namespace cricket::GameLogic
