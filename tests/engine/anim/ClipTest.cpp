/*
 * Tests animation clips from JSON to moved transforms: sampling of curves, blending between states
 * and layers, mirroring, clock modes, events, and the errors for bad clips. Most tests build a
 * small hierarchy, attach an animator with a one-state or hand-written controller, advance it and
 * read the transforms back. Evaluate drives a single animator by an exact time, while Frames runs
 * the engine's clock. An Evaluate of zero applies a pending change, such as a trigger or a played
 * state, without moving time.
 */
#include <cmath>

#include "AnimFixture.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimatorValidator.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using engine::Animator;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using nlohmann::json;

namespace {

// A component with one float field registered for animation.
class Gauge : public engine::Component {
public:
    std::string GetTypeName() const override { return "Gauge"; }
    float level = 0.25f;
};

// Makes "Gauge.level" a name that curves can use. The engine sees the field through three
// functions: one finds the component on an object, and two copy its value to and from an array of
// floats.
void RegisterGauge() {
    engine::AnimatedProperty p;
    p.name = "Gauge.level";
    p.size = 1;
    // Gives null on an object without the component; this is how a curve can name a known property
    // that its target does not carry.
    p.find = [](GameObject& go) -> engine::Component* { return go.GetComponent<Gauge>(); };
    // The cast relies on the component being one that find returned, which is a Gauge.
    p.get = [](const engine::Component& c, float* v) { v[0] = static_cast<const Gauge&>(c).level; };
    p.set = [](engine::Component& c, const float* v) { static_cast<Gauge&>(c).level = v[0]; };
    engine::AnimatedProperties::Register(std::move(p));
}

// A body: root "actor" with Hips/LeftLeg, Hips/Spine/RightArm.
struct Body {
    GameObject* root;
    engine::Transform* hips;
    engine::Transform* leg;
    engine::Transform* spine;
    engine::Transform* arm;
};

// Builds the hierarchy from the root down, since a child needs its parent's transform. The names
// matter: joined with slashes, and without the root's own name, they are the paths in the curves,
// such as "Hips/Spine/RightArm".
Body MakeBody() {
    Body b;
    b.root = GameObject::Create("actor");
    auto child = [](engine::Transform* parent, const char* name) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        return go->transform();
    };
    b.hips = child(b.root->transform(), "Hips");
    b.leg = child(b.hips, "LeftLeg");
    b.spine = child(b.hips, "Spine");
    b.arm = child(b.spine, "RightArm");
    return b;
}

// Wraps one clip in the smallest controller: one layer whose only state, "Pose", is also its
// entry. The clip may be an object, defined in place, or a string that names a clip to be looked
// up. The extra braces around the layer and the state make JSON arrays of one object.
json OneStateController(const json& clip) {
    return {{"type", "AnimatorController"},
            {"name", "Clip"},
            {"layers",
             {{{"name", "Base Layer"},
               {"stateMachine",
                {{"entry", "Pose"}, {"states", {{{"name", "Pose"}, {"clip", clip}}}}}}}}}};
}

