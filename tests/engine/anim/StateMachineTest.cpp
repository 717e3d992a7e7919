/*
 * Builds animators from inline JSON controllers, drives them and checks the states, transitions,
 * parameters and callbacks that come out. A table of small scripts covers triggers and conditions
 * by running whole frames, while most other tests step Evaluate with chosen deltas, so that times
 * can be checked to the step. Logging behaviours write to a shared journal, which the tests
 * compare in order and clear when only later entries matter. Triggers, Play and code fades are
 * requests that take effect at the next evaluation, so checks of their effect come after one.
 */
#include <sstream>

#include "AnimFixture.h"
#include "engine/time/Time.h"

using engine::Animator;

namespace {

// ---- triggers and conditions: a match-flow graph driven by a small script ------------------

const char* kMatchFlow = R"({
  "type": "AnimatorController", "name": "MatchFlow",
  "parameters": [{"name": "IsCompleted", "type": "Trigger"},
                 {"name": "FieldingPreset", "type": "Trigger"},
                 {"name": "PlayerOut", "type": "Bool"},
                 {"name": "Score", "type": "Int"}],
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Initial", "states": [
    {"name": "Initial", "transitions": [{"to": "GamePlay", "conditions": [{"parameter": "IsCompleted"}]}]},
    {"name": "GamePlay", "behaviours": [{"type": "LoggingBehaviour", "label": "GamePlay"}], "transitions": [
      {"to": "FieldingPreset", "conditions": [{"parameter": "IsCompleted"}, {"parameter": "FieldingPreset"}]},
      {"to": "Umpire", "conditions": [{"parameter": "IsCompleted"}, {"parameter": "PlayerOut", "mode": "If"}]},
      {"to": "Boundary", "conditions": [{"parameter": "IsCompleted"}, {"parameter": "Score", "mode": "Greater", "threshold": 3}]},
      {"to": "BallData", "conditions": [{"parameter": "IsCompleted"}]}]},
    {"name": "FieldingPreset", "transitions": [{"to": "GamePlay", "conditions": [{"parameter": "IsCompleted"}]}]},
    {"name": "Umpire", "behaviours": [{"type": "CompleteOnEnter"}],
     "transitions": [{"to": "GamePlay", "conditions": [{"parameter": "IsCompleted"}]}]},
    {"name": "Boundary", "transitions": [{"to": "BallData", "conditions": [{"parameter": "IsCompleted"}]}]},
    {"name": "BallData", "transitions": [{"to": "GamePlay", "conditions": [{"parameter": "IsCompleted"}]}]}
  ]}}]})";

// Passed to Current together with the animator. It holds the six states of the graph above, so a
// state added there has to be listed here before a script can check for it.
const std::vector<std::string> kFlowStates = {"Initial", "GamePlay", "FieldingPreset",
                                              "Umpire",  "Boundary", "BallData"};

// Sets "IsCompleted" as soon as its state is entered, as a pass-through state does.
class CompleteOnEnter : public engine::StateMachineBehaviour {
public:
    // The trigger is set while the state is being entered, and the transition out of Umpire reads
    // it at the next evaluation, so the state lasts one frame instead of being skipped within the
    // same one.
    void OnStateEnter(Animator* a, const engine::AnimatorStateInfo&, int) override {
        a->SetTrigger("IsCompleted");
    }
};

// One script and its name. The name becomes the last part of the test's name, so it must be unique
// in the table and hold only letters, digits and underscores.
struct ScriptCase {
    const char* name;
    // "T x": set trigger x; "R x": reset trigger x; "B x 0|1": bool; "I x n": int; "F": one frame;
    // "= S": current state is S; "? x 0|1": trigger x still set (read through a transition-free
    // probe).
    std::vector<std::string> script;
};
// GoogleTest finds this by argument lookup and prints the case name in messages; without it the
// struct would show as raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// Joins the animator fixture with a parameter, so one test body runs once per row of the table
// below.
class Triggers : public AnimTest, public ::testing::WithParamInterface<ScriptCase> {};

