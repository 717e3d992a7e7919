/*
 * Keeps a working copy of the store catalogue and unlocks its rows according to what the player
 * has bought. The constructor asks for the catalogue and Load clones it, indexes kinds by
 * category, parses the combos and replays the saved purchases. RequestIAPStatus brings in the
 * plugin's product list and replays them again, so either answer may come first. A purchase goes
 * through CreditUserWithIAPReward, which pays an amount or unlocks rows and records lasting
 * products for the next replay.
 */
#include "game/content/StoreManager.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "engine/log/Debug.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents;

namespace {

// Every row of the list whose id matches `reward` (all for 0, none when negative) is unlocked;
// `each` hears every unlocked row.
template <class T, class F>
void UnlockMatching(std::vector<std::shared_ptr<T>>& rows, int reward, F&& each) {
    // With reward 7 every row of id 7 is unlocked, duplicates included; with 0 the whole list is,
    // and with -1 nothing.
    if (reward < 0) return;
    for (auto& r : rows)
        if (r && (reward == 0 || r->ItemID == reward)) {
            // Set before the callback, so `each` sees the row already unlocked, whatever state it
            // had.
            r->State = StoreItemState::Unlocked;
            each(*r);
        }
}

template <class T>
bool HasParent(const std::vector<std::shared_ptr<T>>& rows, int categoryID) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& r) { return r && r->ParentCategoryID == categoryID; });
}

template <class T>
std::shared_ptr<T> LastWithId(const std::vector<std::shared_ptr<T>>& rows, int id) {
    // The loop does not stop at a match, so the last duplicate wins: for ids 4, 9, 4 and a search
    // for 4 the third row is returned. Null means no match.
    std::shared_ptr<T> found;
    for (const auto& r : rows)
        if (r && r->ItemID == id) found = r;
    return found;
}

}  // namespace

// Maps a kind name from a combo text to its category. The comparison is exact, and the leagues key
// begins with a small letter, so "StoreLeagues" gives None like any unknown name.
StoreCategoryType StoreManager::ComboCategory(const std::string& name) {
    static const std::pair<const char*, StoreCategoryType> kNames[] = {
        {"StoreBat", StoreCategoryType::StoreBat},
        {"StoreTheme", StoreCategoryType::StoreTheme},
        {"StoreEnergy", StoreCategoryType::StoreEnergy},
        {"StoreCoin", StoreCategoryType::StoreCoin},
        {"StoreChat", StoreCategoryType::StoreChat},
        {"StorePlayer", StoreCategoryType::StorePlayer},
        {"StoreBall", StoreCategoryType::StoreBall},
        {"StoreStadium", StoreCategoryType::StoreStadium},
        {"StoreTournament", StoreCategoryType::StoreTournament},
        {"StoreRevive", StoreCategoryType::StoreRevive},
        {"StoreOver", StoreCategoryType::StoreOver},
        {"StoreGameMode", StoreCategoryType::StoreGameMode},
        {"StoreCombo", StoreCategoryType::StoreCombo},
        {"storeLeagues", StoreCategoryType::StoreLeagues},
    };
    for (const auto& [n, c] : kNames)
        if (name == n) return c;
    return StoreCategoryType::None;
}

// The product list starts out empty instead of null, so it can be walked before the plugin has
// answered.
StoreManager::StoreManager()
    : storeIAP(std::make_shared<std::vector<std::shared_ptr<StoreIAP>>>()) {
    EventAsync(PluginEvents::Base::InitIAPPlugin{});
    // The callback holds a bare `this`, so the manager has to exist for as long as the answer may
    // arrive.
    EventAsync(Data::StoreInfo::GetCompleteStoreData(
        [this](std::shared_ptr<StoreData> asset) { Load(std::move(asset)); }));
    EventSync(Data::StoreInfo::StoreInitialized{});
}

