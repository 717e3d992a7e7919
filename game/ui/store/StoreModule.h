#pragma once

namespace cricket {
// Registers the store and squad screens' components.
void RegisterStoreUIClasses();
}  // namespace cricket
