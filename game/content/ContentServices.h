#pragma once

namespace cricket {

// Registers the content module's asset kinds and data classes (idempotent). Called by the
// application's module set-up and by tests.
void RegisterContentClasses();

}  // namespace cricket
