#pragma once

namespace cricket {

// Registers the ball, its contacts and shadow, the stumps, the pitch marker and their
// controllers by the class names templates and the match set-up give them
// (idempotent). Called by the application's module set-up and by tests.
void RegisterBallClasses();

}  // namespace cricket
