/*
 * Turns game events into advert requests. Both controllers subscribe handlers to game events
 * through their subscriptions_ and answer by raising show or hide events, never by calling an
 * advert network themselves. The match controller first learns the game mode when loading
 * completes, and its later interstitial decisions depend on that mode and on whether an innings is
 * being simulated. The menu controller hides the banner as it starts and then counts screen
 * events.
 */
#include "game/plugins/ads/AdPlacements.h"

#include "engine/log/Debug.h"
#include "game/base/SettingsConsts.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/events/SettingsEvent.h"
#include "game/plugins/AdEvents.h"

namespace cricket::Pavilo {

using namespace GameEvents;
namespace AutoSession = GameEvents::InGameEvents::AutoSession;

// ---- match ----

void AdPlacementsIngame::Initialize() { RegisterEvents(); }

void AdPlacementsIngame::Release() { UnRegisterEvents(); }

void AdPlacementsIngame::RegisterEvents() {
    subscriptions_.Add(this, &AdPlacementsIngame::OnGameLoadingCompleted);
    subscriptions_.Add(this, &AdPlacementsIngame::OnMatchCompleted);
    subscriptions_.Add(this, &AdPlacementsIngame::OnOverCompleted);
    subscriptions_.Add(this, &AdPlacementsIngame::OnAutoSessionCompleted);
    subscriptions_.Add(this, &AdPlacementsIngame::OnStartAutoSession);
}

void AdPlacementsIngame::UnRegisterEvents() { subscriptions_.Clear(); }

// The mode arrives through the callback, and the banner is requested from inside it, so gameMode
// is already stored when the banner event goes out. An empty reply keeps the previous gameMode and
// still asks for the banner.
void AdPlacementsIngame::OnGameLoadingCompleted(GameLoadingCompleted&) {
    // The match's mode, then the banner: once per match, in every mode.
    EventSync(std::make_shared<GameSettingsEvent>(
        [this](GameSettingsEvent::Pairs& pairs) {
            if (!pairs.empty()) gameMode = static_cast<GameMode>(pairs[0].val);
            EventSync(std::make_shared<ShowBannerAdEvent>());
        },
        std::vector<GameSettingType>{GameSettingType::GameMode}));
}

void AdPlacementsIngame::OnStartAutoSession(AutoSession::StartAutoSessionEvent&) {
    // Stays set until the completed event clears it; over ends in between ask for no interstitial.
    isAutoSession = true;
}

void AdPlacementsIngame::OnAutoSessionCompleted(AutoSession::OnAutoSessionCompleted&) {
    isAutoSession = false;
}

void AdPlacementsIngame::RequestInterstitial() {
    EventSync(std::make_shared<ShowInterstisialAdsEvent>([](bool shown) {
        engine::Debug::Log(std::string("Interstitial shown is ") + (shown ? "True" : "False"));
    }));
}

void AdPlacementsIngame::OnOverCompleted(InGameEvents::OverCompletedEvent& e) {
    // With overCount 1 or 3 the handler returns; with 2 or 4 it asks, unless the innings is
    // simulated or the mode is multiplayer.
    if (e.overCount % 2 != 0 || isAutoSession || CricketUtils::IsMultiplayerMode(gameMode)) return;
    RequestInterstitial();
}

void AdPlacementsIngame::OnMatchCompleted(InGameEvents::MatchCompletedEvent&) {
    // isAutoSession is not consulted here, so a match that ends during a simulated innings still
    // asks.
    if (CricketUtils::IsMultiplayerMode(gameMode)) return;
    RequestInterstitial();
}

// ---- menu ----

namespace {
void HideBanner() {
    engine::Debug::Log("AdPlacementMenu Called Hide Banner from Menu2");
    EventSync(std::make_shared<HideBannerAdEvent>());
}
}  // namespace

void AdPlacementsMenu::Initialize() {
    HideBanner();
    RegisterEvents();
}

void AdPlacementsMenu::Release() { UnRegisterEvents(); }

void AdPlacementsMenu::RegisterEvents() {
    engine::Debug::Log("AdPlacementMenu Registytering");
    subscriptions_.Add(this, &AdPlacementsMenu::OnLevelLoaded);
    subscriptions_.Add(this, &AdPlacementsMenu::OnUIScreenEvent);
    HideBanner();
    subscriptions_.Add(this, &AdPlacementsMenu::OnApplicationQuit);
}

void AdPlacementsMenu::UnRegisterEvents() {
    engine::Debug::Log("AdPlacementMenu UnRegistering");
    subscriptions_.Clear();
}

void AdPlacementsMenu::OnLevelLoaded(LevelLoadedEvent&) {}

void AdPlacementsMenu::OnApplicationQuit(ApplicationQuitEvent&) {}

void AdPlacementsMenu::OnUIScreenEvent(UIScreenEvent&) {
    // From 0, three screen events raise the count to 3; the fourth finds 3 > 2, resets it to 0 and
    // asks.
    if (numvisit > 2) {
        numvisit = 0;
        EventSync(std::make_shared<ShowInterstisialAdsEvent>([](bool) {}));
    } else {
        ++numvisit;
    }
}

void RegisterAdPlacementClasses() {
    RegisterController<AdPlacementsIngame>("Pavilo.AdPlacementsIngame");
    RegisterController<AdPlacementsMenu>("Pavilo.AdPlacementsMenu");
}

}  // namespace cricket::Pavilo
