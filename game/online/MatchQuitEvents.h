#pragma once
// Leaving an online match: the selected room's stakes and the quit message to the server, by
// the names the match screens use.
#include "game/events/NetworkEvents.h"

namespace cricket::GameEvents {

using NetworkEvents::GetSelectedRoomData;
using NetworkEvents::QuitMatchEvent;

}  // namespace cricket::GameEvents
