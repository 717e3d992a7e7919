/*
 * Registers the lobby view and the match-search panel under fixed string names; the generic lobby
 * template itself gets no entry here.
 */
#include "game/ui/online/OnlineUIModule.h"

#include "engine/scene/Registry.h"
#include "game/ui/online/MatchSearchUI.h"
#include "game/ui/online/MultiPlayerUI.h"

namespace cricket {

void RegisterOnlineUIClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Pavilo::MultiPlayerUI>("Pavilo.MultiPlayerUI");
    ComponentRegistry::Register<Presentation::MatchSearchUI>("Presentation.MatchSearchUI");
}

}  // namespace cricket
