/*
 * Translates match events into parameters of the state machine and state changes into staging.
 * Handlers write bools and integers to the Animator, whose transitions choose the next state; the
 * behaviour entered there comes back through SetStateTo. That call stops the old timer, announces
 * the exit, then announces the entry and may start a new timer. A timer running out sets the
 * completion trigger, which closes the loop. Most bools stay set until RaiseGamePlayStateEvent
 * clears them, while the per-ball integers are zeroed on entry to GamePlay.
 */
#include "game/match/states/InGameManager.h"

#include <any>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/CommandCreator.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/GameState.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameEvents::Ball::BallCrossedBoundary;
using GameEvents::Ball::FirstBounceWarningEvent;
using GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent;
using GameEvents::UI::InGame::UIInGameEvent;

namespace {
int Hash(const char* name) { return engine::Animator::StringToHash(name); }
}  // namespace

// Parameter names are hashed once here and the ids reused for every access, so a name must match
// the machine's parameter exactly.
InGameManager::InGameManager()
    : hkIsCompleted(Hash("IsCompleted")),
      hkFieldingPreset(Hash("FieldingPreset")),
      hkPlayerOut(Hash("PlayerOut")),
      hkOverComplete(Hash("OverComplete")),
      hkOverEconomyStats(Hash("OverEconomyStats")),
      hkBatsmanCelebration(Hash("BatsmanCelebration")),
      hkBattingTeamScoreCelebration(Hash("BattingTeamScoreCelebration")),
      hkSessionOver(Hash("SessionOver")),
      hkMatchComplete(Hash("MatchComplete")),
      hkIsSavedGame(Hash("IsSavedGame")),
      hkIsUserBatting(Hash("IsUserBatting")),
      hkIsInTutorial(Hash("IsInTutorial")),
      hkIsAutoSession(Hash("IsAutoSession")),
      hkChallengeInfo(Hash("ChallengeInfo")),
      hkNotOut(Hash("NotOut")),
      hkForceMatchComplete(Hash("ForceMatchComplete")),
      hkExtras(Hash("Extras")),
      hkWicketType(Hash("WicketType")),
      hkScore(Hash("Score")),
      hkSpecial(Hash("Special")),
      hkConsecutiveBoundaries(Hash("ConsecutiveBoundaries")) {
    maxDuration = std::numeric_limits<float>::max();
    // From 2, the first boundary of an innings already gives 3; after a reset to 0 it takes three
    // in a row to get there.
    consecutiveBoundariesCount = 2;

    // Add takes the event type from the handler's parameter, so a new handler needs only its own
    // line here.
    subscriptions_.Add(this, &InGameManager::OnOverCompleted);
    subscriptions_.Add(this, &InGameManager::OnPlayerOut);
    subscriptions_.Add(this, &InGameManager::OnBatsmanCelebration);
    subscriptions_.Add(this, &InGameManager::OnBattingTeamScoreCelebration);
    subscriptions_.Add(this, &InGameManager::OnTeamSessionComplete);
    subscriptions_.Add(this, &InGameManager::OnMatchCompleted);
    subscriptions_.Add(this, &InGameManager::OnTeamSessionStarted);
    subscriptions_.Add(this, &InGameManager::OnStartAutoSession);
    subscriptions_.Add(this, &InGameManager::OnSessionControllerReset);
    subscriptions_.Add(this, &InGameManager::OnWicketFall);
    subscriptions_.Add(this, &InGameManager::OnExtraBall);
    subscriptions_.Add(this, &InGameManager::OnBallCrossedBoundary);
    subscriptions_.Add(this, &InGameManager::OnBallCompleted);
    subscriptions_.Add(this, &InGameManager::OnUmpireQuit);
    subscriptions_.Add(this, &InGameManager::OnNotOut);
    subscriptions_.Add(this, &InGameManager::OnFirstBounceWarning);
    subscriptions_.Add(this, &InGameManager::OnUIInGame);
    subscriptions_.Add(this, &InGameManager::OnBattingTutorial);
    subscriptions_.Add(this, &InGameManager::OnBowlingTutorial);

    // The callback must have run by the time EventAsync returns, since commander_ is tested right
    // after it. The cast yields null for an asset of another type, so the warning covers that case
    // as well as a failed load.
    Data::AssetInfo::LoadScriptableObjectEvent load(
        std::string(GameConsts::DataConsts::AssetDataBundleKeys::CommonResources),
        CommandCreator::kPath, [this](std::shared_ptr<engine::DataAsset> asset) {
            commander_ = std::dynamic_pointer_cast<CommandCreator>(asset);
        });
    EventAsync(load);
    if (commander_)
        commander_->Initialize();
    else
        engine::Debug::LogWarning("InGameManager - staging data \"" +
                                  std::string(CommandCreator::kPath) + "\" not loaded");

    // Built after the load because it takes commander_, which may still be null.
    gamePlayStateEvent = std::make_shared<GamePlayStateEnter>(commander_);
    gameSettings = std::make_unique<InGameSettings>();
}