// A failure is reported with the loader's text and null is returned, so a test that expects an
// error calls FromJson itself.
std::shared_ptr<engine::AnimatorController> Parse(const json& j) {
    std::string error;
    auto c = engine::AnimatorController::FromJson(j, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

class ClipTest : public AnimTest {
protected:
    // The property is registered for the tests of this fixture, the validator's included, so
    // "Gauge.level" is known there while "Gauge.pressure" is not.
    void SetUp() override {
        AnimTest::SetUp();
        RegisterGauge();
    }

    // Unlike Make, this takes an object that already exists, so its children and their starting
    // values can be prepared first.
    Animator* Attach(GameObject* go, const json& controller) {
        auto* a = go->AddComponent<Animator>();
        a->SetController(Parse(controller));
        return a;
    }
};

// ---- curves sampled at known times ---------------------------------------------------------

struct SampleCase {
    const char* name;
    const char* curve;  // one curve on "Hips"
    float length;       // clip length, 0: from the keys
    bool loop;
    float time;
    // What to read after sampling: "pos", "scale", "euler" (expected Euler converted), "quat"
    // (x, y, z, w), "active", "gauge".
    const char* read;
    // The count depends on what is read: three numbers for "pos", "scale" and "euler", four for
    // "quat", one for "active" and "gauge".
    std::vector<float> expected;
};
// Lets the test framework print a case by its name instead of dumping the bytes of the structure.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class ClipSampling : public ClipTest, public ::testing::WithParamInterface<SampleCase> {};

// Plays one curve on the hips up to the time of the case, then compares the one property that the
// case names.
TEST_P(ClipSampling, ValueAtTime) {
    const auto& c = GetParam();
    Body body = MakeBody();
    body.hips->gameObject()->AddComponent<Gauge>();
    // A starting position other than zero shows whether untouched channels survive: a curve on x
    // alone must leave y at 1.
    body.hips->SetLocalPosition({0, 1, 0});
    json clip = {{"curves", json::array({json::parse(c.curve)})}, {"loop", c.loop}};
    // The key is left out for 0, so that the loader derives the length from the last key.
    if (c.length > 0) clip["length"] = c.length;
    Animator* a = Attach(body.root, OneStateController(clip));
    // Enters the state at time zero, so the steps below add up to exactly the time of the case.
    a->Evaluate(0.0f);
    // Step in small pieces as frames would.
    float left = c.time;
    // 0.49 s becomes 29 steps of 1/60 s and a shorter last one of about 0.0067 s. The small bound
    // ends the loop when only rounding error is left.
    while (left > 1e-6f) {
        float dt = std::min(left, 1.0f / 60.0f);
        a->Evaluate(dt);
        left -= dt;
    }
    std::string read = c.read;
    const float eps = 1e-3f;
    if (read == "pos" || read == "scale") {
        Vector3 v = read == "pos" ? body.hips->localPosition() : body.hips->localScale();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(v[k], c.expected[k], eps) << k;
    } else if (read == "euler" || read == "quat") {
        // The constructor takes w first while the cases list x, y, z, w, hence index 3 in front.
        Quaternion want =
            read == "euler"
                ? engine::Quat::Euler(c.expected[0], c.expected[1], c.expected[2])
                : Quaternion(c.expected[3], c.expected[0], c.expected[1], c.expected[2]);
        // A quaternion and its negative are the same rotation, so the size of the dot product is
        // compared with 1 and its sign is ignored.
        EXPECT_NEAR(std::fabs(engine::Quat::Dot(body.hips->localRotation(), want)), 1.0f, 1e-4f);
    } else if (read == "active") {
        EXPECT_EQ(body.hips->gameObject()->activeSelf(), c.expected[0] > 0.5f);
    } else if (read == "gauge") {
        EXPECT_NEAR(body.hips->gameObject()->GetComponent<Gauge>()->level, c.expected[0], eps);
    }
}

// The linear case reads a quarter of (2, 4, -6), which is (0.5, 1, -1.5). Past the end, 1.5 s of a
// one-second clip holds the last key, while 1.25 s of a looping one wraps to 0.25. With a length
// of 2 and keys up to 1, the time 1.5 is still inside the loop and holds the last key. The active
// flag stays on at 0.9 although linear interpolation is asked for: it changes only at a key. The
// last argument turns the case names into test names, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Curves, ClipSampling,
    ::testing::Values(
        SampleCase{
            "LinearPositionMidway",
            R"({"path": "Hips", "property": "localPosition", "keys": [[0, [0,0,0]], [1, [2,4,-6]]]})",
            0,
            false,
            0.25f,
            "pos",
            {0.5f, 1.0f, -1.5f}},
        SampleCase{"ConstantHoldsUntilNextKey",
                   R"({"path": "Hips", "property": "localPosition", "interpolation": "Constant",
                       "keys": [[0, [1,1,1]], [0.5, [3,3,3]], [1, [5,5,5]]]})",
                   0,
                   false,
                   0.49f,
                   "pos",
                   {1, 1, 1}},
        // Hermite from 0 to 1 over 1 s with tangents 0 and 0: smoothstep, 0.15625 at s = 0.25.
        SampleCase{"CubicFlatTangents",
                   R"({"path": "Hips", "property": "localScale.x", "interpolation": "Cubic",
                       "keys": [{"t": 0, "v": 0, "out": 0}, {"t": 1, "v": 1, "in": 0}]})",
                   0,
                   false,
                   0.25f,
                   "scale",
                   {0.15625f, 1, 1}},
        // Tangent 4 at both ends: h10*4 + h01 + h11*4 at s = 0.5 = 0.5 + 0.5 - 0.5 = 0.5; at 0.25:
        // 0.5625*0 + 0.140625*4 + 0.15625 - 0.046875*4 = 0.53125.
        SampleCase{"CubicTangentsShapeTheCurve",
                   R"({"path": "Hips", "property": "localScale.y", "interpolation": "Cubic",
                       "keys": [{"t": 0, "v": 0, "out": 4}, {"t": 1, "v": 1, "in": 4}]})",
                   0,
                   false,
                   0.25f,
                   "scale",
                   {1, 0.53125f, 1}},
        SampleCase{"SingleChannelKeepsTheRest",
                   R"({"path": "Hips", "property": "localPosition.x", "keys": [[0, 0], [1, 10]]})",
                   0,
                   false,
                   0.5f,
                   "pos",
                   {5, 1, 0}},
        SampleCase{
            "ClampHoldsTheLastKey",
            R"({"path": "Hips", "property": "localPosition", "keys": [[0, [0,0,0]], [1, [1,0,0]]]})",
            0,
            false,
            1.5f,
            "pos",
            {1, 0, 0}},
        SampleCase{
            "LoopWraps",
            R"({"path": "Hips", "property": "localPosition", "keys": [[0, [0,0,0]], [1, [1,0,0]]]})",
            0,
            true,
            1.25f,
            "pos",
            {0.25f, 0, 0}},
        SampleCase{
            "LengthBeyondTheKeysHolds",
            R"({"path": "Hips", "property": "localPosition", "keys": [[0, [0,0,0]], [1, [1,0,0]]]})",
            2,
            true,
            1.5f,
            "pos",
            {1, 0, 0}},
        SampleCase{
            "EulerDegreesInEngineOrder",
            R"({"path": "Hips", "property": "localEulerAngles", "keys": [[0, [0,0,0]], [1, [40,80,-20]]]})",
            0,
            false,
            0.5f,
            "euler",
            {20, 40, -10}},
        SampleCase{
            "EulerSingleAxis",
            R"({"path": "Hips", "property": "localEulerAngles.y", "keys": [[0, 0], [1, 90]]})",
            0,
            false,
            1.0f,
            "euler",
            {0, 90, 0}},
        // 0 to 180 degrees about y, linear in the components then normalised: 90 at the middle.
        SampleCase{
            "QuaternionLinearNormalised",
            R"({"path": "Hips", "property": "localRotation", "keys": [[0, [0,0,0,1]], [1, [0,1,0,0]]]})",
            0,
            false,
            0.5f,
            "quat",
            {0, 0.70710677f, 0, 0.70710677f}},
        SampleCase{
            "ActiveIsStepped",
            R"({"path": "Hips", "property": "active", "interpolation": "Linear", "keys": [[0, 1], [1, 0]]})",
            0,
            false,
            0.9f,
            "active",
            {1}},
        SampleCase{"ActiveSwitchesAtItsKey",
                   R"({"path": "Hips", "property": "active", "keys": [[0, 1], [0.5, 0]]})",
                   1,
                   false,
                   0.6f,
                   "active",
                   {0}},
        SampleCase{"RegisteredFloatField",
                   R"({"path": "Hips", "property": "Gauge.level", "keys": [[0, 0], [2, 1]]})",
                   0,
                   false,
                   0.5f,
                   "gauge",
                   {0.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- blending ------------------------------------------------------------------------------

const char* kFade = R"({
  "type": "AnimatorController", "name": "Fade",
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": {
    "A": {"length": 1, "loop": true, "curves": [
      {"path": "Hips", "property": "localPosition", "keys": [[0, [0,0,0]], [1, [0,0,0]]]},
      {"path": "Hips", "property": "localEulerAngles", "keys": [[0, [0,0,0]]]}]},
    "B": {"length": 1, "loop": true, "curves": [
      {"path": "Hips", "property": "localPosition", "keys": [[0, [10,0,0]], [1, [10,0,0]]]},
      {"path": "Hips", "property": "localEulerAngles", "keys": [[0, [0,90,0]]]}]}},
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "A", "states": [
    {"name": "A", "clip": "A", "transitions": [{"to": "B", "duration": 1, "conditions": [{"parameter": "Go"}]}]},
    {"name": "B", "clip": "B"},
    {"name": "Still"}]}}]})";

