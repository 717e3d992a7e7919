/*
 * Checks how content requests are answered, from a loaded bundle or from the built-in resources,
 * and how the loaded records are read. Most tests write small files under the fixture's root,
 * optionally load a bundle, then raise a load event or call ContentReader directly. Events are
 * answered through a callback by the AssetDataController that the fixture registers, so a tag, a
 * null or an untouched variable shows what happened. The CatalogueEnumerations tests stand apart:
 * they use no fixture and hand JSON straight to the FromJson functions.
 */
#include <filesystem>

#include "ContentFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"
#include "game/content/CameraConfig.h"
#include "game/content/Contest.h"
#include "game/content/GameContent.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/StatStatesGlobals.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {
namespace {

using namespace GameEvents::Data::AssetInfo;

class ContentReaderTest : public testing::ContentFixture {
protected:
    // Raises the request at once and answers what its callback received.
    std::string Ask(const std::string& bundle, const std::string& path) {
        // Distinct from the "<null>" that Tag gives for a null asset, so a test can tell a
        // callback that received nothing from one that never ran.
        std::string answer = "<no answer>";
        // The lambda holds a reference to a local, which works only because EventAsync runs the
        // callback before it returns. A queued event would write to it after this function had
        // ended.
        EventAsync(LoadScriptableObjectEvent(
            bundle, path, [&](std::shared_ptr<engine::DataAsset> a) { answer = Tag(a); }));
        return answer;
    }
};

TEST_F(ContentReaderTest, HighDefinitionNamesOnTheHdTier) {
    // Each file's tag names its origin and variant, so the answer shows which file was picked.
    // "Plain" has no HD file in its bundle and "Solo" has none in the resources, to exercise the
    // step down to the plain name.
    BundleFile("Both", "Item", "bundle X");
    BundleFile("Both", "ItemHD", "bundle XHD");
    BundleFile("Plain", "Item", "plain X");
    Resource("Folder/Item", "res X");
    Resource("Folder/ItemHD", "res XHD");
    Resource("Folder/Solo", "res solo");
    LoadBundle("Both");
    LoadBundle("Plain");

    struct Case {
        bool hd;
        const char* bundle;
        const char* path;
        const char* expected;
    };
    // A loaded bundle is searched by the last part of the path: "Anywhere/Item" on the HD tier
    // becomes ItemHD in "Both". "Plain" lacks ItemHD and answers with its own Item, even though
    // the resources hold Folder/ItemHD, so the search stays inside the bundle. Only a bundle that
    // is not loaded sends the request to the resources, where the full path counts.
    const Case cases[] = {
        {true, "Both", "Anywhere/Item", "bundle XHD"},  // folders are ignored inside a bundle
        {true, "Plain", "Folder/Item", "plain X"},      {false, "Both", "Folder/Item", "bundle X"},
        {true, "NotLoaded", "Folder/Item", "res XHD"},   // built-in: XHD first
        {true, "NotLoaded", "Folder/Solo", "res solo"},  // then X
        {false, "NotLoaded", "Folder/Item", "res X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bundle) + " " + c.path + (c.hd ? " HD" : " Lite"));
        // The fixture's tier probe reads this member when it is called, so the change applies from
        // the next request on.
        hd = c.hd;
        EXPECT_EQ(Ask(c.bundle, c.path), c.expected);
    }
}

TEST_F(ContentReaderTest, BundleFallbackEmptyPathAndMissingAsset) {
    // The asset goes into the resources only; LoadBundle then creates and registers an empty
    // folder of the same name. That lets the test tell a bundle that is not loaded, which falls
    // back, from a loaded one that lacks the asset, which does not.
    Resource("CommonResources/Thing", "res");
    LoadBundle("CommonResources");
    {
        engine::LogCapture log;
        EXPECT_EQ(Ask("Absent", "CommonResources/Thing"), "res");
        EXPECT_TRUE(log.Contains("ContentReader - AssetBundle, Absent. is not found!!"));
        EXPECT_TRUE(log.Contains("ContentReader - Reading from resources folder !!"));
    }
    {
        engine::LogCapture log;
        EXPECT_EQ(Ask("CommonResources", ""), "<null>");
        EXPECT_TRUE(log.Contains("ContentReader - RelativeFilePath is NULL/Empty"));
    }
    // The loaded bundle lacks it: null, although the built-in resources hold one.
    EXPECT_EQ(Ask("CommonResources", "CommonResources/Thing"), "<null>");
    EXPECT_EQ(Ask("Absent", "Nowhere/Nothing"), "<null>");
    EXPECT_EQ(Ask("Absent", ""), "<null>");
}

TEST_F(ContentReaderTest, MissingAssetAndAssetOfAnotherClassAreBothNull) {
    Resource("Data/Probe", "p");
    std::shared_ptr<engine::DataAsset> any;
    EventAsync(LoadScriptableObjectEvent("", "Data/Probe",
                                         [&](std::shared_ptr<engine::DataAsset> a) { any = a; }));
    // Proves that the file is there and loads as its own class, so the nulls that follow for the
    // same path come from the type asked for.
    ASSERT_TRUE(any);
    EXPECT_FALSE(std::dynamic_pointer_cast<StatStatesGlobals>(any));

    // ContentReader gives null in both cases. A caller that must tell a wrong class from a missing
    // file has to use engine::Assets::Load and its status argument.
    engine::AssetStatus status{};
    EXPECT_FALSE(ContentReader::LoadAssetType<StatStatesGlobals>("Data/Probe"));
    EXPECT_FALSE(engine::Assets::Load<StatStatesGlobals>("Data/Probe", &status));
    EXPECT_EQ(status, engine::AssetStatus::WrongType);
    EXPECT_FALSE(engine::Assets::Load<StatStatesGlobals>("Data/Missing", &status));
    EXPECT_EQ(status, engine::AssetStatus::Missing);
}

TEST_F(ContentReaderTest, RequestsWithoutCallbackDoNothingAndOtherKindsAreAnswered) {
    Resource("Data/Probe", "p");
    WriteFile(root / "resources" / "Text/Note.txt", "hello");
    // Neither request has a check of its own; the test passes this point as long as the handler
    // does not try to call the absent callback.
    EventAsync(LoadScriptableObjectEvent("", "Data/Probe", nullptr));
    EventAsync(LoadTextAssetEvent("", "Text/Note", nullptr));

    std::shared_ptr<engine::TextAsset> text;
    EventAsync(LoadTextAssetEvent("", "Text/Note",
                                  [&](std::shared_ptr<engine::TextAsset> t) { text = t; }));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");

    bool called = false;
    // Starts non-null, so finding it null afterwards proves that the callback delivered a null and
    // did not merely leave the variable alone.
    std::shared_ptr<engine::ObjectTemplate> prefab = std::make_shared<engine::ObjectTemplate>();
    EventAsync(LoadPrefabEvent("uiprefabs", "UI Prefabs/Nope",
                               [&](std::shared_ptr<engine::ObjectTemplate> p) {
                                   called = true;
                                   prefab = p;
                               }));
    EXPECT_TRUE(called);
    EXPECT_FALSE(prefab);
}

TEST_F(ContentReaderTest, QueuedRequestIsAnsweredAtTheNextDrain) {
    Resource("Data/Probe", "queued");
    std::string answer = "<no answer>";
    // EventSync only queues, despite its name, and takes shared ownership because the event must
    // live until the queue is drained. The answer stays untouched until Update runs.
    EventSync(std::make_shared<LoadScriptableObjectEvent>(
        "", "Data/Probe", [&](std::shared_ptr<engine::DataAsset> a) { answer = Tag(a); }));
    EXPECT_EQ(answer, "<no answer>");
    EventManager::Instance().Update();
    EXPECT_EQ(answer, "queued");

    // Not registered: no answer at all.
    assets->DeRegisterListners();
    answer = "<no answer>";
    // Getting the initial text back, and not "<null>", shows that the callback never ran once the
    // controller had stopped listening.
    EXPECT_EQ(Ask("", "Data/Probe"), "<no answer>");
}

TEST_F(ContentReaderTest, SpriteSheets) {
    const auto fixtures = std::filesystem::path(CRICKET_TEST_FIXTURES);
    std::filesystem::create_directories(root / "resources/Flags");
    std::filesystem::copy_file(fixtures / "Sheet.png", root / "resources/Flags/Sheet.png");
    std::filesystem::copy_file(fixtures / "Sheet.json", root / "resources/Flags/Sheet.json");
    // The bundle gets the sheet only under its HD name, so the same request succeeds on the HD
    // tier and fails on the other.
    std::filesystem::create_directories(root / "bundles/GameContent");
    std::filesystem::copy_file(fixtures / "Sheet.png", root / "bundles/GameContent/SheetHD.png");
    std::filesystem::copy_file(fixtures / "Sheet.json", root / "bundles/GameContent/SheetHD.json");

    auto red = ContentReader::LoadAssetTypeSpriteSheet("Flags/Sheet", "Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name, "Red");
    {
        engine::LogCapture log;
        // A sheet without the sprite and a missing sheet both return null; only the log message
        // tells them apart.
        EXPECT_FALSE(ContentReader::LoadAssetTypeSpriteSheet("Flags/Sheet", "Green"));
        EXPECT_TRUE(
            log.Contains("Image not found for, Green, not found in spriteSheet : Flags/Sheet"));
        EXPECT_FALSE(ContentReader::LoadAssetTypeSpriteSheet("Flags/None", "Red"));
        EXPECT_TRUE(
            log.Contains("SpriteSheet is not found with name Flags/None. So returning null"));
    }

    LoadBundle("GameContent");
    hd = true;
    auto blue = ContentReader::LoadAssetTypeSpriteSheet("Flags/Sheet", "Blue", "GameContent");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->name, "Blue");
    hd = false;  // the bundle has no plain "Sheet"
    engine::LogCapture log;
    // The resources still hold Flags/Sheet, but a loaded bundle is not backed up by them, so the
    // result is null. The message gives the bare name "Sheet" because the folder is dropped for
    // bundle lookups.
    EXPECT_FALSE(ContentReader::LoadAssetTypeSpriteSheet("Flags/Sheet", "Blue", "GameContent"));
    EXPECT_TRUE(
        log.Contains("ContentReader - LoadAssetTypeSpriteSheet, SpriteSheet is not found with name "
                     "Sheet. So returning null"));
    EXPECT_TRUE(log.Contains("ContentReader - spriteSheet.Length : 0"));
    EXPECT_FALSE(ContentReader::LoadAssetTypeSpriteSheet("", "Blue", "GameContent"));
    EXPECT_TRUE(log.Contains("ContentReader - RelativeFilePath os SpriteSheet is NULL/Empty"));

    // A sprite request answers the sheet's sprite of the file's name, or its first one.
    std::shared_ptr<const engine::SpriteData> sprite;
    EventAsync(LoadSpriteEvent("", "Flags/Sheet",
                               [&](std::shared_ptr<const engine::SpriteData> s) { sprite = s; }));
    ASSERT_TRUE(sprite);
    // The file is called "Sheet" and the answer is "Red", so this is the fallback to the first
    // sprite, not a match by name.
    EXPECT_EQ(sprite->name, "Red");
}

TEST_F(ContentReaderTest, AnimatorControllersLoadLikeOtherAssets) {
    WriteFile(
        root / "resources/States/QuickPlayController.json",
        R"({"parameters": [], "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle",
                  "states": [{"name": "Idle"}]}}]})");
    // The two variables start in opposite states, so each callback has to change its own: found
    // from null to a controller, missing from a controller to null.
    std::shared_ptr<engine::AnimatorController> found,
        missing = std::make_shared<engine::AnimatorController>();
    EventAsync(LoadAnimatorControllerEvent(
        "GameModeStateControllers", "States/QuickPlayController",
        [&](std::shared_ptr<engine::AnimatorController> c) { found = c; }));
    EventAsync(LoadAnimatorControllerEvent(
        "GameModeStateControllers", "States/NoneController",
        [&](std::shared_ptr<engine::AnimatorController> c) { missing = c; }));
    EXPECT_TRUE(found);
    EXPECT_FALSE(missing);
}

