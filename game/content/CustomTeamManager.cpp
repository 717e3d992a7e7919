/*
 * Builds the pool of cricketers for the player's own team and answers queries on it. The
 * controller creates a CustomTeamManager once the store is ready, and the manager's constructor
 * starts a chain of event queries: team index, experience, then store rows. BuildPool turns the
 * rows into entries and lets two more queries add player data and unlocks. Until the chain has
 * finished, the pool is empty and queries get an empty list.
 */
#include "game/content/CustomTeamManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using namespace GameEvents;
using Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent;
using Data::StoreInfo::CheckStoreInitStatusEvent;
using Data::StoreInfo::StoreInitialized;

// Each query is sent from the answer to the one before. The level has to be known before BuildPool
// runs, because it decides which cricketers are locked.
CustomTeamManager::CustomTeamManager() {
    // The callbacks hold only a weak reference, which expires with the manager, so they can test
    // it before they touch any member.
    std::weak_ptr<bool> alive = alive_;
    EventAsync(Data::TeamInfo::GetTeamIndexByName(teamName, [this, alive](int index) {
        if (alive.expired()) return;
        teamIndex = index;
        GetUserStatsEvent stats;
        stats.GetParamaters(
            [this, alive](GetUserStatsEvent::Pairs& pairs) {
                if (alive.expired()) return;
                // A player without an experience record counts as having 0 XP.
                currentLevel =
                    CricketUtils::GetCurrentLevelFromTotalXP(pairs.empty() ? 0 : pairs.front().val);
                EventAsync(Store::GetStoreSubCategoryPlayers(
                    [this, alive](std::vector<std::shared_ptr<StorePlayer>>* rows) {
                        if (!alive.expired()) BuildPool(rows);
                    }));
            },
            {UserStats::Experience});
        EventAsync(stats);
    }));
}

void CustomTeamManager::BuildPool(std::vector<std::shared_ptr<StorePlayer>>* rows) {
    allPlayers.clear();
    storePlayers = rows ? *rows : std::vector<std::shared_ptr<StorePlayer>>{};
    for (const auto& row : storePlayers) {
        if (!row) continue;
        // The level is tested before the price. For a row with level 5 and price 100, a level 3
        // player gets LOCKED and a level 5 player READY_TO_BUY; with price 0 the latter gets FREE.
        PlayerStatus status = currentLevel < row->LevelRequired ? PlayerStatus::LOCKED
                              : row->Price > 0                  ? PlayerStatus::READY_TO_BUY
                                                                : PlayerStatus::FREE;
        // The first row for a cricketer wins, and later rows with the same id are only logged.
        if (Find(row->PlayerId)) {
            engine::Debug::Log("PlayerID" + std::to_string(row->PlayerId));
            continue;
        }
        auto stat = std::make_shared<PlayerStat>();
        stat->playerId = std::to_string(row->PlayerId);
        stat->playerStatus = status;
        stat->playerStoreData = row;
        allPlayers.emplace_back(row->PlayerId, stat);
    }
    std::weak_ptr<bool> alive = alive_;
    // This runs after the loop because Find needs the entries to exist. Cricketers without a match
    // keep a null playerData.
    EventSync(Data::PlayerInfo::GetAllPlayersData([this, alive](Data::PlayerDataList* players) {
        if (alive.expired() || !players) return;
        for (const auto& p : *players)
            if (p)
                if (auto stat = Find(p->ID)) stat->playerData = p;
    }));
    // An unlocked cricketer becomes FREE whatever the level and price said before. Ids that are
    // not in the pool are ignored.
    EventAsync(GetUnlockedStorePlayerEvent([this](std::vector<int>* unlocked) {
        unlockedPlayers = unlocked;
        if (!unlocked) return;
        for (int id : *unlocked)
            if (auto stat = Find(id)) stat->playerStatus = PlayerStatus::FREE;
    }));
}

std::shared_ptr<PlayerStat> CustomTeamManager::Find(int id) const {
    for (const auto& [pid, stat] : allPlayers)
        if (pid == id) return stat;
    return nullptr;
}

// Index 0 means no filter. Any other index is compared with the cricketer's Country, so entries
// without playerData appear only under 0.
std::vector<std::shared_ptr<PlayerStat>> CustomTeamManager::GetAvailableCustomTeamPlayers(
    int index) const {
    std::vector<std::shared_ptr<PlayerStat>> out;
    for (const auto& [id, stat] : allPlayers) {
        if (index == 0)
            out.push_back(stat);
        else if (stat->playerData && stat->playerData->Country == index)
            out.push_back(stat);
    }
    return out;
}

// Answers false as long as no list of unlocked cricketers has arrived.
bool CustomTeamManager::IsPlayerUnlocked(int playerId) const {
    return unlockedPlayers && std::find(unlockedPlayers->begin(), unlockedPlayers->end(),
                                        playerId) != unlockedPlayers->end();
}

// Subscribing comes first, then the question whether the store is ready. A store that is ready
// already builds the manager through the answer, and one that becomes ready later does so through
// OnStoreInitialized.
void CustomTeamController::Initialize() {
    RegisterEvents();
    std::weak_ptr<bool> alive = alive_;
    EventSync(CheckStoreInitStatusEvent([this, alive](bool ready) {
        if (!alive.expired() && ready) customTeamManager = std::make_unique<CustomTeamManager>();
    }));
}

void CustomTeamController::RegisterEvents() {
    subscriptions_.Add(this, &CustomTeamController::OnStoreInitialized);
    subscriptions_.Add(this, &CustomTeamController::OnGetAvailableCustomTeamPlayers);
}

void CustomTeamController::UnRegisterEvents() { subscriptions_.Clear(); }

// A manager that exists already is replaced, so the pool is built afresh from the current store
// data.
void CustomTeamController::OnStoreInitialized(StoreInitialized&) {
    customTeamManager = std::make_unique<CustomTeamManager>();
}

// The list is a local, so its pointer is valid only during the callback and receivers must copy
// what they keep. Without a manager no answer is sent at all.
void CustomTeamController::OnGetAvailableCustomTeamPlayers(GetAvailableCustomTeamPlayersEvent& e) {
    if (!customTeamManager || !e.callBack) return;
    auto list = customTeamManager->GetAvailableCustomTeamPlayers(e.teamIndex);
    e.callBack(&list, e.teamIndex);
}

}  // namespace cricket