InGameManager::~InGameManager() {
    // The listeners normally go with the bus at the scene end; an earlier destruction must not
    // leave them behind.
    subscriptions_.Clear();
    // The behaviours belong to the machine and can outlive this host, so each must drop its
    // pointer to it.
    if (auto* a = animatorController.get())
        for (auto* s : a->GetBehaviours<GameState>()) s->Detach(this);
}

void InGameManager::Update() { UpdateTimer(); }

// The machine is stored first because binding the states and setting "ChallengeInfo" both go
// through animatorController. Null is accepted: no state is bound, and a pending challenge session
// stays pending.
void InGameManager::SetAnimatorController(engine::Animator* machine) {
    animatorController = machine;
    // A new machine starts a new match: its first state is always reported.
    GameState::ResetPreviousState();
    currentState = nullptr;
    RetreiveStates();
    if (challengeSessionPending_ && animatorController) {
        SetHKChallengeInfo(true);
        challengeSessionPending_ = false;
    }
}

void InGameManager::RetreiveStates() {
    auto* a = animatorController.get();
    if (!a) return;
    for (auto* s : a->GetBehaviours<GameState>()) s->Initalize(this);
}

InGameStateType InGameManager::CurrentState() const {
    // The behaviours live with the machine: once it is gone, so is the current state.
    return (currentState && animatorController) ? currentState->stateID : InGameStateType::None;
}

// The pointer is kept even for a state without an id, so clicks still reach it. Such a state
// leaves the timer, the reported id and the staging as they were.
void InGameManager::SetStateTo(GameState* state) {
    currentState = state;
    if (!state || state->stateID == InGameStateType::None) return;
    SetStateTo(state->stateID);
}

// The order matters: the timer stops first because the entry may start a new one, and the exit is
// announced while _curentState still holds the old id. The very first call announces an exit from
// None.
void InGameManager::SetStateTo(InGameStateType id) {
    // A timer belongs to the state it was started for: leaving that state stops it.
    StopTimer();
    OnStateChanged(_curentState, StateOperation::Exit);
    _curentState = id;
    OnStateChanged(id, StateOperation::Enter);
    InGameSettingsEvent write({{InGameSettingType::CurrentGameState, ToInt(id)}});
    EventAsync(write);
}

