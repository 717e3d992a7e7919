/*
 * Turns menu clicks into screen switches, pop-ups and match loads. A click enters the Pavilo
 * OnEvent, which hands it to the base class first, so "Next" reaches the virtual OnNextButtonClick
 * before the per-screen switch runs. Main menu buttons go through a name table and, for game
 * modes, through checks on switched-off modes and on the network. The chosen teams are kept in the
 * game settings and are written and read by events, not held in the controller. Each match start
 * ends in raiseLoadSceneEvent, which waits and then raises the load on the main thread.
 */
#include "game/ui/framework/MenuUIController.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/runtime/MainThreadQueue.h"
#include "game/base/EnumValue.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace ControlLayer {

// Returns a reference to one static function object, so assigning to the result replaces the delay
// for every controller at once.
MenuUIController::DelayRunner& MenuUIController::delayRunner() {
    static DelayRunner runner = [](float seconds, std::function<void()> fn) {
        // The thread is detached and nothing joins it, so fn may run after the controller is gone
        // and must not depend on it. Even a delay of 0 does not run fn inline; it still goes
        // through the queue.
        std::thread([seconds, fn = std::move(fn)] {
            std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
            // The bus belongs to the main thread: the requests go through its queue.
            engine::MainThreadQueue::Post(fn);
        }).detach();
    };
    return runner;
}

MenuUIController::~MenuUIController() = default;

void MenuUIController::Initialize() {
    UIController::Initialize();
    EventAsync(UserProfileInitEvent(EnumValue(UserStats{}), EnumValue(GameMode{}),
                                    EnumValue(UserStatsModeSpecific{})));
    EventAsync(EnergyManagerInitEvent(1));
    screenUpdateInfoEvent = std::make_shared<UIScreenUpdateInfoEvent>();
}

void MenuUIController::RegisterEvents() {
    UIController::RegisterEvents();
    subscriptions_.Add(this, &MenuUIController::OnTeamSelection);
    subscriptions_.Add(this, &MenuUIController::OnGetSelectedTeams);
    subscriptions_.Add(this, &MenuUIController::OnThemeEquipped);
    subscriptions_.Add(this, &MenuUIController::OnUserProfile);
}

void MenuUIController::RegisterDataPairsKeys() {
    EventAsync(UIControllerDataPairsEnumCountEvent(MainMenuDataPairKeys{}));
}

void MenuUIController::OnUIObjectLoadedListener(UIGameObjectLoaded& e) {
    UIController::OnUIObjectLoadedListener(e);
    if (!e.uiGameObject) return;
    // The weak pointer watches token_, which dies with the controller. An answer that arrives
    // later finds it expired and never touches the dangling this.
    std::weak_ptr<int> alive = token_;
    EventSync(std::make_shared<GameSettingsEvent>(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            if (!alive.expired()) callbackCheckGoToMenuUIScreenDirectly(pairs);
        },
        std::vector<GameSettingType>{GameSettingType::GoToMenuUIScreenDirectly,
                                     GameSettingType::GoToMenuUIScreenDirectlySubPanel}));
    InitializeManager<MenuUIScreen>(e.uiGameObject);
}

void MenuUIController::callbackCheckGoToMenuUIScreenDirectly(GameSettingsEvent::Pairs& pairs) {
    (void)pairs;
}

// The base class knows only these two names and passes the screen id on to virtual hooks, so a
// derived menu decides per screen what they mean.
void MenuUIController::OnEvent(UIEvent& e) {
    if (e.buttonName == "Next") OnNextButtonClick(e.screenID);
    if (e.buttonName == "Back") OnBackButtonClick(e.screenID);
}

void MenuUIController::quickPlayLoadSceneEvent() { raiseLoadSceneEvent(true, 0.0f, -1); }

// Quick play also ends up here: quickPlayConditions raises the same event with its random pair, so
// both ways of choosing teams write the same two settings.
void MenuUIController::OnTeamSelection(UI::TeamSelectionEvent& e) {
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamA, e.teamA},
                                                          {GameSettingType::TeamB, e.teamB}}));
}

