/*
 * Registers the four challenge series classes with the asset system under their own names; the
 * three derived ones add nothing and share the reading code of ChallengeSeries.
 */
#include "game/modes/challenges/ChallengesModule.h"

#include "engine/assets/Assets.h"
#include "game/modes/challenges/ChallengeSeries.h"

namespace cricket {

void RegisterChallengeClasses() {
    engine::Assets::RegisterDataClass<ChallengeSeries>("ChallengeSeries");
    engine::Assets::RegisterDataClass<CareerChallenges>("CareerChallenges");
    engine::Assets::RegisterDataClass<PlayerChallenges>("PlayerChallenges");
    engine::Assets::RegisterDataClass<LiveChallenges>("LiveChallenges");
}

}  // namespace cricket