void InGameManager::OnStateChanged(InGameStateType state, StateOperation operation) {
    // Clears what the last ball left behind, so its result cannot steer the transitions of the
    // next one. It precedes the commander_ check and so works without staging data.
    if (state == InGameStateType::GamePlay && operation == StateOperation::Enter) {
        SetHKExttra(0);
        SetHKScore(0);
        SetHKWicketType(0);
        SetHKSpecial(0);
    }
    if (!commander_) return;
    auto command = commander_->GetStateCommand(state);
    // A state without staging is still announced, with empty command lists and no timer.
    if (!command) {
        EventSync(std::make_shared<InGameStateEvent>(state, GameCommandLists{}, operation));
        return;
    }
    if (operation == StateOperation::Exit) {
        // When the change came through the pointer overload, currentState is already the incoming
        // state, so the count drops to 0 as the taunt begins. The machine's own parameter follows
        // with the next completed ball.
        if (currentState && currentState->stateID == InGameStateType::BatsmanTaunting)
            consecutiveBoundariesCount = 0;
        EventSync(std::make_shared<InGameStateEvent>(state, command->commandsWhileExiting,
                                                     StateOperation::Exit));
        return;
    }
    // A duration of zero or less starts no timer; the state then lasts until something else
    // completes it.
    if (command->duration > 0.0f) StartTimer(command->duration);
    EventSync(std::make_shared<InGameStateEvent>(state, command->commandsWhileEntering,
                                                 StateOperation::Enter));
}

void InGameManager::StartTimer(float duration) {
    elapsedTime = 0.0f;
    timerEnabled = true;
    maxDuration = duration;
}

void InGameManager::StopTimer() {
    elapsedTime = 0.0f;
    maxDuration = std::numeric_limits<float>::max();
    timerEnabled = false;
}

// Replaces a timer already running and counts from zero again.
void InGameManager::InvokeCompleteState(float duration) { StartTimer(duration); }

void InGameManager::UpdateTimer() {
    if (!timerEnabled) return;
    elapsedTime += engine::Time::deltaTime;
    // The comparison is strict: with a duration of 1.0 and frames of 0.25, the fourth frame
    // reaches 1.0 and the fifth completes the state. The timer is stopped first so that it
    // completes the state only once.
    if (elapsedTime > maxDuration) {
        StopTimer();
        CompleteCurrentState();
    }
}

// Only sets the trigger; the current state stays in place until the machine takes a transition.
void InGameManager::CompleteCurrentState() {
    if (auto* a = animatorController.get()) a->SetTrigger(hkIsCompleted);
}

void InGameManager::SetHKFieldingPreset() {
    if (auto* a = animatorController.get()) a->SetTrigger(hkFieldingPreset);
}

void InGameManager::SetForceMatch(bool value) { SetBool(hkForceMatchComplete, value); }

void InGameManager::RaiseGamePlayStateEvent() {
    // Cleared before the event goes out, so whatever its listeners set is not wiped.
    resetAnimatorParameters();
    EventSync(gamePlayStateEvent);
}

// Leaves "IsUserBatting", "ForceMatchComplete" and "ConsecutiveBoundaries" alone, since they hold
// for longer than one ball. "IsInTutorial" is dropped only once a tutorial has reported its
// completion.
void InGameManager::resetAnimatorParameters() {
    SetHKPlayerOut(false);
    SetHKOverComplete(false);
    SetHKOverEconomyStats(false);
    SetHKBatsmanCelebration(false);
    SetHKBattingTeamScoreCelebration(false);
    SetHKSessionComplete(false);
    SetHKMatchComplete(false);
    SetHKIsSavedGame(false);
    SetHKIsAutoSession(false);
    SetHKChallengeInfo(false);
    SetHKNotOut(false);
    if (isTutorialCompleteListned) {
        SetHKIsInTutorial(false);
        isTutorialCompleteListned = false;
    }
}

// Defined here because converting to the base pointer needs the full CommandCreator type.
std::shared_ptr<DefaultUtils> InGameManager::GetDefaultUtils() const { return commander_; }

void InGameManager::OnClick(float x, float y, float z) {
    if (currentState && animatorController) currentState->OnClick(x, y, z);
}

// Without a machine the value is lost, not stored for later.
void InGameManager::SetBool(int id, bool v) {
    if (auto* a = animatorController.get()) a->SetBool(id, v);
}
void InGameManager::SetInt(int id, int v) {
    if (auto* a = animatorController.get()) a->SetInteger(id, v);
}
// A missing machine or parameter reads as false.
bool InGameManager::GetBool(int id) const {
    auto* a = animatorController.get();
    return a && a->HasParameter(id) && a->GetBool(id);
}
int InGameManager::GetInt(int id) const {
    auto* a = animatorController.get();
    return (a && a->HasParameter(id)) ? a->GetInteger(id) : 0;
}