// Hands the asker's callback on with the settings query, so the answer goes to the asker without
// passing through this controller.
void MenuUIController::OnGetSelectedTeams(UI::GetSelectedTeamsEvent& e) {
    EventAsync(GameSettingsEvent(e.callBack, {GameSettingType::TeamA, GameSettingType::TeamB}));
}

// The key alone carries the news, so the value is an empty std::any and holds nothing to cast.
void MenuUIController::OnThemeEquipped(SetUserEquippedThemeEvent&) {
    PushDataPair(static_cast<int>(MainMenuDataPairKeys::ThemeChanged), std::any());
}

void MenuUIController::OnUserProfile(UserProfileEvent& e) {
    // Other profile keys are dropped here; only a change of energy is passed on to the screens.
    if (e.keyIndex == static_cast<int>(UserStats::Energy))
        PushDataPair(static_cast<int>(MainMenuDataPairKeys::EnergyUpdated), e.value);
}

void MenuUIController::PushDataPair(int key, std::any value) {
    // Each push carries its own key and value, also when several wait in one frame.
    auto push = std::make_shared<UIScreenUpdateInfoEvent>();
    push->dataPairKey = key;
    push->dataPairValue = std::move(value);
    EventSync(push);
}

// Picks two different positions in a list without duplicates, which makes the teams differ too.
// For {7, 3, 7} the pool becomes {3, 7}; if a is 0, b is redrawn until it is 1 and the result is
// (3, 7). The list must not be empty, because the short path reads pool.front();
// quickPlayConditions returns before the call in that case.
std::pair<int, int> MenuUIController::setRandomTeams(const std::vector<int>& indexes) {
    // Drawn from the answered indexes themselves: the range between the smallest and the
    // largest can hold indexes of other team types or of no team at all.
    std::vector<int> pool(indexes);
    // std::unique drops only neighbouring duplicates, so the sort has to come first. A duplicate
    // left in the pool could give the same team at two different positions.
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    // With a single entry the redraw loop below could never end, so this case leaves early: {5, 5}
    // shrinks to {5} and gives (5, 5).
    if (pool.size() < 2) {
        engine::Debug::LogError("QuickPlay Conditions - Both Min & Max team indexes are same !!");
        return {pool.front(), pool.front()};
    }
    const int n = static_cast<int>(pool.size());
    // The draw is used directly as an index into pool, so the upper bound n has to be exclusive.
    const int a = engine::Random::Range(0, n);
    int b = a;
    while (b == a) b = engine::Random::Range(0, n);
    return {pool[static_cast<size_t>(a)], pool[static_cast<size_t>(b)]};
}

// Sets a fixed stadium setup, asks for the indexes of the team type and starts the load. The
// answer comes through a callback that captures nothing, so it does not depend on the controller's
// lifetime. A null or empty answer selects no teams and leaves the team settings as they are.
void MenuUIController::quickPlayConditions(TeamType teamType) {
    EventAsync(UI::StadiumSelectionEvent(0, ClimateType::Cloudy, GroundType::Dead, nullptr));
    EventAsync(Data::TeamInfo::GetTeamIndexesOfTeamType(teamType, [](std::vector<int>* indexes) {
        if (!indexes || indexes->empty()) return;
        auto [a, b] = setRandomTeams(*indexes);
        EventAsync(UI::TeamSelectionEvent(a, b));
    }));
    quickPlayLoadSceneEvent();
}

void MenuUIController::raiseLoadSceneEvent(bool isLoadingSceneRequired, float secondsDelay,
                                           int screenID) {
    // A screen id of -1 means that no screen is to be disabled. Otherwise the screen stops taking
    // input now, so that a second tap during the delay cannot start another load.
    if (screenID != -1 && uiManager)
        if (auto* s = uiManager->GetScreen(screenID)) s->SetInteractable(false);
    // Captures only the flag and not this, because the delayed call can outlive the controller.
    delayRunner()(secondsDelay, [isLoadingSceneRequired] {
        EventSync(LoadSceneEvent("Game", isLoadingSceneRequired));
        EventSync(ResetEquippedItemOnNextLevelLoadEvent(true));
    });
}

}  // namespace ControlLayer

