#pragma once
// Loads a challenge series file with the saved progress of its kind, answers the menu's
// queries, builds the chosen challenge and tracks it through the match.
#include <memory>
#include <string>
#include <vector>

#include "game/events/ChallengeEvents.h"
#include "game/modes/challenges/ChallengeSaveSystem.h"
#include "game/modes/challenges/ChallengeSeries.h"
#include "game/modes/challenges/ProgressTracker.h"

namespace cricket::Challenges {

class ChallengeManager {
public:
    using ChallengeRows = std::vector<std::shared_ptr<ChallengeData>>;

    void LoadChallenges(bool daily, const std::string& fileName, const std::string& saveKey);
    void UnloadChallenges() { ChallengeSO.reset(); }
    std::vector<std::shared_ptr<SeriesData>>* GetChallengeSeries();
    // The rows of one series in file order; null without a file.
    std::shared_ptr<ChallengeRows> GetChallengesData(int seriesId);
    std::shared_ptr<SavedChallengeData> GetCompletedChallenges(int seriesId) const {
        return saveSystem.GetCompletedChallenges(seriesId);
    }
    int GetChallengeResult(int challengeId) const {
        return saveSystem.GetStarsAchievedByChallengeId(challengeId);
    }
    std::shared_ptr<ChallengeData> GetChallengeById(int id);
    std::shared_ptr<IChallenge> SetCurrentChallenge(
        GameEvents::ChallengeEvents::SetChallengeEvent& e);
    std::shared_ptr<IChallenge> GetCurrentChallenge() const { return currentChallenge; }
    // Null before the first innings start.
    std::shared_ptr<ProgressTracker::TrackerLists> GetChallengeTrackers() const;

    void OnTeamSessionStarted();
    void onBallCompleted(const BallData& ball);
    void OnTeamSessionComplete();

    // A fresh challenge built from a row.
    static std::shared_ptr<CricketChallenge> BuildChallenge(const ChallengeData& row);

    int seriesId = -1;
    int challengeIndex = -1;
    std::shared_ptr<ChallengeSeries> ChallengeSO;
    std::shared_ptr<IChallenge> currentChallenge;
    std::unique_ptr<ProgressTracker> ChallengeProgressTracker;
    ChallengeSaveSystem saveSystem;

private:
    void OnSubchallengeCompleted(bool success, ChallengeStar star);
    void OnChallengeCompleted(bool success, int stars);
    // Position of the active row among the rows of its own series.
    int IndexInSeries() const;
};

}  // namespace cricket::Challenges
