/*
 * Replays the recorded balls behind a celebration as a series of configured views. Entering the
 * state asks for the balls through an event; the answer arrives in a callback, is copied into
 * ballsList and starts the first view. Per-frame updates then run one shared timer that launches
 * shots and closes views, and closing a view moves the index on until no view is left and the
 * state completes. Initalize has to run before the state is entered, because it builds the request
 * events and their callbacks. active_ and finished_ keep late answers and updates from acting on a
 * state that is over.
 */
#include "game/match/states/WagonWheelGameState.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/states/InGameManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::Ball;

WagonWheelGameState::WagonWheelGameState() = default;
WagonWheelGameState::~WagonWheelGameState() = default;

// A missing list leaves subStatesInfo as it was, while an array replaces it whole.
void WagonWheelGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader r(f, "WagonWheelGameState");
    const auto* list = r.Find("subStatesInfo");
    if (!list) return;
    if (!list->is_array()) return r.Bad("subStatesInfo");
    subStatesInfo.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& v = (*list)[i];
        if (!v.is_object()) continue;
        WagonWheelStateVariables view;
        engine::FieldReader e(v);
        e("subState", view.subState)("timeIntervelEachBall", view.timeIntervelEachBall)(
            "waitTimeAfterBallsCompleted", view.waitTimeAfterBallsCompleted)(
            "longestTimeEachBall", view.longestTimeEachBall);
        if (const auto* sel = e.Find("StatsTypeSelection"); sel && sel->is_object()) {
            engine::FieldReader c(*sel);
            c("BatsmanCelebration", view.StatsTypeSelection.BatsmanCelebration)(
                "BattingTeamScoreCelebration", view.StatsTypeSelection.BattingTeamScoreCelebration);
            if (!c.ok()) e.Bad("StatsTypeSelection (" + c.Errors() + ")");
        }
        // A faulty entry is reported but still added. The index counts positions in the settings:
        // if entry 0 is skipped for not being an object, the entry reported as [1] sits at
        // position 0 of subStatesInfo.
        if (!e.ok()) r.Bad("subStatesInfo[" + std::to_string(i) + "] (" + e.Errors() + ")");
        subStatesInfo.push_back(view);
    }
}

void WagonWheelGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    // An answer may come after the state is gone, so the callbacks test this weak pointer before
    // they read active_ through the captured this.
    std::weak_ptr<bool> alive = alive_;
    getBatsmanBallsDataEvent = std::make_shared<GetLastCelebratedBatsmanBallDataEvent>();
    getBatsmanBallsDataEvent->callback = [this, alive](std::shared_ptr<BatsmanInfo> batsman,
                                                       std::vector<BatsmanBallData>* list) {
        if (!alive.expired() && active_) onReceiveBatsmanBallsData(std::move(batsman), list);
    };
    getBattingTeamBallsDataEvent = std::make_shared<GetBattingTeamAllBatsmanBallDataEvent>();
    getBattingTeamBallsDataEvent->callback = [this, alive](std::shared_ptr<TeamSessionInfo> t) {
        if (!alive.expired() && active_) onReceiveBattingTeamBallsData(std::move(t));
    };
    sendBallDataEvent = std::make_shared<StatsStateInitFakeBatsmanBall>();
    destroyFakeBallEvent = std::make_shared<StatsStateDestroyFakeBalls>();
}

void WagonWheelGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                       int layer) {
    GameState::OnStateEnter(a, info, layer);
    // Has to be set before the balls are requested, since the callbacks drop an answer while it is
    // false.
    active_ = true;
    finished_ = false;
    currentSubState = SubStates::None;
    currentShowingSubStateIndex = 0;
    ballsList.clear();
    if (subStatesInfo.empty()) {
        Finish();
        return;
    }
    // With both celebrations set, the batsman's balls are the ones requested.
    if (inGameManager && inGameManager->GetHKBatsmanCelebration()) {
        if (getBatsmanBallsDataEvent) EventSync(getBatsmanBallsDataEvent);
    } else if (inGameManager && inGameManager->GetHKBattingTeamScoreCelebration()) {
        if (getBattingTeamBallsDataEvent) EventSync(getBattingTeamBallsDataEvent);
    } else {
        // Nothing to show, and nothing would ever end the state.
        engine::Debug::Log("WagonWheelState entered without a celebration, Ending this state !!");
        Finish();
    }
}

void WagonWheelGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (active_ && !finished_) Update();
}

void WagonWheelGameState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                      int layer) {
    GameState::OnStateExit(a, info, layer);
    // Cleared first, so that neither an update nor a late answer can launch shots after the
    // cleanup below.
    active_ = false;
    destroyFakeBalls();
    // The shots are drawn: nothing of them is kept until the next view.
    std::vector<BatsmanBallData>().swap(ballsList);
    // The event object lives on for the next entry; only its copy of the last ball is let go.
    if (sendBallDataEvent) sendBallDataEvent->batsmanBallData.reset();
}

void WagonWheelGameState::onReceiveBatsmanBallsData(std::shared_ptr<BatsmanInfo>,
                                                    std::vector<BatsmanBallData>* list) {
    ReceiveBalls(list);
}

void WagonWheelGameState::onReceiveBattingTeamBallsData(std::shared_ptr<TeamSessionInfo> team) {
    if (!team || !team->teamSession) return;
    const auto all = team->allBatsmansBallData();
    // The local list may be passed by address because ReceiveBalls copies it before returning.
    ReceiveBalls(&all);
}

void WagonWheelGameState::ReceiveBalls(const std::vector<BatsmanBallData>* list) {
    if (finished_) return;
    if (!list || list->empty()) {
        engine::Debug::Log("Received empty balls list !! Ending this state !!");
        Finish();
        return;
    }
    ballsList = *list;
    if (const auto* view = CurrentView()) ChangeSubState(ToInt(view->subState));
}

// Null once the index has passed the last view, which is how EndCurrentSubState knows that the
// sequence is over.
const WagonWheelStateVariables* WagonWheelGameState::CurrentView() const {
    return currentShowingSubStateIndex < subStatesInfo.size()
               ? &subStatesInfo[currentShowingSubStateIndex]
               : nullptr;
}

// Every celebration that is set must be allowed by the view. With both set, a view that allows
// only BatsmanCelebration is skipped; with neither set, any view applies.
bool WagonWheelGameState::ViewApplies(const WagonWheelStateVariables& view) const {
    const bool batsman = inGameManager && inGameManager->GetHKBatsmanCelebration();
    const bool team = inGameManager && inGameManager->GetHKBattingTeamScoreCelebration();
    return (!batsman || view.StatsTypeSelection.BatsmanCelebration) &&
           (!team || view.StatsTypeSelection.BattingTeamScoreCelebration);
}

// Starts the view at the current index, and skips it through EndCurrentSubState if it does not
// apply. That call comes back here for the next view, so several unsuitable views are passed
// within one call; the index grows each time, which ends the recursion.
void WagonWheelGameState::ChangeSubState(int subState) {
    if (finished_) return;
    GameState::ChangeSubState(subState);
    currentSubState = StatsSubStateOf(subState);
    const auto* view = CurrentView();
    switch (currentSubState) {
        case SubStates::AllBalls: {
            if (!view || !ViewApplies(*view)) {
                EndCurrentSubState();
                return;
            }
            currentBallIndex = 0;
            timmer = 0.0f;
            // Every scoring shot once; the view then stays its configured time.
            int launched = 0;
            while (initFakeBall()) ++launched;
            if (launched == 0) EndCurrentSubState();
            break;
        }
        case SubStates::EachBall:
            if (!view || !ViewApplies(*view)) {
                EndCurrentSubState();
                return;
            }
            currentBallIndex = 0;
            timmer = 0.0f;
            eachBallInterval_ = view->timeIntervelEachBall;
            // n shots have n - 1 gaps. With an interval of 0.5 and a bound of 10, 41 shots would
            // need 40 * 0.5 = 20, so the interval becomes 10 / 40 = 0.25; 21 shots need exactly 10
            // and keep 0.5. Asking for more than one shot also avoids dividing by zero.
            if (const size_t shots = ShotsFrom(0);
                view->longestTimeEachBall > 0.0f && shots > 1 &&
                eachBallInterval_ * static_cast<float>(shots - 1) > view->longestTimeEachBall)
                eachBallInterval_ = view->longestTimeEachBall / static_cast<float>(shots - 1);
            if (!initFakeBall()) EndCurrentSubState();
            break;
        case SubStates::None:
            // A view configured as None ends the whole state, even if more views follow it.
            Finish();
            break;
    }
}

