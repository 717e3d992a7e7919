/*
 * Lets a test describe a state machine in a few lines of JSON and run the real InGameManager over
 * it. State, Behaviour and Machine compose the document; Start serves the staging asset, makes the
 * host, builds the controller from the document and joins the two. After that the test alternates
 * between Frame and direct calls on the host. State changes come back through the event bus and
 * are kept as short strings, so a test can compare a whole history at once. Start has to come
 * before Frame and In, which use the host or animator.
 */
#pragma once
// A state host over a small authored machine, driven frame by frame: each frame drains the bus,
// steps the host's timer and evaluates the machine, as the match scene does.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/CommandCreator.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/match/MatchModule.h"
#include "game/match/states/GameState.h"
#include "game/match/states/InGameManager.h"

namespace cricket::flowtest {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using nlohmann::json;

// Every parameter the host writes.
inline json HostParameters() {
    json p = json::array();
    // IsCompleted is the parameter that each transition made by State waits for.
    for (const char* t : {"IsCompleted", "FieldingPreset"})
        p.push_back({{"name", t}, {"type", "Trigger"}});
    for (const char* b : {"PlayerOut", "OverComplete", "OverEconomyStats", "BatsmanCelebration",
                          "BattingTeamScoreCelebration", "SessionOver", "MatchComplete",
                          "IsSavedGame", "IsUserBatting", "IsInTutorial", "IsAutoSession",
                          "ChallengeInfo", "NotOut", "ForceMatchComplete"})
        p.push_back({{"name", b}, {"type", "Bool"}});
    for (const char* i : {"Extras", "WicketType", "Score", "Special", "ConsecutiveBoundaries"})
        p.push_back({{"name", i}, {"type", "Int"}});
    return p;
}

// A state leaving for `to` on "IsCompleted".
inline json State(const std::string& name, json behaviour, const std::string& to) {
    // A null behaviour gives a bare state, as used for the entry. An empty target gives no
    // transition, so the machine stays there.
    json s = {{"name", name}, {"behaviours", json::array()}, {"transitions", json::array()}};
    if (!behaviour.is_null()) s["behaviours"].push_back(behaviour);
    if (!to.empty())
        s["transitions"].push_back(
            {{"to", to},
             {"conditions", json::array({{{"parameter", "IsCompleted"}, {"mode", "If"}}})}});
    return s;
}
inline json Behaviour(const std::string& type, const std::string& id, json extra = json::object()) {
    json b = {{"type", type}, {"stateID", id}};
    // Keys in extra win over those set above, so a caller can also replace the type or the
    // stateID.
    b.update(extra);
    return b;
}

inline json Machine(json states, const std::string& entry = "Start") {
    // Wraps the states in a single layer. The entry has to be the name of one of them, which is
    // why the tests' machines begin with a state called Start.
    return {{"type", "AnimatorController"},
            {"name", "Test"},
            {"parameters", HostParameters()},
            {"layers", json::array({{{"name", "Base Layer"},
                                     {"stateMachine", {{"entry", entry}, {"states", states}}}}})}};
}

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // The bus is shared by the whole process, so it is released before and after each test to
        // keep one test's listeners from hearing another's events.
        EventManager::Instance().Release();
        // Has to precede Start, whose documents refer to the behaviour classes by type name.
        RegisterMatchClasses();
        engine::Time::timeScale = 1.0f;
        stagingToken_ = std::make_shared<int>(0);
    }
    void TearDown() override {
        // The host goes first because it holds a raw pointer to the animator, which belongs to the
        // object destroyed next.
        host.reset();
        if (object) engine::World::Instance().DestroyImmediate(object);
        object = nullptr;
        EventManager::Instance().Release();
        engine::Time::deltaTime = 0.0f;
    }

    // Answers the host's staging request with this asset (null: no staging data).
    void ServeStaging(const json& asset) {
        // With no asset no listener is added, so the host's request stays unanswered.
        if (asset.is_null()) return;
        staging = std::make_shared<CommandCreator>();
        // Only the fields are read here. Initialize is not called, so building the commands is
        // left to the receiver of the asset.
        staging->ReadFields(asset);
        EventManager::Instance().AddListener<Data::AssetInfo::LoadScriptableObjectEvent>(
            EventManager::EventDelegate<Data::AssetInfo::LoadScriptableObjectEvent>::Bind(
                stagingToken_.get(), [this](Data::AssetInfo::LoadScriptableObjectEvent& e) {
                    if (e.assetRelativePath == CommandCreator::kPath && e.callback)
                        e.callback(staging);
                }));
    }

    // Makes the host (after the staging is served) and attaches a machine built from `doc`.
    void Start(const json& doc, const json& stagingAsset = json()) {
        // Comes before the host is made, so that its request finds a listener already in place.
        ServeStaging(stagingAsset);
        host = std::make_unique<InGameManager>();
        EventManager::Instance().AddListener(this, &FlowFixture::OnStateEvent);
        EventManager::Instance().AddListener(this, &FlowFixture::OnSubState);
        std::string error;
        controller = engine::AnimatorController::FromJson(doc, &error);
        ASSERT_TRUE(controller) << error;
        object = engine::GameObject::Create("GameStatesController");
        animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        host->SetAnimatorController(animator);
        // Completes the entry state in advance, so the first Frame leaves Start without further
        // help from the test.
        host->CompleteCurrentState();
    }

    void Frame(float dt = 1.0f / 30.0f) {
        // Applies the time scale by hand: at scale 0 frames still run, but with no time passing.
        engine::Time::deltaTime = dt * engine::Time::timeScale;
        // The order matters. Events queued during Evaluate wait for the next Frame or a Drain,
        // whereas a timer that runs out in the host's Update can move the machine in the same
        // Frame.
        EventManager::Instance().Update();
        host->Update();
        animator->Evaluate(engine::Time::deltaTime);
    }
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Delivers queued events without advancing the timer or the machine.
    void Drain() { EventManager::Instance().Update(); }

    bool In(const std::string& state) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    void OnStateEvent(InGameStateEvent& e) {
        // Gives "+TeamIntro" for entering and "-TeamIntro" for leaving.
        stateEvents.push_back(std::string(e.operation == StateOperation::Enter ? "+" : "-") +
                              std::string(ToString(e.stateType)));
        // Overwritten by every state event, exits included, so it holds the lists of the latest
        // one delivered.
        lastCommands = e.commands;
    }
    void OnSubState(FSMSubStateEvent& e) {
        subStates.push_back(std::to_string(e.mainState) + ":" + std::to_string(e.subState));
    }

    std::unique_ptr<InGameManager> host;
    std::shared_ptr<CommandCreator> staging;
    std::shared_ptr<engine::AnimatorController> controller;
    // Borrowed pointers: the world holds the object, and the object its animator.
    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<std::string> stateEvents;
    std::vector<std::string> subStates;
    GameCommandLists lastCommands;
    engine::LogCapture log;

private:
    // Only its address matters, as the identity under which the staging listener is bound.
    std::shared_ptr<int> stagingToken_;
};

}  // namespace cricket::flowtest
