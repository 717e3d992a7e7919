/*
 * Turns game events into named analytics events and passes them to the platform analytics layer. A
 * proxy handler takes the values out of an event, the manager builds a name around them, and
 * MorvaneFlurry forwards that name to the shared platform::Analytics instance.
 * AnalyticsProxyController::Init has to run first: it loads the settings, opens the session if
 * they enable analytics, then subscribes the handlers. With analytics disabled the handlers still
 * run, but the manager has no session object and drops the names.
 */
#include "game/plugins/AnalyticsProxyController.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"
#include "platform/analytics/Analytics.h"

namespace cricket::PluginManager::Social::Analytics {

using namespace cricket::GameEvents;
using engine::Debug;

namespace {
// These words become part of event names, so another spelling would report the same fact under a
// new name.
std::string Flag(bool b) { return b ? "True" : "False"; }
// Copies the result of ToString into a std::string so that callers can join more text to it with
// +.
std::string ModeName(GameMode mode) { return std::string(ToString(mode)); }
}  // namespace

// ---- settings ----

AnalyticsIDs AnalyticsIDs::Load() {
    // Starts with EnableAnalytics false, so both early returns below hand back settings that keep
    // analytics off.
    AnalyticsIDs ids;
    auto asset = engine::Assets::Load<engine::JsonAsset>(kAssetName);
    // A top level that is not a JSON object is treated like a missing asset and gives the same
    // warning.
    if (!asset || !asset->json.is_object()) {
        Debug::LogWarning(std::string("AnalyticsIDs: \"") + kAssetName +
                          "\" not found; analytics stays off");
        return ids;
    }
    auto it = asset->json.find("FlurryIds");
    if (it == asset->json.end() || !it->is_object()) {
        Debug::LogWarning(std::string("AnalyticsIDs: \"") + kAssetName +
                          "\" has no FlurryIds; analytics stays off");
        return ids;
    }
    engine::FieldSource source(
        engine::Assets::FindResourceFile(kAssetName, {".json"}).value_or(kAssetName));
    // A reference, so the reader below fills the ids object that is returned, not a copy.
    AnalyticNetworkInfo& f = ids.FlurryIds;
    engine::FieldReader r(*it, "AnalyticNetworkInfo");
    r("APP_ID", f.APP_ID)("ios_api_key", f.ios_api_key)("android_api_key", f.android_api_key)(
        "EnableAnalytics", f.EnableAnalytics)("IsAnalyticSettingsOpened",
                                              f.IsAnalyticSettingsOpened);
    return ids;
}

// ---- service ----

MorvaneFlurry::MorvaneFlurry(const AnalyticNetworkInfo& info) {
    Debug::Log("MorvaneFlurry: starting the analytics session");
    // Both platforms' keys are handed over, so no platform is chosen here. APP_ID is not passed
    // on.
    platform::Analytics::Instance().Start(engine::Paths::dataDir, info.ios_api_key,
                                          info.android_api_key);
}

void MorvaneFlurry::LogEvent(const std::string& name) {
    platform::Analytics::Instance().LogEvent(name);
}
// The name is the only link between this call and EndLogEvent, so both must be given the same
// text.
void MorvaneFlurry::BeginLogEvent(const std::string& name) {
    platform::Analytics::Instance().BeginLogEvent(name);
}
void MorvaneFlurry::EndLogEvent(const std::string& name) {
    platform::Analytics::Instance().EndLogEvent(name);
}

// ---- manager ----

void MorvaneAnalyticsManager::Init() {
    Debug::Log("onInitFlurrySession");
    // Loaded before the session object is made, because its constructor takes the keys from here.
    _analyticalIds = AnalyticsIDs::Load();
    // flurry stays null when the settings are absent or disable analytics. Log and the two timer
    // methods test for that null, so nothing else has to check the setting.
    if (_analyticalIds.FlurryIds.EnableAnalytics)
        flurry = std::make_unique<MorvaneFlurry>(_analyticalIds.FlurryIds);
}

// Common exit for the untimed events; without a session the finished name is simply dropped.
void MorvaneAnalyticsManager::Log(const std::string& name) {
    if (flurry) flurry->LogEvent(name);
}

void MorvaneAnalyticsManager::OnSessionStarted() { Log("Game Session Started"); }
void MorvaneAnalyticsManager::OnSessionEnded() { Log("Game Session Ended"); }
// The flag closes the name: a saved session gives the mode's text followed by " Mode Started
// True".
void MorvaneAnalyticsManager::OnModeStarted(GameMode mode, bool isSavedSession) {
    Log(ModeName(mode) + " Mode Started " + Flag(isSavedSession));
}
// The number closes the name, so challenge 7 gives the mode's text and " Mode Started 7". Each
// challenge therefore counts as an event of its own.
void MorvaneAnalyticsManager::OnModeStarted(GameMode mode, int challengeID) {
    const std::string text = ModeName(mode) + " Mode Started " + std::to_string(challengeID);
    Debug::LogError(text);
    Log(text);
}
// Both teams and the length go into one name: teams "A" and "B" with 5 overs end in " Mode Started
// with A and B of 5 overs".
void MorvaneAnalyticsManager::OnModeStarted(GameMode mode, const std::string& teamA,
                                            const std::string& teamB, int overs) {
    const std::string text = ModeName(mode) + " Mode Started with " + teamA + " and " + teamB +
                             " of " + std::to_string(overs) + " overs";
    Debug::LogError(text);
    Log(text);
}
void MorvaneAnalyticsManager::OnMatchEnded(GameMode mode, bool isUserWon) {
    Log(ModeName(mode) + " Mode Ended and UserWon is " + Flag(isUserWon));
}
// Differs from the overload above only in bool against int, so the argument's type decides whether
// a win flag or a challenge number is reported.
void MorvaneAnalyticsManager::OnMatchEnded(GameMode mode, int challengeId) {
    Log(ModeName(mode) + " Mode Ended " + std::to_string(challengeId));
}
void MorvaneAnalyticsManager::OnNoOfLevelsReached(int level) {
    Log("Reached Level " + std::to_string(level));
}
void MorvaneAnalyticsManager::OnCoinsValueChanged(int coins) {
    Log("Coins " + std::to_string(coins));
}
void MorvaneAnalyticsManager::OnExperienceChanged(int experience) {
    Log("Experience " + std::to_string(experience));
}
void MorvaneAnalyticsManager::OnTutorialStepStarted(const std::string& kind) {
    Log(kind + " Tutorial Started");
}
void MorvaneAnalyticsManager::OnTutorialStepEnded(const std::string& kind) {
    Log(kind + " Tutorial Ended");
}
// Network comes first, then placement: "net" and "Banner" give "net Banner Ad Started". The
// completed and clicked events keep this order, so the three names differ only in their last word.
void MorvaneAnalyticsManager::OnAdStarted(const std::string& network,
                                          const std::string& placement) {
    Log(network + " " + placement + " Ad Started");
}
void MorvaneAnalyticsManager::OnAdCompleted(const std::string& network,
                                            const std::string& placement) {
    Log(network + " " + placement + " Ad Completed");
}
void MorvaneAnalyticsManager::OnAdClicked(const std::string& network,
                                          const std::string& placement) {
    Log(network + " " + placement + " Ad Clicked");
}
void MorvaneAnalyticsManager::OnNumberOfVideoRequestsSent() { Log("Video Requested"); }
void MorvaneAnalyticsManager::OnSocialShare() { Log("User Shared On Social Media"); }
void MorvaneAnalyticsManager::TypesOfBatsUsed(const std::string& batName) {
    Log(batName + " Equipped");
}
void MorvaneAnalyticsManager::OnPurchaseStarted(const std::string& productId) {
    Log("Purchase Started Product id : " + productId);
}
void MorvaneAnalyticsManager::OnGameMenuLaunch() { Log("Game Menu Launched"); }
void MorvaneAnalyticsManager::OnMenuExit() { Log("Menu Exit"); }
void MorvaneAnalyticsManager::OnStoreOpened() { Log("Store Opened"); }
void MorvaneAnalyticsManager::OnPurchaseEnded() { Log("Purchase Ended"); }
void MorvaneAnalyticsManager::OnNotificationsEnabled() { Log("Notifications Enabled"); }
void MorvaneAnalyticsManager::OnBoosterUsed() { Log("Booster Used"); }
// Does not go through Log, so it tests flurry itself. The timed event's name is the bare mode
// text, which EndGameModeTimer rebuilds from the same mode.
void MorvaneAnalyticsManager::BeginTimerForGameMode(GameMode mode) {
    if (flurry) flurry->BeginLogEvent(ModeName(mode));
}
void MorvaneAnalyticsManager::EndGameModeTimer(GameMode mode) {
    if (flurry) flurry->EndLogEvent(ModeName(mode));
}

// ---- proxy ----

void AnalyticsProxyController::Init() {
    // The manager is made and initialised before the handlers are subscribed, so the first event
    // delivered already finds it.
    manager = std::make_unique<MorvaneAnalyticsManager>();
    manager->Init();
    RegisterEvents();
}

// No event type is named here: the parameter type of each handler decides which event it receives.
// A new handler needs a line here as well as its declaration.
void AnalyticsProxyController::RegisterEvents() {
    subscriptions_.Add(this, &AnalyticsProxyController::OnLevelLoaded);
    subscriptions_.Add(this, &AnalyticsProxyController::OnMatchCompleted);
    subscriptions_.Add(this, &AnalyticsProxyController::OnUIScreen);
    subscriptions_.Add(this, &AnalyticsProxyController::OnSessionControllerReset);
    subscriptions_.Add(this, &AnalyticsProxyController::OnUserProfile);
    subscriptions_.Add(this, &AnalyticsProxyController::OnUserProfileReward);
    subscriptions_.Add(this, &AnalyticsProxyController::OnBattingTutorialState);
    subscriptions_.Add(this, &AnalyticsProxyController::OnBowlingTutorialState);
    subscriptions_.Add(this, &AnalyticsProxyController::OnSetUserEquippedBat);
    subscriptions_.Add(this, &AnalyticsProxyController::OnBuyConsumable);
    subscriptions_.Add(this, &AnalyticsProxyController::OnBuyNonConsumable);
    subscriptions_.Add(this, &AnalyticsProxyController::OnBuySubscription);
    subscriptions_.Add(this, &AnalyticsProxyController::OnAdDisplayStarted);
    subscriptions_.Add(this, &AnalyticsProxyController::OnAdDisplayEnded);
    subscriptions_.Add(this, &AnalyticsProxyController::OnAdClicked);
    subscriptions_.Add(this, &AnalyticsProxyController::OnIsRewardVideoAdAvailable);
    subscriptions_.Add(this, &AnalyticsProxyController::OnShare);
    subscriptions_.Add(this, &AnalyticsProxyController::OnGameSettings);
    subscriptions_.Add(this, &AnalyticsProxyController::OnChallengeCompleted);
}

// Asks the game settings for the mode by raising a query event whose callback stores the answer in
// CurrentGameMode.
void AnalyticsProxyController::ReadCurrentGameMode() {
    GameSettingsEvent read(
        [this](GameSettingsEvent::Pairs& pairs) {
            // One setting is asked for, so the answer is the first pair. An empty answer leaves
            // the mode read earlier in place.
            if (!pairs.empty()) CurrentGameMode = static_cast<GameMode>(pairs[0].val);
        },
        {GameSettingType::GameMode});
    EventAsync(read);
}

// Entering "Game" refreshes the mode and reports a session start; entering "Menu" closes the timer
// of the mode last chosen. Other scenes report nothing.
void AnalyticsProxyController::OnLevelLoaded(LevelLoadedEvent& e) {
    if (!manager || !e.scene) return;
    if (e.scene->name() == "Game") {
        ReadCurrentGameMode();
        manager->OnSessionStarted();
    } else if (e.scene->name() == "Menu" && currentModeForTimer != GameMode::None) {
        // Uses currentModeForTimer and not CurrentGameMode, because the end must carry the name
        // the timer was opened with.
        manager->EndGameModeTimer(currentModeForTimer);
    }
}

void AnalyticsProxyController::OnGameSettings(GameSettingsEvent& e) {
    // ReadCurrentGameMode raises this same event type as a query, so get events are skipped;
    // otherwise a question could be taken for a player's choice.
    if (!manager || e.IsGetEvent() || !e.KeyPairs()) return;
    for (const auto& pair : *e.KeyPairs()) {
        if (pair.key != GameSettingType::GameMode) continue;
        const auto mode = static_cast<GameMode>(pair.val);
        // None opens no timer and leaves currentModeForTimer at the previous mode.
        if (mode != GameMode::None) {
            manager->BeginTimerForGameMode(mode);
            currentModeForTimer = mode;
        }
        // The first GameMode pair settles it, so one settings event opens at most one timer.
        break;
    }
}

void AnalyticsProxyController::OnMatchCompleted(InGameEvents::MatchCompletedEvent& e) {
    if (!manager) return;
    // Refreshed first because the test below depends on it; this relies on the query's callback
    // having run by the time EventAsync returns.
    ReadCurrentGameMode();
    // Only quick play reports its result here; challenges report theirs through
    // OnChallengeCompleted. Absent match data counts as not won.
    if (CurrentGameMode == GameMode::QuickPlay)
        manager->OnMatchEnded(GameMode::QuickPlay,
                              e.matchCompletedData && e.matchCompletedData->isUserWon);
    // Sent for whatever mode was played, as the counterpart of the start reported when the "Game"
    // scene loads.
    manager->OnSessionEnded();
}

void AnalyticsProxyController::OnChallengeCompleted(ChallengeEvents::ChallengeCompletedEvent& e) {
    if (!manager) return;
    // The cast to int selects the challenge overload of OnMatchEnded, and -1 stands for a
    // challenge without data.
    manager->OnMatchEnded(CurrentGameMode, e.challengeData ? int(e.challengeData->Id) : -1);
}

// Reports how the match began, using the mode last read. A saved session is tested first, so a
// resumed challenge is reported as saved and its number is not sent.
void AnalyticsProxyController::OnSessionControllerReset(InGameEvents::SessionControllerReset& e) {
    if (!manager) return;
    if (e.isSavedSession) {
        manager->OnModeStarted(CurrentGameMode, true);
    } else if (e.challengeInfo) {
        // The int cast picks the challenge overload and not the one taking a bool.
        manager->OnModeStarted(CurrentGameMode, int(e.challengeInfo->Id));
        manager->OnNoOfLevelsReached(e.challengeInfo->Id);
    } else {
        // The callbacks write into these locals by reference, so both queries have to be answered
        // before this block ends. A name that is not supplied stays empty in the event text.
        std::string teamA, teamB;
        EventAsync(
            Data::TeamInfo::GetTeamShortName(e.teamA, [&](const std::string& n) { teamA = n; }));
        EventAsync(
            Data::TeamInfo::GetTeamShortName(e.teamB, [&](const std::string& n) { teamB = n; }));
        manager->OnModeStarted(CurrentGameMode, teamA, teamB, e.noOfOvers);
    }
}

// The event covers several user statistics, told apart by keyIndex; those other than experience
// are ignored.
void AnalyticsProxyController::OnUserProfile(UserProfileEvent& e) {
    if (manager && e.keyIndex == static_cast<int>(UserStats::Experience))
        manager->OnExperienceChanged(e.value);
}

// The number sent is the soft currency held in the reward itself; no balance is looked up here.
// Rewards without soft currency send nothing.
void AnalyticsProxyController::OnUserProfileReward(UserProfileRewardEvent& e) {
    if (manager && e.rewardData && e.rewardData->Has(RewardType::SoftCurrency))
        manager->OnCoinsValueChanged(e.rewardData->Get(RewardType::SoftCurrency));
}

// Only the first and last states are reported; steps in between match neither test.
void AnalyticsProxyController::OnBattingTutorialState(BattingTutorialStateEvent& e) {
    if (!manager) return;
    if (e.state == BattingTutorialState::START) manager->OnTutorialStepStarted("Batting");
    if (e.state == BattingTutorialState::COMPLETED) manager->OnTutorialStepEnded("Batting");
}

void AnalyticsProxyController::OnBowlingTutorialState(BowlingTutorialStateEvent& e) {
    if (!manager) return;
    if (e.state == BowlingTutorialState::START) manager->OnTutorialStepStarted("Bowling");
    if (e.state == BowlingTutorialState::COMPLETED) manager->OnTutorialStepEnded("Bowling");
}

// Looks up the bat by its id, because the event name carries the bat's name and the equip event
// brings only the id.
void AnalyticsProxyController::ReportBat() {
    EventAsync(Store::GetBatInformation(
        [this](std::shared_ptr<StoreBat> bat) {
            // manager is tested here because OnSetUserEquippedBat, unlike the other handlers, does
            // not test it before calling. An unknown bat sends nothing.
            if (bat && manager) manager->TypesOfBatsUsed(bat->ItemName);
        },
        CurrentlyEquiptedBatID));
}

void AnalyticsProxyController::OnSetUserEquippedBat(SetUserEquippedBatEvent& e) {
    // Stored before anything else, since ReportBat reads the id from this field.
    CurrentlyEquiptedBatID = e.batID;
    // storeData serves as a sign that the store data was fetched once; later equips go straight to
    // the report.
    if (storeData) {
        ReportBat();
        return;
    }
    EventAsync(Store::GetCompleteStoreData([this](std::shared_ptr<StoreData> data) {
        // A null answer is not stored, so the next equip asks again. The bat is looked up in
        // either case.
        if (data) storeData = std::move(data);
        ReportBat();
    }));
}

// This and the next two handlers report the request to buy, before its outcome is known, and send
// the same event text for all three product kinds.
void AnalyticsProxyController::OnBuyConsumable(PluginEvents::IAP::BuyConsumableProductEvent& e) {
    if (manager) manager->OnPurchaseStarted(e.productID);
}
void AnalyticsProxyController::OnBuyNonConsumable(
    PluginEvents::IAP::BuyNonConsumableProductEvent& e) {
    if (manager) manager->OnPurchaseStarted(e.productID);
}
void AnalyticsProxyController::OnBuySubscription(PluginEvents::IAP::BuySubscritionProductEvent& e) {
    if (manager) manager->OnPurchaseStarted(e.productID);
}

void AnalyticsProxyController::OnAdDisplayStarted(AdDisplayStartedEvent& e) {
    if (manager) manager->OnAdStarted(e.adNetworkName, ToString(e.adPlacementType));
}
void AnalyticsProxyController::OnAdDisplayEnded(AdDisplayEndedEvent& e) {
    // A video that was not shown to its end leaves a started event without a completed one.
    if (manager && e.IsVideoSuccessfullyShown)
        manager->OnAdCompleted(e.adNetworkName, ToString(e.adPlacementType));
}
void AnalyticsProxyController::OnAdClicked(AdClickedEvent& e) {
    if (manager) manager->OnAdClicked(e.adNetworkName, ToString(e.adPlacementType));
}
// The question whether a reward video is available is what counts as a video request.
void AnalyticsProxyController::OnIsRewardVideoAdAvailable(IsRewardVideoAdAvailableEvent&) {
    if (manager) manager->OnNumberOfVideoRequestsSent();
}
void AnalyticsProxyController::OnShare(PluginEvents::Social::Facebook::Share&) {
    if (manager) manager->OnSocialShare();
}
void AnalyticsProxyController::OnUIScreen(UIScreenEvent&) {}

}  // namespace cricket::PluginManager::Social::Analytics
