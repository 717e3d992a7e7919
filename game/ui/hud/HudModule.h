#pragma once

namespace cricket {

// Registers the HUD screen, its panels and the match overlays under the names the layouts use.
void RegisterHudUIClasses();

}  // namespace cricket