// A null asset changes nothing. Otherwise the rows return to the states of the asset, which is why
// the owned products have to be applied again at the end.
void StoreManager::Load(std::shared_ptr<StoreData> asset) {
    if (!asset) return;
    // Unlocking writes into rows, so it must work on a clone; the loaded asset is shared with
    // others.
    storeData = asset->Clone();
    auto& d = *storeData;
    // These assignments copy pointers, not rows. An unlock made through storeBats therefore also
    // shows in storeData.
    storeCategory = d.StoreCategory;
    storePlayer = d.StorePlayers;
    storeBats = d.StoreBats;
    storeBall = d.StoreBalls;
    storeTheme = d.StoreThemes;
    storeEnergyPack = d.StoreEnergyPacks;
    storeCoin = d.StoreCoins;
    storeChat = d.StoreChat;
    storeIAPProducts = d.StoreIAPProducts;
    storeStadiums = d.StoreStadiums;
    storeTournaments = d.StoreTournaments;
    storeRevives = d.StoreRevives;
    storeOvers = d.StoreOvers;
    storeGameMode = d.StoreGameModes;
    storeCombos = d.StoreCombos;
    storeChallenges = d.StoreChallenges;
    storeLeagues = d.StoreLeagues;

    BuildCategoryMap();
    // Pictures are requested for bats only. They are added as they arrive, so GetStoreImage can
    // return null for a while.
    for (const auto& bat : storeBats) {
        if (!bat) continue;
        EventAsync(Data::AssetInfo::LoadSpriteEvent(
            StoreData::kBundle, bat->ImageURL, [this](std::shared_ptr<const engine::SpriteData> s) {
                if (s) storeSprites.push_back(std::move(s));
            }));
    }
    if (!storeCombos.empty()) ReadStoreCombo();
    // Comes last because it needs both the product rows and the item lists filled above.
    ApplyOwnedProducts();
}

// Records which item kinds each category contains. If category 3 is the parent of a bat and a
// ball, its entry is StoreBat, StoreBall; the order is that of the tests below, not of the data.
void StoreManager::BuildCategoryMap() {
    storeDataDictonary.clear();
    for (const auto& cat : storeCategory) {
        if (!cat) continue;
        // Indexing creates the entry, so a category without items is still present, with an empty
        // list.
        auto& kinds = storeDataDictonary[cat];
        const int id = cat->CategoryID;
        // Every row counts: a kind whose rows are spread over several categories is listed
        // under each of them.
        auto test = [&](bool has, StoreCategoryType kind) {
            if (has) kinds.push_back(kind);
        };
        test(HasParent(storePlayer, id), StoreCategoryType::StorePlayer);
        test(HasParent(storeBats, id), StoreCategoryType::StoreBat);
        test(HasParent(storeBall, id), StoreCategoryType::StoreBall);
        test(HasParent(storeTheme, id), StoreCategoryType::StoreTheme);
        test(HasParent(storeEnergyPack, id), StoreCategoryType::StoreEnergy);
        test(HasParent(storeCoin, id), StoreCategoryType::StoreCoin);
        test(HasParent(storeChat, id), StoreCategoryType::StoreChat);
        test(HasParent(storeStadiums, id), StoreCategoryType::StoreStadium);
        test(HasParent(storeTournaments, id), StoreCategoryType::StoreTournament);
        test(HasParent(storeRevives, id), StoreCategoryType::StoreRevive);
        test(HasParent(storeOvers, id), StoreCategoryType::StoreOver);
        test(HasParent(storeLeagues, id), StoreCategoryType::StoreLeagues);
        test(HasParent(storeGameMode, id), StoreCategoryType::StoreGameMode);
        test(HasParent(storeCombos, id), StoreCategoryType::StoreCombo);
        test(HasParent(storeChallenges, id), StoreCategoryType::StoreChallenge);
    }
}

// Turns each combo text into lists of ids by category. "StoreBat=3_4,StorePlayer=7" becomes
// StoreBat with "3" and "4", and StorePlayer with "7". The ids stay texts.
void StoreManager::ReadStoreCombo() {
    storeGameCombos.clear();
    std::string log;
    for (const auto& row : storeCombos) {
        if (!row) continue;
        auto combo = std::make_shared<GameCombo>();
        for (const std::string& part : Utils::Split(row->Combo, ',')) {
            // Only the first "=" separates; a later one would stay in the id text.
            const size_t eq = part.find('=');
            if (eq == std::string::npos) {
                Debug::LogWarning("ReadStoreCombo -- part without '=' left out: " + part);
                continue;
            }
            const StoreCategoryType category = ComboCategory(part.substr(0, eq));
            // Checked before the assignment, which replaces the earlier ids. Unknown names all map
            // to None, so two of them in one combo also count as a repeat.
            if (combo->combos.count(category))
                Debug::LogWarning("ReadStoreCombo -- category named twice, the last one holds: " +
                                  part.substr(0, eq));
            combo->combos[category] = Utils::Split(part.substr(eq + 1), '_');
        }
        combo->Name = row->ItemName;
        log += (log.empty() ? "" : ", ") + row->ItemName + " {";
        for (const auto& [c, ids] : combo->combos) {
            log += std::string(ToString(c)) + "=";
            for (size_t i = 0; i < ids.size(); ++i) log += (i ? "_" : "") + ids[i];
            log += ";";
        }
        log += "}";
        // The key is the row pointer itself, the same one that storeCombos and storeData hold.
        storeGameCombos[row] = combo;
    }
    Debug::Log("ReadStoreCombo -- " + log);
}

