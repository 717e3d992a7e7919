#pragma once
// The bowling side's bowler: a fielder that also holds the ball while ready, and whose bowling
// clips call the hooks of the run-up and delivery stride, the release included.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/simulation/actors/ActorAssets.h"
#include "game/simulation/actors/Fielder.h"

namespace cricket {

class Bowler : public Fielder {
public:
    void Initialize() override;
    void ApplyProperties(const std::shared_ptr<PlayerData>& playerData) override;
    void OnStateChanged() override;
    void OnDestroy() override;

    void SetSide(PlayerSide side) { playerSide_ = side; }
    PlayerSide playerSide() const { return playerSide_; }
    BowlingStyle Style() const { return style; }

    // Clip hooks.
    void RunCompleted();
    void EnableSwipeWindow();
    void DisableSwipeWindow();
    void FreezeBowlerForBatsmanPositionTutorial();
    void FreezeBowlerForBatsmanLoftTutorial();
    void ReleaseBall();

    BowlingStyle style = BowlingStyle::RightArmOffSpin;
    std::shared_ptr<BowlerReleaseInfo> releasePoints;
    BattingTutorialState battingTutorialState{};

private:
    void OnTutorialState(GameEvents::BattingTutorialStateEvent& e) {
        battingTutorialState = e.state;
    }
    engine::Transform* BowlingHand() const;

    PlayerSide playerSide_ = PlayerSide::Left;
    std::shared_ptr<GameEvents::Ball::BallReleaseEvent> ballReleaseEvent;
    GameEvents::BowlerRunCompletedEvent bowlerRunCompletedEvent;
    GameEvents::SwipeWindowForBowler swipeWindowForBowler;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