// Both clips hold still, A at x 0 and B at x 10 turned 90 degrees about y, so whatever lies
// between comes from the fade alone.
TEST_F(ClipTest, CrossFadeBlendsBothPosesAtItsMidpoint) {
    Body body = MakeBody();
    Animator* a = Attach(body.root, json::parse(kFade));
    // Time spent in A before the trigger must not count towards the fade.
    a->Evaluate(0.1f);
    EXPECT_NEAR(body.hips->localPosition().x, 0.0f, 1e-4f);
    a->SetTrigger("Go");
    a->Evaluate(0.0f);  // the transition starts
    ASSERT_TRUE(a->IsInTransition(0));
    // Half of the one-second fade weighs both poses equally: x is 5 and the turn is 45 degrees.
    a->Evaluate(0.5f);
    EXPECT_NEAR(body.hips->localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(body.hips->localEulerAngles().y, 45.0f, 0.05f);
    // Brings the fade to 1.1 s, past its end, so only B is left.
    a->Evaluate(0.6f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_NEAR(body.hips->localPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(body.hips->localEulerAngles().y, 90.0f, 0.05f);
}

// Separates two kinds of state: one with a clip also writes the properties that only other clips
// animate, using their rest values, and one without a clip leaves the transforms alone.
TEST_F(ClipTest, StateWithoutClipHoldsAndClipStatesWriteRestValues) {
    Body body = MakeBody();
    // Set before the animator is attached; this is the value expected back when A plays.
    body.leg->SetLocalPosition({0, -1, 0});
    json j = json::parse(kFade);
    // B also animates the leg; A leaves the leg to its rest value.
    j["clips"]["B"]["curves"].push_back(json::parse(
        R"({"path": "Hips/LeftLeg", "property": "localPosition", "keys": [[0, [0,-2,0]]]})"));
    Animator* a = Attach(body.root, j);
    a->Evaluate(0.0f);
    a->SetTrigger("Go");
    a->Evaluate(0.0f);
    // Runs past the one-second fade, so the leg is fully at B's -2.
    a->Evaluate(1.1f);
    EXPECT_NEAR(body.leg->localPosition().y, -2.0f, 1e-4f);
    // A has no curve for the leg, yet the leg must leave -2, or the last pose of B would stick to
    // it.
    a->Play("A");
    a->Evaluate(0.0f);
    EXPECT_NEAR(body.leg->localPosition().y, -1.0f, 1e-4f) << "rest value of the leg";
    // Moved by hand to a place that no clip uses, so any write by the animator would show.
    body.hips->SetLocalPosition({3, 3, 3});
    a->Play("Still");
    a->Evaluate(0.5f);
    EXPECT_EQ(body.hips->localPosition(), Vector3(3, 3, 3))
        << "a state without a clip writes nothing";
}

// The upper layer also has a leg curve, to 80 degrees, which its mask must keep out. The mask
// names only "Hips/Spine" and yet covers the arm below it.
TEST_F(ClipTest, OverrideLayerReplacesItsMaskedPartOverTheBase) {
    Body body = MakeBody();
    const char* doc = R"({
      "type": "AnimatorController", "name": "Layers",
      "clips": {
        "Run": {"length": 1, "loop": true, "curves": [
          {"path": "Hips/LeftLeg", "property": "localEulerAngles.x", "keys": [[0, 30], [1, 30]]},
          {"path": "Hips/Spine/RightArm", "property": "localEulerAngles.x", "keys": [[0, -10], [1, -10]]}]},
        "Stroke": {"length": 1, "curves": [
          {"path": "Hips/Spine/RightArm", "property": "localEulerAngles.x", "keys": [[0, -90], [1, -90]]},
          {"path": "Hips/LeftLeg", "property": "localEulerAngles.x", "keys": [[0, 80]]}]}},
      "layers": [
        {"name": "Base Layer", "stateMachine": {"entry": "Run", "states": [{"name": "Run", "clip": "Run"}]}},
        {"name": "Upper Body", "weight": 1, "blending": "Override", "mask": ["Hips/Spine"],
         "stateMachine": {"entry": "Stroke", "states": [{"name": "Stroke", "clip": "Stroke"}]}}]})";
    Animator* a = Attach(body.root, json::parse(doc));
    a->Evaluate(0.2f);
    EXPECT_NEAR(body.leg->localEulerAngles().x, 30.0f, 0.05f) << "the mask keeps the legs";
    // Angles are read back from 0 to 360, so -90 appears as 270.
    EXPECT_NEAR(body.arm->localEulerAngles().x, 270.0f, 0.05f);
    a->SetLayerWeight(1, 0.5f);
    a->Evaluate(0.1f);
    // Half the weight between -10 and -90 gives -50, read as 310.
    EXPECT_NEAR(body.arm->localEulerAngles().x, 310.0f, 0.05f) << "halfway from -10 to -90";
    a->SetLayerWeight(1, 0.0f);
    a->Evaluate(0.1f);
    // With no weight the base layer's -10 shows again, read as 350.
    EXPECT_NEAR(body.arm->localEulerAngles().x, 350.0f, 0.05f);
}

// ---- mirrored clips ------------------------------------------------------------------------

// A symmetric rig: Hips with a left and a right leg, each with a foot, and a spine.
struct Rig {
    GameObject* root;
    // Filled in the order of creation, so two rigs from MakeRig have the same node at the same
    // index. The tests rely on this to compare poses by index.
    std::vector<std::pair<std::string, engine::Transform*>> nodes;  // path from the root
    engine::Transform* At(const std::string& path) const {
        // A linear search that gives null for an unknown path.
        for (const auto& [p, t] : nodes)
            if (p == path) return t;
        return nullptr;
    }
};

// The left and right parts differ only in the sign of x, 0.12 against -0.12 for the legs. The
// mirror test needs this: a limb without a curve keeps its rest value, which must itself be the
// mirror image of the other side.
Rig MakeRig() {
    Rig r;
    r.root = GameObject::Create("actor");
    // The parent is looked up among the nodes made so far, so parents have to be added before
    // their children.
    auto child = [&](const std::string& parentPath, const char* name, Vector3 at) {
        engine::Transform* parent = parentPath.empty() ? r.root->transform() : r.At(parentPath);
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(at);
        r.nodes.emplace_back(parentPath.empty() ? name : parentPath + "/" + name, go->transform());
    };
    child("", "Hips", {0, 1, 0});
    child("Hips", "Spine", {0, 0.3f, 0});
    child("Hips", "LeftLeg", {0.12f, -0.1f, 0});
    child("Hips", "RightLeg", {-0.12f, -0.1f, 0});
    child("Hips/LeftLeg", "LeftFoot", {0.03f, -0.8f, 0.05f});
    child("Hips/RightLeg", "RightFoot", {-0.03f, -0.8f, 0.05f});
    return r;
}

// A stroke that turns and shifts the hips and swings the left leg only.
const char* kMirrorDoc = R"({
  "type": "AnimatorController", "name": "Mirror",
  "parameters": [{"name": "Mirror", "type": "Bool"}],
  "clips": {"Stroke": {"length": 1, "curves": [
    {"path": "Hips", "property": "localPosition", "keys": [[0, [0,1,0]], [1, [0.4,0.9,0.2]]]},
    {"path": "Hips", "property": "localEulerAngles", "keys": [[0, [0,0,0]], [1, [20,60,-30]]]},
    {"path": "Hips/Spine", "property": "localEulerAngles.y", "keys": [[0, 0], [1, 40]]},
    {"path": "Hips/LeftLeg", "property": "localRotation",
     "keys": [[0, [0,0,0,1]], [1, [0.2588,0.2588,0.2588,0.8925]]]},
    {"path": "Hips/LeftLeg/LeftFoot", "property": "localPosition.z", "keys": [[0, 0.05], [1, 0.3]]}]}},
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Stroke", "states": [
    {"name": "Stroke", "clip": "Stroke", "mirrorParameter": "Mirror"}]}}]})";

