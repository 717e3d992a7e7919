/*
 * Winds up a match that cannot go on, in two parts: the time scale and the event need no host, the
 * force flag and the jump to the post-match state do.
 */
#include "game/match/MatchAbandon.h"

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/NetworkEvents.h"
#include "game/match/InGameManager.h"

namespace cricket {

void AbandonMatch(InGameManager* host, const std::string& reason) {
    engine::Debug::LogError("Match abandoned: " + reason);
    TimeScaleStack::Clear(1.0f);
    EventSync(GameEvents::NetworkEvents::MatchAbandonedEvent(reason));
    if (!host) return;
    host->SetForceMatch(true);
    engine::Animator* machine = host->animator();
    const int postMatch = engine::Animator::StringToHash("PostMatchScene");
    // The state is looked up on layer 0 first; a machine without it stays where it is, with the
    // force flag already set.
    if (machine && machine->HasState(0, postMatch)) machine->Play(postMatch, 0);
}

}  // namespace cricket
