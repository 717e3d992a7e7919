#pragma once
// The computer's way through a tournament from the menu, pressing what a player presses: the
// main menu's tournament button, the first tournament of the list (its "Continue" when it has
// stored progress, else team selection and the group stage), and the start of each of the
// user's fixtures on the fixtures screen. It names the champion once the final has been
// decided. The matches themselves are played by the autoplayer.
#include <memory>
#include <string>

namespace cricket::app {

class TournamentDriver {
public:
    explicit TournamentDriver(int overs);
    ~TournamentDriver();

    // Every frame in the menu scene once it has settled. True once a match scene is on its way;
    // Done() once the tournament is over.
    bool AtMenu(double dt);
    // The autoplayer's line for the match just played.
    void OnMatchOver(const std::string& result);
    // Listens on the bus (called every frame: the bus is emptied at every scene change).
    void Subscribe();

    bool Done() const;
    const std::string& Failure() const;
    // The champion's line once the final has been decided.
    const std::string& ChampionLine() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cricket::app
