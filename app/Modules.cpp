#include "app/Modules.h"

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace cricket::app {

bool Setup(const Options& options) {
    auto& eng = engine::Engine::Instance();
    engine::RegisterRenderClasses();
    engine::RegisterAudioClasses();

    engine::GraphicsOptions g;
    g.headless = options.headless;
    engine::Graphics::Init(g);
    engine::Graphics::InstallHooks();
    engine::Audio::Init(!engine::Graphics::headless());
    engine::Audio::InstallHooks();

    if (engine::Graphics::headless()) {
        // Without a window the game runs on the virtual clock, as fast as the machine allows.
        eng.SetClock(std::make_unique<engine::VirtualClock>(options.timeStep));
    } else {
        eng.SetClock(std::make_unique<engine::WallClock>());
    }
    return true;
}

bool WriteScreenshot(const std::string& path) {
    engine::Graphics::CaptureScreenshot(path);
    engine::Graphics::RenderFrame();
    return engine::Graphics::lastCaptureSucceeded();
}

void Shutdown() {
    engine::Audio::Shutdown();
    engine::Graphics::Shutdown();
}

}  // namespace cricket::app
