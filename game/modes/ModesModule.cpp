/*
 * Binds GameModeController to its name in the controller registry when RegisterModeClasses is
 * called.
 */
#include "game/modes/ModesModule.h"

#include "game/core/ControllerRegistry.h"
#include "game/modes/GameModeController.h"

namespace cricket {

void RegisterModeClasses() { RegisterController<GameModeController>("GameModeController"); }

}  // namespace cricket
