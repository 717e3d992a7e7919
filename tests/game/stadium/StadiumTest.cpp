// The stadium generator: the code grammar, the groups, the stand ring and the authored presets.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/scene/Transform.h"
#include "game/simulation/stadium/StadiumGenerator.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Tests that don't call Resources run on the presets and templates the base fixture finds. Those
// that call it get a small folder of their own, whose path is kept in tmp until TearDown deletes
// it.
class Stadium : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        RegisterStadiumClasses();
    }
    void TearDown() override {
        ActorTest::TearDown();
        if (!tmp.empty()) fs::remove_all(tmp);
    }
    // A private resource folder with the given presets text and one template per name.
    void Resources(const std::string& presets, std::initializer_list<const char*> pieces) {
        // The test's name keeps the folders of different tests apart. Further calls within one
        // test reuse the same folder: the presets file is overwritten, while templates written
        // earlier stay in place.
        tmp = fs::temp_directory_path() /
              ("stadium_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const fs::path root = tmp / "resources" / "StadiumData";
        fs::create_directories(root / "StadiumPresets");
        std::ofstream(root / "StadiumPresets" / "AllStadiumPresets.json") << presets;
        for (const char* p : pieces) {
            const std::string code = p;
            // The folder comes from the generator's own mapping, so the files lie where it will
            // look for them. For "RST_A" the prefix RST maps to a path ending in Stands_1_RST, and
            // the file becomes StadiumPrefabs/Stands_1_RST/RST_A.json.
            const fs::path file = root / "StadiumPrefabs" /
                                  fs::path(StadiumGenerator::ReturnFolderPathForPresetCode(
                                               code.substr(0, code.find('_'))))
                                      .filename() /
                                  (code + ".json");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "{\"name\": \"" << code << "\"}";
        }
        engine::Paths::resources = tmp.string();
        // The assets are reset after the path has changed, so that loading starts over from the
        // new folder.
        engine::Assets::Reset();
    }
    // Looks through direct children only and returns the first match. A null parent gives null, so
    // a missing group fails an expectation instead of crashing the test.
    static GameObject* Child(GameObject* go, const std::string& name) {
        if (!go) return nullptr;
        for (int i = 0; i < go->transform()->childCount(); ++i)
            if (go->transform()->GetChild(i)->gameObject()->name == name)
                return go->transform()->GetChild(i)->gameObject();
        return nullptr;
    }
    // Brings an angle into the range from 0 up to 360, so a stand turned by -60 compares as 300.
    static float Yaw(GameObject* go) {
        float y = go->transform()->localEulerAngles().y;
        return std::fmod(y + 360.0f, 360.0f);
    }
    fs::path tmp;
};

// The prefix before the first underscore picks the folder, and the rest names the piece, further
// underscores included, as in RST_Torvale_Low. DEFAULT is replaced by the prefix's standard piece.
// NONE, a code without a second part and a prefix without a standard piece give an empty path.
TEST_F(Stadium, TemplatePathOfACode) {
    struct Case {
        const char* code;
        const char* path;
    } cases[] = {
        {"GRO_DEFAULT", "StadiumData/StadiumPrefabs/Grounds_1_GRO/GRO_Torvale"},
        {"RST_DEFAULT", "StadiumData/StadiumPrefabs/Stands_1_RST/RST_Torvale_Low"},
        {"RST_Torvale_Low", "StadiumData/StadiumPrefabs/Stands_1_RST/RST_Torvale_Low"},
        {"PIT_Dry", "StadiumData/StadiumPrefabs/Pitches_1_PIT/PIT_Dry"},
        {"CMS_DEFAULT", "StadiumData/StadiumPrefabs/CameraManSets_0_CMS/CMS_Torvale"},
        {"IST_Grand", "/IST_Grand"},  // no folder for iconic stands
        {"PIT_NONE", ""},
        {"GRO", ""},
        {"", ""},
        {"IST_DEFAULT", ""},  // no default piece for the prefix
    };
    for (const auto& c : cases)
        EXPECT_EQ(StadiumGenerator::TemplatePathForCode(c.code), c.path) << c.code;
    EXPECT_EQ(StadiumGenerator::ReturnFolderPathForPresetCode("XYZ"), "");
}

TEST_F(Stadium, ExhibitionPresetBuildsEveryPieceAndTheStandRing) {
    auto* world = GameObject::Create("World");
    StadiumGenerator gen(world->transform());
    gen.LoadStadiumByIndex(0);
    ASSERT_NE(gen.lastStadium, nullptr);
    EXPECT_EQ(gen.lastStadium->transform()->parent(), world->transform());
    for (const char* g : {"CMS_Parent", "ENV_Parent", "FEN_Parent", "GRO_Parent", "LIG_Parent",
                          "SKY_Parent", "PIT_Parent", "STANDS_Parent"})
        EXPECT_NE(Child(gen.lastStadium, g), nullptr) << g;
    auto& set = *gen.lastSet;
    ASSERT_NE(set.ground, nullptr);
    EXPECT_EQ(set.ground->transform()->parent(), set.groundParent->transform());
    ASSERT_NE(set.pitch, nullptr);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(set.stands[i], nullptr) << i;
        EXPECT_EQ(set.stands[i]->transform()->parent(), set.standsParent->transform());
        // Six stands at steps of 60 degrees close the ring: stand 2 faces 120 and stand 5 faces
        // 300.
        EXPECT_NEAR(Yaw(set.stands[i]), 60.0f * i, 0.05f) << i;
    }
}

