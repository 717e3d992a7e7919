#pragma once

namespace engine {

// Facts about the device the game runs on. Desktop builds have no query for these; the values
// are settings that start-up (or a test) may overwrite.
struct SystemInfo {
    static inline int graphicsMemorySize = 2048;  // MB
};

}  // namespace engine
