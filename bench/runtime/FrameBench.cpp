// One frame of the main loop: 1,000 objects with 2 components each (empty Update),
// 100 pending invokes and 100 running routines.
#include <benchmark/benchmark.h>

#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"

namespace {

class Empty : public engine::Component {
public:
    // Hiding the pointer from the optimiser gives the otherwise empty body something to keep.
    void Update() override { benchmark::DoNotOptimize(this); }
};

// Waits for the next frame without end, so all 100 routines are still running in each measured
// step.
engine::Routine Loop() {
    for (;;) co_await engine::NextFrame{};
}

void BM_Frame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    auto& eng = engine::Engine::Instance();
    eng.Reset();
    const int objects = 1000;
    std::vector<Empty*> hosts;
    for (int i = 0; i < objects; ++i) {
        auto* go = engine::GameObject::Create("obj" + std::to_string(i));
        hosts.push_back(go->AddComponent<Empty>());
        go->AddComponent<Empty>();
    }
    for (int i = 0; i < 100; ++i) hosts[i]->StartCoroutine(Loop());
    // The delay is far beyond the length of the run, so these stay pending and their cost is
    // upkeep, not firing.
    for (int i = 0; i < 100; ++i) hosts[i]->Invoke("Far", 1e9f, [] {});
    eng.Step();
    for (auto _ : state) eng.Step();
    // The inverted rate gives time per update: a frame of 100 microseconds with 2,000 updates
    // shows as 50 nanoseconds.
    state.counters["component_updates"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    eng.Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
