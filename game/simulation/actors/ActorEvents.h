#pragma once
// Events raised by the actors: the striker's bat id travels as the online event the signed-in
// player's record keeps.
#include "game/events/NetworkEvents.h"

namespace cricket::GameEvents {

using NetworkEvents::EquippedBatsmanIDEvent;

}  // namespace cricket::GameEvents
