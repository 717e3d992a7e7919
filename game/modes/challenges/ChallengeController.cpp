/*
 * Connects game events to a ChallengeManager that it owns. Subscriptions are kept in two groups:
 * the queries are added by Initialize, the match events once a challenge is chosen through
 * SetChallengeEvent. Query handlers pass the manager's answer to the event's callback if there is
 * one, and match handlers forward the session and ball events to the manager. A ball takes two
 * steps: one event stores its data, a later one hands it to the manager.
 */
#include "game/modes/challenges/ChallengeController.h"

#include "engine/log/Debug.h"
#include "game/events/InMatchEvents.h"
#include "game/match/rules/BallData.h"

namespace cricket::ControlLayer {

using namespace GameEvents::ChallengeEvents;
using namespace GameEvents::InGameEvents;

void ChallengeController::Initialize() {
    // The manager must exist before the handlers are registered, as they use it without a null
    // check.
    challengeManager = std::make_unique<Challenges::ChallengeManager>();
    RegisterEvents();
}

void ChallengeController::RegisterEvents() {
    // Cleared first so that a repeated call does not subscribe the same handlers twice.
    queries_.Clear();
    queries_.Add(this, &ChallengeController::OnLoadChallenges);
    queries_.Add(this, &ChallengeController::OnUnloadChallenges);
    queries_.Add(this, &ChallengeController::OnGetChallengeSeries);
    queries_.Add(this, &ChallengeController::OnGetChallenges);
    queries_.Add(this, &ChallengeController::OnSetChallenge);
    queries_.Add(this, &ChallengeController::OnGetCurrentChallenge);
    queries_.Add(this, &ChallengeController::OnGetCompletedChallenges);
    queries_.Add(this, &ChallengeController::OnGetChallengeResult);
    queries_.Add(this, &ChallengeController::OnGetChallengeTrackers);
}

// Drops the query group alone; the match group has its own counterpart, UnregisterInGameEvents.
void ChallengeController::UnRegisterEvents() { queries_.Clear(); }

void ChallengeController::RegisterInGameEvents() {
    match_.Clear();
    match_.Add(this, &ChallengeController::OnTeamSessionStarted);
    match_.Add(this, &ChallengeController::OnBallCompleted);
    match_.Add(this, &ChallengeController::OnProcessBallData);
    match_.Add(this, &ChallengeController::OnTeamSessionCompleted);
}

void ChallengeController::UnregisterInGameEvents() { match_.Clear(); }

void ChallengeController::OnLoadChallenges(LoadChallengesEvent& e) {
    challengeManager->LoadChallenges(e.isDailyChallengesType, e.fileName, e.saveKey);
}
void ChallengeController::OnUnloadChallenges(UnloadChallengesEvent&) {
    challengeManager->UnloadChallenges();
}
void ChallengeController::OnGetChallengeSeries(GetChallengeSeriesEvent& e) {
    auto* series = challengeManager->GetChallengeSeries();
    if (e.callback) e.callback(series);
}
void ChallengeController::OnGetChallenges(GetChallengesEvent& e) {
    auto rows = challengeManager->GetChallengesData(e.SeriesId);
    // The callback gets a raw pointer to a list that nothing else owns, so it must copy what it
    // needs before returning. The pointer is null when no challenges are loaded.
    if (e.challengeCallback) e.challengeCallback(rows.get());
}
void ChallengeController::OnSetChallenge(SetChallengeEvent& e) {
    // An id of -1 changes nothing: neither the match subscriptions nor the current challenge.
    if (e.challengeId == -1) return;
    RegisterInGameEvents();
    challengeManager->SetCurrentChallenge(e);
}
void ChallengeController::OnGetCurrentChallenge(GetCurrentChallengeEvent& e) {
    if (e.callback) e.callback(challengeManager->GetCurrentChallenge());
}
void ChallengeController::OnGetCompletedChallenges(GetCompletedChallengesEvent& e) {
    if (e.callback) e.callback(challengeManager->GetCompletedChallenges(e.SeriesId));
}
void ChallengeController::OnGetChallengeResult(GetCurrentChallegeResult& e) {
    if (e.callback) e.callback(challengeManager->GetChallengeResult(e.challengeID));
}
void ChallengeController::OnGetChallengeTrackers(GetChallengeTrackersEvent& e) {
    // The local shared pointer keeps the lists alive while the callback runs.
    auto trackers = challengeManager->GetChallengeTrackers();
    if (e.callback) e.callback(trackers.get());
}

void ChallengeController::OnTeamSessionStarted(OnTeamSessionStartedEvent&) {
    challengeManager->OnTeamSessionStarted();
}
void ChallengeController::OnBallCompleted(BallCompleted& e) {
    // An event without data leaves the previously stored ball in place.
    if (e.Balldata()) ballData = e.Balldata();
}
void ChallengeController::OnProcessBallData(ProcessBallDataEvent&) {
    // Nothing is forwarded until a BallCompleted event has supplied data.
    if (ballData) challengeManager->onBallCompleted(*ballData);
}
void ChallengeController::OnTeamSessionCompleted(OnTeamSessionComplete&) {
    engine::Debug::LogError("ChallengeController - onTeamSessionCompleted");
    challengeManager->OnTeamSessionComplete();
}

}  // namespace cricket::ControlLayer
