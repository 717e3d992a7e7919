#include "game/simulation/BallClasses.h"

#include "engine/scene/Registry.h"
#include "game/match/GameRules.h"
#include "game/simulation/CricketBall.h"

namespace cricket {

void RegisterBallClasses() {
    engine::ComponentRegistry::Register<CricketBall>("CricketBall");
    engine::ComponentRegistry::Register<GameLogic::GameRules>("GameLogic.GameRules");
}

}  // namespace cricket
