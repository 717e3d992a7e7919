/*
 * Wraps an ordinary cricket match in a chosen challenge. Initialize loads the series, a UI event
 * then picks a challenge by id, and the session start hands that challenge to the innings. The
 * first decision is turned into a MatchCompletedEvent, which CricketMode handles like the end of
 * any other match.
 */
#include "game/modes/ChallengeModes.h"

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"

namespace cricket::GameLogic {

using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;
using namespace GameEvents::InGameEvents;

void ChallengeMode::Initialize(GameMode mode) {
    CricketMode::Initialize(mode);
    controller = std::make_unique<ControlLayer::ChallengeController>();
    controller->Initialize();
    // The event carries the series name and save key, so a derived mode must set them before
    // calling this.
    EventSync(LoadChallengesEvent(isDailyChallengesType, challengeSeriesName, saveKey));
}

void ChallengeMode::RegisterEvents() {
    CricketMode::RegisterEvents();
    if (controller) controller->RegisterEvents();
    // Cleared first, so registering twice does not leave these handlers subscribed twice.
    subscriptions_.Clear();
    subscriptions_.Add(this, &ChallengeMode::onUIChallengeEvent);
    subscriptions_.Add(this, &ChallengeMode::onChallengeCompleted);
}

void ChallengeMode::UnRegisterEvents() {
    if (controller) controller->UnRegisterEvents();
    subscriptions_.Clear();
    CricketMode::UnRegisterEvents();
}

void ChallengeMode::onUIChallengeEvent(UI::UIChallengeEvent& e) {
    currentChallengeId = e.challengeId;
    EventAsync(SetChallengeEvent(currentChallengeId, [this](std::shared_ptr<IChallenge> c) {
        currentChallenge = std::move(c);
    }));
}

bool ChallengeMode::OnLoading(int index) {
    const bool result = CricketMode::OnLoading(index);
    if (index == 0) {
        // Each new loading run lets the next challenge decision end a match again.
        matchEnded_ = false;
        if (controller)
            controller->RegisterInGameEvents();
        else
            engine::Debug::LogError(
                "ChallengeMode - cannot register ingame event after ingame scene loaded");
    }
    return result;
}

void ChallengeMode::RaiseSessionManagerInitEvent() {
    const std::string* saved = savedMatch();
    // A saved match takes precedence over the chosen challenge. The cast also gives null for a
    // challenge of another class, which then starts an ordinary match.
    auto challenge = std::dynamic_pointer_cast<Challenges::CricketChallenge>(currentChallenge);
    // Without a chosen challenge the match is an ordinary one of the chosen teams and overs.
    if ((saved && !saved->empty()) || !challenge) {
        CricketMode::RaiseSessionManagerInitEvent();
        return;
    }
    EventSync(SessionControllerReset(challenge));
}

void ChallengeMode::onChallengeCompleted(ChallengeCompletedEvent& e) {
    // The decision is reported again after every later ball; the match ends once.
    if (matchEnded_) return;
    matchEnded_ = true;
    auto result = std::make_shared<CricketChallengeCompleted>();
    result->isUserWon = e.Success;
    result->challengeData = e.challengeData;
    // A failed challenge earns no stars: Stars of 2 with Success false gives 0.
    result->starsAchieved = e.Success ? e.Stars : 0;
    MatchCompletedEvent done;
    done.matchCompletedData = result;
    EventAsync(done);
}

}  // namespace cricket::GameLogic
