#pragma once
// When the game asks for a banner or an interstitial on its own: in the match scene (banner
// when the match is ready, an interstitial after even over counts and at the match end, none
// in online modes or while an innings is simulated) and in the menu (an interstitial every
// fourth screen event). Whether one is shown is the mediation's decision.
#include <cstdint>

#include "game/base/EventSubscriptions.h"
#include "game/base/MatchConsts.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"

namespace cricket::Pavilo {

class AdPlacementsIngame : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    GameMode gameMode = static_cast<GameMode>(0);
    bool isAutoSession = false;

private:
    void OnGameLoadingCompleted(GameEvents::GameLoadingCompleted& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnAutoSessionCompleted(GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted& e);
    void OnStartAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void RequestInterstitial();
    EventSubscriptions subscriptions_;
};

class AdPlacementsMenu : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    uint8_t numvisit = 0;

private:
    void OnLevelLoaded(GameEvents::LevelLoadedEvent& e);
    void OnUIScreenEvent(GameEvents::UIScreenEvent& e);
    void OnApplicationQuit(GameEvents::ApplicationQuitEvent& e);
    EventSubscriptions subscriptions_;
};

void RegisterAdPlacementClasses();

}  // namespace cricket::Pavilo
