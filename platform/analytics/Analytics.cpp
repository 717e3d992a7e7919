#include "platform/analytics/Analytics.h"

#include "engine/log/Debug.h"

namespace platform {

Analytics& Analytics::Instance() {
    static Analytics a;
    return a;
}

void Analytics::Start() {
    if (started_) return;
    started_ = true;
    engine::Debug::Log("Analytics: local only on this platform");
}

void Analytics::LogEvent(const std::string& name,
                         const std::map<std::string, std::string>& params) {
    ++count_;
    std::string line = "Analytics event " + name;
    for (auto& [k, v] : params) line += " " + k + "=" + v;
    engine::Debug::Log(line);
}

}  // namespace platform
