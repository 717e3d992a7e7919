/*
 * Creates controllers by class name through the shared registry instance.
 */
#include "game/core/ControllerRegistry.h"

namespace cricket {

std::shared_ptr<IController> CreateController(const std::string& name) {
    return ControllerRegistry::Instance().Create(name);
}

}  // namespace cricket
