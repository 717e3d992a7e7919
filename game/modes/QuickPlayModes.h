#pragma once
// The limited-overs family and the test match: thin layers over the cricket mode, each with its
// own state machine and saved-match key.
#include "game/base/EventSubscriptions.h"
#include "game/content/LobbyRoomInfo.h"
#include "game/events/NetworkEvents.h"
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

protected:
    bool SavedMatchComplete() override;

private:
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnInningsComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    EventSubscriptions subscriptions_;
};

// A match against another player through the game server in one of the lobby's rooms: the mode
// answers the rooms queries while it is current, keeps the chosen room, multiplies the match's
// experience by the room's factor and reports the room's bet at the match end.
class RealTimeMultiplayerMode : public QuickPlayMode {
public:
    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void RaiseSessionManagerInitEvent() override;
    void OnExpDataReceived(int experience) override;
    void RaiseMatchCompleteEvents(
        GameEvents::InGameEvents::MatchCompletedEvent& eventData) override;

    int currentRoom = 0;
    std::shared_ptr<LobbyRoomInfo> roomInfo;
    // The signed-in player's record as the match end last answered it.
    std::shared_ptr<SocialUserDetails> mySocialDetails;

private:
    void OnRoomSelected(GameEvents::NetworkEvents::RoomSelectedEvent& e);
    void OnGetSelectedRoomData(GameEvents::NetworkEvents::GetSelectedRoomData& e);
    void OnGetRoomsInfo(GameEvents::NetworkEvents::GetRoomsInfo& e);
    EventSubscriptions subscriptions_;
};

// A contest match: keeps the running contest's record (shared by every object of the class) and
// reports the match's score with its contest match id at the end.
class ContestRealTimeMode : public QuickPlayMode {
public:
    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void RaiseSessionManagerInitEvent() override;
    void RaiseMatchCompleteEvents(
        GameEvents::InGameEvents::MatchCompletedEvent& eventData) override;

    // The one record of the running contest, made at first use with contestId -1.
    static const std::shared_ptr<ContestConstants>& contestConstants();

    int64_t matchId = 0;
    int score = 0;
    int numberOfOvers = 0;
    std::shared_ptr<SocialUserDetails> mySocialDetails;

private:
    void OnContestMatchID(GameEvents::InGameEvents::ContestMatchIDEvent& e);
    void OnGetContestConstants(GameEvents::InGameEvents::GetContestConstantsEvent& e);
    void OnContestDetails(GameEvents::NetworkEvents::ResponseForContestDetails& e);
    void OnPredictionFixtures(GameEvents::NetworkEvents::ResponseForMatchPredictionFixtures& e);
    // Adds the soft-currency reward of one reward system to the score.
    void AddRewardToScore(RewardSytemType system);
    EventSubscriptions subscriptions_;
};

class NetPracticeMode : public CricketMode {};

}  // namespace cricket::GameLogic