// Reflects a point in the plane x = 0.
Vector3 MirrorX(Vector3 v) { return {-v.x, v.y, v.z}; }
// The same reflection for a rotation: turns about x stay, turns about y and z change direction. A
// turn of 40 degrees about y becomes one of -40.
Quaternion MirrorX(const Quaternion& q) { return Quaternion(q.w, q.x, -q.y, -q.z); }

// Plays the same clip on two equal rigs, one of them mirrored, and checks the second against a
// reflection computed here. The path checks come first because the pairing of nodes below uses the
// same function: it swaps left and right in either letter case and leaves other paths as they are.
TEST_F(ClipTest, MirroredStatePlaysTheLeftRightMirrorOfThePose) {
    EXPECT_EQ(engine::MirroredPath("Hips/LeftLeg/LeftFoot"), "Hips/RightLeg/RightFoot");
    EXPECT_EQ(engine::MirroredPath("Model/rightHand"), "Model/leftHand");
    EXPECT_EQ(engine::MirroredPath("Hips/Spine"), "Hips/Spine");

    // The pose as authored, in the actor's space.
    auto pose = [](const Rig& r) {
        // Positions and rotations are taken in world space, so an error in a parent shows in its
        // children too.
        std::vector<std::pair<Vector3, Quaternion>> out;
        for (const auto& [path, t] : r.nodes) out.emplace_back(t->position(), t->rotation());
        return out;
    };
    Rig plain = MakeRig();
    Animator* a = Attach(plain.root, json::parse(kMirrorDoc));
    a->Evaluate(0.0f);
    a->Evaluate(0.6f);
    const auto authored = pose(plain);
    // Guards against an empty success: with hips that stayed at x 0, the reflection would prove
    // little. Here they are at about 0.24, 0.6 of the way to 0.4.
    EXPECT_GT(authored[0].first.x, 0.1f) << "the hips move to +x as authored";

    Rig rig = MakeRig();
    Animator* m = Attach(rig.root, json::parse(kMirrorDoc));
    // Set before the first evaluation, so the state is mirrored from its start.
    m->SetBool("Mirror", true);
    m->Evaluate(0.0f);
    m->Evaluate(0.6f);
    const auto mirrored = pose(rig);
    // Every node stands where the mirror image of its left/right partner stood.
    for (size_t i = 0; i < rig.nodes.size(); ++i) {
        const std::string& path = rig.nodes[i].first;
        // A node on the centre line, such as the spine, is its own partner.
        size_t partner = i;
        for (size_t k = 0; k < plain.nodes.size(); ++k)
            if (plain.nodes[k].first == engine::MirroredPath(path)) partner = k;
        SCOPED_TRACE(path);
        // The left foot is compared with the reflected right foot and the other way round, so
        // swapping sides and reflecting are both needed to pass.
        const Vector3 want = MirrorX(authored[partner].first);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(mirrored[i].first[c], want[c], 1e-4f) << c;
        EXPECT_NEAR(
            std::fabs(engine::Quat::Dot(mirrored[i].second, MirrorX(authored[partner].second))),
            1.0f, 1e-4f);
    }
    // The parameter is read at each sampling: back to the authored pose.
    m->SetBool("Mirror", false);
    // Samples again without advancing, so the pose must equal the authored one at the same 0.6 s.
    m->Evaluate(0.0f);
    const auto again = pose(rig);
    for (size_t i = 0; i < rig.nodes.size(); ++i)
        EXPECT_NEAR(engine::Vec3::Distance(again[i].first, authored[i].first), 0.0f, 1e-4f)
            << rig.nodes[i].first;
}

