/*
 * Declares two states whose data is filled by events and read on entry or update. In the ball-data
 * state the stored ball and the revive flag are written when a delivery completes, so they must
 * survive until the state is next entered. In the UI state currentSubState is a cursor that entry
 * rewinds and later screen events move forward.
 */
#pragma once
// The states between deliveries: the ball-data state hands the completed delivery to the
// scoring side (after the revive offer when the user's batsman was dismissed); the UI state
// shows the screens the last ball calls for, one after the other.
#include <memory>

#include "game/events/UIEvents.h"
#include "game/match/states/GameState.h"

namespace cricket {

class BallData;

class BallDataGameState : public GameState {
public:
    // Counted from entry, or from the answer when a revive was offered.
    static constexpr int kFramesBeforeComplete = 4;

    bool canShowRevive = true;

    void ReadFields(const nlohmann::json& fields) override;
    void Initalize(InGameManager* host) override;
    void Release() override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void RaiseProcessBallDataEvent();
    void ReviveWicket();

    const std::shared_ptr<BallData>& ballData() const { return ballData_; }
    bool isReviveScreenRequired() const { return isReviveScreenRequired_; }

private:
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);

    std::shared_ptr<GameEvents::InGameEvents::ProcessBallDataEvent> processBallDataEvent;
    // Null after a ball that completes with canShowRevive off or without data; ReviveWicket then
    // does nothing.
    std::shared_ptr<BallData> ballData_;
    bool isReviveScreenRequired_ = false;
    int frameCounter = 0;
    // Lets Release run twice, or without Initalize, and clear nothing.
    bool subscribedForMatch_ = false;
};

class UIGameState : public GameState {
public:
    bool canShowBatsmanSelection = false;
    bool canShowBowlingSelection = false;

    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void ChangeSubState(int subState) override;
    void ChangeLocalSubState();
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // The last screen tried: 0 before the first, above 5 once the walk has ended.
    int currentSubState = 0;

private:
    // False for every screen without a host, so the walk then runs straight to completion.
    bool Holds(int subState) const;
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);
};

}  // namespace cricket