// Runs the script one command at a time against a new match-flow animator. "B PlayerOut 1" splits
// into op "B", name "PlayerOut" and value 1, which sets the bool to true. Setting a parameter
// passes no time, so a script needs an "F" between a trigger and the "=" check that expects its
// effect.
TEST_P(Triggers, Script) {
    // Registered before Make because the graph names this class as a string in the Umpire state.
    engine::StateBehaviourRegistry::Instance().Register<CompleteOnEnter>("CompleteOnEnter");
    Animator* a = Make(kMatchFlow);
    int line = 0;
    for (const auto& cmd : GetParam().script) {
        // Counted from 1, so the step in a message is the position of the command in its script.
        ++line;
        std::istringstream in(cmd);
        std::string op, name;
        // Starts at 0 because a command such as "T IsCompleted" has no third word: the read then
        // fails at the end of the stream and leaves the value as it was.
        int value = 0;
        in >> op >> name >> value;
        if (op == "T")
            a->SetTrigger(name);
        else if (op == "R")
            a->ResetTrigger(name);
        else if (op == "B")
            a->SetBool(name, value != 0);
        else if (op == "I")
            a->SetInteger(name, value);
        else if (op == "F")
            Frames(1);
        else if (op == "=")
            EXPECT_EQ(Current(a, kFlowStates), name) << "step " << line << ": " << cmd;
        else
            FAIL() << "bad script line " << cmd;
    }
}

// The conditions of a transition must hold together, and a state's transitions are tried in the
// order listed. GamePlay keeps its plain IsCompleted exit last, so BallData is reached only when
// the earlier ones do not hold. In the bool and int case Score 4 is above the threshold 3 and
// leads to Boundary. When GamePlay is left for the last time Score is still 4, but PlayerOut is
// now 1 and Umpire stands before Boundary, so Umpire wins.
const ScriptCase kTriggerCases[] = {
    {"entry_state_waits_then_leaves_on_first_trigger",
     {"F", "F", "F", "= Initial", "T IsCompleted", "F", "= GamePlay"}},
    {"trigger_set_before_the_first_evaluation_leaves_the_entry_state",
     {"T IsCompleted", "F", "= GamePlay"}},
    {"a_trigger_is_consumed_by_the_transition_it_fires",
     {"T IsCompleted", "F", "= GamePlay", "F", "= GamePlay", "F", "= GamePlay"}},
    {"a_trigger_no_transition_takes_stays_set",
     // FieldingPreset is not tested from Initial; it is still set when GamePlay completes.
     {"T FieldingPreset", "F", "F", "= Initial", "T IsCompleted", "F", "= GamePlay",
      "T IsCompleted", "F", "= FieldingPreset"}},
    {"two_triggers_set_together_both_count_and_both_are_consumed",
     {"T IsCompleted", "F", "T IsCompleted", "T FieldingPreset", "F", "= FieldingPreset",
      "T IsCompleted", "F", "= GamePlay", "T IsCompleted", "F", "= BallData"}},
    {"reset_trigger_clears_it", {"T IsCompleted", "R IsCompleted", "F", "= Initial"}},
    {"bool_and_int_conditions_in_transition_order",
     {"T IsCompleted", "F", "I Score 4", "T IsCompleted", "F", "= Boundary", "T IsCompleted", "F",
      "= BallData", "T IsCompleted", "F", "B PlayerOut 1", "T IsCompleted", "F", "= Umpire"}},
    {"trigger_set_on_entry_is_taken_at_the_next_evaluation",
     // Umpire completes itself on entry: one frame there, then back to GamePlay.
     {"T IsCompleted", "F", "B PlayerOut 1", "T IsCompleted", "F", "= Umpire", "B PlayerOut 0", "F",
      "= GamePlay", "F", "= GamePlay"}},
};
// Takes the test names from the table, so a failing row reads like
// Anim/Triggers.Script/reset_trigger_clears_it.
INSTANTIATE_TEST_SUITE_P(Anim, Triggers, ::testing::ValuesIn(kTriggerCases),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- exit time and cross-fades -------------------------------------------------------------

const char* kCrossFade = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "A", "states": [
    {"name": "A", "length": 1, "behaviours": [{"type": "LoggingBehaviour", "label": "A"}],
     "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.5, "duration": 0.25, "name": "Fade"}]},
    {"name": "B", "length": 2, "behaviours": [{"type": "LoggingBehaviour", "label": "B"}],
     "transitions": [{"to": "C", "conditions": [{"parameter": "Go"}], "hasExitTime": true, "exitTime": 0.75,
                      "duration": 0.5, "fixedDuration": false}]},
    {"name": "C", "loop": true, "behaviours": [{"type": "LoggingBehaviour", "label": "C"}]}
  ]}}]})";

