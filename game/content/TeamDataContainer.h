#pragma once
// Every team of the content catalogue: names, flags, kits, squads (with the user's saved
// squads), the teams of each kind, a random eleven for bot opponents, and the tournaments.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/content/IDataContainer.h"
#include "game/content/TeamData.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

class PlayerDataContainer;

class TeamDataContainer : public IDataContainer {
public:
    explicit TeamDataContainer(DataController* dataController = nullptr)
        : IDataContainer(dataController) {}

    std::string AssetBundleKey() const override { return "GameContent"; }
    // The first catalogue ("_type" "GameContent") of the bundle.
    void ReadAssetBundle(const std::string& bundleName) override;
    // The built-in "GameData/GameContent".
    void ReadLocal() override;

    // Fills the tables from a catalogue's team and tournament lists (a null team list logs and
    // leaves the container unfilled).
    void LoadData(const std::vector<std::shared_ptr<TeamData>>* teamInfo,
                  const std::vector<std::shared_ptr<TournamentData>>* tournamentInfo);
    // The same from a catalogue document ("TeamInfo", "TournamentInfo"); null logs the missing
    // asset.
    void LoadData(const nlohmann::json* gameContent);

    // The player catalogue the squad and random-eleven queries read ; the game-data controller sets
    // its own.
    void SetPlayerContainer(const PlayerDataContainer* players) { players_ = players; }

    void RegisterListners() override;
    void DeRegisterListners() override;

    void OnTeamNameEvent(GameEvents::Data::TeamInfo::GetTeamName& e);
    void OnTeamShortNameEvent(GameEvents::Data::TeamInfo::GetTeamShortName& e);
    void OnFlagEvent(GameEvents::Data::TeamInfo::GetFlagData& e);
    void OnTeamIndexesOfTeamTypeEvent(GameEvents::Data::TeamInfo::GetTeamIndexesOfTeamType& e);
    void OnTeamNamesOfTeamTypeEvent(GameEvents::Data::TeamInfo::GetTeamNamesOfTeamType& e);
    void OnTeamIndexByNameEvent(GameEvents::Data::TeamInfo::GetTeamIndexByName& e);
    void OnFlagsOfTeamTypeEvent(GameEvents::Data::TeamInfo::GetFlagsOfTeamType& e);
    void OnGetTeamPlayersIDs(GameEvents::Data::TeamInfo::GetTeamPlayerIDs& e);
    void OnGetTeamPlayersData(GameEvents::Data::TeamInfo::GetTeamPlayersData& e);
    void OnGetPlayersData(GameEvents::Data::PlayerInfo::GetPlayerData& e);
    void OnGetTeamJerseyData(GameEvents::Data::TeamInfo::GetTeamJerseyData& e);
    void OnGenerateRandomTeamIds(GameEvents::Data::TeamInfo::GetRandomTeamPlayerIds& e);
    void OnTournamentDataListener(GameEvents::Data::TournamantInfo::GetTournamentDataEvent& e);
    void OnRefreshTeamPlayerIDs(GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs& e);

    // Player ids of a team: the squad itself, its first eleven, every team's for index 0, or null.
    std::vector<int>* GetTeamPlayerIds(int teamIndex, bool onlyEleven);
    std::shared_ptr<TeamFlagData> MakeFlagData(const TeamData& team) const;
    std::shared_ptr<TeamJerseyData> MakeJerseyData(const TeamData& team) const;
    std::vector<std::shared_ptr<TeamFlagData>> GetTeamFlag(TeamType type) const;
    std::vector<std::shared_ptr<TeamFlagData>> GetTeamFlagAll() const;
    std::vector<std::shared_ptr<TeamJerseyData>> GetTeamJerseyDataAll() const;
    std::shared_ptr<TeamData> GetTeam(int teamIndex) const;
    const std::vector<int>* TeamsOfType(TeamType type) const;

    bool filled() const { return filled_; }
    // Teams in data order.
    const std::vector<std::shared_ptr<TeamData>>& teams() const { return order_; }

private:
    void InitPropertites(TeamData& team);
    void LoadUserSavedPlayerIDs(TeamData& team);
    std::unique_ptr<std::vector<std::shared_ptr<PlayerData>>> PlayersOf(
        const std::vector<int>* ids) const;
    const PlayerDataContainer* Players() const;

    std::map<int, std::shared_ptr<TeamData>> teamsDict;
    std::vector<std::shared_ptr<TeamData>> order_;
    std::map<TeamType, std::vector<int>> teamsTypeDict;
    std::vector<std::shared_ptr<TournamentData>> tournaments;
    bool hasTournaments_ = false;
    bool filled_ = false;
    std::vector<int> allIds_;
    const PlayerDataContainer* players_ = nullptr;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
