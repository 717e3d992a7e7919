#pragma once
// Who is online, who waits in which room, which matches run and which invitations are open.
// Behind one interface so that a store shared by several server processes can replace the
// in-process one; sockets stay with the process that holds them.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cricket::server {

struct OnlineUser {
    std::string userId;
    std::string name;
    std::string url;
    std::string teamName;
    std::string squad;  // ids joined by "_", from the last game request
    int64_t xp = 0;
    bool searching = false;
    bool inMatch = false;
    // 0 offline, 1 online and busy, 2 available, 3 playing.
    int Status() const { return inMatch ? 3 : searching ? 1 : 2; }
};

struct MatchRecord {
    enum class State { Playing, Ended, Abandoned };
    uint64_t id = 0;
    std::string a, b;  // b is empty in a bot match
    int64_t bet = 0;
    bool endedA = false, endedB = false;
    State state = State::Playing;
    bool Has(const std::string& user) const { return user == a || (!b.empty() && user == b); }
    const std::string& PeerOf(const std::string& user) const { return user == a ? b : a; }
};

struct Invitation {
    std::string from, to;
    int64_t bet = 0;
    double sentAt = 0;  // seconds on the server's steady clock
};

class PresenceStore {
public:
    virtual ~PresenceStore() = default;

    virtual void SetOnline(const OnlineUser& user) = 0;  // adds or replaces
    virtual void SetOffline(const std::string& userId) = 0;
    virtual std::optional<OnlineUser> User(const std::string& userId) const = 0;
    virtual std::vector<OnlineUser> OnlineUsers() const = 0;
    virtual size_t OnlineCount() const = 0;

    // Puts the user in the room of `bet`, or takes the partner who waits there (removed from
    // the pool; the user is then not queued). A user waits in one room at a time.
    virtual std::optional<std::string> JoinRoom(const std::string& userId, int64_t bet) = 0;
    virtual bool LeaveRooms(const std::string& userId) = 0;
    // Players per room bet: those waiting plus those playing a match of that bet.
    virtual std::map<int64_t, int> RoomCounts() const = 0;

    virtual uint64_t CreateMatch(const std::string& a, const std::string& b, int64_t bet) = 0;
    // The user's match, ended ones included, until it is removed.
    virtual std::optional<MatchRecord> MatchOf(const std::string& userId) const = 0;
    virtual void UpdateMatch(const MatchRecord& match) = 0;
    virtual void RemoveMatch(uint64_t id) = 0;

    virtual void AddInvitation(const Invitation& inv) = 0;
    virtual std::optional<Invitation> TakeInvitation(const std::string& from,
                                                     const std::string& to) = 0;
    virtual std::optional<Invitation> FindInvitation(const std::string& from,
                                                     const std::string& to) const = 0;
    virtual void DropInvitations(const std::string& userId) = 0;  // from and to the user
    virtual void DropInvitationsFrom(const std::string& userId) = 0;
};

class InProcessPresence : public PresenceStore {
public:
    void SetOnline(const OnlineUser& user) override;
    void SetOffline(const std::string& userId) override;
    std::optional<OnlineUser> User(const std::string& userId) const override;
    std::vector<OnlineUser> OnlineUsers() const override;
    size_t OnlineCount() const override;
    std::optional<std::string> JoinRoom(const std::string& userId, int64_t bet) override;
    bool LeaveRooms(const std::string& userId) override;
    std::map<int64_t, int> RoomCounts() const override;
    uint64_t CreateMatch(const std::string& a, const std::string& b, int64_t bet) override;
    std::optional<MatchRecord> MatchOf(const std::string& userId) const override;
    void UpdateMatch(const MatchRecord& match) override;
    void RemoveMatch(uint64_t id) override;
    void AddInvitation(const Invitation& inv) override;
    std::optional<Invitation> TakeInvitation(const std::string& from,
                                             const std::string& to) override;
    std::optional<Invitation> FindInvitation(const std::string& from,
                                             const std::string& to) const override;
    void DropInvitations(const std::string& userId) override;
    void DropInvitationsFrom(const std::string& userId) override;

private:
    void SetFlags(const std::string& userId);
    mutable std::mutex mutex_;
    std::map<std::string, OnlineUser> users_;
    std::map<int64_t, std::vector<std::string>> rooms_;  // waiting users per bet, oldest first
    std::map<std::string, int64_t> waitingIn_;
    std::map<uint64_t, MatchRecord> matches_;
    std::map<std::string, uint64_t> matchOf_;
    std::map<std::pair<std::string, std::string>, Invitation> invitations_;
    uint64_t nextMatch_ = 1;
};

}  // namespace cricket::server
