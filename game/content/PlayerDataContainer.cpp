/*
 * Fills an ordered list and an id index from the catalogue's player records and answers lookups
 * from them. Both sources, bundle and built-in asset, end in the JSON LoadData, which parses the
 * records and hands them to the list LoadData, the one place that replaces the contents. The list
 * and the index share the same records and must change together. Event queries are answered only
 * between RegisterListners and DeRegisterListners.
 */
#include "game/content/PlayerDataContainer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/EventManager.h"
#include "game/content/GameContent.h"

namespace cricket {

void PlayerDataContainer::ReadAssetBundle(const std::string& bundleName) {
    bool broken = false;
    auto found = GameContent::FindInBundle(bundleName, "PlayerDataManager", broken);
    // An unusable catalogue falls back to the built-in copy, whereas a bundle with no catalogue at
    // all leaves the current contents as they are.
    if (broken) return ReadLocal();
    if (!found) {
        engine::Debug::Log(
            "PlayerDataManager - Typeof 'GameContent' is not found in asset bundle !!");
        return;
    }
    // Stays in scope until LoadData returns, so the records are read while this source is set.
    engine::FieldSource source("bundle '" + bundleName + "' asset '" + found->name + "'");
    LoadData(&found->json);
}

void PlayerDataContainer::ReadLocal() {
    auto asset = LoadLocalContent<engine::JsonAsset>("GameData/GameContent");
    if (!GameContent::CheckBuiltIn(asset.get(), "PlayerDataManager")) return;
    engine::FieldSource source(GameContent::BuiltInFile());
    LoadData(&asset->json);
}

void PlayerDataContainer::LoadData(const nlohmann::json* gameContent) {
    if (!gameContent || !gameContent->is_object()) return;
    auto list = gameContent->find("PlayerInfo");
    if (list == gameContent->end() || !list->is_array()) return;
    std::vector<std::shared_ptr<PlayerData>> players;
    players.reserve(list->size());
    for (const auto& p : *list) {
        // The try sits inside the loop so that one bad record costs only itself and the rest still
        // load.
        try {
            players.push_back(std::make_shared<PlayerData>(PlayerData::FromJson(p)));
        } catch (const std::exception& e) {
            engine::Debug::LogError(
                std::string("PlayerDataManager - bad player record left out: ") + e.what());
        }
    }
    LoadData(&players);
}

void PlayerDataContainer::LoadData(const std::vector<std::shared_ptr<PlayerData>>* playerInfo) {
    if (!playerInfo) return;
    order_.clear();
    players_.clear();
    for (const auto& p : *playerInfo) {
        if (!p) continue;
        // `emplace` does not overwrite, so the first record with an id wins and the later one
        // enters neither container.
        if (!players_.emplace(p->ID, p).second) {
            engine::Debug::LogWarning("PlayerDataManager - duplicate player ID " +
                                      std::to_string(p->ID) + " left out");
            continue;
        }
        order_.push_back(p);
    }
    // Set even when the list was empty, so it tells that a load took place, not that there are
    // players.
    filled_ = true;
}

std::shared_ptr<PlayerData> PlayerDataContainer::GetPlayerData(int id) const {
    auto it = players_.find(id);
    return it == players_.end() ? nullptr : it->second;
}

std::unique_ptr<std::vector<std::shared_ptr<PlayerData>>> PlayerDataContainer::GetPlayerData(
    const std::vector<int>* ids) const {
    if (!ids) return nullptr;
    auto out = std::make_unique<std::vector<std::shared_ptr<PlayerData>>>();
    out->reserve(ids->size());
    // Unknown ids add a null entry, keeping the result aligned with the request: ids 5, 99, 7 with
    // 99 unknown give record, null, record.
    for (int id : *ids) out->push_back(GetPlayerData(id));
    return out;
}

std::vector<int> PlayerDataContainer::GetAllPlayersByType(PlayerType type) const {
    std::vector<int> out;
    // Walks the list rather than the index, because the unordered map would lose catalogue order.
    for (const auto& p : order_)
        if (p->Type == type) out.push_back(p->ID);
    return out;
}

std::string PlayerDataContainer::GetPlayerName(int id) const {
    auto p = GetPlayerData(id);
    return p ? p->PlayerName : std::string(kNotFoundName);
}

void PlayerDataContainer::RegisterListners() {
    subscriptions_.Add(this, &PlayerDataContainer::OnGetAllPlayersData);
}

void PlayerDataContainer::DeRegisterListners() { subscriptions_.Clear(); }

void PlayerDataContainer::OnGetAllPlayersData(GameEvents::Data::PlayerInfo::GetAllPlayersData& e) {
    if (!e.callBack) return;
    // The callback gets a pointer to a local copy, so it may reorder or trim the list without
    // touching `order_`, but must not keep the pointer after returning. The records themselves are
    // still shared.
    GameEvents::Data::PlayerDataList all = order_;
    e.callBack(&all);
}

}  // namespace cricket
