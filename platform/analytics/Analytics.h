#pragma once
// Desktop stand-in for the analytics service. Nothing goes over the network: each event is
// appended as one JSON line to "analytics.jsonl" in the folder given to Start (kept in memory
// only when no folder is given). The analytics user id is a random id made once and kept in
// "analytics-id" in the same folder; the device's own identifier is never used.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Analytics {
public:
    static constexpr const char* kEventsFile = "analytics.jsonl";
    static constexpr const char* kUserIdFile = "analytics-id";

    static Analytics& Instance();

    // Starts the session; the keys are the service's and are neither logged nor stored.
    void Start(const std::string& folder = {}, const std::string& iosKey = {},
               const std::string& androidKey = {});
    bool started() const { return started_; }
    const std::string& userId() const { return userId_; }

    void LogEvent(const std::string& name, const std::map<std::string, std::string>& params = {});
    void BeginLogEvent(const std::string& name);
    void EndLogEvent(const std::string& name);

    int eventCount() const { return count_; }
    // The lines written this session, oldest first.
    const std::vector<std::string>& lines() const { return lines_; }

    // Back to a session not yet started (tests).
    void Reset();

private:
    void Write(const std::string& kind, const std::string& name,
               const std::map<std::string, std::string>& params);
    std::string LoadOrMakeUserId();

    bool started_ = false;
    int count_ = 0;
    std::string folder_;
    std::string userId_;
    std::vector<std::string> lines_;
};

}  // namespace platform
