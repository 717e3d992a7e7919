/*
 * Connects the event bus to the saved profile and the energy regenerator: each handler unpacks one
 * event, passes it to a manager and, for a query, answers through the callback the event carries.
 * Both managers start out null. The profile is built by its init event, and the energy manager
 * follows as soon as both the profile and an energy key are there, whichever event came first.
 * Requests that arrive before their manager exists are dropped, and their callbacks are not
 * called. Equipment resets take two steps: one event sets flags, and the next scene load acts on
 * them.
 */
#include "game/content/UserProfileController.h"

#include "game/base/EventManager.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/core/ControllerRegistry.h"

namespace cricket {

using namespace GameEvents;

namespace {
// The one list of handlers to subscribe; a handler left out of it never receives its event. The
// member pointers differ in type, so f must be a generic callable.
template <class F>
void Each(F&& f) {
    f(&UserProfileController::OnUserProfileInit);
    f(&UserProfileController::OnEnergyManagerInit);
    f(&UserProfileController::OnUserProfile);
    f(&UserProfileController::OnUserProfileGameMode);
    f(&UserProfileController::OnUserProfileReward);
    f(&UserProfileController::OnGetUserStats);
    f(&UserProfileController::OnGetUserStatsGameMode);
    f(&UserProfileController::OnCurrentEnergy);
    f(&UserProfileController::OnUpdateEnergy);
    f(&UserProfileController::OnCheckEnergy);
    f(&UserProfileController::OnGetTimeToRegen);
    f(&UserProfileController::OnGetEquippedBat);
    f(&UserProfileController::OnGetEquippedBall);
    f(&UserProfileController::OnGetEquippedTheme);
    f(&UserProfileController::OnSetEquippedBat);
    f(&UserProfileController::OnSetEquippedBall);
    f(&UserProfileController::OnSetEquippedTheme);
    f(&UserProfileController::OnGetUnlockedItems);
    f(&UserProfileController::OnGetUnlockedItemByID);
    f(&UserProfileController::OnGetItemUnlockState);
    f(&UserProfileController::OnSetUnlockedItem);
    f(&UserProfileController::OnSetUnlockedStorePlayer);
    f(&UserProfileController::OnGetUnlockedStorePlayer);
    f(&UserProfileController::OnLoadEquippedItems);
    f(&UserProfileController::OnEquippedItemForOneMatch);
    f(&UserProfileController::OnGetEquippedItemForOneMatch);
    f(&UserProfileController::OnResetEquippedItemOnNextLevelLoad);
    f(&UserProfileController::OnLoadScene);
}
}  // namespace

void UserProfileController::RegisterEvents() {
    Each([this](auto fn) { subscriptions_.Add(this, fn); });
}

void UserProfileController::UnRegisterEvents() { subscriptions_.Clear(); }

void UserProfileController::Update() {
    if (energyManager) energyManager->Update();
}

// Handlers are unsubscribed first, so no bus event can reach them while the profile is being
// destroyed.
void UserProfileController::Release() {
    UnRegisterEvents();
    profileManager.reset();
}

// Does nothing unless there is a profile, a key of 0 or more and no manager yet, so either init
// handler may call it in any order. The starting energy is the saved statistic at energyKey, and a
// key outside the table gives 0.
void UserProfileController::MakeEnergyManager() {
    if (energyManager || !profileManager || energyKey < 0) return;
    energyManager = std::make_unique<EnergyManager>(profileManager->GetPlayerDataForKey(energyKey));
}

void UserProfileController::OnUserProfileInit(UserProfileInitEvent& e) {
    // A repeated init event is ignored, which keeps the loaded profile and any unsaved one-match
    // choices.
    if (profileManager) return;
    profileManager = std::make_unique<UserProfileManager>(e.userStatsType, e.gameModeEnumType,
                                                          e.modeSpecificStatsType);
    // The profile's constructor has already loaded the statistics, so the starting energy can be
    // read here. The unlocked and equipped items are not loaded by it and need the three calls
    // below.
    MakeEnergyManager();
    profileManager->LoadUserUnlockedItems();
    profileManager->LoadUserEquippedItems();
    profileManager->LoadUnlockedStorePlayer();
}

void UserProfileController::OnEnergyManagerInit(EnergyManagerInitEvent& e) {
    if (!profileManager) {
        // With no profile to read from, only the key is remembered; OnUserProfileInit then builds
        // the manager.
        energyKey = e.energyKey;
        return;
    }
    // Once the manager exists, a later event cannot change the key.
    if (energyManager) return;
    energyKey = e.energyKey;
    MakeEnergyManager();
}

void UserProfileController::OnUserProfile(UserProfileEvent& e) {
    if (!profileManager) return;
    // SetplayerData saves the profile itself, so no save follows.
    profileManager->SetplayerData(e.keyIndex, e.value, e.replaceExistingValue);
}

void UserProfileController::OnUserProfileGameMode(UserProfileGameModeEvent& e) {
    if (!profileManager) return;
    // Unlike SetplayerData, this changes the cell in memory only, hence the explicit save after
    // it.
    profileManager->SetGameModeSpecificData(e.gameMode, e.keyIndex, e.value,
                                            e.replaceExistingValue);
    // Played and won counts are saved as they change.
    profileManager->SaveCurrentProfile();
}

void UserProfileController::OnUserProfileReward(UserProfileRewardEvent& e) {
    if (!profileManager || !e.rewardData) return;
    for (const auto& [type, amount] : e.rewardData->rewardValData) {
        // Energy goes to the regenerator because SetplayerRewardData ignores every type but
        // SoftCurrency. With no energy manager, an energy reward is skipped.
        if (type == RewardType::Energy) {
            if (energyManager) energyManager->AddEnergy(amount);
        } else {
            profileManager->SetplayerRewardData(type, amount);
        }
    }
    // One save after the loop covers all the rewards of the event.
    profileManager->SaveCurrentProfile();
}

void UserProfileController::OnGetUserStats(GetUserStatsEvent& e) {
    if (!profileManager || !e.KeyPairs()) return;
    // The values are written into the event's own list, so they are filled in even without a
    // callback. An unknown key reads as 0.
    for (auto& pair : *e.KeyPairs())
        pair.val = profileManager->GetPlayerDataForKey(static_cast<int>(pair.key));
    if (e.Callback()) e.Callback()(*e.KeyPairs());
}

void UserProfileController::OnGetUserStatsGameMode(GetUserStatsGameModeEvent& e) {
    if (!profileManager || !e.callback) return;
    // An empty list stands for "every mode".
    auto values = profileManager->GetGameModeDataForKey(e.keyIndex,
                                                        e.gameMode.empty() ? nullptr : &e.gameMode);
    // values is a local, so the callback must copy whatever it wants to keep.
    e.callback(&values);
}

void UserProfileController::OnCurrentEnergy(EnergyManagerCurrentEnergy& e) {
    if (!profileManager || !energyManager || !e.callback) return;
    e.callback(energyManager->remainingEnergy());
}

void UserProfileController::OnUpdateEnergy(UpdateEnergyEvent& e) {
    if (!profileManager || !energyManager) return;
    // The sign picks the direction: 5 adds 5, and -3 consumes 3. Zero takes the second branch and
    // consumes 0.
    if (e.energy > 0)
        energyManager->AddEnergy(e.energy);
    else
        energyManager->ConsumeEnergy(-e.energy);
}

void UserProfileController::OnCheckEnergy(CheckEnergyBeforeDelegateInvokeEvent& e) {
    if (!profileManager || !energyManager) return;
    // Checking and spending are one step, and the energy is spent before the action runs. With 5
    // left and 3 required, 3 is consumed and the action gets true; with 2 left, nothing is
    // consumed and it gets false.
    bool ok = energyManager->remainingEnergy() >= e.requiredEnergy;
    if (ok) energyManager->ConsumeEnergy(e.requiredEnergy);
    if (e.actionToInvoke) e.actionToInvoke(ok);
}

void UserProfileController::OnGetTimeToRegen(Energy::GetTimeToRegen& e) {
    if (!profileManager || !energyManager || !e.callback) return;
    e.callback(static_cast<float>(energyManager->remainingEnergy()),
               energyManager->GetTimeToRegen());
}

void UserProfileController::OnGetEquippedBat(GetUserEquippedBatEvent& e) {
    if (profileManager && e.callback) e.callback(profileManager->EquippedBatID());
}

void UserProfileController::OnGetEquippedBall(GetUserEquippedBallEvent& e) {
    if (profileManager && e.callback) e.callback(profileManager->EquippedBallID());
}

void UserProfileController::OnGetEquippedTheme(GetUserEquippedThemeEvent& e) {
    if (profileManager && e.callback) e.callback(profileManager->EquippedTheme());
}

void UserProfileController::OnSetEquippedBat(SetUserEquippedBatEvent& e) {
    if (!profileManager) return;
    profileManager->EquipBat(e.batID, e.isForOneMatch);
    // A one-match bat is not written, so the next LoadUserEquippedItems brings back the permanent
    // one.
    if (!e.isForOneMatch) profileManager->SaveUserEquippedItems();
}

void UserProfileController::OnSetEquippedBall(SetUserEquippedBallEvent& e) {
    if (!profileManager) return;
    profileManager->EquipBall(e.ballID, e.isForOneMatch);
    if (!e.isForOneMatch) profileManager->SaveUserEquippedItems();
}

void UserProfileController::OnSetEquippedTheme(SetUserEquippedThemeEvent& e) {
    if (!profileManager) return;
    // With an argument this overload sets the theme. A theme has no one-match form, so it is saved
    // every time.
    profileManager->EquippedTheme(e.themeID);
    profileManager->SaveUserEquippedItems();
}

void UserProfileController::OnGetUnlockedItems(GetUserUnlockedItemEvent& e) {
    // The callback gets a pointer and not a copy, so it must not be kept beyond the life of
    // profileManager.
    if (profileManager && e.callback) e.callback(&profileManager->GetUserUnlockedItemList());
}

void UserProfileController::OnGetUnlockedItemByID(GetUserUnlockedItemEventByID& e) {
    if (profileManager && e.callback) e.callback(profileManager->IsItemUnlocked(e.ID));
}

void UserProfileController::OnGetItemUnlockState(GetItemUnlockStateEvent& e) {
    if (profileManager && e.callback) e.callback(profileManager->IsItemUnlocked(e.itemID));
}

void UserProfileController::OnSetUnlockedItem(SetUserUnlockedItemEvent& e) {
    if (!profileManager) return;
    // This only adds the id in memory, and an id already present is not added again; the save
    // below writes the list.
    profileManager->SetUserUnlockedItem(e.itemID);
    profileManager->SaveUserUnlockedItem();
}

void UserProfileController::OnSetUnlockedStorePlayer(SetUnlockedStorePlayerEvent& e) {
    if (!profileManager) return;
    // Store players have their own list and save key, apart from the unlocked items.
    profileManager->SetUnlockedStorePlayer(e.itemID);
    profileManager->SaveUnlockedStorePlayer();
}

void UserProfileController::OnGetUnlockedStorePlayer(GetUnlockedStorePlayerEvent& e) {
    if (profileManager && e.callback) e.callback(&profileManager->GetUnlockedStorePlayerList());
}

void UserProfileController::OnLoadEquippedItems(LoadEquippedItems&) {
    // Reloading also undoes one-match choices: bat and ball return to their stored ids, and
    // stadium and over go back to 0.
    if (profileManager) profileManager->LoadUserEquippedItems();
}

void UserProfileController::OnEquippedItemForOneMatch(EquippedItemForOneMatchEvent& e) {
    if (!profileManager) return;
    // These three choices are handed over without a save; other categories are ignored.
    switch (e.categoryType) {
        case StoreCategoryType::StoreOver:
            profileManager->EquippedOver(e.itemID);
            break;
        case StoreCategoryType::StorePlayer:
            profileManager->EquippedPlayer(e.itemID);
            break;
        case StoreCategoryType::StoreStadium:
            profileManager->EquippedStadium(e.itemID);
            break;
        default:
            break;
    }
}

void UserProfileController::OnGetEquippedItemForOneMatch(GetEquippedItemForOneMatchEvent& e) {
    // Here itemID is the callback that receives the id, while in the setting event above it is the
    // id itself. A category not listed below gets no call.
    if (!profileManager || !e.itemID) return;
    switch (e.categoryType) {
        case StoreCategoryType::StoreOver:
            e.itemID(profileManager->EquippedOver());
            break;
        case StoreCategoryType::StoreStadium:
            e.itemID(profileManager->EquippedStadium());
            break;
        case StoreCategoryType::StorePlayer:
            e.itemID(profileManager->EquippedPlayer());
            break;
        default:
            break;
    }
}

void UserProfileController::OnResetEquippedItemOnNextLevelLoad(
    ResetEquippedItemOnNextLevelLoadEvent& e) {
    if (!profileManager) return;
    auto& p = *profileManager;
    // Only the flags change here; OnLoadScene does the reset when the next scene loads.
    p.ResetEquippedBatOnLevelLoad(e.reset);
    p.ResetEquippedBallOnLevelLoad(e.reset);
    p.ResetEquippedThemeOnLevelLoad(e.reset);
    p.ResetEquippedplayerOnLevelLoad(e.reset);
    p.ResetEquippedStadiumOnLevelLoad(e.reset);
    p.ResetEquippedOverOnLevelLoad(e.reset);
}

void UserProfileController::OnLoadScene(LoadSceneEvent&) {
    if (!profileManager) return;
    auto& p = *profileManager;
    // Each getter and setter pair shares one overloaded name, and the parameter types of this
    // lambda pick the right overload.
    auto take = [&](bool (UserProfileManager::*get)() const,
                    void (UserProfileManager::*set)(bool)) {
        // The flag is cleared before reloading, so one request resets at one scene load only. The
        // reload covers bat, ball, theme, stadium and over together, so with several flags set it
        // just runs again.
        if (!(p.*get)()) return;
        (p.*set)(false);
        p.LoadUserEquippedItems();
    };
    take(&UserProfileManager::ResetEquippedBatOnLevelLoad,
         &UserProfileManager::ResetEquippedBatOnLevelLoad);
    take(&UserProfileManager::ResetEquippedBallOnLevelLoad,
         &UserProfileManager::ResetEquippedBallOnLevelLoad);
    take(&UserProfileManager::ResetEquippedThemeOnLevelLoad,
         &UserProfileManager::ResetEquippedThemeOnLevelLoad);
    take(&UserProfileManager::ResetEquippedStadiumOnLevelLoad,
         &UserProfileManager::ResetEquippedStadiumOnLevelLoad);
    take(&UserProfileManager::ResetEquippedOverOnLevelLoad,
         &UserProfileManager::ResetEquippedOverOnLevelLoad);
    // This flag cannot go through take, because it reloads the list of unlocked store players and
    // not the equipped ids.
    if (p.ResetEquippedplayerOnLevelLoad()) {
        p.ResetEquippedplayerOnLevelLoad(false);
        p.LoadUnlockedStorePlayer();
    }
}

}  // namespace cricket
