#pragma once
// The game server's friends: the online users and in-game friends lists with their status
// markers, the social friends' status ping, the user search over HTTP, friend requests with
// their answers, and who may invite whom. Runs on the server's I/O thread with the hub; the
// requests and invitations are kept in the database (FriendStore), who is online in the
// presence store.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/game/Contents.h"
#include "server/game/FriendStore.h"

namespace cricket::server {

class GameStore;
class PresenceStore;

class Friends {
public:
    // Sends one message to a user who is online: (to, from, mType, content).
    using SendFn = std::function<void(const std::string&, const std::string&, const std::string&,
                                      const std::string&)>;

    static constexpr size_t kMaxListedUsers = 200;  // rows of one online users list
    static constexpr size_t kMaxFriends = 500;      // rows of one friends list
    static constexpr size_t kMaxRequests = 500;     // requests one user may have sent
    static constexpr size_t kMaxPingIds = 500;      // ids of one social friends ping
    static constexpr size_t kMaxSearchIds = 100;    // ids of one user search
    static constexpr double kReinviteSeconds = 30;  // a pending invitation blocks a repeat

    Friends(GameStore& accounts, const std::unique_ptr<PresenceStore>& presence, SendFn send);

    bool Open(const std::string& dataDir, std::string* error);
    void Close();
    FriendStore& store() { return store_; }

    // "inGameFriends": 0 online users, 1 in-game friends, 2 friend request, 3 all requests,
    // 4 answer to a request.
    void OnInGameFriends(const std::string& user, const Pairs& p);
    // "friendlist": the statuses of the known users among ids joined by "~".
    void OnFriendList(const std::string& user, const std::string& content);
    // The answer to "/getUsersData/": ids each followed by "," (or one id) in the body.
    std::string SearchUsers(const std::string& body);
    // The "globalUsers" content for the user; its users count as shown to the user.
    std::string GlobalUsers(const std::string& user);

    enum class InviteCheck { Allowed, Pending, NotListed };
    // An invitation goes to a friend, a user the server listed to the inviter, or the
    // inviter's last opponent (a rematch); not twice while the first one waits.
    InviteCheck MayInvite(const std::string& from, const std::string& to);
    static double Now();

    void OnGone(const std::string& user);

private:
    void SendRequest(const std::string& user, const std::string& target);
    void AnswerRequest(const std::string& user, const std::string& other,
                       const std::string& status);
    std::string FriendList(const std::string& user);
    std::string Requests(const std::string& user);
    // Checks a friend id named by `user`: a known account other than the user's own.
    bool ValidTarget(const std::string& user, const std::string& target, const char* what);

    GameStore& accounts_;
    const std::unique_ptr<PresenceStore>& presence_;
    SendFn send_;
    FriendStore store_;
    std::map<std::string, std::set<std::string>> shownOnline_;  // last online users list
    std::map<std::string, std::set<std::string>> shownSocial_;  // last social friends ping
};

}  // namespace cricket::server
