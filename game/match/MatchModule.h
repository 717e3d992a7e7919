#pragma once

namespace cricket {

// Registers the match engine's classes by the names data gives them: the state behaviours of
// the in-match state machines, the staging data asset, the in-match controllers and the match
// scene's handler.
void RegisterMatchClasses();

}  // namespace cricket
