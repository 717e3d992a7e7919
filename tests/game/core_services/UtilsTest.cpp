/*
 * Covers the general helpers: scene search, ray casts, angles, animation, text and number
 * conversion, shuffling, JSON, dates, folders and copying. Tests that create scene objects mostly
 * use a fixture that resets the shared engine around each test, while the pure functions need no
 * set-up. Many checks are tables of inputs and results, with SCOPED_TRACE naming the failing row.
 * Global state that a test changes, such as the frame time or the reachability override, is put
 * back before the test ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/DirectoryUtil.h"
#include "game/core/GetDate.h"
#include "game/core/JsonHelper.h"
#include "game/core/MultiKeyDictionary.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"

namespace cricket {
namespace {

using engine::GameObject;

// The engine is a single shared instance, so it is reset on both sides of a test: objects left by
// one would otherwise be there for the next.
class UtilsSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Instance().Reset(); }
    void TearDown() override { engine::Engine::Instance().Reset(); }

    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

TEST_F(UtilsSceneTest, FindChildGameObject) {
    // root -> a -> (target#1, b -> target#2), hidden(inactive) -> secret
    GameObject* root = GameObject::Create("root");
    // Both objects named "target" are under this node, one directly and one a level deeper, to fix
    // which of them wins.
    GameObject* a = Child(root, "a");
    GameObject* first = Child(a, "target");
    GameObject* b = Child(a, "b");
    Child(b, "target");
    GameObject* hidden = Child(root, "hidden");
    GameObject* secret = Child(hidden, "secret");
    hidden->SetActive(false);

    // The nearer of the two matches is returned.
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "target"), first);
    // The search includes the node it starts from.
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "root"), root);
    // The object itself was never switched off; its inactive parent is enough to hide it unless
    // the last argument asks for inactive objects too.
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "secret", false), nullptr);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "secret", true), secret);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "hidden", false), nullptr);
    EXPECT_EQ(Utils::FindChildGameObject(root->transform(), "Target"), nullptr);
    EXPECT_EQ(Utils::FindChildGameObject(nullptr, "a"), nullptr);
}

TEST_F(UtilsSceneTest, GetRayCastTranasfomCastsFromOneMetreAbove) {
    engine::Physics::Reset();
    // A virtual clock makes the step below advance by a fixed 0.02 instead of by real time.
    engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(0.02));
    GameObject* node = GameObject::Create("node");
    GameObject* wall = GameObject::Create("wall");
    // Centred at height 1 and 0.5 tall, the box covers heights 0.75 to 1.25. A ray from the node's
    // own height of 0 would pass under it.
    wall->transform()->SetPosition({0, 1, 5});
    wall->AddComponent<engine::BoxCollider>()->size = {4, 0.5f, 1};  // only at the ray's height
    engine::Engine::Instance().Step();

    EXPECT_EQ(Utils::GetRayCastTranasfom(node->transform(), {0, 0, 1}, 10.0f), wall->transform());
    // The near face is at z = 4.5, half the box's depth before its centre at 5, so a reach of 3
    // falls short where 10 arrives.
    EXPECT_EQ(Utils::GetRayCastTranasfom(node->transform(), {0, 0, 1}, 3.0f), nullptr);
    EXPECT_EQ(Utils::GetRayCastTranasfom(node->transform(), {0, 0, -1}, 10.0f), nullptr);
    // From here the ray starts at height 2, clear of the box's top at 1.25.
    node->transform()->SetPosition({0, 1, 0});  // the ray now passes above the wall
    EXPECT_EQ(Utils::GetRayCastTranasfom(node->transform(), {0, 0, 1}, 10.0f), nullptr);
    EXPECT_EQ(Utils::GetRayCastTranasfom(nullptr, {0, 0, 1}, 10.0f), nullptr);
    engine::Physics::Reset();
}

TEST_F(UtilsSceneTest, NetworkHelpers) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Http::Install();
    // The override replaces the real network state, so the result does not depend on the machine:
    // 0 reads as unreachable and 2 as reachable.
    engine::Http::SetReachabilityOverride(0);
    EXPECT_FALSE(Utils::IsNetReachable());
    engine::Http::SetReachabilityOverride(2);
    EXPECT_TRUE(Utils::IsNetReachable());
    engine::Http::SetReachabilityOverride(-1);

    EXPECT_TRUE(Utils::IsWWWNotDone(nullptr));
    // Nothing listens on port 1 of loopback: the request fails and counts as not done.
    auto request = engine::HttpRequest::Get("http://127.0.0.1:1/none")->Send();
    // Bounded to 500 rounds, so a request that never finishes fails the assertion below instead of
    // hanging the run.
    for (int i = 0; i < 500 && !request->isDone(); ++i) {
        engine::Http::PumpFor(10);
        engine::Engine::Instance().Step();
    }
    ASSERT_TRUE(request->isDone());
    // Capturing starts only after the request has finished, so the error found below was logged by
    // IsWWWNotDone itself.
    engine::LogCapture log;
    // True although the request has ended: a failed request counts the same as a pending or null
    // one.
    EXPECT_TRUE(Utils::IsWWWNotDone(request.get()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "http://127.0.0.1:1/none : "));
}

TEST(UtilsTest, ClampAngle) {
    struct Case {
        float angle, min, max, expected;
    };
    // Whole turns are taken off before clamping: 350 becomes -10 and stays inside the range, -400
    // becomes -40, and 181 becomes -179 instead of stopping at 180. An angle of 90 is already in
    // its short form and is cut to 30.
    const Case cases[] = {
        {350, -30, 30, -10}, {90, -30, 30, 30},      {-400, -360, 360, -40},
        {10, -30, 30, 10},   {181, -180, 180, -179},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(Utils::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

// The object turns toward its clamped rotation by deltaTime x inertia speed of the way.
TEST_F(UtilsSceneTest, ClampAnglesTurnsTowardTheClampedRotation) {
    // The fraction is the share of the way to the clamped rotation that a single call should
    // cover.
    struct Case {
        const char* what;
        engine::Vector3 start;
        float fraction;
        engine::Vector3 expected;
    };
    // x and y clamped to [-30, 30], z left free.
    const Case cases[] = {
        {"y beyond the range, the whole way", {0, 90, 0}, 1.0f, {0, 30, 0}},
        {"y beyond the range, half way", {0, 90, 0}, 0.5f, {0, 60, 0}},
        {"350 reads as -10: inside", {350, 0, 0}, 1.0f, {-10, 0, 0}},
        {"200 reads as -160: to the low end", {0, 200, 0}, 1.0f, {0, -30, 0}},
        {"no frame time: no turn", {0, 90, 0}, 0.0f, {0, 90, 0}},
        {"z is free", {0, 0, 120}, 1.0f, {0, 0, 120}},
    };
    GameObject* go = GameObject::Create("head");
    // Time::deltaTime is global, so it is saved here and restored after the loop for the tests
    // that follow.
    const float savedDelta = engine::Time::deltaTime;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        go->transform()->SetLocalEulerAngles(k.start);
        engine::Time::deltaTime = 0.25f;
        // The speed is chosen so that frame time times speed equals the fraction: for 0.5 it is 2,
        // and 0.25 x 2 gives half the way, from 90 to 60 with the limit at 30.
        Utils::ClampAngles(go->transform(), -30, 30, -30, 30, -360, 360, k.fraction / 0.25f);
        // Measures the angle between the two rotations, because the same rotation can be written
        // with different Euler angles, such as 350 and -10.
        EXPECT_LT(
            engine::Quat::Angle(go->transform()->localRotation(), engine::Quat::Euler(k.expected)),
            0.01f);
    }
    engine::Time::deltaTime = savedDelta;
    Utils::ClampAngles(nullptr, 0, 0, 0, 0, 0, 0, 1);  // nothing to turn
}

// Idle loops; a trigger fades to Wave over 0.25 s.
const char* kWaveGraph = R"({
  "parameters": [{"name": "Wave", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [{"to": "Wave", "conditions": [{"parameter": "Wave"}], "duration": 0.25}]},
    {"name": "Wave", "length": 1}
  ]}}]})";

TEST_F(UtilsSceneTest, PlayAnimationIfNotPlayingLeavesARunningClipAlone) {
    std::string error;
    auto graph = engine::AnimatorController::FromJson(nlohmann::json::parse(kWaveGraph), &error);
    ASSERT_TRUE(graph) << error;
    GameObject* go = GameObject::Create("umpire");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(graph);
    // The zero-length evaluation comes first so that the graph is in its entry state; the next one
    // then brings Idle to 0.5.
    animator->Evaluate(0.0f);
    animator->Evaluate(0.5f);

    Utils::PlayAnimationIfNotPlaying(animator, "Idle");
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Idle lasts one second, so 0.5 plus 0.1 gives 0.6. A restart would have left it near 0.1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f)
        << "the running clip is not restarted";

    // A fade already heading for the clip goes on.
    animator->SetTrigger("Wave");
    // 0.1 s into the fade of 0.25 s. The next evaluation makes it 0.15, still fading, and the one
    // after 0.35, which is past the end.
    animator->Evaluate(0.1f);
    ASSERT_TRUE(animator->IsInTransition(0));
    Utils::PlayAnimationIfNotPlaying(animator, "Wave");
    animator->Evaluate(0.05f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Evaluate(0.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));

    // Another clip is faded to.
    Utils::PlayAnimationIfNotPlaying(animator, "Idle");
    animator->Evaluate(0.1f);
    // The graph has no transition from Wave back to Idle, so this fade can only come from the call
    // above.
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).duration, Utils::kClipFadeSeconds);
    // Adds a full fade length to the 0.1 s already spent, which takes the fade past its end
    // whatever the constant is.
    animator->Evaluate(Utils::kClipFadeSeconds);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Nothing to play on.
    Utils::PlayAnimationIfNotPlaying(nullptr, "Idle");
    // The overload for a transform must cope with an object that has no Animator.
    Utils::PlayAnimationIfNotPlaying(GameObject::Create("bare")->transform(), "Idle");
}

// The tolerance is in hundredths of a channel's range, and a difference must stay below it. The
// first pair differs by 40 in red and green and passes at 50, while the second differs by exactly
// 50 and fails. Alpha takes no part: 1 against 0 still matches. Without a tolerance argument, a
// difference of 0.1 passes and one of 2 does not.
TEST(UtilsTest, ColorCompare) {
    engine::Color a(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_TRUE(Utils::ColorCompare(a, engine::Color(0.9f, 0.1f, 0.5f, 0.0f), 50));
    EXPECT_FALSE(Utils::ColorCompare(a, engine::Color(1.0f, 0.5f, 0.5f), 50));
    EXPECT_TRUE(Utils::ColorCompare(a, engine::Color(0.501f, 0.5f, 0.5f, 0.2f)));
    EXPECT_FALSE(Utils::ColorCompare(a, engine::Color(0.52f, 0.5f, 0.5f)));
}

TEST(UtilsTest, NumberConversions) {
    // Digits are cut off, not rounded: rounding would give 1.235. The negative case shows that the
    // cut goes toward zero.
    EXPECT_FLOAT_EQ(Utils::CropDecimalsToThreeDecimals(1.23456f), 1.234f);
    EXPECT_FLOAT_EQ(Utils::CropDecimalsToThreeDecimals(-1.23456f), -1.234f);
    // The integer form counts thousandths, so 0.5 becomes 500, and 1250 turns back into 1.25.
    EXPECT_EQ(Utils::ConvertFloatToInt(0.5f), 500);
    EXPECT_FLOAT_EQ(Utils::ConvertIntToFloat(1250), 1.25f);
}

TEST(UtilsTest, GetValueFromString) {
    struct Case {
        const char* data;
        const char* key;
        const char* expected;
    };
    // A missing key, an item without a separator and empty data all give empty text. When several
    // items answer to the key, the last one wins: for "b" in "b=1,ab=3", the item "ab=3" answers
    // too and gives 3. A second separator ends the value, so "a=1=9" yields 1.
    const Case cases[] = {
        {"a=1,b=2", "b", "2"},  {"a=1,b=2", "z", ""},    {"a=1,b", "b", ""}, {"ab=1,b=2", "b", "2"},
        {"b=1,ab=3", "b", "3"}, {"a=1=9,c=2", "a", "1"}, {"", "a", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.data) + " / " + c.key);
        EXPECT_EQ(Utils::GetValueFromString(c.data, c.key, ',', '='), c.expected);
    }
}

TEST(UtilsTest, EnumTryParse) {
    struct Case {
        const char* text;
        bool ok;
        GameMode mode;
    };
    // Case is ignored but spaces count: "quick play" becomes "quick_play", which is no member,
    // whereas "quickplay" is one. Numbers are refused even though members have them.
    const Case cases[] = {
        {"QuickPlay", true, GameMode::QuickPlay},
        {"quickplay", true, GameMode::QuickPlay},
        {"quick play", false, GameMode::None},
        {"Test Match", false, GameMode::None},
        {"TESTMATCH", true, GameMode::TestMatch},
        {"", false, GameMode::None},
        {"5", false, GameMode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a mode that no row expects, so the check shows that a failed parse overwrites
        // the output with None.
        GameMode m = GameMode::Tournament;
        EXPECT_EQ(Utils::EnumTryParse(c.text, m), c.ok);
        EXPECT_EQ(m, c.mode);
    }
    // Spaces become underscores, which member names may contain.
    BallLength len{};
    EXPECT_TRUE(Utils::EnumTryParse("good length", len));
    EXPECT_EQ(len, BallLength::GOOD_LENGTH);
}

TEST(UtilsTest, ShufflesArePermutationsAndUniformOnTwo) {
    // The fixed seed makes every run draw the same numbers, so the statistical check below cannot
    // fail at random.
    std::mt19937 rng(7);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    Utils::Shuffle(v, rng);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // Sorting must bring back the original list, which shows that nothing was lost or doubled.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    int swapped = 0;
    const int rounds = 4000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> two{0, 1};
        Utils::ShuffleMe(two, rng);
        if (two[0] == 1) ++swapped;
    }
    // A fair shuffle swaps about 2000 times out of 4000, and 400 either way is allowed. One that
    // always or never swapped would give 4000 or 0.
    EXPECT_NEAR(swapped, rounds / 2, rounds / 10);

    // Empty and one-element lists must pass through unharmed, here with the overloads that take no
    // generator.
    std::vector<int> empty;
    Utils::Shuffle(empty);
    Utils::ShuffleMe(empty);
    std::vector<int> one{3};
    Utils::ShuffleMe(one);
    EXPECT_EQ(one, std::vector<int>{3});
}

TEST(UtilsTest, JsonHelperAcceptsObjectsOnly) {
    EXPECT_FALSE(JsonHelper::ConvertStringToJsonNode(""));
    // Valid JSON, yet refused because its top level is an array.
    EXPECT_FALSE(JsonHelper::ConvertStringToJsonNode("[1,2]"));
    EXPECT_FALSE(JsonHelper::ConvertStringToJsonNode("{\"a\":"));
    auto j = JsonHelper::ConvertStringToJsonNode("{\"a\": 3}");
    ASSERT_TRUE(j);
    EXPECT_EQ((*j)["a"], 3);
}

TEST(UtilsTest, MultiKeyDictionary) {
    MultiKeyDictionary<std::string, int, std::string> d;
    // Asking for a pair is harmless on an absent outer key, unlike the subscript below, which
    // inserts one.
    EXPECT_FALSE(d.ContainsKey("x", 1));
    EXPECT_TRUE(d["x"].empty());  // reading adds an empty inner map
    EXPECT_TRUE(d.ContainsKey("x"));
    // The outer key now exists, but its inner map is empty, so the pair is still absent.
    EXPECT_FALSE(d.ContainsKey("x", 1));
    d["x"][1] = "one";
    EXPECT_TRUE(d.ContainsKey("x", 1));
    EXPECT_FALSE(d.ContainsKey("y", 1));
}

TEST(UtilsTest, GetDateParsesExactlyOrGivesNow) {
    using namespace std::chrono;
    // The single digit after the point is tenths of a second, so .8 means 800 milliseconds.
    LocalDateTime t = GetDate::GetCurrentTime("2026-03-04 05:06:07.8");
    EXPECT_EQ(
        t, local_days(year(2026) / 3 / 4) + hours(5) + minutes(6) + seconds(7) + milliseconds(800));

    // The day comes first in this pattern: the result is 4 March, not 3 April.
    LocalDateTime custom = GetDate::GetCurrentTime("04/03/2026", "dd/MM/yyyy");
    EXPECT_EQ(custom, local_days(year(2026) / 3 / 4));

    // The default pattern wants exactly one digit of fraction, so none and two both fail. Dates
    // and hours that do not exist, such as 30 February and 25 o'clock, are refused rather than
    // carried over.
    for (const char* bad : {"not a date", "2026-03-04 05:06:07", "2026-03-04 05:06:07.89",
                            "2026-02-30 05:06:07.8", "2026-03-04 25:06:07.8", ""}) {
        SCOPED_TRACE(bad);
        LocalDateTime out;
        EXPECT_FALSE(GetDate::TryParseExact(bad, GetDate::Pattern, out));
        // The fallback is the current time, which moves on, so the result is checked against
        // readings taken before and after the call.
        LocalDateTime before = GetDate::Now();
        LocalDateTime got = GetDate::GetCurrentTime(bad);
        EXPECT_GE(got, before);
        EXPECT_LE(got, GetDate::Now());
    }
}

TEST(UtilsTest, DirectoryUtil) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that share the temporary folder apart.
    fs::path root = fs::temp_directory_path() / ("coresvc_dir_" + std::to_string(::getpid()));
    std::string dir = (root / "a/b").string();
    // Neither level exists yet, so the call has to create the parent as well.
    EXPECT_TRUE(DirectoryUtil::EnsureDirExists(dir));
    EXPECT_TRUE(fs::is_directory(dir));
    // A folder does not count as a file, even though the path exists.
    EXPECT_FALSE(DirectoryUtil::CheckFileExists(dir));
    { std::ofstream(root / "a/b/f.txt") << "x"; }
    // The stream above was a temporary that closed at the end of its statement, so the file is
    // complete on disk.
    EXPECT_TRUE(DirectoryUtil::CheckFileExists((root / "a/b/f.txt").string()));
    // The folder still holds subfolders and a file, so the deletion has to be recursive.
    DirectoryUtil::DeleteDirIfExists(root.string());
    EXPECT_FALSE(fs::exists(root));
    DirectoryUtil::DeleteDirIfExists(root.string());  // absent: nothing happens
}

}  // namespace
}  // namespace cricket

namespace {
// The virtual destructor makes the type polymorphic, so an object's real class can be found
// through a Kit pointer.
struct Kit {
    virtual ~Kit() = default;
    int size = 0;
};
struct Bat : Kit {
    std::string maker;
};
// A sibling of Bat: both can be held as Kit, but neither may be copied into the other.
struct Ball : Kit {
    int seam = 0;
};
// A component's base cannot be assigned: it copies its own fields.
class Scorer : public engine::Component {
public:
    int runs = 0;
    // Takes over only the score; the base part, with the link to the owning object, stays as it
    // was.
    void CopyFieldsFrom(const Scorer& o) { runs = o.runs; }
};
}  // namespace

TEST(UtilsCopy, CopiesOnlyBetweenObjectsOfTheSameClass) {
    Bat a, b;
    b.size = 5;
    b.maker = "Marlow";
    // Both sides are held as base pointers, so the copy has to go by the objects' real class and
    // not by the declared one.
    Kit* target = &a;
    const Kit* source = &b;
    // On success the result is the target itself, and fields of the base and of the derived class
    // are both copied.
    EXPECT_EQ(cricket::Utils::GetCopyOf<Bat>(target, source), &a);
    EXPECT_EQ(a.maker, "Marlow");
    EXPECT_EQ(a.size, 5);
    Ball c;
    c.seam = 3;
    const Kit* other = &c;
    EXPECT_EQ(cricket::Utils::GetCopyOf<Bat>(target, other), nullptr);
    // Naming the shared base is refused although both objects are bats: copying only the Kit part
    // would leave a half-updated target.
    EXPECT_EQ(cricket::Utils::GetCopyOf<Kit>(target, source), nullptr) << "not the objects' class";

    // This test has no fixture, so it resets the engine itself before and after using scene
    // objects.
    engine::Engine::Instance().Reset();
    auto* go = engine::GameObject::Create("scorer");
    auto* s1 = go->AddComponent<Scorer>();
    auto* s2 = go->AddComponent<Scorer>();
    s2->runs = 44;
    engine::Component* t = s1;
    const engine::Component* f = s2;
    EXPECT_EQ(cricket::Utils::GetCopyOf<Scorer>(t, f), s1);
    EXPECT_EQ(s1->runs, 44);
    // The target still belongs to its object after the copy.
    EXPECT_EQ(s1->gameObject(), go);
    engine::Engine::Instance().Reset();
}

TEST(UtilsCopy, PacketBytesCarryOnlyPackets) {
    using namespace cricket::GameEvents::NetworkEvents;
    engine::Debug::SetConsoleEnabled(false);
    ReadyToPlayPacket ready(103);
    ready.id = 7;
    const auto bytes = cricket::Utils::ObjectToByteArray(&ready);
    ASSERT_FALSE(bytes.empty());
    // The bytes determine which packet class is rebuilt; the result arrives as a base pointer and
    // the cast confirms the class.
    auto back =
        std::dynamic_pointer_cast<ReadyToPlayPacket>(cricket::Utils::ByteArrayToObject(bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->equippedBatID, 103);
    EXPECT_EQ(back->id, 7);
    // Null turns into empty bytes, and empty bytes turn back into null at the end of the test.
    EXPECT_TRUE(cricket::Utils::ObjectToByteArray(nullptr).empty());
    // Half a packet must be recognised as incomplete and give null, not a partly filled object.
    auto cut = bytes;
    cut.resize(cut.size() / 2);
    EXPECT_EQ(cricket::Utils::ByteArrayToObject(cut), nullptr);
    EXPECT_EQ(cricket::Utils::ByteArrayToObject({}), nullptr);
}
