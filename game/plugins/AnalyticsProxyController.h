/*
 * Links game events to the analytics service in three layers. AnalyticsProxyController subscribes
 * to the events and owns a MorvaneAnalyticsManager, which words the event names and in turn owns a
 * MorvaneFlurry, the session object. The manager makes that object only when the loaded
 * AnalyticsIDs enable it, so a null pointer means reporting is off. Call the proxy's Init before
 * expecting reports, and DeInit to stop them.
 */
#pragma once
// Usage reporting: nineteen game events turned into named analytics events. Values travel in
// the event names ("Coins 250"); each chosen game mode also opens a timed event, closed when
// the menu loads again.
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"

namespace cricket {

// Declared only: the shared_ptr member below works with an incomplete type, and the event types
// that follow appear here just as references. The .cpp includes their full definitions.
class StoreData;

namespace GameEvents {
struct LevelLoadedEvent;
class GameSettingsEvent;
class UIScreenEvent;
class UserProfileEvent;
class UserProfileRewardEvent;
class BattingTutorialStateEvent;
class BowlingTutorialStateEvent;
class SetUserEquippedBatEvent;
class AdDisplayStartedEvent;
class AdDisplayEndedEvent;
class AdClickedEvent;
class IsRewardVideoAdAvailableEvent;
namespace InGameEvents {
class MatchCompletedEvent;
class SessionControllerReset;
}  // namespace InGameEvents
namespace ChallengeEvents {
class ChallengeCompletedEvent;
}
}  // namespace GameEvents
namespace PluginEvents {
namespace IAP {
class BuyConsumableProductEvent;
class BuyNonConsumableProductEvent;
class BuySubscritionProductEvent;
}  // namespace IAP
namespace Social::Facebook {
class Share;
}
}  // namespace PluginEvents

namespace PluginManager::Social::Analytics {

// Service keys of one analytics network; settings of the "PluginManagerAnalyticalSettings"
// asset, never written into code.
struct AnalyticNetworkInfo {
    std::string APP_ID;
    std::string ios_api_key;
    std::string android_api_key;
    // False until the asset says otherwise, which is how a failed Load keeps the service from
    // starting.
    bool EnableAnalytics = false;
    bool IsAnalyticSettingsOpened = false;
    const std::string& ApiKey() const { return android_api_key; }
};

struct AnalyticsIDs {
    // Asset name without extension; Load adds ".json" when it looks for the resource file.
    static constexpr const char* kAssetName = "PluginManagerAnalyticalSettings";
    AnalyticNetworkInfo FlurryIds;
    // Reads the asset from the built-in resources; a missing or unreadable asset leaves
    // analytics off, with a warning.
    static AnalyticsIDs Load();
};

// The analytics service's session: started at construction.
class MorvaneFlurry {
public:
    // Stores nothing: the keys go straight to the platform layer, and later calls reach the same
    // shared instance.
    explicit MorvaneFlurry(const AnalyticNetworkInfo& info);
    void LogEvent(const std::string& name);
    void BeginLogEvent(const std::string& name);
    void EndLogEvent(const std::string& name);
};

// Builds the event names and decides whether they are sent. Its reporting methods may be called
// with analytics off; they then do nothing.
class MorvaneAnalyticsManager {
public:
    void Init();
    // True once Init has found analytics enabled and made the session object.
    bool IsActive() const { return flurry != nullptr; }

