#pragma once
// The state in which one delivery is bowled, played and fielded: clears the per-ball
// parameters on entry, announces the steps of the delivery and ends with the delivery.
// Who acts in each step (user, computer, bot, remote player) is decided elsewhere; this
// behaviour only moves through the steps the field reports.
#include "game/match/GameState.h"

namespace cricket {

class GamePlayGameState : public GameState {
public:
    static constexpr float kStartDelay = 0.2f;

    bool enableMiniCatch = true;
    float multiplayerBowlerDelay = 2.0f;

    void ReadFields(const nlohmann::json& fields) override;
    void Initalize(InGameManager* host) override;
    void Release() override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void ChangeSubState(int subState) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void SetStartState();
    void ChangeSubStateToBatting() { ChangeSubState(ToInt(GamePlayStateType::Batting)); }
    void ChangeSubStateToBowlerRun() { ChangeSubState(ToInt(GamePlayStateType::BowlerRun)); }

    GamePlayStateType currentState = GamePlayStateType::None;

private:
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e);
    void OnKeeperMiss(GameEvents::InGameEvents::KeeperMissEvent& e);
    void OnFielderAboutToCatch(GameEvents::FielderAboutToCatch& e);

    float timer = 0.0f;
    bool sessionJustStarted = false;
    bool subscribedForMatch_ = false;
};

}  // namespace cricket
