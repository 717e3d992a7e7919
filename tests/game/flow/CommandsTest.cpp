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

// Pins the values that stand for "no change": unset vectors and -1 for the animator numbers. A row
// that leaves a field out relies on them, so a new default here would make silent rows start
// moving actors.
TEST(StateCommandTest, NewCommandsLeaveEverythingAsItIs) {
    StateCommand s;
    EXPECT_EQ(s.stateType, InGameStateType::None);
    EXPECT_FLOAT_EQ(s.duration, -1.0f);
    // Entering and exiting lists have the same shape, so one loop over two pointers covers every
    // command kind of both.
    for (const auto* lists : {&s.commandsWhileEntering, &s.commandsWhileExiting})
        for (const auto& list : *lists) EXPECT_TRUE(list.empty());

    PlayerCommand p;
    // Pins the number itself, because the type number is the index into the command lists. The row
    // test below reads players from list 3, umpires from 1 and cameras from 2.
    EXPECT_EQ(ToInt(p.GetCommandType()), 3);
    EXPECT_TRUE(engine::IsUnset(p.position) && engine::IsUnset(p.orientation) &&
                engine::IsUnset(p.lookAt));
    EXPECT_EQ(p.animState, -1);
    EXPECT_EQ(p.subState, -1);
    EXPECT_FLOAT_EQ(p.variation, -1.0f);

    // Holds the command through its interface, so that one loop can check every kind and the type
    // is obtained by the virtual call.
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
        // Add is given only the operation and finds the list from the command's own type. Each
        // kind occurs once in the table, so back() is the command just added.
        s.Add(StateOperation::Exit, c.command);
        EXPECT_EQ(s.commandsWhileExiting[static_cast<size_t>(ToInt(c.type))].back(), c.command)
            << "each command goes to the list of its kind";
    }
}

json Vec(float x, float y, float z) { return json::array({x, y, z}); }

// A small staging asset: stumps on the pitch's axis, one offset per role.
json Asset() {
    return {{"_type", "CommandCreator"},           {"bowlingStumps", Vec(0, 0, -10)},
            {"battingStumps", Vec(0, 0, 10)},      {"batsmanOffset", Vec(0.5f, 0.1f, -1)},
            {"runnerOffset", Vec(1, 0.5f, 2)},     {"spinnerOffset", Vec(1, 0, -2)},
            {"pacerOffset", Vec(2, 0.2f, -3)},     {"keeperSpinOffset", Vec(0.2f, 0, 1)},
            {"keeperPacerOffset", Vec(0.4f, 0, 8)}};
}

// Runs the two steps in the order they need: ReadFields takes the rows from the document, then
// Initialize builds commands and positions from those rows. A test that checks messages has to
// open its LogCapture before calling this.
CommandCreator Built(const json& asset) {
    CommandCreator c;
    c.ReadFields(asset);
    c.Initialize();
    return c;
}

