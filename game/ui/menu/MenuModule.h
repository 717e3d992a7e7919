#pragma once

namespace cricket {

// Registers the menu screens and widgets under the names the layouts use.
void RegisterMenuUIClasses();

}  // namespace cricket
