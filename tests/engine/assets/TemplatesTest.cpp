/*
 * Builds object trees from JSON templates and from live objects, then checks structure, poses,
 * field values and lifecycle order. The fixture registers the component types before a test loads
 * a template, and Spinner components append their calls to one shared list that tests clear before
 * the step they want to observe. Frames steps the engine, which is what brings out Start and
 * Update after Awake has run during instantiation. The later tests feed in templates that cannot
 * be built and check that no objects remain and that a broken bundle gives way to the built-in
 * copy.
 */
#include <vector>

#include "AssetFixture.h"
#include "engine/assets/Templates.h"
#include "engine/net/BundleCache.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

using engine::Assets;
using engine::GameObject;
using engine::Vector3;

namespace {

// One list serves every Spinner and outlives each test, so its order shows the order of calls
// across objects. SetUp has to empty it, or entries from an earlier test would break the exact
// comparisons.
std::vector<std::string>& Calls() {
    static std::vector<std::string> c;
    return c;
}

// Reads two fields and notes its lifecycle calls with the values seen.
class Spinner : public engine::Component {
public:
    float speed = 1.0f;
    std::string label = "none";
    engine::Ref<engine::Transform> target;
    // A key that is absent keeps the field's current value. Spark gives a label but no speed, so
    // it stays at the default 1. The target reference is not read from JSON.
    void ReadFields(const nlohmann::json& j) override {
        speed = j.value("speed", speed);
        label = j.value("label", label);
    }
    // Recording the values here, and not after instantiation, is what proves that fields were read
    // before Awake ran.
    void Awake() override {
        Calls().push_back(name() + ":Awake:" + label + ":" + std::to_string(int(speed)));
    }
    void Start() override { Calls().push_back(name() + ":Start"); }
    // Notes the first update alone, so stepping more frames does not lengthen the list.
    void Update() override {
        if (!updated) Calls().push_back(name() + ":Update");
        updated = true;
    }
    bool updated = false;
};

// Not registered: copies skip it.
class Unlisted : public engine::Component {};

// A transform subclass with its own field, as layout transforms are.
class PanelTransform : public engine::Transform {
public:
    // Gives the same name that SetUp registers the type under.
    std::string GetTypeName() const override { return "PanelTransform"; }
    engine::Vector2 anchor{0, 0};
};

// Four objects, each with a Spinner: Ball holds Trail and Shadow, and Trail holds Spark. Spark and
// Shadow leave out speed to exercise the default, and Shadow starts inactive to exercise a delayed
// Awake.
const char* kTemplate = R"({
  "name": "Ball", "tag": "Player", "layer": 5,
  "transform": {"position": [1, 2, 3]},
  "components": [{"type": "Spinner", "speed": 3, "label": "root"}],
  "children": [
    {"name": "Trail", "transform": {"position": [0, 0, -1]},
     "components": [{"type": "Spinner", "speed": 4, "label": "trail"}],
     "children": [{"name": "Spark", "components": [{"type": "Spinner", "label": "spark"}]}]},
    {"name": "Shadow", "active": false, "components": [{"type": "Spinner", "label": "shadow"}]}
  ]})";

class TemplatesTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        engine::ComponentRegistry::Register<Spinner>("Spinner");
        engine::ComponentRegistry::Register<PanelTransform>("PanelTransform");
        Calls().clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
};

TEST_F(TemplatesTest, TemplateBuildsNestedChildrenWithFieldsThenWakes) {
    Resource("Prefabs/Ball.json", kTemplate);
    auto tpl = Assets::Load<engine::ObjectTemplate>("Prefabs/Ball");
    ASSERT_NE(tpl, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    // The holder sits away from the origin so that world and local placement differ: the ball must
    // end at (0, 1, 0) in the world, not at (10, 1, 0).
    holder->transform()->SetPosition({10, 0, 0});

    GameObject* ball = engine::Instantiate(*tpl, holder->transform(), Vector3(0, 1, 0),
                                           engine::Quat::Euler(0, 90, 0));
    ASSERT_NE(ball, nullptr);
    // The root's name alone gains the suffix. Children keep theirs, which lets the path lookups
    // below find them.
    EXPECT_EQ(ball->name, "Ball(Clone)");
    EXPECT_EQ(ball->tag, "Player");
    EXPECT_EQ(ball->layer, 5);
    EXPECT_EQ(ball->transform()->parent(), holder->transform());
    EXPECT_TRUE(engine::Vec3::Approximately(ball->transform()->position(), {0, 1, 0}));
    // The child's local offset turns with the root: back (-z) rotated 90 degrees about y is -x.
    auto* trail = ball->transform()->Find("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(engine::Vec3::Approximately(trail->position(), {-1, 1, 0}));
    ASSERT_NE(ball->transform()->Find("Trail/Spark"), nullptr);
    auto* shadow = ball->transform()->Find("Shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    EXPECT_EQ(trail->gameObject()->GetComponent<Spinner>()->speed, 4.0f);
    EXPECT_EQ(ball->transform()->Find("Trail/Spark")->gameObject()->GetComponent<Spinner>()->speed,
              1.0f);

    // Awake saw every field already read; the inactive child has not woken.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Ball(Clone):Awake:root:3", "Trail:Awake:trail:4",
                                                 "Spark:Awake:spark:1"}));
    Calls().clear();
    // Within one frame every Start comes before the first Update, parents ahead of children.
    // Shadow is missing from the list because it is still inactive.
    Frames(1);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Ball(Clone):Start", "Trail:Start", "Spark:Start",
                                        "Ball(Clone):Update", "Trail:Update", "Spark:Update"}));
    Calls().clear();
    // Activation wakes the object inside this call, with no frame step in between.
    shadow->gameObject()->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Shadow:Awake:shadow:1"}));

    // Each instance is its own tree; by path it loads and keeps the template pose.
    GameObject* second = engine::InstantiateTemplate("", "Prefabs/Ball");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, ball);
    EXPECT_TRUE(engine::Vec3::Approximately(second->transform()->position(), {1, 2, 3}));
    EXPECT_EQ(engine::InstantiateTemplate("", "Prefabs/Missing"), nullptr);
}