TEST_F(ContentReaderTest, GameContentFromTheResourcesOrTheFirstInTheBundle) {
    // Constructing a std::string from a null pointer is undefined, so an unset variable is turned
    // into an empty string and caught by the assertion.
    const std::string shipped =
        std::getenv("CRICKET_RESOURCES") ? std::getenv("CRICKET_RESOURCES") : "";
    ASSERT_FALSE(shipped.empty());
    engine::Paths::resources = shipped;
    {
        engine::LogCapture log;
        auto content = ContentReader::LoadAssetType<GameContent>(
            std::string(GameConsts::DataConsts::ResourcesFilePath::GameContent));
        ASSERT_TRUE(content);
        ASSERT_TRUE(content->PlayerInfo && content->TeamInfo && content->TournamentInfo);
        EXPECT_GE(content->TeamInfo->size(), 14u);
        // Asks for at least eleven players for every two teams. With the minimum of 14 teams that
        // is 11 * 14 / 2 = 77 players.
        EXPECT_GE(content->PlayerInfo->size(), 11u * content->TeamInfo->size() / 2);
        for (const auto& l : log.Lines()) EXPECT_EQ(l.level, engine::LogLevel::Info) << l.text;
    }

    // Leaves the shipped data for the test's own folder. Registration has to follow Reset, as it
    // does in the fixture's SetUp.
    engine::Assets::Reset();
    engine::Paths::resources = root.string();
    RegisterContentClasses();
    WriteFile(
        root / "bundles/GameContent/Catalogue.json",
        R"({"_type": "GameContent", "PlayerInfo": [{"ID": 7, "PlayerName": "Avel Tor"}, {"ID": "seven"}],
                  "TeamInfo": []})");
    WriteFile(root / "bundles/GameContent/Other.json", R"({"_type": "ProbeAsset", "tag": "x"})");
    LoadBundle("GameContent");
    engine::LogCapture log;
    // Takes every GameContent in the bundle whatever its file name; Other.json has a different
    // _type and does not count.
    auto all = engine::Assets::LoadAll<GameContent>("GameContent");
    ASSERT_EQ(all.size(), 1u);
    const auto& c = all.front();
    ASSERT_TRUE(c->PlayerInfo);
    ASSERT_EQ(c->PlayerInfo->size(), 1u);  // the unreadable record is left out
    EXPECT_EQ(c->PlayerInfo->front()->PlayerName, "Avel Tor");
    // Entries are counted from 0, so the record with the ID "seven" is entry 1.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "GameContent - PlayerInfo entry 1 left out"));
    // A list that is present but empty gives a non-null pointer to an empty list, while a key
    // absent from the file leaves the pointer null. Readers must test the pointer before asking
    // for the size.
    ASSERT_TRUE(c->TeamInfo);
    EXPECT_TRUE(c->TeamInfo->empty());
    EXPECT_FALSE(c->TournamentInfo);
}

