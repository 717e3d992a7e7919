#pragma once
// Local content server: serves a folder of configuration documents, bundles, the version file
// and pictures, answers the time endpoint and records POSTs. Loopback only by default.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
    void AcceptLoop();
    void Serve(int connectionIndex);

    Options options_;
    uint16_t port_ = 0;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> running_{false};
    mutable std::mutex mutex_;
    std::vector<RecordedPost> posts_;
    std::map<std::string, int> counts_;
    std::map<std::string, std::pair<int, std::string>> overrides_;
    std::map<std::string, size_t> cuts_;
    std::optional<int64_t> time_;
};

}  // namespace cricket::server
