/*
 * Turns match states, gameplay events and button presses into screen changes, popups, data for the
 * screens and scene loads. The ControlLayer class holds the shared flow: it reads mode and energy
 * cost at start, forwards match data, and carries out resume, restart and quit. The Pavilo class
 * builds on it, choosing a screen for each state, showing short texts on the default view and
 * putting an energy check before a restart. Initialize has to run before sub-state events arrive,
 * because they are passed on through an event object it creates. Callbacks that touch the
 * controller hold a weak reference to token_ and stop once it has expired.
 */
#include "game/ui/framework/InGameUIController.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/base/EnumValue.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/online/MatchQuitEvents.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
// Events and the screen manager carry screen ids as plain ints.
constexpr int S(GameScreenID id) { return static_cast<int>(id); }

std::shared_ptr<UIPopUPEvent> Prompt(const std::string& title, const std::string& message,
                                     std::function<void()> yes) {
    // Only builds the event; the caller decides how to send it. The yes action may run much later,
    // so what it captures must still be valid then.
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = title;
    e->message = message;
    e->type = UIPopupType::Prompt;
    e->yesEvent = std::move(yes);
    e->stopUIScreenManagerOnEscape = true;
    return e;
}
std::shared_ptr<UIPopUPEvent> Info(const std::string& title, const std::string& message) {
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = title;
    e->message = message;
    e->type = UIPopupType::Info;
    e->stopUIScreenManagerOnEscape = true;
    return e;
}
// Whole numbers without a fraction, others in their shortest form.
std::string Number(float v) {
    // std::to_string gives six decimals, and the dot stops the zero stripping: 10 goes from
    // "10.000000" to "10." to "10", and 2.5 becomes "2.5".
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

namespace ControlLayer {

void InGameUIController::Initialize() {
    UIController::Initialize();
    subScreenEvent = std::make_shared<UISubScreenEvent>();
    screenUpdateInfoEvent = std::make_shared<UIScreenUpdateInfoEvent>();
    // Defaults that stay in force until the settings callback below delivers real values.
    currentGameMode = GameMode::None;
    requiredEnergy = 0;
    // The callback may outlive this controller, so it tests the token before it uses this.
    std::weak_ptr<int> alive = token_;
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            if (alive.expired()) return;
            // The pairs are matched by key, so their order in the reply does not matter.
            for (auto& p : pairs) {
                if (p.key == GameSettingType::CurrentMatchEnergyRequired) requiredEnergy = p.val;
                if (p.key == GameSettingType::GameMode)
                    currentGameMode = static_cast<GameMode>(p.val);
            }
        },
        {GameSettingType::CurrentMatchEnergyRequired, GameSettingType::GameMode}));
    EventAsync(UserProfileInitEvent(EnumValue(UserStats{}), EnumValue(GameMode{}),
                                    EnumValue(UserStatsModeSpecific{})));
    EventAsync(EnergyManagerInitEvent(static_cast<int>(UserStats::Energy)));
}

void InGameUIController::RegisterEvents() {
    // The base class registers first; the handlers here join the same subscriptions_ set.
    UIController::RegisterEvents();
    subscriptions_.Add(this, &InGameUIController::StateChangedListener);
    subscriptions_.Add(this, &InGameUIController::SubStateListener);
    subscriptions_.Add(this, &InGameUIController::OnTeamSessionStarted);
    subscriptions_.Add(this, &InGameUIController::OnMatchData);
    subscriptions_.Add(this, &InGameUIController::OnMatchCompleted);
}

void InGameUIController::RegisterDataPairsKeys() {
    // Announces the enum whose values, cast to int, serve as keys in PushDataPair.
    EventAsync(UIControllerDataPairsEnumCountEvent(InGameDataPairKeys{}));
}

void InGameUIController::OnUIObjectLoadedListener(UIGameObjectLoaded& e) {
    UIController::OnUIObjectLoadedListener(e);
    // Runs after the base handler. The Pavilo override relies on this method being finished before
    // it asks uiManager for a screen.
    InitializeManager<GameUIScreen>(e.uiGameObject);
}

void InGameUIController::PushDataPair(int key, std::any value) {
    // Each push gets an event of its own, so a push made while another is being handled cannot
    // change the key or value a listener is still reading.
    auto push = std::make_shared<UIScreenUpdateInfoEvent>();
    push->dataPairKey = key;
    push->dataPairValue = std::move(value);
    EventSync(push);
}

