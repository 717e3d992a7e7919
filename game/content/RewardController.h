#pragma once
// Sixth application controller: tallies the user's score-based achievements ball by ball and
// answers what a finished match, challenge or online game is worth, from the reward table.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/content/RewardInfo.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"

namespace cricket {

class RewardManager {
public:
    RewardManager();

    std::shared_ptr<RewardValData> GetRewardValuesForGameModeMatchID(GameMode mode, int matchID,
                                                                     RewardSytemType system) const;
    // Nothing when the table lacks what the computation needs.
    std::optional<std::shared_ptr<RewardValData>> TryRewardValues(GameMode mode, int matchID,
                                                                  RewardSytemType system) const;
    int GetExpForGameMode(GameMode mode, bool won) const;
    void IncrementScoreValueBasedOnScoreType(scoreBasedRewards type);
    int CalculateRewardsBasedOnRuns() const;
    const std::vector<std::shared_ptr<RewardData>>* GetRewardDataListForGameMode(
        GameMode mode) const;
    const std::vector<std::shared_ptr<RewardData>>* GetRewardDataListForOvers(int overs) const;
    static std::shared_ptr<RewardData> SearchRewardDataForRewardType(
        const std::vector<std::shared_ptr<RewardData>>* list, RewardType type);

    std::shared_ptr<RewardInfo> rewardInfoObj;
    std::vector<std::shared_ptr<RunsBasedRewardCalculator>> RunsBasedRewardCalculators;
};

class RewardController : public IController {
public:
    // What the tally needs of one delivery's record.
    struct BallFacts {
        int runsOffBat = 0;
        bool wicket = false;
        bool validDelivery = true;
    };
    // The match records belong to the match engine, which tells this controller how to read
    // them (its module registration installs the readers).
    using BallReader = std::function<BallFacts(const BallData&)>;
    using BatsmanRunsReader = std::function<int(const BatsmanInfo&)>;
    static void SetMatchRecordReaders(BallReader ball, BatsmanRunsReader batsman);

    std::unique_ptr<RewardManager> rewardManager;
    std::shared_ptr<BallData> ballDataBeforeProcess;
    bool IsUserTeamBatting = false;
    bool IsInAutoSession = false;

    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnDataInitializationDone(GameEvents::DataInitializationDoneEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnProcessBallData(GameEvents::InGameEvents::ProcessBallDataEvent& e);
    void OnHattrick(GameEvents::InGameEvents::HattrickEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnBatsmanCelebration(GameEvents::InGameEvents::BatsmanCelebration& e);
    void OnRewardData(GameEvents::RewardDataEvent& e);
    void OnGameModeExp(GameEvents::GameModeExpEvent& e);
    void OnBallBasedRewardData(GameEvents::BallBasedRewardData& e);
    void OnGetRunsBasedRewardSystemValues(GameEvents::GetRunsBasedRewardSystemValues& e);

private:
    void Tally(scoreBasedRewards type);

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
