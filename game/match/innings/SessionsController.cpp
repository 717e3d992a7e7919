/*
 * Connects game events to the one SessionManager that runs the match and publishes its state back
 * as events. OnReset creates the manager from a saved game, a challenge or two teams. A delivery
 * takes two events in order: BallCompleted hands over the ball, then ProcessBallDataEvent scores
 * it, publishes the match data and checks for the end of the innings and the match. The
 * per-delivery data goes out in matchDataEvent_, a single object refilled each time, whose
 * fielders are set when an innings starts. Queries from screens carry a callback and are answered
 * through it.
 */
#include "game/match/innings/SessionsController.h"

#include <string>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/match/innings/MatchResult.h"
#include "game/match/innings/SessionManager.h"

namespace cricket::ControlLayer {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::UI::InGame;
using GameEvents::Ball::GetAllBallsDataInPreviousOver;
using GameEvents::Ball::GetBattingTeamAllBatsmanBallDataEvent;
using GameEvents::Ball::GetLastCelebratedBatsmanBallDataEvent;
using GameEvents::InGameEvents::AutoSession::ProcessAutoSession;

SessionsController::SessionsController()
    : matchDataEvent_(std::make_shared<MatchDataAfterBallCompleteEvent>()) {
    // RaiseMatchDataEvent writes through this pointer without a null check, so it must exist from
    // the start.
    matchDataEvent_->matchData = std::make_shared<GameLogic::MatchData>();
}

// The subscriptions are bound to this object, so they must go even when Release() was not called
// first.
SessionsController::~SessionsController() { UnRegisterEvents(); }

void SessionsController::Update() {
    if (sessionManager_) sessionManager_->Update();
}

// Unsubscribing first keeps these handlers from reaching a manager that has been released. The
// manager object itself stays until OnReset or the destructor removes it.
void SessionsController::Release() {
    UnRegisterEvents();
    if (sessionManager_) sessionManager_->Release();
}

void SessionsController::RegisterEvents() {
    subscriptions_.Add(this, &SessionsController::OnSetBattingTeam);
    subscriptions_.Add(this, &SessionsController::OnStartNextSession);
    subscriptions_.Add(this, &SessionsController::OnSetBatsmanAndRunner);
    subscriptions_.Add(this, &SessionsController::OnSetBowler);
    subscriptions_.Add(this, &SessionsController::OnProcessAutoSession);
    subscriptions_.Add(this, &SessionsController::OnReset);
    subscriptions_.Add(this, &SessionsController::OnForceEndSession);
    subscriptions_.Add(this, &SessionsController::OnSetUpTestMatch4thInnings);
    subscriptions_.Add(this, &SessionsController::OnSaveGameState);
    subscriptions_.Add(this, &SessionsController::OnLoadSavedGameState);
    subscriptions_.Add(this, &SessionsController::OnBallCompleted);
    subscriptions_.Add(this, &SessionsController::OnProcessBallData);
    subscriptions_.Add(this, &SessionsController::OnPreviousOver);
    subscriptions_.Add(this, &SessionsController::OnLastCelebrated);
    subscriptions_.Add(this, &SessionsController::OnBattingTeamBalls);
    subscriptions_.Add(this, &SessionsController::OnLastOut);
    subscriptions_.Add(this, &SessionsController::OnLastIn);
    subscriptions_.Add(this, &SessionsController::OnBatsmanSelection);
    subscriptions_.Add(this, &SessionsController::OnBowlerSelection);
    subscriptions_.Add(this, &SessionsController::OnSessionCompletedScreen);
    subscriptions_.Add(this, &SessionsController::OnGamePlayStateEnter);
}

void SessionsController::UnRegisterEvents() { subscriptions_.Clear(); }

void SessionsController::UnRegisterGamePlayStateEnterEvent() {
    EventManager::Instance().RemoveListener(this, &SessionsController::OnGamePlayStateEnter);
}

bool SessionsController::HasInnings() const {
    return sessionManager_ && sessionManager_->sessions[0] && sessionManager_->sessions[1];
}

// ---- Publishing -----------------------------------------------------------------------------

void SessionsController::FillMatchData(GameLogic::MatchData& d) const {
    // A side without info leaves its fields in d as they were; in the shared matchDataEvent_ these
    // are the values of the previous fill.
    auto* m = sessionManager_.get();
    if (!m) return;
    if (auto bat = m->GetBattingTeamInfo()) {
        d.battingTeamName = bat->teamName();
        d.battingTeamShortName = bat->teamShortName();
        d.battingTeamScore = bat->totalRunsScored();
        d.battingTeamWicketsFallenCount = bat->totalWicketsFallen();
        d.activeBatsmanInfo = bat->activeBatsmanInfo();
        d.activeRunnerInfo = bat->activeRunnerInfo();
    }
    if (auto bowl = m->GetBowlingTeamInfo()) {
        d.bowlingTeamName = bowl->teamName();
        d.bowlingTeamShortName = bowl->teamShortName();
        // Whole overs plus balls as tenths: bowlers at 3 overs and at 2 overs 4 balls sum to 5.4.
        // The sum reads as overs and balls while no more than one bowler has an unfinished over.
        float overs = 0.0f;
        for (const auto& b : bowl->allBowlersInfo())
            if (b && b->bowlingInfo)
                overs += static_cast<float>(b->bowlingInfo->oversBowled) +
                         static_cast<float>(b->bowlingInfo->noOfBallsBowledInCurrentOver) * 0.1f;
        d.oversBowled = overs;
        d.totalOvers = static_cast<float>(m->numberOfOversInMatch);
        d.activeBowlerInfo = bowl->activeBowlerInfo();
    }
    // The target is filled in from the last innings on: with maxSessions at 2, once one innings is
    // complete. Before that d keeps what it had.
    if (m->noOfSessionsCompleted >= m->maxSessions - 1) d.targetScoreInfo = m->GetTargetScoreInfo();
}

void SessionsController::FillFieldersData(MatchDataAfterBallCompleteEvent& e) const {
    // Cleared first, so that without a bowling side the event carries no fielders rather than the
    // old ones. The loop adds every listed player, the keeper too if his ID is in playerIDs.
    e.keeperPlayerData.reset();
    e.fieldersPlayerData.clear();
    auto* m = sessionManager_.get();
    if (!m || !m->_currentBowlingTeamSession) return;
    const auto& bowling = *m->_currentBowlingTeamSession;
    e.keeperPlayerData = m->GetPlayerData(bowling.activeKeeperID);
    for (int id : bowling.playerIDs) e.fieldersPlayerData.push_back(m->GetPlayerData(id));
}

void SessionsController::RaiseTeamSessionStartedEvent() {
    auto* m = sessionManager_.get();
    if (!m) return;
    auto e = std::make_shared<OnTeamSessionStartedEvent>();
    auto bat = m->GetBattingTeamInfo();
    auto bowl = m->GetBowlingTeamInfo();
    if (bat) {
        e->battingTeamJersydata = bat->GetTeamJersyData();
        e->battingTeamFlag = bat->GetTeamFlagData();
    }
    if (bowl) e->bowlingTeamJersydata = bowl->GetTeamJersyData();
    // A new MatchData, so later deliveries, which overwrite the shared one, do not alter what
    // these listeners received.
    e->matchData = std::make_shared<GameLogic::MatchData>();
    FillMatchData(*e->matchData);
    e->isUserTeamBatting = m->isUserSelectedTeamBatting;
    FillFieldersData(*e);
    // RaiseMatchDataEvent refreshes matchData alone, so the fielders must be copied here or the
    // delivery events would go on carrying the previous innings' fielders.
    matchDataEvent_->keeperPlayerData = e->keeperPlayerData;
    matchDataEvent_->fieldersPlayerData = e->fieldersPlayerData;
    e->isMultiplayer = m->isMultiplayer;
    EventSync(e);
}

// Listeners receive the same event and MatchData objects each time; one that needs the values
// later must copy them.
void SessionsController::RaiseMatchDataEvent() {
    if (!sessionManager_) return;
    FillMatchData(*matchDataEvent_->matchData);
    EventSync(matchDataEvent_);
}

// Still raises the event without a manager, so listeners must cope with one built without team
// info.
void SessionsController::RaiseTeamSessionCompletedEvent() {
    if (!sessionManager_) {
        engine::Debug::LogError(
            "SessionsController - SessionManager is Null. Rasing 'TeamSessionComplete' event "
            "with null");
        EventSync(std::make_shared<OnTeamSessionComplete>());
        return;
    }
    EventSync(std::make_shared<OnTeamSessionComplete>(sessionManager_->GetBattingTeamInfo(),
                                                      sessionManager_->GetBowlingTeamInfo()));
}

// ---- Handlers -------------------------------------------------------------------------------

void SessionsController::OnReset(SessionControllerReset& e) {
    // Destroys the old manager before the new one is built; a pointer taken from sessionManager()
    // earlier is dangling from here on. A saved game takes precedence if the event carries
    // challenge info as well.
    sessionManager_.reset();
    if (e.isSavedSession) {
        // A 0 from the event reaches the constructor as -1, while 5 stays 5.
        const int overrideOvers = e.noOfOvers == 0 ? -1 : e.noOfOvers;
        sessionManager_ = std::make_unique<SessionManager>(e.savedGameData, overrideOvers);
    } else if (e.challengeInfo) {
        sessionManager_ = std::make_unique<SessionManager>(e.challengeInfo);
    } else {
        sessionManager_ =
            std::make_unique<SessionManager>(e.teamA, e.teamB, e.noOfOvers, e.isMultiplayer);
    }
}

void SessionsController::OnSetBattingTeam(SetBattingTeam& e) {
    if (!HasInnings()) return;
    sessionManager_->setBattingTeam(e.isUserTeam);
    RaiseTeamSessionStartedEvent();
}

void SessionsController::OnGamePlayStateEnter(GamePlayStateEnter&) {
    auto* m = sessionManager_.get();
    if (!m) return;
    engine::Debug::Log("Batting Team Index : " + std::to_string(m->GetCurrentBattingTeamIndex()));
    // Saved and challenge matches only need announcing. A new match without a batting side lets
    // the user's team bat; if OnSetBattingTeam has already chosen, it has also raised the event,
    // so nothing is raised here.
    if (m->isItSavedSession || m->isItChallengeDataSession) {
        RaiseTeamSessionStartedEvent();
    } else if (!m->_currentBattingTeamSession && HasInnings()) {
        m->setBattingTeam(true);
        RaiseTeamSessionStartedEvent();
    }
    // The early return above skips this, so without a manager the subscription lasts until a later
    // entry.
    UnRegisterGamePlayStateEnterEvent();
}

void SessionsController::OnStartNextSession(StartNextSessionInSessionManager&) {
    if (sessionManager_) sessionManager_->startNextSession();
}

void SessionsController::OnSetBatsmanAndRunner(SetBatsmanAndRunnerIDsEvent& e) {
    if (!sessionManager_) return;
    sessionManager_->SetActiveBatsmanIDs(e.batsmanID, e.runnerID);
    RaiseMatchDataEvent();
}

void SessionsController::OnSetBowler(SetBowlerIDEvent& e) {
    if (!sessionManager_) return;
    sessionManager_->SetActiveBowlerID(e.bowlerID);
    RaiseMatchDataEvent();
}

void SessionsController::OnBallCompleted(BallCompleted& e) {
    if (sessionManager_) sessionManager_->onBallCompleted(e._balldata);
}

void SessionsController::OnProcessBallData(ProcessBallDataEvent&) {
    auto* m = sessionManager_.get();
    if (!m) return;
    m->onProcessBallData(true);
    // Published before the end checks, so listeners get the last ball's score ahead of the innings
    // and match end events.
    RaiseMatchDataEvent();
    if (!m->checkSessionCompleted()) return;
    RaiseTeamSessionCompletedEvent();
    // A test match stops here: this handler raises no MatchCompletedEvent for it.
    if (m->IsTestMatch() || !m->checkMatchCompleted()) return;
    auto result = std::make_shared<CricketMatchCompleted>();
    bool isUserWon = false;
    std::shared_ptr<TeamSessionInfo> winner, loser;
    // Fills the three arguments and returns whether the match is drawn, so it has to run before
    // they are copied into the result.
    result->isDraw = m->FillWinningAndLoosingTeamsInfo(isUserWon, winner, loser);
    result->isUserWon = isUserWon;
    result->winningTeam = winner;
    result->loosingTeam = loser;
    // The side batting at the end is the one that chased.
    if (auto chaser = m->GetBattingTeamInfo(), first = m->GetBowlingTeamInfo(); chaser && first)
        result->margin = LimitedOversMargin(*first, *chaser, m->numberOfOversInMatch);
    auto e = std::make_shared<MatchCompletedEvent>();
    e->matchCompletedData = result;
    EventSync(e);
}

void SessionsController::OnProcessAutoSession(ProcessAutoSession& e) {
    if (HasInnings()) sessionManager_->StartAutoSession(e.DelayPerBall);
}

void SessionsController::OnForceEndSession(SessionManagerForceEndSession&) {
    if (sessionManager_) sessionManager_->onForcedEndSession();
    RaiseTeamSessionCompletedEvent();
}

void SessionsController::OnSetUpTestMatch4thInnings(SetUpTestMatch4thInnings& e) {
    if (sessionManager_) sessionManager_->setUpTestMatch4thInnings(e.opponetScore);
}

void SessionsController::OnSaveGameState(SaveSessionManagerGameState& e) {
    if (e.callBack && sessionManager_) e.callBack(sessionManager_->SerializeData());
}

void SessionsController::OnLoadSavedGameState(LoadSavedGameState& e) {
    if (sessionManager_) sessionManager_->DeserializedData(e.savedString);
}

void SessionsController::OnPreviousOver(GetAllBallsDataInPreviousOver& e) {
    // Hands out a raw pointer to data the manager holds, which the callback should not keep.
    // Without a manager the callback is not called at all, here and in the other queries.
    if (e.callback && sessionManager_) e.callback(sessionManager_->prevOverBallsData.get());
}

void SessionsController::OnLastCelebrated(GetLastCelebratedBatsmanBallDataEvent& e) {
    if (!e.callback || !sessionManager_) return;
    std::shared_ptr<BatsmanInfo> info;
    std::shared_ptr<std::vector<BatsmanBallData>> list;
    sessionManager_->getLastCelebratedBatsmanBallData(info, list);
    // The local list is passed as a raw pointer, so the callback should read it before returning.
    // info starts out null and goes out as the manager left it.
    e.callback(info, list.get());
}

void SessionsController::OnBattingTeamBalls(GetBattingTeamAllBatsmanBallDataEvent& e) {
    if (e.callback && sessionManager_) e.callback(sessionManager_->GetBattingTeamInfo());
}

void SessionsController::OnLastOut(GetLastBatsmanGotOutInfoEvent& e) {
    if (!e.callback || !sessionManager_) return;
    std::shared_ptr<BatsmanInfo> info;
    sessionManager_->getLastBatsmanGotOutInfo(info);
    // Built fresh for the caller, so the answer is separate from the shared match data.
    auto data = std::make_shared<GameLogic::MatchData>();
    FillMatchData(*data);
    e.callback(info, data);
}

void SessionsController::OnLastIn(GetLastBatsmanEnteredToCreaseInfoEvent& e) {
    if (!e.callback || !sessionManager_) return;
    std::shared_ptr<BatsmanInfo> info;
    sessionManager_->getLastBatsmanEnteredToCrease(info);
    auto data = std::make_shared<GameLogic::MatchData>();
    FillMatchData(*data);
    e.callback(info, data);
}

void SessionsController::OnBatsmanSelection(BatsmanSelectionScreenEvent& e) {
    if (e.callback && sessionManager_) e.callback(sessionManager_->GetBattingTeamInfo());
}

// The bowling side comes first here, while OnSessionCompletedScreen passes the batting side first.
void SessionsController::OnBowlerSelection(BowlerSelectionScreenEvent& e) {
    if (e.callback && sessionManager_)
        e.callback(sessionManager_->GetBowlingTeamInfo(), sessionManager_->GetBattingTeamInfo());
}

void SessionsController::OnSessionCompletedScreen(SessionCompletedScreenEvent& e) {
    if (e.callback && sessionManager_)
        e.callback(sessionManager_->GetBattingTeamInfo(), sessionManager_->GetBowlingTeamInfo());
}

}  // namespace cricket::ControlLayer
