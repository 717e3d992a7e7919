/*
 * Binds text names to the classes of the UI framework, so that data can ask for a component,
 * controller or asset by name. Components, controllers and data assets go to three separate
 * registries, and a class has to be entered in the one its creator searches. It must run before
 * anything looks these names up.
 */
#include "game/ui/framework/UIFrameworkModule.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "game/core/ControllerRegistry.h"
#include "game/ui/framework/AudioControllers.h"
#include "game/ui/framework/AudioManager.h"
#include "game/ui/framework/CircularScroll.h"
#include "game/ui/framework/InGameUIController.h"
#include "game/ui/framework/MenuUIController.h"
#include "game/ui/framework/SmallWidgets.h"
#include "game/ui/framework/ThemeManager.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParent.h"
#include "game/ui/framework/UIPopups.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UIScreenTutorial.h"

namespace cricket {

void RegisterUIFrameworkClasses() {
    engine::ComponentRegistry::Register<MenuUIScreen>("MenuUIScreen");
    engine::ComponentRegistry::Register<GameUIScreen>("GameUIScreen");
    engine::ComponentRegistry::Register<UIParent>("UIParent");
    engine::ComponentRegistry::Register<UIPopupPanel>("UIPopupPanel");
    // Names are matched as plain strings, so a prefix such as "Presentation." is part of the name.
    // Renaming a C++ class needs no change here, but changing the string breaks the data that uses
    // it.
    engine::ComponentRegistry::Register<Presentation::ScrollButtonPress>(
        "Presentation.ScrollButtonPress");
    engine::ComponentRegistry::Register<Presentation::CircularScroll>(
        "Presentation.CircularScroll");
    engine::ComponentRegistry::Register<Presentation::CircularItem>("Presentation.CircularItem");
    engine::ComponentRegistry::Register<Presentation::CircularStatic>(
        "Presentation.CircularStatic");
    engine::ComponentRegistry::Register<UIScreenTutorial>("UIScreenTutorial");
    engine::ComponentRegistry::Register<Rotate>("Rotate");
    engine::ComponentRegistry::Register<SizeAnim1>("SizeAnim1");

    // UIParent creates its listed controllers through this registry and logs an error for a name
    // it cannot create.
    RegisterController<UIPopUpController>("UIPopUpController");
    RegisterController<LoadingUIController>("ControlLayer.LoadingUIController");
    RegisterController<Pavilo::MenuUIController>("Pavilo.MenuUIController");
    RegisterController<Pavilo::InGameUIController>("Pavilo.InGameUIController");
    RegisterController<Pavilo::MenuAudioController>("Pavilo.MenuAudioController");
    RegisterController<Pavilo::InGameAudioController>("Pavilo.InGameAudioController");
    engine::ComponentRegistry::Register<AudioManager>("AudioManager");
    engine::Assets::RegisterDataClass<PlayList>("PlayList");
    // ThemeManager casts the asset it loads to Theme, so theme assets depend on this entry to be
    // built as that class.
    engine::Assets::RegisterDataClass<GameLogic::Theme>("GameLogic.Theme");
    engine::ComponentRegistry::Register<GameLogic::ThemeManager>("GameLogic.ThemeManager");
}

}  // namespace cricket
