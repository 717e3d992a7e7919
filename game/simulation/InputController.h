#pragma once
// Calls runs between the wickets for a batting side the user does not control (the computer,
// and any side in a real-time match): when fielding of a hit starts it works out how many
// runs the predicted landing time allows, calls the first half a second later and each
// further one as soon as the previous is completed.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

class InputControlManager {
public:
    struct AIProperty {
        bool isEnabled = false;
        float rating = 0;
    };
    bool isAIEnabled = false;
    AIProperty batsmanAI;
    AIProperty bowlingAI;
    void OnOverComplete() {}
};

class InputController : public IController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);
    void OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e);
    void OnBoundary(GameEvents::Ball::BallCrossedBoundary& e);

    std::unique_ptr<InputControlManager> inputManager;
    std::shared_ptr<GameEvents::InGameEvents::BatsmanStartRunEvent> batsmanStartRunEvent;
    int runsToBeTaken = 0;
    bool raiseAutoRun = false;
    float autoRunTimer = 0;
    bool enableAutoRun = false;

private:
    void CallRun();
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
