#pragma once
// Every cricketer of the content catalogue by id, in catalogue order.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/content/IDataContainer.h"
#include "game/content/PlayerData.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

class PlayerDataContainer : public IDataContainer {
public:
    static constexpr const char* kNotFoundName = "[Player Name Not Found!]";

    explicit PlayerDataContainer(DataController* dataController = nullptr)
        : IDataContainer(dataController) {}

    std::string AssetBundleKey() const override { return "GameContent"; }
    // The first catalogue ("_type" "GameContent") of the bundle.
    void ReadAssetBundle(const std::string& bundleName) override;
    // The built-in "GameData/GameContent".
    void ReadLocal() override;
    // The same from a catalogue document ("PlayerInfo"); a document without that list, or no
    // document, changes nothing.
    void LoadData(const nlohmann::json* gameContent);

    // Fills the container anew from a catalogue's player list; a null list changes nothing.
    // A second record with an id already present is logged and left out.
    void LoadData(const std::vector<std::shared_ptr<PlayerData>>* playerInfo);

    // The record, or null for an unknown id.
    std::shared_ptr<PlayerData> GetPlayerData(int id) const;
    // One entry per id in order, null for unknown ids; null for null ids.
    std::unique_ptr<std::vector<std::shared_ptr<PlayerData>>> GetPlayerData(
        const std::vector<int>* ids) const;
    std::vector<int> GetAllPlayersByType(PlayerType type) const;
    std::vector<std::shared_ptr<PlayerData>> GetAllPlayersData() const { return order_; }
    std::string GetPlayerName(int id) const;

    void RegisterListners() override;
    void DeRegisterListners() override;
    // Answers with a new list of every record in catalogue order; the asked ids are ignored.
    void OnGetAllPlayersData(GameEvents::Data::PlayerInfo::GetAllPlayersData& e);

    bool filled() const { return filled_; }
    size_t size() const { return order_.size(); }

private:
    std::vector<std::shared_ptr<PlayerData>> order_;
    std::unordered_map<int, std::shared_ptr<PlayerData>> players_;
    bool filled_ = false;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
