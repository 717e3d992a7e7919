/*
 * Registers the save controller and five data asset classes, which go to separate registries. The
 * controller is listed under a literal name, the assets under the kTypeName their own class
 * declares, so changing that constant needs no edit here.
 */
#include "game/core/CoreServices.h"

#include "engine/assets/Assets.h"
#include "game/core/AppGlobals.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/Globals.h"
#include "game/core/LoadingTips.h"
#include "game/core/SaveManagerController.h"
#include "game/core/StatStatesGlobals.h"
#include "game/core/VersionInfo.h"

namespace cricket {

void RegisterCoreServiceClasses() {
    RegisterController<SaveManagerController>("SaveManagerController");
    engine::Assets::RegisterDataClass<Globals>(Globals::kTypeName);
    engine::Assets::RegisterDataClass<AppGlobals>(AppGlobals::kTypeName);
    engine::Assets::RegisterDataClass<VersionInfo>(VersionInfo::kTypeName);
    engine::Assets::RegisterDataClass<StatStatesGlobals>(StatStatesGlobals::kTypeName);
    engine::Assets::RegisterDataClass<LoadingTips>(LoadingTips::kTypeName);
}

}  // namespace cricket
