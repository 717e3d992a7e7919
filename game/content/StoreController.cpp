/*
 * Answers store queries by passing them to a StoreManager, and keeps two records as saved strings:
 * players lent to the custom team for one match, and friends met in online games. Lent ids are
 * joined by "-" and compared with a kept copy of the squad, so that the replaced players can be
 * put back after the match. Friend entries are joined by ",", with their four fields joined by
 * "-", oldest first. Most queries go unanswered until data initialization has created the manager,
 * while the squad and friend handlers work without it.
 */
#include "game/content/StoreController.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/SaveManagerBaseEvent.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents;
using namespace GameEvents::Store;

namespace {

constexpr const char* kProductWord = "Pavilo";

// The separator goes between parts only, so an empty list gives an empty string and a single part
// stands alone.
std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? sep : "") + parts[i];
    return s;
}

bool Contains(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The single list of handlers to subscribe. The member function types differ, so f must be
// generic. A handler left out of this list gets no events.
template <class F>
void Each(F&& f) {
    f(&StoreController::OnDataInitializationDone);
    f(&StoreController::OnCheckStoreInitStatus);
    f(&StoreController::OnGetStoreCategories);
    f(&StoreController::OnGetCategoryWithSubCategoryType);
    f(&StoreController::OnGetStoreSubCategoryPlayers);
    f(&StoreController::OnGetCompleteStoreData);
    f(&StoreController::OnGetStorePlayerItemInformation);
    f(&StoreController::OnGetBatInformation);
    f(&StoreController::OnGetStoreImage);
    f(&StoreController::OnGetGameCombo);
    f(&StoreController::OnGetIAPInformation);
    f(&StoreController::OnRequestIAPStatus);
    f(&StoreController::OnCreditUserWithIAPReward);
    f(&StoreController::OnUnlockPlayerForOneMatch);
    f(&StoreController::OnSaveOriginalCustomPlayerList);
    f(&StoreController::OnRefreshUnlockedPlayersForOneMatch);
    f(&StoreController::OnSaveFriendDetails);
    f(&StoreController::OnRemoveFriendDetails);
    f(&StoreController::OnGetFriendDetails);
}

}  // namespace

void StoreController::RegisterEvents() {
    Each([this](auto fn) { subscriptions_.Add(this, fn); });
}

void StoreController::UnRegisterEvents() { subscriptions_.Clear(); }

void StoreController::OnDataInitializationDone(DataInitializationDoneEvent&) {
    // A repeated event keeps the existing manager, so pointers already handed out to its data are
    // not cut off by a rebuild.
    if (storeManager) return;
    storeManager = std::make_unique<StoreManager>();
    // Owned subscriptions and bought products are applied as soon as the store exists.
    storeManager->RequestIAPStatus();
}

// Unlike the queries below, this one also answers when there is no manager yet, with false.
void StoreController::OnCheckStoreInitStatus(Data::StoreInfo::CheckStoreInitStatusEvent& e) {
    if (e.callback) e.callback(storeManager && storeManager->IsInitialized());
}

// This and the similar queries pass a pointer to data held by the manager, not a copy of it.
void StoreController::OnGetStoreCategories(GetStoreCategories& e) {
    if (storeManager && e.callback) e.callback(&storeManager->GetStoreCategories());
}

void StoreController::OnGetCategoryWithSubCategoryType(GetStoreCategoryWithSubCategoryType& e) {
    if (storeManager && e.callback) e.callback(&storeManager->GetStoreCategoryWithSubCategory());
}

void StoreController::OnGetStoreSubCategoryPlayers(GetStoreSubCategoryPlayers& e) {
    if (storeManager && e.callback) e.callback(&storeManager->GetStoreSubCategoryPlayers());
}

void StoreController::OnGetCompleteStoreData(Store::GetCompleteStoreData& e) {
    if (storeManager && e.onStoreDataLoaded)
        e.onStoreDataLoaded(storeManager->GetCompleteStoreData());
}

void StoreController::OnGetStorePlayerItemInformation(GetStorePlayerItemInformation& e) {
    if (storeManager && e.callback) e.callback(storeManager->GetStorePlayerinformation(e.itemID));
}

void StoreController::OnGetBatInformation(GetBatInformation& e) {
    if (storeManager && e.callback) e.callback(storeManager->GetStoreBatInformation(e.batID));
}

