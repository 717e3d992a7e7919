#pragma once
// The bus and the shared constants live in game/core/base, below the event vocabulary.
#include "game/core/base/TypeName.h"
