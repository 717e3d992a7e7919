#pragma once
// The match scene's handler: once game data is ready it asks the running game mode to run its
// set-up steps one by one, 0.06 s of scaled time apart, reporting the progress, then announces
// that loading is complete.
#include "engine/routine/Routine.h"
#include "game/core/SceneHandler.h"

namespace cricket {

class IGameMode;

class CricketSceneHandler : public SceneHandler {
public:
    static constexpr float kStepDelay = 0.06f;

    // Starts the set-up when a game mode answers. Answers false: the set-up reports its own
    // progress and sends 100 when its last step is done.
    bool Initialize() override;

    IGameMode* gameModeObject = nullptr;

private:
    engine::Routine AddGameControllers();
};

}  // namespace cricket