void StoreController::OnGetStoreImage(GetStoreImage& e) {
    if (storeManager && e.callback) e.callback(storeManager->GetStoreImage(e.imageName));
}

void StoreController::OnGetGameCombo(GetGameComboEvent& e) {
    if (storeManager && e.callback) e.callback(&storeManager->GetGameCombo());
}

void StoreController::OnGetIAPInformation(GetIAPInformation& e) {
    // The callback gets a raw pointer with no share in the ownership of the list.
    if (storeManager && e.callback) e.callback(storeManager->GetIAPList().get());
}

void StoreController::OnRequestIAPStatus(RequestIAPStatusEvent&) {
    if (storeManager) storeManager->RequestIAPStatus();
}

void StoreController::OnCreditUserWithIAPReward(Store::CreditUserWithIAPReward& e) {
    if (storeManager) storeManager->CreditUserWithIAPReward(e.iapItemID);
}

// Fills customactivePlayersInMyTeam through the callback. The callers use that list on the next
// lines, so they depend on the callback having run by the time this returns. Clearing comes first,
// so a null player list leaves an empty squad rather than the previous one.
void StoreController::ReadSquad() {
    EventAsync(Data::TeamInfo::GetTeamPlayersData(
        kCustomTeam, false, [this](Data::PlayerDataList* players) {
            customactivePlayersInMyTeam.clear();
            if (!players) return;
            for (const auto& p : *players)
                if (p) customactivePlayersInMyTeam.push_back(std::to_string(p->ID));
        }));
}

void StoreController::OnUnlockPlayerForOneMatch(UnlockPlayerForOneMatch& e) {
    std::string lent = SaveManager::GetString(PLAYERUNLOCK_ON_VIDEO, "");
    // A player already on loan is not recorded twice: with "12-15" saved, lending 15 again changes
    // nothing, while lending 20 gives "12-15-20".
    if (!lent.empty() && Contains(Utils::Split(lent, '-'), e.p_ID)) return;
    lent += (lent.empty() ? "" : "-") + e.p_ID;
    SaveManager::SetString(PLAYERUNLOCK_ON_VIDEO, lent);
    Debug::Log("StoreController:" + e.p_ID + " with " + e.replacedPlayer);
}

void StoreController::OnSaveOriginalCustomPlayerList(SaveOriginalCustomPlayerList&) {
    // The kept squad follows the player's own edits: it is the current squad less the players
    // on loan, with the kept player each loan replaced put back.
    ReadSquad();
    const std::string kept = SaveManager::GetString(ORIGINAL_CUSTOM_TEAM, "");
    const std::string lentText = SaveManager::GetString(PLAYERUNLOCK_ON_VIDEO, "");
    // Works on a copy, so the member still shows the squad as it is, with the lent players in it.
    std::vector<std::string> squad = customactivePlayersInMyTeam;
    // With no kept squad or no loans there is nothing to put back, and the current squad is saved
    // unchanged.
    if (!kept.empty() && !lentText.empty()) {
        const std::vector<std::string> keptList = Utils::Split(kept, '-');
        const std::vector<std::string> lent = Utils::Split(lentText, '-');
        std::vector<std::string> missing;
        for (const auto& id : keptList)
            if (!Contains(squad, id)) missing.push_back(id);
        // Only a player who is on loan and was not in the kept squad is swapped out; an id the
        // user put in stays. With kept "1-2-3", squad 1, 9, 5 and loan 9, the missing ids are 2
        // and 3, so 9 becomes 2 and the result is "1-2-5". Missing ids are used up in kept order.
        for (auto& id : squad)
            if (!Contains(keptList, id) && Contains(lent, id) && !missing.empty()) {
                id = missing.front();
                missing.erase(missing.begin());
            }
    }
    const std::string text = Join(squad, "-");
    if (text == kept) return;
    Debug::Log("ORIGINAL: " + text);
    SaveManager::SetString(ORIGINAL_CUSTOM_TEAM, text);
}

