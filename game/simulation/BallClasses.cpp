/*
 * Ties class names used in data to the C++ types of the ball simulation, through three registries:
 * components, controllers and data classes.
 */
#include "game/simulation/BallClasses.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "game/core/ControllerRegistry.h"
#include "game/simulation/BallCollider.h"
#include "game/simulation/BallController.h"
#include "game/simulation/BallShadow.h"
#include "game/simulation/Batting_System.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/InputController.h"
#include "game/simulation/MarkerController.h"
#include "game/simulation/PitchMarker.h"
#include "game/simulation/PlayerController.h"
#include "game/simulation/Stumps.h"
#include "game/simulation/SwipeDirectionMiss.h"

namespace cricket {

// The strings are lookup keys, so changing one here means changing the templates and match set-up
// that use it.
void RegisterBallClasses() {
    engine::ComponentRegistry::Register<CricketBall>("CricketBall");
    // The "Presentation." prefix is part of the key; the bare class name would be a different
    // entry.
    engine::ComponentRegistry::Register<Presentation::BallCollider>("Presentation.BallCollider");
    engine::ComponentRegistry::Register<Presentation::Stumps>("Presentation.Stumps");
    engine::ComponentRegistry::Register<Presentation::PitchMarker>("Presentation.PitchMarker");
    engine::ComponentRegistry::Register<BallShadow>("BallShadow");
    RegisterController<ControlLayer::BallController>("BallController");
    RegisterController<MarkerController>("MarkerController");
    RegisterController<InputController>("InputController");
    RegisterController<PlayerController>("PlayerController");
    // Data classes go to the asset registry under the name each type declares itself, which keeps
    // that name in one place.
    engine::Assets::RegisterDataClass<SwipeDirectionMiss>(SwipeDirectionMiss::kTypeName);
    engine::Assets::RegisterDataClass<BatAnimationValidator>(BatAnimationValidator::kTypeName);
}

}  // namespace cricket
