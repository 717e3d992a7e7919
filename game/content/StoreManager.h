#pragma once
// The in-memory store catalogue of a run: a private copy of the catalogue asset, the categories
// indexed by the item kinds they hold, the bat images, the parsed combo packs, and the
// real-money purchases and owned subscriptions applied to the rows' unlock state.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/StoreData.h"
#include "game/events/ProfileEvents.h"

namespace engine {
struct SpriteData;
}

namespace cricket {

class GameCombo {
public:
    std::string Name;
    std::map<StoreCategoryType, std::vector<std::string>> combos;
};

class StoreManager {
public:
    // Product ids of real-money non-consumables and subscriptions bought on this device.
    static constexpr const char* kOwnedProductsKey = "IAPOwnedProducts";

    using CategoryMap = GameEvents::Store::GetStoreCategoryWithSubCategoryType::Map;
    using ComboMap = GameEvents::Store::GetGameComboEvent::Map;

    StoreManager();

    bool IsInitialized() const { return storeData != nullptr; }
    std::vector<std::shared_ptr<StoreCategory>>& GetStoreCategories() { return storeCategory; }
    CategoryMap& GetStoreCategoryWithSubCategory() { return storeDataDictonary; }
    std::vector<std::shared_ptr<StorePlayer>>& GetStoreSubCategoryPlayers() { return storePlayer; }
    std::vector<std::shared_ptr<StoreBat>>& GetStoreSubCategoryBats() { return storeBats; }
    std::vector<std::shared_ptr<StoreBall>>& GetStoreSubCategoryBalls() { return storeBall; }
    std::vector<std::shared_ptr<StoreTheme>>& GetStoreSubCategoryTheme() { return storeTheme; }
    std::vector<std::shared_ptr<StoreEnergyPack>>& GetStoreSubCategoryEnergyPack() {
        return storeEnergyPack;
    }
    std::vector<std::shared_ptr<StoreCoin>>& GetStoreSubCategoryCoin() { return storeCoin; }
    std::vector<std::shared_ptr<StoreLeagues>>& GetStoreLeagues() { return storeLeagues; }
    std::shared_ptr<StoreData> GetCompleteStoreData() { return storeData; }
    std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> GetIAPList() { return storeIAP; }
    ComboMap& GetGameCombo() { return storeGameCombos; }

    std::shared_ptr<StorePlayer> GetStorePlayerinformation(int itemID) const;
    std::shared_ptr<StoreBat> GetStoreBatInformation(int itemID) const;
    std::shared_ptr<StoreBall> GetStoreBallinformation(int itemID) const;
    std::shared_ptr<const engine::SpriteData> GetStoreImage(const std::string& name) const;

    void RequestIAPStatus();
    void CreditUserWithIAPReward(const std::string& productId);

    // "StorePlayer" and the other combo category names; None for any other text.
    static StoreCategoryType ComboCategory(const std::string& name);

private:
    void Load(std::shared_ptr<StoreData> asset);
    void BuildCategoryMap();
    void ReadStoreCombo();
    void CheckSubscriptions();
    // Unlocks the rows of a category matching `reward` (every row for 0, none when negative);
    // with `deliver` the profile is told of each unlocked item. False for a category without
    // unlockable rows.
    bool UnlockRows(StoreCategoryType category, int reward, bool deliver);
    void ApplyOwnedProducts();
    void RememberOwned(const std::string& productId);

    CategoryMap storeDataDictonary;
    std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> storeIAP;
    std::shared_ptr<StoreData> storeData;
    ComboMap storeGameCombos;
    std::vector<std::shared_ptr<StoreCategory>> storeCategory;
    std::vector<std::shared_ptr<StorePlayer>> storePlayer;
    std::vector<std::shared_ptr<StoreBat>> storeBats;
    std::vector<std::shared_ptr<StoreBall>> storeBall;
    std::vector<std::shared_ptr<StoreTheme>> storeTheme;
    std::vector<std::shared_ptr<StoreEnergyPack>> storeEnergyPack;
    std::vector<std::shared_ptr<StoreCoin>> storeCoin;
    std::vector<std::shared_ptr<StoreChat>> storeChat;
    std::vector<std::shared_ptr<StoreIAPProduct>> storeIAPProducts;
    std::vector<std::shared_ptr<StoreStadium>> storeStadiums;
    std::vector<std::shared_ptr<StoreTournament>> storeTournaments;
    std::vector<std::shared_ptr<StoreRevive>> storeRevives;
    std::vector<std::shared_ptr<StoreOver>> storeOvers;
    std::vector<std::shared_ptr<StoreGameMode>> storeGameMode;
    std::vector<std::shared_ptr<StoreCombo>> storeCombos;
    std::vector<std::shared_ptr<StoreChallenge>> storeChallenges;
    std::vector<std::shared_ptr<StoreLeagues>> storeLeagues;
    std::vector<std::shared_ptr<const engine::SpriteData>> storeSprites;
};

}  // namespace cricket
