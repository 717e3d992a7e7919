/*
 * Connects the match's events to a TestMatchManager that it owns, and keeps the match in the save
 * store as one JSON record. Initialize subscribes and asks for the chosen settings; the answer
 * decides between a new and a resumed match, builds the manager and starts the first session.
 * Later sessions are started from the text in the store rather than from memory, so the record has
 * to be up to date before StartNextSession arrives. Handlers do nothing until the manager exists.
 * The record holds the manager's state, the session engine's state and, if known, the bowler's
 * side.
 */
#include "game/match/test_match/TestMatchController.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/states/InGameSettings.h"

namespace cricket::ControlLayer {

using namespace GameEvents::InGameEvents;
using GameLogic::TestMatchManager;
using SaveDataType = GameLogic::TestMatchData::SaveDataType;

TestMatchController::TestMatchController() = default;

// The subscriptions are made with this object's address, so they must be dropped before it goes,
// even if Release was not called.
TestMatchController::~TestMatchController() { UnRegisterEvents(); }

void TestMatchController::Initialize() {
    // Subscribing comes before the settings request, because the answer goes on to start a session
    // whose events these handlers have to hear.
    RegisterEvents();
    std::weak_ptr<bool> alive = alive_;
    GameEvents::GameSettingsEvent read(
        [this, alive](GameEvents::GameSettingsEvent::Pairs& pairs) {
            if (!alive.expired()) OnUserSelectedMatchData(pairs);
        },
        {GameSettingType::TeamA, GameSettingType::TeamB, GameSettingType::Overs,
         GameSettingType::IsSavedSession});
    EventAsync(read);
}

void TestMatchController::Release() { UnRegisterEvents(); }

// No event is named here: the type comes from each handler's parameter, so changing a handler's
// signature changes what it listens to.
void TestMatchController::RegisterEvents() {
    subscriptions_.Add(this, &TestMatchController::OnInitDone);
    subscriptions_.Add(this, &TestMatchController::OnSetBattingTeam);
    subscriptions_.Add(this, &TestMatchController::OnTeamSessionComplete);
    subscriptions_.Add(this, &TestMatchController::OnStartNextSession);
    subscriptions_.Add(this, &TestMatchController::OnDeclare);
    subscriptions_.Add(this, &TestMatchController::OnFollowOn);
    subscriptions_.Add(this, &TestMatchController::OnInfo);
    subscriptions_.Add(this, &TestMatchController::OnBreakType);
    subscriptions_.Add(this, &TestMatchController::OnScores);
    subscriptions_.Add(this, &TestMatchController::OnInningsData);
    subscriptions_.Add(this, &TestMatchController::OnTeamSessionStarted);
    subscriptions_.Add(this, &TestMatchController::OnMatchData);
    subscriptions_.Add(this, &TestMatchController::OnSave);
    subscriptions_.Add(this, &TestMatchController::OnClear);
    subscriptions_.Add(this, &TestMatchController::OnOver);
}

void TestMatchController::UnRegisterEvents() { subscriptions_.Clear(); }

void TestMatchController::OnUserSelectedMatchData(GameEvents::GameSettingsEvent::Pairs& pairs) {
    int teamA = 0, teamB = 0, overs = 0;
    bool resumed = false;
    for (const auto& p : pairs) {
        switch (p.key) {
            case GameSettingType::TeamA:
                teamA = p.val;
                break;
            case GameSettingType::TeamB:
                teamB = p.val;
                break;
            case GameSettingType::Overs:
                overs = p.val;
                break;
            case GameSettingType::IsSavedSession:
                // Any value other than 1 means a new match.
                resumed = p.val == 1;
                break;
            default:
                break;
        }
    }
    // The check does more than answer: an unusable record is moved aside by it, so it must run
    // before anything reads the record for resuming.
    if (resumed && !SavedRecordUsable(savedSessionPlayerPref)) {
        resumed = false;
        DiscardSavedMatch();
    }
    // A new run's settings hold the default teams, not the saved match's.
    if (resumed) TeamsOfSavedRecord(teamA, teamB);
    // The manager takes the overs as one byte. The limit turns 0 into 1 and 300 into 255, where
    // the bare cast would make 44 of 300.
    if (overs < 1 || overs > 255) {
        engine::Debug::LogError("TestMatchController - overs per day out of range: " +
                                std::to_string(overs) + "; using 1");
        overs = overs < 1 ? 1 : 255;
    }
    testMatchManager = std::make_unique<TestMatchManager>(
        static_cast<uint8_t>(teamA), static_cast<uint8_t>(teamB), static_cast<uint8_t>(overs),
        resumed, GameLogic::TestMatchData::TestMatchModeType::Pro);
    startNextSession();
}

void TestMatchController::startNextSession() {
    auto* m = testMatchManager.get();
    if (!m) return;
    // Only the opening session of a new match starts without saved text. A resumed match, or any
    // later session, hands over both parts of the record.
    if (!m->isItSavedSession && m->battingTeamIndex == 0) {
        m->onStartNextSession("", "");
        return;
    }
    // A match continued in a new run takes the side its last over ended with; within one run
    // the bowler keeps his own.
    if (!sessionStarted_) pendingBowlerSide_ = getSavedBowlerSide();
    m->onStartNextSession(getSerializedData(SaveDataType::TestMatchManager),
                          getSerializedData(SaveDataType::SessionManager));
}

void TestMatchController::saveTestMatch() {
    if (!testMatchManager) return;
    // Both parts go to the store together: the manager's state as it is now, the engine's
    // when it answers (at the next drain), so a stop between them leaves the last pair.
    const std::string managerPart = testMatchManager->ToJson();
    // The engine's answer may come after this controller is gone, so the callback holds copies of
    // the key and the manager's text and uses nothing of this.
    std::weak_ptr<bool> alive = alive_;
    const std::string key = savedSessionPlayerPref;
    EventSync(std::make_shared<SaveSessionManagerGameState>(
        [managerPart, key, alive](const std::string& engineText) {
            if (alive.expired()) return;
            // The settings callback writes to this local by reference and the value is read right
            // below, so the request has to be answered before EventAsync returns.
            int side = -1;
            EventAsync(GameEvents::InGameSettingsEvent(
                [&side](GameEvents::InGameSettingsEvent::Pairs& pairs) {
                    for (const auto& p : pairs)
                        if (p.key == InGameSettingType::BowlerSide) side = p.val;
                },
                {InGameSettingType::BowlerSide}));
            // The record is built anew and replaces the old one whole. A side other than 0 or 1 is
            // left out, which getSavedBowlerSide later reads as -1.
            nlohmann::ordered_json record;
            record[kManagerMember] = managerPart;
            record[kEngineMember] = AdjustSessionManagerText(engineText);
            if (side == 0 || side == 1) record[kBowlerSideMember] = side;
            SaveManager::SetString(key, record.dump());
        }));
}

// Resets the completed-session count and each team's bowled overs in the engine's text. The text
// is nested: the engine object holds team objects as strings, and each of those holds bowlingInfo
// as a string again. A change at the bottom therefore has to be written back level by level, or it
// would be lost. Text that does not parse is returned unchanged, and a team that cannot be read is
// left as it is while the others are still adjusted.
std::string TestMatchController::AdjustSessionManagerText(const std::string& text) {
    // With exceptions turned off, a failed parse gives a discarded value, which is tested before
    // any member is touched.
    auto engine = nlohmann::ordered_json::parse(text, nullptr, false);
    if (engine.is_discarded() || !engine.is_object()) return text;
    engine["noOfSessionsCompleted"] = 0;
    if (engine.contains("teamSessionJsonClass") && engine["teamSessionJsonClass"].is_array()) {
        for (auto& teamText : engine["teamSessionJsonClass"]) {
            if (!teamText.is_string()) continue;
            auto team = nlohmann::ordered_json::parse(teamText.get<std::string>(), nullptr, false);
            if (team.is_discarded() || !team.is_object() || !team.contains("bowlingInfo") ||
                !team["bowlingInfo"].is_string())
                continue;
            auto bowling = nlohmann::ordered_json::parse(team["bowlingInfo"].get<std::string>(),
                                                         nullptr, false);
            if (bowling.is_discarded() || !bowling.is_object()) continue;
            bowling["oversBowled"] = 0;
            team["bowlingInfo"] = bowling.dump();
            teamText = team.dump();
        }
    }
    return engine.dump();
}

// Tells whether the stored record can be continued, by loading it into a throwaway manager. An
// empty store is simply no match and is neither logged nor moved. Otherwise an empty reason at the
// end means usable.
bool TestMatchController::SavedRecordUsable(const std::string& key) {
    const std::string text = SaveManager::GetString(key, "");
    if (text.empty()) return false;
    std::string why;
    auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object() || !record.contains(kManagerMember) ||
        !record[kManagerMember].is_string() || !record.contains(kEngineMember) ||
        !record[kEngineMember].is_string()) {
        why = "it is not a record of the two parts";
    } else {
        // The teams only name the probe: a record's own teams are read from it.
        GameLogic::TestMatchManager probe(1, 2, 1, true,
                                          GameLogic::TestMatchData::TestMatchModeType::Pro);
        if (!probe.FromJson(record[kManagerMember].get<std::string>()))
            why = "the test-match part cannot be read";
        else if (!probe.isCurrentInngsCompleted &&
                 !SessionManager::CanRestore(record[kEngineMember].get<std::string>(), why))
            why = "the innings under way cannot be restored (" + why + ")";
    }
    if (why.empty()) return true;
    // Kept beside the key for a look later; the match starts new and nothing else changes.
    const std::string aside = key + "-corrupt";
    // The copy is written before the key is emptied, so that a stop between the two steps still
    // leaves the text in the store. A later bad record under the same key replaces this copy.
    SaveManager::SetString(aside, text);
    SaveManager::SetString(key, "");
    engine::Debug::LogError("TestMatchManager - the saved test match cannot be continued (" + why +
                            "): moved to \"" + aside + "\", starting a new match");
    return false;
}

