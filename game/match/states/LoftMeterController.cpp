/*
 * Keeps a value from 0 to 100 per batsman id and publishes the current batsman's as a fraction.
 * Match data names the active batsman and creates his entry, a completed ball moves the entry of
 * the batsman it names, and entering the gameplay state sends the value out. Initialize has to run
 * first, since it makes the subscriptions that drive these steps; Release drops them.
 */
#include "game/match/states/LoftMeterController.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"

namespace cricket::ControlLayer {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

void LoftMeterController::Initialize() {
    playerLoftMeter.clear();
    loftMeterEvent = std::make_shared<LoftMeterValueEvent>();
    RegisterEvents();
}

void LoftMeterController::Release() { UnRegisterEvents(); }

void LoftMeterController::RegisterEvents() {
    subscriptions_.Add(this, &LoftMeterController::OnTeamSessionStarted);
    subscriptions_.Add(this, &LoftMeterController::OnMatchData);
    subscriptions_.Add(this, &LoftMeterController::OnBallCompleted);
    subscriptions_.Add(this, &LoftMeterController::OnGamePlayStateEnter);
}

void LoftMeterController::UnRegisterEvents() { subscriptions_.Clear(); }

// The bounds belong to the upper band: 49 gives 30, 50 gives 40 and 75 gives 50.
float LoftMeterController::GetInitialMeterByRating(float rating) {
    if (rating < 50) return 30;
    if (rating < 75) return 40;
    return 50;
}

void LoftMeterController::AddLoftMeterToCurrentBatsman(int32_t playerId, float rating) {
    // emplace leaves an existing entry alone, so a batsman who returns to strike keeps the meter
    // he has built up instead of falling back to his starting value.
    playerLoftMeter.emplace(playerId, GetInitialMeterByRating(rating));
}

void LoftMeterController::TakeActiveBatsman(const MatchDataAfterBallCompleteEvent& e) {
    if (!e.matchData || !e.matchData->activeBatsmanInfo) return;
    const auto& info = *e.matchData->activeBatsmanInfo;
    // Without player data the rating counts as 0, which starts the meter at 30.
    const float rating = info.playerData ? info.playerData->GetBattingRating() : 0.0f;
    AddLoftMeterToCurrentBatsman(info.playerID, rating);
    currentBatsmanId = info.playerID;
}

void LoftMeterController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    playerLoftMeter.clear();
    TakeActiveBatsman(e);
}

void LoftMeterController::OnMatchData(MatchDataAfterBallCompleteEvent& e) { TakeActiveBatsman(e); }

void LoftMeterController::OnBallCompleted(BallCompleted& e) {
    if (!e._balldata) return;
    const BallData& ball = *e._balldata;
    // Looked up by the ball's own batsman, not by currentBatsmanId, which may already name someone
    // else.
    auto it = playerLoftMeter.find(ball.battingInfo.batsmanID);
    if (it == playerLoftMeter.end()) return;
    const int runs = ball.scoreInfo.playerScored;
    float meter = it->second;
    // Runs count whatever the ball type, but only a valid ball without runs costs anything. From
    // 40, a four gives 60 and a dot ball after it 55; a scoreless ball that is not valid changes
    // nothing.
    if (runs > 0)
        meter += 5.0f * static_cast<float>(runs);
    else if (ball.ballType == BallType::Valid)
        meter -= 5.0f;
    // A six from 90 would reach 120 and is held at 100.
    it->second = std::clamp(meter, 0.0f, 100.0f);
}

void LoftMeterController::RaiseLoftMeterEvent(int32_t id) {
    auto it = playerLoftMeter.find(id);
    if (it == playerLoftMeter.end()) {
        engine::Debug::LogError("Loft Meter Value Not Found ... ");
        return;
    }
    if (!loftMeterEvent) loftMeterEvent = std::make_shared<LoftMeterValueEvent>();
    // Listeners get 0 to 1: a meter of 55 goes out as 0.55.
    loftMeterEvent->meter = it->second / 100.0f;
    EventSync(loftMeterEvent);
}

void LoftMeterController::OnGamePlayStateEnter(GamePlayStateEnter&) {
    // An id of 0 means no batsman has been taken yet, so nothing is sent.
    if (currentBatsmanId != 0) RaiseLoftMeterEvent(currentBatsmanId);
}

}  // namespace cricket::ControlLayer
