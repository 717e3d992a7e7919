/*
 * Keeps the conditions for state changes in the Animator's own parameters rather than in members,
 * so the setters and getters here write and read the machine directly. A caller creates the host,
 * attaches the machine with SetAnimatorController and then calls Update regularly to drive the
 * timer. State behaviours hold a pointer back to the host, and the host holds one to the current
 * behaviour, so both sides depend on the machine's lifetime. Calls made without a machine do
 * nothing or return a neutral value.
 */
#pragma once
// Hosts the in-match state machine: owns its parameters and sets them from match events, turns
// every state change into queued InGameStateEvents carrying the staging commands, runs the
// per-state timer and ends states with the trigger "IsCompleted".
#include <limits>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/states/InGameSettings.h"

namespace cricket {

// Forward declarations are enough here because the header only passes pointers to these types;
// code that uses their members includes their own headers.
class CommandCreator;
class DefaultUtils;
class GameState;

class InGameManager {
public:
    InGameManager();
    ~InGameManager();
    // Not copyable: the listeners and the bound states point at this one object.
    InGameManager(const InGameManager&) = delete;
    InGameManager& operator=(const InGameManager&) = delete;

    // Advances the state timer by the frame time; without calls to it, timed states do not end by
    // themselves.
    void Update();
    // Does nothing; the listeners and the states' back pointers are dropped in the destructor.
    void Release() {}

    // The machine is not owned. Attaching one binds its behaviours to this host and forgets the
    // current state.
    void SetAnimatorController(engine::Animator* machine);
    engine::Animator* animator() const { return animatorController.get(); }

    // Makes the behaviour current and, if it has an id, passes that on to the overload below.
    void SetStateTo(GameState* state);
    // Announces the exit of the last reported state and the entry of this one, leaving
    // currentGameState() as it is.
    void SetStateTo(InGameStateType id);
    void OnStateChanged(InGameStateType state, StateOperation operation);
    // The current behaviour's id, or None once the machine is gone; LastReportedState() keeps its
    // value even then.
    InGameStateType CurrentState() const;
    InGameStateType LastReportedState() const { return _curentState; }
    // Returns null without a machine, since the stored pointer would then refer to a destroyed
    // behaviour.
    GameState* currentGameState() const { return animatorController ? currentState : nullptr; }

    void CompleteCurrentState();
    // Starts the state timer by hand: the current state completes after `duration` seconds.
    void InvokeCompleteState(float duration);
    // A trigger, unlike the bools below, so resetAnimatorParameters does not clear it.
    void SetHKFieldingPreset();
    // Stays as set until called again; the reset before a new ball leaves it alone.
    void SetForceMatch(bool value);
    // Clears the event bools first, then sends the one reused GamePlayStateEnter.
    void RaiseGamePlayStateEvent();
    std::shared_ptr<DefaultUtils> GetDefaultUtils() const;
    // Null if the staging data could not be loaded.
    std::shared_ptr<CommandCreator> commander() const { return commander_; }
    void OnClick(float x, float y, float z);

    // These bools stay set until someone clears them, so a condition raised during a ball is still
    // there when the machine evaluates its transitions.
    void SetHKPlayerOut(bool v) { SetBool(hkPlayerOut, v); }
    void SetHKOverComplete(bool v) { SetBool(hkOverComplete, v); }
    void SetHKOverEconomyStats(bool v) { SetBool(hkOverEconomyStats, v); }
    void SetHKBatsmanCelebration(bool v) { SetBool(hkBatsmanCelebration, v); }
    void SetHKBattingTeamScoreCelebration(bool v) { SetBool(hkBattingTeamScoreCelebration, v); }
    void SetHKSessionComplete(bool v) { SetBool(hkSessionOver, v); }
    void SetHKMatchComplete(bool v) { SetBool(hkMatchComplete, v); }
    void SetHKIsSavedGame(bool v) { SetBool(hkIsSavedGame, v); }
    void SetHKIsAutoSession(bool v) { SetBool(hkIsAutoSession, v); }
    void SetHKChallengeInfo(bool v) { SetBool(hkChallengeInfo, v); }
    void SetHKNotOut(bool v) { SetBool(hkNotOut, v); }
    void SetHKIsInTutorial(bool v) { SetBool(hkIsInTutorial, v); }
    void SetHKIsUserBatting(bool v) { SetBool(hkIsUserBatting, v); }
    // The next four integers go back to 0 on entry to GamePlay; the boundary count after them does
    // not.
    void SetHKExttra(int v) { SetInt(hkExtras, v); }
    void SetHKScore(int v) { SetInt(hkScore, v); }
    void SetHKWicketType(int v) { SetInt(hkWicketType, v); }
    void SetHKSpecial(int v) { SetInt(hkSpecial, v); }
    void SetHKConsecutiveBoundary(int v) { SetInt(hkConsecutiveBoundaries, v); }

