#pragma once
// Events raised by the actors that the shared vocabulary does not carry yet.
#include "game/base/EventManager.h"
#include "game/events/NetworkEvents.h"

namespace cricket::GameEvents {

// The striker's bat id: the online vocabulary's event (the online services keep it as the
// signed-in player's bat).
using EquippedBatsmanIDEvent = NetworkEvents::EquippedBatsmanIDEvent;

}  // namespace cricket::GameEvents
