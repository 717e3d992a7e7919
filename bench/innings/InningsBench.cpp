// A whole 20-over match simulated through the auto-session path on the engine's frame loop,
// with no wait between deliveries, and the scoring of one delivery on its own.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/content/PlayerDataContainer.h"
#include "game/content/TeamDataContainer.h"
#include "game/match/innings/SessionManager.h"

namespace {

using namespace cricket;

// The shipped catalogue answering the team queries.
struct Catalogue {
    // Declared before `teams`, which is given its address, so it is built first and destroyed
    // last.
    PlayerDataContainer players;
    TeamDataContainer teams;
    Catalogue() {
        // The path is fixed at build time through the macro. If the file is missing, parse throws
        // and the benchmark can't start.
        std::ifstream in(CRICKET_SOURCE_DIR "/data/resources/GameData/GameContent.json");
        auto content = nlohmann::json::parse(in);
        std::vector<std::shared_ptr<PlayerData>> list;
        for (const auto& p : content["PlayerInfo"])
            list.push_back(std::make_shared<PlayerData>(PlayerData::FromJson(p)));
        players.LoadData(&list);
        // The team container gets the loaded players before it loads its own data.
        teams.SetPlayerContainer(&players);
        teams.LoadData(&content);
    }
};

// What the sessions controller and the game mode do around simulated innings.
struct Driver {
    // Must be set before any event arrives, as every handler uses it without a check.
    SessionManager* m = nullptr;
    int balls = 0;
    bool done = false;
    void OnBall(BallCompleted& e) { m->onBallCompleted(e.Balldata()); }
    void OnProcess(ProcessBallDataEvent&) {
        m->onProcessBallData(true);
        // Counted once per processed delivery, before the check that may find the session over.
        ++balls;
        m->checkSessionCompleted();
    }
    // Either ends the benchmark's frame loop through `done` or moves the match on to its next
    // session.
    void OnAutoDone(OnAutoSessionCompleted&) {
        if (m->checkMatchCompleted())
            done = true;
        else
            m->startNextSession();
    }
    // Starts the simulation for a later innings; the benchmark starts the first one by hand.
    void OnBatting(SetBattingTeam& e) {
        m->setBattingTeam(e.isUserTeam);
        m->StartAutoSession(0.0f);
    }
    // Registers the address of this object, so the bus must be released before the driver is
    // destroyed.
    void Register() {
        auto& em = EventManager::Instance();
        em.AddListener(this, &Driver::OnBall);
        em.AddListener(this, &Driver::OnProcess);
        em.AddListener(this, &Driver::OnAutoDone);
        em.AddListener(this, &Driver::OnBatting);
    }
};

void SetUpEngine() {
    engine::Debug::SetConsoleEnabled(false);
    auto& eng = engine::Engine::Instance();
    // The reset comes first, so the clock and hook below are set on a fresh engine.
    eng.Reset();
    eng.SetClock(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
    // Drains the event bus in the input phase of every Step. The match depends on it: the frame
    // loop never calls Update itself.
    eng.AddHook(engine::FramePhase::Input, [] { EventManager::Instance().Update(); });
}

void BM_SimulatedTwentyOverMatch(benchmark::State& state) {
    SetUpEngine();
    // Static, so the JSON is parsed once, outside the timing, even when the library calls this
    // function again with more iterations.
    static Catalogue catalogue;
    Catalogue* cat = &catalogue;
    int64_t balls = 0, frames = 0;
    for (auto _ : state) {
        // Release clears the listeners from the previous match, the catalogue's included, so those
        // have to be registered again after it and not before.
        EventManager::Instance().Release();
        cat->teams.RegisterListners();
        SessionManager manager(1, 2, 20, false);
        Driver driver;
        driver.m = &manager;
        driver.Register();
        // No frame has run yet, so the bus is drained by hand before the manager's first Update.
        EventManager::Instance().Update();
        manager.Update();
        manager.setBattingTeam(true);
        manager.StartAutoSession(0.0f);
        auto& eng = engine::Engine::Instance();
        // Stops a match that never finishes. When `done` is set, the loop condition short-circuits
        // before the increment, so after 5,000 steps guard is exactly 5,000 and can serve as the
        // frame count.
        int guard = 0;
        while (!driver.done && guard++ < 100000) eng.Step();
        // Marks the run as failed, but the rest of this body still executes, so the listeners are
        // removed.
        if (!driver.done) state.SkipWithError("match did not finish");
        balls += driver.balls;
        frames += guard;
        cat->teams.DeRegisterListners();
        // Has to happen inside the loop body, while the driver that the bus points to still
        // exists.
        EventManager::Instance().Release();
    }
    state.counters["balls_per_match"] =
        benchmark::Counter(static_cast<double>(balls) / state.iterations());
    state.counters["frames_per_match"] =
        benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["balls_per_second"] =
        benchmark::Counter(static_cast<double>(balls), benchmark::Counter::kIsRate);
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_SimulatedTwentyOverMatch)->Unit(benchmark::kMillisecond);

// Scoring one delivery (receive, score, strike and over bookkeeping) without the frame loop.
void BM_ScoreOneDelivery(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    EventManager::Instance().Release();
    static Catalogue catalogue;
    catalogue.teams.RegisterListners();
    auto manager = std::make_unique<SessionManager>(1, 2, 50, false);
    EventManager::Instance().Update();
    manager->Update();
    manager->setBattingTeam(true);
    int n = 0;
    for (auto _ : state) {
        // A new ball for each delivery, so its allocation is part of the measured cost.
        auto ball = std::make_shared<BallData>();
        ball->Reset();
        // The bowler and batsman are asked for again on each ball, because scoring changes the
        // strike and the overs.
        ball->SetBallData(manager->activeBowlerID(), BallType::Valid, false);
        ball->SetBattingData(manager->activeBatsmanID(), engine::Vector3(0.0f),
                             engine::Vector3(0.0f), 0.0f);
        // One run on balls 0, 7, 14 and so on, none on the others, so the strike changes from time
        // to time.
        ball->SetScoreInfo(n % 7 == 0 ? 1 : 0, 0, ByesType::None);
        manager->onBallCompleted(ball);
        manager->onProcessBallData(false);
        // 50 overs hold 300 valid balls. At 290 a new manager is built with the clock stopped, so
        // the innings never runs out.
        if (++n == 290) {  // stay inside the 50 overs
            state.PauseTiming();
            manager = std::make_unique<SessionManager>(1, 2, 50, false);
            EventManager::Instance().Update();
            manager->Update();
            manager->setBattingTeam(true);
            n = 0;
            state.ResumeTiming();
        }
    }
    catalogue.teams.DeRegisterListners();
    EventManager::Instance().Release();
}
BENCHMARK(BM_ScoreOneDelivery);

}  // namespace
