/*
 * Fans log lines out to a spdlog console logger, an optional file logger and registered callbacks.
 * The loggers, the on/off flags and the callback table sit in one shared state behind a mutex.
 * Write and Note copy the callbacks under that mutex and call them after releasing it, so a
 * callback can add or remove callbacks without deadlock. LogCapture is built on this: it registers
 * a callback on construction, stores lines under its own mutex, and unregisters on destruction.
 */
#include "engine/log/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <map>

#include "engine/log/Console.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    bool consoleEnabled = true;
    bool enabled = true;
    int nextSink = 1;
    std::map<int, Debug::Sink> sinks;
};

// Built on first use and never deleted, so logging from the destructors of other static objects
// still finds the state.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();
        s->console = spdlog::stderr_color_mt("cricket");
        s->console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s->console->set_level(spdlog::level::info);
        return s;
    }();
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        default:
            return spdlog::level::info;
    }
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The message goes in as an argument, not as the format string, so braces in it print
        // literally.
        if (s.enabled && s.consoleEnabled) s.console->log(ToSpd(level), "{}", message);
        if (s.enabled && s.file) s.file->log(ToSpd(level), "{}", message);
        sinks.reserve(s.sinks.size());
        // The map is walked in id order, so callbacks run in the order they were added.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    LogLine line{level, std::string(message)};
    for (auto& sink : sinks) sink(line);
}

void Console::Note(std::string_view message) {
    auto& s = State();
    std::vector<Debug::Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // A string_view need not end in a null, so its length is passed. Holding the lock keeps
        // text and newline together when several threads call Note.
        std::fwrite(message.data(), 1, message.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (s.enabled && s.file) s.file->info("{}", message);
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    LogLine line{LogLevel::Info, std::string(message)};
    for (auto& sink : sinks) sink(line);
}

bool Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    try {
        // Each run starts the file afresh.
        auto file = spdlog::basic_logger_mt("cricket-file", path, true);
        // The logger is set up before it is published under the lock, so Write never sees it half
        // configured.
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        // Lines written through Write and Note are info or above, so each one is flushed at once.
        file->flush_on(spdlog::level::info);
        std::lock_guard lock(s.mutex);
        s.file = file;
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        s.console->error("cannot open log file {}: {}", path, e.what());
        return false;
    }
}

void Debug::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleEnabled = enabled;
}

void Debug::SetEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.enabled = enabled;
}

bool Debug::enabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.enabled;
}

int Debug::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not reused, so an old id cannot remove a later callback.
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Debug::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

LogCapture::LogCapture() {
    id_ = Debug::AddSink([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() { Debug::RemoveSink(id_); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Count takes the mutex. Locking here as well would deadlock, as std::mutex is not recursive.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds 1. An empty
// fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
