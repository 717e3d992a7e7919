/*
 * Registers the three contest screens with the component registry, each under its
 * namespace-qualified name; ContestRealTimeUI reads its fields under the same string it is
 * registered with here.
 */
#include "game/ui/contest/ContestModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/contest/ContestLeaderBoardsUI.h"
#include "game/ui/contest/ContestRealTimeUI.h"
#include "game/ui/contest/ContestRewardsUI.h"

namespace cricket {

void RegisterContestUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Pavilo::ContestRealTimeUI>("Pavilo.ContestRealTimeUI");
    ComponentRegistry::Register<Pavilo::ContestLeaderBoardsUI>("Pavilo.ContestLeaderBoardsUI");
    ComponentRegistry::Register<Pavilo::ContestRewardsUI>("Pavilo.ContestRewardsUI");
}

}  // namespace cricket