namespace Pavilo {

namespace {
// Main-menu buttons and their cases.
const std::map<std::string, int>& MainMenuTable() {
    // The numbers are the case labels of the switch in OnMainMenuClick, so an entry and its case
    // must change together. A name without an entry is ignored there.
    static const std::map<std::string, int> table = {
        {"QuickPlay", 0},       {"Exhibition", 1}, {"Settings", 2},        {"Store", 3},
        {"PlayerProfile", 4},   {"Career", 5},     {"LiveMatchMaking", 6}, {"Multiplayer", 7},
        {"ContestRealTime", 8}, {"TestMatch", 9},  {"Tournament", 10},     {"Energy", 11},
        {"Coins", 12},          {"GPGS", 13},
    };
    return table;
}
constexpr int S(MenuScreenID id) { return static_cast<int>(id); }
}  // namespace

// Opens the main menu first and then the stored target, if there is one. A value of 0 means no
// target: with 0 the player stays on the main menu, with the id of the store the store follows
// directly.
void MenuUIController::callbackCheckGoToMenuUIScreenDirectly(GameSettingsEvent::Pairs& pairs) {
    GoToScreen(S(MenuScreenID::MainMenu));
    for (auto& p : pairs)
        if (p.key == GameSettingType::GoToMenuUIScreenDirectly && p.val != 0) GoToScreen(p.val);
}

// Besides switching now, it stores the target screen and sub-panel in the settings. The screen
// setting is the one callbackCheckGoToMenuUIScreenDirectly reads when the menu's UI object is
// loaded.
void MenuUIController::SwitchAndGoDirect(int screenID, int subPanel) {
    GoToScreen(screenID);
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, screenID},
                                 {GameSettingType::GoToMenuUIScreenDirectlySubPanel, subPanel}}));
}

void MenuUIController::ShowModeSwitchedOffPopUp() {
    auto* gm = GameManager::Instance();
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = "ALERT";
    e->message = gm ? gm->ignoredModeDescition : std::string();
    e->type = UIPopupType::Prompt;
    // Globals is looked up when the button is pressed, not when the pop-up is built. If there is
    // no instance by then, an empty address is passed on.
    e->yesEvent = [] {
        auto g = Globals::Instance();
        UIUtil::OpenStoreUrl(g ? g->googlePlayUrl : std::string());
    };
    e->stopUIScreenManagerOnEscape = true;
    EventSync(e);
}

void MenuUIController::ShowNoNetworkPopUp() {
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = "ALERT";
    e->message = "NO INTERNET CONNECTIVITY !";
    e->type = UIPopupType::Info;
    e->stopUIScreenManagerOnEscape = true;
    EventSync(e);
}

// The switched-off check comes before the network check, so a disabled mode shows its own message
// even when the device is offline. Without a GameManager no mode counts as switched off.
void MenuUIController::SwitchMenuToModeScreen(int screenID, GameMode mode) {
    auto* gm = GameManager::Instance();
    if (gm && std::find(gm->ignoredModes.begin(), gm->ignoredModes.end(), mode) !=
                  gm->ignoredModes.end()) {
        ShowModeSwitchedOffPopUp();
        return;
    }
    // Career and exhibition open without a network. Offline, CareerMode still reaches its screen,
    // while Tournament falls through to the pop-up below.
    if (Utils::IsNetReachable() || mode == GameMode::CareerMode || mode == GameMode::Exibition) {
        GoToScreen(screenID);
        return;
    }
    auto e = std::make_shared<UIPopUPEvent>();
    e->title = "ALERT";
    e->message = "No internet connectivity";
    e->type = UIPopupType::Info;
    e->stopUIScreenManagerOnEscape = true;
    EventSync(e);
}

