#pragma once
// Desktop stand-in for the analytics service: events are counted and logged, never sent.
#include <map>
#include <string>

namespace platform {

class Analytics {
public:
    static Analytics& Instance();
    void Start();
    bool started() const { return started_; }
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& params = {});
    int eventCount() const { return count_; }

private:
    bool started_ = false;
    int count_ = 0;
};

}  // namespace platform
