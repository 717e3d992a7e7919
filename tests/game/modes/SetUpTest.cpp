// The match scene set up by the cricket mode: nine steps 0.06 s apart in the "Game" scene,
// exactly the named objects, the fourteen actors, the loaded events and the innings engine
// reset from the settings or from a saved match.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/base/EventManager.h"
#include "game/base/TypeName.h"
#include "game/content/AssetDataController.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/states/CricketSceneHandler.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/QuickPlayModes.h"
#include "game/simulation/actors/IActor.h"
#include "tests/game/flow/Resources.h"
#include "tests/game/flow/TeamDataDouble.h"
#include "tests/support/GameReset.h"

namespace cricket::modestest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using flowtest::Listen;

// A test sends its settings, calls Load and then runs frames; the listeners that Load registers
// write what the mode announces into the fields, which the test reads afterwards. The engine runs
// headless on a fixed step, so a number of frames stands for a fixed stretch of game time.
class SetUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // State is reset here as well as in TearDown, so a test does not depend on what ran before
        // it in the same process.
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        // At 0.02 s a frame, one 0.06 s loading step takes three frames and nine steps take 27.
        o.timeStep = 0.02;
        // A failed assertion in SetUp makes GoogleTest skip the test body, yet TearDown still
        // runs.
        ASSERT_TRUE(app::Setup(o));
        flowtest::UseProjectResources();
        // Held in the start-up state: no application controller is built. Its settings
        // answer the mode's settings read.
        GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
    }
    void TearDown() override {
        // The factory goes first, so its mode is destroyed while the engine is still up.
        factory.reset();
        app::Shutdown();
        testing::ResetGameState();
    }

    // Loads "Game" with `mode` running; the game manager is held in the start-up state, so
    // only the doubles and the mode's own controllers serve the match.
    void Load(GameMode mode) {
        // A failed ASSERT in this helper returns from Load alone; the calling test carries on.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        assets = std::make_unique<AssetDataController>(nullptr);
        assets->RegisterListners();
        teams = std::make_unique<flowtest::TeamDataDouble>();
        factory = std::make_unique<GameLogic::GameModeFactory>();
        IGameMode* m = factory->SetGameMode(mode);
        // The listener captures the raw pointer by value, so the factory has to keep the mode for
        // as long as this event may be sent.
        Listen<GetGameModeEvent>(this, [m](GetGameModeEvent& e) { e.callback(m); });
        Listen<PlayersLoaded>(this, [this](PlayersLoaded& e) { players = e.players; });
        Listen<GameCamerasLoaded>(this,
                                  [this](GameCamerasLoaded& e) { cameras = e.cameras.size(); });
        Listen<GameBallLoaded>(this, [this](GameBallLoaded& e) { ball = e.ball != nullptr; });
        Listen<GameStateAnimatorLoaded>(this, [this](GameStateAnimatorLoaded& e) {
            // Three outcomes stay apart: -1 means no announcement came, 0 an animator that is
            // missing or has no controller, 1 an animator with one.
            machine = e.animator && e.animator->hasController() ? 1 : 0;
        });
        Listen<UIGameObjectLoaded>(this, [this](UIGameObjectLoaded&) { ++ui; });
        Listen<SessionControllerReset>(this,
                                       [this](SessionControllerReset& e) { resets.push_back(e); });
        Listen<GameLoadingCompleted>(this, [this](GameLoadingCompleted&) { ++completed; });
        // Sent last, once the doubles and listeners above stand, so that no announcement following
        // from it is missed.
        EventSync(DataInitializationDoneEvent(true));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    static engine::GameObject* Find(const std::string& name) {
        return engine::GameObject::Find(name);
    }

    std::unique_ptr<AssetDataController> assets;
    std::unique_ptr<flowtest::TeamDataDouble> teams;
    std::unique_ptr<GameLogic::GameModeFactory> factory;
    // Raw pointers taken from the announcement; the actors belong to the scene, so use them only
    // while it stays loaded.
    std::vector<IActor*> players;
    // Kept whole and in order, so a test can check both how often the innings engine was reset and
    // with what values.
    std::vector<SessionControllerReset> resets;
    size_t cameras = 0;
    bool ball = false;
    int machine = -1, ui = 0, completed = 0;
};

