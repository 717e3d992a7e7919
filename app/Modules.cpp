#include "app/Modules.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/UISystem.h"

namespace cricket::app {

bool Setup(const Options& options) {
    auto& eng = engine::Engine::Instance();
    // Without a window the game runs on the virtual clock, as fast as the machine allows.
    eng.SetClock(std::make_unique<engine::VirtualClock>(options.timeStep));
    engine::RegisterUIClasses();
    engine::InstallUIHooks();
    return true;
}

void Shutdown() {}

}  // namespace cricket::app
