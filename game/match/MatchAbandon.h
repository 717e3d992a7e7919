#pragma once
#include <string>

namespace cricket {

class InGameManager;

// Ends the running match as abandoned: one log line naming the wait that ran out, the time
// scale handed back, MatchAbandonedEvent queued and the state machine sent to the post-match
// state (when the machine has one).
void AbandonMatch(InGameManager* host, const std::string& reason);

}  // namespace cricket