void InGameUIController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    // Remembered for OnBatHit in the Pavilo class, which shows timing text only while the user
    // bats.
    isUserBatting = e.isUserTeamBatting;
    // The event arrives by reference and belongs to its sender, so screens get a shared copy they
    // can keep. A receiver has to unpack the value as a shared_ptr to this event type, since
    // std::any matches the exact type.
    auto copy = std::make_shared<OnTeamSessionStartedEvent>(e);
    PushDataPair(static_cast<int>(InGameDataPairKeys::TeamSessionStarted), copy);
}

void InGameUIController::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    PushDataPair(static_cast<int>(InGameDataPairKeys::MatchData), e.matchData);
}

void InGameUIController::OnMatchCompleted(MatchCompletedEvent& e) {
    PushDataPair(static_cast<int>(InGameDataPairKeys::MatchCompleted), e.matchCompletedData);
}

void InGameUIController::OnSubStateChanged(FSMSubStateEvent& e) {
    // One event object is reused for every sub-state. The data is set here and the screen id just
    // before sending, so a listener that keeps the pointer will see later values.
    subScreenEvent->SetEventData(e.mainState, e.subState, e.keyPairs);
    auto raise = [this](GameScreenID id) {
        subScreenEvent->SetScreenID(S(id));
        EventAsync(subScreenEvent);
    };
    // Toss, GamePlay and ProcessBallData each address one fixed screen with the sub-state data.
    // For UI the sub-state itself selects the screen, so it goes to InGameUIState. Other states
    // send nothing.
    switch (static_cast<InGameStateType>(e.mainState)) {
        case InGameStateType::Toss:
            raise(GameScreenID::Toss);
            break;
        case InGameStateType::GamePlay:
            raise(GameScreenID::HUD);
            break;
        case InGameStateType::ProcessBallData:
            raise(GameScreenID::Revive);
            break;
        case InGameStateType::UI:
            InGameUIState(e.subState);
            break;
        default:
            break;
    }
}

bool InGameUIController::IsOnlineMode() const {
    return currentGameMode == GameMode::RealTimeMultiplayer ||
           currentGameMode == GameMode::ContestRealTime;
}

void InGameUIController::OnEvent(UIEvent& e) {
    const std::string& b = e.buttonName;
    if (b.empty()) return;
    std::weak_ptr<int> alive = token_;
    // Both buttons only close the current screen and return to the one before.
    if (b == "Resume" || b == "Declare") {
        if (uiManager) uiManager->GoBack();
    } else if (b == "Restart") {
        // Restart and Quit act only after the player confirms; DirectQuit and MainMenu go ahead at
        // once.
        EventAsync(Prompt("RESTART", "Are you sure", [this, alive] {
            if (!alive.expired()) OnRestartPopUp_YesButton();
        }));
    } else if (b == "Quit") {
        EventAsync(Prompt("QUIT", "Are you sure", [this, alive] {
            if (!alive.expired()) OnQuitToMainMenuPopUp_YesButton();
        }));
    } else if (b == "DirectQuit") {
        // An online match must first report the quit together with its bet; other modes go
        // straight to the menu.
        if (IsOnlineMode()) {
            engine::Debug::LogError("DirectQuit:- " + std::string(ToString(currentGameMode)));
            OnQuitMultiplayerYesButton();
        } else {
            OnQuitToMainMenuPopUp_YesButton();
        }
    } else if (b == "MainMenu") {
        OnQuitToMainMenuPopUp_YesButton();
    }
}

void InGameUIController::OnEscapeMethod() {
    if (!uiManager) return;
    const int current = uiManager->currentScreen;
    // The order of these tests matters: the pause and revive screens ignore the back action, and
    // so does every screen in an online match, before a quit prompt or the pause menu is
    // considered.
    if (current == S(GameScreenID::PauseMenu) || current == S(GameScreenID::Revive)) return;
    if (IsOnlineMode()) return;
    // This is a range test on enum values, so it covers every id from GameOver to Toss. Reordering
    // GameScreenID or adding an id between the two changes which screens ask to quit.
    if (current >= S(GameScreenID::GameOver) && current <= S(GameScreenID::Toss)) {
        std::weak_ptr<int> alive = token_;
        EventSync(Prompt("QUIT", "ARE YOU SURE YOU WANT \n TO QUIT TO MAIN MENU?", [this, alive] {
            if (!alive.expired()) OnQuitToMainMenuPopUp_YesButton();
        }));
        return;
    }
    // Any other screen leads to the pause menu, provided the manager currently accepts the back
    // button.
    if (uiManager->considerDeviceBackBtn) GoToScreen(S(GameScreenID::PauseMenu));
}

