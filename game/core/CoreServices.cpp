#include "game/core/CoreServices.h"

#include "game/core/ControllerRegistry.h"
#include "game/core/SaveManagerController.h"

namespace cricket {

void RegisterCoreServiceClasses() {
    RegisterController<SaveManagerController>("SaveManagerController");
}

}  // namespace cricket
