/*
 * Turns one side's live innings into lists of batsmen and bowlers that pair player data with
 * current records. Two caches hold these entries: they are filled on the first request, and later
 * requests mostly just point them at the records the innings now uses. Lookups by id and the
 * sorted top lists go through the caches and so see refreshed records, while extras and the ball
 * history are read straight from the session.
 */
#include "game/match/innings/TeamSessionInfo.h"

#include <algorithm>

#include "game/match/innings/SessionManager.h"

namespace cricket {

// One entry is made per id in playerIDs, then entries are filled from the front with the ids that
// have a player session. With 11 ids and 9 sessions, entries 0 to 8 are filled and the last two
// keep their default values.
const std::vector<std::shared_ptr<BatsmanInfo>>& TeamSessionInfo::allBatsmansInfo() {
    const auto& ids = teamSession->playerIDs;
    if (!batsmenBuilt_) {
        batsmenBuilt_ = true;
        _allBatsmansInfo.clear();
        for (size_t i = 0; i < ids.size(); ++i)
            _allBatsmansInfo.push_back(std::make_shared<BatsmanInfo>());
        size_t next = 0;
        for (int id : ids) {
            std::shared_ptr<Sessions::PlayerSession> s;
            for (const auto& p : teamSession->playerSessions)
                if (p->playerID == id) s = p;
            if (!s) continue;
            auto& e = *_allBatsmansInfo[next++];
            e.playerID = id;
            e.battingInfo = s->battingInfo;
            e.playerData = sessionManager ? sessionManager->GetPlayerData(id) : nullptr;
        }
        return _allBatsmansInfo;
    }
    // The innings replaces a player's batting record when his role changes; entries follow the
    // current record and keep the last one while he has none (he is bowling now).
    for (auto& e : _allBatsmansInfo) {
        if (!e->playerData && e->playerID == 0) continue;
        for (const auto& p : teamSession->playerSessions) {
            if (p->playerID != e->playerID) continue;
            if (p->battingInfo && p->battingInfo != e->battingInfo) e->battingInfo = p->battingInfo;
            break;
        }
    }
    return _allBatsmansInfo;
}

std::shared_ptr<BatsmanInfo> TeamSessionInfo::getBatsmanInfo(int playerID) {
    for (const auto& e : allBatsmansInfo())
        if (e->playerID == playerID) return e;
    return nullptr;
}

const std::vector<std::shared_ptr<BowlerInfo>>& TeamSessionInfo::allBowlersInfo() {
    const auto& order = teamSession->bowlersOrderByWeight;
    // A different length forces a full rebuild with new entry objects, so an entry pointer kept
    // from before no longer follows the innings.
    if (bowlersBuilt_ && _allBowlersInfo.size() == order.size()) {
        // Same size, but a record may have been replaced since: follow the live ones.
        for (size_t i = 0; i < order.size(); ++i)
            if (_allBowlersInfo[i]->playerID == order[i]->playerID && order[i]->bowlingInfo)
                _allBowlersInfo[i]->bowlingInfo = order[i]->bowlingInfo;
        return _allBowlersInfo;
    }
    bowlersBuilt_ = true;
    _allBowlersInfo.clear();
    for (const auto& b : order) {
        auto e = std::make_shared<BowlerInfo>();
        e->playerID = b->playerID;
        e->bowlingInfo = b->bowlingInfo;
        e->playerData = sessionManager ? sessionManager->GetPlayerData(b->playerID) : nullptr;
        _allBowlersInfo.push_back(std::move(e));
    }
    return _allBowlersInfo;
}

// Counts only players who hold a batting record. A total of 150 with 138 runs off the bat gives
// 12.
int TeamSessionInfo::extrasRunsScored() const {
    int bat = 0;
    for (const auto& p : teamSession->playerSessions)
        if (p && p->battingInfo) bat += p->battingInfo->runsScored;
    return totalRunsScored() - bat;
}

std::shared_ptr<BowlerInfo> TeamSessionInfo::activeBowlerInfo() {
    int id = activeBowlerID();
    for (const auto& e : allBowlersInfo())
        if (e->playerID == id) return e;
    return nullptr;
}

std::vector<std::shared_ptr<BatsmanInfo>> TeamSessionInfo::allBatsmansInfoTopOrder(
    int count, bool descending) {
    // Sorts a copy, so the cached batting order is untouched, though the entries themselves are
    // shared. The sort is stable: batsmen who compare equal stay in batting order. A negative
    // count returns the whole list and 0 returns none of it.
    auto list = allBatsmansInfo();
    std::stable_sort(list.begin(), list.end(), [descending](const auto& a, const auto& b) {
        int c = a->CompareTo(*b);
        return descending ? c > 0 : c < 0;
    });
    if (count >= 0 && static_cast<size_t>(count) < list.size())
        list.resize(static_cast<size_t>(count));
    return list;
}

std::vector<std::shared_ptr<BowlerInfo>> TeamSessionInfo::allBowlersInfoTopOrder(int count,
                                                                                 bool descending) {
    auto list = allBowlersInfo();
    std::stable_sort(list.begin(), list.end(), [descending](const auto& a, const auto& b) {
        int c = a->CompareTo(*b);
        return descending ? c > 0 : c < 0;
    });
    if (count >= 0 && static_cast<size_t>(count) < list.size())
        list.resize(static_cast<size_t>(count));
    return list;
}

// Joins the ball records player by player in batting order, not in the order the balls were
// bowled; a player with no list adds nothing.
std::vector<BatsmanBallData> TeamSessionInfo::allBatsmansBallData() const {
    std::vector<BatsmanBallData> out;
    for (int id : teamSession->playerIDs)
        for (const auto& p : teamSession->playerSessions)
            if (p->playerID == id && p->batsmanBallDataList) {
                out.insert(out.end(), p->batsmanBallDataList->begin(),
                           p->batsmanBallDataList->end());
                break;
            }
    return out;
}

}  // namespace cricket
