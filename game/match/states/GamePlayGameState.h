#pragma once
// The state in which one delivery is bowled, played and fielded: clears the per-ball
// parameters on entry, announces the steps of the delivery and ends with the delivery. Its
// side-switching object decides who acts in each step and moves most steps on.
#include <memory>

#include "game/events/SettingsEvent.h"
#include "game/match/states/GameState.h"

namespace cricket {

namespace GameLogic {
class SwitchingController;
}

class GamePlayGameState : public GameState {
public:
    static constexpr float kStartDelay = 0.2f;

    bool enableMiniCatch = true;
    float multiplayerBowlerDelay = 2.0f;
    // Unscaled seconds a multiplayer delivery waits for the opponent's ready packet, and the
    // bowler's mid-pitch pause for the batting packet, before the match is abandoned. The pause
    // outlasts the connection watchdog's questions about a silent opponent, whose answer ends
    // the match first.
    float opponentWaitTimeout = 30.0f;
    float battingPacketWaitTimeout = 60.0f;

    GamePlayGameState();
    ~GamePlayGameState() override;

    void ReadFields(const nlohmann::json& fields) override;
    void Initalize(InGameManager* host) override;
    void Release() override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void ChangeSubState(int subState) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void SetStartState();
    void ChangeSubStateToBatting() { ChangeSubState(ToInt(GamePlayStateType::Batting)); }
    void ChangeSubStateToBowlerRun() { ChangeSubState(ToInt(GamePlayStateType::BowlerRun)); }

    GamePlayStateType currentState = GamePlayStateType::None;
    InputControlsType battingType = InputControlsType::Swipe;
    InputControlsType bowlingType = InputControlsType::Tap;
    bool isMultiplayer = false;
    bool isOpponentReady = false;
    bool tapMultiplayerTimer = false;

    GameLogic::SwitchingController* switchingController() const { return switching_.get(); }

private:
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e);
    void OnKeeperMiss(GameEvents::InGameEvents::KeeperMissEvent& e);
    void OnFielderAboutToCatch(GameEvents::FielderAboutToCatch& e);
    void OnGameSettings(GameEvents::GameSettingsEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);

    float timer = 0.0f;
    float opponentWaitElapsed_ = 0.0f;
    bool ballCompleted_ = false;  // a ball of this match was played: an abandon keeps the bet
    bool sessionJustStarted = false;
    bool subscribedForMatch_ = false;
    bool settingsAnswered_ = false;
    std::unique_ptr<GameLogic::SwitchingController> switching_;
    std::shared_ptr<GameEvents::GameSettingsEvent> settingsEvent;
};

}  // namespace cricket
