#pragma once
// The bus front of the challenge manager: answers the challenge queries of the menu and match
// screens and feeds the match events to the progress tracking. Its mode drives it; it is not
// one of the game manager's controllers.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/modes/challenges/ChallengeManager.h"

namespace cricket {

namespace GameEvents::InGameEvents {
class OnTeamSessionStartedEvent;
class BallCompleted;
class ProcessBallDataEvent;
class OnTeamSessionComplete;
}  // namespace GameEvents::InGameEvents

namespace ControlLayer {

class ChallengeController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void RegisterInGameEvents();
    void UnregisterInGameEvents();

    std::unique_ptr<Challenges::ChallengeManager> challengeManager;
    std::shared_ptr<BallData> ballData;

private:
    void OnLoadChallenges(GameEvents::ChallengeEvents::LoadChallengesEvent& e);
    void OnUnloadChallenges(GameEvents::ChallengeEvents::UnloadChallengesEvent& e);
    void OnGetChallengeSeries(GameEvents::ChallengeEvents::GetChallengeSeriesEvent& e);
    void OnGetChallenges(GameEvents::ChallengeEvents::GetChallengesEvent& e);
    void OnSetChallenge(GameEvents::ChallengeEvents::SetChallengeEvent& e);
    void OnGetCurrentChallenge(GameEvents::ChallengeEvents::GetCurrentChallengeEvent& e);
    void OnGetCompletedChallenges(GameEvents::ChallengeEvents::GetCompletedChallengesEvent& e);
    void OnGetChallengeResult(GameEvents::ChallengeEvents::GetCurrentChallegeResult& e);
    void OnGetChallengeTrackers(GameEvents::ChallengeEvents::GetChallengeTrackersEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnProcessBallData(GameEvents::InGameEvents::ProcessBallDataEvent& e);
    void OnTeamSessionCompleted(GameEvents::InGameEvents::OnTeamSessionComplete& e);

    EventSubscriptions queries_;
    EventSubscriptions match_;
};

}  // namespace ControlLayer
}  // namespace cricket
