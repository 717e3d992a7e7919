// Serves a folder of content (configuration documents, bundles, pictures) and the time
// endpoint on loopback, for play against local content.
#include <CLI/CLI.hpp>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "server/CliNumbers.h"
#include "server/content/ContentServer.h"

namespace {
// A volatile sig_atomic_t is a type that a signal handler may portably write.
volatile std::sig_atomic_t g_stop = 0;
// Only sets the flag; stopping the server takes locks and frees memory, which a handler must not
// do.
void OnSignal(int) { g_stop = 1; }
}  // namespace

using cricket::server::Within;

// Exits with 0 after a requested stop or --help, 1 when the server cannot listen, and 2 for bad
// arguments.
int main(int argc, char** argv) {
    CLI::App cli{"Local content server"};
    cricket::server::ContentServer::Options o;
    o.accessLog = true;
    bool quiet = false;
    // Read as an int and range-checked first, so the later cast to 16 bits cannot wrap 65536 to 0.
    int port = 0;
    cli.add_option("--root", o.root, "Folder to serve")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--host", o.host, "Address to listen on");
    cli.add_option("--port", port, "Port (0 picks a free one)")->check(Within(0, 65535, true));
    cli.add_option("--max-connections", o.maxConnections, "Open connections served at once")
        ->check(Within(1, 100000, true));
    cli.add_option("--max-connections-per-address", o.maxConnectionsPerAddress,
                   "Open connections served at once for one client address")
        ->check(Within(1, 100000, true));
    cli.add_option("--idle-timeout", o.idleTimeout, "Seconds allowed to read a request")
        ->check(Within(0.001, 86400, false));
    cli.add_option("--header-timeout", o.headerTimeout,
                   "Seconds allowed to read a request's line and headers")
        ->check(Within(0.001, 86400, false));
    cli.add_flag("--quiet", quiet, "No access log");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    o.port = static_cast<uint16_t>(port);
    if (quiet) o.accessLog = false;
    cricket::server::ContentServer server(o);
    if (!server.Start()) return 1;
    // Printed after Start so that it shows the port really chosen when 0 was asked for; endl
    // flushes it for a waiting script.
    std::cout << server.BaseUrl() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Runs on the main thread, within about 100 ms of the signal.
    server.Stop();
    return 0;
}