TEST_F(TemplatesTest, LiveObjectCopyIsDeepAndIndependent) {
    Resource("Prefabs/Ball.json", kTemplate);
    GameObject* ball = engine::InstantiateTemplate("", "Prefabs/Ball");
    ASSERT_NE(ball, nullptr);
    // Everything from here to the frame step changes the live object away from its template, so a
    // copy rebuilt from the template would fail the checks below.
    ball->transform()->SetPosition({5, 0, 5});
    auto* spin = ball->GetComponent<Spinner>();
    spin->speed = 9.0f;  // changed at run time: the copy takes the live value
    spin->target = ball->transform()->Find("Trail");
    spin->SetEnabled(false);
    ball->AddComponent<Unlisted>();
    GameObject* panel = GameObject::Create("Panel");
    // The transform type is chosen before the panel is parented, and the child is then reached
    // through transform().
    panel->UseTransform<PanelTransform>()->anchor = {0.25f, 0.75f};
    panel->transform()->SetParent(ball->transform(), false);
    // A local offset under a ball at (5, 0, 5), which gives the world position (5, 3, 5) expected
    // of the copied panel.
    panel->transform()->SetLocalPosition({0, 3, 0});
    // Lets the original's pending Start and Update calls happen, then drops them, so the list
    // compared later holds just what copying caused.
    Frames(1);
    Calls().clear();

    engine::LogCapture log;
    GameObject* copy = engine::Instantiate(ball);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the source's current name, which already ends in one.
    EXPECT_EQ(copy->name, "Ball(Clone)(Clone)");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_TRUE(engine::Vec3::Approximately(copy->transform()->position(), {5, 0, 5}));
    auto* cspin = copy->GetComponent<Spinner>();
    ASSERT_NE(cspin, nullptr);
    EXPECT_NE(cspin, spin);
    EXPECT_EQ(cspin->speed, 9.0f);
    EXPECT_EQ(cspin->label, "root");
    EXPECT_FALSE(cspin->enabled());
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not registered as copyable"));
    // Children, their order, inactive flags and transform subclasses come along.
    ASSERT_EQ(copy->transform()->childCount(), 3);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "Trail");
    EXPECT_EQ(copy->transform()->GetChild(2)->gameObject()->name, "Panel");
    EXPECT_FALSE(copy->transform()->Find("Shadow")->gameObject()->activeSelf());
    // The cast yields null if the copy was given a plain transform, so this checks the type as
    // well as the lookup.
    auto* cpanel = dynamic_cast<PanelTransform*>(copy->transform()->Find("Panel"));
    ASSERT_NE(cpanel, nullptr);
    EXPECT_EQ(cpanel->anchor, engine::Vector2(0.25f, 0.75f));
    EXPECT_TRUE(engine::Vec3::Approximately(cpanel->position(), {5, 3, 5}));
    EXPECT_EQ(cpanel->gameObject(), copy->transform()->Find("Panel")->gameObject());
    ASSERT_NE(copy->transform()->Find("Trail/Spark"), nullptr);
    // The copies woke with the copied values; the disabled one woke without enabling.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Ball(Clone)(Clone):Awake:root:9",
                                                 "Trail:Awake:trail:4", "Spark:Awake:spark:1"}));

    // Changing the copy leaves the original alone.
    cspin->speed = 1.0f;
    copy->transform()->Find("Trail")->gameObject()->name = "Renamed";
    EXPECT_EQ(spin->speed, 9.0f);
    EXPECT_NE(ball->transform()->Find("Trail"), nullptr);
    // Destroying the original leaves a working copy.
    engine::DestroyImmediate(ball);
    Frames(1);
    EXPECT_FALSE(copy->destroyed());
    EXPECT_EQ(copy->transform()->childCount(), 3);

    // Copy under a parent at a world pose.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({0, 10, 0});
    GameObject* placed =
        engine::Instantiate(copy, holder->transform(), Vector3(1, 1, 1), engine::Quat::identity);
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
    // The pose passed in is in world space: (1, 1, 1) less the holder's (0, 10, 0) gives the local
    // (1, -9, 1).
    EXPECT_TRUE(engine::Vec3::Approximately(placed->transform()->localPosition(), {1, -9, 1}));
    EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
}

}  // namespace