// Covers the fixed flag, which needs no parameter, and then the errors for a mirror parameter that
// is missing or has the wrong type.
TEST_F(ClipTest, MirrorFlagsAreCheckedWhenTheAssetIsRead) {
    // A state mirrored always, without a parameter.
    json always = json::parse(kMirrorDoc);
    // A reference into the document, so the two edits below change the controller that is
    // attached.
    auto& state = always["layers"][0]["stateMachine"]["states"][0];
    state.erase("mirrorParameter");
    state["mirror"] = true;
    Rig rig = MakeRig();
    Animator* a = Attach(rig.root, always);
    a->Evaluate(0.0f);
    // The clip lasts one second and does not loop, so this reads its last keys.
    a->Evaluate(1.0f);
    // The authored 0.4 with its sign turned.
    EXPECT_NEAR(rig.At("Hips")->localPosition().x, -0.4f, 1e-4f);
    // The curve belongs to the left foot, so its last value of 0.3 has to arrive on the right one.
    EXPECT_NEAR(rig.At("Hips/RightLeg/RightFoot")->localPosition().z, 0.3f, 1e-4f);
    EXPECT_NEAR(rig.At("Hips/LeftLeg/LeftFoot")->localPosition().z, 0.05f, 1e-4f)
        << "the left foot keeps its rest value";

    struct Case {
        const char* what;
        json parameters;
    };
    // Each entry replaces the parameter list while the state still names "Mirror", so the
    // reference fails first for want of a parameter and then for its type.
    const Case bad[] = {
        {"no such parameter", json::array()},
        {"not a Bool", json::parse(R"([{"name": "Mirror", "type": "Float"}])")},
    };
    for (const auto& c : bad) {
        json j = json::parse(kMirrorDoc);
        j["parameters"] = c.parameters;
        std::string error;
        EXPECT_FALSE(engine::AnimatorController::FromJson(j, &error)) << c.what;
        // The message has to name the field, so that whoever wrote the asset can find it.
        EXPECT_NE(error.find("mirrorParameter"), std::string::npos) << error;
    }
}

