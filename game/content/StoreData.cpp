/*
 * Fills the store catalogue from JSON and makes deep copies of it. ReadJson hands each named array
 * to ReadList, which builds one record per object row and lets the record's Read pull its values
 * through Field. A bad value does not stop the reading: the names of failed fields and rows gather
 * in one comma-separated text, which becomes the error at the end. Clone walks the same lists
 * through CopyList, so a new list has to be added in both places.
 */
#include "game/content/StoreData.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {
namespace {

// Tests for an object first, so any other kind of value leaves `out` alone and adds nothing to
// `bad`. Failed reads append their names: Price and then State give "Price, State".
template <class T>
void Field(const nlohmann::json& j, const char* name, T& out, std::string& bad) {
    if (j.is_object() && !engine::FieldReader(j)(name, out).ok())
        bad += (bad.empty() ? "" : ", ") + std::string(name);
}

// An absent name gives an empty list without complaint, while a value that is not an array is
// reported by name. Row failures carry the index: if row 2 of StoreBats fails on Price and State,
// `bad` gains "StoreBats[2].Price, State", with the prefix standing once for the whole row.
template <class T>
void ReadList(const nlohmann::json& j, const char* name, StoreData::List<T>& out,
              std::string& bad) {
    // Cleared ahead of the early returns, so a repeated read cannot keep rows of the previous one.
    out.clear();
    if (!j.is_object()) return;
    auto it = j.find(name);
    if (it == j.end()) return;
    if (!it->is_array()) {
        bad += (bad.empty() ? "" : ", ") + std::string(name);
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& row = (*it)[i];
        // The row is left out of the list, so later rows sit at a lower position than the index
        // their messages show.
        if (!row.is_object()) {
            bad += (bad.empty() ? "" : ", ") + std::string(name) + "[" + std::to_string(i) + "]";
            continue;
        }
        auto item = std::make_shared<T>();
        std::string rowBad;
        item->Read(row, rowBad);
        // Categories and real-money products do not derive from the item record and have no
        // `unreadable` member, so the choice must be made at compile time.
        if constexpr (std::is_base_of_v<StoreCategory::StoreSubCategory, T>)
            item->unreadable = rowBad;
        if (!rowBad.empty())
            bad += (bad.empty() ? "" : ", ") + std::string(name) + "[" + std::to_string(i) + "]." +
                   rowBad;
        // A row with failed fields is kept all the same; an item row carries their names in
        // `unreadable`.
        out.push_back(std::move(item));
    }
}

// Null rows stay null, which keeps positions equal in both lists. Each row is copied as exactly T,
// the type ReadList creates.
template <class T>
StoreData::List<T> CopyList(const StoreData::List<T>& in) {
    StoreData::List<T> out;
    out.reserve(in.size());
    for (const auto& r : in) out.push_back(r ? std::make_shared<T>(*r) : nullptr);
    return out;
}

}  // namespace

void StoreCategory::Read(const nlohmann::json& j, std::string& bad) {
    Field(j, "Category", Category, bad);
    Field(j, "SubCategory", SubCategory, bad);
    Field(j, "CategoryID", CategoryID, bad);
    Field(j, "CategoryImageURL", CategoryImageURL, bad);
}

// This is the whole reader for kinds that add no fields, such as themes and stadiums.
void StoreCategory::StoreSubCategory::Read(const nlohmann::json& j, std::string& bad) {
    Field(j, "ParentCategoryID", ParentCategoryID, bad);
    Field(j, "SubCategoryType", SubCategoryType, bad);
    Field(j, "SubCategoryName", SubCategoryName, bad);
    Field(j, "ItemName", ItemName, bad);
    Field(j, "ItemID", ItemID, bad);
    Field(j, "LevelRequired", LevelRequired, bad);
    Field(j, "Price", Price, bad);
    Field(j, "State", State, bad);
    Field(j, "ItemType", ItemType, bad);
    Field(j, "ImageURL", ImageURL, bad);
    Field(j, "Description", Description, bad);
    Field(j, "PurchaseMode", PurchaseMode, bad);
    Field(j, "SoftCurrencytype", SoftCurrencytype, bad);
    Field(j, "PurchaseDescription", PurchaseDescription, bad);
    Field(j, "SubCategoryImageURL", SubCategoryImageURL, bad);
}

