/*
 * Start fixes the folder and the user id, and Write puts that id into each event line, so Start
 * has to come first; events logged before it are dropped without a message. The three public
 * logging calls differ only in the kind they hand to Write. Reset clears what is in memory but
 * leaves the files, so a later Start with the same folder finds the same id again.
 */
#include "platform/analytics/Analytics.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/log/Debug.h"

namespace platform {

namespace {
constexpr size_t kMaxLinesKept = 1000;

// Accepts the form LoadOrMakeUserId generates: exactly 32 lower-case hex digits. Upper-case digits
// or a trailing carriage return make it fail.
bool IsHexId(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

Analytics& Analytics::Instance() {
    static Analytics a;
    return a;
}

void Analytics::Reset() {
    started_ = false;
    count_ = 0;
    folder_.clear();
    userId_.clear();
    lines_.clear();
}

std::string Analytics::LoadOrMakeUserId() {
    namespace fs = std::filesystem;
    const fs::path file = folder_.empty() ? fs::path() : fs::path(folder_) / kUserIdFile;
    if (!file.empty()) {
        std::ifstream in(file);
        std::string id;
        // A missing or empty file leaves the stream failed, so a new id is made without the
        // warning; the warning is for a line that was read but is not an id.
        if (in && std::getline(in, id) && IsHexId(id)) return id;
        if (in) engine::Debug::LogWarning("Analytics: the stored user id is not valid; a new one");
    }
    std::random_device rd;
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    static const char* kHex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[gen() & 15];
    if (!file.empty()) {
        std::ofstream out(file, std::ios::trunc);
        out << id << "\n";
        if (!out) engine::Debug::LogWarning("Analytics: cannot keep the user id in " + folder_);
    }
    return id;
}

void Analytics::Start(const std::string& folder, const std::string& iosKey,
                      const std::string& androidKey) {
    if (started_) return;
    started_ = true;
    folder_ = folder;
    // Reads folder_, so it must run after the assignment above.
    userId_ = LoadOrMakeUserId();
    engine::Debug::Log(std::string("Analytics: session started, local only") +
                       (iosKey.empty() && androidKey.empty() ? " (no keys)" : ""));
}

void Analytics::Write(const std::string& kind, const std::string& name,
                      const std::map<std::string, std::string>& params) {
    if (!started_) return;
    ++count_;
    nlohmann::json line = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count()},
                           {"user", userId_},
                           {"kind", kind},
                           {"event", name}};
    if (!params.empty()) line["params"] = params;
    // The replace handler substitutes invalid UTF-8, where the default one would throw. Line
    // breaks inside values are escaped, so an event stays on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!folder_.empty()) {
        std::ofstream out(std::filesystem::path(folder_) / kEventsFile, std::ios::app);
        out << text << "\n";
        if (!out) engine::Debug::LogWarning("Analytics: cannot append to " + folder_);
    }
    // Only memory is bounded: after 1001 events lines() starts at the second one, while
    // eventCount() is 1001 and the file keeps growing.
    if (lines_.size() >= kMaxLinesKept) lines_.erase(lines_.begin());
    lines_.push_back(std::move(text));
}

void Analytics::LogEvent(const std::string& name,
                         const std::map<std::string, std::string>& params) {
    Write("event", name, params);
}

void Analytics::BeginLogEvent(const std::string& name) { Write("begin", name, {}); }

void Analytics::EndLogEvent(const std::string& name) { Write("end", name, {}); }

}  // namespace platform
