#include "app/Modules.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/assets/MediaAssets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/time/PacedClock.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/Diagnostics.h"
#include "game/match/MatchModule.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/modes/ModesModule.h"
#include "game/modes/challenges/ChallengesModule.h"
#include "game/simulation/BallClasses.h"
#include "game/simulation/InputManager.h"
#include "game/simulation/MiniCatchController.h"
#include "game/simulation/PresentationModule.h"
#include "game/simulation/actors/ActorsModule.h"
#include "game/simulation/actors/Cricketer.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "game/startup/SplashScene.h"
#include "game/ui/contest/ContestModule.h"
#include "game/ui/framework/MenuUIController.h"
#include "game/ui/framework/UIFrameworkModule.h"
#include "game/ui/hud/HudModule.h"
#include "game/ui/ingame/GameOverUI.h"
#include "game/ui/ingame/InGameModule.h"
#include "game/ui/ingame/MatchScreens.h"
#include "game/ui/menu/MenuModule.h"
#include "game/ui/online/OnlineUIModule.h"
#include "game/ui/social/SocialModule.h"
#include "game/ui/store/StoreModule.h"
#include "platform/browser/Browser.h"

namespace cricket::app {

namespace {
// Class registrations of every module (names the data uses).
void RegisterClasses() {
    engine::RegisterAnimClasses();
    engine::RegisterRenderClasses();
    engine::RegisterAudioClasses();
    engine::RegisterPhysicsClasses();
    engine::RegisterUIClasses();
    RegisterCoreServiceClasses();
    RegisterDiagnosticsClasses();
    RegisterBallClasses();
    RegisterPresentationClasses();
    RegisterActorClasses();
    RegisterStadiumClasses();
    engine::RegisterMediaAssetKinds();
    RegisterContentClasses();
    RegisterStartupClasses();
    RegisterMatchClasses();
    RegisterModeClasses();
    RegisterChallengeClasses();
    RegisterUIFrameworkClasses();
    RegisterMenuUIClasses();
    RegisterStoreUIClasses();
    RegisterHudUIClasses();
    RegisterInGameUIClasses();
    RegisterOnlineUIClasses();
    RegisterContestUIClasses();
    RegisterSocialUIClasses();
    // The batsmen's name cards follow the staged players' heads.
    PlayerIntroStats<GameScreenID>::ActorReaders() = {
        [](IActor* a) { return a ? a->GetActorType() : -1; },
        [](IActor* a) -> engine::Transform* {
            auto* c = dynamic_cast<Cricketer*>(a);
            return c ? (c->head ? c->head : c->transform()) : nullptr;
        }};
    // The catch test bench runs the field's own catch mini-game controller.
    MiniCatchTest::ControllerFactory() = [] {
        struct Bench : IMiniCatchController {
            void Initialize() override { c.Initialize(); }
            void Update() override { c.Update(); }
            void Release() override { c.Release(); }
            int State() const override { return c.GetMiniGameState(); }
            ControlLayer::MiniCatchController c;
        };
        return std::unique_ptr<IMiniCatchController>(std::make_unique<Bench>());
    };
    // The result screen numbers a challenge's result by its id.
    Pavilo::GameOverUI::ChallengeIdReader() = [](const ChallengeBase& c) {
        return static_cast<int>(c.Id);
    };
    InstallSceneInput();
}

// The menu's delayed scene loads count on the game's own clock: on the virtual clock of a
// headless run they last as much game time (and as many frames) as in the window, where that
// clock is the wall clock.
void InstallGameClockDelays() {
    struct Delayed {
        double due;
        std::function<void()> fn;
    };
    static std::vector<Delayed> pending;
    pending.clear();
    engine::Engine::Instance().AddHook(engine::FramePhase::Input, [] {
        if (pending.empty()) return;
        std::vector<std::function<void()>> due;
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->due <= engine::Time::preciseRealtime) {
                due.push_back(std::move(it->fn));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& fn : due) fn();
    });
    ControlLayer::MenuUIController::delayRunner() = [](float seconds, std::function<void()> fn) {
        pending.push_back({engine::Time::preciseRealtime + seconds, std::move(fn)});
    };
}

// Per-frame services of the engine.
void InstallServices() {
    engine::Prefs::InstallHooks();
    engine::Http::Install();
    engine::WebSocket::Install();
    engine::BundleCache::Install();
    engine::InstallAnimatorHooks();
    engine::Graphics::InstallHooks();
    InstallGameClockDelays();
    engine::Audio::InstallHooks();
    engine::InstallPhysicsHooks();
    engine::InstallUIHooks();
}
}  // namespace

bool Setup(const Options& options) {
    auto& eng = engine::Engine::Instance();
    RegisterClasses();

    engine::GraphicsOptions g;
    g.headless = options.headless;
    engine::Graphics::Init(g);
    engine::Audio::Init(!engine::Graphics::headless());
    InstallServices();

    if (engine::Graphics::headless()) {
        // Without a window the game runs on the virtual clock, as fast as the machine allows,
        // and links are recorded instead of opened.
        if (options.pace > 0.0)
            eng.SetClock(std::make_unique<engine::PacedClock>(options.timeStep, options.pace));
        else
            eng.SetClock(std::make_unique<engine::VirtualClock>(options.timeStep));
        // Nobody sees its frames or points at them: none is drawn (but for a capture) and no
        // pointer ray is cast for a mouse that is not there.
        engine::Graphics::SetDrawInterval(0);
        engine::Input::mousePresent = false;
        platform::URLRecorder::Install();
    } else {
        if (options.fixedStep)
            eng.SetClock(std::make_unique<engine::PacedClock>(options.timeStep));
        else
            eng.SetClock(std::make_unique<engine::WallClock>());
        engine::Input::mousePresent = true;
        platform::DesktopBrowser::Install();
    }
    return true;
}

bool WriteScreenshot(const std::string& path) {
    engine::Graphics::CaptureScreenshot(path);
    engine::Graphics::RenderFrame();
    return engine::Graphics::lastCaptureSucceeded();
}

void Shutdown() {
    // Routines still waiting (a version check when the run ends after a few frames) own their
    // frames: they end here, while what their locals hold is still alive.
    engine::RoutineScheduler::Instance().Clear();
    engine::Prefs::Close();
    engine::Audio::Shutdown();
    engine::Graphics::Shutdown();
}

}  // namespace cricket::app
