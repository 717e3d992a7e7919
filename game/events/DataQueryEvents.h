/*
 * Puts typed questions about teams, players, the store, custom teams and tournaments to the data
 * containers. The raiser fills in a key where one is needed (an index, a team type, a name or ids)
 * together with a callback, and the container replies by calling it. The default keys, -1 and
 * None, stand for a key not yet set. RefreshTeamPlayerIDs and StoreInitialized run the other way:
 * they have no callback and announce a change, after which interested code asks again. Callback
 * fields are spelled callBack in some classes and callback in others, so check before assigning
 * one.
 */
#pragma once
// Content queries answered by the data containers. Each carries a callback and is normally
// raised at once, so the answer has arrived when the raise returns; a request without a
// callback is ignored. Lists and records are answered as the container holds them: a list is
// passed by pointer (null when the container answers "nothing") and is valid during the
// callback only; a listener copies what it keeps.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"

namespace cricket {

// Records owned by the content, store, custom-team and tournament code.
class PlayerData;
class TeamFlagData;
class TeamJerseyData;
class TournamentData;
class StoreData;
class StoreCategory;
class StorePlayer;
class PlayerStat;
class TournamentSynopsis;
class GroupInfo;

namespace GameEvents::Data {

using PlayerDataList = std::vector<std::shared_ptr<PlayerData>>;

namespace TeamInfo {

class GetTeamName : public EventManager::GameEvent {
public:
    int teamIndex = -1;
    // A reference cannot be null, so an unknown team can only show in the text itself. A listener
    // that keeps the name must store a string, not the reference.
    std::function<void(const std::string&)> callBack;
    GetTeamName() = default;
    GetTeamName(int index, std::function<void(const std::string&)> cb)
        : teamIndex(index), callBack(std::move(cb)) {}
};

// Has the same fields as GetTeamName; only the event class tells the two questions apart.
class GetTeamShortName : public EventManager::GameEvent {
public:
    int teamIndex = -1;
    std::function<void(const std::string&)> callBack;
    GetTeamShortName() = default;
    GetTeamShortName(int index, std::function<void(const std::string&)> cb)
        : teamIndex(index), callBack(std::move(cb)) {}
};

class GetTeamIndexByName : public EventManager::GameEvent {
public:
    std::string teamName;
    // The answer is a bare int with no separate success flag, so check its range before using it
    // as an index.
    std::function<void(int)> callBack;
    GetTeamIndexByName() = default;
    GetTeamIndexByName(std::string name, std::function<void(int)> cb)
        : teamName(std::move(name)), callBack(std::move(cb)) {}
};

class GetTeamIndexesOfTeamType : public EventManager::GameEvent {
public:
    TeamType teamsType = TeamType::None;
    std::function<void(std::vector<int>*)> callBack;
    GetTeamIndexesOfTeamType() = default;
    GetTeamIndexesOfTeamType(TeamType type, std::function<void(std::vector<int>*)> cb)
        : teamsType(type), callBack(std::move(cb)) {}
};

// Delivers names without their indexes. Nothing here promises the order of
// GetTeamIndexesOfTeamType, so turn a chosen name into an index with GetTeamIndexByName instead of
// pairing the two lists by position.
class GetTeamNamesOfTeamType : public EventManager::GameEvent {
public:
    TeamType teamsType = TeamType::None;
    std::function<void(std::vector<std::string>*)> callBack;
    GetTeamNamesOfTeamType() = default;
    GetTeamNamesOfTeamType(TeamType type, std::function<void(std::vector<std::string>*)> cb)
        : teamsType(type), callBack(std::move(cb)) {}
};

// Fields are set by the raiser (parameterless constructor only).
class GetFlagData : public EventManager::GameEvent {
public:
    // Must be assigned after construction along with callBack; left at -1, the request names no
    // team.
    int teamIndex = -1;
    std::function<void(std::shared_ptr<TeamFlagData>)> callBack;
};

class GetFlagsOfTeamType : public EventManager::GameEvent {
public:
    TeamType teamsType = TeamType::None;
    // Each entry is a shared pointer, so a listener can keep single flags by copying them, even
    // though the vector itself may not be kept.
    std::function<void(std::vector<std::shared_ptr<TeamFlagData>>*)> callBack;
    GetFlagsOfTeamType() = default;
    GetFlagsOfTeamType(TeamType type,
                       std::function<void(std::vector<std::shared_ptr<TeamFlagData>>*)> cb)
        : teamsType(type), callBack(std::move(cb)) {}
};

class GetTeamJerseyData : public EventManager::GameEvent {
public:
    int teamIndex = -1;
    std::function<void(std::shared_ptr<TeamJerseyData>)> callBack;
    GetTeamJerseyData() = default;
    GetTeamJerseyData(int index, std::function<void(std::shared_ptr<TeamJerseyData>)> cb)
        : teamIndex(index), callBack(std::move(cb)) {}
};

class GetTeamPlayerIDs : public EventManager::GameEvent {
public:
    int teamIndex = -1;
    // True asks for the playing eleven alone, false for the whole squad, so a caller must not
    // assume 11 entries when it is false.
    bool onlyElevenPlayers = false;
    std::function<void(std::vector<int>*)> callBack;
    GetTeamPlayerIDs() = default;
    GetTeamPlayerIDs(int index, bool onlyEleven, std::function<void(std::vector<int>*)> cb)
        : teamIndex(index), onlyElevenPlayers(onlyEleven), callBack(std::move(cb)) {}
};

// Takes the same key as GetTeamPlayerIDs but delivers the records, which saves a second query
// through GetPlayerData.
class GetTeamPlayersData : public EventManager::GameEvent {
public:
    int teamIndex = -1;
    bool onlyElevenPlayers = false;
    // The pointer is not const and may lead to the container's own list: sorting or erasing
    // through it would change what later callers receive. Work on a copy.
    std::function<void(PlayerDataList*)> callBack;
    GetTeamPlayersData() = default;
    GetTeamPlayersData(int index, bool onlyEleven, std::function<void(PlayerDataList*)> cb)
        : teamIndex(index), onlyElevenPlayers(onlyEleven), callBack(std::move(cb)) {}
};

// Eleven ids for a bot opponent: 0-2 batsmen, 3 a wicket-keeper, 4-6 all-rounders, 7-10 bowlers.
class GetRandomTeamPlayerIds : public EventManager::GameEvent {
public:
    // Position alone gives the role, in blocks of 3 + 1 + 3 + 4 = 11 ids. Sorting or shuffling the
    // list loses that information.
    std::function<void(std::vector<int>*)> callBack;
    GetRandomTeamPlayerIds() = default;
    explicit GetRandomTeamPlayerIds(std::function<void(std::vector<int>*)> cb)
        : callBack(std::move(cb)) {}
};

// Notification: the team's saved squad changed.
class RefreshTeamPlayerIDs : public EventManager::GameEvent {
public:
    // Only the index is sent, not the new squad; a listener that shows the team must query the ids
    // again.
    int teamIndex = -1;
    RefreshTeamPlayerIDs() = default;
    explicit RefreshTeamPlayerIDs(int index) : teamIndex(index) {}
};

}  // namespace TeamInfo

namespace PlayerInfo {

class GetPlayerData : public EventManager::GameEvent {
public:
    // The answer's type does not tie its positions to these ids, so do not pair the two lists by
    // index or assume equal length.
    std::vector<int> playerIds;
    std::function<void(PlayerDataList*)> callBack;
    GetPlayerData() = default;
    GetPlayerData(std::vector<int> ids, std::function<void(PlayerDataList*)> cb)
        : playerIds(std::move(ids)), callBack(std::move(cb)) {}
};

class GetAllPlayersData : public EventManager::GameEvent {
public:
    std::vector<int> playerIds;  // declared, never used
    std::function<void(PlayerDataList*)> callBack;
    GetAllPlayersData() = default;
    // Takes the callback alone: there is no filter, so a listener that wants fewer players selects
    // them itself.
    explicit GetAllPlayersData(std::function<void(PlayerDataList*)> cb) : callBack(std::move(cb)) {}
};

}  // namespace PlayerInfo

namespace StoreInfo {

class GetCompleteStoreData : public EventManager::GameEvent {
public:
    std::function<void(std::shared_ptr<StoreData>)> callback;
    GetCompleteStoreData() = default;
    explicit GetCompleteStoreData(std::function<void(std::shared_ptr<StoreData>)> cb)
        : callback(std::move(cb)) {}
};

// A sprite from the store-data bundle (null when not found).
class GetItemImage : public EventManager::GameEvent {
public:
    std::string imageURL;
    // The sprite is const because several holders may share it; a listener cannot alter it through
    // this pointer.
    std::function<void(std::shared_ptr<const engine::SpriteData>)> callback;
    GetItemImage() = default;
    GetItemImage(std::string url, std::function<void(std::shared_ptr<const engine::SpriteData>)> cb)
        : imageURL(std::move(url)), callback(std::move(cb)) {}
};

// Tells the state at the moment of asking. Code that must wait should listen for StoreInitialized
// before raising this, or an initialisation that finishes in between goes unnoticed.
class CheckStoreInitStatusEvent : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
    CheckStoreInitStatusEvent() = default;
    explicit CheckStoreInitStatusEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
};

class StoreInitialized : public EventManager::GameEvent {};

class GetMainCategoryList : public EventManager::GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<StoreCategory>>*)> callback;
};

