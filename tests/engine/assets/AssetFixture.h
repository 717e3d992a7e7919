/*
 * Gives an asset test a reset engine and a temporary folder of its own, points the resource path
 * into it, and undoes both afterwards. Tests derive from the fixture, write files through its
 * helpers and then load them.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"

// A clean engine with a private resources folder (and room for bundles beside it).
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        engine::Assets::Reset();
        // The process id and test name keep test processes that run at once out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("cricket-assets-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data" / "resources");
        saved = engine::Paths::resources;
        // Points at data, while the files lie in the resources folder below it.
        engine::Paths::resources = (dir / "data").string();
    }
    void TearDown() override {
        engine::Assets::Reset();
        engine::Engine::Instance().Reset();
        engine::Paths::resources = saved;
        std::filesystem::remove_all(dir);
        engine::Debug::SetConsoleEnabled(true);
    }
    // Writes a file below the test folder ("data/resources/..." or a bundle folder).
    void Write(const std::filesystem::path& rel, const std::string& bytes) {
        auto p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // test loads it.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void Resource(const std::string& rel, const std::string& bytes) {
        Write("data/resources/" + rel, bytes);
    }

    std::filesystem::path dir;
    std::string saved;
};
