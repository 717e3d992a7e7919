#pragma once
// Moved to game/events; kept so older includes still build.
#include "game/events/AssetInfoEvents.h"
