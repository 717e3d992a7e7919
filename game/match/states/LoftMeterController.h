#pragma once
// Test matches: a batsman may loft only once he has earned it. One meter per batsman of the
// batting side, 0 to 100: it starts from his batting rating, grows with his runs off the bat
// and shrinks with every dot ball; the striker's meter is published at each delivery start.
#include <cstdint>
#include <map>
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/InMatchEvents.h"

namespace cricket::ControlLayer {

class LoftMeterController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    static float GetInitialMeterByRating(float rating);
    void AddLoftMeterToCurrentBatsman(int32_t playerId, float rating);
    void RaiseLoftMeterEvent(int32_t id);

    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);

    std::map<int32_t, float> playerLoftMeter;
    std::shared_ptr<GameEvents::InGameEvents::LoftMeterValueEvent> loftMeterEvent;
    int32_t currentBatsmanId = 0;

private:
    // The active batsman of the match data gets a meter and becomes the striker.
    void TakeActiveBatsman(const GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::ControlLayer
