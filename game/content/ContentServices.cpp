/*
 * Registers the content module's classes under names in three registries: data classes with the
 * asset system, controllers with the controller registry and scene components with the component
 * registry. Set-up has to run this before anything asks for one of these classes by name.
 */
#include "game/content/ContentServices.h"

#include "engine/anim/AnimModule.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "game/content/CameraConfig.h"
#include "game/content/ChatMessages.h"
#include "game/content/Contest.h"
#include "game/content/CustomTeamManager.h"
#include "game/content/GameContent.h"
#include "game/content/RewardController.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreController.h"
#include "game/content/StoreData.h"
#include "game/content/TimeUtils.h"
#include "game/content/UserProfileController.h"
#include "game/core/ControllerRegistry.h"

namespace cricket {

void RegisterContentClasses() {
    // Data classes use their own kTypeName as the key, so the registered name and the class
    // constant cannot drift apart.
    engine::Assets::RegisterDataClass<GameContent>(GameContent::kTypeName);
    engine::Assets::RegisterDataClass<CameraConfig>(CameraConfig::kTypeName);
    engine::Assets::RegisterDataClass<Contest>(Contest::kTypeName);
    engine::Assets::RegisterDataClass<StoreData>(StoreData::kTypeName);
    engine::Assets::RegisterDataClass<RewardInfo>(RewardInfo::kTypeName);
    // These keys are plain text, so renaming a class does not change its key. Code or data that
    // looks a controller up must use exactly this spelling.
    RegisterController<UserProfileController>("UserProfileController");
    RegisterController<RewardController>("RewardController");
    RegisterController<StoreController>("StoreController");
    RegisterController<CustomTeamController>("CustomTeamController");
    RegisterController<ChatController>("ChatController");
    engine::ComponentRegistry::Register<TimeUtils>("TimeUtils");
    engine::ComponentRegistry::Register<StoreItemData>("StoreItemData");
    // State-machine assets load like any other asset (bundles and HD names apply to them).
    engine::RegisterAnimatorControllerKind();
}

}  // namespace cricket