// Ends the loans: the lent players in the live squad are replaced by the kept players that are
// missing from it, then the squad is saved and the loan record emptied.
void StoreController::OnRefreshUnlockedPlayersForOneMatch(RefreshUnlockedPlayersForOneMatch&) {
    const std::string keptText = SaveManager::GetString(ORIGINAL_CUSTOM_TEAM, "");
    const std::string lentText = SaveManager::GetString(PLAYERUNLOCK_ON_VIDEO, "");
    // An empty string is turned into an empty list here, so the result does not depend on how
    // Split treats empty text.
    const std::vector<std::string> kept =
        keptText.empty() ? std::vector<std::string>{} : Utils::Split(keptText, '-');
    const std::vector<std::string> lent =
        lentText.empty() ? std::vector<std::string>{} : Utils::Split(lentText, '-');
    ReadSquad();
    std::vector<std::string> missing;
    for (const auto& id : kept)
        if (!Contains(customactivePlayersInMyTeam, id)) missing.push_back(id);
    Debug::Log("StoreController: missing " + Join(missing, "-"));
    // With kept "1-2-3", squad 1, 9, 3 and loan 9, the 9 is replaced by 2 in the same position. If
    // more loans than missing players remain, the extra ones are left in place.
    for (auto& id : customactivePlayersInMyTeam) {
        if (Contains(kept, id) || !Contains(lent, id) || missing.empty()) continue;
        Debug::Log("SWAPPING: " + id + " AND " + missing.front());
        id = missing.front();
        missing.erase(missing.begin());
    }
    // The squad is saved before the refresh is raised, so a listener that rereads the saved value
    // finds the swapped ids.
    EventAsync(SaveManagerEventString("teamSquadCust" + std::to_string(kCustomTeam),
                                      Join(customactivePlayersInMyTeam, "-")));
    EventAsync(Data::TeamInfo::RefreshTeamPlayerIDs(kCustomTeam));
    // With the loans cleared, a second refresh finds no lent id and swaps nobody.
    SaveManager::SetString(PLAYERUNLOCK_ON_VIDEO, "");
}

// Cuts the first occurrence of the word. In "AB-" + word + "XY" the word is at 3, so the cut
// starts at 2 and is one character longer than the word, which leaves "ABXY". With the word at 0
// there is no separator to take, and only the word goes.
std::string StoreController::CutProductWord(const std::string& id) {
    const std::string word = kProductWord;
    const size_t at = id.find(word);
    if (at == std::string::npos) return id;
    // The word goes with the one separator character in front of it. The cut is placed at
    // the word itself, so an id with an earlier "P", or one that starts with the word, is cut
    // where the word is.
    const size_t start = at == 0 ? 0 : at - 1;
    std::string out = id;
    out.erase(start, word.size() + (at == 0 ? 0 : 1));
    return out;
}

// Replaces the two separators of the friend record, and "%" itself so that a name that really
// contains "%2D" survives the round trip. "A-B,50%" becomes "A%2DB%2C50%25".
std::string StoreController::EscapeField(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '%')
            out += "%25";
        else if (c == '-')
            out += "%2D";
        else if (c == ',')
            out += "%2C";
        else
            out += c;
    }
    return out;
}

