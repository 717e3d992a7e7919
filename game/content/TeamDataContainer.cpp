/*
 * Loads the teams and tournaments from an asset bundle or the built-in JSON and answers events
 * about them through the callback each event carries. A load fills three views of the same teams:
 * by index, by type and in file order; the handlers only look things up in these. Each squad
 * starts from the configured ids and is replaced by the user's saved one if that reads. Player
 * details come from the separate player container, so those answers depend on Players() being set.
 * Events are served between RegisterListners and DeRegisterListners.
 */
#include "game/content/TeamDataContainer.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/content/ContentReader.h"
#include "game/content/GameContent.h"
#include "game/content/PlayerData.h"
#include "game/content/PlayerDataContainer.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/SaveManagerBaseEvent.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents::Data::TeamInfo;
using GameEvents::Data::PlayerDataList;
using GameEvents::Data::PlayerInfo::GetPlayerData;
using GameEvents::Data::TournamantInfo::GetTournamentDataEvent;

namespace {

// The types backed by a flag in TeamData. A new one has to be added here and in HasKind, whose
// default answers false; All is absent because LoadData files every accepted team under it
// directly.
constexpr TeamType kKinds[] = {TeamType::International, TeamType::AsiaCup, TeamType::IPL,
                               TeamType::BigBash, TeamType::StarEleven};

bool HasKind(const TeamData& t, TeamType k) {
    switch (k) {
        case TeamType::International:
            return t.International;
        case TeamType::AsiaCup:
            return t.AsiaCup;
        case TeamType::IPL:
            return t.IPL;
        case TeamType::BigBash:
            return t.BigBash;
        case TeamType::StarEleven:
            return t.StarEleven;
        default:
            return false;
    }
}

// Splits "a-b-c" into its parts (an empty text is one empty part).
bool ToInt(const std::string& s, int& out) {
    // The end check refuses "12x", where from_chars succeeds after two digits. `out` may have been
    // written even then, so callers use it only on true.
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && !s.empty();
}

}  // namespace

// A broken bundle falls back to the built-in data, while one without the asset is only logged and
// whatever was loaded before stays.
void TeamDataContainer::ReadAssetBundle(const std::string& bundleName) {
    bool broken = false;
    auto found = GameContent::FindInBundle(bundleName, "TeamDataManager", broken);
    if (broken) return ReadLocal();
    if (!found) {
        Debug::Log("TeamDataManager - Typeof 'GameContent' is not found in asset bundle !!");
        return;
    }
    // Must stay alive through LoadData: the warnings for unreadable members name the current field
    // source.
    engine::FieldSource source("bundle '" + bundleName + "' asset '" + found->name + "'");
    LoadData(&found->json);
}

void TeamDataContainer::ReadLocal() {
    auto asset = LoadLocalContent<engine::JsonAsset>("GameData/GameContent");
    if (!GameContent::CheckBuiltIn(asset.get(), "TeamDataManager")) return LoadData(nullptr);
    engine::FieldSource source(GameContent::BuiltInFile());
    LoadData(&asset->json);
}

const PlayerDataContainer* TeamDataContainer::Players() const { return players_; }

// Parses the JSON into lists and passes them to the other overload, which builds the tables.
// Without a "TeamInfo" array it passes null, which logs an error and changes nothing.
void TeamDataContainer::LoadData(const nlohmann::json* gameContent) {
    if (!gameContent || !gameContent->is_object()) {
        Debug::Log("TeamDataManager - gameContent is NULL !! Can't create Teams info !!");
        return;
    }
    auto teams = gameContent->find("TeamInfo");
    if (teams == gameContent->end() || !teams->is_array()) {
        LoadData(nullptr, nullptr);
        return;
    }
    std::vector<std::shared_ptr<TeamData>> list;
    for (const auto& t : *teams) list.push_back(std::make_shared<TeamData>(TeamData::FromJson(t)));
    std::vector<std::shared_ptr<TournamentData>> tours;
    auto tj = gameContent->find("TournamentInfo");
    // A missing list and an empty one differ later: a missing one leaves tournament requests
    // unanswered, an empty one is answered with an empty list.
    bool hasTours = tj != gameContent->end() && tj->is_array();
    if (hasTours)
        for (const auto& t : *tj)
            tours.push_back(std::make_shared<TournamentData>(TournamentData::FromJson(t)));
    LoadData(&list, hasTours ? &tours : nullptr);
}

