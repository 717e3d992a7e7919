#pragma once

namespace cricket {

// Registers the match scene's screens and panels under the names the match layout uses.
void RegisterInGameUIClasses();

}  // namespace cricket
