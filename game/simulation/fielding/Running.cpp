// The player manager's running between the wickets: run requests, turn-backs, the cancel
// control, the joint end of a run and run-outs.
#include <string>

#include "engine/log/Debug.h"
#include "engine/scene/Transform.h"
#include "game/core/EventUtils.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/PlayerManager.h"

namespace cricket {

// One entry point serves both a new run and a turn-back. If either batsman already has a run state
// other than None, the call reverses the run in progress; otherwise it starts a new one.
void PlayerManager::StartBatsmenRunning() {
    Batsman* s = striker();
    Runner* r = nonStriker();
    if (!s || !r || !playerUtils) return;
    auto flip = [](WicketSide w) {
        return w == WicketSide::KeeperEnd ? WicketSide::BowlerEnd : WicketSide::KeeperEnd;
    };
    // Both callbacks hold a bare this, so the manager must still exist whenever they fire.
    auto onStriker = [this](bool done) { OnBatsmanRunningComplete(done); };
    auto onRunner = [this](bool done) { OnRunnerRunningComplete(done); };
    if (s->runState != RunState::None || r->runState != RunState::None) {
        // Turn back: each returns to where this run started from.
        isCancelRunning = true;
        // CheckForRunout compares standingSide with the stumping end, so a turn-back swaps the
        // side of both batsmen along with their targets.
        s->standingSide = flip(s->standingSide);
        r->standingSide = flip(r->standingSide);
        // Both return points are copied before either new run begins, so nothing RunToTarget does
        // to a batsman can alter them.
        const engine::Vector3 strikerBack = s->GetRunStartPosition();
        const engine::Vector3 runnerBack = r->GetRunStartPosition();
        s->RunToTarget(strikerBack, onStriker);
        r->RunToTarget(runnerBack, onRunner);
        cancelRunEvent.isEnable = false;
        EventAsync(cancelRunEvent);
    } else {
        isCancelRunning = false;
        isCancelEventRaised = false;
        // Keeps the batsman in his own lane: x comes from where he is now, y and z from the
        // target. From x = 1.2 with target (0.4, 0, 9) he runs to (1.2, 0, 9).
        const auto keepX = [](const engine::Vector3& target, const Runner* who) {
            return engine::Vector3{who->transform()->position().x, target.y, target.z};
        };
        // Targets follow the striker's present end, not his role. At BowlerEnd he heads for the
        // batting position and the non-striker for the runner's; otherwise the two are exchanged.
        if (s->standingSide == WicketSide::BowlerEnd) {
            r->RunToTarget(playerUtils->GetRunnerPosition(r->playerSide()), onRunner);
            s->RunToTarget(keepX(playerUtils->GetBatsmanPosition(s->Style()), s), onStriker);
        } else {
            s->RunToTarget(playerUtils->GetRunnerPosition(s->playerSide()), onStriker);
            const BattingStyle style = r->playerSide() == PlayerSide::Right
                                           ? BattingStyle::RightHand
                                           : BattingStyle::LeftHand;
            r->RunToTarget(keepX(playerUtils->GetBatsmanPosition(style), r), onRunner);
        }
        cancelRunEvent.isEnable = true;
        EventAsync(cancelRunEvent);
    }
    // Sent on a turn-back as well; OnBothRunnersCompleteRunAnimation takes it back once both
    // batsmen have arrived.
    if (stumpingPlayer) stumpingPlayer->IsBatsmanRunning(true);
    if (selectedPlayer) selectedPlayer->IsBatsmanRunning(true);
}

// Whichever batsman arrives second triggers the joint end. The argument is ignored, so any
// completion counts as an arrival.
void PlayerManager::OnBatsmanRunningComplete(bool) {
    isBatsmanRunComplete = true;
    if (isRunnerRunComplete) OnBothRunnersCompleteRunAnimation();
}

void PlayerManager::OnRunnerRunningComplete(bool) {
    isRunnerRunComplete = true;
    if (isBatsmanRunComplete) OnBothRunnersCompleteRunAnimation();
}

void PlayerManager::OnBothRunnersCompleteRunAnimation() {
    // Both flags are cleared so that the next run again waits for two arrivals.
    isBatsmanRunComplete = false;
    isRunnerRunComplete = false;
    if (selectedPlayer) selectedPlayer->IsBatsmanRunning(false);
    if (stumpingPlayer) stumpingPlayer->IsBatsmanRunning(false);
    batsmanRunCompleteEvent.enableRun =
        stumpingPlayer && stumpingPlayer->currentAction() == ToInt(FielderActionType::StumpingWait);
    // isCancelRunning keeps its value until the next new run, so a run that was turned back is
    // reported here as not completed.
    batsmanRunCompleteEvent.isRunCompleted = !isCancelRunning;
    EventAsync(batsmanRunCompleteEvent);
}

void PlayerManager::CheckForRunout(WicketSide stumpingSide) {
    Batsman* s = striker();
    Runner* r = nonStriker();
    if (!s || !r) return;
    engine::Debug::Log("Stunping Side ==== " + std::string(ToString(stumpingSide)) +
                       ", batsman :" + std::string(ToString(s->standingSide)));
    const Runner* out = nullptr;
    // The striker is tested first, so at most one batsman is out per call. With the striker
    // Running, standingSide KeeperEnd and stumpingSide BowlerEnd, he is out and the non-striker is
    // not examined.
    if (s->runState == RunState::Running && stumpingSide != s->standingSide)
        out = s;
    else if (r->runState == RunState::Running && stumpingSide != r->standingSide)
        out = r;
    if (!out) {
        EventAsync(notOutEvent);
        return;
    }
    runOutEvent.batsmanId = out->PlayerID();
    EventAsync(runOutEvent);
}

}  // namespace cricket
