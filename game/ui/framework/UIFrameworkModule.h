#pragma once

namespace cricket {

// Registers the UI framework's components, controllers and data assets by the names the
// templates and controller lists use.
void RegisterUIFrameworkClasses();

}  // namespace cricket
