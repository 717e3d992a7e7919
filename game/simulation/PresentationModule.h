#pragma once

namespace cricket {

// Registers the replay recorder, the skill labels, the mini-map, the catch game and the
// celebrations controllers by the class names the match set-up gives them (idempotent).
void RegisterPresentationClasses();

}  // namespace cricket
