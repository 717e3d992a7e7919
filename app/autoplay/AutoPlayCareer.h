#pragma once
// The autoplay's way into a challenge: from the main menu it opens the career ladder or the
// live challenges, plays the first challenge still to win, and reports the objectives met, the
// stars and the progress saved for it.
#include <string>
#include <vector>

namespace cricket {
namespace GameEvents::ChallengeEvents {
class ChallengeCompletedEvent;
class StarChallengeCompletedEvent;
}  // namespace GameEvents::ChallengeEvents

namespace app {

class ChallengeAutoPlay {
public:
    // Whether the game mode is one this driver starts.
    static bool Handles(int gameMode);

    explicit ChallengeAutoPlay(int gameMode) : mode_(gameMode) {}
    void Subscribe();
    // One menu frame before the match; false when the menu did not lead to a challenge.
    bool AtMenu(double dt, std::string& failure);
    // Lines for the console once back at the menu after the match.
    std::vector<std::string> Report() const;

private:
    void OnCompleted(GameEvents::ChallengeEvents::ChallengeCompletedEvent& e);
    void OnStar(GameEvents::ChallengeEvents::StarChallengeCompletedEvent& e);
    bool PressNamed(const std::string& name);
    void EnsureEnergy(int needed);

    int mode_;
    int step_ = 0;
    double wait_ = 0.0;
    int challengeId_ = -1;
    std::string objectives_;
    std::vector<std::string> met_;
    bool decided_ = false, won_ = false;
    int stars_ = 0;
};

}  // namespace app
}  // namespace cricket
