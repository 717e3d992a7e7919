#pragma once
// HTTP client over libcurl's multi interface, pumped from the main loop (no extra thread).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class HttpRequest : public AsyncOperation, public std::enable_shared_from_this<HttpRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<HttpRequest> Get(const std::string& url);
    // Raw body sent as is (UTF-8 JSON for the game's reports).
    static std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& body,
                                             const std::string& contentType = "application/json");

    void SetRequestHeader(const std::string& name, const std::string& value);
    // Seconds; 0 = no time-out.
    void SetTimeout(float seconds) { timeout_ = seconds; }
    // Writes the response body to this file instead of memory (data() stays empty).
    void SetDownloadFile(const std::string& path) { downloadFile_ = path; }
    // Fails the request once the body would exceed this many bytes (0 = no limit).
    void SetMaxBytes(uint64_t bytes) { maxBytes_ = bytes; }
    // Starts the transfer; returns this request so it can be awaited.
    std::shared_ptr<HttpRequest> Send();
    void Abort();

    bool isDone() const override { return done_; }
    float progress() const override;  // download progress 0..1
    float uploadProgress() const;
    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    long responseCode() const { return status_; }
    // Transport failure text, or "HTTP/1.1 404" style text for error statuses; empty on success.
    const std::string& error() const { return error_; }
    bool succeeded() const { return done_ && error_.empty(); }
    const std::vector<uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    uint64_t downloadedBytes() const { return received_; }
    const std::string& downloadFile() const { return downloadFile_; }
    std::string GetResponseHeader(const std::string& name) const;

    ~HttpRequest() override;

    // Internal: called by the pump.
    struct Impl;

private:
    friend class Http;
    HttpRequest() = default;
    void Finish(int curlCode, const char* curlError);
    static size_t OnBody(char* ptr, size_t size, size_t n, void* user);

    Method method_ = Method::Get;
    std::string url_;
    std::string requestBody_;
    std::map<std::string, std::string> requestHeaders_;
    float timeout_ = 0.0f;
    std::string downloadFile_;
    uint64_t maxBytes_ = 0;
    uint64_t received_ = 0;
    bool tooLarge_ = false;
    bool started_ = false;
    bool done_ = false;
    long status_ = 0;
    std::string error_;
    std::vector<uint8_t> body_;
    std::map<std::string, std::string> responseHeaders_;
    double dlNow_ = 0, dlTotal_ = 0, ulNow_ = 0, ulTotal_ = 0;
    Impl* impl_ = nullptr;
};

// The transfer pump and reachability.
class Http {
public:
    // Installs the per-frame pump (idempotent; call again after Engine::Reset).
    static void Install();
    // Drives every running transfer once (the frame hook calls this).
    static void Pump();
    static int Running();
    // Waits up to maxMs for socket activity (or, with no transfer running, for a bundle being
    // unpacked), then pumps (tests and blocking tools).
    static void PumpFor(int maxMs);

    enum class Reachability {
        NotReachable = 0,
        ViaCarrierDataNetwork = 1,
        ViaLocalAreaNetwork = 2
    };
    // Forced by a setting (offline tests) or read from the network interfaces.
    static Reachability internetReachability();
    static void SetReachabilityOverride(int value);  // -1 clears
};

}  // namespace engine
