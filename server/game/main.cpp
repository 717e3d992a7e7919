// The local game server: device and social logins, presence reports and the websocket through
// which two copies of the game meet, with its accounts in a SQLite file of --data-dir.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/CliNumbers.h"
#include "server/game/GameServer.h"

namespace {
// A signal handler may write little else than this type; volatile makes the waiting loop in main
// read it again at each turn.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
using cricket::server::Within;

// The game's own rooms table, under the resources the game reads.
std::string DefaultRoomsFile() {
    // An empty variable counts as unset, so the path falls back to the source tree instead of
    // starting at "/resources".
    const char* r = std::getenv("CRICKET_RESOURCES");
    std::string root = r && *r ? r : CRICKET_SOURCE_DIR "/data";
    return root + "/resources/CommonResources/LobbyInfo.json";
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Local game server"};
    // The options are bound to the fields of this object, so one that is not given keeps the value
    // the field has before parsing.
    cricket::server::GameServer::Options o;
    o.accessLog = true;
    bool quiet = false;
    // Held as an int so that the range check sees the number as typed; it is narrowed to 16 bits
    // only after parsing.
    int port = 0;
    // Starts from the default of the options, since it is copied back after parsing whether or not
    // the option was given.
    size_t maxFrame = o.maxFrameBytes;
    cli.add_option("--data-dir", o.dataDir, "Folder of the server's database")->required();
    cli.add_option("--host", o.host, "Address to listen on");
    cli.add_option("--port", port, "Port (0 picks a free one)")->check(Within(0, 65535, true));
    cli.add_option("--game-id", o.gameId, "Game id of the addresses");
    cli.add_option("--max-connections", o.maxConnections, "Open connections served at once")
        ->check(Within(1, 100000, true));
    cli.add_option("--max-connections-per-address", o.maxConnectionsPerAddress,
                   "Open connections served at once for one client address")
        ->check(Within(1, 100000, true));
    cli.add_option("--login-timeout", o.loginTimeout,
                   "Seconds allowed from connecting to a request or login")
        ->check(Within(0.1, 600.0, false));
    cli.add_option("--idle-timeout", o.idleTimeout, "Seconds of websocket silence allowed")
        ->check(Within(1.0, 86400.0, false));
    cli.add_option("--max-frame-bytes", maxFrame, "Largest websocket frame accepted")
        ->check(Within(256, 16 << 20, true));
    cli.add_option("--max-send-queue", o.maxSendQueue, "Messages queued for one client")
        ->check(Within(1, 100000, true));
    cli.add_option("--max-relay-bytes", o.maxRelayBytes,
                   "Largest content of one in-match relay; a larger one drops its sender")
        ->check(Within(256, 1 << 20, true));
    cli.add_option("--reconnect-grace", o.reconnectGrace,
                   "Seconds a dropped player may come back to a match")
        ->check(Within(1.0, 3600.0, false));
    // One argument may hold several bets, as in "100,500,1000"; the check applies to each of them.
    cli.add_option("--room-bets", o.roomBets, "Room bets always counted in rooms info")
        ->delimiter(',')
        ->check(Within(0, 1e9, true));
    std::string roomsFile;
    // A path given here must exist or parsing fails, while the default path used without it may be
    // missing.
    cli.add_option("--rooms-file", roomsFile,
                   "The game's rooms table (JSON); game requests for other bets are refused")
        ->check(CLI::ExistingFile);
    cli.add_option("--max-messages-per-second", o.maxMessagesPerSecond,
                   "Messages one client may send a second before it is dropped (0: no limit)")
        ->check(Within(0.0, 1e7, false));
    cli.add_flag("--quiet", quiet, "No access log");
    std::string addContest;
    cli.add_option("--contest-key", o.contests.key, "Key every contest match request carries");
    cli.add_option("--contest-fixtures", o.contests.fixturesFile,
                   "Prediction fixtures file (JSON) served to the game and voted on")
        ->check(CLI::ExistingFile);
    cli.add_option("--contest-bot-wait", o.contests.botWait,
                   "Seconds a contest match search waits for a player before the bot plays")
        ->check(Within(0.0, 600.0, false));
    cli.add_option("--contest-max-score", o.contests.maxMatchScore,
                   "Highest score one contest match can add")
        ->check(Within(0, 1e6, true));
    cli.add_option("--add-contest", addContest,
                   "Store the contest of this JSON file ({name, start, end, maxPlayers, url, "
                   "prizes}) in the database before serving")
        ->check(CLI::ExistingFile);
    // The help request derives from ParseError, so it is caught first; in the other order asking
    // for help would end as a usage error with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Out-of-range and malformed options are refused with the usage exit code.
        std::cerr << "cricket-game-server: " << e.what() << std::endl;
        return 2;
    }
    o.port = static_cast<uint16_t>(port);
    o.maxFrameBytes = maxFrame;
    if (quiet) o.accessLog = false;
    // The burst is two seconds' worth of messages: a rate of 50 gives 100. A rate of 0, meaning no
    // limit, gives a burst of 0.
    o.messageBurst = 2 * o.maxMessagesPerSecond;
    // A table named on the command line wins over the default one. With neither, the server still
    // starts, and the notice tells that bets are not checked against a table.
    if (!roomsFile.empty()) {
        o.roomsFile = roomsFile;
    } else if (std::error_code ec; std::filesystem::exists(DefaultRoomsFile(), ec)) {
        o.roomsFile = DefaultRoomsFile();
    } else {
        std::cerr << "cricket-game-server: no rooms table at " << DefaultRoomsFile()
                  << "; every bet is a room" << std::endl;
    }
    // The contest is stored before the server is made, and the store opened for it goes out of
    // scope at the end of this block.
    if (!addContest.empty()) {
        std::ifstream in(addContest);
        std::string error;
        // Parsing without exceptions turns malformed or unreadable JSON into a discarded value,
        // which goes to ReadContestRow like any other.
        auto row =
            cricket::server::ReadContestRow(nlohmann::json::parse(in, nullptr, false), &error);
        cricket::server::ContestStore store;
        // The order matters: the row is tested before it is dereferenced, and the database is
        // opened before the contest is added to it.
        if (!row || !store.Open(o.dataDir, &error) || !store.AddContest(*row)) {
            std::cerr << "cricket-game-server: cannot add the contest: " << error << std::endl;
            return 2;
        }
    }
    cricket::server::GameServer server(o);
    // A failed start exits with 1, apart from the 2 of bad options and of a contest that cannot be
    // added.
    if (!server.Start()) return 1;
    // Printed only after a successful start and flushed at once, so a program that launched the
    // server can wait for this line. The notices above go to the error stream and do not mix with
    // it.
    std::cout << server.BaseUrl() << std::endl;
    // Until here an interrupt ends the process in the default way; from here on it only sets the
    // flag, which the loop below notices within about a tenth of a second.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stopping happens on the main thread, outside the signal handler, where locking and joining
    // threads are allowed.
    server.Stop();
    return 0;
}
