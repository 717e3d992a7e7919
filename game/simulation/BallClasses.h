#pragma once

namespace cricket {

// Registers the ball and the delivery judgement by the class names templates give them
// (idempotent). Called by the application's module set-up and by tests.
void RegisterBallClasses();

}  // namespace cricket