namespace {

// Wraps a leaf in the given number of parents, so Nested(40) describes a chain of 41 objects. It
// uses loops, not recursion, so the helper itself can produce 30,000 levels without deep calls.
std::string Nested(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"name": "n", "children": [)";
    s += R"({"name": "leaf"})";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s;
}

// Counts transforms to find out whether a failed build left objects in the world.
size_t LiveObjects() { return engine::FindObjectsOfType<engine::Transform>(true).size(); }

}  // namespace

// Templates that cannot be built give null with an error line and leave nothing behind; a
// deep one is refused before anything is built, without exhausting the stack.
TEST_F(TemplatesTest, HostileTemplatesGiveNullAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        std::string json;
        const char* logged;
        bool loads;  // the file parses; the build is what fails
    };
    // The first case fails while loading; the others load and then fail to build. The misplaced
    // number sits two levels down, below parents with valid names, so a partly made tree would
    // show up in the object count.
    const std::vector<Case> cases = {
        {"30,000 levels of children", Nested(30000), "nested deeper than", false},
        {"60 levels of children", Nested(60), "deeper than 48 levels", true},
        {"names replaced by numbers",
         R"({"name": "Menu", "children": [{"name": "Panel", "children": [{"name": 7}]}]})",
         "could not be built", true},
        {"tag replaced by a list", R"({"name": "Menu", "tag": [1, 2, 3]})", "could not be built",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use the same path, so the database is reset to keep one case from being
        // answered with the template of the one before.
        Assets::Reset();
        Resource("UI Prefabs/Hostile.json", c.json);
        engine::LogCapture log;
        const size_t before = LiveObjects();
        auto t = Assets::Load<engine::ObjectTemplate>("UI Prefabs/Hostile");
        EXPECT_EQ(t != nullptr, c.loads);
        if (t) {
            EXPECT_EQ(engine::Instantiate(*t), nullptr);
        }
        // Loading and building in one call must also give null, whichever of the two steps fails.
        EXPECT_EQ(engine::InstantiateTemplate("", "UI Prefabs/Hostile"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        // Counting after a frame gives any destruction that waits for the frame to finish time to
        // happen.
        Frames(1);
        EXPECT_EQ(LiveObjects(), before);
    }
    // Nesting within the limit still builds.
    Resource("UI Prefabs/Deep.json", Nested(40));
    EXPECT_NE(engine::InstantiateTemplate("", "UI Prefabs/Deep"), nullptr);
}

// A bundled template that cannot be built discards its bundle (and the cache's copy of it);
// the built-in copy answers from then on. A bundle registered from outside the cache keeps
// its files.
TEST_F(TemplatesTest, BrokenBundledTemplateDiscardsItsBundle) {
    auto& cache = engine::BundleCache::Instance();
    cache.SetRoot((dir / "cache").string());
    engine::BundleCache::Install();
    Resource("UI Prefabs/MenuUI.json", R"({"name": "MenuUI"})");
    const std::string broken = R"({"name": 12, "children": [{"name": 3}]})";
    // The first folder lies under the cache root, the second outside it. Both hold the same broken
    // template and go through the same steps, so the final existence check is where they differ.
    for (auto folder : {dir / "cache" / "uiprefabs" / "3", dir / "elsewhere" / "uiprefabs"}) {
        SCOPED_TRACE(folder.string());
        // Write takes a path relative to the fixture's directory, while the registration below
        // needs the full one.
        Write(std::filesystem::relative(folder, dir) / "UI Prefabs" / "MenuUI.json", broken);
        ASSERT_TRUE(Assets::RegisterBundle("uiprefabs", folder.string()));
        // Loading succeeds, since the JSON itself is valid; the numeric name is rejected at
        // instantiation. The template carries its bundle's name, which is checked before the
        // build.
        auto t = Assets::Load<engine::ObjectTemplate>("uiprefabs", "MenuUI");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bundle, "uiprefabs");
        engine::LogCapture log;
        EXPECT_EQ(engine::Instantiate(*t), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'uiprefabs' is broken"));
        EXPECT_FALSE(Assets::IsBundleRegistered("uiprefabs"));
        // Expected to be false for the cached folder, which is deleted, and true for the one
        // outside.
        EXPECT_EQ(std::filesystem::exists(folder),
                  folder.string().find("elsewhere") != std::string::npos);
        // The same bundle name is still passed though it is no longer registered. The empty bundle
        // field shows that the built-in file answered.
        auto builtIn = Assets::Load<engine::ObjectTemplate>("uiprefabs", "UI Prefabs/MenuUI");
        ASSERT_NE(builtIn, nullptr);
        EXPECT_TRUE(builtIn->bundle.empty());
        GameObject* menu = engine::Instantiate(*builtIn);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->name, "MenuUI(Clone)");
    }
    // The cache is a single shared instance, so its root is cleared to keep this test's directory
    // from carrying over.
    cache.SetRoot("");
}
