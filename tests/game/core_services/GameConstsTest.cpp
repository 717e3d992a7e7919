/*
 * Pins the numbers, names and counts of the game enumerations, and the ways of converting between
 * them: ToInt and FromInt for numbers, ToString and Parse for names. FieldReader builds on both
 * forms when it fills an enumeration from JSON. The last test covers the defaults of SeverInfo and
 * its choice between two configuration addresses.
 */
#include <gtest/gtest.h>

#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {
namespace {

// Values that stored data and peers depend on, including gaps and negative members.
TEST(GameConstsTest, EnumerationsKeepTheirIntegerValues) {
    EXPECT_EQ(ToInt(BatsmanActionType::Special), 17);
    // The numbering jumps from 17 to 20 here; FromInt in the next test refuses 18 for that reason.
    EXPECT_EQ(ToInt(BatsmanActionType::BatsmanMilestone), 20);
    EXPECT_EQ(ToInt(TeamType::None), -1);
    EXPECT_EQ(ToInt(TeamType::IPL), 50);
    EXPECT_EQ(ToInt(TeamType::StarEleven), 100);
    EXPECT_EQ(ToInt(BallLength::NONE), -2);
    EXPECT_EQ(ToInt(GridPos::COUNT), 9);
    EXPECT_EQ(ToInt(GameMode::ContestRealTime), 16);
    EXPECT_EQ(ToInt(GameSettingType::GameDifficulty), 19);
    // GameSettings has one slot for each of these 25 members, so its parameterLength must change
    // together with this count.
    EXPECT_EQ(EnumCount<GameSettingType>(), 25u);
    EXPECT_EQ(EnumCount<UserStats>(), 13u);
    EXPECT_EQ(EnumCount<GameMode>(), 17u);
}

TEST(GameConstsTest, NameTablesRoundTrip) {
    EXPECT_EQ(ToString(GameSettingType::TextLanguage), "TextLanguage");
    EXPECT_EQ(ToString(SoftCurrencyType::none), "none");
    EXPECT_EQ(Parse<UserStats>("HattrickCount"), UserStats::HattrickCount);
    EXPECT_EQ(Parse<TeamType>("BigBash"), TeamType::BigBash);
    // Parse is case-sensitive and has no fallback member: a near miss and an empty text both give
    // nullopt.
    EXPECT_EQ(Parse<UserStats>("hattrickcount"), std::nullopt);
    EXPECT_EQ(Parse<UserStats>(""), std::nullopt);
    EXPECT_EQ(FromInt<BatsmanActionType>(18), std::nullopt);
    // A negative number is accepted when a member has it, so a range check starting at zero would
    // be wrong.
    EXPECT_EQ(FromInt<ChallengeStar>(-1), ChallengeStar::None);
    // A cast can produce a value with no member; its name is then empty text.
    EXPECT_EQ(ToString(static_cast<WicketType>(42)), "");
    // Reachable through the GameConsts scope as well.
    EXPECT_EQ(ToInt(GameConsts::BallState::KeeperMiss), 11);
}

// Scene and template data name members; older files give their numbers, gaps included.
TEST(GameConstsTest, FieldReaderTakesMembersByNameOrNumber) {
    auto j = nlohmann::json::parse(R"({"a":"BigBash","b":100,"c":-1,"d":"bigbash","e":7})");
    // The last two start at IPL rather than at the zero value, so the checks can tell a field left
    // alone from one that was overwritten.
    TeamType a{}, b{}, c{}, d = TeamType::IPL, e = TeamType::IPL;
    engine::FieldReader r(j);
    r("a", a)("b", b)("c", c)("d", d)("e", e);
    EXPECT_EQ(a, TeamType::BigBash);
    EXPECT_EQ(b, TeamType::StarEleven);
    EXPECT_EQ(c, TeamType::None);
    EXPECT_EQ(d, TeamType::IPL);
    EXPECT_EQ(e, TeamType::IPL);
    // Only the refused fields are listed, in reading order: "bigbash" has the wrong case, and 7 is
    // not the number of a member.
    EXPECT_EQ(r.Errors(), "d, e");
}

TEST(GameConstsTest, ConfigurationUrlFollowsTier) {
    // The two calls change both arguments together: 2048 lies above and 256 below the default cap
    // of 512 checked at the end.
    GameConsts::SeverInfo info;
    info.assetBundleConfigFileURL_LOW_END = "low";
    info.assetBundleConfigFileURL_HIGH_END = "high";
    EXPECT_EQ(info.GetAssetBundleConfigFileURL(true, 2048), "high");
    EXPECT_EQ(info.GetAssetBundleConfigFileURL(false, 256), "low");
    EXPECT_FLOAT_EQ(info.assetBundleConfigFileTimeOut, 3.0f);
    EXPECT_EQ(info.vramCapForLowEnd, 512);
}

}  // namespace
}  // namespace cricket
