/*
 * Builds the friends, request and search replies of the game server and decides who may befriend
 * or invite whom. Websocket messages enter through OnInGameFriends and OnFriendList, the HTTP
 * search through SearchUsers; a reply is either returned as text or pushed out through send_.
 * Request state lives in store_, the details of connected users come from presence_, and accounts_
 * tells whether an id exists. Listing users has a lasting effect: the ids put into shownOnline_
 * and shownSocial_ are the ones MayInvite later accepts, so the list has to be built before an
 * invitation that relies on it.
 */
#include "server/game/Friends.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "server/game/GameStore.h"
#include "server/game/Presence.h"

namespace cricket::server {

using json = nlohmann::json;

namespace {

// Ill-formed UTF-8 in a name or id becomes U+FFFD; with the library's default handler dump would
// throw instead.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string UserEntry(const OnlineUser& u) {
    return "Id=" + u.userId + ",name=" + u.name + ",level=" + std::to_string(u.xp) +
           ",url=" + (u.url.empty() ? "http://" : u.url) + ",status=" + std::to_string(u.Status());
}

// Splits at `sep`, trims blanks and line ends, drops empty parts.
std::vector<std::string> SplitIds(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The test is <= because a trailing separator leaves start equal to the size; that last part
    // is empty and gets dropped. "12, 34," yields "12" and "34", with the blank before 34 trimmed.
    while (start <= text.size()) {
        size_t end = text.find(sep, start);
        std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t b = part.find_first_not_of(" \t\r\n"), e = part.find_last_not_of(" \t\r\n");
        if (b != std::string::npos) out.push_back(part.substr(b, e - b + 1));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// At most `max` plain ids, each once; what is cut or malformed is logged.
std::vector<std::string> TakeIds(const std::vector<std::string>& ids, size_t max,
                                 const std::string& what) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    size_t malformed = 0;
    for (auto& id : ids) {
        if (!PlainId(id)) {
            ++malformed;
            continue;
        }
        if (!seen.insert(id).second) continue;
        // Tested after the duplicate check, so a repeat of an id already taken never triggers the
        // cut. With max 2, the ids a, b, a pass without a warning, while a, b, c lose c and log
        // it.
        if (out.size() == max) {
            engine::Debug::LogWarning("Game server: " + what + " of " + std::to_string(ids.size()) +
                                      " ids cut to " + std::to_string(max));
            break;
        }
        out.push_back(id);
    }
    if (malformed)
        engine::Debug::LogWarning("Game server: " + what + ": " + std::to_string(malformed) +
                                  " malformed id(s) skipped");
    return out;
}

}  // namespace

// Keeps a reference to the owner's pointer rather than to the store behind it: GameServer::Stop
// puts a new presence store in its place, and later calls here must reach that one. Both
// references have to outlive this object.
Friends::Friends(GameStore& accounts, const std::unique_ptr<PresenceStore>& presence, SendFn send)
    : accounts_(accounts), presence_(presence), send_(std::move(send)) {}

bool Friends::Open(const std::string& dataDir, std::string* error) {
    // The lists grant invitation rights, so none may carry over from an earlier run.
    shownOnline_.clear();
    shownSocial_.clear();
    return store_.Open(dataDir, error);
}

void Friends::Close() {
    store_.Close();
    shownOnline_.clear();
    shownSocial_.clear();
}

// Seconds on the steady clock, whose zero point is arbitrary: good for differences only.
// Invitation::sentAt is filled from here, so MayInvite compares like with like even when the wall
// clock is changed.
double Friends::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A user who returns must be shown others again before inviting them on the strength of a list.
// This closes the stored invitations; the hub drops those in the presence store itself.
void Friends::OnGone(const std::string& user) {
    shownOnline_.erase(user);
    shownSocial_.erase(user);
    store_.InvitationsClosed(user, "withdrawn");
}

// ---------------------------------------------------------------------------------------------
// Lists

std::string Friends::GlobalUsers(const std::string& user) {
    std::string out = "[";
    auto& shown = shownOnline_[user];
    // A new list replaces the old one, so someone who appeared just in an earlier list can no
    // longer be invited on that ground.
    shown.clear();
    for (auto& u : presence_->OnlineUsers()) {
        if (u.userId == user) continue;
        if (shown.size() == kMaxListedUsers) break;
        shown.insert(u.userId);
        // The text starts as "[", so a size above 1 means an entry has been written and a comma is
        // due.
        if (out.size() > 1) out += ",";
        out += UserEntry(u);
    }
    return out + "]";
}

std::string Friends::FriendList(const std::string& user) {
    // One row more than the limit is asked for, so that an overflow can be noticed: 501 rows back
    // means there are more than 500, which logs the cut and trims the list.
    auto ids = store_.Friends(user, kMaxFriends + 1);
    if (ids.size() > kMaxFriends) {
        engine::Debug::LogWarning("Game server: friends list of " + user + " cut to " +
                                  std::to_string(kMaxFriends));
        ids.resize(kMaxFriends);
    }
    std::string out = "[";
    for (auto& id : ids) {
        if (out.size() > 1) out += ",";
        // An offline friend goes without a name: the client looks it up by a user search.
        if (auto u = presence_->User(id))
            out += UserEntry(*u);
        else
            out += "Id=" + id + ",status=0";
    }
    return out + "]";
}

std::string Friends::Requests(const std::string& user) {
    auto list = [&](std::vector<FriendStore::Request> rows, const char* what) {
        if (rows.size() > kMaxRequests) {
            engine::Debug::LogWarning("Game server: " + std::string(what) + " requests of " + user +
                                      " cut to " + std::to_string(kMaxRequests));
            rows.resize(kMaxRequests);
        }
        std::string out;
        for (auto& r : rows) {
            // The comma depends on what has been written, not on the row number, so a skipped row
            // leaves no gap.
            if (!ListableId(r.userId)) continue;
            if (!out.empty()) out += ",";
            out += r.userId + "=" + r.status;
        }
        return out;
    };
    // Received first: the client reads the received list up to the first "]".
    return "[Received[" + list(store_.Received(user, kMaxRequests + 1), "received") + "],Sent[" +
           list(store_.Sent(user, kMaxRequests + 1), "sent") + "]]";
}

void Friends::OnInGameFriends(const std::string& user, const Pairs& p) {
    std::string type = PairValue(p, "friendRequestType");
    if (type == "0") return send_(user, "server", "globalUsers", GlobalUsers(user));
    if (type == "1") return send_(user, "server", "inGameFriendList", FriendList(user));
    if (type == "2") return SendRequest(user, PairValue(p, "friendId"));
    if (type == "3") return send_(user, "server", "onlineIngameFriends", Requests(user));
    if (type == "4") return AnswerRequest(user, PairValue(p, "friendId"), PairValue(p, "status"));
    engine::Debug::LogWarning("Game server: friends request of unknown type from " + user +
                              " ignored");
}

void Friends::OnFriendList(const std::string& user, const std::string& content) {
    auto ids = TakeIds(SplitIds(content, '~'), kMaxPingIds, "friend status ping of " + user);
    json out = json::array();
    auto& shown = shownSocial_[user];
    shown.clear();
    for (auto& id : ids) {
        if (id == user || !accounts_.FindUser(id)) continue;
        auto online = presence_->User(id);
        // Known users count as shown even when offline, where they are answered with status 0. The
        // user's own id and ids without an account are left out of both the answer and the set.
        shown.insert(id);
        out.push_back({{"facebookId", id}, {"status", online ? online->Status() : 0}});
    }
    send_(user, "server", "friendlist", Dump(out));
}

std::string Friends::SearchUsers(const std::string& body) {
    auto ids = TakeIds(SplitIds(body, ','), kMaxSearchIds, "user search");
    json found = json::array();
    for (auto& id : ids) {
        // Ids without an account are left out silently; the result stays 1 even when nobody was
        // found.
        auto u = accounts_.FindUser(id);
        if (!u) continue;
        // The e-mail stays with its owner; a user without a name shows as the guest name.
        found.push_back({{"id", u->userId},
                         {"profilePic", u->url},
                         {"level", std::to_string(u->xp)},
                         {"name", u->name.empty() ? "Guest" + u->userId : u->name},
                         {"email", ""}});
    }
    return Dump(json{{"result", 1}, {"usersData", found}});
}

// ---------------------------------------------------------------------------------------------
// Requests

bool Friends::ValidTarget(const std::string& user, const std::string& target, const char* what) {
    // The account lookup comes last, so it runs just for a well-formed id of someone else. The
    // first test that fails gives the logged reason.
    std::string why;
    if (!ListableId(target))
        why = "malformed id";
    else if (target == user)
        why = "own id";
    else if (!accounts_.FindUser(target))
        why = "unknown user";
    if (why.empty()) return true;
    engine::Debug::LogWarning("Game server: " + std::string(what) + " of " + user +
                              " refused: " + why);
    return false;
}

void Friends::SendRequest(const std::string& user, const std::string& target) {
    if (!ValidTarget(user, target, "friend request")) return;
    // A request is stored per direction, from asker to asked, so both directions are read. An
    // "accept" in either one makes the pair friends.
    auto mine = store_.RequestStatus(user, target);
    auto theirs = store_.RequestStatus(target, user);
    if (mine == "accept" || theirs == "accept") {
        engine::Debug::Log("Game server: " + user + " and " + target + " are friends already");
        return;
    }
    if (theirs == "pending") {
        // Both asked: the request that waits is taken as accepted.
        store_.SetRequest(target, user, "accept");
        engine::Debug::Log("Game server: " + user + " and " + target + " became friends");
        return;
    }
    if (mine == "pending") return;  // asked already; the target was told then
    // The limit applies to a first request towards this target. Where one is stored already, say a
    // rejected one, asking again is not held against it.
    if (!mine && store_.SentCount(user) >= static_cast<int64_t>(kMaxRequests)) {
        engine::Debug::LogWarning("Game server: friend request of " + user + " refused: " +
                                  std::to_string(kMaxRequests) + " requests sent already");
        return;
    }
    if (!store_.SetRequest(user, target, "pending")) return;
    engine::Debug::Log("Game server: friend request from " + user + " to " + target);
    // A target who is offline gets no message now; the stored request shows up in the received
    // list they ask for later.
    if (presence_->User(target)) send_(target, user, "friendRequest", "");
}

void Friends::AnswerRequest(const std::string& user, const std::string& other,
                            const std::string& status) {
    if (status != "accept" && status != "reject") {
        engine::Debug::LogWarning("Game server: answer of " + user +
                                  " to a friend request refused: unknown status");
        return;
    }
    if (!ValidTarget(user, other, "friend request answer")) return;
    if (!store_.RequestStatus(other, user)) {
        // Accepting someone who never asked (the search panel's button) asks them instead:
        // nobody becomes a friend without saying so.
        if (status == "accept") return SendRequest(user, other);
        engine::Debug::LogWarning("Game server: " + user + " declined a request of " + other +
                                  " that does not exist");
        return;
    }
    store_.SetRequest(other, user, status);
    // When both had asked, the user's own waiting request is settled as well; otherwise it would
    // stay listed as pending between two friends.
    if (status == "accept" && store_.RequestStatus(user, other) == "pending")
        store_.SetRequest(user, other, "accept");
    engine::Debug::Log("Game server: " + user + " answered the friend request of " + other + ": " +
                       status);
}

// ---------------------------------------------------------------------------------------------
// Invitations

Friends::InviteCheck Friends::MayInvite(const std::string& from, const std::string& to) {
    // Comes first so that even friends cannot repeat an invitation too soon. Sent at 100 and tried
    // at 120, 20 < 30 gives Pending; at 130 the test fails and the rules below decide.
    if (auto inv = presence_->FindInvitation(from, to);
        inv && Now() - inv->sentAt < kReinviteSeconds)
        return InviteCheck::Pending;
    if (auto m = presence_->MatchOf(from); m && m->PeerOf(from) == to) return InviteCheck::Allowed;
    // Uses find rather than operator[], so asking about a user who was shown nothing does not add
    // an empty entry.
    if (auto it = shownOnline_.find(from); it != shownOnline_.end() && it->second.count(to))
        return InviteCheck::Allowed;
    if (auto it = shownSocial_.find(from); it != shownSocial_.end() && it->second.count(to))
        return InviteCheck::Allowed;
    return store_.AreFriends(from, to) ? InviteCheck::Allowed : InviteCheck::NotListed;
}

}  // namespace cricket::server
