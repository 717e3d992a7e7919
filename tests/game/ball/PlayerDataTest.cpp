/*
 * Checks single player records and the container that serves them by id, by type and over the
 * event bus. The PlayerData tests build their own records. The fixture tests start from four
 * records that `list` and the container share, which lets them compare pointers as well as values.
 * The log console switch and the EventManager instance are global, so a test that changes the
 * switch sets it back on, and the bus test releases the bus at both ends.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/content/PlayerDataContainer.h"
#include "game/core/EventUtils.h"

namespace cricket {
namespace {

// Two stars start at 65 and three at 75. The average comes from the two ratings, not from the two
// star counts: 100 and 50 give 3 and 1 stars, but their mean of 75 gives 3. Rounding a mean would
// fail here, as 74.5 must stay at two stars and 64.5 at one.
TEST(PlayerDataTest, StarRatings) {
    struct Case {
        float batting, bowling;
        int battingStars, bowlingStars, averageStars;
    };
    const Case cases[] = {
        {74.9f, 65.0f, 2, 2, 2},  // mean 69.95
        {75.0f, 74.0f, 3, 2, 2},  // mean 74.5: whole part 74
        {75.0f, 75.0f, 3, 3, 3},  {64.99f, 0.0f, 1, 1, 1},
        {100.0f, 50.0f, 3, 1, 3},  // mean exactly 75
        {80.0f, 49.0f, 3, 1, 1},   // mean 64.5: whole part 64
    };
    for (const auto& c : cases) {
        PlayerData p;
        p.BattingRating = c.batting;
        p.BowlingRating = c.bowling;
        EXPECT_EQ(p.GetBattingStarRatting(), c.battingStars) << c.batting;
        EXPECT_EQ(p.GetBowlingStarRatting(), c.bowlingStars) << c.bowling;
        EXPECT_EQ(p.GetAverageStarRatting(), c.averageStars) << c.batting << "/" << c.bowling;
    }
}

// An all-rounder answers yes as a bowler but not as a batsman, so code that picks batsmen with
// IsBatsman() does not get all-rounders.
TEST(PlayerDataTest, RoleTests) {
    struct Case {
        PlayerType type;
        bool batsman, bowler, allRounder, keeper;
    };
    const Case cases[] = {
        {PlayerType::Batsman, true, false, false, false},
        {PlayerType::Bowler, false, true, false, false},
        {PlayerType::AllRounder, false, true, true, false},
        {PlayerType::WicketKeeper, false, false, false, true},
        {PlayerType::None, false, false, false, false},
    };
    for (const auto& c : cases) {
        PlayerData p;
        p.Type = c.type;
        EXPECT_EQ(p.IsBatsman(), c.batsman);
        EXPECT_EQ(p.IsBowler(), c.bowler);
        EXPECT_EQ(p.IsAllRounder(), c.allRounder);
        EXPECT_EQ(p.IsWicketKeeper(), c.keeper);
    }
}

// Six digits give an opaque colour and eight add alpha. Three digits are each doubled: the 8 of
// F80 becomes 0x88, which is 136, while the 80 of FF8000 is 128. A wrong length or a non-hex digit
// gives the whole fallback colour, never a partly parsed one.
TEST(PlayerDataTest, SkinColourParsesOrFallsBackToLightTone) {
    struct Case {
        const char* text;
        engine::Color expected;
    };
    const engine::Color light(1.0f, 0.85f, 0.6f, 1.0f);
    const Case cases[] = {
        {"FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"ff800080", {1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}},
        {"F80", {1.0f, 136 / 255.0f, 0.0f, 1.0f}},
        {"", light},
        {"GG0000", light},
        {"12345", light},
    };
    for (const auto& c : cases) {
        PlayerData p;
        p.SkinColor = c.text;
        const engine::Color s = p.Skin();
        EXPECT_NEAR(s.r, c.expected.r, 1e-6f) << c.text;
        EXPECT_NEAR(s.g, c.expected.g, 1e-6f) << c.text;
        EXPECT_NEAR(s.b, c.expected.b, 1e-6f) << c.text;
        EXPECT_NEAR(s.a, c.expected.a, 1e-6f) << c.text;
    }
}

TEST(PlayerDataTest, DefaultsAndCatalogueRecord) {
    const PlayerData d;
    EXPECT_EQ(d.Bowling, BowlingStyle::RightArmMedium);
    EXPECT_EQ(d.BeardType, -1);
    EXPECT_EQ(d.HairStyle, -1);
    EXPECT_EQ(d.Height, PlayerHeight::Short);

    // Enums are stored as numbers: Type 3 is AllRounder, Batting 2 is LeftHand, Bowling 6 is
    // RightArmLegSpin and Height 1 is Medium. Renumbering an enum changes what existing records
    // mean.
    const auto p = PlayerData::FromJson(nlohmann::json::parse(
        R"({"ID": 7, "PlayerName": "Tavi Rennick", "Type": 3, "Country": 2, "Batting": 2, "Bowling": 6,
            "BattingRating": 71.5, "BowlingRating": 66, "JersyNo": 18, "SkinColor": "C08060",
            "Height": 1, "BeardType": 2})"));
    EXPECT_EQ(p.GetID(), 7);
    EXPECT_EQ(p.GetPlayerName(), "Tavi Rennick");
    EXPECT_EQ(p.GetPlayerType(), PlayerType::AllRounder);
    EXPECT_EQ(p.GetBattingStyle(), BattingStyle::LeftHand);
    EXPECT_EQ(p.GetBowlingStyle(), BowlingStyle::RightArmLegSpin);
    EXPECT_FLOAT_EQ(p.GetBattingRating(), 71.5f);
    EXPECT_EQ(p.GetPlayerHeight(), PlayerHeight::Medium);
    EXPECT_EQ(p.GetBeardType(), 2);
    EXPECT_EQ(p.GetHairStyleType(), -1);  // absent: default
}

class PlayerDataContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ids are deliberately not in ascending order, so a result in catalogue order (3, 7,
        // 5, 9) differs from a sorted one.
        const std::pair<int, PlayerType> rows[] = {{3, PlayerType::Batsman},
                                                   {7, PlayerType::Bowler},
                                                   {5, PlayerType::Batsman},
                                                   {9, PlayerType::AllRounder}};
        for (auto [id, type] : rows) {
            auto p = std::make_shared<PlayerData>();
            p->ID = id;
            p->Type = type;
            p->PlayerName = "P" + std::to_string(id);
            list.push_back(p);
        }
        c.LoadData(&list);
    }
    std::vector<std::shared_ptr<PlayerData>> list;
    PlayerDataContainer c;
};

TEST_F(PlayerDataContainerTest, Queries) {
    EXPECT_EQ(c.GetPlayerData(7), list[1]);  // the catalogue's own record
    EXPECT_EQ(c.GetPlayerData(999), nullptr);
    // An unknown id keeps its place as a null entry, so result i belongs to requested id i and
    // callers must check each entry.
    const std::vector<int> ids{3, 999, 7};
    auto some = c.GetPlayerData(&ids);
    ASSERT_EQ(some->size(), 3u);
    EXPECT_EQ((*some)[0]->ID, 3);
    EXPECT_EQ((*some)[1], nullptr);
    EXPECT_EQ((*some)[2]->ID, 7);
    // nullptr cannot convert to int, so this picks the overload that takes a list of ids.
    EXPECT_EQ(c.GetPlayerData(nullptr), nullptr);
    EXPECT_EQ(c.GetAllPlayersByType(PlayerType::Batsman), (std::vector<int>{3, 5}));
    EXPECT_TRUE(c.GetAllPlayersByType(PlayerType::WicketKeeper).empty());
    ASSERT_EQ(c.GetAllPlayersData().size(), 4u);
    EXPECT_EQ(c.GetAllPlayersData()[2]->ID, 5);  // catalogue order
    EXPECT_EQ(c.GetPlayerName(5), "P5");
    EXPECT_EQ(c.GetPlayerName(999), "[Player Name Not Found!]");
}

TEST_F(PlayerDataContainerTest, NullListKeepsRecordsAndDuplicateIdIsLeftOut) {
    // The cast chooses the overload; a bare nullptr would fit both the list and the JSON pointer.
    c.LoadData(static_cast<const std::vector<std::shared_ptr<PlayerData>>*>(nullptr));
    EXPECT_EQ(c.size(), 4u);
    c.LoadData(static_cast<const nlohmann::json*>(nullptr));
    // A document without a PlayerInfo section also leaves the loaded records as they are.
    const auto noPlayers = nlohmann::json::parse(R"({"_type": "GameContent", "TeamInfo": []})");
    c.LoadData(&noPlayers);
    EXPECT_EQ(c.size(), 4u);

    auto dup = std::make_shared<PlayerData>();
    dup->ID = 3;
    dup->PlayerName = "Second";
    list.push_back(dup);
    // Only the console is silenced. LogCapture still receives the message, and it has to exist
    // before LoadData runs.
    engine::Debug::SetConsoleEnabled(false);
    engine::LogCapture log;
    // The list now holds ids 3, 7, 5, 9 and 3 again. The first record with an id wins, so the size
    // stays 4 and the name stays P3.
    c.LoadData(&list);
    engine::Debug::SetConsoleEnabled(true);
    EXPECT_EQ(c.size(), 4u);
    EXPECT_EQ(c.GetPlayerName(3), "P3");
    EXPECT_TRUE(log.Contains("duplicate player ID 3"));
}

// The record with a text ID is logged and skipped without ending the load: of three records, the
// ones before and after it remain.
TEST(PlayerCatalogueTest, FillsFromTheDocumentAndLeavesOutBadRecords) {
    engine::Debug::SetConsoleEnabled(false);
    engine::LogCapture log;
    const auto doc = nlohmann::json::parse(R"({"_type": "GameContent", "PlayerInfo": [
        {"ID": 4, "PlayerName": "Oren Vasko", "Type": 4},
        {"ID": "five", "PlayerName": "Broken"},
        {"ID": 6, "PlayerName": "Lio Marsh", "Type": 2}]})");
    PlayerDataContainer c;
    c.LoadData(&doc);
    engine::Debug::SetConsoleEnabled(true);
    EXPECT_EQ(c.size(), 2u);
    EXPECT_EQ(c.GetPlayerName(6), "Lio Marsh");
    EXPECT_EQ(c.GetAllPlayersByType(PlayerType::WicketKeeper), std::vector<int>{4});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad player record"));
}

TEST_F(PlayerDataContainerTest, AnswersAllPlayersQueryInsideTheRaise) {
    using GameEvents::Data::PlayerInfo::GetAllPlayersData;
    EventManager::Instance().Release();
    c.RegisterListners();
    std::vector<int> seen;
    GetAllPlayersData query([&](GameEvents::Data::PlayerDataList* all) {
        for (const auto& p : *all) seen.push_back(p->ID);
    });
    query.playerIds = {9};  // ignored
    // The callback has filled `seen` by the time EventAsync returns, with no bus Update in
    // between.
    EventAsync(query);
    EXPECT_EQ(seen, (std::vector<int>{3, 7, 5, 9}));
    c.DeRegisterListners();
    // Without this the ids from the first raise would still be there and hide whether the
    // container had stopped answering.
    seen.clear();
    EventAsync(query);
    EXPECT_TRUE(seen.empty());
    EventManager::Instance().Release();
}

}  // namespace
}  // namespace cricket
