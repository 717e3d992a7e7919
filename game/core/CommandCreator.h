#pragma once
// The staging data asset "CommonResources/CommandCreator": per in-match state its duration and
// the umpire, player and camera commands run on entering and on leaving it, the standard
// positions of the match and the field placings.
//
// {"_type": "CommandCreator",
//  "stateInfo":   [{"State": "TeamIntro", "Duration": 3}],
//  "defaultInfo": [{"propertyName": "battingStumps", "propertyValue": [x, y, z]}],
//  "playersInfo": [{"State", "Operation": "Enter" | "Exit", "Actor": "Batsman", "Position",
//                   "Orientation", "LookAt": [x, y, z], "PlayerState", "SubState": int,
//                   "Variation": float}],
//  "cameraInfo":  [{... as a player row, "CameraType": "AutoCamera" instead of "Actor"}],
//  "presetsInfo": [{"fielder1": [x, y, z], ... "fielder9": [x, y, z]}],
//  "bowlingStumps", "battingStumps", "spinnerOffset", "pacerOffset", "batsmanOffset",
//  "runnerOffset", "keeperSpinOffset", "keeperPacerOffset": [x, y, z]}
// Enumerations are given by member name or number. A row vector that is absent, or whose
// components are unset (3.4028235e38), leaves that property of the actor as it is.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/DataAssetBase.h"
#include "game/core/DefaultUtils.h"
#include "game/core/StateCommand.h"

namespace cricket {

class CommandCreator : public DataAssetBase, public DefaultUtils {
public:
    static constexpr const char* kPath = "CommonResources/CommandCreator";
    static constexpr const char* kTypeName = "CommandCreator";

    struct StateStringInfo {
        InGameStateType State = InGameStateType::None;
        float Duration = 0.0f;
    };
    struct DefaultObjectStringInfo {
        std::string propertyName;
        engine::Vector3 propertyValue{0, 0, 0};
    };
    struct PlayerStringInfo {
        InGameStateType State = InGameStateType::None;
        StateOperation Operation = StateOperation::Enter;
        CricketerType Actor = CricketerType::Umpire;
        engine::Vector3 Position{engine::Mathf::MaxValue, 0, 0};
        engine::Vector3 Orientation{engine::Mathf::MaxValue, 0, 0};
        engine::Vector3 LookAt{engine::Mathf::MaxValue, 0, 0};
        int PlayerState = 0;
        int SubState = 0;
        float Variation = 0.0f;
    };
    struct CameraStringInfo {
        InGameStateType State = InGameStateType::None;
        StateOperation Operation = StateOperation::Enter;
        CameraStates CameraType = CameraStates::None;
        engine::Vector3 Position{engine::Mathf::MaxValue, 0, 0};
        engine::Vector3 Orientation{engine::Mathf::MaxValue, 0, 0};
        engine::Vector3 LookAt{engine::Mathf::MaxValue, 0, 0};
        int PlayerState = 0;
        int SubState = 0;
        float Variation = 0.0f;
    };
    struct PresetInfo {
        engine::Vector3 fielder[9]{};
    };

    std::vector<StateStringInfo> stateInfo;
    std::vector<DefaultObjectStringInfo> defaultInfo;
    std::vector<PlayerStringInfo> playersInfo;
    std::vector<CameraStringInfo> cameraInfo;
    std::vector<PresetInfo> presetsInfo;

    // Builds the per-state commands, applies the default rows and builds the presets. Called
    // once per load, before any other operation; a second call rebuilds from the rows.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    // The commands of a state, or null when the asset has no row for it.
    std::shared_ptr<GameCommands::StateCommand> GetStateCommand(InGameStateType stateType) const;

    engine::Vector3 GetStumpsPosition(WicketSide wicketSide) const override;
    engine::Vector3 GetBatsmanPosition(BattingStyle style) const override;
    engine::Vector3 GetRunnerPosition(PlayerSide side) const override;
    engine::Vector3 GetKeeperPosition(BowlingStyle style) const override;
    engine::Vector3 GetBowlerPosition(BowlingStyle style, PlayerSide side) const override;
    const FieldingPresets& GetFieldingPresets() const override { return fieldingPresets; }

    // The vector field of that name (the stumps and the six offsets); null for any other.
    engine::Vector3* FindVectorField(const std::string& name);

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;

private:
    engine::Vector3 bowlingStumps{0, 0, 0};
    engine::Vector3 battingStumps{0, 0, 0};
    engine::Vector3 spinnerOffset{0, 0, 0};
    engine::Vector3 pacerOffset{0, 0, 0};
    engine::Vector3 batsmanOffset{0, 0, 0};
    engine::Vector3 runnerOffset{0, 0, 0};
    engine::Vector3 keeperSpinOffset{0, 0, 0};
    engine::Vector3 keeperPacerOffset{0, 0, 0};

    std::map<InGameStateType, std::shared_ptr<GameCommands::StateCommand>> stateCommands;
    FieldingPresets fieldingPresets;
    bool initialized_ = false;
};

}  // namespace cricket