// Keeps Enter/Exit lines and the first Update of each state after each of them.
std::vector<std::string> Condensed() {
    // Here out is the result, and seen holds the Update lines kept since the last line of another
    // sort. The number of steps between two events thus drops out: A:Enter, A:Update, A:Update,
    // B:Enter, A:Update becomes A:Enter, A:Update, B:Enter, A:Update.
    std::vector<std::string> out, seen;
    for (auto& e : AnimJournal()) {
        if (e.find(":Update") == std::string::npos) {
            out.push_back(e);
            // Forgetting the updates here lets a state show once more after the event, which
            // proves that it was still running then.
            seen.clear();
        } else if (std::find(seen.begin(), seen.end(), e) == seen.end()) {
            seen.push_back(e);
            out.push_back(e);
        }
    }
    return out;
}

TEST_F(AnimTest, ExitTimeCrossFadeEntersNextAtStartAndExitsPreviousAtEnd) {
    Animator* a = Make(kCrossFade);
    a->Evaluate(0.0f);  // enters A
    // Four steps leave A at 0.4, still short of its exit time.
    for (int i = 0; i < 4; ++i) a->Evaluate(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    a->Evaluate(0.1f);  // A reaches 0.5: the fade starts
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    // IsUserName compares the name given in the JSON, IsName the one made of source and target.
    EXPECT_TRUE(a->GetAnimatorTransitionInfo(0).IsUserName("Fade"));
    EXPECT_TRUE(a->GetAnimatorTransitionInfo(0).IsName("A -> B"));
    a->Evaluate(0.1f);
    a->Evaluate(0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    a->Evaluate(0.1f);  // 0.3 s into a 0.25 s fade
    EXPECT_FALSE(a->IsInTransition(0));
    // The path with the layer in front names the state as well as the short name does.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.B"));
    // B's clock runs from the start of the fade, not from its end: three steps of 0.1 s over a
    // length of 2 s give 0.15.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f / 2.0f, 1e-5f);
    // One more step, so that the journal holds an update of B after A has left.
    a->Evaluate(0.1f);
    // The A:Update after B:Enter shows the outgoing state still updating during the fade. After
    // A:Exit only B appears.
    const std::vector<std::string> expected = {"A:Enter",  "A:Update", "B:Enter", "A:Update",
                                               "B:Update", "A:Exit",   "B:Update"};
    EXPECT_EQ(Condensed(), expected);
}

// B is 2 s long, so 1 s puts it at 0.5 and 1.6 s at 0.8. The trigger is set well before the exit
// time and must survive the first long step, because the transition needs both the condition and
// the time.
TEST_F(AnimTest, ExitTimeWaitsForConditionAndFractionalDurationScalesWithSourceLength) {
    Animator* a = Make(kCrossFade);
    // Starts the layer in B and so skips the fade out of A.
    a->Play("B");
    a->Evaluate(0.0f);
    a->SetTrigger("Go");
    a->Evaluate(1.0f);  // B at 0.5 of 2 s: before its exit time; Go stays set
    EXPECT_FALSE(a->IsInTransition(0));
    a->Evaluate(0.6f);  // 0.8 >= 0.75
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).duration, 1.0f);  // 0.5 of B's 2 s
    // 0.9 s leaves the 1 s fade unfinished, and the next 0.2 s carries it past its end.
    a->Evaluate(0.9f);
    EXPECT_TRUE(a->IsInTransition(0));
    a->Evaluate(0.2f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("C"));
}

