/*
 * The engine is reset on both sides of each test, and a recording component appends its callbacks
 * to one process-wide journal that tests compare with an expected sequence. Nothing here empties
 * the journal, so a test clears it before the part it wants to compare.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"

// Starts every test from an empty engine on the virtual clock.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
    }
    void TearDown() override {
        engine::Engine::Instance().Reset();
        engine::Debug::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
};

// Records every lifecycle callback as "name:Callback".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public engine::Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void FixedUpdate() override {
        if (recordFixed) Note("FixedUpdate");
    }
    // Off by default, because one frame can hold several fixed steps and their lines would crowd
    // the exact sequences that tests compare.
    bool recordFixed = false;

private:
    void Note(const char* what) { Journal().push_back(gameObject()->name + ":" + what); }
};
