/*
 * Gives match states a shared life cycle and implements the simple ones on top of it. The host is
 * set in Initalize; animator entry then registers handlers through a virtual call and reports the
 * state to the host, and exit unregisters them. A state ends by asking the host to complete it,
 * either at once on entry or when an event arrives. Sub-state changes are sent through one event
 * object per state, which also carries key-value parameters.
 */
#include "game/match/states/GameState.h"

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/events/SettingsEvent.h"
#include "game/match/states/InGameManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// Shared by all states: the name hash of the state last reported to the host.
int GameState::previousStateHK = -1;

GameState::GameState() = default;
GameState::~GameState() { *alive_ = false; }

void GameState::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "GameState")("stateID", stateID);
}

void GameState::Initalize(InGameManager* host) {
    inGameManager = host;
    // The id is copied into the event now, so ReadFields has to run first. Until this event
    // exists, the sub-state methods do nothing.
    subStateEvent_ = std::make_shared<FSMSubStateEvent>(ToInt(stateID));
}

void GameState::Detach(InGameManager* host) {
    // Only the current host can detach itself; a late call from a former host leaves a newer one
    // in place.
    if (inGameManager == host) inGameManager = nullptr;
}

void GameState::OnStateEnter(engine::Animator*, const engine::AnimatorStateInfo& info, int) {
    // Comes before the early return because every exit unregisters. If the same state is entered
    // twice in a row, its handlers are registered again but the host is not told a second time.
    RegisterEvents();
    if (info.shortNameHash == previousStateHK) return;
    previousStateHK = info.shortNameHash;
    if (inGameManager) inGameManager->SetStateTo(this);
}

void GameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {}

void GameState::OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    UnRegisterEvents();
}

// Does the clean-up while the derived object still exists, so the virtual calls reach its
// overrides; from the base destructor they would not.
void GameState::OnDestroy() {
    UnRegisterEvents();
    Release();
    *alive_ = false;
}

void GameState::ChangeSubState(int subState) {
    if (!subStateEvent_) return;
    currentSubStateBase = subState;
    // The event object is reused, so parameters added earlier go out with each later change until
    // ClearSubStateParameters is called.
    subStateEvent_->subState = subState;
    EventSync(subStateEvent_);
}

void GameState::OnClick(float, float, float) {}

// Keeps one entry per key: adding key 3 twice leaves a single pair with the second value. Nothing
// is sent here; the pairs travel with the next ChangeSubState.
void GameState::AddSubStateKeyPair(int key, std::any value) {
    if (!subStateEvent_) return;
    bool found = false;
    for (auto& p : *subStateEvent_->keyPairs)
        if (p.key == key) {
            p.value = value;
            found = true;
        }
    if (!found) subStateEvent_->keyPairs->emplace_back(key, std::move(value));
}

void GameState::ClearSubStateParameters() {
    if (subStateEvent_) subStateEvent_->keyPairs->clear();
}

void GameState::CompleteCurrentState() {
    if (inGameManager) inGameManager->CompleteCurrentState();
}

// ---- Simple states --------------------------------------------------------------------------

void EmptyGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                  int layer) {
    GameState::OnStateEnter(a, info, layer);
    // Must follow the base entry, which makes this the host's current state; completing earlier
    // could end the previous one.
    CompleteCurrentState();
}

void InitialIngameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    std::weak_ptr<bool> alive = alive_;
    GameSettingsEvent read(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            // The answer can come after the state is gone or detached, so both are checked before
            // the host is used.
            if (alive.expired() || !inGameManager) return;
            // Only one key was requested, so only the first pair is read. An empty answer, another
            // key or a value other than 1 counts as not saved.
            const bool saved = !pairs.empty() && pairs[0].key == GameSettingType::IsSavedSession &&
                               pairs[0].val == 1;
            inGameManager->SetHKIsSavedGame(saved);
        },
        {GameSettingType::IsSavedSession});
    EventAsync(read);
}

void FieldingPresetsState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                        int layer) {
    GameState::OnStateEnter(a, info, layer);
    ChangeSubState(0);
    FieldPresetStateEvent e;
    e.eventType = FieldPresetEventType::OnSateEnter;
    EventAsync(e);
}

void FieldingPresetsState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                       int layer) {
    GameState::OnStateExit(a, info, layer);
    FieldPresetStateEvent e;
    e.eventType = FieldPresetEventType::OnStateExit;
    EventAsync(e);
}

void FieldingPresetsState::RegisterEvents() {
    subscriptions_.Add(this, &FieldingPresetsState::OnFieldingPresetUI);
}

void FieldingPresetsState::UnRegisterEvents() { subscriptions_.Clear(); }

void FieldingPresetsState::OnFieldingPresetUI(FieldingPresetUIEvent& e) {
    // The mini-map click carried by the same event type is ignored here; it belongs to the
    // gameplay state.
    if (e.doneClicked_FS) CompleteCurrentState();
}

void BatsmanIntroState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                     int layer) {
    GameState::OnStateEnter(a, info, layer);
    // The answer is not used; the staging duration or the asset ends the state.
    EventSync(std::make_shared<GetLastBatsmanEnteredToCreaseInfoEvent>(
        [](std::shared_ptr<BatsmanInfo>, std::shared_ptr<GameLogic::MatchData>) {}));
}

void BatsmanExitState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                    int layer) {
    GameState::OnStateEnter(a, info, layer);
    std::weak_ptr<bool> alive = alive_;
    EventSync(std::make_shared<GetLastBatsmanGotOutInfoEvent>(
        [this, alive](std::shared_ptr<BatsmanInfo> batsman, std::shared_ptr<GameLogic::MatchData>) {
            if (alive.expired()) return;
            // With no dismissed batsman there is nothing to show, so the state ends at once;
            // otherwise it stays until something else completes it.
            if (!batsman) CompleteCurrentState();
        }));
}

void UmpireGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "UmpireGameState")("showUmpire", showUmpire);
}

void UmpireGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                   int layer) {
    GameState::OnStateEnter(a, info, layer);
    // A hidden umpire turns this into a pass-through state that completes on entry.
    if (!showUmpire) CompleteCurrentState();
}

void AutoSessionState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "AutoSessionState")("delayPerBall", delayPerBall);
}

void AutoSessionState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                    int layer) {
    GameState::OnStateEnter(a, info, layer);
    // The base entry has already subscribed to the completion event, so a session that finishes
    // while this request is being handled is still noticed.
    EventSync(std::make_shared<AutoSession::ProcessAutoSession>(delayPerBall));
}

void AutoSessionState::RegisterEvents() {
    subscriptions_.Add(this, &AutoSessionState::OnAutoSessionCompleted);
}

void AutoSessionState::UnRegisterEvents() { subscriptions_.Clear(); }

void AutoSessionState::OnAutoSessionCompleted(AutoSession::OnAutoSessionCompleted&) {
    CompleteCurrentState();
}

}  // namespace cricket
