#pragma once
// Shared start and end of the game's test fixtures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/Globals.h"
#include "game/core/SingleTon.h"
#include "tests/support/SourceDir.h"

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
    return (r && *r) ? std::string(r) : cricket::testing::SourceDir() + "/data";
}

// A clean game reading the project's data, on a fixed step of 0.02 s.
class ProjectDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        savedResources = engine::Paths::resources;
        engine::Paths::resources = ProjectResources();
        engine::Assets::Reset();
        engine::Time::fixedDeltaTime = 0.02f;
    }
    void TearDown() override {
        ResetGameState();
        engine::Assets::Reset();
        engine::Paths::resources = savedResources;
        engine::Debug::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }

    std::string savedResources;
};

}  // namespace cricket::testing
