#pragma once
#include <cstdlib>
#include <string>

#include "engine/scene/ObjectBuilder.h"

namespace cricket::flowtest {

// The project's own data folder as the built-in resources.
inline void UseProjectResources() {
    const char* r = std::getenv("CRICKET_RESOURCES");
    engine::Paths::resources =
        (r && *r) ? std::string(r) : std::string(CRICKET_SOURCE_DIR) + "/data";
}

}  // namespace cricket::flowtest
