// The computer's fixtures of the largest tournament of the game's data (the one with the most
// fixtures), decided by the rated coin and tabled: the whole tournament played out at its
// start with the user's team outside it, reported per fixture.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/events/DataQueryEvents.h"
#include "game/modes/TournamentMode.h"

namespace {

using namespace cricket;

// Reads the game's own content file. A missing or malformed file makes the parse throw, and so
// does a document without "TournamentInfo", so the benchmark stops rather than measure an empty
// list.
std::vector<std::shared_ptr<TournamentData>> Tournaments() {
    std::ifstream in(std::string(CRICKET_SOURCE_DIR) + "/data/resources/GameData/GameContent.json");
    const auto j = nlohmann::json::parse(in);
    std::vector<std::shared_ptr<TournamentData>> out;
    for (const auto& t : j.at("TournamentInfo"))
        out.push_back(std::make_shared<TournamentData>(TournamentData::FromJson(t)));
    return out;
}

void BM_SimulatedFixtures(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    // The fixed seed starts each run from the same random sequence.
    engine::Random::InitState(11);
    // Only the address of this variable matters: it identifies the listener bound below.
    static int token;
    GameEvents::Data::PlayerDataList eleven;
    for (int i = 0; i < 11; ++i) {
        auto p = std::make_shared<PlayerData>();
        // Batting rises from 60 to 70 while bowling falls from 70 to 60, so each player's two
        // ratings add up to 130. Player 3 has 63 and 67.
        p->BattingRating = 60.0f + static_cast<float>(i);
        p->BowlingRating = 70.0f - static_cast<float>(i);
        eleven.push_back(p);
    }
    using GameEvents::Data::TeamInfo::GetTeamPlayersData;
    // Answers each team query with the same eleven, whichever team is asked for, so no team is
    // stronger than another. The callback receives a pointer to the local list, which outlives the
    // listener because the event manager is released at the end of this function.
    EventManager::Instance().AddListener<GetTeamPlayersData>(
        EventManager::EventDelegate<GetTeamPlayersData>::Bind(&token,
                                                              [&eleven](GetTeamPlayersData& e) {
                                                                  if (e.callBack)
                                                                      e.callBack(&eleven);
                                                              }));
    GameLogic::TournamentMode mode;
    mode.Initialize(GameMode::Tournament);
    const auto list = Tournaments();
    mode.SetTournaments(list);
    // The largest: most league fixtures.
    int16_t largest = list.front()->ID;
    // Groups are made for each tournament in turn just to count its league fixtures. The strict
    // comparison below keeps the first one on a tie, and the list must not be empty because
    // front() is read.
    size_t most = 0;
    for (const auto& t : mode.tournaments) {
        mode.SelectTournament(t->ID);
        mode.userNation = -1;
        mode.MakeGroups();
        if (mode.leagues.size() > most) {
            most = mode.leagues.size();
            largest = t->ID;
        }
    }
    // A copy that keeps every team of its own, so that nothing waits for the user.
    mode.SelectTournament(largest);
    // The change is made on a copy so that the loaded data stays as it was. The value -2 differs
    // from the user's team of -1 passed to StartTournament, so the two cannot be equal. The copy
    // is put in place after SelectTournament, which sets the current tournament.
    auto copy = std::make_shared<TournamentData>(*mode.currentTournament);
    copy->IgnoreTeamIfMyTeam = -2;
    mode.currentTournament = copy;
    state.SetLabel(copy->Title);
    int64_t fixtures = 0;
    for (auto _ : state) {
        int recorded = 0;
        using GameEvents::TournamentEvents::OnTournamentMatchComplete;
        EventManager::Instance().AddListener<OnTournamentMatchComplete>(
            EventManager::EventDelegate<OnTournamentMatchComplete>::Bind(
                &recorded, [&recorded](OnTournamentMatchComplete&) { ++recorded; }));
        mode.StartTournament(-1, 20);
        // The update comes before the count is read, so completions still waiting in the event
        // queue are included.
        EventManager::Instance().Update();
        fixtures += recorded;
        benchmark::DoNotOptimize(mode.poolTables);
    }
    state.SetItemsProcessed(fixtures);
    // Dividing by the iterations turns the running total into fixtures per tournament.
    state.counters["fixtures"] =
        benchmark::Counter(static_cast<double>(fixtures), benchmark::Counter::kAvgIterations);
    // The inverted rate is time per fixture: 40 fixtures in a 2 millisecond iteration show as 50
    // microseconds.
    state.counters["time_per_fixture"] = benchmark::Counter(
        static_cast<double>(fixtures), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
    mode.UnRegisterEvents();
    EventManager::Instance().Release();
}
BENCHMARK(BM_SimulatedFixtures)->Unit(benchmark::kMicrosecond);

}  // namespace