// Here the engine's frames advance the animators instead of direct Evaluate calls, so speed, time
// scale and update mode decide how much time an animator gets.
TEST_F(AnimTest, RunsOnTheFrameLoopWithSpeedAndUpdateMode) {
    Animator* a = Make(kCrossFade);
    Frames(1);  // enters A; 1/60 s later
    a->speed = 2.0f;
    Frames(15);  // 15 frames at double speed = 0.5 s of A
    // Either answer shows that A reached its exit time of 0.5. At normal speed the 15 frames would
    // have moved it only 0.25 s further.
    EXPECT_TRUE(a->IsInTransition(0) || a->GetCurrentAnimatorStateInfo(0).IsName("B"));

    Animator* b = Make(kCrossFade);
    // With the time scale at 0, the update mode an animator starts with adds no time to A.
    engine::Time::timeScale = 0.0f;
    Frames(10);
    EXPECT_FLOAT_EQ(b->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Unscaled time ignores the scale, which is still 0. Only frames after the switch count: 12 /
    // 60 = 0.2, with nothing added for the 10 frames before.
    b->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    Frames(12);
    EXPECT_NEAR(b->GetCurrentAnimatorStateInfo(0).normalizedTime, 12.0f / 60.0f, 1e-4f);
    // timeScale is static, so it has to be put back before the next part, which needs time to
    // pass.
    engine::Time::timeScale = 1.0f;

    // AnimatePhysics follows the fixed steps: 15 frames of 1/60 s hold 12 steps of 0.02 s.
    Animator* c = Make(kCrossFade);
    c->updateMode = engine::AnimatorUpdateMode::AnimatePhysics;
    Frames(15);
    // Twelve steps over A's length of 1 s give 0.24, while a clock that followed the frames would
    // read 15 / 60 = 0.25. The tolerance is tight enough to tell the two apart.
    EXPECT_NEAR(c->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.24f, 1e-4f);
}

// A fade started from code: C enters at once, A leaves when the fade ends; a second fade ends
// the first where it was headed; zero seconds, or a layer not yet started, jump as Play does.
TEST_F(AnimTest, CrossFadeFromCodeBlendsOverFixedSeconds) {
    Animator* a = Make(kCrossFade);
    a->Evaluate(0.0f);  // A
    a->Evaluate(0.1f);
    // Drops the lines A has written so far, so the expected list below starts with the fade.
    AnimJournal().clear();
    a->CrossFadeInFixedTime("C", 0.5f);
    EXPECT_FALSE(a->IsInTransition(0)) << "from the next evaluation";
    a->Evaluate(0.1f);
    ASSERT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("C"));
    EXPECT_TRUE(a->GetAnimatorTransitionInfo(0).IsName("A -> C"));
    EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).duration, 0.5f);
    // The evaluation that starts the fade already counts towards it: 0.1 of 0.5 s is 0.2.
    EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.2f, 1e-5f);
    // Brings the fade to 0.4 of its 0.5 s. The step after that reaches 0.5 and ends it, so meeting
    // the duration is enough.
    for (int i = 0; i < 3; ++i) a->Evaluate(0.1f);
    EXPECT_TRUE(a->IsInTransition(0));
    a->Evaluate(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("C"));
    // C has run since the fade began, so five steps of 0.1 s put it at 0.5.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // C:Enter comes first because the target is entered before either state updates in that
    // evaluation.
    const std::vector<std::string> expected = {"C:Enter", "A:Update", "C:Update", "A:Exit",
                                               "C:Update"};
    a->Evaluate(0.1f);
    EXPECT_EQ(Condensed(), expected);

    // A fade during a fade: the first ends at C, then C fades to B.
    a->CrossFadeInFixedTime("A", 1.0f);
    a->Evaluate(0.1f);
    ASSERT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("A"));
    // The fade from C to A has had only 0.1 s of its 1 s. This request cuts it short: at the next
    // evaluation A becomes the current state, and the fade to B starts from there.
    a->CrossFadeInFixedTime("B", 1.0f);
    a->Evaluate(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));

    // To the state already current: nothing.
    a->Play("C");
    // Carries out the Play, which drops the fade to B and leaves C at 0.1.
    a->Evaluate(0.1f);
    a->CrossFadeInFixedTime("C", 0.5f);
    a->Evaluate(0.1f);
    EXPECT_FALSE(a->IsInTransition(0));
    // Two steps of 0.1 since Play: the request neither restarted C nor started a fade.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);

    // Zero seconds jumps.
    a->CrossFadeInFixedTime("B", 0.0f);
    // A step of no length is enough to carry out a pending request.
    a->Evaluate(0.0f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));

    // Before the first evaluation the layer starts in the state asked for.
    Animator* fresh = Make(kCrossFade);
    fresh->CrossFadeInFixedTime("C", 0.5f);
    // No state has been entered yet, so there is nothing to fade from and the 0.5 s goes unused.
    fresh->Evaluate(0.0f);
    EXPECT_FALSE(fresh->IsInTransition(0));
    EXPECT_TRUE(fresh->GetCurrentAnimatorStateInfo(0).IsName("C"));

    engine::LogCapture log;
    // An unknown name is reported by the call itself, as no evaluation comes before the check.
    fresh->CrossFadeInFixedTime("Nowhere", 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Nowhere' could not be found"));
}

