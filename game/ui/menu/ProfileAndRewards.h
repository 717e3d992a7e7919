#pragma once
// The player profile screen (career totals, sign-out) and the match result's coin tally.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket {

class RunsBasedRewardCalculator;
class RunsBasedRewardSystemValues;
enum class scoreBasedRewards : int;

template <class T>
class PlayerProfile : public UIScreen<T> {};

namespace Pavilo {

class PlayerProfileUI : public PlayerProfile<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::Button* button) override;

    void OnTotalMatchesPlayed(const std::vector<int>* values);
    void OnTotalWins(const std::vector<int>* values);

    engine::Text* totalMatches = nullptr;
    engine::Text* totalMatchesWins = nullptr;
    engine::Text* totalWickets = nullptr;
    engine::Text* totalFours = nullptr;
    engine::Text* totalSixes = nullptr;
    engine::Text* totalMatchesRuns = nullptr;
};

}  // namespace Pavilo

// What the reward tally reads of the result screen it sits on.
class IMatchRewardResult {
public:
    virtual ~IMatchRewardResult() = default;
    virtual int UserWinningReward() const = 0;
    virtual bool& isUserDoubledReward() = 0;
};

class DisplayRewardInfo : public engine::UIBehaviour {
public:
    static std::string Label(scoreBasedRewards score);

    void Awake() override;
    void OnEnable() override;

    engine::GameObject* Content = nullptr;
    engine::GameObject* Prefab = nullptr;
    std::vector<std::shared_ptr<RunsBasedRewardCalculator>> runsBasedRewardCalculators;
    std::vector<std::shared_ptr<RunsBasedRewardSystemValues>> runBasedRewardSystemValues;
    int TotalRewards = 0;
    IMatchRewardResult* gameOverUI = nullptr;

private:
    void BuildRows();
};

}  // namespace cricket
