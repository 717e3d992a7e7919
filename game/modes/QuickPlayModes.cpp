/*
 * Implements the modes layered on CricketMode. The Initialize and RegisterEvents overrides call
 * their base first, so the state machine name assigned by the most derived class is the one that
 * stands; UnRegisterEvents runs the other way, own subscriptions first. The test match raises
 * SaveGameState after overs and innings, and onSaveGameState answers it by storing the session's
 * text and crediting the held statistics. At a match's end the two real-time modes extend
 * RaiseMatchCompleteEvents to report the bet or the contest score.
 */
#include "game/modes/QuickPlayModes.h"

#include <charconv>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/test_match/TestMatchController.h"
#include "game/simulation/stadium/StadiumGenerator.h"

namespace cricket::GameLogic {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// ---- Quick play -----------------------------------------------------------------------------

void QuickPlayMode::Initialize(GameMode mode) {
    CricketMode::Initialize(mode);
    gameStateController = "States/QuickPlayModeController";
}

void QuickPlayMode::RegisterEvents() {
    CricketMode::RegisterEvents();
    // The handler is virtual, so a derived mode changes the reaction by overriding it without
    // subscribing again; the test match switches it off with an empty override.
    subscriptions_.Add<StartNextSession>(this, &QuickPlayMode::onStartNextSesssion);
    subscriptions_.Add<BatsmanCelebration>(this, &CricketMode::RaiseCenturyEvents);
}

void QuickPlayMode::UnRegisterEvents() {
    subscriptions_.Clear();
    CricketMode::UnRegisterEvents();
}

void QuickPlayMode::onStartNextSesssion(StartNextSession&) {
    EventAsync(StartNextSessionInSessionManager());
}

void QuickPlayMode::onSaveGameState(SaveGameState&) {
    // The key is copied into the callback, which therefore does not depend on this function's
    // locals when the session manager hands over its text.
    const std::string key = SavedMatchKey();
    EventAsync(SaveSessionManagerGameState(
        [key](const std::string& text) { SaveManager::SetString(key, text); }));
    // Credited only after the save has been requested, so that the statistics and the stored match
    // describe the same balls.
    CreditHeldStats();
}

// ---- Exhibition -----------------------------------------------------------------------------

void ExhibitionMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/ExhibitionModeController";
}

// The stadium choice is heard in every scene: the bus is emptied at each scene end and a
// repeated choice of the same mode does not initialise the object again, so the listener is
// subscribed with the others after every load.
void ExhibitionMode::RegisterEvents() {
    QuickPlayMode::RegisterEvents();
    subscriptions_.Add(this, &ExhibitionMode::OnStadiumSelection);
}

void ExhibitionMode::UnRegisterEvents() {
    subscriptions_.Clear();
    QuickPlayMode::UnRegisterEvents();
}

void ExhibitionMode::Release() {
    subscriptions_.Clear();
    QuickPlayMode::Release();
}

void ExhibitionMode::OnStadiumSelection(UI::StadiumSelectionEvent& e) {
    // Only remembered here; CreateGround reads it when the scene is built, and it stays in force
    // for later matches of the same object. Until a choice is made it is 0.
    stadiumSelected = e.stadiumIndex;
    engine::Debug::Log("Stadium Index : " + std::to_string(e.stadiumIndex));
}

void ExhibitionMode::CreateGround() {
    stadiumGenerator = std::make_unique<StadiumGenerator>(worldRoot);
    stadiumGenerator->LoadStadiumByIndex(stadiumSelected);
}

// ---- Test match -----------------------------------------------------------------------------

void TestMatchMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/TestMatchModeController";
}

void TestMatchMode::RegisterEvents() {
    QuickPlayMode::RegisterEvents();
    HoldStatsUntilSaved();
    subscriptions_.Add(this, &TestMatchMode::OnOverCompleted);
    subscriptions_.Add(this, &TestMatchMode::OnInningsComplete);
}

void TestMatchMode::UnRegisterEvents() {
    subscriptions_.Clear();
    QuickPlayMode::UnRegisterEvents();
}

bool TestMatchMode::OnLoading(int index) {
    const bool result = QuickPlayMode::OnLoading(index);
    // The controller joins the scene after the base has done its own work of step 6, and the
    // base's result is passed on unchanged, so the number of loading steps stays the same.
    if (index == 6) AddSceneController("ControlLayer.TestMatchController");
    return result;
}

void TestMatchMode::OnCreateBall() {
    CreateBall(std::string("CommonResources/") + kTestBallTemplate);
}

