/*
 * Declares a controller whose work is driven by bus events, with a separate handler for each event
 * type. Initialize only subscribes the handlers; the two managers are built later by the init
 * events, so code that uses them directly must allow for null. Update must be called regularly for
 * energy to regenerate, and Release ends the subscriptions and drops the profile.
 */
#pragma once
// Fifth application controller: owns the saved profile and the energy regenerator and answers
// every profile, energy, equipment and unlock request on the bus.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/content/EnergyManager.h"
#include "game/content/UserProfileManager.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

class UserProfileController : public IController {
public:
    // Index of the statistic that holds the saved energy; -1 means that no init event has named it
    // yet, and a negative key builds no manager.
    int energyKey = -1;
    // Null until UserProfileInitEvent arrives, and again after Release.
    std::unique_ptr<UserProfileManager> profileManager;
    // Built at most once, and only when profileManager exists, since its starting value is read
    // from there.
    std::unique_ptr<EnergyManager> energyManager;

    void Initialize() override { RegisterEvents(); }
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnUserProfileInit(GameEvents::UserProfileInitEvent& e);
    void OnEnergyManagerInit(GameEvents::EnergyManagerInitEvent& e);
    void OnUserProfile(GameEvents::UserProfileEvent& e);
    void OnUserProfileGameMode(GameEvents::UserProfileGameModeEvent& e);
    void OnUserProfileReward(GameEvents::UserProfileRewardEvent& e);
    void OnGetUserStats(GameEvents::GetUserStatsEvent& e);
    void OnGetUserStatsGameMode(GameEvents::GetUserStatsGameModeEvent& e);
    void OnCurrentEnergy(GameEvents::EnergyManagerCurrentEnergy& e);
    void OnUpdateEnergy(GameEvents::UpdateEnergyEvent& e);
    void OnCheckEnergy(GameEvents::CheckEnergyBeforeDelegateInvokeEvent& e);
    void OnGetTimeToRegen(GameEvents::Energy::GetTimeToRegen& e);
    void OnGetEquippedBat(GameEvents::GetUserEquippedBatEvent& e);
    void OnGetEquippedBall(GameEvents::GetUserEquippedBallEvent& e);
    void OnGetEquippedTheme(GameEvents::GetUserEquippedThemeEvent& e);
    void OnSetEquippedBat(GameEvents::SetUserEquippedBatEvent& e);
    void OnSetEquippedBall(GameEvents::SetUserEquippedBallEvent& e);
    void OnSetEquippedTheme(GameEvents::SetUserEquippedThemeEvent& e);
    void OnGetUnlockedItems(GameEvents::GetUserUnlockedItemEvent& e);
    void OnGetUnlockedItemByID(GameEvents::GetUserUnlockedItemEventByID& e);
    void OnGetItemUnlockState(GameEvents::GetItemUnlockStateEvent& e);
    void OnSetUnlockedItem(GameEvents::SetUserUnlockedItemEvent& e);
    void OnSetUnlockedStorePlayer(GameEvents::SetUnlockedStorePlayerEvent& e);
    void OnGetUnlockedStorePlayer(GameEvents::GetUnlockedStorePlayerEvent& e);
    void OnLoadEquippedItems(GameEvents::LoadEquippedItems& e);
    void OnEquippedItemForOneMatch(GameEvents::EquippedItemForOneMatchEvent& e);
    void OnGetEquippedItemForOneMatch(GameEvents::GetEquippedItemForOneMatchEvent& e);
    // Only marks what to reset; OnLoadScene carries it out.
    void OnResetEquippedItemOnNextLevelLoad(GameEvents::ResetEquippedItemOnNextLevelLoadEvent& e);
    void OnLoadScene(GameEvents::LoadSceneEvent& e);

private:
    // Called from both init handlers; the call that finds profile and key present builds the
    // manager.
    void MakeEnergyManager();

private:
    // Holds every subscription made by RegisterEvents, so a single Clear ends them all.
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