// A match that cannot be continued is dropped whole: the mode's own saved text (which offers
// "Continue" on the team screen) goes with the record, and the match is played as a new one,
// from the toss, not as the saved session the settings still name.
void TestMatchController::DiscardSavedMatch() {
    // This controller listens to the event too, and its own handler empties the record key.
    EventAsync(ClearSavedGame());
    EventAsync(GameEvents::GameSettingsEvent(
        GameEvents::GameSettingsEvent::Pairs{{GameSettingType::IsSavedSession, 0}}));
}

// Corrects the teams only where needed. If the manager's part names both, the arguments stay as
// they are; otherwise both are taken from the engine's part, and only as a pair. The two parts
// spell the keys differently: teamA in one, TeamA in the other.
void TestMatchController::TeamsOfSavedRecord(int& teamA, int& teamB) const {
    auto teams = [](const std::string& text, const char* a, const char* b) {
        auto j = nlohmann::json::parse(text, nullptr, false);
        auto team = [&j](const char* key) {
            // Only whole numbers from 1 to 255 count, as the manager takes a team as one byte. 0
            // stands for no usable team, so 0, 256 or a string are all treated as absent.
            return j.is_object() && j.contains(key) && j[key].is_number_integer() &&
                           j[key].get<int64_t>() >= 1 && j[key].get<int64_t>() <= 255
                       ? static_cast<int>(j[key].get<int64_t>())
                       : 0;
        };
        return std::pair<int, int>{team(a), team(b)};
    };
    const auto named = teams(getSerializedData(SaveDataType::TestMatchManager), "teamA", "teamB");
    if (named.first && named.second) return;
    const auto engine = teams(getSerializedData(SaveDataType::SessionManager), "TeamA", "TeamB");
    if (!engine.first || !engine.second) return;
    teamA = engine.first;
    teamB = engine.second;
}

