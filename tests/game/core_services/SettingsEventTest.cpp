/*
 * Checks the event objects on their own, with no bus and no subscriber. The presence of a callback
 * decides whether an event reads or writes, both for settings and for the save events. The last
 * test turns to FieldReader and how it treats fields that are wrong or absent.
 */
#include <gtest/gtest.h>

#include "engine/scene/Fields.h"
#include "game/core/EventUtils.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "game/events/SettingsEvent.h"

namespace cricket {
namespace {

using GameEvents::GameSettingsEvent;

TEST(SettingsEventTest, DirectionFollowsCallback) {
    GameSettingsEvent write(GameSettingsEvent::Pairs{{GameSettingType::Overs, 10}});
    EXPECT_FALSE(write.IsGetEvent());
    ASSERT_TRUE(write.KeyPairs());
    EXPECT_EQ(write.KeyPairs()->at(0).val, 10);

    // The read form takes bare keys and builds the pairs itself, in the given order and with 0 as
    // the value until someone answers.
    GameSettingsEvent read([](GameSettingsEvent::Pairs&) {},
                           {GameSettingType::GameMode, GameSettingType::Overs});
    EXPECT_TRUE(read.IsGetEvent());
    ASSERT_EQ(read.KeyPairs()->size(), 2u);
    EXPECT_EQ(read.KeyPairs()->at(0).key, GameSettingType::GameMode);
    EXPECT_EQ(read.KeyPairs()->at(1).key, GameSettingType::Overs);
    EXPECT_EQ(read.KeyPairs()->at(1).val, 0);

    // A kept event shares the raiser's array.
    auto pairs = std::make_shared<GameSettingsEvent::Pairs>(
        GameSettingsEvent::Pairs{{GameSettingType::TeamA, 1}});
    GameSettingsEvent shared;
    shared.SetKeyPairs(pairs);
    // Compares addresses: an equal copy would not do, because answers are written into this array.
    EXPECT_EQ(shared.KeyPairs().get(), pairs.get());

    GameEvents::GetUserStatsEvent stats;
    // A default-built query has no array at all, so a handler must test the pointer before using
    // it.
    EXPECT_FALSE(stats.KeyPairs());
    stats.GetParamaters([](auto&) {}, {UserStats::Coins});
    EXPECT_TRUE(stats.IsGetEvent());
}

TEST(SettingsEventTest, SaveManagerEventDirection) {
    SaveManagerEventInt write("k", 5);
    EXPECT_FALSE(write.callback);
    EXPECT_EQ(write.val, 5);
    int got = -1;
    // In a read event, val carries the default; a responder with nothing stored can pass it
    // straight back.
    SaveManagerEventString read([&](std::string v) { got = static_cast<int>(v.size()); }, "k",
                                "abc");
    ASSERT_TRUE(read.callback);
    // The test plays the responder here. The default "abc" has three characters, hence the 3.
    read.callback(read.val);
    EXPECT_EQ(got, 3);
}

TEST(FieldReaderGameTest, GameEnumerationsAndBadFieldsKeepTheirValues) {
    auto j = nlohmann::json::parse(
        R"({"a": 2, "b": "x", "c": 1.5, "m": "TestMatch", "n": 99, "v": [1, 2, 3]})");
    // Each target starts with a recognisable value, so a refused field shows up as that value
    // surviving.
    int a = 0, b = 7;
    float c = 0;
    GameMode m = GameMode::None, n = GameMode::QuickPlay;
    engine::Vector3 v{};
    std::string missing = "keep";
    engine::FieldReader r(j);
    r("a", a)("b", b)("c", c)("m", m)("n", n)("v", v)("missing", missing);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 7);
    EXPECT_FLOAT_EQ(c, 1.5f);
    EXPECT_EQ(m, GameMode::TestMatch);
    EXPECT_EQ(n, GameMode::QuickPlay);
    EXPECT_EQ(v, engine::Vector3(1, 2, 3));
    EXPECT_EQ(missing, "keep");
    EXPECT_FALSE(r.ok());
    // "b" is text for an integer and 99 is not a game mode. The absent field is no error and keeps
    // its value silently.
    EXPECT_EQ(r.Errors(), "b, n");
}

}  // namespace
}  // namespace cricket