// Reverses EscapeField in a single pass, so a decoded "%" is not read again: "%252D" becomes
// "%2D", not "-". A "%" that starts none of the three codes is kept as it is.
std::string StoreController::UnescapeField(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string code = text.substr(i + 1, 2);
            if (code == "25" || code == "2D" || code == "2C") {
                out += code == "25" ? '%' : code == "2D" ? '-' : ',';
                // Together with the loop's own step this passes the three characters of the code.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Returns id, name, image address and experience, in that order, or an empty list if there are
// fewer than four fields.
std::vector<std::string> StoreController::SplitFriendEntry(const std::string& entry) {
    std::vector<std::string> fields = Utils::Split(entry, '-');
    if (fields.size() < 4) return {};
    if (fields.size() > 4) {
        // An entry written before the fields were escaped, with "-" inside the name or the
        // address: the id is the first field and the experience the last; the address starts
        // at the last "-http" of the middle, else the name is the middle's first field.
        const size_t idEnd = entry.find('-');
        const size_t xpStart = entry.rfind('-');
        const std::string middle = entry.substr(idEnd + 1, xpStart - idEnd - 1);
        size_t cut = middle.rfind("-http");
        // Without "-http", "7-A-B-C-12" has the middle "A-B-C" and is cut at its first dash: id 7,
        // name "A", address "B-C", experience 12.
        if (cut == std::string::npos) cut = middle.find('-');
        fields = {entry.substr(0, idEnd), middle.substr(0, cut), middle.substr(cut + 1),
                  entry.substr(xpStart + 1)};
    } else {
        // Decoding comes after the split; done earlier, a decoded "-" would be taken for a
        // separator.
        for (auto& f : fields) f = UnescapeField(f);
    }
    // Nine digits at most keep the value within a 32-bit int, so a later conversion cannot
    // overflow.
    if (fields[3].empty() || fields[3].size() > 9 ||
        fields[3].find_first_not_of("0123456789") != std::string::npos) {
        Debug::LogWarning("StoreController : played-with entry of " + fields[0] +
                          " has no experience number; read as 0");
        fields[3] = "0";
    }
    return fields;
}

// Returns false for an empty record and leaves requestsList as it was, so callers must not read
// the map then. Otherwise the map is rebuilt in full.
bool StoreController::RebuildRequestsList(const std::string& record) {
    if (record.empty()) return false;
    requestsList.clear();
    for (const std::string& entry : Utils::Split(record, ',')) {
        std::vector<std::string> fields = SplitFriendEntry(entry);
        if (fields.empty()) {
            Debug::LogWarning("StoreController : played-with entry of too few fields ignored");
            continue;
        }
        // The first entry of an id wins, which is the oldest one in the record.
        if (!requestsList.count(fields[0])) requestsList[fields[0]] = fields;
    }
    return true;
}

void StoreController::OnSaveFriendDetails(SavePlayedWithMultiplayerFriendDetails& e) {
    std::string record = SaveManager::GetString(MULTIPLAYER_FRIEND_DETAILS, "");
    // The id is shortened in the event itself, before the entry is built and the duplicate check
    // made, so that both use the same form of it.
    if (e.friendID.find(kProductWord) != std::string::npos) {
        e.friendID = CutProductWord(e.friendID);
        Debug::LogError("StoreController:- e.friendID: " + e.friendID);
    }
    const std::string entry = EscapeField(e.friendID) + "-" + EscapeField(e.friendName) + "-" +
                              EscapeField(e.friendImageURL) + "-" + std::to_string(e.friendXP);
    if (record.empty()) {
        record = entry;
    } else {
        RebuildRequestsList(record);
        // Keys in requestsList are unescaped, so the plain id is compared. A known friend keeps
        // the old entry, even if the name or experience has changed.
        if (requestsList.count(e.friendID)) return;
        // Drops entries until there is room for one more. The removal handler changes the saved
        // string and not this local copy, so the record has to be read back after each event.
        while (Utils::Split(record, ',').size() >= kMaxFriends) {
            EventAsync(RemovePlayedWithMultiplayerFriendDetails(1));
            const std::string after = SaveManager::GetString(MULTIPLAYER_FRIEND_DETAILS, "");
            if (after == record) break;  // nothing more can be dropped
            record = after;
        }
        record += "," + entry;
    }
    SaveManager::SetString(MULTIPLAYER_FRIEND_DETAILS, record);
    Debug::LogError("StoreController:- MULTIPLAYER_FRIEND_DETAILS: " + record);
}

void StoreController::OnRemoveFriendDetails(RemovePlayedWithMultiplayerFriendDetails& e) {
    std::string record = SaveManager::GetString(MULTIPLAYER_FRIEND_DETAILS, "");
    if (record.empty()) return;
    // Entries are removed from the front, where the oldest are. The last one has no comma after it
    // and stays: two deletions on "a,b,c" leave "c", and so do five.
    for (int i = 0; i < e.numberOfDeletions; ++i) {
        const size_t comma = record.find(',');
        if (comma == std::string::npos) break;
        record.erase(0, comma + 1);
    }
    SaveManager::SetString(MULTIPLAYER_FRIEND_DETAILS, record);
    Debug::LogError("StoreController:-After Removing Oldest MULTIPLAYER_FRIEND_DETAILS: " + record);
}

void StoreController::OnGetFriendDetails(GetPlayedWithMultiplayerFriendDetails& e) {
    const std::string record = SaveManager::GetString(MULTIPLAYER_FRIEND_DETAILS, "");
    // With nothing saved the callback is not run. Otherwise it gets a pointer to the member map,
    // whose contents change at the next rebuild.
    if (!RebuildRequestsList(record)) return;
    if (e.callback) e.callback(&requestsList);
}

}  // namespace cricket