// ---- any-state priority --------------------------------------------------------------------

const char* kAnyState = R"({
  "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Idle",
    "anyStateTransitions": [{"to": "Hit", "conditions": [{"parameter": "Hit"}], "canTransitionToSelf": false}],
    "states": [
      {"name": "Idle", "transitions": [{"to": "Run", "conditions": [{"parameter": "Run"}]}]},
      {"name": "Run", "transitions": [{"to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]}]},
      {"name": "Hit", "length": 0.5, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ]}}]})";

// In Idle both Run and Hit could fire. The any-state transition is tried before the state's own,
// so Hit wins although Run holds as well.
TEST_F(AnimTest, AnyStateTransitionsComeFirstAndSkipTheirOwnTarget) {
    Animator* a = Make(kAnyState);
    const std::vector<std::string> names = {"Idle", "Run", "Hit"};
    a->Evaluate(0.0f);
    a->SetBool("Run", true);
    a->SetTrigger("Hit");
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a, names), "Hit");
    // With Run off again, Idle has no transition of its own that could fire once Hit has ended.
    a->SetBool("Run", false);
    a->SetTrigger("Hit");  // no self-transition: stays set while in Hit
    a->Evaluate(0.1f);
    EXPECT_EQ(Current(a, names), "Hit");
    // Hit is 0.5 s long with an exit time of 1, so this step brings it to its end. The waiting
    // trigger is not used in the same evaluation, which is why Idle can be seen.
    a->Evaluate(0.5f);  // Hit ends, back to Idle
    EXPECT_EQ(Current(a, names), "Idle");
    a->Evaluate(0.1f);  // the kept trigger fires again
    EXPECT_EQ(Current(a, names), "Hit");
}

// ---- Play ----------------------------------------------------------------------------------

