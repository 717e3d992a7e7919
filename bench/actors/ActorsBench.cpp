// One frame of the fourteen animated actors: every animator evaluated (transitions, state
// behaviours, clip events) and its pose sampled onto the figure's joints.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/Globals.h"
#include "game/core/SingleTon.h"
#include "game/match/MatchModule.h"
#include "game/simulation/actors/ActorSpawner.h"
#include "game/simulation/actors/ActorsModule.h"
#include "game/simulation/actors/IActor.h"

namespace {

using namespace cricket;

// Builds a set of animated actors in a freshly reset engine and times one animation pass over all
// of them. The constructor clears engine, singleton, event and global state, registers the class
// sets, loads the asset controller, then creates the actors and commands them into different
// states. The benchmark repeats the animator pass at a fixed time step, so the cost of setup stays
// outside the timed loop. The destructor resets the engine again before another benchmark builds
// its own state.
struct Field {
    Field() {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        engine::Paths::resources = CRICKET_SOURCE_DIR "/data";
        engine::Assets::Reset();
        Globals::ResetInstance();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        engine::RegisterRenderClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterAnimClasses();
        RegisterMatchClasses();
        RegisterActorClasses();
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        assets->RegisterListners();
        auto* players = engine::GameObject::Create("Players");
        actors = ActorSpawner::CreateAll(players->transform());
        // Everybody busy: the bowler runs in, the fielders run, the keeper crouches, the
        // batsmen stand and back up, the umpire waits.
        auto state = [&](CricketerType t, int s) {
            // The numeric value of the role is the index into the list, so the order in which
            // CreateAll returns the actors has to match the enum.
            actors[static_cast<size_t>(ToInt(t))]->Command(ToInt(ActorCommandType::PlayerState), s);
        };
        state(CricketerType::Bowler, ToInt(FielderActionType::Bowling));
        state(CricketerType::Keeper, ToInt(FielderActionType::KeeperReady));
        state(CricketerType::Batsman, ToInt(BatsmanActionType::BatTapping));
        state(CricketerType::Runner, ToInt(BatsmanActionType::RunnerIdle));
        // Odd roles (5, 7, 9, 11, 13) walk and even roles (6, 8, 10, 12) take the slip fielder
        // state, so the pass covers a mix of states.
        for (int t = 5; t <= 13; ++t)
            state(static_cast<CricketerType>(t),
                  ToInt(t % 2 ? FielderActionType::Walk : FielderActionType::SlipFielder));
        engine::Time::deltaTime = 1.0f / 60.0f;
        // Thirty passes at 1/60 s advance half a second of animation, so the first response to the
        // commands is over before timing begins.
        for (int i = 0; i < 30; ++i) engine::Animator::EvaluateAll(false);
    }
    ~Field() {
        // The engine is reset while the asset controller is still held, so objects that go away
        // here can still reach it.
        engine::Engine::Instance().Reset();
        assets.reset();
        EventManager::Instance().Release();
    }
    std::shared_ptr<AssetDataController> assets;
    std::vector<IActor*> actors;
};

void BM_FourteenAnimatedActors(benchmark::State& state) {
    Field field;
    if (field.actors.size() != 14) {
        state.SkipWithError("actors not created");
        // SkipWithError only marks the run as failed; the return is what keeps the loop from
        // running.
        return;
    }
    for (auto _ : state) {
        engine::Animator::EvaluateAll(false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FourteenAnimatedActors)->Unit(benchmark::kMicrosecond);

}  // namespace
