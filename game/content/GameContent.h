#pragma once
// The team, player and tournament catalogue, the data asset "GameData/GameContent" (also the
// first GameContent asset of the "GameContent" bundle).
#include <memory>
#include <optional>
#include <vector>

#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

class GameContent : public DataAssetBase {
public:
    static constexpr const char* kTypeName = "GameContent";

    // Each list is absent (nothing) when the data has none; a record that cannot be read is
    // logged and left out.
    std::optional<std::vector<std::shared_ptr<PlayerData>>> PlayerInfo;
    std::optional<std::vector<std::shared_ptr<TeamData>>> TeamInfo;
    std::optional<std::vector<std::shared_ptr<TournamentData>>> TournamentInfo;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
