/*
 * Ties five controller classes to string keys, so that match set-up can refer to them by name
 * without including their headers.
 */
#include "game/simulation/PresentationModule.h"

#include "game/core/ControllerRegistry.h"
#include "game/simulation/GratificationController.h"
#include "game/simulation/MiniCatchController.h"
#include "game/simulation/MiniMapController.h"
#include "game/simulation/SkillController.h"
#include "game/simulation/replay/RecorderController.h"

namespace cricket {

void RegisterPresentationClasses() {
    // The string is the key and carries no namespace; renaming the class must not change it.
    RegisterController<ControlLayer::RecorderController>("RecorderController");
    RegisterController<SkillController>("SkillController");
    RegisterController<ControlLayer::MiniMapController>("MiniMapController");
    RegisterController<ControlLayer::MiniCatchController>("MiniCatchController");
    RegisterController<ControlLayer::GratificationController>("GratificationController");
}

}  // namespace cricket
