// Team data: the catalogue the game ships and the team queries with their answers.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "InningsFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/content/PlayerData.h"
#include "game/content/PlayerDataContainer.h"
#include "game/content/TeamDataContainer.h"
#include "game/core/EventUtils.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "tests/support/SourceDir.h"

namespace cricket::test {
namespace {

using GameEvents::Data::TournamantInfo::GetTournamentDataEvent;
using nlohmann::json;

// Stored strings for the saved-squad reads.
struct FakeStore {
    // Saved text by key name. Tests fill it directly to stand for squads saved earlier.
    std::map<std::string, std::string> values;
    void On(SaveManagerEventString& e) {
        // One event type serves both directions: without a callback it stores a value, and with
        // one it asks for a value.
        if (!e.callback) {
            values[e.keyName] = e.val;
            return;
        }
        auto it = values.find(e.keyName);
        // For an unknown key the asker gets back the default it sent in the event.
        e.callback(it == values.end() ? e.val : it->second);
    }
    // The listener lasts exactly as long as the store, so the store must be created after the
    // event manager is released and destroyed before it is released again.
    FakeStore() { EventManager::Instance().AddListener(this, &FakeStore::On); }
    ~FakeStore() { EventManager::Instance().RemoveListener(this, &FakeStore::On); }
};

json Player(int id, PlayerType type) {
    return {{"ID", id},
            {"PlayerName", "Player " + std::to_string(id)},
            {"Type", static_cast<int>(type)}};
}

class TeamDataTest : public ::testing::Test {
protected:
    // The release comes before the store is made, as it would otherwise take the store's new
    // listener with it.
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        EventManager::Instance().Release();
        store = std::make_unique<FakeStore>();
    }
    // The containers are members and outlive this function, so the teams stop listening here,
    // before the event manager is emptied.
    void TearDown() override {
        teams.DeRegisterListners();
        store.reset();
        EventManager::Instance().Release();
    }
    // The content must have a "PlayerInfo" entry, since reading a missing key from a const json
    // object is undefined. Players are loaded and handed to the teams before the team data, and
    // the teams answer queries after registering in the last step.
    void Load(const json& content) {
        std::vector<std::shared_ptr<PlayerData>> list;
        for (const auto& p : content["PlayerInfo"])
            list.push_back(std::make_shared<PlayerData>(PlayerData::FromJson(p)));
        players.LoadData(&list);
        teams.SetPlayerContainer(&players);
        teams.LoadData(&content);
        teams.RegisterListners();
    }
    // A small catalogue: team 3 has ten ids, teams 4 and 5 share a name.
    json Small() {
        json c;
        c["PlayerInfo"] = json::array();
        for (int i = 1; i <= 40; ++i) {
            // Ids 1 to 12 are batsmen, 13 to 16 keepers, 17 to 26 all-rounders and 27 to 40
            // bowlers.
            PlayerType t = i <= 12   ? PlayerType::Batsman
                           : i <= 16 ? PlayerType::WicketKeeper
                           : i <= 26 ? PlayerType::AllRounder
                                     : PlayerType::Bowler;
            c["PlayerInfo"].push_back(Player(i, t));
        }
        // Each team serves an edge case. Team 1 has twelve ids and a trouser colour that can't be
        // read, index 2 is left free as an unknown team, and team 5 carries no competition mark.
        c["TeamInfo"] = json::array({
            {{"TeamIndex", 1},
             {"TeamName", "Quarvel"},
             {"TeamNameShort", "QRV"},
             {"International", true},
             {"PlayerIDs", "1-2-3-4-5-6-7-8-9-10-11-12"},
             {"JerseyMat", "1A3C8F"},
             {"PantColor", "zz"},
             {"FlagSheetPath", "Flags/TeamFlags"},
             {"FlagName", "Flag_QRV"},
             {"FlagNameSmall", "FlagSmall_QRV"}},
            {{"TeamIndex", 3},
             {"TeamName", "Tessaly"},
             {"TeamNameShort", "TES"},
             {"International", true},
             {"AsiaCup", true},
             {"PlayerIDs", "21-22-23-24-25-26-27-28-29-30"}},
            {{"TeamIndex", 4},
             {"TeamName", "Twin"},
             {"IPL", true},
             {"PlayerIDs", "1-2-3-4-5-6-7-8-9-10-11"}},
            {{"TeamIndex", 5},
             {"TeamName", "Twin"},
             {"PlayerIDs", "11-12-13-14-15-16-17-18-19-20-21"}},
        });
        return c;
    }
    std::unique_ptr<FakeStore> store;
    PlayerDataContainer players;
    // Declared after the players, so it is destroyed before the container it points to.
    TeamDataContainer teams;
    engine::LogCapture log;
};

// Returns the ids a team query answers with. A null answer becomes an empty list, while -99
// remains if no answer came at all.
std::vector<int> Ids(TeamDataContainer&, int team, bool eleven) {
    std::vector<int> out{-99};
    // The callback writes to a local variable, so this relies on the event being answered before
    // the call returns.
    EventAsync(GetTeamPlayerIDs(
        team, eleven, [&](std::vector<int>* ids) { out = ids ? *ids : std::vector<int>{}; }));
    return out;
}

TEST_F(TeamDataTest, ShippedCatalogue) {
    const char* root = std::getenv("CRICKET_RESOURCES");
    // The environment variable can point the test at another data directory. Without it the one in
    // the source tree is used.
    std::string path = std::string(root ? root : (cricket::testing::SourceDir() + "/data")) +
                       "/resources/GameData/GameContent.json";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    json content = json::parse(in);
    EXPECT_EQ(content["_type"], "GameContent");
    Load(content);
    EXPECT_FALSE(log.Contains("In-correct number of players"));

    // The container reads the same catalogue from the built-in resources by itself.
    std::string savedRoot = engine::Paths::resources;
    engine::Paths::resources = root ? root : (cricket::testing::SourceDir() + "/data");
    // Assets loaded earlier are dropped, so that the read below goes to the directory just set.
    engine::Assets::Reset();
    TeamDataContainer local;
    local.ReadLocal();
    ASSERT_TRUE(local.filled());
    EXPECT_EQ(local.teams().size(), teams.teams().size());
    // Every team has its flag and its small flag in the shipped sheet, and any two teams take
    // the field in shirts that differ.
    std::vector<std::shared_ptr<TeamJerseyData>> kits;
    for (const auto& t : local.teams()) {
        auto flag = local.MakeFlagData(*t);
        ASSERT_NE(flag, nullptr);
        EXPECT_NE(flag->flagSprite, nullptr) << t->TeamName;
        EXPECT_NE(flag->flagSpriteSmall, nullptr) << t->TeamName;
        if (flag->flagSprite) {
            // The flags have a ratio of 3 to 2, checked in whole numbers: 96 by 64 gives 192 on
            // both sides.
            EXPECT_EQ(flag->flagSprite->width * 2, flag->flagSprite->height * 3);
        }
        kits.push_back(local.MakeJerseyData(*t));
    }
    // Both loops run over the full list, so each pair is tried both ways round, with either side
    // being the one that may change.
    for (const auto& first : kits)
        for (const auto& second : kits) {
            // These are the same shared objects, so comparing pointers skips just the team paired
            // with itself.
            if (first == second) continue;
            const TeamJerseyData worn = KitAgainst(*second, *first);
            EXPECT_GE(KitColourDistance(worn.jerseyMat, first->jerseyMat), kKitClashDistance)
                << second->teamName << " against " << first->teamName;
        }
    engine::Paths::resources = savedRoot;

    std::set<int> playerIds;
    for (const auto& p : players.GetAllPlayersData()) {
        // Inserting returns false in its second part when the id is already in the set, which
        // makes this a check for duplicates.
        EXPECT_TRUE(playerIds.insert(p->ID).second) << p->ID;
        EXPECT_FALSE(p->PlayerName.empty());
        EXPECT_NE(p->Type, PlayerType::None);
        EXPECT_GT(p->BattingRating, 0.0f);
        EXPECT_FALSE(p->SkinColor.empty());
    }
    std::set<std::string> names;
    for (const auto& t : teams.teams()) {
        EXPECT_NE(t->TeamIndex, 0);
        EXPECT_TRUE(names.insert(t->TeamName).second) << t->TeamName;
        ASSERT_GE(t->playersList.size(), 11u) << t->TeamName;
        int keepers = 0, bowlers = 0;
        // The first eleven ids of a team's list are its playing side. Later ones are reserves and
        // don't count towards keepers and bowlers.
        for (size_t i = 0; i < 11; ++i) {
            auto p = players.GetPlayerData(t->playersList[i]);
            ASSERT_NE(p, nullptr) << t->TeamName << " " << t->playersList[i];
            keepers += p->IsWicketKeeper();
            bowlers += p->IsBowler();
        }
        EXPECT_GE(keepers, 1) << t->TeamName;
        EXPECT_GE(bowlers, 5) << t->TeamName;  // a full bowling order without extra bowlers
    }
    EXPECT_EQ(teams.GetTeam(GameConsts::Consts::myTeamId)->TeamName, "MyTeam");
    EXPECT_NE(teams.GetTeam(GameConsts::Consts::opponentTeamId), nullptr);
    for (TeamType k : {TeamType::International, TeamType::AsiaCup, TeamType::IPL, TeamType::BigBash,
                       TeamType::StarEleven})
        ASSERT_NE(teams.TeamsOfType(k), nullptr) << static_cast<int>(k);
    EXPECT_GE(teams.TeamsOfType(TeamType::International)->size(), 8u);

    std::vector<std::shared_ptr<TournamentData>> tours;
    // If nobody answers, the list stays empty and the size check below fails.
    EventAsync(GetTournamentDataEvent(
        [&](std::vector<std::shared_ptr<TournamentData>>* t) { tours = *t; }));
    ASSERT_GE(tours.size(), 3u);
    for (const auto& t : tours) {
        ASSERT_FALSE(t->Teams.empty());
        // Teams is a list of indexes joined by underscores. From "3_7_12" the loop takes 3, then
        // 7, then 12, and leaves after the last.
        size_t start = 0;
        while (start <= t->Teams.size()) {
            size_t at = t->Teams.find('_', start);
            // For the last piece no underscore is found. The length is then far larger than the
            // text, and substr cuts it at the end.
            int id = std::stoi(t->Teams.substr(start, at - start));
            EXPECT_NE(teams.GetTeam(id), nullptr) << t->Title << " " << id;
            if (at == std::string::npos) break;
            start = at + 1;
        }
    }

    // The random eleven: three batsmen, a keeper, three all-rounders, four bowlers.
    for (int round = 0; round < 5; ++round) {
        std::vector<int> eleven;
        EventAsync(GetRandomTeamPlayerIds([&](std::vector<int>* ids) { eleven = *ids; }));
        ASSERT_EQ(eleven.size(), 11u);
        std::vector<PlayerType> kinds;
        for (int id : eleven) kinds.push_back(players.GetPlayerData(id)->Type);
        using PT = PlayerType;
        EXPECT_EQ(kinds, (std::vector<PT>{PT::Batsman, PT::Batsman, PT::Batsman, PT::WicketKeeper,
                                          PT::AllRounder, PT::AllRounder, PT::AllRounder,
                                          PT::Bowler, PT::Bowler, PT::Bowler, PT::Bowler}));
        EXPECT_EQ(std::set<int>(eleven.begin(), eleven.end()).size(), 11u);
    }
}

TEST(TeamKits, ASideChangesItsShirtOnlyWhenTheTwoLookAlike) {
    // Builds a kit from two hex colours. The parser wants a leading #, which is added here, and
    // the trousers are the same for all kits.
    auto kit = [](const char* shirt, const char* trim) {
        TeamJerseyData k;
        ParseHtmlColor(std::string("#") + shirt, k.jerseyMat);
        ParseHtmlColor(std::string("#") + trim, k.patternColor);
        ParseHtmlColor("#3FB4D4", k.pantColor);
        return k;
    };
    struct Case {
        const char* name;
        TeamJerseyData first, second;
        // Says whether the second side has to change. The first keeps its shirt in each case.
        bool changes;
    } cases[] = {
        {"purple and pink", kit("C207CA", "CAEAE9"), kit("D35CFA", "915934"), true},
        {"green and green", kit("6DA74B", "26ECB2"), kit("4F953F", "223F39"), true},
        {"the same shirt", kit("1A3C8F", "FFFFFF"), kit("1A3C8F", "FFFFFF"), true},
        {"red and blue", kit("C0282D", "FFFFFF"), kit("1B2A6B", "FFFFFF"), false},
        {"white and black", kit("F4F4F4", "000000"), kit("202020", "F4F4F4"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TeamJerseyData worn = KitAgainst(c.second, c.first);
        EXPECT_EQ(worn.jerseyMat != c.second.jerseyMat, c.changes);
        // Holds for the unchanged cases too: whatever the second side ends up wearing must be far
        // enough from the first side's shirt.
        EXPECT_GE(KitColourDistance(worn.jerseyMat, c.first.jerseyMat), kKitClashDistance);
        EXPECT_EQ(worn.pantColor, c.second.pantColor);
        // A changed shirt keeps the side's own colour as its trim.
        if (c.changes &&
            KitColourDistance(c.second.jerseyMat, worn.jerseyMat) >= kKitClashDistance) {
            EXPECT_EQ(worn.patternColor, c.second.jerseyMat);
        }
    }
}

TEST_F(TeamDataTest, QueriesAndUnknownIds) {
    Load(Small());
    EXPECT_TRUE(log.Contains("In-correct number of players configured for country :Tessaly"));
    // Having ten ids is logged but does not reject the team, and asking for an eleven then returns
    // the ten there are.
    EXPECT_EQ(Ids(teams, 3, true), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    // Team 1 lists twelve ids, so the two calls show that the flag cuts the answer to the first
    // eleven.
    EXPECT_EQ(Ids(teams, 1, true).size(), 11u);
    EXPECT_EQ(Ids(teams, 1, false).size(), 12u);
    // Players shared between teams are counted once per team: ids 1 to 11 are in both team 1 and
    // team 4, and the total is still 44.
    EXPECT_EQ(Ids(teams, 0, false).size(), 12u + 10u + 11u + 11u);  // every team's ids
    EXPECT_EQ(Ids(teams, 9, false), std::vector<int>{});            // null for an unknown index

    // Starting from "x" shows that the callback ran and delivered an empty text for the unknown
    // team.
    std::string name = "x", shortName = "x";
    EventAsync(GetTeamName(1, [&](const std::string& n) { name = n; }));
    EventAsync(GetTeamShortName(9, [&](const std::string& n) { shortName = n; }));
    EXPECT_EQ(name, "Quarvel");
    EXPECT_EQ(shortName, "");
    int index = 0;
    EventAsync(GetTeamIndexByName("Twin", [&](int i) { index = i; }));
    // Teams 4 and 5 share this name and the first one in the catalogue wins. The comparison minds
    // upper and lower case, so "twin" gives -1.
    EXPECT_EQ(index, 4);
    EventAsync(GetTeamIndexByName("twin", [&](int i) { index = i; }));
    EXPECT_EQ(index, -1);

    struct KindCase {
        TeamType kind;
        // Team 5 has no competition mark and so appears under All alone. An empty list here stands
        // for a null answer.
        std::vector<int> teams;
    } kinds[] = {{TeamType::All, {1, 3, 4, 5}}, {TeamType::International, {1, 3}},
                 {TeamType::AsiaCup, {3}},      {TeamType::IPL, {4}},
                 {TeamType::BigBash, {}},       {TeamType::None, {}}};
    for (const auto& k : kinds) {
        bool answered = false, null = false;
        std::vector<int> got;
        EventAsync(GetTeamIndexesOfTeamType(k.kind, [&](std::vector<int>* ids) {
            // Kept apart from the null flag, because an unanswered query would otherwise look the
            // same as one answered with no list.
            answered = true;
            null = !ids;
            if (ids) got = *ids;
        }));
        EXPECT_TRUE(answered);
        EXPECT_EQ(null, k.teams.empty()) << static_cast<int>(k.kind);
        EXPECT_EQ(got, k.teams);
        bool flagsNull = false;
        size_t flagCount = 0;
        EventAsync(GetFlagsOfTeamType(k.kind, [&](std::vector<std::shared_ptr<TeamFlagData>>* f) {
            flagsNull = !f;
            if (f) flagCount = f->size();
        }));
        EXPECT_EQ(flagsNull, k.teams.empty());
        // There is one entry per team even though these resources have no flag pictures.
        EXPECT_EQ(flagCount, k.teams.size());
    }
    std::vector<std::string> names;
    EventAsync(GetTeamNamesOfTeamType(TeamType::International,
                                      [&](std::vector<std::string>* n) { names = *n; }));
    EXPECT_EQ(names, (std::vector<std::string>{"Quarvel", "Tessaly"}));

    auto kitOf = [](int team) {
        std::shared_ptr<TeamJerseyData> k;
        EventAsync(GetTeamJerseyData(team, [&](std::shared_ptr<TeamJerseyData> j) { k = j; }));
        return k;
    };
    std::shared_ptr<TeamJerseyData> kit;
    EventAsync(GetTeamJerseyData(1, [&](std::shared_ptr<TeamJerseyData> j) { kit = j; }));
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->teamName, "Quarvel");
    // The first two hex digits are red and the last two blue: 0x1A is 26, and 26 / 255 is about
    // 0.102.
    EXPECT_NEAR(kit->jerseyMat.r, 0x1A / 255.0f, 1e-3);
    EXPECT_NEAR(kit->jerseyMat.b, 0x8F / 255.0f, 1e-3);
    EXPECT_EQ(kit->pantColor, engine::Color(0, 0, 0, 0));  // unparsable: transparent black
    // The variable still holds team 1's kit, so finding it null afterwards proves that the unknown
    // index was answered.
    EventAsync(GetTeamJerseyData(9, [&](std::shared_ptr<TeamJerseyData> j) { kit = j; }));
    EXPECT_EQ(kit, nullptr);

    GetFlagData flagQuery;
    std::shared_ptr<TeamFlagData> flag;
    flagQuery.teamIndex = 1;
    flagQuery.callBack = [&](std::shared_ptr<TeamFlagData> f) { flag = f; };
    EventAsync(flagQuery);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->teamName, "Quarvel");
    EXPECT_EQ(flag->flagSprite, nullptr);  // no flag sheet among these resources
    EXPECT_EQ(kitOf(1)->nationTex, nullptr);
    // Index 2 is missing from the small catalogue. The flag found before must be overwritten with
    // null.
    flagQuery.teamIndex = 2;
    EventAsync(flagQuery);
    EXPECT_EQ(flag, nullptr);

    PlayerDataList squad;
    EventAsync(GetTeamPlayersData(1, true, [&](PlayerDataList* l) { squad = *l; }));
    ASSERT_EQ(squad.size(), 11u);
    EXPECT_EQ(squad[0]->ID, 1);
    PlayerDataList some;
    // An unknown id keeps its place as a null entry, so the answer lines up with the ids asked for
    // and callers must check each element.
    EventAsync(GameEvents::Data::PlayerInfo::GetPlayerData({3, 999, 7},
                                                           [&](PlayerDataList* l) { some = *l; }));
    ASSERT_EQ(some.size(), 3u);
    EXPECT_EQ(some[1], nullptr);
    EXPECT_EQ(some[2]->ID, 7);

    bool answered = false;
    EventAsync(GetTournamentDataEvent(
        [&](std::vector<std::shared_ptr<TournamentData>>*) { answered = true; }));
    // Unlike the team queries, this one is not answered with null when there is nothing to give:
    // the callback is not run at all.
    EXPECT_FALSE(answered);  // no tournaments in this catalogue
}

TEST_F(TeamDataTest, SavedSquads) {
    // Saved squads are read while the catalogue loads, so they have to be in the store before
    // Load. The key ends in the team index.
    store->values["teamSquadCust1"] = "5-9-2";
    // One piece that is not a whole number discards the entire save. Team 3 then keeps its ten
    // catalogue ids and does not take just 21 and 23.
    store->values["teamSquadCust3"] = "21-2x-23";
    Load(Small());
    EXPECT_EQ(Ids(teams, 1, false), (std::vector<int>{5, 9, 2}));
    EXPECT_TRUE(
        log.Contains("TeamData - Exception in converting user saved list to int. Exception : "));
    EXPECT_EQ(Ids(teams, 3, false).size(), 10u);

    store->values["teamSquadCust4"] = "11-10-9-8-7-6-5-4-3-2-1";
    // A squad saved after loading is not seen by itself. The first id stays 1 until the refresh
    // event makes the team read the store again.
    EXPECT_EQ(Ids(teams, 4, true)[0], 1);
    EventAsync(RefreshTeamPlayerIDs(4));
    EXPECT_EQ(Ids(teams, 4, true)[0], 11);
    EventAsync(RefreshTeamPlayerIDs(77));  // unknown: nothing changes
    store->values["teamSquadCust1"] = "";
    EventAsync(RefreshTeamPlayerIDs(1));
    EXPECT_EQ(Ids(teams, 1, false), (std::vector<int>{5, 9, 2}));  // an empty save keeps the squad
}

TEST_F(TeamDataTest, MissingCatalogueAndGroups) {
    // The cast gives the null pointer a type, so the call goes to the form of LoadData that takes
    // json.
    teams.LoadData(static_cast<const json*>(nullptr));
    EXPECT_TRUE(
        log.Contains("TeamDataManager - gameContent is NULL !! Can't create Teams info !!"));
    // An object without a team list is a different failure from no content at all, and has its own
    // message.
    json noTeams = json::object();
    teams.LoadData(&noTeams);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TeamDataManager - teamsData is NULL !!"));
    EXPECT_FALSE(teams.filled());

    GroupInfo g;
    g.name = "Pool A";
    g.teamIndices = {3, 7, 12};
    // The text form is the name followed by the team indexes, separated by commas, and reading it
    // back must restore both.
    EXPECT_EQ(g.ToString(), "Pool A,3,7,12");
    GroupInfo back;
    back.FromString(g.ToString());
    EXPECT_EQ(back.name, "Pool A");
    EXPECT_EQ(back.teamIndices, g.teamIndices);
    GroupInfo bad;
    bad.FromString("Pool B,4,x,9");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error while loading Tournament"));
    EXPECT_EQ(bad.name, "Pool B");
    // Reading stops at the first bad index. The list already has room for three, so 4 is kept,
    // while x and the valid 9 after it are left as 0.
    EXPECT_EQ(bad.teamIndices, (std::vector<int16_t>{4, 0, 0}));
    GroupInfo few;
    few.FromString("Pool C,4");
    // A name with a single index is too short to be a group, so nothing is taken from it, not even
    // the name.
    EXPECT_TRUE(few.name.empty());
}

// A bundle's "GameContent" of the wrong shape is an error naming it, and the built-in
// catalogue is read instead; a wrong-shaped built-in catalogue is an error naming its file.
TEST_F(TeamDataTest, WrongShapedCatalogueIsAnErrorAndTheBuiltInCopyIsUsed) {
    const char* root = std::getenv("CRICKET_RESOURCES");
    const std::string shipped = root ? root : (cricket::testing::SourceDir() + "/data");
    const std::string savedRoot = engine::Paths::resources;
    const auto tmp = std::filesystem::temp_directory_path() /
                     ("cricket-gamecontent-" + std::to_string(::getpid()));
    for (const char* bad :
         {"[1,2,3]", "null", "\"text\"", R"({"_type": 5})", R"({"_type": "Other"})", "{not json"}) {
        SCOPED_TRACE(bad);
        // Each round starts from an empty directory, so no file from the previous bad text is left
        // over.
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(tmp / "bundle" / "GameData");
        std::filesystem::create_directories(tmp / "data" / "resources" / "GameData");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before anything reads it.
        std::ofstream(tmp / "bundle" / "GameData" / "GameContent.json") << bad;
        std::ofstream(tmp / "data" / "resources" / "GameData" / "GameContent.json") << bad;

        engine::Assets::Reset();
        // In this half the bundle is bad and the built-in catalogue is good, so the containers
        // have something to fall back on.
        engine::Paths::resources = shipped;
        // Registered after the reset, which would otherwise drop the bundle again. If this fails
        // the fallback can't be tested, hence the assert.
        ASSERT_TRUE(engine::Assets::RegisterBundle("GameContent", (tmp / "bundle").string()));
        engine::LogCapture seen;
        TeamDataContainer bundledTeams;
        PlayerDataContainer bundledPlayers;
        bundledTeams.ReadAssetBundle("GameContent");
        bundledPlayers.ReadAssetBundle("GameContent");
        EXPECT_TRUE(seen.Contains(engine::LogLevel::Error,
                                  "TeamDataManager - 'GameContent' in bundle GameContent is not a "
                                  "GameContent asset"));
        EXPECT_TRUE(seen.Contains(engine::LogLevel::Error, "PlayerDataManager - 'GameContent'"));
        EXPECT_TRUE(bundledTeams.filled());
        EXPECT_GT(bundledPlayers.size(), 0u);

        engine::Assets::Reset();
        // Now the built-in catalogue is the bad one and no bundle is registered, so both
        // containers must stay empty.
        engine::Paths::resources = (tmp / "data").string();
        // Clears the messages of the first half, which would otherwise be counted below.
        seen.Clear();
        TeamDataContainer localTeams;
        PlayerDataContainer localPlayers;
        localTeams.ReadLocal();
        localPlayers.ReadLocal();
        EXPECT_FALSE(localTeams.filled());
        // Content of the wrong shape and content that can't be loaded are reported in different
        // words. Adding both counts covers either case, and 2 means one message from each
        // container.
        EXPECT_EQ(seen.Count("GameData/GameContent.json' is not a GameContent asset") +
                      seen.Count("GameData/GameContent.json' could not be loaded"),
                  2);
    }
    // Assets, resource root and temporary files are shared with other tests, so all three are put
    // back to how they were found.
    engine::Assets::Reset();
    engine::Paths::resources = savedRoot;
    std::filesystem::remove_all(tmp);
}

}  // namespace
}  // namespace cricket::test
