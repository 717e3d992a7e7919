/*
 * Hands out object instance ids from one shared counter, starting at 1.
 */
#include "engine/scene/Object.h"

namespace engine {
uint64_t Object::NextId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace engine
