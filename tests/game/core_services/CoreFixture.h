#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/base/EventManager.h"

namespace cricket::testing {

// A fresh engine, an empty bus and a preferences store in a folder of its own.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        EventManager::Instance().Release();
        engine::Prefs::Close();
        dir = std::filesystem::temp_directory_path() /
              ("cricket-coresvc-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Paths::dataDir = dir.string();
        engine::Prefs::InstallHooks();
    }
    void TearDown() override {
        EventManager::Instance().Release();
        engine::Prefs::Close();
        engine::Engine::Instance().Reset();
        std::filesystem::remove_all(dir);
    }
    // Closes the store and opens it again from the same file, as a new launch would.
    void Restart() {
        engine::Prefs::Close();
        EventManager::Instance().Release();
        ASSERT_TRUE(engine::Prefs::Open());
    }

    std::filesystem::path dir;
};

}  // namespace cricket::testing
