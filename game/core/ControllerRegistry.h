#pragma once
#include <memory>
#include <string>

#include "engine/scene/Registry.h"
#include "game/core/IController.h"

namespace cricket {

// Controllers are created by class name. Each module registers its own controllers from its
// registration function; a name nobody registered creates nothing.
using ControllerRegistry = engine::ClassRegistry<IController>;

template <class T>
void RegisterController(const std::string& name) {
    ControllerRegistry::Instance().Register<T>(name);
}

// A new controller of the named class, or null when the class is not registered.
std::shared_ptr<IController> CreateController(const std::string& name);

}  // namespace cricket