// Like the two lookups below, returns the manager's live row, so a caller that changes it changes
// the catalogue copy.
std::shared_ptr<StorePlayer> StoreManager::GetStorePlayerinformation(int itemID) const {
    return LastWithId(storePlayer, itemID);
}
std::shared_ptr<StoreBat> StoreManager::GetStoreBatInformation(int itemID) const {
    return LastWithId(storeBats, itemID);
}
std::shared_ptr<StoreBall> StoreManager::GetStoreBallinformation(int itemID) const {
    return LastWithId(storeBall, itemID);
}

// Compares the name of the loaded sprite, not the ImageURL it was requested with; the first match
// wins.
std::shared_ptr<const engine::SpriteData> StoreManager::GetStoreImage(
    const std::string& name) const {
    for (const auto& s : storeSprites)
        if (s && s->name == name) return s;
    return nullptr;
}

void StoreManager::RequestIAPStatus() {
    EventAsync(PluginEvents::IAP::GetIAPStatusEvent(
        [this](std::shared_ptr<PluginEvents::IAP::GetIAPStatusEvent::List> list) {
            // The new list replaces the old one along with its availability marks.
            // CheckSubscriptions first reads what the plugin reported, then ApplyOwnedProducts
            // marks the recorded purchases again.
            storeIAP = std::move(list);
            CheckSubscriptions();
            ApplyOwnedProducts();
        }));
}

// Unlocks the rows of one kind, and with `deliver` also sends the profile an event for each.
// Replays pass false and change only the rows in memory. The result tells whether the kind is
// handled here, not whether a row matched: StoreBat with an unknown id still returns true.
bool StoreManager::UnlockRows(StoreCategoryType category, int reward, bool deliver) {
    auto item = [&](const StoreSubCategory& r) {
        if (deliver) EventAsync(SetUserUnlockedItemEvent(r.ItemID));
    };
    switch (category) {
        case StoreCategoryType::StoreBat:
            UnlockMatching(storeBats, reward, item);
            return true;
        case StoreCategoryType::StoreTheme:
            UnlockMatching(storeTheme, reward, item);
            return true;
        case StoreCategoryType::StoreChat:
            // A chat item needs two events, the general unlock and the one that makes its messages
            // available.
            UnlockMatching(storeChat, reward, [&](const StoreChat& r) {
                item(r);
                if (deliver) EventAsync(Chat::SetStoreChatMessagesAvailableEvent(r.ItemID));
            });
            return true;
        case StoreCategoryType::StoreOver:
            UnlockMatching(storeOvers, reward, item);
            return true;
        case StoreCategoryType::StorePlayer:
            // Players skip the general item event and are announced by PlayerId instead of ItemID.
            UnlockMatching(storePlayer, reward, [&](const StorePlayer& r) {
                if (deliver) EventAsync(SetUnlockedStorePlayerEvent(r.PlayerId));
            });
            return true;
        case StoreCategoryType::StoreBall:
            UnlockMatching(storeBall, reward, item);
            return true;
        case StoreCategoryType::StoreStadium:
            UnlockMatching(storeStadiums, reward, item);
            return true;
        case StoreCategoryType::StoreTournament:
            UnlockMatching(storeTournaments, reward, item);
            return true;
        case StoreCategoryType::StoreChallenge:
            UnlockMatching(storeChallenges, reward, item);
            return true;
        case StoreCategoryType::StoreGameMode:
            UnlockMatching(storeGameMode, reward, item);
            return true;
        case StoreCategoryType::StoreCombo:
            UnlockMatching(storeCombos, reward, item);
            return true;
        // Kinds that pay an amount, such as coins, end up here and have no rows to unlock.
        default:
            return false;
    }
}

// Takes a subscription that the plugin lists as not available for purchasing as one the player
// holds, and unlocks its rows. It does not add to the saved record, so this depends on the
// plugin's list each time.
void StoreManager::CheckSubscriptions() {
    if (!storeIAP) return;
    for (const auto& row : storeIAPProducts) {
        if (!row || row->ItemType != StoreItemType::SubscriptionItem) continue;
        for (const auto& iap : *storeIAP) {
            if (!iap || iap->itemSpecID != row->SpecificID ||
                iap->productType != StoreIAP::ProductType::Subscription ||
                iap->isAvailableForPurchasing)
                continue;
            UnlockRows(row->StoreCategoryType, row->Reward, false);
        }
    }
}