TEST_F(AnimTest, PlayJumpsWithoutTransitionAndCancelsAFade) {
    Animator* a = Make(kCrossFade);
    a->Evaluate(0.0f);
    // A passes its exit time in one step, and the fade has not yet used up its 0.25 s.
    a->Evaluate(0.6f);  // fading A -> B
    ASSERT_TRUE(a->IsInTransition(0));
    AnimJournal().clear();
    // The arguments after the name are the layer and the normalized start time.
    a->Play("C", 0, 0.25f);
    EXPECT_TRUE(a->IsInTransition(0));  // takes effect at the next evaluation
    // No time passes here, so C stands at exactly the 0.25 it was asked to start from.
    a->Evaluate(0.0f);
    EXPECT_FALSE(a->IsInTransition(0));
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("C"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // Both halves of the fade are left, the incoming state first, before C is entered. The journal
    // is compared whole, so it also shows that the jump runs no update.
    const std::vector<std::string> expected = {"B:Exit", "A:Exit", "C:Enter"};
    EXPECT_EQ(AnimJournal(), expected);

    engine::LogCapture log;
    a->Play("Nowhere");
    a->Evaluate(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("C"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be found"));
}

// ---- sub-state machines --------------------------------------------------------------------

TEST_F(AnimTest, SubMachineEntryAndExitFollowTheParentsTransitions) {
    // Toss is a machine inside the root machine. Entering it leads to its own entry, Flip. Its
    // exit hands over to the transitions listed on Toss itself, and when none of them holds the
    // root starts again at its entry.
    Animator* a = Make(R"({
      "parameters": [{"name": "Next", "type": "Trigger"}, {"name": "Out", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Start",
        "states": [{"name": "Start", "transitions": [{"to": "Toss", "conditions": [{"parameter": "Next"}]}]},
                   {"name": "Done"}],
        "stateMachines": [{"name": "Toss", "entry": "Flip",
          "behaviours": [{"type": "LoggingBehaviour", "label": "Toss"}],
          "states": [{"name": "Flip", "transitions": [{"to": "Call", "conditions": [{"parameter": "Next"}]}]},
                     {"name": "Call", "transitions": [{"exit": true, "conditions": [{"parameter": "Next"}]}]}],
          "transitions": [{"to": "Done", "conditions": [{"parameter": "Out"}]}]}]}}]})");
    const std::vector<std::string> names = {"Start", "Flip", "Call", "Done"};
    a->Evaluate(0.0f);
    // The first pass goes from Start to Flip, the second from Flip to Call. Next is consumed on
    // the way, so it has to be set every time.
    for (int i = 0; i < 2; ++i) {
        a->SetTrigger("Next");
        a->Evaluate(0.1f);
    }
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Toss.Call"));
    a->SetTrigger("Next");
    a->Evaluate(0.1f);  // exit without "Out": back to the root's entry
    EXPECT_EQ(Current(a, names), "Start");
    a->SetBool("Out", true);
    // Out is a bool and stays set through the loop. The three steps go from Start to Flip, from
    // Flip to Call, and from Call through the exit to Done.
    for (int i = 0; i < 3; ++i) {
        a->SetTrigger("Next");
        a->Evaluate(0.1f);
    }
    EXPECT_EQ(Current(a, names), "Done");
    // A machine's behaviour hears its machine entered and left, and every state inside it.
    const std::vector<std::string> twice = {"Toss:MachineEnter", "Toss:Enter", "Toss:Exit",
                                            "Toss:Enter",        "Toss:Exit",  "Toss:MachineExit"};
    // Without the updates, six lines are left for one visit to Toss: the machine is entered, Flip
    // and Call each enter and exit, and the machine is left.
    std::vector<std::string> got;
    for (auto& e : AnimJournal())
        if (e.find(":Update") == std::string::npos) got.push_back(e);
    // Toss was visited twice. A wrong size has to stop the test here, because the next line reads
    // six elements from the front.
    ASSERT_EQ(got.size(), 2 * twice.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 6), twice);
}

// ---- parameters and controller assignment --------------------------------------------------