namespace {
// A ball the wagon wheel draws: a scoring shot or a stroke that met the ball.
bool IsShot(const BatsmanBallData& ball) {
    // A start position of exactly zero counts as no contact, so a ball without runs is still drawn
    // if its position differs from that.
    const bool hit = !(ball.BatHitBallInfo.initialPosition == engine::Vector3(0, 0, 0));
    return ball.ScoringData.playerScored != 0 || hit;
}
}  // namespace

size_t WagonWheelGameState::ShotsFrom(size_t index) const {
    size_t n = 0;
    for (size_t i = index; i < ballsList.size(); ++i) n += IsShot(ballsList[i]) ? 1 : 0;
    return n;
}

// The index is moved on before the ball is judged, so it always points at the next unread ball and
// skipped balls are not looked at again. The timer restarts here, which makes the next interval
// count from this launch.
bool WagonWheelGameState::initFakeBall() {
    while (currentBallIndex < ballsList.size()) {
        const BatsmanBallData& ball = ballsList[currentBallIndex++];
        timmer = 0.0f;
        if (!IsShot(ball)) continue;
        if (sendBallDataEvent) {
            // Each launch gets its own copy, because the event object is reused and ballsList is
            // emptied on exit.
            sendBallDataEvent->batsmanBallData = std::make_shared<BatsmanBallData>(ball);
            EventAsync(sendBallDataEvent);
        }
        return true;
    }
    return false;
}

void WagonWheelGameState::Update() {
    const auto* view = CurrentView();
    if (!view) return;
    if (currentSubState == SubStates::EachBall) {
        timmer += engine::Time::deltaTime;
        // While balls remain the timer is measured against the interval; once the last one has
        // been read, the same timer measures the closing wait.
        const bool remain = currentBallIndex < ballsList.size();
        if (remain && timmer >= eachBallInterval_) {
            if (!initFakeBall()) EndCurrentSubState();
        } else if (!remain && timmer >= view->waitTimeAfterBallsCompleted) {
            EndCurrentSubState();
        }
    } else if (currentSubState == SubStates::AllBalls) {
        timmer += engine::Time::deltaTime;
        if (timmer >= view->waitTimeAfterBallsCompleted) EndCurrentSubState();
    }
}

void WagonWheelGameState::EndCurrentSubState() {
    if (finished_) return;
    // The copies of the finished view are removed before the next view launches its own.
    destroyFakeBalls();
    ++currentShowingSubStateIndex;
    if (const auto* view = CurrentView())
        ChangeSubState(ToInt(view->subState));
    else
        Finish();
}

void WagonWheelGameState::destroyFakeBalls() {
    if (destroyFakeBallEvent) EventAsync(destroyFakeBallEvent);
}

void WagonWheelGameState::Finish() {
    if (finished_) return;
    // Set before completing, so that a second call, for instance from a view that ends after the
    // state has finished, cannot complete the state twice.
    finished_ = true;
    currentSubState = SubStates::None;
    CompleteCurrentState();
}

}  // namespace cricket
