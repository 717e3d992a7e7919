#include "app/Modules.h"

#include <memory>

#include "engine/anim/AnimModule.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace cricket::app {

bool Setup(const Options& options) {
    auto& eng = engine::Engine::Instance();
    // Without a window the game runs on the virtual clock, as fast as the machine allows.
    eng.SetClock(std::make_unique<engine::VirtualClock>(options.timeStep));
    // Engine services, one line each.
    engine::Prefs::InstallHooks();
    engine::Http::Install();
    engine::BundleCache::Install();
    engine::RegisterAnimClasses();
    engine::InstallAnimatorHooks();
    return true;
}

void Shutdown() { engine::Prefs::Close(); }

}  // namespace cricket::app