void TestMatchMode::OnMatchComplete(MatchCompletedEvent& eventData) {
    CricketMode::OnMatchComplete(eventData);
    // Cleared after the base has handled the end, so that a finished match is not left behind to
    // be resumed.
    EventSync(ClearSavedGame());
}

// The match goes on from the controller's record: without a usable one the mode's text alone
// would restart the saved session with no match around it.
bool TestMatchMode::SavedMatchComplete() {
    return ControlLayer::TestMatchController::SavedRecordUsable(
        ControlLayer::TestMatchController::kSavedSessionKey);
}

void TestMatchMode::OnOverCompleted(OverCompletedEvent& e) {
    // When the over also ends the innings the save is left to OnInningsComplete, otherwise the
    // same state would be written twice.
    if (!e.IsTeamSessoionCompleted) EventSync(SaveGameState());
}

void TestMatchMode::OnInningsComplete(InGameEvents::OnTeamSessionComplete&) {
    EventSync(SaveGameState());
}

// ---- Real-time multiplayer ------------------------------------------------------------------

void RealTimeMultiplayerMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/RealTimeModeController";
    roomInfo = LobbyRoomInfo::Load();
}

void RealTimeMultiplayerMode::RegisterEvents() {
    QuickPlayMode::RegisterEvents();
    subscriptions_.Add(this, &RealTimeMultiplayerMode::OnRoomSelected);
    subscriptions_.Add(this, &RealTimeMultiplayerMode::OnGetSelectedRoomData);
    subscriptions_.Add(this, &RealTimeMultiplayerMode::OnGetRoomsInfo);
}

void RealTimeMultiplayerMode::UnRegisterEvents() {
    subscriptions_.Clear();
    QuickPlayMode::UnRegisterEvents();
}

void RealTimeMultiplayerMode::OnRoomSelected(NetworkEvents::RoomSelectedEvent& e) {
    currentRoom = e.roomId;
}

void RealTimeMultiplayerMode::OnGetSelectedRoomData(NetworkEvents::GetSelectedRoomData& e) {
    if (!e.callback) return;
    // Without loaded rooms, or for a room the table does not know, the asker still gets an answer:
    // null. A found room is handed out as a new object, apart from the lobby table.
    const LobbyRoomInfo::RoomData* room = roomInfo ? roomInfo->Room(currentRoom) : nullptr;
    e.callback(room ? std::make_shared<LobbyRoomData>(room->ToEventData()) : nullptr);
}

void RealTimeMultiplayerMode::OnGetRoomsInfo(NetworkEvents::GetRoomsInfo& e) {
    if (!e.callback) return;
    std::vector<LobbyRoomData> rows;
    if (roomInfo)
        for (const auto& r : roomInfo->roomsData) rows.push_back(r.ToEventData());
    // Answered even when no rooms are loaded, then with an empty list.
    e.callback(rows);
}

// A multiplayer match always starts afresh: a saved match is never resumed.
void RealTimeMultiplayerMode::RaiseSessionManagerInitEvent() {
    EventSync(SessionControllerReset(teamA, teamB, oversPerMatch, true));
}

void RealTimeMultiplayerMode::OnExpDataReceived(int experience) {
    const float factor = GetXPMultiplayer(roomInfo.get(), currentRoom);
    // The cast drops the fraction: a factor of 1.5 on 25 points gives 37.5 and adds 37.
    AddStat(UserStats::Experience, static_cast<int>(factor * static_cast<float>(experience)));
}

void RealTimeMultiplayerMode::RaiseMatchCompleteEvents(MatchCompletedEvent& eventData) {
    CricketMode::RaiseMatchCompleteEvents(eventData);
    const int bet = GetBetAmount(roomInfo.get(), currentRoom);
    EventAsync(Store::RefreshUnlockedPlayersForOneMatch());
    EventAsync(NetworkEvents::MatchCompletedEvent(bet));
    EventAsync(MySocialDetailsEvent(
        [this](std::shared_ptr<SocialUserDetails> d) { mySocialDetails = std::move(d); }));
}

// ---- Contest real-time ----------------------------------------------------------------------

const std::shared_ptr<ContestConstants>& ContestRealTimeMode::contestConstants() {
    static const std::shared_ptr<ContestConstants> constants = std::make_shared<ContestConstants>();
    return constants;
}

void ContestRealTimeMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/RealTimeModeController";
}

