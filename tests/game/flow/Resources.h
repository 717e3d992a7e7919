#pragma once
#include "engine/scene/ObjectBuilder.h"
#include "tests/support/GameReset.h"

namespace cricket::flowtest {

// The project's own data folder as the built-in resources.
inline void UseProjectResources() { engine::Paths::resources = testing::ProjectResources(); }

}  // namespace cricket::flowtest
