/*
 * Adds the start-up component types to the component registry under the text names given here,
 * then calls the registration functions for scenes, game data, plugins and online play, so that
 * one call from outside covers all of these.
 */
#include "engine/scene/Registry.h"
#include "game/content/DownloadManager.h"
#include "game/content/GameDataController.h"
#include "game/core/SceneHandler.h"
#include "game/online/NativeWrapper.h"
#include "game/plugins/PluginManagerController.h"
#include "game/startup/BundleVersionChecker.h"
#include "game/startup/SplashScene.h"

namespace cricket {

void RegisterStartupClasses() {
    engine::ComponentRegistry::Register<SplashScene>("SplashScene");
    engine::ComponentRegistry::Register<BundleVersionChecker>("BundleVersionChecker");
    engine::ComponentRegistry::Register<DownloadManager>("DownloadManager");
    engine::ComponentRegistry::Register<DownloadHelper>("DownloadHelper");
    RegisterSceneClasses();
    RegisterGameDataController();
    RegisterPluginClasses();
    RegisterOnlineClasses();
}

}  // namespace cricket