void ContestRealTimeMode::RegisterEvents() {
    QuickPlayMode::RegisterEvents();
    subscriptions_.Add(this, &ContestRealTimeMode::OnContestMatchID);
    subscriptions_.Add(this, &ContestRealTimeMode::OnGetContestConstants);
    subscriptions_.Add(this, &ContestRealTimeMode::OnContestDetails);
    subscriptions_.Add(this, &ContestRealTimeMode::OnPredictionFixtures);
}

void ContestRealTimeMode::UnRegisterEvents() {
    subscriptions_.Clear();
    QuickPlayMode::UnRegisterEvents();
}

void ContestRealTimeMode::RaiseSessionManagerInitEvent() {
    // Starts afresh with the same arguments as the multiplayer mode, so a contest match is not
    // resumed either.
    EventSync(SessionControllerReset(teamA, teamB, oversPerMatch, true));
}

void ContestRealTimeMode::OnContestMatchID(ContestMatchIDEvent& e) {
    matchId = e.contestMatchId;
    engine::Debug::Log("MATCHID FROM GET:- " + std::to_string(matchId));
}

void ContestRealTimeMode::OnGetContestConstants(GetContestConstantsEvent& e) {
    const auto& c = contestConstants();
    // The asker receives the shared record itself, not a copy, so details and fixtures that arrive
    // later show up in a pointer it kept.
    if (e.callBack) e.callBack(c);
    engine::Debug::Log("GetContestConstants FROM GET:- contest " + std::to_string(c->contestId) +
                       ", " + std::to_string(c->predictionFixtures.size()) + " fixtures");
}

void ContestRealTimeMode::OnContestDetails(NetworkEvents::ResponseForContestDetails& e) {
    // Only the first entry is used, and an empty response leaves the record as it was.
    if (e.contestDetails.empty()) return;
    const auto& d = e.contestDetails.front();
    int id = 0;
    const char* first = d.contestId.data();
    const char* last = first + d.contestId.size();
    const auto [end, ec] = std::from_chars(first, last, id);
    // The whole text must be a number that fits an int: "42" is taken, while "42a" stops before
    // its end and is refused, as are an empty text and an overflowing one. The check stands before
    // the first write, so a refused response changes nothing in the record.
    if (d.contestId.empty() || ec != std::errc() || end != last) {
        engine::Debug::LogWarning("Contest details with an id that is not a number are ignored");
        return;
    }
    auto& c = *contestConstants();
    c.contestId = id;
    c.contestStartTime = d.startTime;
    c.contestEndTime = d.endTime;
    c.url = d.url;
    c.maxPlayers = d.maxPlayers;
    c.actualPlayers = d.actualPlayers;
    c.contestName = d.contestName;
}

void ContestRealTimeMode::OnPredictionFixtures(
    NetworkEvents::ResponseForMatchPredictionFixtures& e) {
    contestConstants()->predictionFixtures = e.predictionFixture;
}

void ContestRealTimeMode::AddRewardToScore(RewardSytemType system) {
    EventAsync(RewardDataEvent(GameMode::ContestRealTime, numberOfOvers, system,
                               [this](std::shared_ptr<RewardValData> reward, GameMode forMode) {
                                   // An answer for another mode is ignored, and a missing reward
                                   // adds 0.
                                   if (forMode != GameMode::ContestRealTime) return;
                                   score += reward ? reward->Get(RewardType::SoftCurrency) : 0;
                               }));
}

void ContestRealTimeMode::RaiseMatchCompleteEvents(MatchCompletedEvent& eventData) {
    CricketMode::RaiseMatchCompleteEvents(eventData);
    EventAsync(Store::RefreshUnlockedPlayersForOneMatch());
    EventAsync(MySocialDetailsEvent(
        [this](std::shared_ptr<SocialUserDetails> d) { mySocialDetails = std::move(d); }));
    // The steps from here on depend on their order and on each callback having run before the next
    // step. The overs must be known before AddRewardToScore puts them in its request, and the
    // rewards must be in the score before it is reported. With rewards of 30 for runs and 20 for
    // the mode, a win reports 50 and a defeat 30.
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs)
                if (p.key == GameSettingType::Overs) numberOfOvers = p.val;
        },
        {GameSettingType::Overs}));
    const bool won = eventData.matchCompletedData && eventData.matchCompletedData->isUserWon;
    AddRewardToScore(RewardSytemType::RunsBasedRewardSystem);
    if (won) AddRewardToScore(RewardSytemType::GameModeBasedRewardSystem);
    EventAsync(NetworkEvents::MatchCompletedEvent(0, won ? 1 : 0, matchId, score));
    // Reset after reporting, because the same object can serve the next match and AddRewardToScore
    // only adds.
    score = 0;
}

}  // namespace cricket::GameLogic
