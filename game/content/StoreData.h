/*
 * Defines the records of the store catalogue and the asset that holds them. Item kinds derive from
 * one common row and override Read when they have fields of their own; categories and real-money
 * products stand apart with plain Read methods. Items point to their category by number, and
 * products name the kind and the item they unlock, so the links are resolved by searching the
 * lists. StoreDataContainer loads the asset, and StoreManager takes a Clone before it changes any
 * row.
 */
#pragma once
// The store catalogue, the data asset "StoreData/StoreData" (also the first StoreData asset of
// the "StoreData" bundle): the categories and one list per item kind, every row sharing the
// common item record.
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

// Tells which list an item or product belongs to. For products it also decides how StoreManager
// credits them: coin, energy and revive pay an amount, while the kinds handled by its UnlockRows
// open rows.
enum class StoreCategoryType : int {
    None = 0,
    StoreBat = 1,
    StoreTheme = 2,
    StoreEnergy = 3,
    StoreCoin = 4,
    StoreChat = 5,
    StoreOver = 6,
    StoreLeagues = 7,
    StorePlayer = 8,
    StoreBall = 9,
    StoreStadium = 10,
    StoreTournament = 11,
    StoreRevive = 12,
    StoreGameMode = 13,
    StoreCombo = 14,
    StoreChallenge = 15,
};
template <>
struct EnumTable<StoreCategoryType> {
    // The array size has to follow the enum. Too many entries do not compile, but too few do, and
    // the rest are then filled with None and an empty name.
    static constexpr std::array<std::pair<StoreCategoryType, std::string_view>, 16> entries{{
        {StoreCategoryType::None, "None"},
        {StoreCategoryType::StoreBat, "StoreBat"},
        {StoreCategoryType::StoreTheme, "StoreTheme"},
        {StoreCategoryType::StoreEnergy, "StoreEnergy"},
        {StoreCategoryType::StoreCoin, "StoreCoin"},
        {StoreCategoryType::StoreChat, "StoreChat"},
        {StoreCategoryType::StoreOver, "StoreOver"},
        {StoreCategoryType::StoreLeagues, "StoreLeagues"},
        {StoreCategoryType::StorePlayer, "StorePlayer"},
        {StoreCategoryType::StoreBall, "StoreBall"},
        {StoreCategoryType::StoreStadium, "StoreStadium"},
        {StoreCategoryType::StoreTournament, "StoreTournament"},
        {StoreCategoryType::StoreRevive, "StoreRevive"},
        {StoreCategoryType::StoreGameMode, "StoreGameMode"},
        {StoreCategoryType::StoreCombo, "StoreCombo"},
        {StoreCategoryType::StoreChallenge, "StoreChallenge"},
    }};
};

// Zero means Unlocked, so a zeroed value is not a locked item; that is why the records below name
// Locked as their starting state.
enum class StoreItemState : int { Unlocked = 0, Locked = 1, Equipped = 2, Consumed = 3 };
template <>
struct EnumTable<StoreItemState> {
    static constexpr std::array<std::pair<StoreItemState, std::string_view>, 4> entries{{
        {StoreItemState::Unlocked, "Unlocked"},
        {StoreItemState::Locked, "Locked"},
        {StoreItemState::Equipped, "Equipped"},
        {StoreItemState::Consumed, "Consumed"},
    }};
};

// A heading of the store. It holds no items itself; rows refer to it by number.
class StoreCategory {
public:
    std::string Category;
    std::string SubCategory;
    // The value that the ParentCategoryID of item rows is compared with.
    int CategoryID = 0;
    std::string CategoryImageURL;

    // The common row of every item kind.
    class StoreSubCategory {
    public:
        virtual ~StoreSubCategory() = default;
        // Rows of one kind may name different categories, and StoreManager then lists the kind
        // under each of them.
        int ParentCategoryID = 0;
        StoreCategoryType SubCategoryType = StoreCategoryType::None;
        std::string SubCategoryName;
        std::string ItemName;
        // Looked up within the list of one kind, so a bat and a ball may share a number. Product
        // rewards use 0 for the whole list, so an item with id 0 cannot be unlocked singly by a
        // product.
        int ItemID = 0;
        int LevelRequired = 0;
        int Price = 0;
        // StoreManager sets this to Unlocked in its own copy of the catalogue when a product
        // covers the row.
        StoreItemState State = StoreItemState::Locked;
        StoreItemType ItemType = StoreItemType::None;
        std::string ImageURL;
        std::string Description;
        StoreItemPurchaseMode PurchaseMode = StoreItemPurchaseMode::None;
        SoftCurrencyType SoftCurrencytype = SoftCurrencyType::none;
        std::string PurchaseDescription;
        std::string SubCategoryImageURL;
        // Names of the fields of the row's data that did not read (empty for a sound row).
        std::string unreadable;

        // Reads the common fields; the names of unreadable fields are appended to `bad`.
        virtual void Read(const nlohmann::json& j, std::string& bad);
    };