void MenuUIController::OnMainMenuClick(const std::string& button) {
    auto it = MainMenuTable().find(button);
    if (it == MainMenuTable().end()) return;
    auto* gm = GameManager::Instance();
    auto ignored = [gm](GameMode m) {
        return gm && std::find(gm->ignoredModes.begin(), gm->ignoredModes.end(), m) !=
                         gm->ignoredModes.end();
    };
    switch (it->second) {
        case 0:
            // Quick play opens no mode screen and so never passes through SwitchMenuToModeScreen.
            // It needs its own check here, and it starts without a network test.
            if (ignored(GameMode::QuickPlay))
                ShowModeSwitchedOffPopUp();
            else
                quickPlayConditions(TeamType::International);
            break;
        case 1:
            if (ignored(GameMode::Exibition))
                ShowModeSwitchedOffPopUp();
            else
                SwitchMenuToModeScreen(S(MenuScreenID::TeamSelection), GameMode::Exibition);
            break;
        case 2:
            GoToScreen(S(MenuScreenID::Settings));
            break;
        case 3:
            SwitchAndGoDirect(S(MenuScreenID::Store), 1);
            break;
        case 4: {
            PluginEvents::Social::Facebook::IsLoggedIn query;
            // The profile opens only for a signed-in player. Otherwise a login is requested and
            // its own callback opens the screen on success; a failed login leaves the player where
            // they are.
            query.callback = [this](bool signedIn) {
                if (signedIn) {
                    GoToScreen(S(MenuScreenID::PlayerProfile));
                    return;
                }
                EventSync(std::make_shared<PluginEvents::Social::Facebook::Login>([this](bool ok) {
                    if (ok) GoToScreen(S(MenuScreenID::PlayerProfile));
                }));
            };
            EventSync(std::make_shared<PluginEvents::Social::Facebook::IsLoggedIn>(query));
            break;
        }
        case 5:
            SwitchMenuToModeScreen(S(MenuScreenID::Career), GameMode::CareerMode);
            break;
        case 6:
            SwitchMenuToModeScreen(S(MenuScreenID::LiveMatchMaking), GameMode::LiveChallenges);
            break;
        case 7:
            SwitchMenuToModeScreen(S(MenuScreenID::MyTeam), GameMode::RealTimeMultiplayer);
            break;
        case 8:
            SwitchMenuToModeScreen(S(MenuScreenID::ContestRealTime), GameMode::ContestRealTime);
            break;
        case 9:
            SwitchMenuToModeScreen(S(MenuScreenID::TeamSelection), GameMode::TestMatch);
            break;
        case 10:
            SwitchMenuToModeScreen(S(MenuScreenID::TournamentSelection), GameMode::Tournament);
            break;
        case 11:
            EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
                {GameSettingType::GoToMenuUIScreenDirectly, S(MenuScreenID::Store)},
                {GameSettingType::GoToMenuUIScreenDirectlySubPanel, 3}}));
            GoToScreen(S(MenuScreenID::Store));
            break;
        case 12:
            // This store panel needs a connection, unlike the "Store" and "Energy" buttons, which
            // open the store without asking.
            if (Utils::IsNetReachable())
                SwitchAndGoDirect(S(MenuScreenID::Store), 4);
            else
                ShowNoNetworkPopUp();
            break;
        case 13:
            if (Utils::IsNetReachable())
                GoToScreen(S(MenuScreenID::GPGS));
            else
                ShowNoNetworkPopUp();
            break;
    }
}

