/*
 * Holds the online users, waiting pools, matches and invitations of one process in maps under a
 * single mutex. Each public method locks it for its whole run and hands out copies, so results
 * stay valid after the lock is gone but do not follow later changes. waitingIn_ and matchOf_ index
 * the pools and matches by user and must change together with them. After such a change SetFlags
 * derives the user's searching and inMatch flags again.
 */
#include "server/game/Presence.h"

#include <algorithm>

namespace cricket::server {

// The caller must hold mutex_, which is not recursive. A matchOf_ entry must point to an existing
// match, because at() throws otherwise; a match is therefore removed together with its entries
// before this runs. Users who are not online are skipped.
void InProcessPresence::SetFlags(const std::string& userId) {
    auto it = users_.find(userId);
    if (it == users_.end()) return;
    it->second.searching = waitingIn_.count(userId) > 0;
    auto m = matchOf_.find(userId);
    it->second.inMatch =
        m != matchOf_.end() && matches_.at(m->second).state == MatchRecord::State::Playing;
}

void InProcessPresence::SetOnline(const OnlineUser& user) {
    std::lock_guard lock(mutex_);
    users_[user.userId] = user;
    // The flags passed in by the caller are replaced, so a player who reconnects during a match
    // shows as playing again.
    SetFlags(user.userId);
}

// Removes only the online record. A waiting place, a match and invitations stay until their own
// methods remove them, so a match outlives a lost connection.
void InProcessPresence::SetOffline(const std::string& userId) {
    std::lock_guard lock(mutex_);
    users_.erase(userId);
}

std::optional<OnlineUser> InProcessPresence::User(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = users_.find(userId);
    if (it == users_.end()) return std::nullopt;
    return it->second;
}

std::vector<OnlineUser> InProcessPresence::OnlineUsers() const {
    std::lock_guard lock(mutex_);
    std::vector<OnlineUser> out;
    out.reserve(users_.size());
    for (auto& [id, u] : users_) out.push_back(u);
    return out;
}

size_t InProcessPresence::OnlineCount() const {
    std::lock_guard lock(mutex_);
    return users_.size();
}

std::optional<std::string> InProcessPresence::JoinRoom(const std::string& userId, int64_t bet) {
    std::lock_guard lock(mutex_);
    // Leaving the old room first keeps the user in one pool and prevents pairing users with
    // themselves. A lone waiter who joins the same room again is simply queued anew.
    if (auto w = waitingIn_.find(userId); w != waitingIn_.end()) {
        auto& pool = rooms_[w->second];
        pool.erase(std::remove(pool.begin(), pool.end(), userId), pool.end());
        waitingIn_.erase(w);
    }
    auto& pool = rooms_[bet];
    if (!pool.empty()) {
        // The id is copied before the erase destroys the element. With u1 and u2 waiting, a
        // joining u3 gets u1, u2 stays, and u3 is not queued. No match exists yet; that takes a
        // call to CreateMatch.
        std::string partner = pool.front();
        pool.erase(pool.begin());
        waitingIn_.erase(partner);
        SetFlags(partner);
        SetFlags(userId);
        return partner;
    }
    pool.push_back(userId);
    waitingIn_[userId] = bet;
    SetFlags(userId);
    return std::nullopt;
}

// False means that the user was not waiting anywhere.
bool InProcessPresence::LeaveRooms(const std::string& userId) {
    std::lock_guard lock(mutex_);
    auto w = waitingIn_.find(userId);
    if (w == waitingIn_.end()) return false;
    auto& pool = rooms_[w->second];
    pool.erase(std::remove(pool.begin(), pool.end(), userId), pool.end());
    waitingIn_.erase(w);
    SetFlags(userId);
    return true;
}

std::map<int64_t, int> InProcessPresence::RoomCounts() const {
    std::lock_guard lock(mutex_);
    std::map<int64_t, int> out;
    // Emptied pools stay in rooms_, so their bets are reported with 0. One waiting user, one match
    // of two and one bot match at the same bet give 1 + 2 + 1 = 4.
    for (auto& [bet, pool] : rooms_) out[bet] += static_cast<int>(pool.size());
    for (auto& [id, m] : matches_)
        if (m.state == MatchRecord::State::Playing) out[m.bet] += m.b.empty() ? 1 : 2;
    return out;
}

uint64_t InProcessPresence::CreateMatch(const std::string& a, const std::string& b, int64_t bet) {
    std::lock_guard lock(mutex_);
    for (auto* u : {&a, &b}) {
        if (u->empty()) continue;
        if (auto old = matchOf_.find(*u); old != matchOf_.end()) {
            // The user's earlier (ended) match is forgotten.
            auto& m = matches_.at(old->second);
            std::string peer = m.PeerOf(*u);
            // The peer's entry goes only if it still points to this old match; a peer already in a
            // newer one keeps it. Both entries and the record are gone before SetFlags looks the
            // peer up.
            if (!peer.empty() && matchOf_.count(peer) && matchOf_[peer] == old->second)
                matchOf_.erase(peer);
            matches_.erase(old->second);
            matchOf_.erase(old);
            SetFlags(peer);
        }
        if (auto w = waitingIn_.find(*u); w != waitingIn_.end()) {
            auto& pool = rooms_[w->second];
            pool.erase(std::remove(pool.begin(), pool.end(), *u), pool.end());
            waitingIn_.erase(w);
        }
    }
    MatchRecord m;
    m.id = nextMatch_++;
    m.a = a;
    m.b = b;
    m.bet = bet;
    matches_[m.id] = m;
    matchOf_[a] = m.id;
    // A bot match has an empty b, which must not become a key, or bot matches would share one
    // entry.
    if (!b.empty()) matchOf_[b] = m.id;
    SetFlags(a);
    SetFlags(b);
    return m.id;
}

std::optional<MatchRecord> InProcessPresence::MatchOf(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = matchOf_.find(userId);
    if (it == matchOf_.end()) return std::nullopt;
    return matches_.at(it->second);
}

// Replaces the whole record, so callers change a copy from MatchOf and pass it back. An id already
// removed is ignored and does not bring the match back. matchOf_ is not updated, so the players
// must stay the same.
void InProcessPresence::UpdateMatch(const MatchRecord& match) {
    std::lock_guard lock(mutex_);
    auto it = matches_.find(match.id);
    if (it == matches_.end()) return;
    it->second = match;
    SetFlags(match.a);
    SetFlags(match.b);
}

void InProcessPresence::RemoveMatch(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = matches_.find(id);
    if (it == matches_.end()) return;
    // The copy keeps both player ids usable after the record is erased.
    MatchRecord m = it->second;
    matches_.erase(it);
    for (auto* u : {&m.a, &m.b}) {
        auto mo = matchOf_.find(*u);
        // A user whose entry already names another match keeps that entry.
        if (mo != matchOf_.end() && mo->second == id) matchOf_.erase(mo);
        SetFlags(*u);
    }
}

void InProcessPresence::AddInvitation(const Invitation& inv) {
    std::lock_guard lock(mutex_);
    // The key is the ordered pair, so a new invitation replaces an earlier one from the same
    // sender to the same user, while one in the opposite direction stands beside it.
    invitations_[{inv.from, inv.to}] = inv;
}

// Finding and erasing happen under one lock, so an invitation can be taken only once;
// FindInvitation leaves it in place.
std::optional<Invitation> InProcessPresence::TakeInvitation(const std::string& from,
                                                            const std::string& to) {
    std::lock_guard lock(mutex_);
    auto it = invitations_.find({from, to});
    if (it == invitations_.end()) return std::nullopt;
    Invitation inv = it->second;
    invitations_.erase(it);
    return inv;
}

std::optional<Invitation> InProcessPresence::FindInvitation(const std::string& from,
                                                            const std::string& to) const {
    std::lock_guard lock(mutex_);
    auto it = invitations_.find({from, to});
    if (it == invitations_.end()) return std::nullopt;
    return it->second;
}

void InProcessPresence::DropInvitations(const std::string& userId) {
    std::lock_guard lock(mutex_);
    // The iterator moves on only when nothing was erased, because erase already returns the next
    // element.
    for (auto it = invitations_.begin(); it != invitations_.end();)
        if (it->first.first == userId || it->first.second == userId)
            it = invitations_.erase(it);
        else
            ++it;
}

// Invitations sent to the user stay open, unlike in DropInvitations.
void InProcessPresence::DropInvitationsFrom(const std::string& userId) {
    std::lock_guard lock(mutex_);
    for (auto it = invitations_.begin(); it != invitations_.end();)
        if (it->first.first == userId)
            it = invitations_.erase(it);
        else
            ++it;
}

}  // namespace cricket::server
