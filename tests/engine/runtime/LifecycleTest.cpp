/*
 * Pins down the order of component callbacks and the rules of the object hierarchy. The first part
 * is a table: each case runs a small script against a fresh engine, and one parameterised test
 * compares the resulting journal with the expected lines. The later tests build objects directly
 * and check references, component queries, transforms, frame callbacks, building from JSON and
 * exceptions. Creation order matters throughout, since callbacks are expected in that order.
 */
#include <algorithm>
#include <functional>

#include "Fixture.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"

using engine::GameObject;
using Steps = std::vector<std::string>;

namespace {

// One row of the table: the script to run and the whole journal it must leave, in order. An extra
// line fails the case just as a missing one does.
struct LifecycleCase {
    const char* name;
    std::function<void(EngineTest&)> act;
    Steps expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class Lifecycle : public EngineTest, public ::testing::WithParamInterface<LifecycleCase> {};

// The table's lambdas are not members of the fixture, so they cannot call its protected Frames.
// This runs one frame for them through the engine singleton.
void Step(EngineTest&) { engine::Engine::Instance().Step(); }

const LifecycleCase kCases[] = {
    {"awake_and_enable_inside_add",
     [](EngineTest&) { GameObject::Create("a")->AddComponent<Recorder>(); },
     {"a:Awake", "a:OnEnable"}},
    {"start_before_first_update_then_late_update",
     [](EngineTest& t) {
         GameObject::Create("a")->AddComponent<Recorder>();
         Step(t);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
    {"awake_deferred_for_inactive_object",
     [](EngineTest& t) {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         go->AddComponent<Recorder>();
         // The marker comes first in the expected list, which shows that AddComponent on an
         // inactive object ran no callback. No Start or Update follows it, so the frame passed
         // over the object too.
         Journal().push_back("--");
         Step(t);
         go->SetActive(true);
     },
     {"--", "a:Awake", "a:OnEnable"}},
    {"update_visits_in_creation_order",
     [](EngineTest& t) {
         GameObject::Create("a")->AddComponent<Recorder>();
         GameObject::Create("b")->AddComponent<Recorder>();
         // Drops Awake and OnEnable of both objects, so the list shows just the frame: it goes
         // phase by phase over both objects, not object by object.
         Journal().clear();
         Step(t);
     },
     {"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    {"destroy_takes_effect_at_end_of_frame",
     [](EngineTest& t) {
         auto* r = GameObject::Create("a")->AddComponent<Recorder>();
         Step(t);
         Journal().clear();
         // The object still takes part in the next frame: Update and LateUpdate come before
         // OnDisable and OnDestroy. The marker shows that the call itself ran no callback.
         engine::Destroy(r->gameObject());
         Journal().push_back("--");
         Step(t);
     },
     {"--", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}},
    {"disable_and_enable_callbacks",
     [](EngineTest&) {
         auto* r = GameObject::Create("a")->AddComponent<Recorder>();
         Journal().clear();
         r->SetEnabled(false);
         r->gameObject()->SetActive(false);  // already disabled: no second OnDisable
         // Two calls follow, yet one OnEnable is expected: the callback needs both the object
         // active and the component enabled.
         r->gameObject()->SetActive(true);
         r->SetEnabled(true);
     },
     {"a:OnDisable", "a:OnEnable"}},
    {"deactivating_parent_disables_children",
     [](EngineTest&) {
         auto* p = GameObject::Create("p");
         auto* c = GameObject::Create("c");
         c->transform()->SetParent(p->transform());
         c->AddComponent<Recorder>();
         Journal().clear();
         // Switches just the parent. The child's own active flag is not touched, but its component
         // still gets OnDisable and later OnEnable, because activity is inherited down the
         // hierarchy.
         p->SetActive(false);
         p->SetActive(true);
     },
     {"c:OnDisable", "c:OnEnable"}},
    {"disabled_component_wakes_but_does_not_start",
     [](EngineTest& t) {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         auto* r = go->AddComponent<Recorder>();
         // The component is disabled before its object was ever active with it. Activation still
         // runs Awake, while OnEnable, Start and Update stay away, even after a full frame.
         r->SetEnabled(false);
         go->SetActive(true);
         Step(t);
     },
     {"a:Awake"}},
    {"destroy_immediate_runs_children_too",
     [](EngineTest&) {
         auto* p = GameObject::Create("p");
         auto* c = GameObject::Create("c");
         c->transform()->SetParent(p->transform());
         p->AddComponent<Recorder>();
         c->AddComponent<Recorder>();
         Journal().clear();
         // No frame is stepped here, so the callbacks must run inside the call. The parent gets
         // both of its callbacks before the child gets its first.
         engine::DestroyImmediate(p);
     },
     {"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}},
};

TEST_P(Lifecycle, Order) {
    // The journal is shared by the whole process and may still hold lines from an earlier test or
    // its teardown.
    Journal().clear();
    GetParam().act(*this);
    EXPECT_EQ(Journal(), GetParam().expected);
}

// GoogleTest builds test names from this string, so case names must be unique and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RuntimeTest : public EngineTest {};

TEST_F(RuntimeTest, RefReadsNullAfterDestroy) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<Recorder> ref(r);
    engine::Ref<GameObject> goRef(go);
    // Destroying the object takes its component along: one frame later both references must read
    // as null, though the component was never destroyed by itself.
    engine::Destroy(go);
    EXPECT_EQ(ref.get(), r) << "deferred destroy keeps the object until the frame ends";
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
}

TEST_F(RuntimeTest, ComponentQueriesInHierarchyOrder) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* a1 = GameObject::Create("a1");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    a1->transform()->SetParent(a->transform());
    auto* ra1 = a1->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    // Hides the whole branch: a1 keeps its own active flag but is inactive through its parent. The
    // default queries therefore find rb, while those passing true also see ra1, which comes first
    // because branch a precedes b.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ((root->GetComponentsInChildren<Recorder>(true)), (std::vector<Recorder*>{ra1, rb}));
    // The search upwards starts at the object itself, so a1 answers with its own transform and not
    // with that of a.
    EXPECT_EQ(a1->GetComponentInParent<engine::Transform>(), a1->transform());
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
}

TEST_F(RuntimeTest, TransformHierarchyKeepsWorldPose) {
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({1, 0, 0});
    p->transform()->SetRotation(engine::Quat::Euler(0, 90, 0));
    auto* c = GameObject::Create("c");
    c->transform()->SetPosition({1, 0, 1});
    // Parenting with the default argument keeps the world pose: the child stays at (1, 0, 1) and
    // its local pose is worked out anew against the moved and turned parent.
    c->transform()->SetParent(p->transform());
    EXPECT_NEAR(glm::distance(c->transform()->position(), engine::Vector3(1, 0, 1)), 0, 1e-5);
    // Local +z of a parent turned 90 degrees about y points along world +x.
    EXPECT_NEAR(glm::distance(p->transform()->TransformPoint({0, 0, 1}), engine::Vector3(2, 0, 0)),
                0, 1e-5);
    EXPECT_NEAR(
        glm::distance(p->transform()->InverseTransformPoint({2, 0, 0}), engine::Vector3(0, 0, 1)),
        0, 1e-5);
    // With no parent left, local and world position are the same thing, so the two must agree
    // whatever offset the child had under p.
    c->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(c->transform()->position(), c->transform()->localPosition()), 0,
                1e-6);
    auto* t = GameObject::Create("t");
    t->transform()->LookAt({5, 0, 0});
    EXPECT_NEAR(glm::distance(t->transform()->forward(), engine::Vector3(1, 0, 0)), 0, 1e-5);
}

// The world matrix as the product of the local poses up the chain, computed afresh.
engine::Matrix4x4 ChainMatrix(const engine::Transform* t) {
    // The parent's matrix goes on the left because its pose is applied after the child's. The
    // results are compared with EXPECT_EQ, so the grouping matters as well: multiplying in another
    // order of brackets could round differently.
    engine::Matrix4x4 m = engine::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? ChainMatrix(t->parent()) * m : m;
}

TEST_F(RuntimeTest, WorldMatrixFollowsEveryChangeUpTheChain) {
    auto* a = GameObject::Create("a")->transform();
    auto* b = GameObject::Create("b")->transform();
    auto* c = GameObject::Create("c")->transform();
    auto* other = GameObject::Create("other")->transform();
    b->SetParent(a);
    c->SetParent(b);
    other->SetPosition({0, 5, 0});
    // The steps run in sequence on the same four transforms, and each builds on the state left by
    // the one before. Moving a step changes what the later ones test.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"grandparent moved",
         [&] {
             a->SetPosition({3, 0, 1});
         }},
        {"grandparent turned", [&] { a->SetRotation(engine::Quat::Euler(10, 40, 0)); }},
        {"parent scaled",
         [&] {
             b->SetLocalScale({2, 1, 0.5f});
         }},
        {"child moved in world space",
         [&] {
             c->SetPosition({1, 2, 3});
         }},
        {"parent re-parented", [&] { b->SetParent(other, false); }},
        {"grandparent moved while off the chain",
         [&] {
             // By now b hangs under other, so a is no ancestor of b or c, and moving it must leave
             // their matrices as the new chain gives them.
             a->SetLocalPosition({9, 9, 9});
         }},
        {"new parent turned",
         [&] {
             other->Rotate({0, 30, 0});
         }},
        {"parent detached", [&] { b->SetParent(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        (void)c->localToWorldMatrix();  // cached before the change
        change();
        EXPECT_EQ(c->localToWorldMatrix(), ChainMatrix(c)) << what;
        EXPECT_EQ(b->localToWorldMatrix(), ChainMatrix(b)) << what;
    }
}

// Frame callbacks reach every override, one made in a base class included, in the order the
// components were made; a class with none is never called.
TEST_F(RuntimeTest, FrameCallbacksReachOverridesOnlyInCreationOrder) {
    struct Base : engine::Component {
        void LateUpdate() override { Journal().push_back(name() + ":LateUpdate"); }
    };
    // Overrides FixedUpdate alone and inherits LateUpdate, so the d:LateUpdate line expected below
    // can come only through the base class.
    struct Derived : Base {
        void FixedUpdate() override { Journal().push_back(name() + ":FixedUpdate"); }
    };
    struct Quiet : engine::Component {};
    GameObject::Create("d")->AddComponent<Derived>();
    GameObject::Create("q")->AddComponent<Quiet>();
    GameObject::Create("r")->AddComponent<Recorder>();
    GameObject::Create("b")->AddComponent<Base>();
    // The first frame includes Start for the recorder. Running it before the clear leaves a plain
    // frame to compare.
    Frames(1);
    Journal().clear();
    Frames(1);
    Steps frame;
    // How many fixed steps fall into one frame depends on the clock, so their lines are left out
    // here and looked for over ten frames further down.
    for (const auto& line : Journal())
        if (line.find("FixedUpdate") == std::string::npos) frame.push_back(line);
    EXPECT_EQ(frame, (Steps{"r:Update", "d:LateUpdate", "r:LateUpdate", "b:LateUpdate"}));
    Journal().clear();
    Frames(10);
    EXPECT_GT(std::count(Journal().begin(), Journal().end(), "d:FixedUpdate"), 0);
}

class Named : public engine::Component {
public:
    int value = 0;
    // A missing "value" key gives 0, the same as the member's initial value.
    void ReadFields(const nlohmann::json& f) override { value = f.value("value", 0); }
};

TEST_F(RuntimeTest, BuilderSkipsUnknownClassWithLogLine) {
    engine::ComponentRegistry::Register<Named>("Named");
    engine::LogCapture log;
    auto j = nlohmann::json::parse(R"({"name": "root", "components": [
        {"type": "NoSuchThing"}, {"type": "Named", "value": 7}],
        "children": [{"name": "kid", "active": false}]})");
    // The unknown class costs just that one component: the Named entry after it and the child
    // object must still be built.
    auto* go = engine::ObjectBuilder::BuildAndWake(j, nullptr, nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown component class 'NoSuchThing'"));
    ASSERT_NE(go->GetComponent<Named>(), nullptr);
    EXPECT_EQ(go->GetComponent<Named>()->value, 7);
    EXPECT_EQ(go->GetComponent<Named>()->GetTypeName(), "Named");
    ASSERT_NE(go->transform()->Find("kid"), nullptr);
    EXPECT_FALSE(go->transform()->Find("kid")->gameObject()->activeSelf());
}

TEST_F(RuntimeTest, ExceptionInCallbackIsLoggedAndContained) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::LogCapture log;
    // Created before the recorder, so its Update throws first. The r:Update line then proves that
    // the update pass went on after the exception.
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    Journal().clear();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "r:Update"), Journal().end());
    (void)r;
}

}  // namespace
