// The match scene's handler and the in-match controller: set-up steps on scaled time with their
// progress, the missing game mode, and the controller's handling of the loaded machine, taps,
// staging queries and forced ends.
#include <gtest/gtest.h>

#include "Resources.h"
#include "app/Modules.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/IGameMode.h"
#include "game/core/LevelLoadManager.h"
#include "game/core/SingleTon.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/match/states/CricketSceneHandler.h"
#include "game/match/states/GameController.h"
#include "game/match/states/InGameManager.h"
#include "game/simulation/InputManager.h"
#include "tests/support/GameReset.h"

namespace cricket::flowtest {
namespace {

using namespace GameEvents;

// A mode with a chosen number of loading steps that do nothing but record their index and finish
// at once. It isolates the handler's pacing and progress from real set-up work.
class StepsMode : public IGameMode {
public:
    explicit StepsMode(int count) : count_(count) {}
    void Initialize(GameMode) override {}
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
    bool OnLoading(int index) override {
        steps.push_back(index);
        return true;
    }
    int GetLoadingMaxIndex() override { return count_; }
    std::vector<int> steps;

private:
    int count_;
};

class MatchSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        // A fixed 0.02 s per frame makes the frame counts in the tests stand for known times: 50
        // frames are one second.
        o.timeStep = 0.02;
        ASSERT_TRUE(app::Setup(o));
        UseProjectResources();
    }
    void TearDown() override {
        // The scale is a static value, so a test that pauses time must not pass the pause on to
        // the next one.
        engine::Time::timeScale = 1.0f;
        app::Shutdown();
        testing::ResetGameState();
    }
    // A match handler with a placeholder camera under it, initialised with `mode` answering.
    void Initialise(IGameMode* mode) {
        // Held in the start-up state: no application controller is built.
        GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
        assets = std::make_unique<AssetDataController>(nullptr);
        assets->RegisterListners();
        auto* go = engine::GameObject::Create("SceneHandler");
        handler = go->AddComponent<CricketSceneHandler>();
        // Placed under the handler because a finished set-up removes the camera found among its
        // children; CameraGone uses this as a sign of completion.
        auto* cam = engine::GameObject::Create("PlaceholderCamera");
        cam->transform()->SetParent(go->transform());
        cam->AddComponent<engine::Camera>();
        handler->AddInitProgressCallback([this](float v) { progress.push_back(v); });
        auto& bus = EventManager::Instance();
        // The mode is captured by value and may be null, which is how a test plays a scene without
        // a game mode.
        bus.AddListener<GetGameModeEvent>(EventManager::EventDelegate<GetGameModeEvent>::Bind(
            this, [mode](GetGameModeEvent& e) { e.callback(mode); }));
        bus.AddListener<GameLoadingCompleted>(
            EventManager::EventDelegate<GameLoadingCompleted>::Bind(
                this, [this](GameLoadingCompleted&) { ++completed; }));
        bus.AddListener<DataInitializationDoneEvent>(
            EventManager::EventDelegate<DataInitializationDoneEvent>::Bind(
                this, [this](DataInitializationDoneEvent&) { ++inits; }));
        // A second listener for the same event, bound under another address than the one that
        // answers. It counts how often the handler asks for its mode.
        bus.AddListener<GetGameModeEvent>(EventManager::EventDelegate<GetGameModeEvent>::Bind(
            &completed, [this](GetGameModeEvent&) { ++queries; }));
        // Queued, so the handler initialises in the first frame that a test runs after this call.
        EventSync(DataInitializationDoneEvent(true));
    }
    int inits = 0, queries = 0;
    // Runs whole engine frames, each draining the event bus and advancing scaled time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    bool CameraGone() const {
        return handler->GetComponentInChildren<engine::Camera>(true) == nullptr;
    }

    std::unique_ptr<AssetDataController> assets;
    CricketSceneHandler* handler = nullptr;
    std::vector<float> progress;
    int completed = 0;
};

