// One animator with 25 states evaluated per frame; one swept sphere against 50 boxes per
// fixed step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "tests/engine/anim/Humanoid.h"

namespace {

// Measures two engine systems on synthetic scenes: animator evaluation, first on a generated ring
// of states and then on a group of cross-fading figures, and collision stepping of a moving sphere
// among boxes. The ring is built as JSON whose behaviour and event names are resolved through
// registries, so both small helper classes must be registered under the names the graph uses. Each
// benchmark resets the engine before building its scene and again after its last read of scene
// objects, so that runs don't inherit each other's objects.
class Counter : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo& i, int) override {
        // Consuming the value keeps the compiler from dropping the callback's work as unused.
        benchmark::DoNotOptimize(i.normalizedTime);
    }
};

class Receiver : public engine::Component {
public:
    // Sums the event arguments, which gives the dispatched calls a visible effect to report.
    void Hit(int n) { total += n; }
    int total = 0;
};

// States S0..S24 in a ring: each leaves on its exit time, on "Next", or when "Step" names the
// next one; any state jumps to S0 on "Reset".
nlohmann::json Condition(const char* parameter, const char* mode, float threshold = 0.0f) {
    nlohmann::json c = nlohmann::json::object();
    c["parameter"] = parameter;
    c["mode"] = mode;
    c["threshold"] = threshold;
    return c;
}

nlohmann::json RingGraph(int states) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < states; ++i) {
        // The remainder closes the ring: with 25 states, S24 leads back to S0.
        const std::string next = "S" + std::to_string((i + 1) % states);
        nlohmann::json s = nlohmann::json::object();
        s["name"] = "S" + std::to_string(i);
        // Lengths differ from state to state, from 0.5 for S0 to 1.7 for S24, and the even states
        // loop.
        s["length"] = 0.5 + 0.05 * i;
        s["loop"] = i % 2 == 0;
        s["behaviours"] = nlohmann::json::array({nlohmann::json::object({{"type", "Counter"}})});
        nlohmann::json e1 = nlohmann::json::object(), e2 = nlohmann::json::object();
        // The two events carry different arguments, so one firing of each adds 1 + 2 = 3 to the
        // receiver's total.
        e1["time"] = 0.25;
        e1["function"] = "Hit";
        e1["int"] = 1;
        e2["time"] = 0.75;
        e2["function"] = "Hit";
        e2["int"] = 2;
        s["events"] = nlohmann::json::array({e1, e2});
        nlohmann::json t1 = nlohmann::json::object(), t2 = nlohmann::json::object(),
                       t3 = nlohmann::json::object();
        t1["to"] = next;
        t1["conditions"] = nlohmann::json::array({Condition("Next", "If")});
        // The threshold is the index of the next state, so S4 leaves by this transition when Step
        // equals 5 and other values leave it alone.
        t2["to"] = next;
        t2["conditions"] = nlohmann::json::array(
            {Condition("Step", "Equals", static_cast<float>((i + 1) % states))});
        // This transition has no conditions and depends on exit time alone, so the ring keeps
        // moving even when no parameter is set.
        t3["to"] = next;
        t3["hasExitTime"] = true;
        t3["exitTime"] = 0.9;
        t3["duration"] = 0.1;
        s["transitions"] = nlohmann::json::array({t1, t2, t3});
        list.push_back(s);
    }
    auto param = [](const char* name, const char* type) {
        nlohmann::json p = nlohmann::json::object();
        p["name"] = name;
        p["type"] = type;
        return p;
    };
    nlohmann::json any = nlohmann::json::object();
    any["to"] = "S0";
    any["conditions"] = nlohmann::json::array({Condition("Reset", "If")});
    nlohmann::json machine = nlohmann::json::object();
    machine["entry"] = "S0";
    machine["states"] = list;
    machine["anyStateTransitions"] = nlohmann::json::array({any});
    nlohmann::json layer = nlohmann::json::object();
    layer["name"] = "Base Layer";
    layer["stateMachine"] = machine;
    nlohmann::json g = nlohmann::json::object();
    g["type"] = "AnimatorController";
    g["name"] = "Ring";
    g["parameters"] = nlohmann::json::array(
        {param("Next", "Trigger"), param("Reset", "Trigger"), param("Step", "Int")});
    g["layers"] = nlohmann::json::array({layer});
    return g;
}

