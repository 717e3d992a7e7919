#pragma once
// The toss: steps through the toss screen's animation stages, decides who wins and, for the
// computer or a bot, what the winner chooses, exchanges the decision with a remote opponent
// and finally tells the session bookkeeping which side bats.
#include <memory>

#include "game/events/NetworkEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/states/GameState.h"

namespace cricket {

enum class TossAnimState : int {
    Begin = 0,
    HeadOrTail = 1,
    Tossing = 2,
    WonOrLoose = 3,
    ShakeHand = 4,
    MAX = 5
};

class TossGameState : public GameState {
public:
    static constexpr float kUserWinChance = 0.36f;
    static constexpr int kKeyUserWon = 1;
    static constexpr int kKeyOpponentBats = 2;
    static constexpr int kKeyShowChangeDecision = 101;

    bool canShowChangeDecisionButton = true;
    float maxAutoDecisionWaitingTime = 15.0f;
    float timerForAutoDecision = 0.0f;

    int currentTossState = ToInt(TossAnimState::Begin);
    GameMode mode = GameMode::None;
    std::shared_ptr<SocialUserDetails> mydetails;
    bool isUserSelectedBatting = false;

    ~TossGameState() override;
    void ReadFields(const nlohmann::json& fields) override;
    void Initalize(InGameManager* host) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    virtual void MoveToNextState(int stage);
    void EndState();
    void SendTossDecisionIfBot();
    bool IsMultiplayer() const;

private:
    void OnGetGameModeListener(int value);
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);
    bool abandoned_ = false;
};

}  // namespace cricket
