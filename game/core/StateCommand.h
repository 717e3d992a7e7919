#pragma once
// Staging instructions of one in-match state: what the umpire, the players, the cameras and the
// screens do when the state is entered and when it is left, grouped by command kind.
#include <any>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"

namespace cricket {

// Kinds of command; a kind indexes the command lists of a StateCommand.
enum class GameCommandType : int { GameObject = 0, Umpire = 1, Camera = 2, Player = 3, UI = 4 };
inline constexpr int kGameCommandTypeCount = 5;

class IGameCommand {
public:
    virtual ~IGameCommand() = default;
    virtual GameCommandType GetCommandType() const = 0;
};

namespace GameCommands {

using cricket::GameCommandType;
using cricket::IGameCommand;

// A staged object's placement and animation. Vector fields left at +infinity and -1 values
// mean "leave as it is" (engine::IsUnset tells them apart).
class GameObjectCommand : public IGameCommand {
public:
    static constexpr float kUnset = std::numeric_limits<float>::infinity();
    engine::Vector3 position{kUnset, kUnset, kUnset};
    engine::Vector3 orientation{kUnset, kUnset, kUnset};
    engine::Vector3 lookAt{kUnset, kUnset, kUnset};
    int animState = -1;
    int subState = -1;
    float variation = -1.0f;

    GameCommandType GetCommandType() const override { return GameCommandType::GameObject; }
};

class UmpireCommand : public GameObjectCommand {
public:
    GameCommandType GetCommandType() const override { return GameCommandType::Umpire; }
};

class CameraCommand : public GameObjectCommand {
public:
    CameraStates cameraType = CameraStates::None;
    GameCommandType GetCommandType() const override { return GameCommandType::Camera; }
};

class PlayerCommand : public GameObjectCommand {
public:
    CricketerType playerType = CricketerType::Umpire;
    GameCommandType GetCommandType() const override { return GameCommandType::Player; }
};

class UICommand : public IGameCommand {
public:
    InGameStateType gameState = InGameStateType::None;
    std::string key;
    std::any parameter;
    GameCommandType GetCommandType() const override { return GameCommandType::UI; }
};

using CommandLists = std::array<std::vector<std::shared_ptr<IGameCommand>>, kGameCommandTypeCount>;

class StateCommand {
public:
    InGameStateType stateType = InGameStateType::None;
    float duration = -1.0f;  // seconds; -1: no fixed duration
    CommandLists commandsWhileEntering;
    CommandLists commandsWhileExiting;

    // Appends to the list of the command's own kind.
    void Add(StateOperation operation, std::shared_ptr<IGameCommand> command);
};

}  // namespace GameCommands
}  // namespace cricket
