#pragma once
// The team, player and tournament catalogue, the data asset "GameData/GameContent" (also the
// first GameContent asset of the "GameContent" bundle).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

class GameContent : public DataAssetBase {
public:
    static constexpr const char* kTypeName = "GameContent";

    // Is this JSON a GameContent asset (an object whose "_type" is "GameContent")?
    static bool IsGameContent(const nlohmann::json& j);
    // The first GameContent asset of a loaded bundle, or null. `broken` tells whether the
    // bundle holds a "GameContent" file that is not one (wrong shape or not JSON): logged as an
    // error by `who`, so the caller reads the built-in copy instead.
    static std::shared_ptr<engine::JsonAsset> FindInBundle(const std::string& bundleName,
                                                           const std::string& who, bool& broken);
    // Logs an error when the built-in copy is not a GameContent asset; true when it is.
    static bool CheckBuiltIn(const engine::JsonAsset* asset, const std::string& who);
    // The built-in copy's file, for log lines and field sources.
    static std::string BuiltInFile();

    // Each list is absent (nothing) when the data has none; a record that cannot be read is
    // logged and left out.
    std::optional<std::vector<std::shared_ptr<PlayerData>>> PlayerInfo;
    std::optional<std::vector<std::shared_ptr<TeamData>>> TeamInfo;
    std::optional<std::vector<std::shared_ptr<TournamentData>>> TournamentInfo;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
