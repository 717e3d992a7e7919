// Serves a folder of content (configuration documents, bundles, pictures) and the time
// endpoint on loopback, for play against local content.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <thread>

#include "server/content/ContentServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Local content server"};
    cricket::server::ContentServer::Options o;
    o.accessLog = true;
    bool quiet = false;
    cli.add_option("--root", o.root, "Folder to serve")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--host", o.host, "Address to listen on");
    cli.add_option("--port", o.port, "Port (0 picks a free one)");
    cli.add_option("--max-connections", o.maxConnections, "Open connections served at once")
        ->check(CLI::PositiveNumber);
    cli.add_option("--idle-timeout", o.idleTimeout, "Seconds allowed to read a request")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--quiet", quiet, "No access log");
    CLI11_PARSE(cli, argc, argv);
    if (quiet) o.accessLog = false;
    cricket::server::ContentServer server(o);
    if (!server.Start()) return 1;
    std::cout << server.BaseUrl() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
