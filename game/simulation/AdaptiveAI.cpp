/*
 * Sets the computer's batting target from a remembered run rate and updates the runs it needs per
 * ball as the innings goes on. Initialize loads the saved rate and win streak, then match events
 * drive the rest. A user innings ends by storing a new rate, and a computer innings turns the rate
 * into a target that each completed ball works against. Match records are read through the shared
 * Readers, and a reader that is not installed is skipped.
 */
#include "game/simulation/AdaptiveAI.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// One set is shared by all instances and created on first call, so readers can be installed before
// or after an AdaptiveAI exists.
AdaptiveAIReaders& AdaptiveAI::Readers() {
    static AdaptiveAIReaders readers;
    return readers;
}

// Saved values are loaded before subscribing, so no handler works with the defaults when a stored
// rate exists.
AdaptiveAI::AdaptiveAI() {
    Initialize();
    subscriptions_.Add(this, &AdaptiveAI::OnMatchData);
    subscriptions_.Add(this, &AdaptiveAI::OnTeamSessionStarted);
    subscriptions_.Add(this, &AdaptiveAI::OnMatchCompleted);
    subscriptions_.Add(this, &AdaptiveAI::OnTeamSessionComplete);
    subscriptions_.Add(this, &AdaptiveAI::OnBallCompleted);
}

// The handlers are bound to this object, so they have to be removed before it goes.
AdaptiveAI::~AdaptiveAI() { subscriptions_.Clear(); }

// The level less one is held to 1..15, then 7 and a random fraction are added. Level 10 gives 9 +
// 7, a rate from 16 to 17; levels 1 and 2 both start at 8, and levels from 16 up start at 22.
float AdaptiveAI::GetLevelBasedRunRate(int level) {
    return static_cast<float>(std::clamp(level - 1, 1, 15)) + 7.0f +
           engine::Random::Range(0.0f, 1.0f);
}

// On a first run the defaults, a rate of 6 and a streak of 0, are written out.
void AdaptiveAI::Initialize() {
    if (SaveManager::HasKey(PP_RECORDED_RUNRATE)) {
        const float stored = SaveManager::GetFloat(PP_RECORDED_RUNRATE, recordedRunrate);
        // A rate that is not a number (written by an older build) is replaced by the default.
        if (std::isfinite(stored) && stored >= 0)
            recordedRunrate = stored;
        else
            SaveManager::SetFloat(PP_RECORDED_RUNRATE, recordedRunrate);
    } else {
        SaveManager::SetFloat(PP_RECORDED_RUNRATE, recordedRunrate);
    }
    if (SaveManager::HasKey(PP_WIN_STREAK))
        winStreak = SaveManager::GetIntInRange(PP_WIN_STREAK, 0, kMaxWinStreak, 0, "AdaptiveAI");
    else
        SaveManager::SetInt(PP_WIN_STREAK, winStreak);

    // Stays 0 when the settings answer brings no pair.
    int mode = 0;
    EventAsync(GameSettingsEvent(
        [&mode](GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) mode = pairs[0].val;
        },
        {GameSettingType::GameMode}));
    if (mode == static_cast<int>(GameMode::RealTimeMultiplayer) ||
        mode == static_cast<int>(GameMode::ContestRealTime)) {
        // Against an online opponent the rate comes from the level instead, cut to a whole number.
        // It is changed in memory only, so the user's saved rate survives the match.
        EventAsync(MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> details) {
            if (details && Readers().opponentLevel)
                recordedRunrate =
                    std::trunc(GetLevelBasedRunRate(Readers().opponentLevel(*details)));
        }));
    }
}

void AdaptiveAI::OnMatchData(MatchDataAfterBallCompleteEvent&) {}

// For a computer innings at rate 7.5 over 5 overs, the target is 37 (37.5 cut down) from 30 balls.
// Resumed at 10 runs after 12 legal balls, 27 runs are due from 18 balls, so requiredRunrate is
// 1.5 runs per ball, not per over. For a user innings only the overs are kept, for
// OnTeamSessionComplete to divide by.
void AdaptiveAI::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    isUserbatting = e.isUserTeamBatting;
    const float overs =
        e.matchData && Readers().totalOvers ? Readers().totalOvers(*e.matchData) : 0.0f;
    previousSessionOvers = static_cast<int>(overs);
    if (!isUserbatting) {
        remaingBalls = previousSessionOvers * 6;
        target = static_cast<int>(recordedRunrate * static_cast<float>(previousSessionOvers));
        ai_Score = 0;
        // An innings resumed in a new run goes on from its score and balls, so it plays as it
        // did in the run that went on.
        const int balls =
            e.matchData && Readers().ballsBowled ? Readers().ballsBowled(*e.matchData) : 0;
        if (balls > 0) {
            ai_Score = Readers().battingScore ? Readers().battingScore(*e.matchData) : 0;
            remaingBalls -= balls;
            requiredRunrate = static_cast<float>(target - ai_Score) /
                              static_cast<float>(std::max(remaingBalls, 1));
        }
    }
}

void AdaptiveAI::OnBallCompleted(BallCompleted& e) {
    if (isUserbatting || !e._balldata || !Readers().ballRuns) return;
    int runs = 0;
    bool legal = false;
    Readers().ballRuns(*e._balldata, runs, legal);
    ai_Score += runs;
    // A ball that is not legal adds its runs but uses up no delivery: with 27 due from 18 balls, a
    // wide for one leaves 26 from 18, a legal single 26 from 17.
    if (legal) remaingBalls -= 1;
    // After the last legal ball no balls are left: the runs still needed count as due on one
    // ball, so the computer keeps attacking instead of dividing by zero.
    requiredRunrate =
        static_cast<float>(target - ai_Score) / static_cast<float>(std::max(remaingBalls, 1));
}

void AdaptiveAI::OnTeamSessionComplete(InGameEvents::OnTeamSessionComplete& e) {
    if (!isUserbatting || !e.battingTeam || !Readers().totalRuns) return;
    // Per scheduled over; an innings without a whole scheduled over keeps the previous rate.
    if (previousSessionOvers <= 0) {
        engine::Debug::LogWarning("AdaptiveAI : innings without scheduled overs, rate kept");
        return;
    }
    // Both sides are converted to float before dividing, so 45 runs in 6 overs give 7.5 and not 7.
    const float rate = static_cast<float>(Readers().totalRuns(*e.battingTeam)) /
                       static_cast<float>(previousSessionOvers);
    if (!std::isfinite(rate)) return;
    recordedRunrate = predictedRunrate = rate;
    SaveManager::SetFloat(PP_RECORDED_RUNRATE, rate);
}

// A missing result or reader counts as a match not won and resets the streak.
void AdaptiveAI::OnMatchCompleted(MatchCompletedEvent& e) {
    const bool won =
        e.matchCompletedData && Readers().userWon && Readers().userWon(*e.matchCompletedData);
    // At the cap, the sum is 2147483647, which still fits an int, so the addition cannot overflow
    // before min brings it back.
    winStreak = won ? std::min(winStreak + 1, kMaxWinStreak) : 0;
    SaveManager::SetInt(PP_WIN_STREAK, winStreak);
}

}  // namespace cricket