void TeamDataContainer::LoadData(
    const std::vector<std::shared_ptr<TeamData>>* teamInfo,
    const std::vector<std::shared_ptr<TournamentData>>* tournamentInfo) {
    // Returning before the clears below keeps the previous tables when a load brings no teams.
    if (!teamInfo) {
        Debug::LogError("TeamDataManager - teamsData is NULL !!");
        return;
    }
    teamsDict.clear();
    order_.clear();
    teamsTypeDict.clear();
    for (const auto& t : *teamInfo) {
        if (!t) continue;
        // The check precedes all three views, so a second record with index 7, say, enters none of
        // them, and they keep holding the same teams.
        if (teamsDict.count(t->TeamIndex)) {
            Debug::LogError("TeamDataManager - duplicate TeamIndex " +
                            std::to_string(t->TeamIndex) + ", kept the first");
            continue;
        }
        teamsDict[t->TeamIndex] = t;
        order_.push_back(t);
        InitPropertites(*t);
        teamsTypeDict[TeamType::All].push_back(t->TeamIndex);
        for (TeamType k : kKinds)
            if (HasKind(*t, k)) teamsTypeDict[k].push_back(t->TeamIndex);
    }
    hasTournaments_ = tournamentInfo != nullptr;
    tournaments = tournamentInfo ? *tournamentInfo : std::vector<std::shared_ptr<TournamentData>>{};
    filled_ = true;
}

// Turns the joined ids into playersList, then lets the saved squad override it. "12-7-x" gives 12
// and 7 and logs the x; a short list is logged too, but the team is still kept.
void TeamDataContainer::InitPropertites(TeamData& team) {
    auto parts = Utils::Split(team.PlayerIDs, '-');
    if (parts.size() <= 10)
        Debug::Log("In-correct number of players configured for country :" + team.TeamName +
                   " Please check in TeamProperties JSON file. Only 11 IDs should be there....");
    team.playersList.clear();
    for (const auto& p : parts) {
        int id = 0;
        if (ToInt(p, id))
            team.playersList.push_back(id);
        else if (!p.empty())
            Debug::LogError("TeamDataManager - player id \"" + p + "\" of " + team.TeamName +
                            " is not a number");
    }
    // The text is used up here. A second run on the same team would find no ids and leave the
    // squad empty unless a saved one exists.
    team.PlayerIDs.clear();
    LoadUserSavedPlayerIDs(team);
}

void TeamDataContainer::LoadUserSavedPlayerIDs(TeamData& team) {
    std::string saved;
    SaveManagerEventString read([&saved](std::string v) { saved = std::move(v); },
                                "teamSquadCust" + std::to_string(team.TeamIndex), "");
    // The callback writes to a local by reference and `saved` is read on the next line, so this
    // relies on the answer arriving before EventAsync returns.
    EventAsync(read);
    if (saved.empty()) return;
    // Collected apart from the squad so that the saved list counts as a whole or not at all:
    // "4-9-x" leaves playersList untouched, unlike the configured ids, where only the bad part is
    // dropped.
    std::vector<int> ids;
    for (const auto& p : Utils::Split(saved, '-')) {
        int id = 0;
        if (!ToInt(p, id)) {
            Debug::Log(
                "TeamData - Exception in converting user saved list to int. Exception : Input "
                "string \"" +
                p + "\" was not in a correct format.");
            return;
        }
        ids.push_back(id);
    }
    team.playersList = std::move(ids);
}

std::shared_ptr<TeamData> TeamDataContainer::GetTeam(int teamIndex) const {
    auto it = teamsDict.find(teamIndex);
    return it == teamsDict.end() ? nullptr : it->second;
}