TEST_F(ContentReaderTest, CameraConfigAndContestRecords) {
    // The first entry gives preditedType by name and the second by number, where 1 means Four.
    WriteFile(root / "resources/CommonResources/CameraConfig.json",
              R"({"_type": "CameraConfig", "atrributes": [
                  {"preditedType": "Six", "fov": 40, "offset": [0, 2, -3], "freezeTime": 0.5},
                  {"preditedType": 1, "fov": 50}]})");
    WriteFile(root / "resources/Contest/ContestAsset.json",
              R"({"_type": "Contest", "Note": "n", "DailyRewards": [{"RewardChangedOnDay": "Mon",
                  "totalAmount": "100", "WinnersPrize": [{"amountPerPerson": "50"}, {"amountPerPerson": "25"}]}],
                  "showRewardsAndText": [{"rewardType": "Mega", "showReward": true}]})");
    // The bundle named here is not loaded, so the file written under the resources is the one
    // read.
    auto cam = ContentReader::LoadAssetType<CameraConfig>(CameraConfig::kPath, "CommonResources");
    ASSERT_TRUE(cam);
    ASSERT_EQ(cam->atrributes.size(), 2u);
    EXPECT_EQ(cam->atrributes[0].preditedType, ShotPredictionType::Six);
    EXPECT_EQ(cam->atrributes[0].offset, engine::Vector3(0, 2, -3));
    EXPECT_FLOAT_EQ(cam->atrributes[0].freezeTime, 0.5f);
    EXPECT_EQ(cam->atrributes[1].preditedType, ShotPredictionType::Four);

    auto contest = ContentReader::LoadAssetType<Contest>(Contest::kPath, "Contest");
    ASSERT_TRUE(contest);
    EXPECT_EQ(contest->Note, "n");
    ASSERT_EQ(contest->DailyRewards.size(), 1u);
    ASSERT_EQ(contest->DailyRewards[0].WinnersPrize.size(), 2u);
    // Amounts stay text after loading, so they are compared as strings.
    EXPECT_EQ(contest->DailyRewards[0].WinnersPrize[1].amountPerPerson, "25");
    // The JSON key is showRewardsAndText, while the member it fills has a final "s".
    ASSERT_EQ(contest->showRewardsAndTexts.size(), 1u);
    EXPECT_EQ(contest->showRewardsAndTexts[0].rewardType, ContestRewardType::Mega);
    // A reward list that the file does not mention ends up empty and does not make the load fail.
    EXPECT_TRUE(contest->WeeklyRewards.empty());
}