TEST_F(SetUpTest, NineStepsBuildTheNamedObjectsAndAnnounceThem) {
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamA, 1},
                                                          {GameSettingType::TeamB, 2},
                                                          {GameSettingType::Overs, 10},
                                                          {GameSettingType::IsSavedSession, 0}}));
    // The settings go out before Load because the reset announced during loading carries them:
    // teams 1 and 2 and 10 overs are expected back below.
    Load(GameMode::QuickPlay);
    Frames(200);  // 9 x 0.06 s on a 0.02 s step, and the queue drains
    // Nine steps need 0.54 s, or 27 frames, and 200 frames give 4 s; a count of one also shows
    // that loading does not start over in the time left.
    EXPECT_EQ(completed, 1);

    auto* world = Find("World");
    ASSERT_TRUE(world);
    for (const char* name : {"InGameUI", "Stumps", "CameraList", "Players", "Ball",
                             "RealTimeShadows", "CrowdSystem"}) {
        auto* go = Find(name);
        ASSERT_TRUE(go) << name;
        // Comparing the transforms demands a direct child, not just some descendant of the world.
        EXPECT_EQ(go->transform()->parent(), world->transform()) << name << " under the world";
    }
    ASSERT_TRUE(Find("GameStatesController"));
    auto* stumps = Find("Stumps");
    ASSERT_EQ(stumps->transform()->childCount(), 2);
    for (const char* name : {"BattingSideStumps", "BowlingSideStumps"}) {
        auto* s = Find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->transform()->parent(), stumps->transform());
        const engine::Vector3 scale = s->transform()->localScale();
        EXPECT_FLOAT_EQ(scale.y, 0.8f * scale.x) << "0.8 of the width high";
        EXPECT_FLOAT_EQ(scale.z, scale.x);
        // So set up, the wicket the ball hits stands as tall as a real one: 71 cm.
        auto* box = s->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box) << name;
        EXPECT_NEAR(box->bounds().size().y, 0.72f, 0.01f) << name;
        EXPECT_NEAR(box->bounds().min().y, 0.0f, 0.01f) << name << " stands on the ground";
    }

    // The size is asserted first because the loop index doubles as the CricketerType: players[i]
    // must be of type i and bear that type's name.
    ASSERT_EQ(players.size(), 14u);
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->GetActorType(), static_cast<int>(i)) << "in type order";
        EXPECT_EQ(players[i]->gameObject()->name,
                  std::string(ToString(static_cast<CricketerType>(i))));
        EXPECT_EQ(players[i]->transform()->parent(), Find("Players")->transform());
    }
    EXPECT_GT(cameras, 0u);
    EXPECT_TRUE(ball);
    EXPECT_EQ(machine, 1);
    EXPECT_EQ(ui, 1);
    // Guards the resets[0] reads below and also fails on a second reset.
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_FALSE(resets[0].isSavedSession);
    EXPECT_EQ(resets[0].teamA, 1);
    EXPECT_EQ(resets[0].teamB, 2);
    EXPECT_EQ(resets[0].noOfOvers, 10);

    // The in-match controllers the steps add, in their order among the scene controllers.
    std::vector<std::string> names;
    // Dereferencing makes typeid report the run-time class of the controller instead of its base
    // class.
    for (auto& c : GameManager::Instance()->sceneControllers)
        names.push_back(FullTypeName(typeid(*c)));
    const std::vector<std::string> expected = {"CricketGameController",
                                               "PlayerController",
                                               "ControlLayer.BallController",
                                               "FieldPresetController",
                                               "ControlLayer.GameRulesController",
                                               "InputController",
                                               "MarkerController",
                                               "ControlLayer.SessionsController",
                                               "ControlLayer.CameraController"};
    // The index moves on only when the next expected name turns up, so other controllers may stand
    // in between but the order is fixed. With A, B expected, the list A, X, B ends at 2, while B,
    // A ends at 1 and fails.
    size_t at = 0;
    for (const auto& n : names)
        if (at < expected.size() && n == expected[at]) ++at;
    EXPECT_EQ(at, expected.size())
        << "controllers in step order: " << ::testing::PrintToString(names);
}

