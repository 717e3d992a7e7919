/*
 * Checks the contact callbacks, the swept sphere test and the ray queries of the physics module on
 * small hand-built scenes. Box and Ball give each object a ContactLog, which writes what it hears
 * into one shared list of strings; most contact tests move objects, run frames and compare that
 * list, order included. One frame is one fixed step, so a position set between two frames is a
 * single move, and the tests rely on this to make objects cross each other within a step. The
 * query tests read their hits directly, and the last test replays a whole scene to show that the
 * sequence repeats exactly.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/physics/PinholeCamera.h"
#include "engine/scene/ObjectBuilder.h"
#include "tests/engine/runtime/Fixture.h"

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// One list for all logs, so the order of callbacks across objects can be compared. It outlives
// each test and has to be cleared before use.
std::vector<std::string>& Contacts() {
    static std::vector<std::string> v;
    return v;
}

// Adding 0.0f turns negative zero into plain zero, so a component of -0.0 prints as 0.000 and the
// comparison of strings holds.
std::string Fmt(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.3f,%.3f,%.3f)", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
    return buf;
}

// Logs every contact callback as "<self> Enter <other> n=(..) p=(..)".
class ContactLog : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& c) override { Note("Enter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Note("Stay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Note("Exit", c); }
    void OnTriggerEnter(Collider* o) override {
        Contacts().push_back(Me() + " TriggerEnter " + o->gameObject()->name);
    }
    void OnTriggerStay(Collider* o) override {
        Contacts().push_back(Me() + " TriggerStay " + o->gameObject()->name);
    }
    void OnTriggerExit(Collider* o) override {
        Contacts().push_back(Me() + " TriggerExit " + o->gameObject()->name);
    }
    bool detailed = true;
    // Latest collision of any kind, exits included, for tests that need numbers and not text. It
    // holds a pointer to the other object, so read it only while that object exists.
    engine::Collision last;

private:
    std::string Me() const { return gameObject()->name; }
    void Note(const char* what, const engine::Collision& c) {
        last = c;
        std::string line = Me() + " " + what + " " + c.gameObject->name;
        // An exit carries no contact points, so the count is checked before the first is read and
        // such lines end after the name.
        if (detailed && c.contactCount() > 0)
            line += " n=" + Fmt(c.GetContact(0).normal) + " p=" + Fmt(c.GetContact(0).point);
        Contacts().push_back(line);
    }
};

// Flies its object at a fixed velocity on the fixed step, as game code moves the ball.
class Flyer : public engine::Component {
public:
    Vector3 velocity{0, 0, 0};
    void FixedUpdate() override {
        // At the fixed step of 0.02 s a velocity of 25 moves the object 0.5 per step.
        transform()->SetPosition(transform()->position() + velocity * engine::Time::fixedDeltaTime);
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Physics keeps state outside the engine, so it has its own reset here and again in
        // TearDown, where it comes before the engine is torn down.
        Physics::Reset();
        engine::RegisterPhysicsClasses();
        // One frame is one fixed step of 0.02 s.
        engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(0.02));
        Contacts().clear();
    }
    void TearDown() override {
        Physics::Reset();
        EngineTest::TearDown();
    }

    // The size is the full edge length, centred on the position. The ContactLog means that a
    // contact with another logged object is written twice, once from each side.
    static GameObject* Box(const std::string& name, Vector3 pos, Vector3 size,
                           bool trigger = false) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* b = go->AddComponent<BoxCollider>();
        b->size = size;
        b->isTrigger = trigger;
        go->AddComponent<ContactLog>();
        return go;
    }
    // The default radius of 0.036 is what the sweep cases are worked out for.
    static GameObject* Ball(const std::string& name, Vector3 pos, float radius = 0.036f) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<SphereCollider>()->radius = radius;
        go->AddComponent<ContactLog>();
        return go;
    }
};

TEST_F(PhysicsTest, SphereAgainstBoxEntersStaysAndExitsOnBothSides) {
    Box("stumps", {0, 0.35f, 0}, {0.2f, 0.7f, 0.05f});
    auto* ball = Ball("ball", {1, 0.35f, 0}, 0.05f);
    Frames(2);
    EXPECT_TRUE(Contacts().empty());
    ball->transform()->SetPosition({0.14f, 0.35f, 0});  // 0.01 into the +x face
    Frames(1);
    Frames(1);  // not moving, still touching
    // Leaves a gap of 0.15: 0.3 less the radius 0.05 and the half width 0.1.
    ball->transform()->SetPosition({0.3f, 0.35f, 0});
    Frames(2);
    // Each normal points towards the object that hears it, so the two sides have opposite signs.
    // On entering, the point lies on the box face at x = 0.1. While resting it lies midway between
    // that face and the ball's edge at 0.14 - 0.05 = 0.09, hence 0.095.
    const std::vector<std::string> expected = {
        // Entered along the move: the point where the surfaces first met.
        "stumps Enter ball n=(-1.000,0.000,0.000) p=(0.100,0.350,0.000)",
        "ball Enter stumps n=(1.000,0.000,0.000) p=(0.100,0.350,0.000)",
        "stumps Stay ball n=(-1.000,0.000,0.000) p=(0.095,0.350,0.000)",
        "ball Stay stumps n=(1.000,0.000,0.000) p=(0.095,0.350,0.000)",
        "stumps Exit ball",
        "ball Exit stumps",
    };
    EXPECT_EQ(Contacts(), expected);
}

TEST_F(PhysicsTest, TriggerVolumeReportsEnterStayExitAndNoContacts) {
    Box("wicketPlane", {0, 1.5f, 0}, {3, 3, 1}, true);
    auto* ball = Ball("ball", {0, 1, -2});
    ball->AddComponent<Flyer>()->velocity = {0, 0, 25};  // 0.5 m per step, through a 1 m slab
    // The slab spans z from -0.5 to 0.5. The ball is at -1.0 after two steps, enters at -0.5,
    // stays at 0 and at 0.5, where its radius still reaches in, and is out at 1.0: one enter, two
    // stays and one exit.
    Frames(8);
    const std::vector<std::string> expected = {
        "wicketPlane TriggerEnter ball", "ball TriggerEnter wicketPlane",
        "wicketPlane TriggerStay ball",  "ball TriggerStay wicketPlane",
        "wicketPlane TriggerStay ball",  "ball TriggerStay wicketPlane",
        "wicketPlane TriggerExit ball",  "ball TriggerExit wicketPlane",
    };
    EXPECT_EQ(Contacts(), expected);
}

struct SweepCase {
    // Also becomes the test's name, so only letters, digits and underscores may be used.
    const char* name;
    Vector3 boxSize;
    float boxYaw;  // degrees about y
    Vector3 from, to;
    bool hit;
    Vector3 normal;  // seen by the ball; zero: not checked
};
// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class Sweep : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(Sweep, FastSphereAgainstThinBox) {
    const auto& c = GetParam();
    auto* target = Box("target", {0, 0.35f, 0}, c.boxSize);
    target->transform()->SetRotation(engine::Quat::Euler(0, c.boxYaw, 0));
    auto* ball = Ball("ball", c.from);
    // This frame fixes the start of the sweep at the first position; the next one then sees the
    // whole way as one move.
    Frames(1);
    ball->transform()->SetPosition(c.to);
    Frames(1);
    auto* log = ball->GetComponent<ContactLog>();
    // The message asks for the first entry only when there is one, since front() on an empty
    // vector is undefined.
    ASSERT_EQ(!Contacts().empty(), c.hit) << (Contacts().empty() ? "" : Contacts().front());
    if (!c.hit) return;
    EXPECT_EQ(log->last.gameObject, target);
    const auto& p = log->last.GetContact(0);
    if (c.normal != Vector3(0.0f)) {
        EXPECT_NEAR(p.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(p.normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(p.normal.z, c.normal.z, 1e-3f);
    }
    // The contact lies on the target's surface, on the ball's path.
    EXPECT_NEAR(
        engine::Vec3::Distance(target->GetComponent<BoxCollider>()->ClosestPoint(p.point), p.point),
        0.0f, 1e-3f);
}

// Turning a box 30 degrees about y turns its z axis to (sin 30, 0, cos 30). The bat case starts
// and ends on that line, so the ball meets the face squarely.
const float kS = 0.5f;  // sin 30
const float kC = 0.8660254f;
// With a half width of 0.02 and a radius of 0.036 the ball touches up to 0.056 from the centre
// line. At 0.05 it clips the edge, at 0.06 it passes. Stopping at z = -0.06 puts its front at
// -0.024, just short of the face at -0.02. In the hits, neither end of the move touches the box,
// so a check at the end positions alone would find nothing.
const SweepCase kSweeps[] = {
    {"stump_4cm_ball_0_5m_in_one_step",
     {0.04f, 0.7f, 0.04f},
     0,
     {0, 0.35f, -0.25f},
     {0, 0.35f, 0.25f},
     true,
     {0, 0, -1}},
    {"stump_hit_from_the_other_side",
     {0.04f, 0.7f, 0.04f},
     0,
     {0, 0.3f, 0.3f},
     {0, 0.3f, -0.2f},
     true,
     {0, 0, 1}},
    {"thin_bat_turned_30_degrees",
     {0.11f, 0.6f, 0.01f},
     30,
     {-0.25f * kS, 0.4f, -0.25f * kC},
     {0.25f * kS, 0.4f, 0.25f * kC},
     true,
     {-kS, 0, -kC}},
    {"from_above_onto_the_top",
     {0.04f, 0.7f, 0.04f},
     0,
     {0, 1.2f, 0},
     {0, 0.5f, 0},
     true,
     {0, 1, 0}},
    {"glancing_edge_is_caught",
     {0.04f, 0.7f, 0.04f},
     0,
     {0.05f, 0.35f, -0.25f},
     {0.05f, 0.35f, 0.25f},
     true,
     {0, 0, 0}},
    {"passing_beside_misses",
     {0.04f, 0.7f, 0.04f},
     0,
     {0.06f, 0.35f, -0.25f},
     {0.06f, 0.35f, 0.25f},
     false,
     {0, 0, 0}},
    {"stopping_short_misses",
     {0.04f, 0.7f, 0.04f},
     0,
     {0, 0.35f, -0.5f},
     {0, 0.35f, -0.06f},
     false,
     {0, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Physics, Sweep, ::testing::ValuesIn(kSweeps),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PhysicsTest, SweepReportsOnlyTheFirstSolidHitAndTeleportsAreNotSwept) {
    Box("near", {0, 0.35f, 0}, {0.04f, 0.7f, 0.04f});
    Box("far", {0, 0.35f, 0.2f}, {0.04f, 0.7f, 0.04f});
    Box("plane", {0, 0.35f, 0.1f}, {3, 3, 0.01f}, true);
    auto* ball = Ball("ball", {0, 0.35f, -0.25f});
    Frames(1);
    // One move past everything: near at z = 0, the trigger at 0.1 and far at 0.2. The first solid
    // hit hides far, but the trigger behind it is still reported.
    ball->transform()->SetPosition({0, 0.35f, 0.45f});
    Frames(1);
    std::vector<std::string> got;
    // Keeps the ball's own lines and cuts the numbers off. Trigger lines have no " n=", so find
    // gives npos and substr keeps them whole.
    for (auto& c : Contacts())
        if (c.rfind("ball ", 0) == 0) got.push_back(c.substr(0, c.find(" n=")));
    const std::vector<std::string> expected = {"ball Enter near", "ball TriggerEnter plane"};
    EXPECT_EQ(got, expected);

    Contacts().clear();
    Frames(1);  // the exits
    ball->transform()->SetPosition({0, 0.35f, -0.25f});
    // Comes after the move, so the sweep starts again from the new place. Without it the way back
    // from 0.45 to -0.25 would cross the boxes and count as hits.
    ball->GetComponent<SphereCollider>()->ResetSweep();
    Frames(1);
    for (auto& c : Contacts()) EXPECT_NE(c.find("Exit"), std::string::npos) << c;
}

TEST_F(PhysicsTest, SameHierarchyIgnoredLayersAndDisabledCollidersDoNotTouch) {
    auto* stumps = Box("stumps", {0, 0.35f, 0}, {0.2f, 0.7f, 0.05f});
    auto* buffer = Box("BufferCollider", {0, 0.35f, 0}, {0.5f, 0.7f, 0.05f});
    buffer->transform()->SetParent(stumps->transform());
    auto* ghost = Ball("ghost", {0, 0.35f, 0});
    ghost->layer = 9;
    // The boxes are on layer 0, so the ghost on layer 9 may sit inside them unnoticed.
    Physics::IgnoreLayerCollision(9, 0);
    Frames(1);
    stumps->transform()->SetPosition({0, 0.36f, 0});  // moves the pair together
    Frames(1);
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // entry.
    EXPECT_TRUE(Contacts().empty()) << Contacts().front();

    auto* ball = Ball("ball", {0, 0.35f, 0.04f});
    Frames(1);
    // Proves that the ball was touching before it is switched off; otherwise the silence
    // afterwards would mean nothing.
    ASSERT_FALSE(Contacts().empty());
    Contacts().clear();
    ball->GetComponent<SphereCollider>()->SetEnabled(false);  // switched off: no exit either
    Frames(2);
    EXPECT_TRUE(Contacts().empty()) << Contacts().front();
}

TEST_F(PhysicsTest, PlainGroupingParentsDoNotMakeTheirChildrenOneBody) {
    // A scene keeps its stumps and ball under plain container objects (a transform only).
    auto* world = GameObject::Create("World");
    auto* group = GameObject::Create("Stumps");
    group->transform()->SetParent(world->transform(), false);
    auto* stumps = Box("stumps", {0, 0.35f, 0}, {0.2f, 0.7f, 0.05f});
    stumps->transform()->SetParent(group->transform(), false);
    auto* buffer = Box("BufferCollider", {0, 0.35f, 0}, {0.5f, 0.7f, 0.05f});
    buffer->transform()->SetParent(stumps->transform(), false);
    auto* ball = Ball("ball", {0, 0.35f, 1.0f});
    ball->transform()->SetParent(world->transform(), false);
    Frames(1);
    EXPECT_TRUE(Contacts().empty()) << Contacts().front();
    ball->transform()->SetPosition({0, 0.35f, 0.04f});
    Frames(1);
    // The ball meets the stumps and their zone; the stumps and their zone stay one body.
    auto heard = [](const std::string& what) {
        // Counts the lines that begin with the given text, so the numbers after the names do not
        // matter.
        return std::count_if(Contacts().begin(), Contacts().end(),
                             [&](const std::string& c) { return c.rfind(what, 0) == 0; });
    };
    for (const char* what : {"ball Enter stumps", "stumps Enter ball", "ball Enter BufferCollider",
                             "BufferCollider Enter ball"})
        EXPECT_EQ(heard(what), 1) << what;
    // Two pairs heard from two sides each. A fifth line would mean that the stumps and their zone
    // had touched each other.
    EXPECT_EQ(Contacts().size(), 4u);

    // A container that carries a component of its own holds one body.
    Contacts().clear();
    auto* actor = GameObject::Create("Batsman");
    // This component is what sets the actor apart from the plain containers above, which carry
    // only a transform.
    actor->AddComponent<ContactLog>();
    auto* leg = Box("leg", {2, 0.3f, 0}, {0.2f, 0.6f, 0.2f});
    auto* pad = Box("pad", {2, 0.3f, 0.05f}, {0.2f, 0.6f, 0.2f});
    leg->transform()->SetParent(actor->transform(), true);
    pad->transform()->SetParent(actor->transform(), true);
    // The leg and the pad overlap all the time; moving one of them checks that the pair stays
    // silent under motion too.
    pad->transform()->SetPosition({2, 0.31f, 0.05f});
    Frames(1);
    // Only lines starting with these names are checked, since the ball still rests against the
    // stumps and goes on logging.
    EXPECT_EQ(heard("leg"), 0);
    EXPECT_EQ(heard("pad"), 0);
}

class Thrower : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision&) override {
        throw std::runtime_error("bad handler");
    }
};

TEST_F(PhysicsTest, ThrowingHandlerIsLoggedAndOthersStillHear) {
    Box("stumps", {0, 0.35f, 0}, {0.2f, 0.7f, 0.05f})->AddComponent<Thrower>();
    engine::LogCapture log;
    // Created already overlapping: its near edge at z = 0.004 lies inside the box face at 0.025,
    // so the first frame reports the contact without any move.
    Ball("ball", {0, 0.35f, 0.04f});
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad handler"));
    // One line from the log on the stumps, beside the throwing component, and one from the ball:
    // the exception silenced neither.
    EXPECT_EQ(Contacts().size(), 2u);
}

class Remover : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& c) override {
        // Destroys the other object at once, while the contact is still being reported, so the
        // caller has to cope with a collider that vanishes between two callbacks.
        engine::DestroyImmediate(c.gameObject);
    }
};

TEST_F(PhysicsTest, HandlerDestroyingTheOtherObjectEndsItsContactsQuietly) {
    Box("stumps", {0, 0.35f, 0}, {0.2f, 0.7f, 0.05f})->AddComponent<Remover>();
    Ball("ball", {0, 0.35f, 0.04f});
    Frames(3);
    // The ball is gone before its own turn, so it logs no enter, and the stumps hear neither stay
    // nor exit. The point is midway between the face at 0.025 and the ball's edge at 0.004,
    // 0.0145, printed as 0.015.
    const std::vector<std::string> expected = {
        "stumps Enter ball n=(0.000,0.000,-1.000) p=(0.000,0.350,0.015)"};
    EXPECT_EQ(Contacts(), expected);
    EXPECT_EQ(GameObject::Find("ball"), nullptr);
}

// ---- queries -------------------------------------------------------------------------------

TEST_F(PhysicsTest, RaycastNearestHitWithAndWithoutLayerMask) {
    // Straight down at x = 0 the ray meets the trigger at y = 4, the player's top at y = 2 and the
    // ground at y = 0. The fielder stands aside at x = 5.
    engine::LayerMask::SetLayerName(8, "GroundPlane");
    auto* ground = Box("ground", {0, -0.5f, 0}, {100, 1, 100});
    ground->layer = engine::LayerMask::NameToLayer("GroundPlane");
    auto* player = Box("player", {0, 1, 0}, {0.5f, 2, 0.5f});
    Box("plane", {0, 3.5f, 0}, {3, 1, 3}, true);
    auto* capsule = GameObject::Create("fielder");
    capsule->transform()->SetPosition({5, 1, 0});
    capsule->AddComponent<engine::CapsuleCollider>();  // radius 0.5, height 2, upright
    Frames(1);

    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), &hit, 100.0f));
    EXPECT_EQ(hit.gameObject()->name, "plane");  // triggers count by default
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), &hit, 100.0f,
                                 Physics::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore));
    // Starting from y = 10 the player's top at y = 2 is 8 away; the trigger above it has been
    // passed over.
    EXPECT_EQ(hit.gameObject(), player);
    EXPECT_FLOAT_EQ(hit.distance, 8.0f);
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));

    auto ground1 = Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 1000.0f,
                                    engine::LayerMask::GetMask({"GroundPlane"}));
    ASSERT_TRUE(ground1.has_value());
    EXPECT_EQ(ground1->collider->gameObject(), ground);
    EXPECT_NEAR(ground1->point.y, 0.0f, 1e-5f);
    // The ground is 10 away, so a reach of 9 ends in the air.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 9.0f,
                                  engine::LayerMask::GetMask({"GroundPlane"})));

    // A collider that contains the start does not count as a hit, so the ray goes on to the
    // capsule, whose side is at 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1, 0), Vector3(1, 0, 0), &hit,
                                 100.0f));  // starts inside the player
    EXPECT_EQ(hit.gameObject(), capsule);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Vector3(5.3f, 10, 0), Vector3(0, -1, 0), &hit, 100.0f,
                                 ~engine::LayerMask::GetMask({"GroundPlane"}),
                                 engine::QueryTriggerInteraction::Ignore));
    // The upper cap is centred at y = 1.5, and the ray passes 0.3 beside its axis, so it meets the
    // cap at 1.5 + 0.4 = 1.9.
    EXPECT_NEAR(hit.point.y, 1.5f + std::sqrt(0.25f - 0.09f), 1e-4f);  // on the upper cap
    // The trigger, the player and the ground: unlike the nearest-hit query, this one does not stop
    // at the first.
    EXPECT_EQ(Physics::RaycastAll(engine::Ray({0, 10, 0}, {0, -1, 0})).size(), 3u);
}

TEST_F(PhysicsTest, ScreenPointRayFromAPinholeCameraFindsTheGround) {
    engine::LayerMask::SetLayerName(8, "GroundPlane");
    auto* ground = Box("ground", {0, -0.5f, 0}, {100, 1, 100});
    ground->layer = 8;
    engine::PinholeCamera cam;
    cam.position = {0, 10, -10};
    cam.rotation = engine::Quat::Euler(45, 0, 0);  // looking down the z axis and 45 degrees down
    cam.fieldOfView = 60;
    Frames(1);
    // The middle of a picture of 1280 by 720. From 10 up and 10 back, looking 45 degrees down, the
    // axis meets the ground at the origin.
    const engine::Ray centre = cam.ScreenPointToRay({640, 360});
    auto hit = Physics::Raycast(centre.origin, centre.direction, 1000.0f,
                                engine::LayerMask::GetMask({"GroundPlane"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 0.0f, 1e-3f);
    // Goes to the screen and back: the ray through the projected point must meet the ground where
    // that point was.
    const Vector3 back = cam.WorldToScreenPoint({3, 0, 2});
    const engine::Ray r = cam.ScreenPointToRay({back.x, back.y});
    auto again = Physics::Raycast(r.origin, r.direction, 1000.0f,
                                  engine::LayerMask::GetMask({"GroundPlane"}));
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(again->point.z, 2.0f, 1e-3f);
    // The top edge of the picture is half the field of view above the axis.
    EXPECT_NEAR(engine::Vec3::Angle(cam.ScreenPointToRay({640, 720}).direction, centre.direction),
                30.0f, 1e-3f);
}

TEST_F(PhysicsTest, CollidersReadFromObjectFilesWithScaledBounds) {
    auto* go = engine::ObjectBuilder::BuildAndWake(nlohmann::json::parse(R"({
        "name": "stumps", "tag": "Stump", "transform": {"position": [0, 0, 10], "scale": [2, 2, 2]},
        "components": [{"type": "BoxCollider", "center": [0, 0.35, 0], "size": [0.2, 0.7, 0.05]},
                       {"type": "SphereCollider", "radius": 0.1, "isTrigger": true},
                       {"type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 0, "enabled": false}]})"),
                                                   nullptr, nullptr);
    ASSERT_NE(go, nullptr);
    auto* box = go->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The scale of 2 applies to the centre as well as the size: 0.35 becomes 0.7 above the object.
    // Extents are half sizes, so a width of 0.2 gives 0.1, scaled to 0.2.
    EXPECT_EQ(box->bounds().center, Vector3(0, 0.7f, 10));
    EXPECT_EQ(box->bounds().extents, Vector3(0.2f, 0.7f, 0.05f));
    EXPECT_TRUE(go->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_NEAR(go->GetComponent<SphereCollider>()->bounds().extents.x, 0.2f, 1e-6f);
    auto* cap = go->GetComponent<engine::CapsuleCollider>();
    EXPECT_FALSE(cap->enabled());
    // Direction 0 lays the capsule along x: half its height of 1, scaled by 2, gives 1.0 there,
    // and the scaled radius gives 0.2 across. The bounds are worked out although the collider is
    // disabled.
    EXPECT_NEAR(cap->bounds().extents.x, 1.0f, 1e-6f);
    EXPECT_NEAR(cap->bounds().extents.y, 0.2f, 1e-6f);
    // Box bounds read as axis-aligned boxes answer ray tests.
    float d = 0;
    EXPECT_TRUE(box->bounds().IntersectRay({0, 0.7f, 0}, {0, 0, 1}, &d));
    // The near face is at z = 10 - 0.05.
    EXPECT_NEAR(d, 9.95f, 1e-4f);
}

// ---- determinism ---------------------------------------------------------------------------

std::vector<std::string> RunScene(EngineTest& t) {
    (void)t;
    // Starts the log afresh, so the second run does not carry the lines of the first.
    Contacts().clear();
    const float yaw[] = {0, 15, 30, 45, 60};
    for (int i = 0; i < 5; ++i) {
        auto* b = GameObject::Create("box" + std::to_string(i));
        b->transform()->SetPosition({-1.0f + 0.5f * i, 0.3f, 2.0f + 0.3f * i});
        // Turned and tilted by different amounts, so the contacts do not depend on faces aligned
        // with the axes.
        b->transform()->SetRotation(engine::Quat::Euler(0, yaw[i], 10.0f * i));
        b->AddComponent<BoxCollider>()->size = {0.3f, 0.6f, 0.05f};
        b->AddComponent<ContactLog>();
    }
    for (int i = 0; i < 4; ++i) {
        auto* ball = GameObject::Create("ball" + std::to_string(i));
        ball->transform()->SetPosition({-1.2f + 0.6f * i, 0.3f + 0.05f * i, 0});
        ball->AddComponent<SphereCollider>()->radius = 0.05f + 0.01f * i;
        ball->AddComponent<ContactLog>();
        // The balls cover 0.18 to 0.24 along z per step, more than the 0.05 thickness of the
        // boxes, so the swept test takes part in the run.
        ball->AddComponent<Flyer>()->velocity = {0.3f * (i - 1.5f), 0.0f, 9.0f + i};
    }
    for (int f = 0; f < 40; ++f) {
        engine::Engine::Instance().Step();
        // Marks the end of a frame, so a contact that comes one frame earlier or later also makes
        // the sequences differ.
        Contacts().push_back("--");
    }
    // Returned as a copy, because the next run clears the shared list.
    return Contacts();
}

TEST_F(PhysicsTest, SameRunTwiceGivesIdenticalContactSequences) {
    const auto first = RunScene(*this);
    int contacts = 0;
    for (auto& c : first) contacts += c != "--";
    // Guards against a hollow pass: two runs without contacts would be equal as well.
    EXPECT_GT(contacts, 4);
    // Brings back the starting state of SetUp before the second run: empty engine, reset physics
    // and a new clock with the same step.
    engine::Engine::Instance().Reset();
    Physics::Reset();
    engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(0.02));
    const auto second = RunScene(*this);
    EXPECT_EQ(first, second);
}

}  // namespace