    // Not virtual, and separate from the Read of the item rows nested above.
    void Read(const nlohmann::json& j, std::string& bad);
};

using StoreSubCategory = StoreCategory::StoreSubCategory;

class StorePlayer : public StoreSubCategory {
public:
    // Separate from ItemID: a product reward is matched against ItemID, but the unlock event for a
    // player carries this number.
    int PlayerId = 0;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreBat : public StoreSubCategory {
public:
    int ShotTiming = 0;
    int ShotPower = 0;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreBall : public StoreSubCategory {
public:
    int BallSwing = 0;
    int BallBounce = 0;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
// Adds no fields, so the inherited Read covers it; the type of its own keeps its list distinct
// from the others.
class StoreTheme : public StoreSubCategory {};
class StoreEnergyPack : public StoreSubCategory {
public:
    int EnergyValue = 0;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreCoin : public StoreSubCategory {
public:
    int Coins = 0;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreChat : public StoreSubCategory {
public:
    std::string Chat;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreStadium : public StoreSubCategory {};
class StoreTournament : public StoreSubCategory {};
class StoreOver : public StoreSubCategory {};
class StoreGameMode : public StoreSubCategory {};
class StoreChallenge : public StoreSubCategory {};
class StoreLeagues : public StoreSubCategory {
public:
    bool IsAvailable = false;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreRevive : public StoreSubCategory {
public:
    int ReviveValue = 0;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreCombo : public StoreSubCategory {
public:
    // Comma-separated parts of a kind name, "=" and item ids joined by "_", for example
    // "StoreBat=3_4,StorePlayer=7". StoreManager::ReadStoreCombo takes it apart.
    std::string Combo;
    void Read(const nlohmann::json& j, std::string& bad) override;
};
class StoreInApp : public StoreSubCategory {
public:
    std::string reward;
};

// A real-money product row. `Reward` is an amount for coin products and an item id for
// unlocking products (0: every item of the category).
class StoreIAPProduct {
public:
    std::string ItemName;
    // Compared with the itemSpecID of the store plugin's products and with the ids in the saved
    // owned list. Several rows may carry the same id, and a purchase then credits each of them.
    std::string SpecificID;
    // The member has the name of its type and hides it inside the class, so the type has to be
    // written with its namespace.
    cricket::StoreCategoryType StoreCategoryType = cricket::StoreCategoryType::None;
    StoreItemType ItemType = StoreItemType::None;
    // A negative value unlocks nothing.
    int Reward = 0;
    void Read(const nlohmann::json& j, std::string& bad);
};

class StoreData : public DataAssetBase {
public:
    static constexpr const char* kPath = "StoreData/StoreData";
    static constexpr const char* kTypeName = "StoreData";
    static constexpr const char* kBundle = "StoreData";

    // Rows are shared pointers, so copying a list copies the pointers and both lists see a change
    // to a row. Clone is the way to get separate rows.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    // The element types are qualified because some members, such as this one, have the same name
    // as their type. Each list also needs a line in ReadJson and in Clone.
    List<cricket::StoreCategory> StoreCategory;
    List<cricket::StorePlayer> StorePlayers;
    List<cricket::StoreBat> StoreBats;
    List<cricket::StoreBall> StoreBalls;
    List<cricket::StoreTheme> StoreThemes;
    List<cricket::StoreEnergyPack> StoreEnergyPacks;
    List<cricket::StoreCoin> StoreCoins;
    List<cricket::StoreChat> StoreChat;
    List<cricket::StoreIAPProduct> StoreIAPProducts;
    List<cricket::StoreStadium> StoreStadiums;
    List<cricket::StoreTournament> StoreTournaments;
    List<cricket::StoreRevive> StoreRevives;
    List<cricket::StoreOver> StoreOvers;
    List<cricket::StoreGameMode> StoreGameModes;
    List<cricket::StoreLeagues> StoreLeagues;
    List<cricket::StoreCombo> StoreCombos;
    List<cricket::StoreChallenge> StoreChallenges;

    // A deep copy: rows of the copy can change without touching this asset.
    std::shared_ptr<StoreData> Clone() const;

protected:
    // Fills the lists even when it returns false; `error` then names what could not be read.
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

// Component on a store item card: the values the store screen fills in.
class StoreItemData : public engine::Component {
public:
    int itemID = 0;
    // A float here, while the catalogue row keeps its Price as a whole number.
    float itemPrice = 0.0f;
    StoreCategoryType itemCategoryType = StoreCategoryType::None;
    StoreItemType itemType = StoreItemType::None;
    StoreItemPurchaseMode itemPurchaseMode = StoreItemPurchaseMode::None;
    SoftCurrencyType softCurrencytype = SoftCurrencyType::none;
    StoreItemState itemState = StoreItemState::Locked;
    int ParentCategoryID = 0;
};

}  // namespace cricket
