#pragma once
// The autoplay's way into the running contest: from the main menu it takes part as a guest
// (contest details, the contest websocket login), votes on one of today's fixtures, asks the
// server for a contest match, plays it, reports its result and prints the new rank.
#include <string>

namespace cricket::app {

class ContestRun {
public:
    static bool Wanted(const std::string& mode) { return mode == "contest"; }
    static void Reset();
    // One menu frame before the match; true once the match scene has been asked for.
    static bool AtMenu(double dt, int overs, std::string& failure);
    // Each frame of the match scene.
    static void InMatch();
    // The match is over: the user's side won or not, with its runs. The result goes to the
    // server at once, while the match's socket is still open.
    static void OnMatchOver(bool userWon, int userRuns);
    // One menu frame after the match; true once the new rank is known.
    static bool AfterMatch(double dt, std::string& failure);
    // The line the run ends with.
    static std::string ResultLine();
};

}  // namespace cricket::app
