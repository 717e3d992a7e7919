#pragma once

namespace cricket {

// Registers the controllers of the core services by class name (idempotent). Called by the
// application's module set-up and by tests.
void RegisterCoreServiceClasses();

}  // namespace cricket
