#pragma once
// Eighth application controller: owns the store manager and answers the store queries; keeps
// the players a reward video lent to the custom squad for one match, the squad as it stands
// apart from those loans, and the opponents recently played online.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/content/StoreManager.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"

namespace cricket {

class StoreController : public IController {
public:
    static constexpr const char* PLAYERUNLOCK_ON_VIDEO = "PLAYERUNLOCK_ON_VIDEO";
    static constexpr const char* ORIGINAL_CUSTOM_TEAM = "ORIGINAL_CUSTOM_TEAM";
    static constexpr const char* MULTIPLAYER_FRIEND_DETAILS = "MULTIPLAYER_FRIEND_DETAILS";
    static constexpr int kCustomTeam = 12;
    static constexpr size_t kMaxFriends = 100;

    std::unique_ptr<StoreManager> storeManager;
    std::vector<std::string> customactivePlayersInMyTeam;
    std::map<std::string, std::vector<std::string>> requestsList;

    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnDataInitializationDone(GameEvents::DataInitializationDoneEvent& e);
    void OnCheckStoreInitStatus(GameEvents::Data::StoreInfo::CheckStoreInitStatusEvent& e);
    void OnGetStoreCategories(GameEvents::Store::GetStoreCategories& e);
    void OnGetCategoryWithSubCategoryType(
        GameEvents::Store::GetStoreCategoryWithSubCategoryType& e);
    void OnGetStoreSubCategoryPlayers(GameEvents::Store::GetStoreSubCategoryPlayers& e);
    void OnGetCompleteStoreData(GameEvents::Store::GetCompleteStoreData& e);
    void OnGetStorePlayerItemInformation(GameEvents::Store::GetStorePlayerItemInformation& e);
    void OnGetBatInformation(GameEvents::Store::GetBatInformation& e);
    void OnGetStoreImage(GameEvents::Store::GetStoreImage& e);
    void OnGetGameCombo(GameEvents::Store::GetGameComboEvent& e);
    void OnGetIAPInformation(GameEvents::Store::GetIAPInformation& e);
    void OnRequestIAPStatus(GameEvents::Store::RequestIAPStatusEvent& e);
    void OnCreditUserWithIAPReward(GameEvents::Store::CreditUserWithIAPReward& e);
    void OnUnlockPlayerForOneMatch(GameEvents::Store::UnlockPlayerForOneMatch& e);
    void OnSaveOriginalCustomPlayerList(GameEvents::Store::SaveOriginalCustomPlayerList& e);
    void OnRefreshUnlockedPlayersForOneMatch(
        GameEvents::Store::RefreshUnlockedPlayersForOneMatch& e);
    void OnSaveFriendDetails(GameEvents::Store::SavePlayedWithMultiplayerFriendDetails& e);
    void OnRemoveFriendDetails(GameEvents::Store::RemovePlayedWithMultiplayerFriendDetails& e);
    void OnGetFriendDetails(GameEvents::Store::GetPlayedWithMultiplayerFriendDetails& e);

    // Field escaping of the opponents record: "%" "-" and "," become "%25" "%2D" "%2C"; texts
    // without "%" read back as they stand, as older records do.
    static std::string EscapeField(const std::string& text);
    // The id, name, picture address and experience of one played-with entry, escaped or of
    // the older unescaped form; empty for an entry of too few fields.
    static std::vector<std::string> SplitFriendEntry(const std::string& entry);
    static std::string UnescapeField(const std::string& text);
    // The opponent id with the product word and the character before it cut out.
    static std::string CutProductWord(const std::string& id);

private:
    void ReadSquad();
    // False when the record is empty.
    bool RebuildRequestsList(const std::string& record);

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
