#pragma once
// The tournament's group stage: every group of the running tournament with its teams, shown
// before the player goes on to the fixtures ("Next").
#include <memory>
#include <vector>

#include "game/ui/framework/UIScreen.h"

namespace engine {
class GameObject;
}

namespace cricket {

class GroupInfo;

template <class T>
class GroupSelection : public UIScreen<T> {};

class GroupSelectionUI : public GroupSelection<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One block per group, one entry per team, in the tournament's order.
    void Build(const std::vector<std::shared_ptr<GroupInfo>>* groups);

    engine::GameObject* prefabGroup = nullptr;
    engine::GameObject* prefabSeries = nullptr;
    engine::GameObject* parent = nullptr;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket

#include <cstdint>
#include <string>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"

namespace cricket {

class TeamStats;
class PoolTableGroup;
namespace GameEvents::TournamentEvents {
class OnTournamentMatchComplete;
}

// One group block of the points table: fills its rows from the pool on its first frame.
class PTGroupSetter : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    // The text of the net run rate column: two decimals, shortest form (0.46, 1.5, 2).
    static std::string RunRateText(float average);

    engine::GameObject* groupTeamsPanel = nullptr;
    engine::GameObject* PTTeamRowPrefab = nullptr;
    int numberOfTeams = 0;
    std::vector<std::pair<int16_t, std::shared_ptr<TeamStats>>> teamDetails;
};

template <class T>
class TournamentPointsTable : public UIScreen<T> {};

// One table per group during the tournament, refreshed at every show and after every result.
class TournamentPTPanelUI : public TournamentPointsTable<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;  // the refresh only: no jump to a sub-panel for this screen
    void Start() override;
    void SetPTT();
    void onGetPoolTableEvent(const std::vector<std::shared_ptr<PoolTableGroup>>* pools);

    engine::GameObject* pointsTableContent = nullptr;
    engine::GameObject* PTGroupPrefab = nullptr;
    std::vector<engine::GameObject*> groups;

private:
    void OnMatchComplete(GameEvents::TournamentEvents::OnTournamentMatchComplete& e);
    EventSubscriptions subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cricket {

class LeagueInfo;
class MatchResult;
class TournamentData;

template <class T>
class FixturesPanel : public UIScreen<T> {};

// The user's fixtures of the current stage with their state (PLAY, UPCOMING, WON, LOST, DRAW);
// the fixture to play starts its match after an energy check of one. A tournament with play-offs
// has its own layout (match labels, names, the list moved to the fixture to play); a knock-out
// stage shows the bracket and starts the match from the screen's own button.
class TournamentFixturesUI : public FixturesPanel<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;

    void OnStage(TournamentStage stage);
    void OnGetLeagues(std::vector<std::shared_ptr<LeagueInfo>>* fixtures, int16_t user);
    std::string CalculateWinLoss(const LeagueInfo& fixture);
    // "1st Match", "2nd Match", "3rd Match", then "th" for every other number.
    static std::string setMatchStatus(int matchNumber);
    // The play-off list moved so that the fixture to play is in view.
    void MoveToCurrent();
    bool IsPlayOffs() const;

    engine::GameObject* prefabLeague = nullptr;
    engine::GameObject* leaguesContent = nullptr;
    engine::GameObject* prefabIPLLeague = nullptr;
    engine::GameObject* prefabIPLContent = nullptr;
    engine::Text* panelHeader = nullptr;
    engine::GameObject* FixturesPanel = nullptr;
    engine::GameObject* KnockOutPanel = nullptr;
    engine::GameObject* IPLFixturesPanel = nullptr;
    std::vector<engine::GameObject*> AllSubPanels;
    std::shared_ptr<TournamentData> currentSelectedTournament;
    int16_t userTeam = 0;
    TournamentStage currentStage = TournamentStage::Leagues;
    bool isPresentMatch = true;
    std::vector<std::shared_ptr<MatchResult>> resultsString;
    engine::GameObject* currentFixture = nullptr;
    float moveScrollToCurrent = 0.0f;

private:
    void ShowSubPanel(engine::GameObject* panel);
    void KnockOutButtonSetUp();
    void SetStatus(engine::GameObject* row, const LeagueInfo& fixture);
    engine::Routine MoveToCurrentFixture();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
