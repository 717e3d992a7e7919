#pragma once
// Friend requests and game invitations, kept in the game server's SQLite file beside the
// accounts. A request runs from one user to another with the status "pending", "accept" or
// "reject"; two users are friends while a request between them, either way, is accepted.
// Invitations are a record of who invited whom for which bet and how it ended; the live ones
// also wait in the presence store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace cricket::server {

class FriendStore {
public:
    struct Request {
        std::string userId;  // the other side of the request
        std::string status;
    };
    struct InvitationRow {
        std::string from, to;
        int64_t bet = 0;
        std::string status;  // "pending", "accepted", "rejected", "withdrawn", "expired"
    };

    FriendStore();
    ~FriendStore();
    FriendStore(const FriendStore&) = delete;
    FriendStore& operator=(const FriendStore&) = delete;

    // Opens the database file of the folder (made by the account store). Invitations still
    // pending from an earlier run are closed as "expired".
    bool Open(const std::string& dataDir, std::string* error);
    void Close();

    std::optional<std::string> RequestStatus(const std::string& from, const std::string& to);
    bool SetRequest(const std::string& from, const std::string& to, const std::string& status);
    int64_t SentCount(const std::string& from);
    // Requests to and from the user, oldest first, at most `limit` of each.
    std::vector<Request> Received(const std::string& user, size_t limit);
    std::vector<Request> Sent(const std::string& user, size_t limit);
    // Users with an accepted request either way, oldest friendship first.
    std::vector<std::string> Friends(const std::string& user, size_t limit);
    bool AreFriends(const std::string& a, const std::string& b);

    void InvitationOpened(const std::string& from, const std::string& to, int64_t bet);
    // Closes the pair's pending invitation; false when none was pending.
    bool InvitationClosed(const std::string& from, const std::string& to,
                          const std::string& status);
    // Closes every pending invitation from the user, and to the user unless `onlyFrom`.
    void InvitationsClosed(const std::string& user, const std::string& status,
                           bool onlyFrom = false);
    // The pair's invitations, oldest first.
    std::vector<InvitationRow> Invitations(const std::string& from, const std::string& to);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace cricket::server
