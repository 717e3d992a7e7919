/*
 * Turns a BallCompleted event into either a revive offer or a ProcessBallDataEvent, and walks
 * through the screens that follow a ball. OnBallCompleted stores its verdict in
 * isReviveScreenRequired_ and OnStateEnter acts on it, so the event has to arrive before the state
 * is entered. While an offer is open the frame count stands still, and a UIInGameEvent is what
 * moves the state on. UIGameState moves a cursor over screens 1 to 5, testing each against the
 * flags of InGameManager, and completes when none is left.
 */
#include "game/match/states/BallDataGameState.h"

#include <any>

#include "engine/scene/Fields.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/InGameManager.h"

namespace cricket {

using namespace GameEvents::InGameEvents;
using GameEvents::UI::InGame::UIInGameEvent;

namespace {
bool IsRevive(const UIInGameEvent& e) {
    auto v = e.GetKeyPairValue("Revive");
    // The pointer form of any_cast gives null instead of throwing, so an empty value or one of
    // another type counts as a refusal.
    const bool* b = std::any_cast<bool>(&v);
    return b && *b;
}
}  // namespace

// ---- Ball data ------------------------------------------------------------------------------

void BallDataGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "BallDataGameState")("canShowRevive", canShowRevive);
}

void BallDataGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    processBallDataEvent = std::make_shared<ProcessBallDataEvent>(false);
    isReviveScreenRequired_ = false;
    // Kept apart from subscriptions_, which UnRegisterEvents clears: this one has to last until
    // Release.
    matchSubscriptions_.Add(this, &BallDataGameState::OnBallCompleted);
    subscribedForMatch_ = true;
}

void BallDataGameState::Release() {
    if (subscribedForMatch_) matchSubscriptions_.Clear();
    subscribedForMatch_ = false;
}

void BallDataGameState::RegisterEvents() {
    subscriptions_.Add(this, &BallDataGameState::OnUIInGame);
}

void BallDataGameState::UnRegisterEvents() { subscriptions_.Clear(); }

void BallDataGameState::OnBallCompleted(BallCompleted& e) {
    if (canShowRevive && e._balldata) {
        ballData_ = e._balldata;
        // A user's batsman caught gives true; a ball without a wicket, or a wicket while the user
        // bowls, gives false and OnStateEnter opens no offer.
        isReviveScreenRequired_ = inGameManager && inGameManager->GetHKIsUserBatting() &&
                                  ballData_->wicketInfo.wicketType != WicketType::None;
    } else {
        isReviveScreenRequired_ = false;
        ballData_.reset();
    }
}

void BallDataGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                     int layer) {
    GameState::OnStateEnter(a, info, layer);
    frameCounter = 0;
    if (isReviveScreenRequired_) {
        ChangeSubState(0);
        return;
    }
    // Skips only the scoring event: OnStateUpdate still counts its frames and completes the state.
    if (inGameManager && inGameManager->GetHKIsInTutorial()) return;  // tutorial balls count not
    RaiseProcessBallDataEvent();
}

void BallDataGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (isReviveScreenRequired_) return;
    // Testing for equality completes the state once per entry, on the fourth counted update; later
    // updates only raise the counter.
    if (++frameCounter == kFramesBeforeComplete) CompleteCurrentState();
}

void BallDataGameState::OnUIInGame(UIInGameEvent& e) {
    // Only the answer to an open offer counts: any other screen event would hand the same ball
    // to the scoring side a second time.
    if (!isReviveScreenRequired_) return;
    if (IsRevive(e))
        ReviveWicket();
    else
        RaiseProcessBallDataEvent();
    // Closes the offer: later screen events are ignored, and OnStateUpdate starts counting frames.
    isReviveScreenRequired_ = false;
}

void BallDataGameState::RaiseProcessBallDataEvent() {
    if (processBallDataEvent) EventSync(processBallDataEvent);
}

void BallDataGameState::ReviveWicket() {
    if (!ballData_) return;
    // Writes to the BallData shared with the event, so other holders of that pointer see the
    // change too.
    ballData_->wicketInfo.wicketType = WicketType::None;
    ballData_->ballType = BallType::Valid;
}

// ---- UI -------------------------------------------------------------------------------------

void UIGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "UIGameState")("canShowBatsmanSelection", canShowBatsmanSelection)(
        "canShowBowlingSelection", canShowBowlingSelection);
}

void UIGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                               int layer) {
    GameState::OnStateEnter(a, info, layer);
    currentSubState = 0;
    ChangeLocalSubState();
    // Cleared only after the first screen has been chosen, so that choice is made with the flag as
    // it stood on entry.
    if (inGameManager) inGameManager->SetForceMatch(false);
}

void UIGameState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                              int layer) {
    GameState::OnStateExit(a, info, layer);
}

void UIGameState::ChangeSubState(int subState) { GameState::ChangeSubState(subState); }

bool UIGameState::Holds(int subState) const {
    const InGameManager* h = inGameManager;
    if (!h) return false;
    switch (subState) {
        case 1:
            return h->GetHKMatchComplete();
        case 2:
            return h->GetHKSessionComplete();
        case 3:
            return canShowBatsmanSelection && h->GetHKPlayerOut() && h->GetHKIsUserBatting();
        case 4:
            return canShowBowlingSelection && h->GetHKOverComplete() && !h->GetHKIsUserBatting();
        case 5:
            return h->GetHKChallengeInfo();
        default:
            return false;
    }
}

void UIGameState::ChangeLocalSubState() {
    // Example: only the over is complete, the user bowls and canShowBowlingSelection is set.
    // Screens 1 to 3 fail and 4 is shown, leaving currentSubState at 4. The next event tries 5,
    // which fails, then s is 5 and the state completes with the cursor at 6.
    for (;;) {
        const int s = currentSubState;
        currentSubState = s + 1;
        if (s == 5) {
            CompleteCurrentState();
            return;
        }
        // The walk has already ended, so a late screen event does not complete the state again.
        if (s > 5) return;
        if (Holds(s + 1)) {
            ChangeSubState(s + 1);
            return;
        }
    }
}

void UIGameState::RegisterEvents() { subscriptions_.Add(this, &UIGameState::OnUIInGame); }

void UIGameState::UnRegisterEvents() { subscriptions_.Clear(); }

void UIGameState::OnUIInGame(UIInGameEvent&) {
    // The match and session screens end the walk at once; the screens after them are not tried.
    if (currentSubStateBase == 1 || currentSubStateBase == 2)
        CompleteCurrentState();
    else
        ChangeLocalSubState();
}

}  // namespace cricket