// Prize tables with a gap, a negative or a broken amount are left out; the others stay.
TEST_F(ContentReaderTest, ContestPrizeTablesWithGapsOrNegativeAmountsAreLeftOut) {
    // One bad prize drops its whole table: "a" goes because its second prize has no amount,
    // although the first is a valid 50. "b" is negative and "c" is not a whole number. "d" stays,
    // which shows that an amount of 0 is allowed.
    WriteFile(root / "resources/Contest/ContestAsset.json",
              R"({"_type": "Contest", "DailyRewards": [
                  {"RewardChangedOnDay": "a", "WinnersPrize": [{"amountPerPerson": "50"}, {}]},
                  {"RewardChangedOnDay": "b", "WinnersPrize": [{"amountPerPerson": "-5"}]},
                  {"RewardChangedOnDay": "c", "WinnersPrize": [{"amountPerPerson": "1.5"}]},
                  {"RewardChangedOnDay": "d", "WinnersPrize": [{"amountPerPerson": "70"}, {"amountPerPerson": "0"}]}],
                  "MegaRewards": [{"RewardChangedOnDay": "e", "WinnersPrize": [{"amountPerPerson": ""}]}]})");
    engine::LogCapture log;
    auto contest = ContentReader::LoadAssetType<Contest>(Contest::kPath, "Contest");
    ASSERT_TRUE(contest);
    ASSERT_EQ(contest->DailyRewards.size(), 1u);
    EXPECT_EQ(contest->DailyRewards[0].RewardChangedOnDay, "d");
    EXPECT_TRUE(contest->MegaRewards.empty());
    // One message for each dropped table: a, b and c from the daily list and e from the mega list.
    EXPECT_EQ(log.Count("left out"), 4);
}

