/*
 * Supplies the fixture the shell tests derive from and the fake controllers it gives to the
 * registry. SetUp resets the game, points the resource path at a folder of its own and registers a
 * factory under each application controller name. Controllers made by those factories append their
 * calls to the fixture's one journal. A test then starts the manager or steps frames, and compares
 * the journal, whole or filtered, with the order it expects.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "game/base/EventManager.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "tests/support/GameReset.h"

namespace cricket::shelltest {

using Journal = std::vector<std::string>;

// A controller that writes "<name>:<step>" for every call it receives.
class FakeController : public IController {
public:
    FakeController(std::string name, Journal* journal)
        : name_(std::move(name)), journal_(journal) {}
    void Initialize() override { Note("Initialize"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void Release() override { Note("Release"); }
    void RegisterEvents() override { Note("RegisterEvents"); }
    void UnRegisterEvents() override { Note("UnRegisterEvents"); }
    // Runs after the step is noted, so whatever the hook causes is journalled behind this
    // controller's own "Update". Empty by default, in which case the update only takes a note.
    std::function<void()> onUpdate;

private:
    void Note(const char* step) { journal_->push_back(name_ + ":" + step); }
    std::string name_;
    Journal* journal_;
};

// An empty engine on the virtual clock, a clean bus and singletons, fake application
// controllers under the real names (those in `missing` create nothing) and a folder of scenes.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        // A parameterised test's name holds a '/': one folder, not a folder in a folder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test processes running side by side apart, the test name the tests
        // within one process: "Loads/0" in process 42 gets "cricket-shell-42-Loads_0".
        dir = std::filesystem::temp_directory_path() /
              ("cricket-shell-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(dir / "scenes");
        // The path is static and outlives the test, so the old value is kept for TearDown to put
        // back.
        savedResources = engine::Paths::resources;
        engine::Paths::resources = dir.string();
        for (const char* n : {"Menu", "Extra"})
            std::ofstream(dir / "scenes" / (std::string(n) + ".json")) << R"({"objects": []})";
        RegisterControllers({});
    }
    void TearDown() override {
        // Reset while the journal is still alive: the fakes hold a raw pointer to it, and a
        // Release call made from here on writes through that pointer.
        testing::ResetGameState();
        engine::Paths::resources = savedResources;
        std::filesystem::remove_all(dir);
    }

    // A name in `missing` still gets a factory, one that returns null, so the registry knows the
    // name but receives no controller for it.
    void RegisterControllers(const std::set<std::string>& missing) {
        for (const char* name : GameManager::kAppControllers) {
            std::string n = name;
            bool absent = missing.count(n) > 0;
            // `n` and `absent` are loop locals and must be copied into the factory; `this` is
            // captured raw, so a factory may run only while the fixture lives.
            ControllerRegistry::Instance().Register(
                n, [this, n, absent]() -> std::shared_ptr<IController> {
                    if (absent) return nullptr;
                    return std::make_shared<FakeController>(n, &journal);
                });
        }
    }

    // A manager whose first-frame start runs in the given state.
    GameManager* StartManager(GameManager::GameState state) {
        GameManager* gm = GameManager::Instance();
        // Set before the step, because the start that runs inside that first frame reads it.
        gm->SetGameState(state);
        Frames(1);
        return gm;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }

    // Matches by line ending, in call order: "RegisterEvents" also keeps "Menu:UnRegisterEvents",
    // while ":RegisterEvents" keeps the registering calls alone.
    Journal Only(const std::string& step) const {
        Journal out;
        for (auto& line : journal)
            if (line.size() > step.size() &&
                line.compare(line.size() - step.size(), step.size(), step) == 0)
                out.push_back(line);
        return out;
    }

    Journal journal;
    engine::LogCapture log;
    std::filesystem::path dir;
    std::string savedResources;
};

}  // namespace cricket::shelltest