// Null, not an empty list, when no loaded team has the type, because LoadData creates an entry
// only with its first team. The pointer leads into the table and does not survive the next load.
const std::vector<int>* TeamDataContainer::TeamsOfType(TeamType type) const {
    auto it = teamsTypeDict.find(type);
    return it == teamsTypeDict.end() ? nullptr : &it->second;
}

void TeamDataContainer::RegisterListners() {
    subscriptions_.Add(this, &TeamDataContainer::OnTeamNameEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnTeamShortNameEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnFlagEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnTeamIndexesOfTeamTypeEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnTeamNamesOfTeamTypeEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnTeamIndexByNameEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnFlagsOfTeamTypeEvent);
    subscriptions_.Add(this, &TeamDataContainer::OnGetTeamPlayersIDs);
    subscriptions_.Add(this, &TeamDataContainer::OnGetTeamPlayersData);
    subscriptions_.Add(this, &TeamDataContainer::OnGetPlayersData);
    subscriptions_.Add(this, &TeamDataContainer::OnGetTeamJerseyData);
    subscriptions_.Add(this, &TeamDataContainer::OnGenerateRandomTeamIds);
    subscriptions_.Add(this, &TeamDataContainer::OnTournamentDataListener);
    subscriptions_.Add(this, &TeamDataContainer::OnRefreshTeamPlayerIDs);
}

void TeamDataContainer::DeRegisterListners() { subscriptions_.Clear(); }

void TeamDataContainer::OnTeamNameEvent(GetTeamName& e) {
    if (!e.callBack) return;
    auto t = GetTeam(e.teamIndex);
    e.callBack(t ? t->TeamName : std::string());
}

void TeamDataContainer::OnTeamShortNameEvent(GetTeamShortName& e) {
    if (!e.callBack) return;
    auto t = GetTeam(e.teamIndex);
    e.callBack(t ? t->TeamNameShort : std::string());
}

// Looks the sprites up anew on each call; nothing is kept in the container.
std::shared_ptr<TeamFlagData> TeamDataContainer::MakeFlagData(const TeamData& team) const {
    auto f = std::make_shared<TeamFlagData>();
    f->teamIndex = team.TeamIndex;
    f->teamName = team.TeamName;
    f->flagSprite =
        ContentReader::LoadAssetTypeSpriteSheet(team.FlagSheetPath, team.FlagName, "GameContent");
    f->flagSpriteSmall = ContentReader::LoadAssetTypeSpriteSheet(team.FlagSheetPath,
                                                                 team.FlagNameSmall, "GameContent");
    return f;
}

std::shared_ptr<TeamJerseyData> TeamDataContainer::MakeJerseyData(const TeamData& team) const {
    auto j = std::make_shared<TeamJerseyData>();
    j->teamIndex = team.TeamIndex;
    j->teamName = team.TeamName;
    // The catalogue holds colours without the leading "#", which the parser is given here:
    // "FF0000" becomes "#FF0000".
    ParseHtmlColor("#" + team.JerseyMat, j->jerseyMat);
    ParseHtmlColor("#" + team.PadsColor, j->padsColor);
    ParseHtmlColor("#" + team.PantColor, j->pantColor);
    ParseHtmlColor("#" + team.PatternColor, j->patternColor);
    j->nationTex =
        ContentReader::LoadAssetType<engine::ImageData>(team.NationTexName, "GameContent");
    // The pattern texture comes from "PlayerModel", whereas the nation texture above comes from
    // "GameContent".
    j->patternTex =
        ContentReader::LoadAssetType<engine::ImageData>(team.PatternTexName, "PlayerModel");
    return j;
}

void TeamDataContainer::OnFlagEvent(GetFlagData& e) {
    if (!e.callBack) return;
    auto t = GetTeam(e.teamIndex);
    e.callBack(t ? MakeFlagData(*t) : nullptr);
}

