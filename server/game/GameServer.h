#pragma once
// Local game server: the game's HTTP interface (device and social logins, presence and level
// reports, user search) and its websocket (logins, rooms, match-making, friends, invitations,
// in-match relay) on one port. Accounts, friend requests and invitations live in SQLite in the
// data folder; presence, rooms and matches behind a PresenceStore. Every socket is bounded: a
// limit on open connections, a login and an idle time-out, a frame size limit, a message rate
// and a send queue limit; whoever breaks one is dropped alone.
// All sessions run on one I/O thread, so the hub's state needs no locks.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>  // before Boost.Asio, which uses std::exchange without including it
#include <vector>

#include "server/game/Contests.h"

namespace cricket::server {

// The header of the social login that carries the social service's secret for the account.
inline constexpr const char* kSocialTokenHeader = "X-Social-Token";

class GameServer {
public:
    struct Options {
        std::string dataDir;  // folder of the database (created when missing)
        std::string host = "127.0.0.1";
        uint16_t port = 0;  // 0 picks a free port
        std::string gameId = "Pavilo";
        int maxConnections = 2048;          // further connections are closed at once
        int maxConnectionsPerAddress = 64;  // the same for one client address
        double loginTimeout = 10.0;         // seconds from connecting to a read request or login
        double idleTimeout = 60.0;          // seconds of websocket silence (pings answered count)
        size_t maxFrameBytes = 64 << 10;    // larger frames drop the client
        size_t maxSendQueue = 512;          // messages waiting to be written to one client
        size_t maxRelayBytes = 2048;        // content of one in-match relay; more drops the sender
        double reconnectGrace = 75.0;       // seconds a dropped player may come back to a match
        std::vector<int64_t> roomBets;      // rooms counted in "roomsinfo" besides those seen
        std::string roomsFile;              // the game's rooms table; requests for other bets fail
        double maxMessagesPerSecond = 400;  // a client sending faster is dropped; 0: no limit
        double messageBurst = 800;          // messages sent at once before the rate counts
        uint64_t seed = 0;                  // tosses and bot names; 0 picks one
        bool accessLog = false;             // one line per HTTP request on stdout
        ContestHub::Options contests;
    };

    struct Stats {
        int openConnections = 0;
        int loggedIn = 0;
        int64_t dropped = 0;  // clients dropped for breaking a limit or a protocol rule
        int64_t refused = 0;  // connections closed at once over the limit
    };

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database and listens; false (after an error line) when either fails.
    bool Start();
    void Stop();
    uint16_t port() const { return port_; }
    std::string BaseUrl() const;
    Stats GetStats() const;
    // Closes the user's websocket at once, as a lost connection would end it (for tests of
    // reconnection); nothing when the user is not connected.
    void DisconnectUser(const std::string& userId);

    struct Impl;

private:
    Options options_;
    uint16_t port_ = 0;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> running_{false};
};

}  // namespace cricket::server