// A saved match the innings engine can restore: teams 4 and 5, nothing bowled yet.
std::string RestorableSavedMatch() {
    auto team = [](uint8_t id) {
        Sessions::TeamSession t(nullptr, id, "T", "T", std::vector<int>(11, 0), nullptr, nullptr);
        t.SetSessionAvailable(SessionType::Batting, false);
        t.SetSessionAvailable(SessionType::Bowling, false);
        return t.ToJson();
    };
    // ordered_json keeps the keys in the order they are added, so the saved text has a fixed
    // layout.
    nlohmann::ordered_json e;
    e["TeamA"] = 4;
    e["TeamB"] = 5;
    e["numberOfOversInMatch"] = 2;
    e["isUserBattingInSavingSession"] = true;
    e["currentOverBallsData"] = nlohmann::ordered_json::array();
    e["noOfSessionsCompleted"] = 0;
    e["targetScore"] = 0;
    e["wicketsFallen"] = 0;
    e["totalOversSetForThisInnings"] = 2;
    // Two JSON objects in braces make an array, with the entry of TeamA, team 4, first.
    e["teamSessionJsonClass"] = {team(4), team(5)};
    return e.dump();
}

TEST_F(SetUpTest, ASavedSessionResumesFromTheModesOwnSavedText) {
    struct Case {
        std::string stored;
        bool resumed;
    };
    // Both cases ask for a saved session in the settings. The first must get its stored text back
    // unchanged; the second must fall back to a fresh innings with team 4 from the settings.
    for (const Case& c : {Case{RestorableSavedMatch(), true}, Case{"", false}}) {
        SCOPED_TRACE(c.stored);
        SaveManager::SetString("GameLogic.QuickPlayMode", c.stored);
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
            {GameSettingType::TeamA, 4}, {GameSettingType::IsSavedSession, 1}}));
        // The fixture lives through both cases, so the first case's reset would otherwise be
        // counted in the second.
        resets.clear();
        Load(GameMode::QuickPlay);
        Frames(200);
        ASSERT_EQ(resets.size(), 1u);
        EXPECT_EQ(resets[0].isSavedSession, c.resumed);
        if (c.resumed) {
            EXPECT_EQ(resets[0].savedGameData, c.stored);
        } else {
            EXPECT_EQ(resets[0].teamA, 4);
        }
        // The GetGameModeEvent listener still holds the pointer to the mode freed here, so the
        // event manager is released straight after, before the next Load registers anew.
        factory.reset();
        EventManager::Instance().Release();
    }
}

TEST_F(SetUpTest, StepsOutsideTheRangeAndTheEmptyModesDoNothing) {
    GameLogic::QuickPlayMode quick;
    quick.Initialize(GameMode::QuickPlay);
    // Step indices run from 0 to 8, so 9 and 12 lie past the end and -1 before the start. Step 5
    // is in range but is refused here too, where Load has not run and no World exists.
    for (int i : {9, 12, -1, 5}) EXPECT_FALSE(quick.OnLoading(i)) << i;
    EXPECT_EQ(engine::GameObject::Find("World"), nullptr);
    GameLogic::GameModeFactory f;
    IGameMode* keeper = f.SetGameMode(GameMode::KeeperMode);
    ASSERT_TRUE(keeper);
    // This mode has a single step, index 0, and even that reports false and builds nothing.
    EXPECT_EQ(keeper->GetLoadingMaxIndex(), 1);
    EXPECT_FALSE(keeper->OnLoading(0));
    EXPECT_EQ(engine::GameObject::Find("World"), nullptr);
}

}  // namespace
}  // namespace cricket::modestest