// A container made through the content manager reads its bundle when loaded, else the resources.
class TrackingContainer : public IDataContainer {
public:
    using IDataContainer::IDataContainer;
    // Static because ContentManager creates the containers itself, leaving the test no instance to
    // configure before the source is chosen.
    static inline std::string key = "GameContent";
    std::string AssetBundleKey() const override { return key; }
    // Both readers only record that they were called, so readFrom shows which one the manager
    // chose during Load.
    void ReadAssetBundle(const std::string& bundle) override { readFrom = "bundle " + bundle; }
    void ReadLocal() override { readFrom = "local"; }
    void RegisterListners() override {}
    void DeRegisterListners() override {}
    std::string readFrom;
};

TEST_F(ContentReaderTest, ContentManagerChoosesBundleOrLocal) {
    // The key names GameContent, but that bundle is not registered until the next line, so the
    // first container reads locally.
    EXPECT_EQ(ContentManager::Instance().Load<TrackingContainer>(nullptr)->readFrom, "local");
    LoadBundle("GameContent");
    auto c = ContentManager::Instance().Load<TrackingContainer>(nullptr);
    EXPECT_EQ(c->readFrom, "bundle GameContent");
    TrackingContainer::key = "";
    EXPECT_EQ(ContentManager::Instance().Load<TrackingContainer>(nullptr)->readFrom, "local");
    // The static outlives this test, so the initial key is restored for a repeated run.
    TrackingContainer::key = "GameContent";
    EXPECT_EQ(assets->AssetBundleKey(), "");
}

