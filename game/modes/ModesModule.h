#pragma once

namespace cricket {

// Registers the game-mode controller by its class name.
void RegisterModeClasses();

}  // namespace cricket
