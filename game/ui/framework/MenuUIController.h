#pragma once
// The menu scene's UI controller: routes the clicks of the menu screens, sends the player to
// the game modes, starts a quick match with two random teams and loads the match scene after
// a short delay off the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/events/SettingsEvent.h"
#include "game/ui/framework/UIController.h"

namespace cricket {

enum class GameMode : int;
enum class TeamType : int;

namespace GameEvents {
class UIScreenUpdateInfoEvent;
class UserProfileEvent;
class SetUserEquippedThemeEvent;
namespace UI {
class TeamSelectionEvent;
class GetSelectedTeamsEvent;
}  // namespace UI
}  // namespace GameEvents

namespace ControlLayer {

class MenuUIController : public UIController {
public:
    ~MenuUIController() override;
    void Initialize() override;
    void RegisterEvents() override;
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;
    void OnEvent(GameEvents::UIEvent& e) override;

    virtual void callbackCheckGoToMenuUIScreenDirectly(GameEvents::GameSettingsEvent::Pairs& pairs);
    virtual void OnNextButtonClick(int currentScreenId) { (void)currentScreenId; }
    virtual void OnBackButtonClick(int currentScreenId) { (void)currentScreenId; }
    virtual void quickPlayLoadSceneEvent();

    void OnTeamSelection(GameEvents::UI::TeamSelectionEvent& e);
    void OnGetSelectedTeams(GameEvents::UI::GetSelectedTeamsEvent& e);
    void OnThemeEquipped(GameEvents::SetUserEquippedThemeEvent& e);
    void OnUserProfile(GameEvents::UserProfileEvent& e);

    void quickPlayConditions(TeamType teamType);
    // Two different teams drawn from the list; both the same (logged) when it holds one team.
    static std::pair<int, int> setRandomTeams(const std::vector<int>& indexes);
    void raiseLoadSceneEvent(bool isLoadingSceneRequired, float secondsDelay, int screenID);
    void PushDataPair(int key, std::any value);

    // Runs fn after the delay off the main thread; tests install an immediate runner.
    using DelayRunner = std::function<void(float seconds, std::function<void()> fn)>;
    static DelayRunner& delayRunner();

    std::shared_ptr<GameEvents::UIScreenUpdateInfoEvent> screenUpdateInfoEvent;

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace ControlLayer

namespace Pavilo {

class MenuUIController : public ControlLayer::MenuUIController {
public:
    void OnEvent(GameEvents::UIEvent& e) override;
    void callbackCheckGoToMenuUIScreenDirectly(GameEvents::GameSettingsEvent::Pairs& p) override;
    void OnNextButtonClick(int currentScreenId) override;
    void OnBackButtonClick(int currentScreenId) override { (void)currentScreenId; }
    void quickPlayLoadSceneEvent() override;

    void SwitchMenuToModeScreen(int screenID, GameMode mode);
    void ShowModeSwitchedOffPopUp();
    void ShowNoNetworkPopUp();
    // Screen switch followed by the direct-go settings write.
    void SwitchAndGoDirect(int screenID, int subPanel);

private:
    void OnMainMenuClick(const std::string& button);
};

}  // namespace Pavilo
}  // namespace cricket