// Frame 1 only initialises, and by frame 3 step 0 has run while step 1 is still waiting. The pause
// is put between those two steps, where a wait on unscaled time would show up as extra entries.
TEST_F(MatchSceneTest, StepsRunAFrameApartOnScaledTimeWithStepwiseProgress) {
    StepsMode mode(3);
    Initialise(&mode);
    Frames(1);  // the drain initialises; the set-up waits one frame
    EXPECT_TRUE(progress.empty()) << "the handler reports its own progress, not 100 at once";
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(queries, 1);
    Frames(2);
    EXPECT_EQ(mode.steps, (std::vector<int>{0}));
    // Fifty frames would be a full second at normal speed, but at scale 0 they add no scaled time.
    engine::Time::timeScale = 0.0f;
    Frames(50);
    EXPECT_EQ(mode.steps, (std::vector<int>{0})) << "paused: the set-up stands still";
    engine::Time::timeScale = 1.0f;
    Frames(20);
    EXPECT_EQ(mode.steps, (std::vector<int>{0, 1, 2}));
    // Three steps give four reports, at 0, 33.3, 66.7 and 100: one at the start and one after each
    // step.
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress[0], 0.0f);
    EXPECT_FLOAT_EQ(progress[1], 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(progress[2], 200.0f / 3.0f);
    EXPECT_FLOAT_EQ(progress[3], 100.0f);
    EXPECT_TRUE(CameraGone());
    EXPECT_EQ(completed, 1);
}

// With no steps to share the progress out, the handler reports 100 once, without a 0 before it.
// Camera removal and the completed event are checked a frame later.
TEST_F(MatchSceneTest, ModeWithoutStepsCompletesAfterOneFrame) {
    StepsMode mode(0);
    Initialise(&mode);
    Frames(2);
    EXPECT_EQ(progress, (std::vector<float>{100.0f}));
    Frames(1);
    EXPECT_TRUE(CameraGone());
    EXPECT_EQ(completed, 1);
}

// The mode request is answered with null. Thirty frames would be ample for a set-up, yet nothing
// is reported and the placeholder camera stays.
TEST_F(MatchSceneTest, WithoutAGameModeTheSceneIsNotSetUp) {
    Initialise(nullptr);
    Frames(30);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(CameraGone());
}

TEST_F(MatchSceneTest, ShippedScenesCarryOneHandlerEachAndTheMenuBuildsItsUI) {
    struct Case {
        const char* scene;
        GameManager::GameState state;
        bool progressObject;
    };
    for (const Case& c : {Case{"Menu", GameManager::GameState::Menu, false},
                          Case{"Loading", GameManager::GameState::Loading, true},
                          Case{"Game", GameManager::GameState::InGame, false}}) {
        SCOPED_TRACE(c.scene);
        // Put back to Intro on each round, so the state checked at the end must come from the
        // scene just loaded and not from the round before.
        GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(c.scene));
        // Searches by the base type, so a second handler of any kind in the scene would be counted
        // too.
        EXPECT_EQ(engine::FindObjectsOfType<SceneHandler>(true).size(), 1u);
        EXPECT_EQ(engine::FindObjectOfType<LoadingSceneProgress>(true) != nullptr,
                  c.progressObject);
        assets = std::make_unique<AssetDataController>(nullptr);
        assets->RegisterListners();
        EventSync(DataInitializationDoneEvent(true));
        // The readiness event is only queued above, so the state cannot be checked until frames
        // have run.
        Frames(2);
        EXPECT_EQ(GameManager::Instance()->gameState(), c.state);
    }
}

TEST_F(MatchSceneTest, MenuReplacesEveryCanvasWithItsUI) {
    GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
    // Added after the load, so that a canvas foreign to the scene is present when the menu handler
    // builds its UI.
    auto* old = engine::GameObject::Create("OldCanvas");
    old->AddComponent<engine::Canvas>();
    assets = std::make_unique<AssetDataController>(nullptr);
    assets->RegisterListners();
    EventSync(DataInitializationDoneEvent(true));
    Frames(2);
    auto canvases = engine::FindObjectsOfType<engine::Canvas>(true);
    ASSERT_EQ(canvases.size(), 1u);
    // The suffix marks an instantiated copy, which shows that the one canvas left is the new UI
    // and not OldCanvas.
    EXPECT_EQ(canvases[0]->gameObject()->name, "MenuUI(Clone)");
}