// ---- update modes, events, loading ---------------------------------------------------------

TEST_F(ClipTest, UnscaledAnimatorMovesAtTimeScaleZero) {
    // A curve without a path moves the object that carries the animator. One unit in one second
    // makes x equal to the time played.
    const json clip = json::parse(
        R"({"length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})");
    auto* scaledGo = GameObject::Create("scaled");
    auto* unscaledGo = GameObject::Create("unscaled");
    Attach(scaledGo, OneStateController(clip));
    Attach(unscaledGo, OneStateController(clip))->updateMode =
        engine::AnimatorUpdateMode::UnscaledTime;
    // One frame at normal speed moves both objects, which shows that the scaled one does work
    // before time is stopped.
    Frames(1);
    engine::Time::timeScale = 0.0f;
    Frames(30);
    // The scale is shared by the whole engine, so it is put back before the checks.
    engine::Time::timeScale = 1.0f;
    // The scaled object kept its single frame, 1/60; the other one played 1 + 30 frames, 31/60 or
    // about 0.517.
    EXPECT_NEAR(scaledGo->transform()->localPosition().x, 1.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(unscaledGo->transform()->localPosition().x, 31.0f / 60.0f, 1e-3f);
}

class SwingReceiver : public engine::Component {
public:
    std::string GetTypeName() const override { return "SwingReceiver"; }
    void OnSwing(int v) { calls.push_back(v); }
    // Keeps every argument received, so a test can tell a missing call from a repeated one.
    std::vector<int> calls;
};