void InGameManager::OnOverCompleted(OverCompletedEvent& e) {
    SetHKOverComplete(true);
    // True after overs 5, 10, 15 and so on: 10 % 5 is 0, while 12 % 5 is 2.
    if (e.overCount % 5 == 0) SetHKOverEconomyStats(true);
}
void InGameManager::OnPlayerOut(PlayerOut&) { SetHKPlayerOut(true); }
void InGameManager::OnBatsmanCelebration(BatsmanCelebration&) { SetHKBatsmanCelebration(true); }
void InGameManager::OnBattingTeamScoreCelebration(BattingTeamScoreCelebration&) {
    SetHKBattingTeamScoreCelebration(true);
}
void InGameManager::OnTeamSessionComplete(InGameEvents::OnTeamSessionComplete&) {
    SetHKSessionComplete(true);
}
void InGameManager::OnMatchCompleted(MatchCompletedEvent&) { SetHKMatchComplete(true); }
void InGameManager::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    consecutiveBoundariesCount = 2;
    SetHKIsUserBatting(e.isUserTeamBatting);
}
void InGameManager::OnStartAutoSession(StartAutoSessionEvent&) { SetHKIsAutoSession(true); }
void InGameManager::OnSessionControllerReset(SessionControllerReset& e) {
    // Without a machine the setter below has no effect, so the request is remembered for
    // SetAnimatorController. A later reset without challenge info cancels it.
    challengeSessionPending_ = e.challengeInfo && !animatorController;
    if (e.challengeInfo) SetHKChallengeInfo(true);
}
void InGameManager::OnWicketFall(WicketFallEvent& e) { SetHKWicketType(ToInt(e.wicketType)); }
void InGameManager::OnExtraBall(ExtraBallEvent& e) { SetHKExttra(ToInt(e.ballType)); }
void InGameManager::OnBallCrossedBoundary(BallCrossedBoundary& e) { SetHKScore(e.score); }
// Starting from 2, scores of 4, 6 and 1 give 3, 4 and 0. An event without ball data leaves the
// count unchanged.
void InGameManager::OnBallCompleted(BallCompleted& e) {
    if (!e._balldata) return;
    if (e._balldata->scoreInfo.playerScored >= 4)
        ++consecutiveBoundariesCount;
    else
        consecutiveBoundariesCount = 0;
    SetHKConsecutiveBoundary(consecutiveBoundariesCount);
}
void InGameManager::OnUmpireQuit(UmpireQuitEvent&) {
    // The check keeps a quit arriving in another state from completing that state.
    if (CurrentState() == InGameStateType::Umpire) CompleteCurrentState();
}
void InGameManager::OnNotOut(NotOutEvent&) { SetHKNotOut(true); }
void InGameManager::OnFirstBounceWarning(FirstBounceWarningEvent&) { SetHKSpecial(2); }
void InGameManager::OnUIInGame(UIInGameEvent& e) {
    auto v = e.GetKeyPairValue("Revive");
    // The pointer form of any_cast gives null for an absent or differently typed value instead of
    // throwing. A true value takes back the wicket type set by OnWicketFall.
    if (auto* b = std::any_cast<bool>(&v); b && *b) SetHKWicketType(0);
}
// The start is written at once, but completion is only noted; the parameter stays true until the
// next resetAnimatorParameters. Both tutorials share this flag.
void InGameManager::OnBattingTutorial(BattingTutorialStateEvent& e) {
    if (e.state == BattingTutorialState::START) SetHKIsInTutorial(true);
    if (e.state == BattingTutorialState::COMPLETED) isTutorialCompleteListned = true;
}
void InGameManager::OnBowlingTutorial(BowlingTutorialStateEvent& e) {
    if (e.state == BowlingTutorialState::START) SetHKIsInTutorial(true);
    if (e.state == BowlingTutorialState::COMPLETED) isTutorialCompleteListned = true;
}

}  // namespace cricket
