#pragma once

namespace cricket {

// The actors' components, state behaviours, data assets, clip hooks and the editor's layer.
void RegisterActorClasses();

}  // namespace cricket