// Catalogue enumerations: by name, by the number of older files, and unknown (the member's
// default, one warning naming the record, the field and the file).
TEST(CatalogueEnumerations, ByNameOrOldNumber) {
    // The value is JSON so that one table can hold names, numbers, fractions and booleans. warned
    // tells whether the reader must report the field, which matters where the fallback equals a
    // plausible result.
    struct Case {
        const char* field;
        nlohmann::json value;
        int expected;
        bool warned;
    };
    // Maps a field name to its member as an int; a name that matches none of the tests reads
    // Height.
    const auto player = [](const PlayerData& p, std::string_view f) {
        return f == "Type"      ? ToInt(p.Type)
               : f == "Batting" ? ToInt(p.Batting)
               : f == "Bowling" ? ToInt(p.Bowling)
                                : ToInt(p.Height);
    };
    // A refused value leaves the member's default, which is not 0 everywhere: Bowling falls back
    // to 1. For the boolean row the value alone proves nothing, since true could also have been
    // read as 1; the expected warning shows that it was refused.
    const Case players[] = {
        {"Type", "WicketKeeper", 4, false},
        {"Type", 3, 3, false},
        {"Type", "Captain", 0, true},
        {"Type", 9, 0, true},
        {"Batting", "LeftHand", 2, false},
        {"Batting", 1, 1, false},
        {"Batting", "Both", 0, true},
        {"Bowling", "LeftArmLegSpin", 8, false},
        {"Bowling", 5, 5, false},
        {"Bowling", -1, 1, true},
        {"Bowling", true, 1, true},
        {"Height", "Long", 2, false},
        {"Height", 1, 1, false},
        {"Height", "Tall", 0, true},
    };
    // Not passed to FromJson, yet its name closes each expected warning, so it must stay in scope
    // for both loops.
    engine::FieldSource source("GameContent.json");
    for (const auto& c : players) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        engine::LogCapture log;
        const auto p = PlayerData::FromJson({{"ID", 7}, {c.field, c.value}});
        EXPECT_EQ(player(p, c.field), c.expected);
        // Compares against warned in both directions, so an accepted value that still logs the
        // warning fails as well.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                               "PlayerData 7 - fields not read: " + std::string(c.field) +
                                   " (GameContent.json)"),
                  c.warned);
    }

    const auto tournament = [](const TournamentData& t, std::string_view f) {
        return f == "LeaugesType"     ? ToInt(t.LeaugesType)
               : f == "QuarterFinals" ? ToInt(t.QuarterFinals)
                                      : ToInt(t.SemiFinals);
    };
    // QuarterFinals accepts 5 but not 6, which falls back to 3. For SemiFinals 1.5 is refused
    // outright and not cut down to 1, leaving the default 3.
    const Case tournaments[] = {
        {"LeaugesType", "Double_Round_Robin", 2, false},
        {"LeaugesType", 2, 2, false},
        {"LeaugesType", "Triple_Round_Robin", 1, true},
        {"QuarterFinals", "None", 0, false},
        {"QuarterFinals", 5, 5, false},
        {"QuarterFinals", 6, 3, true},
        {"SemiFinals", "PickFromWinners", 4, false},
        {"SemiFinals", 1.5, 3, true},
    };
    for (const auto& c : tournaments) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        engine::LogCapture log;
        const auto t = TournamentData::FromJson({{"ID", 3}, {c.field, c.value}});
        EXPECT_EQ(tournament(t, c.field), c.expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                               "TournamentData 3 - fields not read: " + std::string(c.field) +
                                   " (GameContent.json)"),
                  c.warned);
    }
}

// A player record whose other members do not read is left out whole, as before; team and
// tournament records keep the defaults of the members that do not read.
TEST(CatalogueEnumerations, OtherBadMembers) {
    // The same bad ID appears in the GameContent bundle test, where it costs the list that single
    // entry.
    EXPECT_THROW(PlayerData::FromJson({{"ID", "seven"}}), std::invalid_argument);
    // A valid ID does not save the record: an unreadable rating throws, unlike an unreadable
    // enumeration, which only warns and keeps its default.
    EXPECT_THROW(PlayerData::FromJson({{"ID", 7}, {"BattingRating", "high"}}),
                 std::invalid_argument);
    engine::LogCapture log;
    // The number 12 is not converted to text, so TeamName stays empty, while the members around it
    // are read normally.
    const auto team = TeamData::FromJson({{"TeamIndex", 4}, {"TeamName", 12}, {"IPL", true}});
    EXPECT_EQ(team.TeamIndex, 4);
    EXPECT_EQ(team.TeamName, "");
    EXPECT_TRUE(team.IPL);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TeamData 4 - fields not read: TeamName"));
    // 70000 is a number but outside what Groups accepts; it is refused and not wrapped into range,
    // so Groups keeps 0. SemisMatches is still read after it.
    const auto t = TournamentData::FromJson({{"ID", 2}, {"Groups", 70000}, {"SemisMatches", 3}});
    EXPECT_EQ(t.Groups, 0);
    EXPECT_EQ(t.SemisMatches, 3);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "TournamentData 2 - fields not read: Groups"));
}

}  // namespace
}  // namespace cricket
