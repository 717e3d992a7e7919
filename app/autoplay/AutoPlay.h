#pragma once
// The computer as the player: answers the first-launch pop-up, starts a match from the menu,
// plays the user's side of every delivery and every screen prompt through the events the
// screens and the touch input raise, and quits at the menu once the match is over. A match
// without a completed ball for a minute of game time in which it waits for the player, or a
// scene that never moves on, ends the run with a failure.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cricket::app {

struct AutoPlayOptions {
    std::string mode = "quickplay";
    int overs = 2;
    // With a seed, every over starts the random numbers afresh from the seed and the match
    // position, so a match resumed from its last completed over plays on as it would have.
    std::optional<int32_t> seed;
    // Game seconds without a completed ball while the match waits for the player (the time of
    // a show such as a replay or the wagon wheel is left out: one show may last the scene's
    // limit), or without a scene change (elsewhere).
    double ballStallSeconds = 60.0;
    double sceneStallSeconds = 180.0;
    // The friends run: the other player's user id makes this one the inviter.
    std::string friendId;
    // Seconds: each swing of the user's batsman starts off its mark by a normal draw of this
    // spread, early or late, as a player's would; 0 swings on the mark.
    float timingSpread = 0.0f;
    // The level of the matches the autoplay starts from the main menu (Easy 0, Medium 1, Hard
    // 2); -1 keeps the level already set.
    int difficulty = -1;
};

// The level for a name ("easy", "medium", "hard"), or -1.
int AutoPlayDifficultyFromName(const std::string& name);

// The game-mode value for a name ("quickplay", "exhibition", "test", ...), or -1.
int AutoPlayModeFromName(const std::string& name);
// The names AutoPlayModeFromName accepts, for the help text.
std::string AutoPlayModeNames();
// Where a ball struck with velocity (vx, vz) goes, as the field's sectors are named from the
// striker's end: "mid-off", "cover", "point", "third man" on his off side, "mid-on",
// "mid-wicket", "square leg", "fine leg" on his leg side.
std::string StrokeSector(float vx, float vz, bool leftHanded);

// The number an over's random draws start from: the run's seed, the over's place in the match
// and, when given, the fixture (the two sides, in either order), so that the matches of a
// tournament differ and each is played the same every run.
int32_t OverSeed(int32_t seed, const std::vector<int>& position, const std::string& sideA = {},
                 const std::string& sideB = {});

class AutoPlay {
public:
    // Creates the driver on a persistent object. Call after Setup, before the first scene.
    static void Start(const AutoPlayOptions& options);
    static bool Running();
    static bool Finished();
    // Empty unless the run failed.
    static const std::string& Failure();
    // The final line (both scores and the result) once the match ended.
    static const std::string& ResultLine();
    static void Stop();
};

}  // namespace cricket::app
