/*
 * Checks how assets are found, typed, shared and turned down, by writing small real files into the
 * fixture's folder and loading them through Assets. Helpers build the bytes in memory: JSON
 * configs, PNG images and WAV sounds. The tests go from the lookup order between bundles and
 * built-in resources, through status codes and path limits, to sprites, sounds and a kind that a
 * test registers itself. Loaded objects are shared, so several checks compare pointers instead of
 * contents.
 */
#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

#include "AssetFixture.h"

using engine::Assets;
using engine::AssetStatus;

namespace {

struct MatchConfig : engine::DataAsset {
    int overs = 0;
    std::string title = "none";
    // A key missing from the file keeps the member's present value. A value of the wrong kind
    // makes the JSON library throw, as the BadField file further down does with a string for
    // "overs".
    void ReadFields(const nlohmann::json& j) override {
        overs = j.value("overs", overs);
        title = j.value("title", title);
    }
};
// Derived from MatchConfig, so a file of this class must also load when the base class is asked
// for.
struct TourConfig : MatchConfig {};
// Unrelated to MatchConfig, which makes it the wrong class to ask for.
struct StoreConfig : engine::DataAsset {};

// The string is what a file has to carry in "_type" to be built as that class.
void RegisterClasses() {
    Assets::RegisterDataClass<MatchConfig>("MatchConfig");
    Assets::RegisterDataClass<TourConfig>("TourConfig");
    Assets::RegisterDataClass<StoreConfig>("StoreConfig");
}

// Config("TourConfig", 7) gives {"_type": "TourConfig", "overs": 7}. The title is left out, so it
// keeps its default.
std::string Config(const char* type, int overs) {
    return std::string(R"({"_type": ")") + type + R"(", "overs": )" + std::to_string(overs) + "}";
}

// PNG bytes of a w x h image given top row first.
std::string Png(int w, int h, const std::vector<uint32_t>& topDownRgba) {
    // A colour is 0xRRGGBBAA, so shifting by 24, 16, 8 and 0 gives the bytes in the order red,
    // green, blue, alpha: 0x00ff00ff becomes 00 ff 00 ff.
    std::vector<uint8_t> px;
    for (uint32_t c : topDownRgba)
        for (int s = 24; s >= 0; s -= 8) px.push_back(static_cast<uint8_t>(c >> s));
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            // The image writer hands its bytes to this callback, and appending keeps the result
            // right even if they come in pieces.
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

// A 16-bit mono PCM WAV of n samples.
std::string Wav(int rate, int n) {
    // Writes the low byte first, as WAV needs: 22050 is 0x5622, so its first two bytes are 22 56.
    auto le = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::string s = "RIFF";
    // This size counts what follows the field itself: 36 more header bytes plus two bytes per
    // sample.
    le(s, 36 + n * 2, 4);
    s += "WAVEfmt ";
    // The format block: 16 bytes long, PCM, one channel, the rate, bytes per second, two bytes per
    // frame and 16 bits per sample.
    le(s, 16, 4);
    le(s, 1, 2);
    le(s, 1, 2);
    le(s, rate, 4);
    le(s, rate * 2, 4);
    le(s, 2, 2);
    le(s, 16, 2);
    s += "data";
    le(s, n * 2, 4);
    s.append(n * 2, '\0');
    return s;
}

class AssetsTest : public AssetTest {
protected:
    void SetUp() override {
        // The base comes first because it resets Assets, and the classes are to be registered on
        // the fresh state.
        AssetTest::SetUp();
        RegisterClasses();
    }
};

// The bundle shares its name with the resource folder, and GlobalConfig exists in both with
// different overs, so the number tells which file answered: 5 is built in, 20 comes from the
// bundle.
TEST_F(AssetsTest, BundleFirstByFileNameThenBuiltInResources) {
    Resource("CommonResources/GlobalConfig.json", Config("MatchConfig", 5));
    Resource("CommonResources/OnlyBuiltIn.json", Config("MatchConfig", 6));
    Write("bundles/common/deep/folders/GlobalConfig.json", Config("MatchConfig", 20));
    Write("bundles/common/Tour.json", Config("TourConfig", 50));
    Write("bundles/common/Store.json", Config("StoreConfig", 0));
    Write("bundles/common/Notes.txt", "plain");

    // Before the bundle is registered the built-in resource answers.
    auto builtIn = Assets::Load<MatchConfig>("CommonResources", "CommonResources/GlobalConfig");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn->overs, 5);
    EXPECT_EQ(builtIn->name, "GlobalConfig");

    ASSERT_TRUE(Assets::RegisterBundle("CommonResources", (dir / "bundles/common").string()));
    auto fromBundle = Assets::Load<MatchConfig>("CommonResources", "CommonResources/GlobalConfig");
    ASSERT_NE(fromBundle, nullptr);
    EXPECT_EQ(fromBundle->overs, 20);
    // Any folder names the same bundle asset; one shared object per file, whatever class asked.
    EXPECT_EQ(Assets::Load<MatchConfig>("CommonResources", "Other/Folder/GlobalConfig"),
              fromBundle);
    // Asking for the base class gives the same object, not a second copy.
    EXPECT_EQ(Assets::Load<engine::DataAsset>("CommonResources", "GlobalConfig"), fromBundle);
    // Missing from the bundle: the built-in resource; no bundle named: resources only.
    EXPECT_EQ(Assets::Load<MatchConfig>("CommonResources", "CommonResources/OnlyBuiltIn")->overs,
              6);
    // Without a bundle argument the first folder is not taken for a bundle name, so the earlier
    // built-in object comes back even while the bundle is registered.
    EXPECT_EQ(Assets::Load<MatchConfig>("CommonResources/GlobalConfig"), builtIn);

    EXPECT_TRUE(Assets::BundleContains("CommonResources", "Any/Path/GlobalConfig"));
    EXPECT_TRUE(Assets::BundleContains("CommonResources", "Notes"));
    // The fallback to built-in resources belongs to Load; this query looks at the bundle alone.
    EXPECT_FALSE(Assets::BundleContains("CommonResources", "OnlyBuiltIn"));
    EXPECT_FALSE(Assets::BundleContains("NotLoaded", "GlobalConfig"));
    EXPECT_EQ(Assets::BundleAssetNames("CommonResources"),
              (std::vector<std::string>{"GlobalConfig", "Notes", "Store", "Tour"}));

    // All assets of a class, subclasses included, in file-name order.
    auto all = Assets::LoadAll<MatchConfig>("CommonResources");
    // GlobalConfig and Tour match; Store is of an unrelated class and Notes is no config. Tour
    // sorts second, hence the 50 at index 1.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], fromBundle);
    EXPECT_EQ(all[1]->overs, 50);
    EXPECT_EQ(Assets::LoadAll<TourConfig>("CommonResources").size(), 1u);
    // A JSON file also counts as text, so the three configs and Notes.txt make 4.
    EXPECT_EQ(Assets::LoadAll<engine::TextAsset>("CommonResources").size(), 4u);

    // A bundle unpacked again into its folder is read afresh.
    Write("bundles/common/deep/folders/GlobalConfig.json", Config("MatchConfig", 40));
    // Registering the name again drops the object loaded before, otherwise the old 20 would come
    // back.
    ASSERT_TRUE(Assets::RegisterBundle("CommonResources", (dir / "bundles/common").string()));
    EXPECT_EQ(Assets::Load<MatchConfig>("CommonResources", "GlobalConfig")->overs, 40);

    Assets::UnregisterBundle("CommonResources");
    EXPECT_EQ(Assets::Load<MatchConfig>("CommonResources", "CommonResources/GlobalConfig"),
              builtIn);
}

// Missing means that no file was found, WrongType that a file holds something other than what was
// asked for, and Invalid that its contents could not be turned into an asset. Plain.json is sound
// JSON without "_type" and so is the wrong type, while Unknown.json names a class that was not
// registered and is invalid.
TEST_F(AssetsTest, WrongTypeIsToldApartFromMissing) {
    Resource("Cfg/Match.json", Config("MatchConfig", 5));
    Resource("Cfg/Tour.json", Config("TourConfig", 7));
    Resource("Cfg/Plain.json", R"({"overs": 5})");
    Resource("Cfg/Unknown.json", Config("NoSuchClass", 1));
    Resource("Cfg/Broken.json", R"({"_type": "MatchConfig", )");
    Resource("Cfg/BadField.json", R"({"_type": "MatchConfig", "overs": "five"})");
    Resource("Cfg/Readme.txt", "text only");
    Resource("Cfg/Picture.png", Png(1, 1, {0xff0000ff}));

    struct Case {
        const char* path;
        AssetStatus expected;
        bool asStore;  // ask for StoreConfig instead of MatchConfig
    };
    const Case cases[] = {
        {"Cfg/Match", AssetStatus::Loaded, false},
        {"Cfg/Tour", AssetStatus::Loaded, false},
        {"Cfg/Match", AssetStatus::WrongType, true},
        {"Cfg/Plain", AssetStatus::WrongType, false},
        {"Cfg/Readme", AssetStatus::WrongType, false},
        {"Cfg/Picture", AssetStatus::WrongType, false},
        {"Cfg/Nothing", AssetStatus::Missing, false},
        {"Nowhere/Match", AssetStatus::Missing, false},
        {"Cfg/Unknown", AssetStatus::Invalid, false},
        {"Cfg/Broken", AssetStatus::Invalid, false},
        {"Cfg/BadField", AssetStatus::Invalid, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.asStore ? " as StoreConfig" : ""));
        // Starts as Loaded, so a load that fails without setting the status does not pass for a
        // failure case.
        AssetStatus st = AssetStatus::Loaded;
        bool got = c.asStore ? Assets::Load<StoreConfig>(c.path, &st) != nullptr
                             : Assets::Load<MatchConfig>(c.path, &st) != nullptr;
        EXPECT_EQ(st, c.expected) << engine::ToString(st);
        // A pointer comes back exactly when the status is Loaded.
        EXPECT_EQ(got, c.expected == AssetStatus::Loaded);
    }
    // Other kinds: a text asset of any text file, an image that is no image.
    AssetStatus st;
    ASSERT_NE(Assets::Load<engine::TextAsset>("Cfg/Readme", &st), nullptr);
    EXPECT_EQ(Assets::Load<engine::TextAsset>("Cfg/Readme")->text, "text only");
    // The file exists but is JSON, so it is the wrong type. The fake PNG below has the right
    // extension and unreadable contents, so it is invalid instead.
    EXPECT_EQ(Assets::Load<engine::ImageData>("Cfg/Match", &st), nullptr);
    EXPECT_EQ(st, AssetStatus::WrongType);
    Resource("Cfg/Fake.png", "not a png");
    EXPECT_EQ(Assets::Load<engine::ImageData>("Cfg/Fake", &st), nullptr);
    EXPECT_EQ(st, AssetStatus::Invalid);
}

TEST_F(AssetsTest, PathsLeavingTheirFolderAreRefused) {
    // Real files stand where the paths below lead. Seen from data/resources, "../secret" is
    // data/secret.json and "../../secret" is the one in the test folder, so a null result cannot
    // come from a file that is not there.
    Write("secret.json", Config("MatchConfig", 99));
    Write("data/secret.json", Config("MatchConfig", 98));
    Resource("Cfg/Match.json", Config("MatchConfig", 5));
    // The two links lead outside without any ".." in the path, so the resolved location has to be
    // looked at and not just the text.
    std::filesystem::create_symlink(dir / "secret.json", dir / "data/resources/Cfg/Link.json");
    std::filesystem::create_directory_symlink(dir, dir / "data/resources/Up");
    const char* bad[] = {
        "/etc/passwd",
        "../secret",
        "../../secret",
        "Cfg/../../secret",
        "Cfg/../../../secret",
        "..\\secret",
        "Cfg\\..\\..\\secret",
        "..",
        "",
        "Cfg/Link",
        "Up/secret",
    };
    for (const char* path : bad) {
        SCOPED_TRACE(path);
        // A new capture for each path, so a message from an earlier one cannot satisfy the check.
        engine::LogCapture log;
        AssetStatus st = AssetStatus::Loaded;
        EXPECT_EQ(Assets::Load<MatchConfig>(path, &st), nullptr);
        EXPECT_EQ(st, AssetStatus::Refused) << engine::ToString(st);
        EXPECT_EQ(Assets::Load<engine::TextAsset>(path, &st), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
    }
    // A NUL inside the path ends nothing early.
    EXPECT_EQ(Assets::Load<MatchConfig>(std::string("Cfg/Match\0/../../secret", 23)), nullptr);
    // "." parts and a name holding dots stay inside and load.
    Resource("Cfg/v1..2.json", Config("MatchConfig", 12));
    // Dots count only when they make up a whole path part, as v1..2 shows.
    EXPECT_NE(Assets::Load<MatchConfig>("./Cfg/Match"), nullptr);
    EXPECT_NE(Assets::Load<MatchConfig>("Cfg/v1..2"), nullptr);

    // A bundle ignores files that link outside it.
    Write("bundles/b/Inside.json", Config("MatchConfig", 1));
    std::filesystem::create_symlink(dir / "secret.json", dir / "bundles/b/Leak.json");
    ASSERT_TRUE(Assets::RegisterBundle("B", (dir / "bundles/b").string()));
    EXPECT_TRUE(Assets::BundleContains("B", "Inside"));
    // The bundle still registers; just the linked file is left out of its names.
    EXPECT_FALSE(Assets::BundleContains("B", "Leak"));
    EXPECT_EQ(Assets::Load<MatchConfig>("B", "../Leak"), nullptr);
}

TEST_F(AssetsTest, SpritesComeFromSheetsByName) {
    // 4 x 2 image, top row red red green green, bottom row blue blue white white.
    const uint32_t R = 0xff0000ff, G = 0x00ff00ff, B = 0x0000ffff, W = 0xffffffff;
    // Rows are given from the top, both in the pixels and in the frames of the JSON file beside
    // the image.
    Resource("UI/Icons.png", Png(4, 2, {R, R, G, G, B, B, W, W}));
    Resource("UI/Icons.json", R"({"sprites": [
        {"name": "RedTop", "x": 0, "y": 0, "w": 2, "h": 1},
        {"name": "WhiteBottom", "x": 2, "y": 1, "w": 2, "h": 1, "pivot": [0, 1], "border": [1, 0, 1, 0]},
        {"name": "TooBig", "x": 3, "y": 0, "w": 4, "h": 4},
        {"x": 0, "y": 0, "w": 1, "h": 1}]})");
    Resource("UI/Logo.png", Png(2, 2, {G, G, G, G}));

