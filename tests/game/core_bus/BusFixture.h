/*
 * Supplies small event classes and listener objects that write to a shared journal, so that a bus
 * test can compare the exact order of deliveries with a list of strings. The bus is one instance
 * for the whole process, so the fixture empties it before and after a test.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"

namespace cricket::bustest {

struct EvA : EventManager::GameEvent {
    int value = 0;
};
struct EvB : EvA {};  // derived from another event class
struct EvC : EventManager::GameEvent {};
struct Request : EventManager::GameEvent {
    std::function<void(int)> callback;
};

using Journal = std::vector<std::string>;

// A listener object that writes "<name>:<event>[=value]" and then runs its hook.
struct Probe {
    std::string name;
    Journal* journal;
    // Runs after the entry is written, so whatever it raises appears later in the journal.
    // OnRequest does not run it.
    std::function<void()> hook;

    void OnA(EvA& e) {
        journal->push_back(name + ":A=" + std::to_string(e.value));
        if (hook) hook();
    }
    void OnB(EvB&) {
        journal->push_back(name + ":B");
        if (hook) hook();
    }
    void OnC(EvC&) {
        journal->push_back(name + ":C");
        if (hook) hook();
    }
    void OnRequest(Request& r) {
        journal->push_back(name + ":Request");
        if (r.callback) r.callback(42);
    }
};

class BusTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        bus().Release();
    }
    void TearDown() override { bus().Release(); }

    static EventManager& bus() { return EventManager::Instance(); }
    Probe& MakeProbe(const std::string& name) {
        probes.push_back(std::make_unique<Probe>(Probe{name, &journal, {}}));
        return *probes.back();
    }

    Journal journal;
    // Held by pointer, so the addresses given to the bus stay valid when the vector grows.
    std::vector<std::unique_ptr<Probe>> probes;
    engine::LogCapture log;
};

}  // namespace cricket::bustest
