#include "game/simulation/BallClasses.h"

#include "engine/scene/Registry.h"
#include "game/simulation/CricketBall.h"

namespace cricket {

void RegisterBallClasses() { engine::ComponentRegistry::Register<CricketBall>("CricketBall"); }

}  // namespace cricket
