#pragma once
// Local content server: serves a folder of configuration documents, bundles, the version file
// and pictures, answers the time endpoint and records POSTs. Loopback only by default.
// Connections are served asynchronously on a fixed pool of threads, with a limit on open
// connections, a time-out on idle and slow requests, a cap on request bodies and on the posts
// kept, and files streamed from disk.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>  // before Boost.Asio, which uses std::exchange without including it
#include <vector>

namespace cricket::server {

class ContentServer {
public:
    struct Options {
        std::string root;  // folder served under "/"
        std::string host = "127.0.0.1";
        uint16_t port = 0;  // 0 picks a free port
        std::string timePath = "/Cricket/Holvet/time.php";
        int threads = 4;
        // Open connections at most, in all and from one client address. A connection over
        // either limit takes the place of the oldest one (of that address, or of any) that is
        // still waiting for its request header; when none waits it is closed at once.
        int maxConnections = 256;
        int maxConnectionsPerAddress = 64;
        double idleTimeout = 10.0;      // seconds allowed to read a whole request (idle or slow)
        double headerTimeout = 5.0;     // seconds allowed to read a request's line and headers
        double writeTimeout = 30.0;     // seconds allowed for each piece of a response
        size_t maxBodyBytes = 1 << 20;  // larger POST bodies answer 413
        size_t maxPostsKept = 1000;     // oldest recorded posts are dropped
        size_t maxPostBytesKept = 16u << 20;  // total body bytes of the recorded posts
        size_t maxCountedPaths = 10000;       // request counts kept for this many paths
        bool accessLog = false;  // one line per request on stdout: method path status bytes
    };

    struct RecordedPost {
        std::string target;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    explicit ContentServer(Options options);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    bool Start();
    void Stop();
    uint16_t port() const { return port_; }
    std::string BaseUrl() const;

    std::vector<RecordedPost> Posts() const;
    int RequestCount(const std::string& path) const;
    // Connections open now.
    int OpenConnections() const;
    // Connections that have been replaced by newer ones (see Options::maxConnections).
    int ReplacedConnections() const;

    // Test controls.
    void SetOverride(const std::string& path, int status, const std::string& body);
    void ClearOverride(const std::string& path);
    // Sends only the first `bytes` of the body, then drops the connection.
    void SetCut(const std::string& path, size_t bytes);
    // The time endpoint answers this many epoch seconds (unset: the wall clock).
    void SetTime(std::optional<int64_t> epochSeconds);

    // Maps a request target to a file under the root; empty when it would leave the root.
    static std::string ResolveUnderRoot(const std::string& root, const std::string& target);

private:
    struct Impl;
    class Session;
    // Admits a new connection from `address` or refuses it (false); may replace an older one.
    bool Admit(const std::shared_ptr<Session>& session, const std::string& address);
    void Forget(uint64_t id);
    void Record(const std::string& method, const std::string& target, const std::string& path,
                std::string body, std::map<std::string, std::string> headers);
    void LogAccess(const std::string& method, const std::string& target, int status,
                   uint64_t bytes) const;

    Options options_;
    uint16_t port_ = 0;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> running_{false};
    mutable std::mutex mutex_;
    std::deque<RecordedPost> posts_;
    size_t postBytes_ = 0;
    std::map<std::string, int> counts_;
    std::map<std::string, std::pair<int, std::string>> overrides_;
    std::map<std::string, size_t> cuts_;
    std::optional<int64_t> time_;
};

}  // namespace cricket::server
