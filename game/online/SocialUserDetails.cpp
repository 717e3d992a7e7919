// Members of the signed-in player's record that need the game's rules, the bus and the
// preferences.
#include <algorithm>

#include "engine/log/Debug.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

namespace {
// A stored opponent squad has exactly this many players: longer lists are cut to it, shorter ones
// are filled up, and a list that can't be filled is not stored.
constexpr size_t kSquadSize = 11;
// Joined to kSquadKey this gives the key "teamSquadCust13", and the same number goes out in the
// refresh event, so the two uses have to stay in step.
constexpr int kOpponentTeamSlot = 13;
const char* const kSquadKey = "teamSquadCust";
}  // namespace

int SocialUserDetails::FriendInfo::level() const {
    return CricketUtils::GetCurrentLevelFromTotalXP(xp);
}

std::string SocialUserDetails::MyTeamName() const {
    return SaveManager::GetString(myteamKey, "MY TEAM");
}

void SocialUserDetails::SetMyTeamName(const std::string& teamName_) {
    SaveManager::SetString(myteamKey, teamName_);
}

// The value is read straight after EventAsync, so the result relies on the callback having run by
// then. Without an answer it stays 0.
int SocialUserDetails::getUserCurrentXP() const {
    int value = 0;
    GameEvents::GetUserStatsEvent stats;
    stats.GetParamaters(
        [&value](GameEvents::GetUserStatsEvent::Pairs& pairs) {
            // Experience is the only statistic asked for, so the first pair is the one wanted; an
            // empty list leaves 0.
            if (!pairs.empty()) value = pairs[0].val;
        },
        {UserStats::Experience});
    EventAsync(stats);
    return value;
}

int SocialUserDetails::level() const { return CricketUtils::GetCurrentLevelFromTotalXP(xp()); }

int SocialUserDetails::opponetLevel() const {
    return CricketUtils::GetCurrentLevelFromTotalXP(opponentXP);
}

// Updates or adds. A known friend is changed in place, so holders of the shared pointer see the
// new name and picture, and xp, status and request type survive. An unknown id gets a new entry at
// the end of the list.
void SocialUserDetails::UpdateFriendDetails(const std::string& fbID, const std::string& friendName,
                                            const std::string& imageUrl) {
    if (auto f = GetFriendByID(fbID)) {
        f->name = friendName;
        f->ImageUrl = imageUrl;
        return;
    }
    auto f = std::make_shared<FriendInfo>(fbID);
    f->name = friendName;
    f->ImageUrl = imageUrl;
    friendsList.push_back(std::move(f));
}

void SocialUserDetails::ResetRequests() {
    for (auto& f : friendsList)
        if (f) f->friendRequestType = FriendRequestType::NONE;
}

void SocialUserDetails::ResetFriendStatus() {
    for (auto& f : friendsList)
        if (f) f->status = FriendStatus::OFFLINE;
}

// An unknown id is ignored here; only UpdateFriendDetails adds entries to the list.
void SocialUserDetails::UpdateFriendStatus(const std::string& fbId, FriendStatus status,
                                           const std::string& gameID) {
    if (auto f = GetFriendByID(fbId)) {
        f->status = status;
        f->gameId = gameID;
    }
}

// Linear search that skips null entries and returns the first match, or null. The result shares
// the list's own object, so the update methods edit the stored friend through it.
std::shared_ptr<SocialUserDetails::FriendInfo> SocialUserDetails::GetFriendByID(
    const std::string& id) const {
    for (const auto& f : friendsList)
        if (f && f->fbID == id) return f;
    return nullptr;
}

void SocialUserDetails::UpdateFriendLevel(const std::string& fbId, int friendXp, int teamIndex) {
    if (auto f = GetFriendByID(fbId)) {
        f->xp = friendXp;
        // A teamIndex of -1 means the team is not known, and the stored one is kept while xp is
        // still replaced.
        if (teamIndex != -1) f->teamIndex = teamIndex;
    }
}

void SocialUserDetails::UpdateRequestType(const std::string& fbId, FriendRequestType requestType) {
    if (fbId.empty()) return;
    if (auto f = GetFriendByID(fbId)) f->friendRequestType = requestType;
}

