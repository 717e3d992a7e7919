#include "game/content/ContentServices.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"

namespace cricket {

void RegisterContentClasses() {
    // State-machine assets load like any other asset, so bundles and HD names apply to them.
    engine::Assets::RegisterKind<engine::AnimatorController>(
        {".json"},
        [](const engine::AssetFile& f) { return engine::AnimatorController::LoadFile(f.path); });
}

}  // namespace cricket
