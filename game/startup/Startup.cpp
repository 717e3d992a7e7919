#include "engine/scene/Registry.h"
#include "game/content/GameDataController.h"
#include "game/core/SceneHandler.h"
#include "game/online/NativeWrapper.h"
#include "game/plugins/PluginManagerController.h"
#include "game/startup/SplashScene.h"

namespace cricket {

void RegisterStartupClasses() {
    engine::ComponentRegistry::Register<SplashScene>("SplashScene");
    RegisterSceneClasses();
    RegisterGameDataController();
    RegisterPluginClasses();
    RegisterOnlineClasses();
}

}  // namespace cricket