TEST_F(ClipTest, ClipEventsAreTimedInSecondsOfTheClip) {
    // Ties the function name used in clips to the member function; the integer of the event
    // becomes its argument.
    engine::AnimationEvents::Register("OnSwing", &SwingReceiver::OnSwing);
    auto* go = GameObject::Create("batsman");
    auto* r = go->AddComponent<SwingReceiver>();
    Attach(go, OneStateController(json::parse(
                   R"({"length": 2, "events": [{"time": 1.5, "function": "OnSwing", "int": 7}],
                       "curves": [{"property": "localPosition.x", "keys": [[0, 0], [2, 1]]}]})")));
    // The event is at 1.5 s of a two-second clip, so nothing may have fired yet.
    Frames(80);  // 1.33 s
    EXPECT_TRUE(r->calls.empty());
    // 100 frames in all are 1.67 s, just past the event, which must have fired once with its 7.
    Frames(20);
    EXPECT_EQ(r->calls, std::vector<int>{7});
}

// A clip given as a string has to be found somewhere: loading fails without a resolver and
// succeeds with one.
TEST_F(ClipTest, NamedClipsComeFromTheAssetThenTheResolver) {
    json j = OneStateController("Clips/Wave");
    std::string error;
    EXPECT_FALSE(engine::AnimatorController::FromJson(j, &error));
    // The error quotes the name that was looked for.
    EXPECT_NE(error.find("Clips/Wave"), std::string::npos) << error;
    std::vector<std::string> asked;
    auto ctrl =
        engine::AnimatorController::FromJson(j, &error, [&](const std::string& path, std::string*) {
            // Records the requests, so the test can check that the resolver got the name unchanged
            // and was asked once.
            asked.push_back(path);
            return engine::AnimationClip::FromJson(json::parse(
                R"({"length": 3, "loop": true, "curves": [{"property": "localScale", "keys": [[0, [1,1,1]]]}]})"));
        });
    ASSERT_TRUE(ctrl) << error;
    EXPECT_EQ(asked, std::vector<std::string>{"Clips/Wave"});
    // The state takes its length and looping from the resolved clip, since the controller's JSON
    // gives neither.
    EXPECT_FLOAT_EQ(ctrl->layers[0].states[0].length, 3.0f);
    EXPECT_TRUE(ctrl->layers[0].states[0].loop);
}

// ---- what the loader and the validator reject ----------------------------------------------

struct BadClip {
    const char* name;
    const char* curve;
    // Only a part is compared, so the wording around it may change without breaking the cases.
    const char* message;  // part of the error
};
void PrintTo(const BadClip& c, std::ostream* os) { *os << c.name; }

class ClipRejected : public ClipTest, public ::testing::WithParamInterface<BadClip> {};

// Puts one bad curve in an otherwise valid controller, so the single problem expected can only
// come from that curve.
TEST_P(ClipRejected, WithAClearError) {
    const auto& c = GetParam();
    json j = OneStateController({{"curves", json::array({json::parse(c.curve)})}});
    auto problems = engine::AnimatorValidator::ValidateJson(j);
    // Stops the test when the count is wrong, since the next line reads the first problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.message), std::string::npos) << problems[0];
}

// The order case has a key at 1 followed by one at 0.5, and the size case gives two numbers where
// a position needs three. A rotation may not be animated by single quaternion components, though
// Euler angles may, as the sampling cases show.
INSTANTIATE_TEST_SUITE_P(
    Loader, ClipRejected,
    ::testing::Values(
        BadClip{"UnknownProperty", R"({"path": "Hips", "property": "localSkew", "keys": [[0, 1]]})",
                "unknown property \"localSkew\""},
        BadClip{"UnknownComponentProperty",
                R"({"path": "Hips", "property": "Gauge.pressure", "keys": [[0, 1]]})",
                "unknown property \"Gauge.pressure\""},
        BadClip{"WrongValueSize",
                R"({"path": "Hips", "property": "localPosition", "keys": [[0, [1, 2]]]})",
                "needs 3 numbers"},
        BadClip{"KeysOutOfOrder", R"({"property": "localPosition.x", "keys": [[1, 0], [0.5, 1]]})",
                "do not increase"},
        BadClip{"QuaternionByChannel", R"({"property": "localRotation.x", "keys": [[0, 0]]})",
                "cannot be animated by channel"},
        BadClip{"UnknownInterpolation",
                R"({"property": "localPosition.x", "interpolation": "Bouncy", "keys": [[0, 0]]})",
                "unknown interpolation"}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks a clip against a real hierarchy, which the JSON alone cannot do. The first and third
// curves fit it. The second takes the component Gauge for a child object, and the fourth asks for
// a gauge on the spine, while only the hips carry one.
TEST_F(ClipTest, ValidatorReportsPathsAndPropertiesTheHierarchyLacks) {
    Body body = MakeBody();
    body.hips->gameObject()->AddComponent<Gauge>();
    json j = OneStateController(json::parse(R"({"curves": [
        {"path": "Hips/Spine/RightArm", "property": "localEulerAngles.x", "keys": [[0, 1]]},
        {"path": "Hips/Gauge", "property": "localPosition.x", "keys": [[0, 1]]},
        {"path": "Hips", "property": "Gauge.level", "keys": [[0, 1]]},
        {"path": "Hips/Spine", "property": "Gauge.level", "keys": [[0, 1]]}]})"));
    auto problems = engine::AnimatorValidator::ValidateJson(j, *body.root);
    // The problems are expected in the order of the curves, so the missing path comes before the
    // missing component.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("\"Hips/Gauge\" does not exist"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("carries \"Gauge.level\""), std::string::npos) << problems[1];

    // At run time the missing child is logged once and the rest still moves.
    Animator* a = Attach(body.root, j);
    a->Evaluate(0.0f);
    a->Evaluate(0.1f);
    // A single key holds its value at any time, so the arm is at 1 degree although two other
    // curves have no target.
    EXPECT_NEAR(body.arm->localEulerAngles().x, 1.0f, 1e-3f);
}

}  // namespace
