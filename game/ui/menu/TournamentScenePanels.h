#pragma once
// The three lists of the stand-alone tournament scene, which drive the tournament mode directly:
// the tournaments (start or continue one), the groups with their teams, and the fixtures of the
// current stage with buttons that settle the player's fixture as won or lost without a match.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"

namespace engine {
class GameObject;
}

namespace cricket {

class TournamentSynopsis;
class GroupInfo;
class LeagueInfo;

namespace GameEvents::TournamentEvents {
class OnTournamentMatchComplete;
class TournamentStageCompleted;
}  // namespace GameEvents::TournamentEvents

// Panel indexes of the tournament scene's handler.
enum class TourneScenePanel : int { Tournaments = 0, Groups = 1, Fixtures = 2 };

// Shows a panel of the scene's handler (nothing when the scene has none).
void ShowTourneScenePanel(TourneScenePanel panel);

// One button per tournament; a click continues its stored run or starts a new one.
class TourneSeriesList : public engine::Component {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;

    void Build(const std::vector<std::shared_ptr<TournamentSynopsis>>* list);
    void OnClickTournament(int16_t id);

    // The user's team and overs of a tournament started here.
    static constexpr int16_t kUserTeam = 12;
    static constexpr int16_t kOvers = 5;

    engine::GameObject* prefabSeries = nullptr;
    int16_t recentTournament = 0;

private:
    std::string prefabSeriesName_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The groups of the running tournament, one button per team; a team shows the fixtures.
class TourneContriesList : public engine::Component {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Build(const std::vector<std::shared_ptr<GroupInfo>>* groups);

    engine::GameObject* prefabGroup = nullptr;
    engine::GameObject* prefabSeries = nullptr;

private:
    std::string prefabGroupName_, prefabSeriesName_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The fixtures of the current stage: complete ones in `completedColor`, the player's fixtures
// still to play in red. "Won" and "Lost" settle the player's current fixture; "BackBtn" goes
// back to the tournaments.
class TourneLeaguesList : public engine::Component {
public:
    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Build(std::vector<std::shared_ptr<LeagueInfo>>* fixtures, int16_t user);
    void DestroyRows();
    void OnClickResult(bool isUserWon);

    engine::GameObject* prefabLegue = nullptr;
    engine::GameObject* leaguesContent = nullptr;
    engine::Color completedColor{0.125f, 0.44f, 0.235f, 1.0f};
    // A fixture of the player's team still to play.
    static constexpr engine::Color kPendingColor{0.753f, 0.224f, 0.169f, 1.0f};
    int16_t userTeam = 0;

private:
    void RequestFixtures();
    void OnMatchComplete(GameEvents::TournamentEvents::OnTournamentMatchComplete& e);
    void OnStageCompleted(GameEvents::TournamentEvents::TournamentStageCompleted& e);

    std::string prefabLegueName_, leaguesContentName_;
    EventSubscriptions matchSubscriptions_;
    EventSubscriptions stageSubscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
