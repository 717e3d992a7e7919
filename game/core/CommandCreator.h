#pragma once
// The staging data asset "CommonResources/CommandCreator": per in-match state its duration and
// the commands run on entry and exit, the field placings and the actors' staging offsets.
//
// {"_type": "CommandCreator",
//  "stumps": {"KeeperEnd": [x, y, z], "BowlerEnd": [x, y, z]},
//  "batsmanOffset", "keeperOffset": [x, y, z],
//  "runnerOffset", "pacerOffset", "spinnerOffset": {"Left": [x, y, z], "Right": [x, y, z]},
//  "fieldingPresets": [[[x, y, z], ...], ...],
//  "states": [{"state": "TeamIntro", "duration": 3,
//              "enter": [Row], "exit": [Row]}]}
// Row: {"command": "Umpire" | "Camera" | "Player" | "UI", "position", "orientation", "lookAt":
// [x, y, z], "animState", "subState": int, "variation": float, "cameraType": "AutoCamera",
// "actor": "Batsman", "state": "Toss", "key": "...", "parameter": value}. A vector that is
// absent, null or unset (a component of 3.4028235e38 or more) leaves the object as it is.
#include <map>
#include <memory>
#include <vector>

#include "game/core/DataAssetBase.h"
#include "game/core/DefaultUtils.h"
#include "game/core/StateCommand.h"

namespace cricket {

class CommandCreator : public DataAssetBase, public DefaultUtils {
public:
    static constexpr const char* kPath = "CommonResources/CommandCreator";
    static constexpr const char* kTypeName = "CommandCreator";

    // Builds the per-state table from the rows read; call once after loading.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // The commands of a state, or null when the asset lists none for it.
    std::shared_ptr<GameCommands::StateCommand> GetStateCommand(InGameStateType state) const;

    engine::Vector3 GetStumpsPosition(WicketSide side) const override;
    engine::Vector3 GetBatsmanPosition(BattingStyle style) const override;
    engine::Vector3 GetRunnerPosition(PlayerSide side) const override;
    engine::Vector3 GetKeeperPosition(BattingStyle style) const override;
    engine::Vector3 GetBowlerPosition(BowlingStyle style, PlayerSide side) const override;
    const std::vector<std::vector<engine::Vector3>>& GetFieldingPresets() const {
        return fieldingPresets;
    }

    // Staging offsets.
    engine::Vector3 keeperEndStumps{0.0f, 0.0f, 10.06f};
    engine::Vector3 bowlerEndStumps{0.0f, 0.0f, -10.06f};
    engine::Vector3 batsmanOffset{0.3f, 0.0f, -1.2f};
    engine::Vector3 keeperOffset{0.2f, 0.0f, 2.5f};
    engine::Vector3 runnerOffset[2] = {{-1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f}};
    engine::Vector3 pacerOffset[2] = {{-0.6f, 0.0f, -18.0f}, {0.6f, 0.0f, -18.0f}};
    engine::Vector3 spinnerOffset[2] = {{-0.6f, 0.0f, -6.0f}, {0.6f, 0.0f, -6.0f}};
    std::vector<std::vector<engine::Vector3>> fieldingPresets;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;

private:
    std::vector<std::shared_ptr<GameCommands::StateCommand>> rows_;
    std::map<InGameStateType, std::shared_ptr<GameCommands::StateCommand>> table_;
    bool initialized_ = false;
};

}  // namespace cricket