// Returns one part of the record, still as text. No save, an unreadable record and a missing part
// all give an empty string, so callers cannot tell them apart; the unreadable record and an
// unknown type are logged.
std::string TestMatchController::getSerializedData(SaveDataType type) const {
    const std::string text = SaveManager::GetString(savedSessionPlayerPref, "");
    if (text.empty()) return "";
    auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        engine::Debug::LogError("TestMatchManager - the saved test match does not parse");
        return "";
    }
    const char* member = nullptr;
    if (type == SaveDataType::SessionManager) member = kEngineMember;
    if (type == SaveDataType::TestMatchManager) member = kManagerMember;
    if (!member) {
        engine::Debug::LogError("TestMatchManager - get savedMatch data type not found for, " +
                                std::to_string(static_cast<int>(type)));
        return "";
    }
    if (!record.contains(member) || !record[member].is_string()) return "";
    return record[member].get<std::string>();
}

int TestMatchController::getSavedBowlerSide() const {
    const std::string text = SaveManager::GetString(savedSessionPlayerPref, "");
    if (text.empty()) return -1;
    auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object() || !record.contains(kBowlerSideMember))
        return -1;
    const auto& side = record[kBowlerSideMember];
    // The type is tested first because reading a string as an int would throw. An old record
    // without this member is normal and returns above without a log entry.
    if (!side.is_number_integer() || (side.get<int>() != 0 && side.get<int>() != 1)) {
        engine::Debug::LogError("TestMatchManager - the saved bowler side is not 0 or 1; ignored");
        return -1;
    }
    return side.get<int>();
}

void TestMatchController::raiseSessionManagerLoadEvent(const std::string& savedData) {
    EventAsync(SessionControllerReset(savedData, -1));
}

// The key is emptied, not removed; the readers here treat empty text as no saved match.
void TestMatchController::ClearSaved() { SaveManager::SetString(savedSessionPlayerPref, ""); }

void TestMatchController::OnInitDone(SessionManagerInitDone&) {
    if (testMatchManager) testMatchManager->raiseSetBattingTeamEvent();
}

