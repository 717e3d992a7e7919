// Every state-machine asset under data/ passes the validator with the game's classes registered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Modules.h"
#include "engine/anim/AnimatorValidator.h"
#include "engine/log/Debug.h"

namespace fs = std::filesystem;

TEST(StateMachineAssets, EveryAuthoredGraphPassesTheValidator) {
    engine::Debug::SetConsoleEnabled(false);
    // ValidateJson reports behaviour classes and event methods that are not registered, so Setup
    // has to run before the first file is checked.
    ASSERT_TRUE(cricket::app::Setup(cricket::app::Options{}));
    const char* root = std::getenv("CRICKET_RESOURCES");
    ASSERT_NE(root, nullptr);
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, unparsable text gives a discarded value; is_object() is then false
        // and the file is passed over like JSON of another type.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || doc.value("type", std::string()) != "AnimatorController") continue;
        if (doc.contains("base")) continue;  // a restatement: checked once loaded (flow tests)
        ++checked;
        // ADD_FAILURE does not leave the test, so one run lists the problems of every controller
        // checked.
        for (const auto& problem : engine::AnimatorValidator::ValidateJson(doc))
            ADD_FAILURE() << entry.path().string() << ": " << problem;
    }
    RecordProperty("state_machines", checked);
    cricket::app::Shutdown();
    engine::Debug::SetConsoleEnabled(true);
}