TEST_F(MatchSceneTest, TouchInputIsReadAfterTheDrainAndHeardOneFrameLater) {
    // A missing mode stops the set-up but not the reading of touches, so input can be tested
    // without any loading steps.
    Initialise(nullptr);
    Frames(2);
    ASSERT_TRUE(handler->inputManager) << "made when the handler starts";
    int taps = 0;
    EventManager::Instance().AddListener<TAPEvent>(
        EventManager::EventDelegate<TAPEvent>::Bind(&taps, [&](TAPEvent&) { ++taps; }));
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, {100, 100});
    Frames(1);
    // The release is read in the next frame, after that frame's drain has passed. The tap
    // therefore waits in the queue and reaches the listener one frame later.
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, {100, 100});
    Frames(1);
    EXPECT_EQ(taps, 0) << "queued after this frame's drain";
    Frames(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(MatchSceneTest, GameControllerAttachesTheMachineAndForwardsRequests) {
    GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
    assets = std::make_unique<AssetDataController>(nullptr);
    assets->RegisterListners();
    // Used on its own, without a scene or a handler, so the test decides when it is initialised
    // and released.
    CricketGameController controller;
    EventAsync(GameStateAnimatorLoaded(nullptr));  // before the host exists: ignored
    controller.Initialize();
    auto* host = controller.inGameManager();
    ASSERT_TRUE(host);
    std::shared_ptr<DefaultUtils> utils;
    // The callback runs before EventAsync returns, so utils can be checked on the next line.
    EventAsync(CommanderUtilsEvent([&](std::shared_ptr<DefaultUtils> u) { utils = u; }));
    EXPECT_TRUE(utils) << "the shipped staging data answers";
    // Compares pointers: the caller is handed the host's own object, not a copy, so changes made
    // through either are seen by both.
    EXPECT_EQ(utils, host->GetDefaultUtils());
    EventAsync(CommanderUtilsEvent());  // no callback: nothing

    // The smallest machine that shows the hand-over: Start leaves for Next on the IsCompleted
    // trigger, and Next carries the behaviour that reports the UI state to the host.
    // ForceMatchComplete is there for the forced end further down.
    auto controllerAsset = engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "IsCompleted", "type": "Trigger"},
                       {"name": "ForceMatchComplete", "type": "Bool"}],
        "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Start", "states": [
            {"name": "Start", "transitions": [{"to": "Next", "conditions": [{"parameter": "IsCompleted", "mode": "If"}]}]},
            {"name": "Next", "behaviours": [{"type": "GameState", "stateID": "UI"}]}]}}]})"));
    ASSERT_TRUE(controllerAsset);
    auto* go = engine::GameObject::Create("GameStatesController");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controllerAsset);
    EventAsync(GameStateAnimatorLoaded(animator));
    EXPECT_EQ(host->animator(), animator);
    // The test never fires IsCompleted itself. One evaluation is enough to reach Next because
    // attaching the machine has already set the trigger.
    animator->Evaluate(0.02f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Next"))
        << "the flow starts at once";
    EXPECT_EQ(host->CurrentState(), InGameStateType::UI);

    EventAsync(TAPEvent(engine::Vector3(10, 20, 0)));  // no state reacts to taps
    // The request arrives as an event and ends up as a flag on the host, which is read back here.
    EventAsync(InGameEvents::SessionManagerForceEndSession());
    EXPECT_TRUE(host->GetHKForceMatchComplete());
    controller.Release();
    // Raised again after Release, when the controller should no longer be listening; the check is
    // simply that the call returns without touching the released host.
    EventAsync(InGameEvents::SessionManagerForceEndSession());
}

}  // namespace
}  // namespace cricket::flowtest
