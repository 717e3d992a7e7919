#pragma once
// The result of a match in words, with its margin, for the console and the result screen.
#include <string>

#include "game/match/innings/MatchRecords.h"

namespace cricket {

class TeamSessionInfo;

// The margin alone: "won by 6 wickets with 12 balls to spare", "won by 14 runs", "won by an
// innings and 20 runs", "match tied", "match drawn"; "won" when only the winner is known.
std::string MatchMarginText(const MatchMargin& margin);

// The whole result: "Northern Hawks won by 6 wickets with 12 balls to spare", "Northern Hawks
// won by 14 runs", "match tied", "match drawn". Empty for a record without its sides.
std::string MatchResultText(const CricketMatchCompleted& result);

// The margin of a finished limited-overs match from the side that batted first and the side
// that chased, in overs of `oversPerSide`.
MatchMargin LimitedOversMargin(const TeamSessionInfo& first, const TeamSessionInfo& chaser,
                               int oversPerSide);

}  // namespace cricket