// Fills the plain fields first, then the squad, and the picture last, because the picture part may
// return early when there is no URL or no GameManager.
void SocialUserDetails::SetOpponentDetails(const std::string& userId,
                                           const std::string& opponentName,
                                           const std::string& imageUrl, int team,
                                           const std::optional<std::vector<int>>& teamMembers,
                                           const std::string& opponentMyTeamName, int opponentXP_,
                                           bool isBot) {
    opponentID = userId;
    opponetName = opponentName;
    oppoentURL = imageUrl;
    opponentTeamName = opponentMyTeamName;
    isOpponentBot = isBot;
    opponentTeam = team;
    opponentXP = opponentXP_;
    if (!teamMembers || isBot) {
        // A bot's team carries its name; any squad given along with a bot is ignored.
        opponentTeamName = opponentName;
        EventAsync(
            GameEvents::Data::TeamInfo::GetRandomTeamPlayerIds([this](std::vector<int>* ids) {
                // A null answer leaves the previous squad in place.
                if (ids) SetOpponentTeamPlayers(*ids);
            }));
    } else {
        SetOpponentTeamPlayers(*teamMembers);
    }
    // Dropped before the download starts, so the last opponent's picture does not remain while the
    // new one loads, or when there is nothing to load.
    opponentTexture.reset();
    if (oppoentURL.empty()) return;
    auto* gm = GameManager::Instance();
    if (!gm) return;
    // The download can end after this object is destroyed. The weak token is tested before the raw
    // this pointer is touched.
    std::weak_ptr<int> alive = alive_.token;
    gm->DownloadImageFromURL(oppoentURL, [this, alive](std::shared_ptr<engine::Texture2D> picture) {
        if (!alive.expired()) OnOpponentImageListener(std::move(picture));
    });
}

void SocialUserDetails::SetOpponentTeamPlayers(const std::vector<int>& teamMembers) {
    // The min keeps the end iterator inside the list: 13 ids give the first 11, 9 ids give all 9.
    std::vector<int> squad(teamMembers.begin(),
                           teamMembers.begin() + std::min(teamMembers.size(), kSquadSize));
    if (squad.size() < kSquadSize) {
        // Each missing place takes the random eleven's player of that place, or else its first
        // player the squad does not hold yet, so the roles keep their usual order.
        std::vector<int> random;
        EventAsync(
            GameEvents::Data::TeamInfo::GetRandomTeamPlayerIds([&random](std::vector<int>* ids) {
                if (ids) random = *ids;
            }));
        auto held = [&squad](int id) {
            return std::find(squad.begin(), squad.end(), id) != squad.end();
        };
        // With squad {4, 7} and a random eleven starting {9, 4, 12, 7}, place 2 takes 12. Place 3
        // finds 7 already held, so it takes 9, the first player not yet in the squad.
        while (squad.size() < kSquadSize) {
            const size_t place = squad.size();
            if (place < random.size() && !held(random[place])) {
                squad.push_back(random[place]);
                continue;
            }
            auto spare =
                std::find_if(random.begin(), random.end(), [&held](int id) { return !held(id); });
            // Without this exit the loop would never end once the random players are used up, or
            // when no random list came back.
            if (spare == random.end()) break;
            squad.push_back(*spare);
        }
        if (squad.size() < kSquadSize) {
            engine::Debug::LogError(
                "SocialUserDetails : no eleven players for the opponent; the squad stays as it "
                "was");
            // Leaves before the assignment below, so neither the stored squad nor the saved string
            // changes.
            return;
        }
        engine::Debug::LogWarning("SocialUserDetails : the opponent's squad had " +
                                  std::to_string(teamMembers.size()) +
                                  " players; filled from a random eleven");
    }
    opponentTeamPlayers = std::move(squad);
    // The squad must be stored before this line, since getOpponentPlayerIds reads the member. The
    // refresh that follows carries only the slot number, not the ids, so the string is raised
    // first.
    EventAsync(SaveManagerEventString(kSquadKey + std::to_string(kOpponentTeamSlot),
                                      getOpponentPlayerIds()));
    EventAsync(GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs(kOpponentTeamSlot));
}

// Ids are joined by dashes with none at either end, such as "4-7-12". An empty squad gives an
// empty string.
std::string SocialUserDetails::getOpponentPlayerIds() const {
    std::string text;
    for (size_t i = 0; i < opponentTeamPlayers.size(); ++i) {
        if (i) text += "-";
        text += std::to_string(opponentTeamPlayers[i]);
    }
    return text;
}

void SocialUserDetails::OnOpponentImageListener(std::shared_ptr<engine::Texture2D> picture) {
    opponentTexture = std::move(picture);
}

}  // namespace cricket
