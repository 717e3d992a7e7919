// Delivery through the bus against the same work done by direct std::function calls:
// immediate delivery to 1 and 10 listeners, and 10,000 queued events drained at once.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"

namespace {

using cricket::EventManager;

struct Hit : EventManager::GameEvent {
    int value = 0;
};

struct Listener {
    int64_t sum = 0;
    void OnHit(Hit& e) {
        sum += e.value;
        // Forces each sum to be really produced; otherwise the compiler could merge or drop the
        // additions in the direct-call loops.
        benchmark::DoNotOptimize(sum);
    }
};

// Starts from an empty bus, then registers the address of each listener. The vector gets its full
// size first and is never resized, and returning it keeps the same heap storage, so those
// addresses stay valid in the caller. The caller must keep the vector alive and unresized until it
// calls Release.
std::vector<Listener> Subscribe(int count) {
    auto& bus = EventManager::Instance();
    bus.Release();
    std::vector<Listener> listeners(static_cast<size_t>(count));
    for (auto& l : listeners) bus.AddListener(&l, &Listener::OnHit);
    return listeners;
}

// Each function holds a reference to a vector element, so `listeners` must outlive the result and
// must not be resized.
std::vector<std::function<void(Hit&)>> Direct(std::vector<Listener>& listeners) {
    std::vector<std::function<void(Hit&)>> fns;
    for (auto& l : listeners) fns.emplace_back([&l](Hit& e) { l.OnHit(e); });
    return fns;
}

void BM_TriggerEvent(benchmark::State& state) {
    auto listeners = Subscribe(static_cast<int>(state.range(0)));
    auto& bus = EventManager::Instance();
    Hit e;
    for (auto _ : state) {
        e.value++;
        bus.TriggerEvent(e);
    }
    // Counts deliveries, not triggers: with 10 listeners one iteration adds 10 items, which makes
    // the rates for 1 and 10 listeners comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bus.Release();
}
BENCHMARK(BM_TriggerEvent)->Arg(1)->Arg(10);

void BM_DirectCall(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    auto fns = Direct(listeners);
    Hit e;
    for (auto _ : state) {
        e.value++;
        for (auto& f : fns) f(e);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectCall)->Arg(1)->Arg(10);

constexpr int kQueued = 10000;

void BM_QueueAndDrain(benchmark::State& state) {
    auto listeners = Subscribe(1);
    auto& bus = EventManager::Instance();
    for (auto _ : state) {
        for (int i = 0; i < kQueued; ++i) {
            // A new event is allocated per item here and in the direct version, so the allocation
            // cost weighs equally on both sides.
            auto e = std::make_shared<Hit>();
            e->value = i;
            cricket::EventSync(e);
        }
        bus.Update();
    }
    state.SetItemsProcessed(state.iterations() * kQueued);
    bus.Release();
}
BENCHMARK(BM_QueueAndDrain);

void BM_QueueAndDrainDirect(benchmark::State& state) {
    std::vector<Listener> listeners(1);
    auto fns = Direct(listeners);
    std::vector<std::shared_ptr<Hit>> pending;
    // Reserved once, and clear() keeps the capacity, so the vector never reallocates inside the
    // timed loop.
    pending.reserve(kQueued);
    for (auto _ : state) {
        for (int i = 0; i < kQueued; ++i) {
            auto e = std::make_shared<Hit>();
            e->value = i;
            pending.push_back(std::move(e));
        }
        for (auto& e : pending) fns[0](*e);
        pending.clear();
    }
    state.SetItemsProcessed(state.iterations() * kQueued);
}
BENCHMARK(BM_QueueAndDrainDirect);

}  // namespace