// The seven grounds the stadium screen offers are built whole: every piece, a stand on each side.
TEST_F(Stadium, EveryOfferedGroundIsBuiltWhole) {
    constexpr int kGroundsOffered = 7;
    for (int index = 0; index < kGroundsOffered; ++index) {
        StadiumGenerator gen;
        gen.LoadStadiumByIndex(index);
        ASSERT_NE(gen.lastStadium, nullptr) << index;
        auto& s = *gen.lastSet;
        EXPECT_TRUE(s.ground && s.pitch && s.sky && s.lights && s.fence && s.environment &&
                    s.cameraManSet)
            << index;
        for (int i = 0; i < 6; ++i) {
            ASSERT_NE(s.stands[i], nullptr) << "ground " << index << " stand " << i;
            EXPECT_GT(s.stands[i]->transform()->childCount(), 0) << index << " " << i;
        }
    }
    // Index 7 is one past the last ground, so the presets hold exactly the seven offered. A fresh
    // generator is used because its lastStadium starts out null and can't be left over from the
    // loop.
    StadiumGenerator gen;
    gen.LoadStadiumByIndex(kGroundsOffered);
    EXPECT_EQ(gen.lastStadium, nullptr);
}

TEST_F(Stadium, NoneEmptyAndMissingSlots) {
    // The first preset mixes the ways a slot can stay empty: a NONE code, an empty string, a code
    // without a second part, a template that doesn't exist and keys left out altogether. The two
    // further presets only bring the count to three for the index checks below.
    Resources(R"({"Presets": [{"Stands": ["RST_A", "RST_NONE", "RST_B", "", "", ""],
                                "Ground": "GRO", "Pitch": "PIT_NONE", "Sky": "SKY_Gone",
                                "Light": "LIG_L"},
                               {"Ground": "GRO_G"}, {"Ground": "GRO_G"}]})",
              {"RST_A", "RST_B", "LIG_L", "GRO_G"});
    StadiumGenerator gen;
    gen.LoadStadiumByIndex(0);
    ASSERT_NE(gen.lastStadium, nullptr);
    auto& s = *gen.lastSet;
    ASSERT_NE(s.stands[0], nullptr);
    ASSERT_NE(s.stands[2], nullptr);
    EXPECT_EQ(s.stands[0]->name, "RST_A(Clone)");
    EXPECT_NEAR(Yaw(s.stands[0]), 0.0f, 0.05f);
    // The angle follows the slot and not the number of stands built. Slot 1 is empty, yet slot 2
    // still stands at 120 degrees and doesn't move up to 60.
    EXPECT_NEAR(Yaw(s.stands[2]), 120.0f, 0.05f);
    for (int i : {1, 3, 4, 5}) EXPECT_EQ(s.stands[i], nullptr) << i;
    EXPECT_EQ(s.pitch, nullptr);
    // A slot set to NONE leaves out its group object as well, not just the piece.
    EXPECT_EQ(Child(gen.lastStadium, "PIT_Parent"), nullptr);
    EXPECT_EQ(s.ground, nullptr);  // "GRO" has no second part
    EXPECT_EQ(s.sky, nullptr);     // template not found: the rest is still built
    EXPECT_NE(s.lights, nullptr);
    EXPECT_NE(Child(gen.lastStadium, "STANDS_Parent"), nullptr);

    StadiumGenerator late;
    late.LoadStadiumByIndex(3);  // three presets: index 3 builds nothing
    EXPECT_EQ(late.lastStadium, nullptr);
    // A negative index is refused in the same way as one past the end.
    late.LoadStadiumByIndex(-1);
    EXPECT_EQ(late.lastStadium, nullptr);
}

// With one preset, index 0 is the only valid pick. A random range that wrongly included the count
// would sometimes choose 1 and build nothing, and the five rounds give such a slip several chances
// to show.
TEST_F(Stadium, RandomOverOnePresetAlwaysBuildsIt) {
    Resources(R"({"Presets": [{"Ground": "GRO_G"}]})", {"GRO_G"});
    for (int i = 0; i < 5; ++i) {
        StadiumGenerator gen;
        gen.LoadRandomStadium();
        ASSERT_NE(gen.lastStadium, nullptr);
        ASSERT_NE(gen.lastSet->ground, nullptr);
        EXPECT_EQ(gen.lastSet->ground->name, "GRO_G(Clone)");
    }
}

TEST_F(Stadium, BadPresetFilesBuildNothing) {
    // The texts fail at successive stages: nothing to parse, a parse error, a root that isn't an
    // object, Presets that isn't a list, and a list with no entries. The last one matters to
    // LoadRandomStadium, which then has no index to draw.
    for (const char* text : {"", "not json", "[]", R"({"Presets": 4})", R"({"Presets": []})"}) {
        Resources(text, {});
        StadiumGenerator gen;
        gen.LoadStadiumByIndex(0);
        EXPECT_EQ(gen.lastStadium, nullptr) << text;
        gen.LoadRandomStadium();
        EXPECT_EQ(gen.lastStadium, nullptr) << text;
    }
}

}  // namespace
}  // namespace cricket::testing
