// Members of the online events that need the game's rules.
#include "game/core/CricketUtils.h"
#include "game/events/NetworkEvents.h"

namespace cricket::GameEvents::NetworkEvents {

int GameResponse::opponentLevel() const {
    return CricketUtils::GetCurrentLevelFromTotalXP(opponentXP);
}

}  // namespace cricket::GameEvents::NetworkEvents
