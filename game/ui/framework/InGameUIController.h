#pragma once
// The match scene's UI controller: puts the screen of each in-match state in front, forwards
// the match data to the screens as data pairs, turns pause, restart and quit into pop-ups and
// scene loads, takes the device back key during a match and feeds the default view's banner.
#include <any>
#include <memory>
#include <string>

#include "game/base/GameConsts.h"
#include "game/ui/framework/UIController.h"

namespace cricket {

namespace GameEvents {
class UISubScreenEvent;
class UIScreenUpdateInfoEvent;
class BatHitEvent;
class GratificationEvent;
class InGameStateEvent;
class FSMSubStateEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class MatchCompletedEvent;
class ExtraBallEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

// What the controller asks of the match scene's default screen (screen 0).
class IDefaultInGameView {
public:
    virtual ~IDefaultInGameView() = default;
    virtual void EnableGratification(const std::string& text, int type) = 0;
    virtual void SetTextInfo(const std::string& text) = 0;
};

namespace ControlLayer {

class InGameUIController : public UIController {
public:
    void Initialize() override;
    void RegisterEvents() override;
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;
    void OnEvent(GameEvents::UIEvent& e) override;
    void OnEscapeMethod() override;

    virtual void OnGameStateChanged(GameEvents::InGameStateEvent& e) { (void)e; }
    virtual void OnSubStateChanged(GameEvents::FSMSubStateEvent& e);
    virtual void InGameUIState(int subState) { (void)subState; }
    virtual void OnRestartPopUp_YesButton();
    virtual void OnQuitToMainMenuPopUp_YesButton();
    virtual void OnQuitMultiplayerYesButton();

    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void PushDataPair(int key, std::any value);

    GameMode currentGameMode{};
    int requiredEnergy = 0;
    std::shared_ptr<GameEvents::UISubScreenEvent> subScreenEvent;
    std::shared_ptr<GameEvents::UIScreenUpdateInfoEvent> screenUpdateInfoEvent;
    bool isUserBatting = false;

protected:
    bool IsOnlineMode() const;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);

private:
    void StateChangedListener(GameEvents::InGameStateEvent& e) { OnGameStateChanged(e); }
    void SubStateListener(GameEvents::FSMSubStateEvent& e) { OnSubStateChanged(e); }
};

}  // namespace ControlLayer

namespace Pavilo {

class InGameUIController : public ControlLayer::InGameUIController {
public:
    void RegisterEvents() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;
    void OnEvent(GameEvents::UIEvent& e) override;
    void OnGameStateChanged(GameEvents::InGameStateEvent& e) override;
    void InGameUIState(int subState) override;
    void OnRestartPopUp_YesButton() override;

    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnExtraBall(GameEvents::InGameEvents::ExtraBallEvent& e);
    void OnGratification(GameEvents::GratificationEvent& e);
    void onShowVideoAdPopUp_YesBtn();

    IDefaultInGameView* defaultUI = nullptr;

private:
    void GenericRestart();
};

}  // namespace Pavilo
}  // namespace cricket
