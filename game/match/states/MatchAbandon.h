#pragma once
#include <string>

namespace cricket {

class InGameManager;

// Ends the running match as abandoned: one log line naming the wait that ran out, the time
// scale handed back, MatchAbandonedEvent queued and the state machine sent to the post-match
// state (when the machine has one).
// `refundBet`: the match ended before its first ball, so the room's bet is given back as when
// the opponent leaves before the toss.
void AbandonMatch(InGameManager* host, const std::string& reason, bool refundBet = false);

}  // namespace cricket