TEST_F(AnimTest, ParametersCheckTheirKindAndControllerAssignmentResetsThem) {
    engine::StateBehaviourRegistry::Instance().Register<CompleteOnEnter>("CompleteOnEnter");
    engine::LogCapture log;
    // An animator without a controller still answers: the setter has no effect, and the getters
    // give false and 0.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<Animator>();
    bare->SetBool("X", true);
    EXPECT_FALSE(bare->GetBool("X"));
    EXPECT_FALSE(bare->IsInTransition(0));
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_TRUE(log.Contains("no state machine is assigned"));

    Animator* a = Make(kMatchFlow);
    EXPECT_TRUE(
        a->GetCurrentAnimatorStateInfo(0).IsName("Initial"));  // before the first evaluation
    a->SetInteger("Score", 6);
    a->SetBool("PlayerOut", true);
    // Parameters can be read by hash as well as by name.
    EXPECT_EQ(a->GetInteger(Animator::StringToHash("Score")), 6);
    // Clears what was logged so far, so the count below covers just the two setter calls that
    // follow.
    log.Clear();
    a->SetFloat("Score", 1.0f);  // wrong kind: warned and ignored
    a->SetBool("Nope", true);
    EXPECT_EQ(a->GetInteger("Score"), 6);
    // The wrong kind and the unknown name are reported with the same words, hence 2.
    EXPECT_EQ(log.Count("does not exist"), 2);

    // Only GamePlay carries this class in the graph; the behaviour on Umpire is of another class
    // and is left out. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(a->GetBehaviours<LoggingBehaviour>().size(), 1u);
    EXPECT_EQ(a->GetBehaviours<LoggingBehaviour>()[0]->label, "GamePlay");
    // Assigning the same controller again is enough to set the parameters back to their defaults.
    a->SetController(a->runtimeAnimatorController());
    EXPECT_EQ(a->GetInteger("Score"), 0);
    EXPECT_FALSE(a->GetBool("PlayerOut"));
}

TEST_F(AnimTest, StateInfoCarriesHashesTagAndLength) {
    Animator* a = Make(R"({"layers": [{"name": "Base Layer", "stateMachine": {"entry": "Bowl",
        "states": [{"name": "Bowl", "tag": "Delivery", "length": 2.5, "loop": true}]}}]})");
    a->Evaluate(0.0f);
    // 3 s over a length of 2.5 s gives 1.2, which is one full loop and a fifth of the next.
    a->Evaluate(3.0f);
    auto info = a->GetCurrentAnimatorStateInfo(0);
    // The short hash covers the state's name alone, the full one the path with the layer in front.
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Bowl"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Bowl"));
    EXPECT_TRUE(info.IsTag("Delivery"));
    EXPECT_FLOAT_EQ(info.length, 2.5f);
    EXPECT_NEAR(info.normalizedTime, 1.2f, 1e-6f);  // loops keep counting
    // Known value of the name hash (CRC-32).
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("IsCompleted")), 0x85FC627Eu);
}

// The keeper's hands: goals set from the IK pass of layers that ask for it.
class HandIK : public engine::StateMachineBehaviour {
public:
    // Puts its inputs into the goal so that the test can read them back: x is the seconds spent in
    // the state, z the layer index, and the weight the normalized time.
    void OnStateIK(Animator* a, const engine::AnimatorStateInfo& info, int layer) override {
        a->SetIKPosition(engine::AvatarIKGoal::RightHand,
                         {info.normalizedTime * info.length, 1, float(layer)});
        a->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, info.normalizedTime);
    }
};

TEST_F(AnimTest, IKPassRunsOnlyOnLayersThatAskForIt) {
    // Both layers below carry this behaviour, but only Hands sets ikPass.
    engine::StateBehaviourRegistry::Instance().Register<HandIK>("HandIK");
    Animator* a = Make(R"({"layers": [
        {"name": "Base Layer", "stateMachine": {"entry": "Idle", "states": [{"name": "Idle", "behaviours": [{"type": "HandIK"}]}]}},
        {"name": "Hands", "ikPass": true, "stateMachine": {"entry": "Catch",
          "states": [{"name": "Catch", "length": 2, "behaviours": [{"type": "HandIK"}]}]}}]})");
    a->Evaluate(0.0f);
    a->Evaluate(0.5f);
    // Catch has run 0.5 of its 2 s, so its normalized time is 0.25. That gives x = 0.25 * 2 = 0.5,
    // z = 1 for the second layer and a weight of 0.25.
    EXPECT_EQ(a->GetIKPosition(engine::AvatarIKGoal::RightHand), engine::Vector3(0.5f, 1, 1));
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.25f);
    // A goal that no behaviour has set stays at zero.
    EXPECT_EQ(a->GetIKPosition(engine::AvatarIKGoal::LeftHand), engine::Vector3(0.0f));
}

}  // namespace