    engine::LogCapture log;
    auto red = Assets::LoadSprite("", "UI/Icons", "RedTop");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->x, 0);
    // The frame's y is turned over with its height: 2 - 0 - 1 = 1 here, and 2 - 1 - 1 = 0 for
    // WhiteBottom.
    EXPECT_EQ(red->y, 1);  // the top row, counted from the bottom
    EXPECT_EQ(red->width, 2);
    EXPECT_EQ(red->image->GetPixel(int(red->x), int(red->y)).r, 1.0f);
    EXPECT_EQ(red->image->GetPixel(int(red->x), int(red->y)).b, 0.0f);
    auto white = Assets::LoadSprite("", "UI/Icons", "WhiteBottom");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->x, 2);
    EXPECT_EQ(white->y, 0);
    EXPECT_EQ(white->pivot, engine::Vector2(0, 1));
    EXPECT_EQ(white->border, engine::Vector4(1, 0, 1, 0));
    EXPECT_EQ(white->image->GetPixel(2, 0), engine::Color::white());
    // Sprites of one sheet share its image instead of holding copies.
    EXPECT_EQ(red->image, white->image);

    AssetStatus st;
    // The frame starts at x 3 and is 4 wide in an image 4 wide, so it is dropped with a warning
    // and its name is then not found.
    EXPECT_EQ(Assets::LoadSprite("", "UI/Icons", "TooBig", &st), nullptr);
    EXPECT_EQ(st, AssetStatus::Missing);
    // Of the four frames one reaches outside the image and one has no name, which leaves 2.
    EXPECT_EQ(Assets::LoadAllSprites("", "UI/Icons").size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside its image"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a name"));

    // An image without frames is one sprite of its whole size, pivot in the middle.
    auto logo = Assets::LoadSprite("", "UI/Logo", "Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width, 2);
    EXPECT_EQ(logo->pivot, engine::Vector2(0.5f, 0.5f));
    // The image as a texture is the sheet's image.
    EXPECT_EQ(Assets::Load<engine::ImageData>("UI/Icons"), red->image);
}

