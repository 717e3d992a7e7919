#pragma once

namespace cricket {
// Registers the multiplayer lobby's screens and panels.
void RegisterOnlineUIClasses();
}  // namespace cricket