    // Read back from the machine. False or 0 can also mean that there is no machine or no such
    // parameter.
    bool GetHKPlayerOut() const { return GetBool(hkPlayerOut); }
    bool GetHKOverComplete() const { return GetBool(hkOverComplete); }
    bool GetHKOverEconomyStats() const { return GetBool(hkOverEconomyStats); }
    bool GetHKBatsmanCelebration() const { return GetBool(hkBatsmanCelebration); }
    bool GetHKBattingTeamScoreCelebration() const { return GetBool(hkBattingTeamScoreCelebration); }
    bool GetHKSessionComplete() const { return GetBool(hkSessionOver); }
    bool GetHKMatchComplete() const { return GetBool(hkMatchComplete); }
    bool GetHKIsSavedGame() const { return GetBool(hkIsSavedGame); }
    bool GetHKIsUserBatting() const { return GetBool(hkIsUserBatting); }
    bool GetHKIsInTutorial() const { return GetBool(hkIsInTutorial); }
    bool GetHKIsAutoSession() const { return GetBool(hkIsAutoSession); }
    bool GetHKChallengeInfo() const { return GetBool(hkChallengeInfo); }
    bool GetHKNotOut() const { return GetBool(hkNotOut); }
    bool GetHKForceMatchComplete() const { return GetBool(hkForceMatchComplete); }
    int GetHKWicketType() const { return GetInt(hkWicketType); }
    int GetHKScore() const { return GetInt(hkScore); }
    int GetHKExtras() const { return GetInt(hkExtras); }
    int GetHKSpecial() const { return GetInt(hkSpecial); }
    int GetHKConsecutiveBoundary() const { return GetInt(hkConsecutiveBoundaries); }

    // The settings object is created in the constructor and lives as long as the host, so the
    // reference is valid for that time.
    const InGameSettings& settings() const { return *gameSettings; }
    // The host's own count, which can differ from GetHKConsecutiveBoundary() until the next
    // completed ball writes it to the machine.
    int consecutiveBoundaries() const { return consecutiveBoundariesCount; }
    bool timerRunning() const { return timerEnabled; }
    // Zero whenever no timer is running, because stopping resets it.
    float timerElapsed() const { return elapsedTime; }

private:
    void SetBool(int id, bool v);
    void SetInt(int id, int v);
    bool GetBool(int id) const;
    int GetInt(int id) const;
    void StartTimer(float duration);
    void StopTimer();
    void UpdateTimer();
    void RetreiveStates();
    void resetAnimatorParameters();

    // Each handler is subscribed in the constructor, and its parameter type decides which event it
    // receives.
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnPlayerOut(GameEvents::InGameEvents::PlayerOut& e);
    void OnBatsmanCelebration(GameEvents::InGameEvents::BatsmanCelebration& e);
    void OnBattingTeamScoreCelebration(GameEvents::InGameEvents::BattingTeamScoreCelebration& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void OnSessionControllerReset(GameEvents::InGameEvents::SessionControllerReset& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnExtraBall(GameEvents::InGameEvents::ExtraBallEvent& e);
    void OnBallCrossedBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnUmpireQuit(GameEvents::UmpireQuitEvent& e);
    void OnNotOut(GameEvents::InGameEvents::NotOutEvent& e);
    void OnFirstBounceWarning(GameEvents::Ball::FirstBounceWarningEvent& e);
    void OnUIInGame(GameEvents::UI::InGame::UIInGameEvent& e);
    void OnBattingTutorial(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingTutorial(GameEvents::BowlingTutorialStateEvent& e);

    // Owned by the machine; use it only after checking that animatorController is still set.
    GameState* currentState = nullptr;
    // The id last announced, needed to announce the matching exit. It can differ from
    // currentState's id, as a state without one does not change it.
    InGameStateType _curentState = InGameStateType::None;
    bool timerEnabled = false;
    float elapsedTime = 0.0f;
    // The largest float means no limit, so a stopped timer cannot run out.
    float maxDuration = std::numeric_limits<float>::max();
    engine::Ref<engine::Animator> animatorController;
    // Set when a tutorial completes and used up by the next parameter reset, which then clears
    // "IsInTutorial".
    bool isTutorialCompleteListned = false;
    // A challenge session announced before the state machine is attached (the match set-up
    // starts the session first): "ChallengeInfo" is set on the machine when it comes.
    bool challengeSessionPending_ = false;
    std::shared_ptr<CommandCreator> commander_;
    std::unique_ptr<InGameSettings> gameSettings;
    std::shared_ptr<GameEvents::GamePlayStateEnter> gamePlayStateEvent;
    // Boundaries in a row, with a head start of 2 in each innings; any ball below 4 runs sets it
    // to 0.
    int consecutiveBoundariesCount = 2;

    // Ids hashed from the parameter names. Members are initialised in this order, so keep the
    // constructor's list in step when adding one.
    int hkIsCompleted, hkFieldingPreset, hkPlayerOut, hkOverComplete, hkOverEconomyStats,
        hkBatsmanCelebration, hkBattingTeamScoreCelebration, hkSessionOver, hkMatchComplete,
        hkIsSavedGame, hkIsUserBatting, hkIsInTutorial, hkIsAutoSession, hkChallengeInfo, hkNotOut,
        hkForceMatchComplete, hkExtras, hkWicketType, hkScore, hkSpecial, hkConsecutiveBoundaries;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