void InGameUIController::OnRestartPopUp_YesButton() {
    // The saved-session flag and the saved game are dealt with before the scene load is requested,
    // so the reload comes after both.
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::IsSavedSession, 0}}));
    EventSync(std::make_shared<ClearSavedGame>());
    // Lifts the pause before the scene is loaded again; there may be no GameManager instance.
    if (auto* gm = GameManager::Instance()) gm->Pause(false);
    EventSync(std::make_shared<LoadSceneEvent>("Game", true));
}

void InGameUIController::OnQuitToMainMenuPopUp_YesButton() {
    engine::Debug::LogError("OnQuitToMainMenuPopUp_YesButton (raising loadscene)");
    // Done before the load is requested, so a paused or slowed time scale is not carried into the
    // menu.
    TimeScaleStack::Clear(1.0f);
    EventAsync(ResetEquippedItemOnNextLevelLoadEvent(true));
    if (auto* gm = GameManager::Instance()) gm->Pause(false);
    EventSync(std::make_shared<LoadSceneEvent>("Menu", true));
}

void InGameUIController::OnQuitMultiplayerYesButton() {
    TimeScaleStack::Clear(1.0f);
    // Stays 0 when no room is selected, and the quit is then reported with a bet of 0.
    int bet = 0;
    // The callback writes to a local variable by reference, and the value is read right below. The
    // event therefore has to be answered before this call returns.
    EventAsync(GetSelectedRoomData([&bet](std::shared_ptr<LobbyRoomData> room) {
        if (room) bet = room->betAmount;
    }));
    engine::Debug::LogError("OnQuitMultiplayerYesButton (betAmount):-" + std::to_string(bet));
    // The quit is reported before the shared path below asks for the menu scene.
    EventAsync(QuitMatchEvent(bet));
    OnQuitToMainMenuPopUp_YesButton();
}

}  // namespace ControlLayer

