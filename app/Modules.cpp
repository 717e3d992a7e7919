#include "app/Modules.h"

#include <memory>

#include "engine/anim/AnimModule.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace cricket::app {

bool Setup(const Options& options) {
    auto& eng = engine::Engine::Instance();
    // Without a window the game runs on the virtual clock, as fast as the machine allows.
    eng.SetClock(std::make_unique<engine::VirtualClock>(options.timeStep));
    engine::RegisterAnimClasses();
    engine::InstallAnimatorHooks();
    engine::RegisterPhysicsClasses();
    engine::InstallPhysicsHooks();
    return true;
}

void Shutdown() {}

}  // namespace cricket::app
