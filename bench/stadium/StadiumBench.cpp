// One whole frame of the match ground: the full stadium, the crowd, the shadow grid, the match
// cameras and the fourteen actors, drawn in a window on the X server's software renderer and
// on the null renderer (the frame's CPU time without drawing).
#include <benchmark/benchmark.h>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/SingleTon.h"
#include "game/match/MatchModule.h"
#include "game/simulation/BallClasses.h"
#include "game/simulation/actors/ActorSpawner.h"
#include "game/simulation/actors/ActorsModule.h"
#include "game/simulation/cameras/CameraController.h"
#include "game/simulation/stadium/CrowdSystem.h"
#include "game/simulation/stadium/StadiumGenerator.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/engine/render/Xvfb.h"

namespace {

using namespace cricket;

// Owns the whole set-up of the match ground for one benchmark. The constructor builds and warms it
// and the destructor takes it down, so an early return from a benchmark also cleans up.
struct Ground {
    explicit Ground(bool headless) {
        engine::Debug::SetConsoleEnabled(false);
        // State left by an earlier benchmark is dropped first: engine, singletons, events, assets
        // and globals. The class registrations below follow these resets and come before any
        // template is instantiated, since templates name their components by class.
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        // The resource path is set before the first load. CRICKET_SOURCE_DIR must be a string
        // literal, as it is joined to "/data" at compile time.
        engine::Paths::resources = CRICKET_SOURCE_DIR "/data";
        engine::Assets::Reset();
        Globals::ResetInstance();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        engine::RegisterRenderClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterAnimClasses();
        RegisterBallClasses();
        RegisterMatchClasses();
        RegisterActorClasses();
        RegisterStadiumClasses();
        engine::InstallPhysicsHooks();
        engine::InstallAnimatorHooks();
        engine::GraphicsOptions o;
        o.headless = headless;
        o.vsync = false;
        o.width = 1280;
        o.height = 720;
        engine::Graphics::Init(o);
        engine::Graphics::InstallHooks();
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        assets->RegisterListners();
        StadiumGenerator gen;
        gen.LoadStadiumByIndex(0);
        // The generator is a local, so whether it produced a stadium is noted here for the
        // benchmarks to test later.
        built = gen.lastStadium != nullptr;
        crowd = engine::InstantiateTemplate("CommonResources", "CommonResources/pfCrowdSystem");
        engine::InstantiateTemplate("CommonResources", "CommonResources/pfRealTimeShadows");
        auto* cams = engine::InstantiateTemplate("CommonResources", "CommonResources/pfCameras");
        // The controller is initialised before the cameras are announced, so that it is ready when
        // the event arrives. If the camera template is missing, no event is sent.
        controller.Initialize();
        if (cams)
            EventAsync(
                GameEvents::GameCamerasLoaded(cams->GetComponentsInChildren<GameCamera>(true)));
        auto* players = engine::GameObject::Create("Players");
        actors = ActorSpawner::CreateAll(players->transform());
        EventAsync(GameEvents::PlayersLoaded(actors));
        // Ten frames run before any timing, which keeps the start-up work and the events raised
        // above out of the measured frames.
        for (int i = 0; i < 10; ++i) Frame();
    }
    // The order matters: the controller lets go while the scene still exists, the scene is cleared
    // before the asset controller is dropped, and the graphics go last.
    ~Ground() {
        controller.Release();
        engine::Engine::Instance().Reset();
        assets.reset();
        EventManager::Instance().Release();
        engine::Graphics::Shutdown();
    }
    // A game frame is an engine step followed by one event manager update. Both are needed, and
    // both are inside the measured time.
    void Frame() {
        engine::Engine::Instance().Step();
        EventManager::Instance().Update();
    }
    std::shared_ptr<AssetDataController> assets;
    // Plain pointers to actors created under the "Players" object; they are not deleted here.
    std::vector<IActor*> actors;
    ControlLayer::CameraController controller;
    // Null when the crowd template could not be instantiated, which Report allows for.
    engine::GameObject* crowd = nullptr;
    bool built = false;
};

// Counts after the timed loop, while the ground still exists. The spectators counter is left out
// when there is no crowd object or it has no CrowdSystem.
void Report(benchmark::State& state, Ground& g) {
    state.counters["meshes_drawn"] = engine::Graphics::BuildFrame().drawItems;
    if (auto* c = g.crowd ? g.crowd->GetComponent<CrowdSystem>() : nullptr)
        state.counters["spectators"] = c->seatCount;
}

void BM_StadiumFrameWindowed(benchmark::State& state) {
    std::string why;
    if (!testing_support::Xvfb::Ensure(&why)) {
        state.SkipWithError(("no X server: " + why).c_str());
        return;
    }
    Ground g(false);
    // A ground that is incomplete would give a flattering time, so the run is skipped unless there
    // is a window, a stadium and all fourteen actors.
    if (engine::Graphics::headless() || !g.built || g.actors.size() != 14) {
        state.SkipWithError("no OpenGL window or no ground");
        return;
    }
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    for (auto _ : state) {
        g.Frame();
        // Waits for the rasteriser so the figure is the whole frame.
        engine::Graphics::renderer().ReadPixels(w, h, px);
    }
    Report(state, g);
}
BENCHMARK(BM_StadiumFrameWindowed)->Unit(benchmark::kMillisecond)->UseRealTime();

// Builds the same ground without a window, so it needs no X server and reads no pixels back. The
// default CPU time is enough because no rasteriser is involved.
void BM_StadiumFrameNullRenderer(benchmark::State& state) {
    Ground g(true);
    if (!g.built || g.actors.size() != 14) {
        state.SkipWithError("no ground");
        return;
    }
    for (auto _ : state) g.Frame();
    Report(state, g);
}
BENCHMARK(BM_StadiumFrameNullRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
