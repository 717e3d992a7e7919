/*
 * Turns a finished match into a margin, and the margin into words. LimitedOversMargin compares the
 * two totals and fills just the fields that its kind uses. MatchMarginText words that kind, and
 * MatchResultText puts the winner's name in front unless the match was tied or drawn.
 */
#include "game/match/innings/MatchResult.h"

#include <algorithm>

#include "game/match/innings/TeamSessionInfo.h"

namespace cricket {

namespace {

std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string MatchMarginText(const MatchMargin& m) {
    using Kind = MatchMargin::Kind;
    switch (m.kind) {
        case Kind::Runs:
            return "won by " + Count(m.runs, "run", "runs");
        case Kind::Wickets: {
            std::string text = "won by " + Count(m.wickets, "wicket", "wickets");
            // A chase won off the last ball has 0 to spare, and the clause is left out.
            if (m.ballsToSpare > 0)
                text += " with " + Count(m.ballsToSpare, "ball", "balls") + " to spare";
            return text;
        }
        case Kind::InningsAndRuns:
            return "won by an innings and " + Count(m.runs, "run", "runs");
        case Kind::Tied:
            return "match tied";
        case Kind::Drawn:
            return "match drawn";
        case Kind::Unknown:
            break;
    }
    return "won";
}

std::string MatchResultText(const CricketMatchCompleted& r) {
    using Kind = MatchMargin::Kind;
    // Tested before the sides are looked at, because a tie or draw has no winner to name.
    if (r.margin.kind == Kind::Tied || r.margin.kind == Kind::Drawn)
        return MatchMarginText(r.margin);
    // A record made without a margin still tells a draw from a win.
    if (r.isDraw) return "match drawn";
    if (!r.winningTeam) return {};
    return r.winningTeam->teamName() + " " + MatchMarginText(r.margin);
}

MatchMargin LimitedOversMargin(const TeamSessionInfo& first, const TeamSessionInfo& chaser,
                               int oversPerSide) {
    MatchMargin m;
    const int set = first.totalRunsScored(), got = chaser.totalRunsScored();
    if (got == set) {
        m.kind = MatchMargin::Kind::Tied;
    } else if (got > set) {
        m.kind = MatchMargin::Kind::Wickets;
        // Wickets in hand: a limit of 10 with 4 fallen gives 6. The chaser's teamSession must be
        // set.
        m.wickets = std::max(0, chaser.teamSession->maxNumberOfWickets() -
                                    static_cast<int>(chaser.totalWicketsFallen()));
        // A side chasing in 20 overs that has faced 108 balls has 120 - 108 = 12 to spare.
        m.ballsToSpare = std::max(0, oversPerSide * 6 - static_cast<int>(chaser.ballsFaced()));
    } else {
        m.kind = MatchMargin::Kind::Runs;
        m.runs = set - got;
    }
    return m;
}

}  // namespace cricket