TEST_F(AssetsTest, TextJsonAndAudioClips) {
    Resource("Sounds/Bat.wav", Wav(22050, 11025));
    Resource("Sounds/Bad.wav", "RIFF....WAVEjunk");
    Resource("Text/Tips.txt", "Tip one\nTip two, with \"quotes\"\n");
    Resource("States/Flow.json", R"({"states": ["A", "B"]})");

    auto clip = Assets::Load<engine::AudioData>("Sounds/Bat");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 22050);
    // 11025 samples at 22050 per second last 0.5 s.
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    // The whole file is kept, with its 44 header bytes and two bytes for each sample.
    EXPECT_EQ(clip->wav.size(), 44u + 11025 * 2);
    AssetStatus st;
    EXPECT_EQ(Assets::Load<engine::AudioData>("Sounds/Bad", &st), nullptr);
    EXPECT_EQ(st, AssetStatus::Invalid);

    EXPECT_EQ(Assets::Load<engine::TextAsset>("Text/Tips")->text,
              "Tip one\nTip two, with \"quotes\"\n");
    // The file has no "_type", which a config needs but a plain JSON asset does not.
    auto flow = Assets::Load<engine::JsonAsset>("States/Flow");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->json["states"][1], "B");

    // A kind added by another module.
    struct Marker {
        std::string text;
    };
    // A kind is a list of file extensions and a function that builds the object from the file. The
    // function returns null when the text cannot be read.
    Assets::RegisterKind<Marker>({".mark"}, [](const engine::AssetFile& f) {
        auto t = f.ReadText();
        return t ? std::make_shared<Marker>(Marker{*t}) : nullptr;
    });
    Resource("Misc/Spot.mark", "here");
    auto m = Assets::Load<Marker>("Misc/Spot");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, "here");
    // Objects of a registered kind are shared too: the second load gives the same pointer.
    EXPECT_EQ(Assets::Load<Marker>("Misc/Spot"), m);
}

}  // namespace