// Item kinds with fields of their own call the common reader first; without that call the row
// would keep the default id, price and state.
void StorePlayer::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "PlayerId", PlayerId, bad);
}
void StoreBat::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "ShotTiming", ShotTiming, bad);
    Field(j, "ShotPower", ShotPower, bad);
}
void StoreBall::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "BallSwing", BallSwing, bad);
    Field(j, "BallBounce", BallBounce, bad);
}
void StoreEnergyPack::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "EnergyValue", EnergyValue, bad);
}
void StoreCoin::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "Coins", Coins, bad);
}
void StoreChat::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "Chat", Chat, bad);
}
void StoreLeagues::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "IsAvailable", IsAvailable, bad);
}
void StoreRevive::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "ReviveValue", ReviveValue, bad);
}
void StoreCombo::Read(const nlohmann::json& j, std::string& bad) {
    StoreSubCategory::Read(j, bad);
    Field(j, "Combo", Combo, bad);
}

// A product is not an item row, so there is no common part to read.
void StoreIAPProduct::Read(const nlohmann::json& j, std::string& bad) {
    Field(j, "ItemName", ItemName, bad);
    Field(j, "SpecificID", SpecificID, bad);
    Field(j, "StoreCategoryType", StoreCategoryType, bad);
    Field(j, "ItemType", ItemType, bad);
    Field(j, "Reward", Reward, bad);
}

// Returns false if anything failed, but by then the lists already hold every row that could be
// built.
bool StoreData::ReadJson(const nlohmann::json& j, std::string& error) {
    std::string bad;
    ReadList(j, "StoreCategory", StoreCategory, bad);
    ReadList(j, "StorePlayers", StorePlayers, bad);
    ReadList(j, "StoreBats", StoreBats, bad);
    ReadList(j, "StoreBalls", StoreBalls, bad);
    ReadList(j, "StoreThemes", StoreThemes, bad);
    ReadList(j, "StoreEnergyPacks", StoreEnergyPacks, bad);
    ReadList(j, "StoreCoins", StoreCoins, bad);
    ReadList(j, "StoreChat", StoreChat, bad);
    ReadList(j, "StoreIAPProducts", StoreIAPProducts, bad);
    ReadList(j, "StoreStadiums", StoreStadiums, bad);
    ReadList(j, "StoreTournaments", StoreTournaments, bad);
    ReadList(j, "StoreRevives", StoreRevives, bad);
    ReadList(j, "StoreOvers", StoreOvers, bad);
    ReadList(j, "StoreGameModes", StoreGameModes, bad);
    ReadList(j, "StoreLeagues", StoreLeagues, bad);
    ReadList(j, "StoreCombos", StoreCombos, bad);
    ReadList(j, "StoreChallenges", StoreChallenges, bad);
    error = bad;
    return bad.empty();
}

// Starts from a new asset, so only the lists are carried over. A list forgotten here would be
// empty in the copy StoreManager works on.
std::shared_ptr<StoreData> StoreData::Clone() const {
    auto c = std::make_shared<StoreData>();
    c->StoreCategory = CopyList(StoreCategory);
    c->StorePlayers = CopyList(StorePlayers);
    c->StoreBats = CopyList(StoreBats);
    c->StoreBalls = CopyList(StoreBalls);
    c->StoreThemes = CopyList(StoreThemes);
    c->StoreEnergyPacks = CopyList(StoreEnergyPacks);
    c->StoreCoins = CopyList(StoreCoins);
    c->StoreChat = CopyList(StoreChat);
    c->StoreIAPProducts = CopyList(StoreIAPProducts);
    c->StoreStadiums = CopyList(StoreStadiums);
    c->StoreTournaments = CopyList(StoreTournaments);
    c->StoreRevives = CopyList(StoreRevives);
    c->StoreOvers = CopyList(StoreOvers);
    c->StoreGameModes = CopyList(StoreGameModes);
    c->StoreLeagues = CopyList(StoreLeagues);
    c->StoreCombos = CopyList(StoreCombos);
    c->StoreChallenges = CopyList(StoreChallenges);
    return c;
}

}  // namespace cricket
