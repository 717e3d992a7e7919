#pragma once
// The limited-overs family and the test match: thin layers over the cricket mode, each with its
// own state machine and saved-match key.
#include "game/core/base/EventSubscriptions.h"
#include "game/events/UIEvents.h"
#include "game/modes/CricketMode.h"

namespace cricket::GameLogic {

class QuickPlayMode : public CricketMode {
public:
    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void onSaveGameState(GameEvents::InGameEvents::SaveGameState& e) override;
    virtual void onStartNextSesssion(GameEvents::InGameEvents::StartNextSession& eve);

private:
    EventSubscriptions subscriptions_;
};

// A quick match in the stadium the player picked.
class ExhibitionMode : public QuickPlayMode {
public:
    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void Release() override;
    void CreateGround() override;

    int stadiumSelected = 0;

private:
    void OnStadiumSelection(GameEvents::UI::StadiumSelectionEvent& e);
    EventSubscriptions subscriptions_;
};

class BeachCricketMode : public QuickPlayMode {};

// Saves the match after every over and innings, runs the test-match controller and clears the
// saved match at the end.
class TestMatchMode : public QuickPlayMode {
public:
    static constexpr const char* kTestBallTemplate = "pfBallTest";

    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    bool OnLoading(int index) override;
    void RaiseSessionManagerInitEvent() override {}
    void onStartNextSesssion(GameEvents::InGameEvents::StartNextSession&) override {}
    void OnCreateBall() override;
    void OnMatchComplete(GameEvents::InGameEvents::MatchCompletedEvent& eventData) override;

private:
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnInningsComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    EventSubscriptions subscriptions_;
};

// Online modes: their own rules are not built yet; they play as a quick match on their own
// state machines. The tournament mode is in TournamentMode.h.
class RealTimeMultiplayerMode : public QuickPlayMode {
public:
    void Initialize(GameMode mode) override;
};
class ContestRealTimeMode : public QuickPlayMode {
public:
    void Initialize(GameMode mode) override;
};

class NetPracticeMode : public CricketMode {};

}  // namespace cricket::GameLogic
