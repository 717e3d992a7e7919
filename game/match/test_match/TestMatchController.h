#pragma once
// In-match controller of a test match: makes the test-match manager from the match settings,
// connects it to the bus, answers the screens' test-match queries and keeps the saved test
// match under "TestMacthSaveData" (the manager's part and the innings engine's part).
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/test_match/TestMatchManager.h"

namespace cricket::ControlLayer {

class TestMatchController : public IController {
public:
    static constexpr const char* kSavedSessionKey = "TestMacthSaveData";
    static constexpr const char* kManagerMember = "TestMacthManagerSerializeData";
    static constexpr const char* kEngineMember = "SessionManagerSerializeData";
    // The bowler's side of the wicket when the over was saved (0 over, 1 round); a record
    // without it resumes from the side a new match starts with.
    static constexpr const char* kBowlerSideMember = "BowlerSide";

    std::string savedSessionPlayerPref = kSavedSessionKey;
    std::unique_ptr<GameLogic::TestMatchManager> testMatchManager;

    // Whether the record stored under `key` can be continued; one that cannot is moved aside
    // under the key with "-corrupt" added, with an error line. No record answers no.
    static bool SavedRecordUsable(const std::string& key);

    TestMatchController();
    ~TestMatchController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnUserSelectedMatchData(GameEvents::GameSettingsEvent::Pairs& pairs);
    void startNextSession();
    void saveTestMatch();
    // Rewrites the manager's part of the saved match, keeping the engine's part as stored.
    void saveManagerPart();
    std::string getSerializedData(GameLogic::TestMatchData::SaveDataType type) const;
    void raiseSessionManagerLoadEvent(const std::string& savedData);
    // The engine's text with its session count and the sides' overs bowled set to 0, so the
    // restored engine counts the new session's overs from 0.
    static std::string AdjustSessionManagerText(const std::string& text);
    // The saved record's bowler side; -1 when it holds none (or no record is stored).
    int getSavedBowlerSide() const;

private:
    void DiscardSavedMatch();
    // The teams of a saved record whose test-match part names none (written as 0): those of
    // its innings engine part. Unchanged when the record names its teams or has no others.
    void TeamsOfSavedRecord(int& teamA, int& teamB) const;
    void OnInitDone(GameEvents::InGameEvents::SessionManagerInitDone& e);
    void OnSetBattingTeam(GameEvents::InGameEvents::SetBattingTeam& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSession& e);
    void OnDeclare(GameEvents::InGameEvents::DeclareCurrentInnings& e);
    void OnFollowOn(GameEvents::InGameEvents::ImposeFollowOnDecisionEvent& e);
    void OnInfo(GameEvents::InGameEvents::TestMatchInfoEvent& e);
    void OnBreakType(GameEvents::InGameEvents::GetTestMatchBreakType& e);
    void OnScores(GameEvents::InGameEvents::GetTestTeamScoresEvent& e);
    void OnInningsData(GameEvents::InGameEvents::GetTestMatchInningsDataEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnSave(GameEvents::InGameEvents::SaveGameState& e);
    void OnClear(GameEvents::InGameEvents::ClearSavedGame& e);
    void OnOver(GameEvents::InGameEvents::OverCompletedEvent& e);
    void ClearSaved();

    // The saved side, applied when the resumed innings starts; -1 when there is none to apply.
    int pendingBowlerSide_ = -1;
    bool sessionStarted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<TestMatchInningsData> inningsCopy_;
    EventSubscriptions subscriptions_;
};

// Registers the test-match controller by the name the game mode uses.
void RegisterTestMatchClasses();

}  // namespace cricket::ControlLayer