void TeamDataContainer::OnTeamIndexesOfTeamTypeEvent(GetTeamIndexesOfTeamType& e) {
    if (!e.callBack) return;
    const auto* ids = TeamsOfType(e.teamsType);
    if (!ids) return e.callBack(nullptr);
    // The listener gets a copy, so its changes cannot reach the type table. The copy lives only
    // for the callback, so a listener that needs the ids later must take its own.
    std::vector<int> copy = *ids;
    e.callBack(&copy);
}

void TeamDataContainer::OnTeamNamesOfTeamTypeEvent(GetTeamNamesOfTeamType& e) {
    if (!e.callBack) return;
    const auto* ids = TeamsOfType(e.teamsType);
    if (!ids) return e.callBack(nullptr);
    std::vector<std::string> names;
    // GetTeam needs no null check here, since LoadData puts an index in the type table only after
    // storing its team.
    for (int id : *ids) names.push_back(GetTeam(id)->TeamName);
    e.callBack(&names);
}

void TeamDataContainer::OnTeamIndexByNameEvent(GetTeamIndexByName& e) {
    if (!e.callBack) return;
    // Names are compared exactly, case included, and of two teams with the same name the first in
    // file order wins. -1 means no match.
    for (const auto& t : order_)
        if (t->TeamName == e.teamName) return e.callBack(t->TeamIndex);
    e.callBack(-1);
}

std::vector<std::shared_ptr<TeamFlagData>> TeamDataContainer::GetTeamFlag(TeamType type) const {
    std::vector<std::shared_ptr<TeamFlagData>> out;
    if (const auto* ids = TeamsOfType(type))
        for (int id : *ids) out.push_back(MakeFlagData(*GetTeam(id)));
    return out;
}

std::vector<std::shared_ptr<TeamFlagData>> TeamDataContainer::GetTeamFlagAll() const {
    std::vector<std::shared_ptr<TeamFlagData>> out;
    for (const auto& t : order_) out.push_back(MakeFlagData(*t));
    return out;
}

std::vector<std::shared_ptr<TeamJerseyData>> TeamDataContainer::GetTeamJerseyDataAll() const {
    std::vector<std::shared_ptr<TeamJerseyData>> out;
    for (const auto& t : order_) out.push_back(MakeJerseyData(*t));
    return out;
}

void TeamDataContainer::OnFlagsOfTeamTypeEvent(GetFlagsOfTeamType& e) {
    if (!e.callBack) return;
    // GetTeamFlag returns an empty list for a type without teams, so this check is what lets the
    // listener receive null instead.
    if (!TeamsOfType(e.teamsType)) return e.callBack(nullptr);
    auto flags = GetTeamFlag(e.teamsType);
    e.callBack(&flags);
}

// Returns the team's own list, a shared buffer, or null for an unknown index. Callers must not
// keep the pointer: either buffer is overwritten by a later call, and the team's list goes with
// its team.
std::vector<int>* TeamDataContainer::GetTeamPlayerIds(int teamIndex, bool onlyEleven) {
    static thread_local std::vector<int> eleven;
    if (auto t = GetTeam(teamIndex)) {
        // A squad shorter than eleven is returned whole even when eleven are asked for; one of 15
        // is cut to its first eleven, so the squad order decides who plays.
        if (!onlyEleven || t->playersList.size() < 11) return &t->playersList;
        eleven.assign(t->playersList.begin(), t->playersList.begin() + 11);
        return &eleven;
    }
    // Index 0 with no team of its own stands for all teams: their squads are joined in file order,
    // and `onlyEleven` has no effect.
    if (teamIndex == 0) {
        allIds_.clear();
        for (const auto& t : order_)
            allIds_.insert(allIds_.end(), t->playersList.begin(), t->playersList.end());
        return &allIds_;
    }
    return nullptr;
}

