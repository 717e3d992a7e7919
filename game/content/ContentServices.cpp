#include "game/content/ContentServices.h"

#include "engine/anim/AnimModule.h"
#include "engine/assets/Assets.h"
#include "game/content/CameraConfig.h"
#include "game/content/Contest.h"
#include "game/content/GameContent.h"

namespace cricket {

void RegisterContentClasses() {
    engine::Assets::RegisterDataClass<GameContent>(GameContent::kTypeName);
    engine::Assets::RegisterDataClass<CameraConfig>(CameraConfig::kTypeName);
    engine::Assets::RegisterDataClass<Contest>(Contest::kTypeName);
    // State-machine assets load like any other asset (bundles and HD names apply to them).
    engine::RegisterAnimatorControllerKind();
}

}  // namespace cricket