void TestMatchController::OnSetBattingTeam(SetBattingTeam& e) {
    if (testMatchManager) testMatchManager->setBattingTeam(e.isUserTeam);
}

void TestMatchController::OnTeamSessionComplete(
    GameEvents::InGameEvents::OnTeamSessionComplete& e) {
    if (!testMatchManager) return;
    // A true result from the manager drops the record, so the match is no longer there to resume.
    if (testMatchManager->onCurrentSessionManagerComplete(e.battingTeam, e.bowlingTeam))
        ClearSaved();
}

void TestMatchController::OnStartNextSession(StartNextSession&) { startNextSession(); }

void TestMatchController::OnDeclare(DeclareCurrentInnings&) {
    if (testMatchManager) testMatchManager->onDeclareInnings();
}

void TestMatchController::OnFollowOn(ImposeFollowOnDecisionEvent& e) {
    if (!testMatchManager) return;
    testMatchManager->onFollowonImposeDecision(e.isFollowOnImposed);
    // The next session start reads the manager back from the save: the choice goes there now.
    if (testMatchManager->isCurrentInngsCompleted) saveManagerPart();
}

// Replaces only the manager's part and keeps the engine's part and the bowler's side, unlike
// saveTestMatch, which rewrites the record. An empty or unreadable record is replaced by a fresh
// object.
void TestMatchController::saveManagerPart() {
    if (!testMatchManager) return;
    const std::string text = SaveManager::GetString(savedSessionPlayerPref, "");
    auto record = nlohmann::ordered_json::parse(text, nullptr, false);
    if (text.empty() || record.is_discarded() || !record.is_object())
        record = nlohmann::ordered_json::object();
    record[kManagerMember] = testMatchManager->ToJson();
    SaveManager::SetString(savedSessionPlayerPref, record.dump());
}

void TestMatchController::OnInfo(TestMatchInfoEvent& e) {
    if (!testMatchManager || !e.action) return;
    const auto& m = *testMatchManager;
    e.action(m.currentDay, m.currentInningsCount, m.oversLeftInDay());
}

void TestMatchController::OnBreakType(GetTestMatchBreakType& e) {
    if (testMatchManager && e.callBack) e.callBack(testMatchManager->inningsBreakType);
}

void TestMatchController::OnScores(GetTestTeamScoresEvent& e) {
    if (!testMatchManager || !e.callback) return;
    int a = 0, b = 0;
    testMatchManager->compareScores(a, b, true);
    e.callback(testMatchManager->IsEligbileForDeclare(), a, b,
               testMatchManager->currentInningsCount);
}

void TestMatchController::OnInningsData(GetTestMatchInningsDataEvent& e) {
    if (!testMatchManager || !e.callback) return;
    // Four slots are always delivered, and an innings without data keeps its default values. The
    // callback gets a pointer to this member, so the contents hold only until the next request
    // refills it.
    inningsCopy_.assign(4, TestMatchInningsData{});
    for (size_t i = 0; i < 4; ++i)
        if (const auto& d = testMatchManager->GetInningsData()[i]) inningsCopy_[i] = *d;
    e.callback(&inningsCopy_);
}

void TestMatchController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    // From now on startNextSession no longer takes the side from the save, so that it cannot
    // override the bowler's choice within this run.
    sessionStarted_ = true;
    if (pendingBowlerSide_ >= 0) {
        const int side = pendingBowlerSide_;
        // Reset before the event is raised, so a restored side is applied once and not again at
        // the next session.
        pendingBowlerSide_ = -1;
        EventSync(std::make_shared<GameEvents::InGameSettingsEvent>(
            GameEvents::InGameSettingsEvent::Pairs{{InGameSettingType::BowlerSide, side}}));
    }
    if (testMatchManager && e.matchData)
        testMatchManager->SetCurrentScore(e.matchData->battingTeamScore);
}

void TestMatchController::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    if (testMatchManager && e.matchData)
        testMatchManager->SetCurrentScore(e.matchData->battingTeamScore);
}

void TestMatchController::OnSave(SaveGameState&) { saveTestMatch(); }

// Only the stored text goes; the manager in memory plays on, and a later SaveGameState writes a
// record again.
void TestMatchController::OnClear(ClearSavedGame&) { ClearSaved(); }

void TestMatchController::OnOver(OverCompletedEvent&) {
    if (testMatchManager) testMatchManager->onOverCompleted();
}

// The string is the name the class is registered under, so renaming the C++ class alone does not
// change it.
void RegisterTestMatchClasses() {
    RegisterController<TestMatchController>("ControlLayer.TestMatchController");
}

}  // namespace cricket::ControlLayer