void MenuUIController::OnEvent(UIEvent& e) {
    if (e.buttonName.empty()) return;
    // Has to run for every named button, since it is the only path to OnNextButtonClick. A screen
    // case below that also handles "Next", such as GroupStage, acts in addition to that hook.
    ControlLayer::MenuUIController::OnEvent(e);
    const std::string& b = e.buttonName;
    switch (static_cast<MenuScreenID>(e.screenID)) {
        case MenuScreenID::MainMenu:
            OnMainMenuClick(b);
            break;
        case MenuScreenID::PlayerProfile:
            if (b == "FBLogOut" && uiManager) uiManager->GoBack();
            break;
        case MenuScreenID::TeamSelection:
            if (b == "Customize") GoToScreen(S(MenuScreenID::TeamCustomization));
            if (b == "BuyButton") SwitchAndGoDirect(S(MenuScreenID::Store), 6);
            if (b == "GoToGroupStage") GoToScreen(S(MenuScreenID::GroupStage));
            if (b == "GoToFixturesPanel") GoToScreen(S(MenuScreenID::FixturesPanel));
            // Exhibition matches reach the overs and stadium screens from here.
            if (b == "MatchSettings") GoToScreen(S(MenuScreenID::OverSelection));
            if (b == "Stadium") GoToScreen(S(MenuScreenID::StadiumSelection));
            break;
        case MenuScreenID::SquadInfo:
            if (b == "CustomizeTeamA" || b == "CustomizeTeamB")
                GoToScreen(S(MenuScreenID::SquadSelection));
            break;
        case MenuScreenID::Career:
            if (b == "Energy") GoToScreen(S(MenuScreenID::Store));
            // Passing the screen's own id disables it for the 0.3 seconds before the load.
            if (b == "PlayChallenge") raiseLoadSceneEvent(true, 0.3f, e.screenID);
            break;
        case MenuScreenID::LiveMatchMaking:
            if (b == "Play") raiseLoadSceneEvent(true, 0.3f, e.screenID);
            break;
        case MenuScreenID::MyTeam:
            if (b == "NextPanel") GoToScreen(S(MenuScreenID::Multiplayer));
            break;
        case MenuScreenID::TournamentSelection:
            if (b == "GoToTeamSelection") GoToScreen(S(MenuScreenID::TeamSelection));
            if (b == "Continue") GoToScreen(S(MenuScreenID::FixturesPanel));
            break;
        case MenuScreenID::GroupStage:
            if (b == "Next") GoToScreen(S(MenuScreenID::FixturesPanel));
            break;
        case MenuScreenID::FixturesPanel:
            if (b == "PointsTable") GoToScreen(S(MenuScreenID::TournamentPTPanel));
            if (b == "HasEnergy") raiseLoadSceneEvent(true, 0.3f, -1);
            if (b == "Menu") {
                GoToScreen(S(MenuScreenID::MainMenu));
                EventAsync(RemovePreviousScreen());
                GoToScreen(S(MenuScreenID::MainMenu));
            }
            break;
        case MenuScreenID::TournamentPTPanel:
            if (b == "Back") GoToScreen(S(MenuScreenID::FixturesPanel));
            break;
        case MenuScreenID::ContestRealTime:
            if (b == "GoToContestLeaderBoards") GoToScreen(S(MenuScreenID::ContestLeaderBoards));
            break;
        case MenuScreenID::ContestLeaderBoards:
            if (b == "MyTeamButton") GoToScreen(S(MenuScreenID::MyTeam));
            if (b == "RewardsInfo") GoToScreen(S(MenuScreenID::ContestRewards));
            break;
        default:
            break;
    }
}

// Both the stadium and the squad selection lead to the squad overview, while team selection goes
// straight to the match. Screens not listed ignore the button here, though OnEvent may still
// handle it.
void MenuUIController::OnNextButtonClick(int currentScreenId) {
    switch (static_cast<MenuScreenID>(currentScreenId)) {
        case MenuScreenID::TeamSelection:
            raiseLoadSceneEvent(true, 0.3f, -1);
            break;
        case MenuScreenID::OverSelection:
            GoToScreen(S(MenuScreenID::StadiumSelection));
            break;
        case MenuScreenID::StadiumSelection:
        case MenuScreenID::SquadSelection:
            GoToScreen(S(MenuScreenID::SquadInfo));
            break;
        default:
            break;
    }
}

// Replaces the base version's immediate load without a screen id: here the main menu is disabled
// and the load waits 0.3 seconds.
void MenuUIController::quickPlayLoadSceneEvent() {
    raiseLoadSceneEvent(true, 0.3f, S(MenuScreenID::MainMenu));
}

}  // namespace Pavilo
}  // namespace cricket
