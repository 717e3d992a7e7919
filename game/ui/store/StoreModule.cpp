/*
 * Ties the component classes of the store and squad screens to the string names under which the
 * component registry knows them. The function only fills that registry, so it must run before one
 * of these names is looked up.
 */
#include "game/ui/store/StoreModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/store/LockScript.h"
#include "game/ui/store/MyTeamUI.h"
#include "game/ui/store/StoreUI.h"
#include "game/ui/store/TeamPlayersUI.h"

namespace cricket {

void RegisterStoreUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Pavilo::StoreUI>("Pavilo.StoreUI");
    ComponentRegistry::Register<StoreItemUI>("StoreItemUI");
    ComponentRegistry::Register<StorePopupUI>("StorePopupUI");
    ComponentRegistry::Register<LockScript>("LockScript");
    ComponentRegistry::Register<MyTeamUI>("MyTeamUI");
    ComponentRegistry::Register<LongClickButton>("LongClickButton");
    ComponentRegistry::Register<TeamPlayersUI>("TeamPlayersUI");
}

}  // namespace cricket