TEST(CommandCreatorTest, RowsLandInTheListsOfTheirStateOperationAndKind) {
    // The largest float serves as the "leave alone" mark in a row's vector. LookAt below carries
    // it in x only, with 0 in y and z, and must still count as unset.
    const float U = 3.4028235e38f;
    json a = Asset();
    // A state may be given by name or by number: row 6 is the one found as GamePlay further down.
    // The second Toss row must lose to the first, and the last row names no state at all.
    a["stateInfo"] = {{{"State", "Toss"}, {"Duration", 2.5}},
                      {{"State", 6}},
                      {{"State", "Toss"}, {"Duration", 9}},
                      {{"State", "NoSuchState"}}};
    // The actor decides the kind of command: Umpire goes to the umpire list with its PlayerState
    // as animState, while the cricketers go to the player list. Actor 13 is Fielder9 given by
    // number. The Replay row has no state row, and the last row has an unknown actor.
    a["playersInfo"] = {
        {{"State", "Toss"},
         {"Operation", "Enter"},
         {"Actor", "Bowler"},
         {"Position", Vec(1, 2, 3)},
         {"LookAt", Vec(U, 0, 0)},
         {"PlayerState", 4},
         {"SubState", 2},
         {"Variation", -3}},
        {{"State", "Toss"}, {"Operation", "Enter"}, {"Actor", "Umpire"}, {"PlayerState", 7}},
        {{"State", "Toss"}, {"Operation", "Exit"}, {"Actor", 13}},
        {{"State", "Replay"}, {"Operation", "Enter"}, {"Actor", "Batsman"}},
        {{"State", "Toss"}, {"Actor", "Nobody"}}};
    // Operation 1 is Exit in numeric form, so this camera must turn up in exit[2] and enter[2] has
    // to stay empty.
    a["cameraInfo"] = {{{"State", "Toss"},
                        {"Operation", 1},
                        {"CameraType", "OrthoCamera"},
                        {"Orientation", Vec(0, 90, 0)}}};
    engine::LogCapture log;
    CommandCreator c = Built(a);
    auto toss = c.GetStateCommand(InGameStateType::Toss);
    ASSERT_TRUE(toss);
    EXPECT_FLOAT_EQ(toss->duration, 2.5f) << "a state listed twice keeps its first row";
    const auto& enter = toss->commandsWhileEntering;
    const auto& exit = toss->commandsWhileExiting;
    // Fatal on purpose, since the next line indexes the list. Two entering player rows name Toss
    // with a known operation or none, and only the Bowler survives.
    ASSERT_EQ(enter[3].size(), 1u) << "the row for an unknown actor is skipped";
    auto player = std::dynamic_pointer_cast<PlayerCommand>(enter[3][0]);
    EXPECT_EQ(player->playerType, CricketerType::Bowler);
    EXPECT_EQ(player->position, engine::Vector3(1, 2, 3));
    EXPECT_TRUE(engine::IsUnset(player->lookAt)) << "x at the largest float leaves it alone";
    EXPECT_TRUE(engine::IsUnset(player->orientation)) << "an absent vector leaves it alone";
    EXPECT_EQ(player->animState, 4);
    EXPECT_EQ(player->subState, 2);
    EXPECT_FLOAT_EQ(player->variation, -3.0f);
    ASSERT_EQ(enter[1].size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<UmpireCommand>(enter[1][0])->animState, 7);
    ASSERT_EQ(exit[3].size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<PlayerCommand>(exit[3][0])->playerType,
              CricketerType::Fielder9);
    ASSERT_EQ(exit[2].size(), 1u);
    auto cam = std::dynamic_pointer_cast<CameraCommand>(exit[2][0]);
    EXPECT_EQ(cam->cameraType, CameraStates::OrthoCamera);
    EXPECT_EQ(cam->orientation, engine::Vector3(0, 90, 0));
    EXPECT_TRUE(enter[0].empty() && enter[2].empty() && enter[4].empty());

    auto plain = c.GetStateCommand(InGameStateType::GamePlay);
    ASSERT_TRUE(plain) << "a state row without commands still makes a state command";
    // A row without a Duration gives 0, not the -1 of a fresh StateCommand. Both are untimed.
    EXPECT_FLOAT_EQ(plain->duration, 0.0f);
    for (const auto* lists : {&plain->commandsWhileEntering, &plain->commandsWhileExiting})
        for (const auto& list : *lists) EXPECT_TRUE(list.empty());
    EXPECT_FALSE(c.GetStateCommand(InGameStateType::Replay))
        << "rows of a state without a state row are dropped";
    // Either wording will do for the unknown actor: the message may quote the name or only name
    // the problem.
    EXPECT_TRUE(log.Contains("Nobody") || log.Contains("unknown Actor"));
    EXPECT_TRUE(log.Contains("listed twice"));
}

TEST(CommandCreatorTest, StandardPositionsFollowTheStumpsAndOffsets) {
    // Batsmen stand at the batting stumps with the offset's x and y subtracted and z added: 0 -
    // 0.5, 0 - 0.1 and 10 + (-1) give (-0.5, -0.1, 9). The left-hander gets the opposite x, and no
    // style counts as right-handed.
    CommandCreator c = Built(Asset());
    using V = engine::Vector3;
    struct Case {
        const char* what;
        // The runner adds the offset to the bowling stumps, so z is -10 + 2 = -8; the left side
        // flips both x and y. The keeper subtracts x and adds z at the batting stumps: 10 + 1 = 11
        // for spin and 10 + 8 = 18 for pace.
        V got, want;
    };
    // Bowlers start from the bowling stumps with the offset of their kind, so a spinner's z is -10
    // - 2 = -12 and a pacer's -10 - 3 = -13. The left side flips x alone: the pacer keeps y at
    // 0.2, unlike the runner.
    for (const Case& k :
         {Case{"right-hander", c.GetBatsmanPosition(BattingStyle::RightHand), V(-0.5f, -0.1f, 9)},
          Case{"no style", c.GetBatsmanPosition(BattingStyle::None), V(-0.5f, -0.1f, 9)},
          Case{"left-hander", c.GetBatsmanPosition(BattingStyle::LeftHand), V(0.5f, -0.1f, 9)},
          Case{"runner right", c.GetRunnerPosition(PlayerSide::Right), V(1, 0.5f, -8)},
          Case{"runner left", c.GetRunnerPosition(PlayerSide::Left), V(-1, -0.5f, -8)},
          Case{"keeper leg spin", c.GetKeeperPosition(BowlingStyle::LeftArmLegSpin),
               V(-0.2f, 0, 11)},
          Case{"keeper off spin", c.GetKeeperPosition(BowlingStyle::RightArmOffSpin),
               V(-0.2f, 0, 11)},
          Case{"keeper pace", c.GetKeeperPosition(BowlingStyle::RightArmPace), V(-0.4f, 0, 18)},
          Case{"spinner right",
               c.GetBowlerPosition(BowlingStyle::RightArmLegSpin, PlayerSide::Right), V(1, 0, -12)},
          Case{"spinner left", c.GetBowlerPosition(BowlingStyle::LeftArmOffSpin, PlayerSide::Left),
               V(-1, 0, -12)},
          Case{"pacer left", c.GetBowlerPosition(BowlingStyle::RightArmMedium, PlayerSide::Left),
               V(-2, 0.2f, -13)},
          Case{"stumps keeper end", c.GetStumpsPosition(WicketSide::KeeperEnd), V(0, 0, 10)},
          Case{"stumps bowler end", c.GetStumpsPosition(WicketSide::BowlerEnd), V(0, 0, -10)}})
        EXPECT_EQ(k.got, k.want) << k.what;
}

