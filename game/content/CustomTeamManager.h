#pragma once
// The pool of store cricketers the player's own team ("MyTeam") is built from, each with
// whether it may be picked now, must be bought first, or needs a higher level.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/content/StoreData.h"
#include "game/core/IController.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

class PlayerData;

enum class PlayerStatus : int { FREE = 0, SELECTED = 1, READY_TO_BUY = 2, LOCKED = 3 };

class PlayerStat {
public:
    std::string playerId;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<StorePlayer> playerStoreData;
    PlayerStatus playerStatus = PlayerStatus::FREE;
};

class CustomTeamManager {
public:
    static constexpr int NO_PLAYER = -1;
    std::string teamName = "MyTeam";
    int teamIndex = -1;
    int currentLevel = 0;
    std::vector<int>* unlockedPlayers = nullptr;
    std::vector<std::shared_ptr<StorePlayer>> storePlayers;
    // Keyed by cricketer id, in the order the store rows came.
    std::vector<std::pair<int, std::shared_ptr<PlayerStat>>> allPlayers;

    CustomTeamManager();
    std::vector<std::shared_ptr<PlayerStat>> GetAvailableCustomTeamPlayers(int teamIndex) const;
    bool IsPlayerUnlocked(int playerId) const;

private:
    void BuildPool(std::vector<std::shared_ptr<StorePlayer>>* rows);
    std::shared_ptr<PlayerStat> Find(int id) const;
    // Lives as long as this manager: answers that arrive after it is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class CustomTeamController : public IController {
public:
    std::unique_ptr<CustomTeamManager> customTeamManager;

    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnStoreInitialized(GameEvents::Data::StoreInfo::StoreInitialized& e);
    void OnGetAvailableCustomTeamPlayers(
        GameEvents::Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent& e);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
