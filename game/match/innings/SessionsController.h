/*
 * Declares the controller that owns the innings engine and drives it through events. Its public
 * part covers the lifecycle calls and two accessors, while the work sits in private handlers, one
 * for each subscribed event type. The handlers share sessionManager_, which is empty until a reset
 * event arrives, and matchDataEvent_, which exists from construction.
 */
#pragma once
// Connects the innings engine to the rest of the game: makes a new engine on every reset,
// feeds it the deliveries, has it score them, publishes the running match after each scored
// delivery and the innings and match ends, and answers the screens' queries.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"

namespace cricket {

// A forward declaration is enough for the unique_ptr member, as long as code that destroys or
// replaces the manager sits where SessionManager is complete.
class SessionManager;

namespace ControlLayer {

class SessionsController : public IController {
public:
    SessionsController();
    // Has to stay out of line, because destroying sessionManager_ needs the complete
    // SessionManager type.
    ~SessionsController() override;

    // Subscribes and nothing more; the engine is created later by OnReset.
    void Initialize() override { RegisterEvents(); }
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void UnRegisterGamePlayStateEnterEvent();

    // Non-owning, null before the first reset and invalid after the next one, so fetch it anew
    // rather than storing it.
    SessionManager* sessionManager() const { return sessionManager_.get(); }
    // The object is the same for the controller's whole life; its contents change with each
    // publication.
    const std::shared_ptr<GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent>&
    matchDataEvent() const {
        return matchDataEvent_;
    }

private:
    void RaiseTeamSessionStartedEvent();
    void RaiseMatchDataEvent();
    void RaiseTeamSessionCompletedEvent();
    void FillMatchData(GameLogic::MatchData& data) const;
    void FillFieldersData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e) const;
    // Setting the batting side and starting an auto session depend on this; it needs the manager
    // and its first two innings.
    bool HasInnings() const;

    void OnSetBattingTeam(GameEvents::InGameEvents::SetBattingTeam& e);
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSessionInSessionManager& e);
    void OnSetBatsmanAndRunner(GameEvents::InGameEvents::SetBatsmanAndRunnerIDsEvent& e);
    void OnSetBowler(GameEvents::InGameEvents::SetBowlerIDEvent& e);
    void OnProcessAutoSession(GameEvents::InGameEvents::AutoSession::ProcessAutoSession& e);
    void OnReset(GameEvents::InGameEvents::SessionControllerReset& e);
    void OnForceEndSession(GameEvents::InGameEvents::SessionManagerForceEndSession& e);
    void OnSetUpTestMatch4thInnings(GameEvents::InGameEvents::SetUpTestMatch4thInnings& e);
    void OnSaveGameState(GameEvents::InGameEvents::SaveSessionManagerGameState& e);
    void OnLoadSavedGameState(GameEvents::InGameEvents::LoadSavedGameState& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnProcessBallData(GameEvents::InGameEvents::ProcessBallDataEvent& e);
    void OnPreviousOver(GameEvents::Ball::GetAllBallsDataInPreviousOver& e);
    void OnLastCelebrated(GameEvents::Ball::GetLastCelebratedBatsmanBallDataEvent& e);
    void OnBattingTeamBalls(GameEvents::Ball::GetBattingTeamAllBatsmanBallDataEvent& e);
    void OnLastOut(GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent& e);
    void OnLastIn(GameEvents::InGameEvents::GetLastBatsmanEnteredToCreaseInfoEvent& e);
    void OnBatsmanSelection(GameEvents::UI::InGame::BatsmanSelectionScreenEvent& e);
    void OnBowlerSelection(GameEvents::UI::InGame::BowlerSelectionScreenEvent& e);
    void OnSessionCompletedScreen(GameEvents::UI::InGame::SessionCompletedScreenEvent& e);
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);

    std::unique_ptr<SessionManager> sessionManager_;
    std::shared_ptr<GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent> matchDataEvent_;
    EventSubscriptions subscriptions_;
};

}  // namespace ControlLayer
using ControlLayer::SessionsController;
}  // namespace cricket
