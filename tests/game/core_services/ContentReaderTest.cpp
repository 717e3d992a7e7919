#include <filesystem>

#include "ContentFixture.h"
#include "game/core/AssetInfoEvents.h"
#include "game/core/EventUtils.h"
#include "game/core/StatStatesGlobals.h"

namespace cricket {
namespace {

using namespace GameEvents::Data::AssetInfo;

class ContentReaderTest : public testing::ContentFixture {
protected:
    // Raises the request at once and answers what its callback received.
    std::string Ask(const std::string& bundle, const std::string& path) {
        std::string answer = "<no answer>";
        EventAsync(LoadScriptableObjectEvent(
            bundle, path, [&](std::shared_ptr<engine::DataAsset> a) { answer = Tag(a); }));
        return answer;
    }
};

TEST_F(ContentReaderTest, HighDefinitionNamesOnTheHdTier) {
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
    const Case cases[] = {
        {true, "Both", "Anywhere/Item", "bundle XHD"},  // folders are ignored inside a bundle
        {true, "Plain", "Folder/Item", "plain X"},      {false, "Both", "Folder/Item", "bundle X"},
        {true, "NotLoaded", "Folder/Item", "res XHD"},   // built-in: XHD first
        {true, "NotLoaded", "Folder/Solo", "res solo"},  // then X
        {false, "NotLoaded", "Folder/Item", "res X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bundle) + " " + c.path + (c.hd ? " HD" : " Lite"));
        hd = c.hd;
        EXPECT_EQ(Ask(c.bundle, c.path), c.expected);
    }
}

TEST_F(ContentReaderTest, BundleFallbackEmptyPathAndMissingAsset) {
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
    ASSERT_TRUE(any);
    EXPECT_FALSE(std::dynamic_pointer_cast<StatStatesGlobals>(any));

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
    EventAsync(LoadScriptableObjectEvent("", "Data/Probe", nullptr));
    EventAsync(LoadTextAssetEvent("", "Text/Note", nullptr));

    std::shared_ptr<engine::TextAsset> text;
    EventAsync(LoadTextAssetEvent("", "Text/Note",
                                  [&](std::shared_ptr<engine::TextAsset> t) { text = t; }));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");

    bool called = false;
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
    EventSync(std::make_shared<LoadScriptableObjectEvent>(
        "", "Data/Probe", [&](std::shared_ptr<engine::DataAsset> a) { answer = Tag(a); }));
    EXPECT_EQ(answer, "<no answer>");
    EventManager::Instance().Update();
    EXPECT_EQ(answer, "queued");

    // Not registered: no answer at all.
    assets->DeRegisterListners();
    answer = "<no answer>";
    EXPECT_EQ(Ask("", "Data/Probe"), "<no answer>");
}

TEST_F(ContentReaderTest, SpriteSheets) {
    const auto fixtures = std::filesystem::path(CRICKET_TEST_FIXTURES);
    std::filesystem::create_directories(root / "resources/Flags");
    std::filesystem::copy_file(fixtures / "Sheet.png", root / "resources/Flags/Sheet.png");
    std::filesystem::copy_file(fixtures / "Sheet.json", root / "resources/Flags/Sheet.json");
    std::filesystem::create_directories(root / "bundles/GameContent");
    std::filesystem::copy_file(fixtures / "Sheet.png", root / "bundles/GameContent/SheetHD.png");
    std::filesystem::copy_file(fixtures / "Sheet.json", root / "bundles/GameContent/SheetHD.json");

    auto red = ContentReader::LoadAssetTypeSpriteSheet("Flags/Sheet", "Red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name, "Red");
    {
        engine::LogCapture log;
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
    EXPECT_EQ(sprite->name, "Red");
}

// A container made through the content manager reads its bundle when loaded, else the resources.
class TrackingContainer : public IDataContainer {
public:
    using IDataContainer::IDataContainer;
    static inline std::string key = "GameContent";
    std::string AssetBundleKey() const override { return key; }
    void ReadAssetBundle(const std::string& bundle) override { readFrom = "bundle " + bundle; }
    void ReadLocal() override { readFrom = "local"; }
    void RegisterListners() override {}
    void DeRegisterListners() override {}
    std::string readFrom;
};

TEST_F(ContentReaderTest, ContentManagerChoosesBundleOrLocal) {
    EXPECT_EQ(ContentManager::Instance().Load<TrackingContainer>(nullptr)->readFrom, "local");
    LoadBundle("GameContent");
    auto c = ContentManager::Instance().Load<TrackingContainer>(nullptr);
    EXPECT_EQ(c->readFrom, "bundle GameContent");
    TrackingContainer::key = "";
    EXPECT_EQ(ContentManager::Instance().Load<TrackingContainer>(nullptr)->readFrom, "local");
    TrackingContainer::key = "GameContent";
    EXPECT_EQ(assets->AssetBundleKey(), "");
}

}  // namespace
}  // namespace cricket