TEST(CommandCreatorTest, DefaultRowsOverrideVectorFieldsByName) {
    json a = Asset();
    // The first two rows replace fields given in the asset. The other two name a field that is not
    // a vector and one that does not exist; neither may disturb the positions.
    a["defaultInfo"] = {{{"propertyName", "battingStumps"}, {"propertyValue", Vec(1, 0, 20)}},
                        {{"propertyName", "keeperPacerOffset"}, {"propertyValue", Vec(0, 0, 5)}},
                        {{"propertyName", "stateInfo"}, {"propertyValue", Vec(9, 9, 9)}},
                        {{"propertyName", "noSuchField"}, {"propertyValue", Vec(9, 9, 9)}}};
    CommandCreator c = Built(a);
    EXPECT_EQ(c.GetStumpsPosition(WicketSide::KeeperEnd), engine::Vector3(1, 0, 20));
    // Positions follow the replaced stumps: 1 - 0.5 = 0.5 and 20 - 1 = 19. The keeper below uses
    // both overrides, 1 - 0 = 1 and 20 + 5 = 25.
    EXPECT_EQ(c.GetBatsmanPosition(BattingStyle::RightHand), engine::Vector3(0.5f, -0.1f, 19));
    EXPECT_EQ(c.GetKeeperPosition(BowlingStyle::RightArmPace), engine::Vector3(1, 0, 25));
    EXPECT_EQ(c.GetStumpsPosition(WicketSide::BowlerEnd), engine::Vector3(0, 0, -10));
}

TEST(CommandCreatorTest, PresetRowsBecomeNinePositionsInRowOrder) {
    json a = Asset();
    for (int p = 0; p < 2; ++p) {
        json row = json::object();
        // Each position encodes its origin, x for the fielder and z for the row, so a mix-up of
        // order or preset shows in the value.
        for (int k = 1; k <= 9; ++k) row["fielder" + std::to_string(k)] = Vec(k, 0, p);
        // The first push_back turns the missing key's null into an array.
        a["presetsInfo"].push_back(row);
    }
    a["presetsInfo"].push_back({{"fielder1", Vec(0, 0, 0)}});  // incomplete: skipped
    engine::LogCapture log;
    CommandCreator c = Built(a);
    const FieldingPresets& presets = c.GetFieldingPresets();
    ASSERT_EQ(presets.Count(), 2u);
    EXPECT_EQ((*presets.GetPreset(1))[8], engine::Vector3(9, 0, 1)) << "element k is Fielder(k+1)";
    EXPECT_EQ(presets.GetPreset(-1), nullptr);
    // An index past the end falls back to the first preset, while a negative one gives null.
    // Callers have to check only for the latter here.
    EXPECT_EQ(presets.GetPreset(7), presets.GetPreset(0)) << "beyond the count answers preset 0";
    EXPECT_TRUE(log.Contains("presetsInfo[2]"));
    // Builds again from the same object: the count must stay 2, where appending to the earlier
    // result would give 4.
    c.Initialize();
    EXPECT_EQ(c.GetFieldingPresets().Count(), 2u) << "a second build starts from the rows again";
}

TEST(CommandCreatorTest, MalformedListsAreReportedAndListNothing) {
    engine::LogCapture log;
    CommandCreator c;
    // A string stands where a list of rows belongs. Initialize must still be callable afterwards
    // and simply find no rows to build from.
    c.ReadFields(json{{"_type", "CommandCreator"}, {"stateInfo", "oops"}});
    c.Initialize();
    EXPECT_FALSE(c.GetStateCommand(InGameStateType::Initial));
    EXPECT_TRUE(log.Contains("fields not read"));
}

}  // namespace
}  // namespace cricket
