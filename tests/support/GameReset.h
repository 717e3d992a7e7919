#pragma once
// Shared start and end of the game's test fixtures.
#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "game/core/EventManager.h"
#include "game/core/Globals.h"
#include "game/core/SingleTon.h"

namespace cricket::testing {

// An empty engine, no singletons, no global data and an empty bus; the console stays quiet.
// Fixtures call it when they set up and again when they tear down.
inline void ResetGameState() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    SingleTonStatics::ResetAll();
    Globals::ResetInstance();
    EventManager::Instance().Release();
}

// The project's own data folder (CRICKET_RESOURCES, else the source tree's data/).
inline std::string ProjectResources() {
    const char* r = std::getenv("CRICKET_RESOURCES");
    return (r && *r) ? std::string(r) : std::string(CRICKET_SOURCE_DIR) + "/data";
}

}  // namespace cricket::testing
