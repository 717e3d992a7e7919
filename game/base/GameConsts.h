#pragma once
// Shared constants and enumerations, one header per domain.
#include "game/base/AppConsts.h"
#include "game/base/EnumTable.h"
#include "game/base/FieldConsts.h"
#include "game/base/MatchConsts.h"
#include "game/base/ProfileConsts.h"
#include "game/base/SettingsConsts.h"
