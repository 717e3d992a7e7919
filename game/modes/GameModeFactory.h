#pragma once
// Owns the one game mode object of the run: makes the object for a mode value, drops the
// previous one, and forwards the per-frame update and the event registrations to it.
#include <memory>

#include "game/base/GameConsts.h"
#include "game/core/IGameMode.h"

namespace cricket::GameLogic {

class GameModeFactory {
public:
    ~GameModeFactory();

    IGameMode* CurrentMode() const { return currentMode.get(); }
    GameMode currentGameMode() const { return currentGameMode_; }

    // Makes `gameMode` the current mode; the same value again returns the same object.
    IGameMode* SetGameMode(GameMode gameMode);

    void RegisterEvents();
    void UnRegisterEvents();
    void Update();

    // A new object for a mode value, or null for a value without a mode.
    static std::unique_ptr<IGameMode> Create(GameMode gameMode);

private:
    std::unique_ptr<IGameMode> currentMode;
    GameMode currentGameMode_ = GameMode::None;
};

}  // namespace cricket::GameLogic
