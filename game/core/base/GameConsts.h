#pragma once
// Shared constants and enumerations, one header per domain.
#include "game/core/base/AppConsts.h"
#include "game/core/base/EnumTable.h"
#include "game/core/base/FieldConsts.h"
#include "game/core/base/MatchConsts.h"
#include "game/core/base/ProfileConsts.h"
#include "game/core/base/SettingsConsts.h"