void BM_Animator25States(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    // The strings here must equal the behaviour type and event function written by RingGraph, and
    // both are registered before the controller is built from it.
    engine::StateBehaviourRegistry::Instance().Register<Counter>("Counter");
    engine::AnimationEvents::Register<Receiver>("Hit", &Receiver::Hit);
    auto ctrl = engine::AnimatorController::FromJson(RingGraph(25));
    auto* go = engine::GameObject::Create("actor");
    auto* recv = go->AddComponent<Receiver>();
    auto* a = go->AddComponent<engine::Animator>();
    a->SetController(ctrl);
    int frame = 0;
    for (auto _ : state) {
        // The increment sits in this condition, so the Step check below sees the same, already
        // advanced frame number.
        if (++frame % 30 == 0) a->SetTrigger("Next");
        // Step cycles through 20, 15, 10, 5 and 0: frame 45 gives 45 % 25 = 20 and frame 90 gives
        // 15.
        if (frame % 45 == 0) a->SetInteger("Step", frame % 25);
        a->Evaluate(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(recv->total);
    // This is the sum of event arguments over all iterations, so it grows with the iteration
    // count; it is read before the reset, while the receiver still exists.
    state.counters["events"] = recv->total;
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_Animator25States);

void BM_SweptSphere50Boxes(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    engine::Physics::Reset();
    // Fifty thin boxes (stumps, bat, bodies) spread along and beside the ball's line.
    for (int i = 0; i < 50; ++i) {
        auto* go = engine::GameObject::Create("box" + std::to_string(i));
        // Boxes run diagonally from about x -1.25, z -10 to x 1.2, z 9.6. Box 25 stands at about x
        // 0, z 0, which the ball crosses as well, since sin(0) is 0.
        go->transform()->SetPosition(
            {-1.25f + 0.05f * (i % 50), 0.35f + 0.01f * (i % 7), -10.0f + 0.4f * i});
        go->transform()->SetRotation(engine::Quat::Euler(0, 7.0f * i, 0));
        go->AddComponent<engine::BoxCollider>()->size = {0.04f + 0.01f * (i % 5), 0.7f, 0.04f};
    }
    auto* ball = engine::GameObject::Create("ball");
    ball->AddComponent<engine::SphereCollider>()->radius = 0.036f;
    ball->transform()->SetPosition({0, 0.4f, -10.0f});
    // One step before the loop takes in the newly created colliders outside the timing.
    engine::Physics::Simulate();
    float z = -10.0f, dir = 1.0f;
    for (auto _ : state) {
        z += 0.5f * dir;  // 25 m/s at 0.02 s per step
        // The turn comes one step past the limit: z reaches 10.5, flips the direction and returns
        // to 10.0 on the next step. Steps of 0.5 are exact in floating point, so the path doesn't
        // drift.
        if (z > 10.0f || z < -10.0f) dir = -dir;
        ball->transform()->SetPosition({0.3f * std::sin(z), 0.4f, z});
        engine::Physics::Simulate();
    }
    engine::Physics::Reset();
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_SweptSphere50Boxes);

}  // namespace

// One frame of 14 figures, each animator sampling two clips of 20 curves in a cross-fade.
void BM_FourteenHumanoidsCrossFading(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    // A fade long enough that every measured frame blends both states.
    auto ctrl = engine::AnimatorController::FromJson(testing_support::HumanoidController(1e6f));
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 14; ++i) {
        auto* go = testing_support::MakeHumanoidJoints("player" + std::to_string(i));
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController(ctrl);
        // Each figure starts 0.1 s further on than the one before, from 0 to 1.3 s, so they don't
        // all sample the same pose.
        a->Evaluate(0.1f * i);
        a->SetTrigger("Go");
        // The trigger needs an evaluation to take effect, and doing it here puts the start of the
        // fade before the timed loop.
        a->Evaluate(1.0f / 60.0f);
        animators.push_back(a);
    }
    for (auto _ : state) {
        for (auto* a : animators) a->Evaluate(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(animators[0]->IsInTransition(0));
    // A value of 1 shows that the last figure was still blending after the final frame; 0 would
    // mean the loop had also timed frames without a cross-fade.
    state.counters["inTransition"] = animators[13]->IsInTransition(0) ? 1 : 0;
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_FourteenHumanoidsCrossFading);
