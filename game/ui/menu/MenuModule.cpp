#include "game/ui/menu/MenuModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/menu/LoadingScreen.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/SettingsUI.h"
#include "game/ui/menu/SetupScreens.h"
#include "game/ui/menu/SetupWidgets.h"

namespace cricket {

void RegisterMenuUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DefaultMenuUI>("DefaultMenuUI");
    ComponentRegistry::Register<Pavilo::MainMenuUI>("Pavilo.MainMenuUI");
    ComponentRegistry::Register<Pavilo::SettingsUI>("Pavilo.SettingsUI");
    ComponentRegistry::Register<Pavilo::OverSelectionUI>("Pavilo.OverSelectionUI");
    ComponentRegistry::Register<Pavilo::StadiumSelectionUI>("Pavilo.StadiumSelectionUI");
    ComponentRegistry::Register<UICountryButton>("UICountryButton");
    ComponentRegistry::Register<UIOversSelectionButton>("UIOversSelectionButton");
    ComponentRegistry::Register<UiStadiumButton>("UiStadiumButton");
    ComponentRegistry::Register<Presentation::DefaultLoadingSceneUI>(
        "Presentation.DefaultLoadingSceneUI");
}

}  // namespace cricket