void TeamDataContainer::OnGetTeamPlayersIDs(GetTeamPlayerIDs& e) {
    if (!e.callBack) return;
    auto* ids = GetTeamPlayerIds(e.teamIndex, e.onlyElevenPlayers);
    if (!ids) return e.callBack(nullptr);
    // The squad itself is handed over only when it is the team's own list.
    auto t = GetTeam(e.teamIndex);
    // Through this pointer a listener can reorder or replace the squad in place.
    if (t && ids == &t->playersList) return e.callBack(ids);
    // The shared buffers are copied first, so a listener that asks for another squad inside its
    // callback does not change the list it is holding.
    std::vector<int> copy = *ids;
    e.callBack(&copy);
}

// Null when there is no player container or no id list. The caller owns the result, and the
// handlers pass on a bare pointer that ends with the callback.
std::unique_ptr<std::vector<std::shared_ptr<PlayerData>>> TeamDataContainer::PlayersOf(
    const std::vector<int>* ids) const {
    const auto* players = Players();
    if (!players || !ids) return nullptr;
    return players->GetPlayerData(ids);
}

void TeamDataContainer::OnGetTeamPlayersData(GetTeamPlayersData& e) {
    if (!e.callBack) return;
    std::vector<int>* ids = GetTeamPlayerIds(e.teamIndex, e.onlyElevenPlayers);
    std::vector<int> copy;
    if (ids) copy = *ids;
    // An unknown team still reaches the callback, with null, so the listener is not left waiting.
    auto list = PlayersOf(ids ? &copy : nullptr);
    e.callBack(list.get());
}

void TeamDataContainer::OnGetPlayersData(GetPlayerData& e) {
    if (!e.callBack) return;
    auto list = PlayersOf(&e.playerIds);
    e.callBack(list.get());
}

void TeamDataContainer::OnGetTeamJerseyData(GetTeamJerseyData& e) {
    if (!e.callBack) return;
    auto t = GetTeam(e.teamIndex);
    e.callBack(t ? MakeJerseyData(*t) : nullptr);
}

void TeamDataContainer::OnGenerateRandomTeamIds(GetRandomTeamPlayerIds& e) {
    const auto* players = Players();
    // Without a player container the callback is not run at all, unlike the handlers above, which
    // answer with null.
    if (!e.callBack || !players) return;
    auto batsmen = players->GetAllPlayersByType(PlayerType::Batsman);
    auto bowlers = players->GetAllPlayersByType(PlayerType::Bowler);
    auto allRounders = players->GetAllPlayersByType(PlayerType::AllRounder);
    auto keepers = players->GetAllPlayersByType(PlayerType::WicketKeeper);
    // These lists are copies, so shuffling leaves the container's own order alone. Taking the
    // first few of a shuffled list is then a random pick without repeats from it.
    Utils::Shuffle(batsmen);
    Utils::Shuffle(bowlers);
    Utils::Shuffle(allRounders);
    Utils::Shuffle(keepers);
    // Slots that a type cannot fill stay 0: with only two bowlers, slots 7 and 8 are set and 9 and
    // 10 remain 0.
    std::vector<int> eleven(11, 0);
    auto fill = [&](const std::vector<int>& from, size_t first, size_t count) {
        for (size_t i = 0; i < count && i < from.size(); ++i) eleven[first + i] = from[i];
    };
    // The ranges follow the batting order and must neither overlap nor pass slot 10: 3 + 1 + 3 + 4
    // = 11.
    fill(batsmen, 0, 3);
    fill(keepers, 3, 1);
    fill(allRounders, 4, 3);
    fill(bowlers, 7, 4);
    e.callBack(&eleven);
}

void TeamDataContainer::OnTournamentDataListener(GetTournamentDataEvent& e) {
    // When the loaded data had no tournament list the listener hears nothing. Otherwise it gets
    // the container's own list, not a copy, so edits would persist until the next load.
    if (!e.callback || !hasTournaments_) return;
    e.callback(&tournaments);
}

void TeamDataContainer::OnRefreshTeamPlayerIDs(RefreshTeamPlayerIDs& e) {
    // Applies a squad saved since the load. If nothing readable is saved the current order stays;
    // the configured ids are not restored, as their text was emptied on loading.
    if (auto t = GetTeam(e.teamIndex)) LoadUserSavedPlayerIDs(*t);
}

}  // namespace cricket
