#pragma once
// Behaviours of the in-match state machine's states. Each binds to the state host, reports its
// entry, subscribes its events while active and announces its steps with one reused sub-state
// event.
#include <any>
#include <memory>

#include "engine/anim/StateMachineBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

class InGameManager;

class GameState : public engine::StateMachineBehaviour {
public:
    GameState();
    ~GameState() override;

    // Settings stored with the behaviour: {"stateID": "UI" | 16}.
    void ReadFields(const nlohmann::json& fields) override;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void OnDestroy() override;

    virtual void ChangeSubState(int subState);
    virtual void OnClick(float x, float y, float z);
    virtual void Initalize(InGameManager* host);
    virtual void Release() {}
    virtual void RegisterEvents() {}
    virtual void UnRegisterEvents() {}

    void AddSubStateKeyPair(int key, std::any value);
    void ClearSubStateParameters();
    virtual void CompleteCurrentState();
    void EndState() { CompleteCurrentState(); }

    // The host forgets this behaviour (the host is going away).
    void Detach(InGameManager* host);
    InGameManager* host() const { return inGameManager; }
    const std::shared_ptr<GameEvents::FSMSubStateEvent>& subStateEvent() const {
        return subStateEvent_;
    }

    // Short-name hash of the machine state entered last by any behaviour; -1 before the first.
    static int previousStateHK;
    static void ResetPreviousState() { previousStateHK = -1; }

    InGameStateType stateID = InGameStateType::None;
    int currentSubStateBase = 0;

protected:
    InGameManager* inGameManager = nullptr;
    std::shared_ptr<GameEvents::FSMSubStateEvent> subStateEvent_;
    // Expires with the behaviour; answers of queued requests check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Listeners while the state is entered (RegisterEvents, cleared by UnRegisterEvents) and
    // for the whole match (Initalize, cleared by Release); both go with the behaviour.
    EventSubscriptions subscriptions_;
    EventSubscriptions matchSubscriptions_;
};

// A pass-through state: it only emits its entry and exit with their staging commands.
class EmptyGameState : public GameState {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
};

// Staged by the host's commands and timer alone.
class FielderCelebrationState : public GameState {};
class OverEconomyGameState : public GameState {};
class BatsmanTaunting : public GameState {};

// Reads whether the match is a resumed one and sets "IsSavedGame".
class InitialIngameState : public GameState {
public:
    void Initalize(InGameManager* host) override;
};

// The field editor's state.
class FieldingPresetsState : public GameState {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void OnFieldingPresetUI(GameEvents::FieldingPresetUIEvent& e);
};

class BatsmanIntroState : public GameState {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
};

// Completes at once when no batsman is out yet.
class BatsmanExitState : public GameState {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
};

// Never bound to the host: it neither reports its entry nor completes itself.
class BatsmanMilestoneGameState : public GameState {
public:
    void Initalize(InGameManager* host) override { (void)host; }
};

class UmpireGameState : public GameState {
public:
    bool showUmpire = false;
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
};

// Has the innings engine simulate the rest of the innings.
class AutoSessionState : public GameState {
public:
    float delayPerBall = 0.02f;
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void OnAutoSessionCompleted(GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted& e);
};

}  // namespace cricket
