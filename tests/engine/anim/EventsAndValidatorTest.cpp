/*
 * Checks clip events, the controller validator and controller loading, with graphs given as JSON
 * text. The event tests build an animator from kClips, put receivers on its object, step it and
 * compare the calls the receivers recorded. The validator tests use kGood, once as it stands and
 * then with one piece of text replaced per case, looking for a fragment of the reported problem.
 * The last test writes kGood to a temporary bundle and loads it, directly and as the base of other
 * controllers. Both fixtures register names in SetUp, before a test body uses a graph.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AnimFixture.h"
#include "engine/anim/AnimatorValidator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"

using engine::Animator;

namespace {

// ---- animation events ----------------------------------------------------------------------

class Bowler : public engine::Component {
public:
    void RunCompleted() { calls.push_back("RunCompleted"); }
    void ReleaseBall(int n) { calls.push_back("ReleaseBall " + std::to_string(n)); }
    // std::to_string(1.5f) gives "1.500000"; its first four characters are the "1.50" in the
    // expected lists.
    void Move(float f) { calls.push_back("Move " + std::to_string(f).substr(0, 4)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    std::vector<std::string> calls;
};

class Thrower : public engine::Component {
public:
    void ReleaseBall(int) { throw std::runtime_error("boom"); }
};

// Event times are fractions of the clip: with length 2, ReleaseBall at 0.5 falls one second in.
// RunUp lists its events as 0.9, 0.0, 0.5, so firing in list order would fail the tests.
const char* kClips = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "RunUp", "states": [
    {"name": "RunUp", "length": 2, "loop": true, "events": [
       {"time": 0.9, "function": "Move", "float": 1.5},
       {"time": 0.0, "function": "RunCompleted"},
       {"time": 0.5, "function": "ReleaseBall", "int": 3}],
     "transitions": [{"to": "Once", "conditions": [{"parameter": "Go"}]}]},
    {"name": "Once", "length": 1, "events": [{"time": 0.25, "function": "Say", "string": "hi"},
                                             {"time": 0.5, "function": "Unheard"}]}
  ]}}]})";

class AnimEvents : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        engine::AnimationEvents::Register<Bowler>("RunCompleted", &Bowler::RunCompleted);
        engine::AnimationEvents::Register<Bowler>("ReleaseBall", &Bowler::ReleaseBall);
        engine::AnimationEvents::Register<Bowler>("Move", &Bowler::Move);
        engine::AnimationEvents::Register<Bowler>("Say", &Bowler::Say);
        // Shares its name with Bowler's method; both must stay registered, since one event has to
        // reach both classes on the same object.
        engine::AnimationEvents::Register<Thrower>("ReleaseBall", &Thrower::ReleaseBall);
    }
};

TEST_F(AnimEvents, FireOncePerPassInTimeOrderAcrossLoops) {
    Animator* a = Make(kClips);
    auto* bowler = a->gameObject()->AddComponent<Bowler>();
    // A receiver of the same class on another object must hear nothing.
    auto* elsewhere = engine::GameObject::Create("other")->AddComponent<Bowler>();
    a->Evaluate(0.0f);
    for (int i = 0; i < 10; ++i) a->Evaluate(0.25f);  // 2.5 s of a 2 s loop: normalised 0 .. 1.25
    // RunCompleted appears twice because its time 0.0 comes round again at 1.0; the second
    // ReleaseBall would need 1.5.
    const std::vector<std::string> loop = {"RunCompleted", "ReleaseBall 3", "Move 1.50",
                                           "RunCompleted"};
    EXPECT_EQ(bowler->calls, loop);
    EXPECT_TRUE(elsewhere->calls.empty());

    // One long step over a loop boundary keeps the order in which the times were passed.
    bowler->calls.clear();
    // Passes 1.5, 1.9 and 2.0, so RunCompleted comes last here although its time within the clip
    // is the lowest.
    a->Evaluate(2.0f);  // 1.25 .. 2.25
    const std::vector<std::string> wrap = {"ReleaseBall 3", "Move 1.50", "RunCompleted"};
    EXPECT_EQ(bowler->calls, wrap);
    // A step longer than the clip fires each event once.
    bowler->calls.clear();
    // Goes from 2.25 to 4.75, which passes seven event times, yet each of the three events is
    // called just once.
    a->Evaluate(5.0f);
    EXPECT_EQ(bowler->calls.size(), 3u);
}

TEST_F(AnimEvents, NonLoopingClipFiresOnceAndMissingReceiverWarnsOnce) {
    Animator* a = Make(kClips);
    auto* bowler = a->gameObject()->AddComponent<Bowler>();
    a->Evaluate(0.0f);
    a->SetTrigger("Go");
    a->Evaluate(0.01f);
    // Drops what RunUp fired before the switch, leaving only calls made while Once plays.
    bowler->calls.clear();
    engine::LogCapture log;
    // Say lies at 0.25 and must not repeat at 1.25 or 2.25, although normalizedTime keeps growing
    // to about 3 on a clip that does not loop. The 2.9 bound below leaves room for float rounding
    // over thirty steps.
    for (int i = 0; i < 30; ++i) a->Evaluate(0.1f);  // three clip lengths
    const std::vector<std::string> once = {"Say hi"};
    EXPECT_EQ(bowler->calls, once);
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.9f);
    EXPECT_EQ(log.Count("'Unheard'"), 1);
}

TEST_F(AnimEvents, ThrowingReceiverIsLoggedAndTheOthersStillRun) {
    Animator* a = Make(kClips);
    a->gameObject()->AddComponent<Thrower>();
    auto* bowler = a->gameObject()->AddComponent<Bowler>();
    engine::LogCapture log;
    a->Evaluate(0.0f);
    // 1.1 s of a 2 s clip is 0.55: past ReleaseBall at 0.5, where Thrower throws, and short of
    // Move at 0.9.
    a->Evaluate(1.1f);
    EXPECT_EQ(bowler->calls.size(), 2u);  // RunCompleted, ReleaseBall
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

// A receiver that takes its own object away in the middle of a clip.
class SelfDestroyer : public engine::Component {
public:
    // The object goes while this method and the animator's evaluation are still on the call stack,
    // so the animator must not touch its own state after the call returns.
    void RunCompleted() { engine::DestroyImmediate(gameObject()); }
};

TEST_F(AnimEvents, ReceiverDestroyingTheObjectStopsTheEvaluationSafely) {
    engine::AnimationEvents::Register<SelfDestroyer>("RunCompleted", &SelfDestroyer::RunCompleted);
    Animator* a = Make(kClips);
    a->gameObject()->AddComponent<SelfDestroyer>();
    Frames(3);  // the first clip event destroys the object; later frames find nothing
    // Searches the scene because the pointer `a` is dangling once its object has been destroyed.
    EXPECT_EQ(engine::FindObjectOfType<Animator>(), nullptr);
}

// ---- validator -----------------------------------------------------------------------------

class Registered : public engine::StateMachineBehaviour {};

// The cases in kFaults find their text here by exact match, spacing included, so a change of
// layout or wording can break them. Replayed has no transition leading to it and is accepted only
// through playedFromCode. Signal is a nested machine: a transition to it arrives at its entry
// state, Arm.
const char* kGood = R"({
  "type": "AnimatorController", "name": "Umpire",
  "parameters": [{"name": "Score", "type": "Int"}, {"name": "FreeHit", "type": "Bool"},
                 {"name": "Skip", "type": "Trigger"}, {"name": "Variation", "type": "Float"}],
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle",
    "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "Skip"}]}],
    "states": [
      {"name": "Idle", "behaviours": [{"type": "Registered"}], "transitions": [
        {"to": "Four", "conditions": [{"parameter": "Score", "mode": "Equals", "threshold": 4}]},
        {"to": "Signal", "conditions": [{"parameter": "FreeHit"}]}]},
      {"name": "Four", "events": [{"time": 0.9, "function": "QuitState"}],
       "transitions": [{"to": "Idle", "hasExitTime": true}]},
      {"name": "Replayed", "playedFromCode": true}],
    "stateMachines": [{"name": "Signal", "entry": "Arm", "states": [
      {"name": "Arm", "transitions": [{"exit": true, "conditions": [{"parameter": "Variation", "mode": "Greater", "threshold": 0.5}]}]}]}]
  }}]})";

class Umpire : public engine::Component {
public:
    void QuitState() {}
};

struct ValidatorCase {
    // Becomes part of the gtest name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    const char* from;  // text in kGood to replace
    const char* to;
    const char* problem;  // expected fragment of a reported problem
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValidatorCase; without it a failure prints the struct's raw bytes.
void PrintTo(const ValidatorCase& c, std::ostream* os) { *os << c.name; }

class Validator : public AnimTest, public ::testing::WithParamInterface<ValidatorCase> {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // kGood names this class and QuitState; if either were unregistered, the sound graph
        // itself would be reported.
        engine::StateBehaviourRegistry::Instance().Register<Registered>("Registered");
        engine::AnimationEvents::Register<Umpire>("QuitState", &Umpire::QuitState);
    }
};

TEST_F(Validator, AcceptsASoundGraph) {
    auto problems = engine::AnimatorValidator::ValidateJson(nlohmann::json::parse(kGood));
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_P(Validator, RejectsAFault) {
    std::string text = kGood;
    const auto& c = GetParam();
    auto at = text.find(c.from);
    // Stops a case whose text is no longer in kGood; replace() at npos would throw. Only the first
    // match is edited.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    auto problems = engine::AnimatorValidator::ValidateJson(nlohmann::json::parse(text));
    std::string all;
    // One edit may cause several problems, so they are joined and the expected fragment may stand
    // in any of them.
    for (auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(c.problem), std::string::npos) << all;
}

// Each edit breaks one rule. Score is an Int and may use Equals, while Variation is a Float and
// may not. Sending Idle's FreeHit transition to Four removes the only way into Signal, so Arm
// becomes unreachable. Four's way back to Idle has no conditions, so with hasExitTime false
// nothing can fire it.
const ValidatorCase kFaults[] = {
    {"undeclared_parameter", R"("parameter": "FreeHit")", R"("parameter": "FreeHitt")",
     "undeclared parameter \"FreeHitt\""},
    {"wrong_kind_for_mode", R"("parameter": "FreeHit")",
     R"("parameter": "FreeHit", "mode": "Greater")", "cannot test Bool parameter \"FreeHit\""},
    {"equals_on_a_float", R"("mode": "Greater", "threshold": 0.5)",
     R"("mode": "Equals", "threshold": 0.5)", "cannot test Float"},
    {"unregistered_behaviour", R"({"type": "Registered"})", R"({"type": "NoSuchState"})",
     "behaviour class \"NoSuchState\" is not registered"},
    {"unregistered_event_method", R"("function": "QuitState")", R"("function": "QuitStat")",
     "event method \"QuitStat\" is not registered"},
    {"unreachable_state", R"(, "playedFromCode": true)", "",
     "\"Base Layer.Replayed\" cannot be reached"},
    {"unreachable_through_a_removed_transition",
     R"({"to": "Signal", "conditions": [{"parameter": "FreeHit"}]})",
     R"({"to": "Four", "conditions": [{"parameter": "FreeHit"}]})",
     "\"Base Layer.Signal.Arm\" cannot be reached"},
    {"transition_that_never_fires", R"("hasExitTime": true)", R"("hasExitTime": false)",
     "never fires"},
    {"missing_entry_state", R"("entry": "Idle")", R"("entry": "Idel")",
     "entry state \"Idel\" does not exist"},
    {"unknown_destination", R"({"to": "Idle", "hasExitTime": true})",
     R"({"to": "Gone", "hasExitTime": true})", "destination \"Gone\" does not exist"},
    {"undeclared_parameter_kind", R"("type": "Trigger")", R"("type": "Pulse")",
     "unknown parameter type"},
};
// Gives names such as Anim/Validator.RejectsAFault/unreachable_state in place of an index.
INSTANTIATE_TEST_SUITE_P(Anim, Validator, ::testing::ValuesIn(kFaults),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(AnimTest, ControllersLoadThroughTheAssetDatabaseAndMalformedOnesAreRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("anim_assets_" + std::to_string(::getpid()));
    fs::create_directories(dir / "bundle" / "States");
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before loading starts.
        std::ofstream(dir / "bundle" / "States" / "GameStatesController.json") << kGood;
        std::ofstream(dir / "bundle" / "States" / "Broken.json") << R"({"layers": "x"})";
        // Restatements of the good graph: one changed field, then two faults.
        std::ofstream(dir / "bundle" / "States" / "Quick.json") << R"({"name": "Quick",
            "base": "States/GameStatesController", "overrides": [
            {"state": "Idle", "behaviour": "Registered", "fields": {"flag": false}}]})";
        std::ofstream(dir / "bundle" / "States" / "NoState.json") << R"({
            "base": "States/GameStatesController", "overrides": [
            {"state": "Gone", "behaviour": "Registered", "fields": {"flag": false}}]})";
        std::ofstream(dir / "bundle" / "States" / "NoBase.json") << R"({"base": "States/Nope"})";
    }
    engine::Assets::Reset();
    ASSERT_TRUE(
        engine::Assets::RegisterBundle("GameModeStateControllers", (dir / "bundle").string()));
    engine::LogCapture log;
    auto c =
        engine::LoadAnimatorController("GameModeStateControllers", "States/GameStatesController");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "Umpire");
    // Compares pointers: a second load must return the same object, which is why an override may
    // not write into its base.
    EXPECT_EQ(c, engine::LoadAnimatorController("GameModeStateControllers",
                                                "States/GameStatesController"));

    auto* go = engine::ObjectBuilder::BuildAndWake(
        nlohmann::json::parse(R"({"name": "GameStatesController",
        "components": [{"type": "Animator", "updateMode": "UnscaledTime",
                        "controller": {"bundle": "GameModeStateControllers", "path": "States/GameStatesController"}}]})"),
        nullptr, nullptr);
    auto* a = go->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The bundle and path in the component's JSON must lead to that same shared controller.
    EXPECT_EQ(a->runtimeAnimatorController(), c);
    EXPECT_EQ(a->updateMode, engine::AnimatorUpdateMode::UnscaledTime);

    auto quick = engine::LoadAnimatorController("GameModeStateControllers", "States/Quick");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->name, "Quick");
    // If Idle is missing this returns a null value, which equals neither object expected below, so
    // the comparison fails.
    auto idleFields = [](const engine::AnimatorController& m) {
        for (const auto& st : m.layers[0].states)
            if (st.name == "Idle") return st.behaviours.at(0).fields;
        return nlohmann::json();
    };
    // Idle's behaviour has no fields in kGood, so the flag can only come from the override.
    EXPECT_EQ(idleFields(*quick), nlohmann::json::parse(R"({"flag": false})"));
    EXPECT_EQ(idleFields(*c), nlohmann::json::object()) << "the base stays as it is";
    // An override that matches nothing refuses the whole controller; it is not skipped to return
    // the plain base.
    EXPECT_EQ(engine::LoadAnimatorController("GameModeStateControllers", "States/NoState"),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "override: no Registered in state Gone"));
    EXPECT_EQ(engine::LoadAnimatorController("GameModeStateControllers", "States/NoBase"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "base \"States/Nope\" Missing"));

    EXPECT_EQ(engine::LoadAnimatorController("GameModeStateControllers", "States/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"layers\" is not a list"));
    EXPECT_EQ(engine::LoadAnimatorController("States/NoSuchMachine"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be loaded: Missing"));
    // A path that climbs out with ".." is reported as Refused, distinct from the Missing of an
    // absent file.
    EXPECT_EQ(engine::LoadAnimatorController("../outside"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be loaded: Refused"));
    // A root that is an array yields null, not an exception.
    EXPECT_EQ(engine::AnimatorController::FromJson(nlohmann::json::parse("[1]")), nullptr);
    engine::Assets::Reset();
    fs::remove_all(dir);
}

}  // namespace
