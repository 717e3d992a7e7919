/*
 * Base for the animation tests: it registers the animation classes, builds an animator from a JSON
 * graph and records the callbacks of state behaviours in one journal. A graph names
 * LoggingBehaviour, the registry creates it, and its callbacks append lines that a test compares
 * in order. The journal is shared by the whole program, so SetUp empties it before each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "tests/engine/runtime/Fixture.h"

// Every behaviour callback as "<state>:<Callback>" (the state's tag names it in the journal).
inline std::vector<std::string>& AnimJournal() {
    // A static inside an inline function is one object for all the sources that include this
    // header.
    static std::vector<std::string> j;
    return j;
}

class LoggingBehaviour : public engine::StateMachineBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override {
        // A behaviour without a label still logs, as "?".
        label = f.value("label", std::string("?"));
    }
    void OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo&, int) override {
        Note("Enter");
    }
    void OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo& i, int) override {
        Note("Update");
        // Keeps the normalised time of the latest update, for tests that check timing beside
        // order.
        lastTime = i.normalizedTime;
    }
    void OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) override {
        Note("Exit");
    }
    void OnStateMachineEnter(engine::Animator*, int) override { Note("MachineEnter"); }
    void OnStateMachineExit(engine::Animator*, int) override { Note("MachineExit"); }
    std::string label;
    float lastTime = 0.0f;

private:
    // A label "Run" and the callback "Enter" give "Run:Enter".
    void Note(const char* what) { AnimJournal().push_back(label + ":" + what); }
};

class AnimTest : public EngineTest {
protected:
    void SetUp() override {
        // The engine fixture is set up first, before anything is registered with the engine.
        EngineTest::SetUp();
        engine::RegisterAnimClasses();
        engine::StateBehaviourRegistry::Instance().Register<LoggingBehaviour>("LoggingBehaviour");
        AnimJournal().clear();
    }

    // An object with an animator running the given JSON graph.
    engine::Animator* Make(const std::string& json) {
        // A graph that does not load marks the test failed with the loader's reason, but the test
        // runs on.
        std::string error;
        auto ctrl = engine::AnimatorController::FromJson(nlohmann::json::parse(json), &error);
        EXPECT_TRUE(ctrl) << error;
        auto* go = engine::GameObject::Create("actor");
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController(ctrl);
        return a;
    }

    // Finds the current state of layer 0 by trying the names in order; the first match wins, and
    // "?" means that none of them is current.
    static std::string Current(engine::Animator* a, const std::vector<std::string>& names) {
        auto info = a->GetCurrentAnimatorStateInfo(0);
        for (auto& n : names)
            if (info.IsName(n)) return n;
        return "?";
    }

    // Advances the virtual clock (1/60 s per frame by default) by whole frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};
