#pragma once
// One set of stumps. Placed at its end of the pitch from the staging data; the striker's end
// ("Batting" in the object name) publishes its bounds and those of its buffer and narrow
// zones; the stumps play "Bowled" when the ball hits them and stand again for every delivery.
#include <memory>

#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace engine {
class Animator;
}

namespace cricket {

class DefaultUtils;

namespace Presentation {

class Stumps : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void ResetStumps();
    void PerformBowled();
    void PerformStumped();

    void OnBallCollisionListener(GameEvents::BallCollisionEvent& e);
    void OnInGameStateChangedListener(GameEvents::InGameStateEvent& e);
    // Places the stumps and publishes the bounds with the staging data's answer.
    void OnStagingData(const std::shared_ptr<DefaultUtils>& utils);

    int hk_Bowled = 0;
    int hk_Stumped = 0;

private:
    engine::Animator* StateMachine() const;
    bool subscribed_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace Presentation
}  // namespace cricket
