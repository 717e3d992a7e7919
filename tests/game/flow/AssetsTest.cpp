// The shipped state machines and staging data: each machine passes the validator, reaches
// every state, and loads the way the game mode asks for it, offline.
#include <gtest/gtest.h>

#include <set>

#include "Resources.h"
#include "app/Modules.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorValidator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "game/base/GameConsts.h"
#include "game/content/ContentReader.h"
#include "game/core/CommandCreator.h"
#include "game/core/SingleTon.h"
#include "game/core/StateCommand.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

// Starts the app headless for each test and points it at the project's own resources, so the tests
// read the data that ships. Game state is reset on both sides because it outlives a single test:
// leftovers must neither reach this test nor leave it.
class ShippedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        // A fatal failure here skips the test body, but TearDown still runs, so Shutdown is also
        // called after a Setup that returned false.
        ASSERT_TRUE(app::Setup(o));
        flowtest::UseProjectResources();
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
    }
};

TEST_F(ShippedAssets, StateMachinesAreSoundAndCarryEveryStateBehaviour) {
    // Compared for equality with what each machine uses, so a behaviour type added to or dropped
    // from even one machine fails. This list and the machines have to change together. How many
    // states share a type does not matter, because both sides are sets.
    const std::set<std::string> behaviours = {"InitialIngameState",   "GameState",
                                              "BatsmanIntroState",    "GamePlayGameState",
                                              "FieldingPresetsState", "AutoSessionState",
                                              "BallDataGameState",    "FielderCelebrationState",
                                              "BatsmanExitState",     "BatsmanMilestoneGameState",
                                              "BatsmanTaunting",      "UmpireGameState",
                                              "EmptyGameState",       "OverEconomyGameState",
                                              "UIGameState",          "TossGameState",
                                              "HawkeyeGameState",     "WagonWheelGameState",
                                              "ReplayGameState"};
    // The machines the game modes name.
    for (const char* path : {"States/GameStatesController", "States/QuickPlayModeController",
                             "States/ExhibitionModeController", "States/TestMatchModeController",
                             "States/TournamentController", "States/RealTimeModeController",
                             "States/CareerModeController", "States/PlayerChallengeModeController",
                             "States/LiveChallengeModeController"}) {
        SCOPED_TRACE(path);
        auto c = ContentReader::LoadAssetType<engine::AnimatorController>(
            path,
            std::string(GameConsts::DataConsts::AssetDataBundleKeys::GameModeStateControllers));
        // Ends the whole test at the first machine that does not load, as the checks below
        // dereference it. The later paths are then not tried.
        ASSERT_TRUE(c) << "found in the built-in resources when the bundle is not loaded";
        const auto problems = engine::AnimatorValidator::Validate(*c);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        std::set<std::string> used;
        // Only the states of the first layer are gathered. The machine document nests states under
        // layers, and the behaviours expected above belong on that one.
        for (const auto& s : c->layers[0].states)
            for (const auto& b : s.behaviours) used.insert(b.type);
        EXPECT_EQ(used, behaviours);
    }
}

TEST_F(ShippedAssets, StagingDataCoversTheTimedStates) {
    // Opened before the load so that messages from both reading the fields and Initialize are
    // caught. The check below searches for a word of the message, so the log wording and this test
    // go together.
    engine::LogCapture log;
    auto c = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
    ASSERT_TRUE(c);
    c->Initialize();
    EXPECT_FALSE(log.Contains("skipped")) << "every row of the shipped staging is usable";
    for (auto s :
         {InGameStateType::Initial, InGameStateType::TeamIntro, InGameStateType::BatsmanIntro,
          InGameStateType::BatsmanExit, InGameStateType::Celebrations,
          InGameStateType::BatsmanTaunting, InGameStateType::OverEconomyStats}) {
        auto cmd = c->GetStateCommand(s);
        ASSERT_TRUE(cmd) << ToString(s);
        EXPECT_GT(cmd->duration, 0.0f) << ToString(s) << " ends only by its duration";
    }
    // Zero and below both mean untimed: a state row without a Duration gives 0, and a fresh
    // StateCommand holds -1.
    for (auto s :
         {InGameStateType::GamePlay, InGameStateType::UI, InGameStateType::ProcessBallData})
        EXPECT_LE(c->GetStateCommand(s)->duration, 0.0f) << ToString(s) << " is ended by the code";
}

TEST_F(ShippedAssets, EveryStagedCameraAndActorRowReachesItsState) {
    auto c = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
    ASSERT_TRUE(c);
    // Walks the raw rows rather than the built commands, since a dropped row leaves no trace in
    // the commands. The same lookup is then made for the actor rows.
    c->Initialize();
    // A row whose state has no state row is dropped without a word when the commands are built.
    for (const auto& row : c->cameraInfo)
        EXPECT_TRUE(c->GetStateCommand(row.State)) << "camera row of " << ToString(row.State);
    for (const auto& row : c->playersInfo)
        EXPECT_TRUE(c->GetStateCommand(row.State)) << "actor row of " << ToString(row.State);
    // The statistics views are drawn from their own shots, and only the code ends them.
    struct View {
        // The state to look up, followed by the animState and subState its entry camera command
        // must carry.
        InGameStateType state;
        int animState, subState;
    };
    for (const View v :
         {View{InGameStateType::Hawkeye, 6, 4}, View{InGameStateType::WagonWheel, 9, 0}}) {
        SCOPED_TRACE(ToString(v.state));
        auto cmd = c->GetStateCommand(v.state);
        ASSERT_TRUE(cmd);
        EXPECT_LE(cmd->duration, 0.0f);
        // The lists are indexed by the number of the command type. Exactly one camera command is
        // asked for, which also makes cams[0] below valid.
        const auto& cams = cmd->commandsWhileEntering[ToInt(GameCommands::GameCommandType::Camera)];
        ASSERT_EQ(cams.size(), 1u);
        // The lists hold the base interface, so the cast both proves the kind and gives access to
        // the camera fields. The pointer is borrowed: cmd keeps the command alive.
        auto* cam = dynamic_cast<GameCommands::CameraCommand*>(cams[0].get());
        ASSERT_TRUE(cam);
        EXPECT_EQ(cam->cameraType, CameraStates::AutoCamera);
        EXPECT_EQ(cam->animState, v.animState);
        EXPECT_EQ(cam->subState, v.subState);
    }
}

}  // namespace
}  // namespace cricket
