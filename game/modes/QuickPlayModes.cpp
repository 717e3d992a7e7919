#include "game/modes/QuickPlayModes.h"

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/base/EventManager.h"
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
    const std::string key = SavedMatchKey();
    EventAsync(SaveSessionManagerGameState(
        [key](const std::string& text) { SaveManager::SetString(key, text); }));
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
    subscriptions_.Add(this, &TestMatchMode::OnOverCompleted);
    subscriptions_.Add(this, &TestMatchMode::OnInningsComplete);
}

void TestMatchMode::UnRegisterEvents() {
    subscriptions_.Clear();
    QuickPlayMode::UnRegisterEvents();
}

bool TestMatchMode::OnLoading(int index) {
    const bool result = QuickPlayMode::OnLoading(index);
    if (index == 6) AddSceneController("ControlLayer.TestMatchController");
    return result;
}

void TestMatchMode::OnCreateBall() {
    CreateBall(std::string("CommonResources/") + kTestBallTemplate);
}

void TestMatchMode::OnMatchComplete(MatchCompletedEvent& eventData) {
    CricketMode::OnMatchComplete(eventData);
    EventSync(ClearSavedGame());
}

void TestMatchMode::OnOverCompleted(OverCompletedEvent& e) {
    if (!e.IsTeamSessoionCompleted) EventSync(SaveGameState());
}

void TestMatchMode::OnInningsComplete(InGameEvents::OnTeamSessionComplete&) {
    EventSync(SaveGameState());
}

// ---- Modes whose own rules come later -------------------------------------------------------

void RealTimeMultiplayerMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/RealTimeModeController";
}
void ContestRealTimeMode::Initialize(GameMode mode) {
    QuickPlayMode::Initialize(mode);
    gameStateController = "States/RealTimeModeController";
}

}  // namespace cricket::GameLogic