namespace Pavilo {

void InGameUIController::RegisterEvents() {
    ControlLayer::InGameUIController::RegisterEvents();
    subscriptions_.Add(this, &InGameUIController::OnBatHit);
    subscriptions_.Add(this, &InGameUIController::OnExtraBall);
    subscriptions_.Add(this, &InGameUIController::OnGratification);
}

void InGameUIController::OnUIObjectLoadedListener(UIGameObjectLoaded& e) {
    ControlLayer::InGameUIController::OnUIObjectLoadedListener(e);
    // Cleared first, so a pointer from an earlier UI object is not kept when the new one has no
    // matching screen. The cast also gives null when the None screen is not an IDefaultInGameView,
    // which is why users of defaultUI test it.
    defaultUI = nullptr;
    if (uiManager)
        defaultUI = dynamic_cast<IDefaultInGameView*>(uiManager->GetScreen(S(GameScreenID::None)));
}

void InGameUIController::OnEvent(UIEvent& e) {
    if (e.buttonName.empty()) return;
    // The shared buttons are handled first; "Pause" is added here and counts only when it comes
    // from the HUD, not from a screen opened over it.
    ControlLayer::InGameUIController::OnEvent(e);
    if (e.buttonName == "Pause" && e.screenID == S(GameScreenID::HUD))
        GoToScreen(S(GameScreenID::PauseMenu));
}

void InGameUIController::OnGameStateChanged(InGameStateEvent& e) {
    // Intro and player statistics states share the None screen, the one defaultUI is taken from.
    // States not listed leave the current screen as it is.
    switch (e.stateType) {
        case InGameStateType::TeamIntro:
        case InGameStateType::BatsmanStats:
        case InGameStateType::BowlerStats:
            GoToScreen(S(GameScreenID::None));
            break;
        case InGameStateType::BatsmanIntro:
            GoToScreen(S(GameScreenID::BatsmanIntroStats));
            break;
        case InGameStateType::BatsmanExit:
            GoToScreen(S(GameScreenID::BatsmanExitStats));
            break;
        case InGameStateType::Toss:
            GoToScreen(S(GameScreenID::Toss));
            break;
        case InGameStateType::GamePlay:
            // The default view is updated before the HUD opens, and skipped when there is none.
            if (defaultUI) defaultUI->EnableGratification("", 0);
            GoToScreen(S(GameScreenID::HUD));
            break;
        case InGameStateType::FieldingPreset:
            GoToScreen(S(GameScreenID::ManualFieldingScreen));
            break;
        case InGameStateType::AutoSession:
            GoToScreen(S(GameScreenID::ScoreCard));
            break;
        default:
            break;
    }
}

void InGameUIController::InGameUIState(int subState) {
    // Reached through OnSubStateChanged when the main state is UI. The end of a session and the
    // choice of a batsman both use the score card.
    switch (static_cast<UIGameSubState>(subState)) {
        case UIGameSubState::MatchComplete:
            GoToScreen(S(GameScreenID::GameOver));
            break;
        case UIGameSubState::SessionEnd:
        case UIGameSubState::BattingSelection:
            GoToScreen(S(GameScreenID::ScoreCard));
            break;
        case UIGameSubState::BowlerSelection:
            GoToScreen(S(GameScreenID::BowlerSelection));
            break;
        default:
            break;
    }
}

void InGameUIController::OnBatHit(BatHitEvent& e) {
    // Timing feedback concerns the user's own shots, so hits are ignored while the other side
    // bats.
    if (!defaultUI || !isUserBatting) return;
    defaultUI->SetTextInfo(std::string(ToString(e.timing)));
}

void InGameUIController::OnExtraBall(ExtraBallEvent& e) {
    if (!defaultUI) return;
    // Only wides and the two kinds of no-ball have a text; other ball types leave the display
    // alone.
    switch (e.ballType) {
        case BallType::Wide:
            defaultUI->SetTextInfo("WIDE");
            break;
        case BallType::LegNoBall:
            defaultUI->SetTextInfo("NO BALL");
            break;
        case BallType::HighNoBall:
            defaultUI->SetTextInfo("HIGH NO BALL");
            break;
        default:
            break;
    }
}

void InGameUIController::OnGratification(GratificationEvent& e) {
    if (defaultUI) defaultUI->EnableGratification(e.text, e.type);
}

void InGameUIController::GenericRestart() {
    // The qualified name is needed: a plain call would find the version below and run the energy
    // check again instead of restarting.
    ControlLayer::InGameUIController::OnRestartPopUp_YesButton();
}

void InGameUIController::OnRestartPopUp_YesButton() {
    std::weak_ptr<int> alive = token_;
    // The restart now depends on the reply. With enough energy GenericRestart runs; otherwise the
    // player is offered a video, and the outcome of that leads back here.
    EventSync(std::make_shared<CheckEnergyBeforeDelegateInvokeEvent>(
        requiredEnergy, [this, alive](bool enough) {
            if (alive.expired()) return;
            if (enough) {
                GenericRestart();
                return;
            }
            EventSync(Prompt("Not Enough Energy",
                             "Watch Video for " + std::to_string(EnergyByVideo()) + " Energy",
                             [this, alive] {
                                 // Tested again because the player answers the prompt later, when
                                 // the check at the top of the outer callback no longer says
                                 // anything.
                                 if (!alive.expired()) onShowVideoAdPopUp_YesBtn();
                             }));
        }));
}

void InGameUIController::onShowVideoAdPopUp_YesBtn() {
    if (!uiManager) return;
    // The advert is shown through the default screen, so nothing happens when that is not a
    // GameUIScreen.
    auto* screen = dynamic_cast<GameUIScreen*>(uiManager->defaultScreen);
    if (!screen) return;
    std::weak_ptr<int> alive = token_;
    UIScreenBase::DisplayRewardVideoAndInvokeCallback request;
    // The token covers only the controller. The screen is captured as a plain pointer and has to
    // exist for as long as the request can call back.
    request.action = [this, alive, screen](bool ok) {
        if (alive.expired()) return;
        // The screen learns the result first, success or not, so that energy it adds is already
        // included when the amount is read below.
        screen->onVideoAdAddEnergy(ok);
        if (!ok) {
            EventSync(Info("Alert", "Watching Ad is not Successfull."));
            return;
        }
        float current = 0.0f;
        // As with the bet, the local is filled by reference and used at once, so the reply has to
        // arrive within this call.
        EventAsync(Energy::GetTimeToRegen([&current](float energy, double) { current = energy; }));
        const float required = static_cast<float>(requiredEnergy);
        engine::Debug::Log("requiredEnergy : " + std::to_string(requiredEnergy) +
                           "currentEnergy : " + Number(current));
        // With 5 required, a current value of 4.5 shows both numbers and stops, while 5 carries
        // on. Carrying on goes back through the full energy check rather than straight to
        // GenericRestart.
        if (current >= required) {
            OnRestartPopUp_YesButton();
        } else {
            EventAsync(Info("",
                            "Successfully watched Ad. \n But still don't have required energy to "
                            "restart the game. \n Current Energy, " +
                                Number(current) + " \n Required Energy, " +
                                std::to_string(requiredEnergy)));
        }
    };
    screen->ShowRewardVideoWithAlertPopUp(request);
}

}  // namespace Pavilo
}  // namespace cricket