// Replays the saved, comma-separated product ids. Running it repeatedly is harmless to the result,
// since it sets the same states and marks again and sends no events.
void StoreManager::ApplyOwnedProducts() {
    const std::string owned = SaveManager::GetString(kOwnedProductsKey, "");
    if (owned.empty()) return;
    for (const std::string& id : Utils::Split(owned, ',')) {
        if (id.empty()) continue;
        // The search goes on after a match, because one product id may have several rows.
        for (const auto& row : storeIAPProducts)
            if (row && row->SpecificID == id)
                UnlockRows(row->StoreCategoryType, row->Reward, false);
        if (storeIAP)
            for (auto& iap : *storeIAP)
                if (iap && iap->itemSpecID == id) iap->isAvailableForPurchasing = false;
    }
}

// Adds the id once. An empty record becomes "a", adding "b" makes "a,b", and adding "a" again
// changes nothing. The comma is the separator, so an id must not contain one.
void StoreManager::RememberOwned(const std::string& productId) {
    std::string owned = SaveManager::GetString(kOwnedProductsKey, "");
    for (const std::string& id : Utils::Split(owned, ','))
        if (id == productId) return;
    SaveManager::SetString(kOwnedProductsKey, owned.empty() ? productId : owned + "," + productId);
}

// Credits every product row with this id, so a product with a coin row and a player row pays the
// coins and unlocks the player.
void StoreManager::CreditUserWithIAPReward(const std::string& productId) {
    if (productId.empty()) {
        Debug::LogError("StoreManager -- CreditUserWithIAPReward -- Purchase itemid is null");
        return;
    }
    if (storeIAPProducts.empty()) return;
    // Becomes true when a lasting product had a kind that UnlockRows handles. In the test that
    // sets it, UnlockRows stands before `keeps` so that rows are unlocked for consumable products
    // too.
    bool owned = false;
    for (const auto& row : storeIAPProducts) {
        if (!row || row->SpecificID != productId) continue;
        // Subscriptions and non-consumables are the lasting products, the ones written to the
        // saved record.
        const bool keeps = row->ItemType == StoreItemType::SubscriptionItem ||
                           row->ItemType == StoreItemType::NonConsumableItem;
        // Inside the cases `continue` moves on to the next product row, while `break` leaves only
        // the switch and leads on to the unlocking below.
        switch (row->StoreCategoryType) {
            case StoreCategoryType::None:
                Debug::LogError(
                    "StoreManager -- CreditUserWithIAPReward -- Purchase itemid has no "
                    "StoreCategory "
                    "type");
                continue;
            case StoreCategoryType::StoreCoin:
                if (row->ItemType == StoreItemType::ConsumableItem) {
                    // Reward is an amount here: a row with 500 adds 500 of soft currency.
                    auto reward = std::make_shared<RewardValData>();
                    reward->Add(RewardType::SoftCurrency, row->Reward);
                    EventAsync(UserProfileRewardEvent(reward));
                }
                continue;
            case StoreCategoryType::StoreEnergy:
                if (row->ItemType == StoreItemType::ConsumableItem) {
                    auto reward = std::make_shared<RewardValData>();
                    reward->Add(RewardType::Energy, row->Reward);
                    EventAsync(UserProfileRewardEvent(reward));
                }
                continue;
            case StoreCategoryType::StoreRevive:
                if (row->ItemType == StoreItemType::ConsumableItem)
                    EventAsync(
                        UserProfileEvent(static_cast<int>(UserStats::Revive), row->Reward, false));
                continue;
            default:
                break;
        }
        // This block only logs; kinds outside the table are unlocked without a line.
        if (keeps) {
            static const std::pair<StoreCategoryType, const char*> kLines[] = {
                {StoreCategoryType::StoreBat, "Subscribe bats"},
                {StoreCategoryType::StoreStadium, "Subscribe Stadium"},
                {StoreCategoryType::StoreTournament, "Subscribe tournament"},
                {StoreCategoryType::StoreGameMode, "Subscribe GameMode"},
                {StoreCategoryType::StoreCombo, "Subscribe combo"},
                {StoreCategoryType::StoreChallenge, "Subscribe challenge"},
            };
            for (const auto& [c, line] : kLines)
                if (c == row->StoreCategoryType)
                    Debug::Log(std::string("StoreManager -- CreditUserWithIAPReward -- ") + line);
        }
        // Every unlocking category is delivered to the profile, which keeps it.
        if (UnlockRows(row->StoreCategoryType, row->Reward, true) && keeps) owned = true;
    }
    // Done after the loop, so a product with several rows is recorded once. The plugin's entry is
    // marked as well, which keeps the list in step without another status request.
    if (owned) {
        RememberOwned(productId);
        if (storeIAP)
            for (auto& iap : *storeIAP)
                if (iap && iap->itemSpecID == productId) iap->isAvailableForPurchasing = false;
    }
}

}  // namespace cricket