    void OnSessionStarted();
    void OnSessionEnded();
    // The overloads differ by argument type, and bool and int convert to each other silently. Pass
    // exactly the type meant, or the wrong event text is sent.
    void OnModeStarted(GameMode mode, bool isSavedSession);
    void OnModeStarted(GameMode mode, int challengeID);
    void OnModeStarted(GameMode mode, const std::string& teamA, const std::string& teamB,
                       int overs);
    void OnMatchEnded(GameMode mode, bool isUserWon);
    void OnMatchEnded(GameMode mode, int challengeId);
    void OnNoOfLevelsReached(int level);
    void OnCoinsValueChanged(int coins);
    void OnExperienceChanged(int experience);
    void OnTutorialStepStarted(const std::string& kind);
    void OnTutorialStepEnded(const std::string& kind);
    void OnAdStarted(const std::string& network, const std::string& placement);
    void OnAdCompleted(const std::string& network, const std::string& placement);
    void OnAdClicked(const std::string& network, const std::string& placement);
    void OnNumberOfVideoRequestsSent();
    void OnSocialShare();
    void TypesOfBatsUsed(const std::string& batName);
    void OnPurchaseStarted(const std::string& productId);
    void OnGameMenuLaunch();
    void OnMenuExit();
    void OnStoreOpened();
    void OnPurchaseEnded();
    void OnNotificationsEnabled();
    void OnBoosterUsed();
    void onGameMenuLaunch() {}
    // Opens a timed event under the mode's text; EndGameModeTimer must get the same mode to close
    // it.
    void BeginTimerForGameMode(GameMode mode);
    void EndGameModeTimer(GameMode mode);

    // Keeps the settings read by Init.
    AnalyticsIDs _analyticalIds;
    std::unique_ptr<MorvaneFlurry> flurry;

private:
    // Private, so event texts are worded in this class and not by its callers.
    void Log(const std::string& name);
};

// Receives the game events and holds the little state that single events lack: the current mode,
// the timed mode and the equipped bat.
class AnalyticsProxyController {
public:
    void Init();
    // Ends the subscriptions only; the manager and the remembered values stay as they are.
    void DeInit() { UnRegisterEvents(); }
    void RegisterEvents();
    void UnRegisterEvents() { subscriptions_.Clear(); }
    bool initialised() const { return manager != nullptr; }

    std::unique_ptr<MorvaneAnalyticsManager> manager;
    // Last answer of ReadCurrentGameMode, used to label match and challenge events; None until the
    // first answer.
    GameMode CurrentGameMode = GameMode::None;
    // Mode whose timer was last opened, set from settings events. None means no timer has been
    // opened yet, so loading the menu closes nothing.
    GameMode currentModeForTimer = GameMode::None;
    // Null until the first successful fetch, which an equipped bat triggers.
    std::shared_ptr<StoreData> storeData;
    int CurrentlyEquiptedBatID = 0;

private:
    // Changes CurrentGameMode through a callback and returns nothing, so read the field after the
    // call.
    void ReadCurrentGameMode();
    void ReportBat();

    void OnLevelLoaded(GameEvents::LevelLoadedEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnUIScreen(GameEvents::UIScreenEvent& e);
    void OnSessionControllerReset(GameEvents::InGameEvents::SessionControllerReset& e);
    void OnUserProfile(GameEvents::UserProfileEvent& e);
    void OnUserProfileReward(GameEvents::UserProfileRewardEvent& e);
    void OnBattingTutorialState(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e);
    void OnSetUserEquippedBat(GameEvents::SetUserEquippedBatEvent& e);
    void OnBuyConsumable(PluginEvents::IAP::BuyConsumableProductEvent& e);
    void OnBuyNonConsumable(PluginEvents::IAP::BuyNonConsumableProductEvent& e);
    void OnBuySubscription(PluginEvents::IAP::BuySubscritionProductEvent& e);
    void OnAdDisplayStarted(GameEvents::AdDisplayStartedEvent& e);
    void OnAdDisplayEnded(GameEvents::AdDisplayEndedEvent& e);
    void OnAdClicked(GameEvents::AdClickedEvent& e);
    void OnIsRewardVideoAdAvailable(GameEvents::IsRewardVideoAdAvailableEvent& e);
    void OnShare(PluginEvents::Social::Facebook::Share& e);
    void OnGameSettings(GameEvents::GameSettingsEvent& e);
    void OnChallengeCompleted(GameEvents::ChallengeEvents::ChallengeCompletedEvent& e);

    // Holds the handlers' subscriptions; clearing it detaches them together.
    EventSubscriptions subscriptions_;
};

}  // namespace PluginManager::Social::Analytics

using PluginManager::Social::Analytics::AnalyticsProxyController;

}  // namespace cricket