// Delivers a list despite the singular name, and names no category, so any narrowing by category
// is left to the listener.
class GetStoreSubCategoryPlayer : public EventManager::GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<StorePlayer>>*)> callback;
};

}  // namespace StoreInfo

namespace CustomTeamEvents {

class GetAvailableCustomTeamPlayersEvent : public EventManager::GameEvent {
public:
    int teamIndex = -1;
    // The callback receives a second value, an int, beside the list; a lambda that accepts only
    // the list does not compile here.
    std::function<void(std::vector<std::shared_ptr<PlayerStat>>*, int)> callBack;
    GetAvailableCustomTeamPlayersEvent() = default;
    GetAvailableCustomTeamPlayersEvent(
        int index, std::function<void(std::vector<std::shared_ptr<PlayerStat>>*, int)> cb)
        : teamIndex(index), callBack(std::move(cb)) {}
};

}  // namespace CustomTeamEvents

namespace TournamantInfo {

class GetTournamentDataEvent : public EventManager::GameEvent {
public:
    // A tournament's records are shared with other holders, so treat them as read-only unless the
    // change is meant to be seen elsewhere.
    std::function<void(std::vector<std::shared_ptr<TournamentData>>*)> callback;
    GetTournamentDataEvent() = default;
    explicit GetTournamentDataEvent(
        std::function<void(std::vector<std::shared_ptr<TournamentData>>*)> cb)
        : callback(std::move(cb)) {}
};

class GetTournamentSynopsisEvent : public EventManager::GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<TournamentSynopsis>>*)> callback;
    GetTournamentSynopsisEvent() = default;
    explicit GetTournamentSynopsisEvent(
        std::function<void(std::vector<std::shared_ptr<TournamentSynopsis>>*)> cb)
        : callback(std::move(cb)) {}
};

// Has no tournament id: the answer depends on what the container currently holds, not on anything
// the raiser passes.
class GetTeamsByGroupEvent : public EventManager::GameEvent {
public:
    std::function<void(std::vector<std::shared_ptr<GroupInfo>>*)> callback;
    GetTeamsByGroupEvent() = default;
    explicit GetTeamsByGroupEvent(std::function<void(std::vector<std::shared_ptr<GroupInfo>>*)> cb)
        : callback(std::move(cb)) {}
};

}  // namespace TournamantInfo
}  // namespace GameEvents::Data
}  // namespace cricket
