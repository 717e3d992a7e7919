// Staging commands and the staging data asset that builds them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/core/CommandCreator.h"
#include "game/core/StateCommand.h"

namespace cricket {
namespace {

using namespace GameCommands;
using nlohmann::json;

TEST(StateCommandTest, NewCommandsLeaveEverythingAsItIs) {
    StateCommand s;
    EXPECT_EQ(s.stateType, InGameStateType::None);
    EXPECT_FLOAT_EQ(s.duration, -1.0f);
    for (const auto* lists : {&s.commandsWhileEntering, &s.commandsWhileExiting})
        for (const auto& list : *lists) EXPECT_TRUE(list.empty());

    PlayerCommand p;
    EXPECT_EQ(ToInt(p.GetCommandType()), 3);
    EXPECT_TRUE(engine::IsUnset(p.position) && engine::IsUnset(p.orientation) &&
                engine::IsUnset(p.lookAt));
    EXPECT_EQ(p.animState, -1);
    EXPECT_EQ(p.subState, -1);
    EXPECT_FLOAT_EQ(p.variation, -1.0f);

    struct Case {
        std::shared_ptr<IGameCommand> command;
        GameCommandType type;
    };
    for (const Case& c : {Case{std::make_shared<GameObjectCommand>(), GameCommandType::GameObject},
                          Case{std::make_shared<UmpireCommand>(), GameCommandType::Umpire},
                          Case{std::make_shared<CameraCommand>(), GameCommandType::Camera},
                          Case{std::make_shared<PlayerCommand>(), GameCommandType::Player},
                          Case{std::make_shared<UICommand>(), GameCommandType::UI}}) {
        EXPECT_EQ(c.command->GetCommandType(), c.type);
        s.Add(StateOperation::Exit, c.command);
        EXPECT_EQ(s.commandsWhileExiting[static_cast<size_t>(ToInt(c.type))].back(), c.command)
            << "each command goes to the list of its kind";
    }
}

TEST(CommandCreatorTest, RowsBecomeCommandsInTheListsOfTheirKind) {
    const double U = 3.4028235e38;
    json asset = {
        {"_type", "CommandCreator"},
        {"stumps", {{"KeeperEnd", {0, 0, 10}}, {"BowlerEnd", {0, 0, -10}}}},
        {"batsmanOffset", {0.5, 0, -1}},
        {"spinnerOffset", {{"Left", {-1, 0, -5}}, {"Right", {1, 0, -5}}}},
        {"states",
         {{{"state", "Toss"},
           {"duration", 2.5},
           {"enter",
            {{{"command", "Player"},
              {"actor", "Bowler"},
              {"position", {1, 2, 3}},
              {"lookAt", {U, 0, 0}},
              {"animState", 4},
              {"variation", 0.5}},
             {{"command", "Camera"}, {"cameraType", "OrthoCamera"}},
             {{"command", "Umpire"}, {"orientation", {0, 90, 0}}},
             {{"command", "UI"}, {"state", "Toss"}, {"key", "ShowToss"}, {"parameter", true}},
             {{"command", "Player"}, {"actor", "Nobody"}},
             {{"command", "Teleport"}}}},
           {"exit", {{{"command", "UI"}, {"state", 5}, {"key", "Hide"}}}}},
          {{"state", 6}},
          {{"state", "Toss"}, {"duration", 9}},
          {{"state", "NoSuchState"}}}}};
    engine::LogCapture log;
    CommandCreator c;
    c.ReadFields(asset);
    c.Initialize();
    auto toss = c.GetStateCommand(InGameStateType::Toss);
    ASSERT_TRUE(toss);
    EXPECT_FLOAT_EQ(toss->duration, 2.5f) << "a state listed twice keeps its first entry";
    const auto& enter = toss->commandsWhileEntering;
    ASSERT_EQ(enter[3].size(), 1u) << "the row for an unknown actor is skipped";
    auto player = std::dynamic_pointer_cast<PlayerCommand>(enter[3][0]);
    EXPECT_EQ(player->playerType, CricketerType::Bowler);
    EXPECT_EQ(player->position, engine::Vector3(1, 2, 3));
    EXPECT_TRUE(engine::IsUnset(player->lookAt)) << "an unset component leaves the look-at alone";
    EXPECT_TRUE(engine::IsUnset(player->orientation));
    EXPECT_EQ(player->animState, 4);
    EXPECT_EQ(player->subState, -1);
    ASSERT_EQ(enter[2].size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CameraCommand>(enter[2][0])->cameraType,
              CameraStates::OrthoCamera);
    ASSERT_EQ(enter[1].size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<UmpireCommand>(enter[1][0])->orientation,
              engine::Vector3(0, 90, 0));
    ASSERT_EQ(enter[4].size(), 1u);
    auto ui = std::dynamic_pointer_cast<UICommand>(enter[4][0]);
    EXPECT_EQ(ui->key, "ShowToss");
    EXPECT_TRUE(std::any_cast<bool>(ui->parameter));
    EXPECT_TRUE(enter[0].empty());
    ASSERT_EQ(toss->commandsWhileExiting[4].size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<UICommand>(toss->commandsWhileExiting[4][0])->gameState,
              InGameStateType::Toss);

    ASSERT_TRUE(c.GetStateCommand(InGameStateType::GamePlay));
    EXPECT_FLOAT_EQ(c.GetStateCommand(InGameStateType::GamePlay)->duration, -1.0f);
    EXPECT_FALSE(c.GetStateCommand(InGameStateType::Replay));
    EXPECT_TRUE(log.Contains("Teleport"));
    EXPECT_TRUE(log.Contains("listed twice"));

    EXPECT_EQ(c.GetBatsmanPosition(BattingStyle::RightHand), engine::Vector3(0.5f, 0, 9));
    EXPECT_EQ(c.GetBatsmanPosition(BattingStyle::LeftHand), engine::Vector3(-0.5f, 0, 9));
    EXPECT_EQ(c.GetBowlerPosition(BowlingStyle::RightArmLegSpin, PlayerSide::Right),
              engine::Vector3(1, 0, -15));
    EXPECT_EQ(c.GetStumpsPosition(WicketSide::BowlerEnd), engine::Vector3(0, 0, -10));
}

TEST(CommandCreatorTest, AssetWithoutStatesListsNone) {
    engine::LogCapture log;
    CommandCreator c;
    c.ReadFields(json{{"_type", "CommandCreator"}, {"states", "oops"}});
    c.Initialize();
    EXPECT_FALSE(c.GetStateCommand(InGameStateType::Initial));
    EXPECT_TRUE(log.Contains("fields not read"));
}

}  // namespace
}  // namespace cricket
