#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Typed key-value store kept in "prefs.sqlite" under Paths::dataDir (one table of key, kind,
// value). A write is seen by every later read at once; the frame's Commit hook commits one
// transaction per frame in which something was written, and Save commits at once.
// A getter of an absent key, or of a key stored with another kind, answers the default.
// Opened on first use; main thread only.
class Prefs {
public:
    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits the pending writes now.
    static void Save();

    // Installs the per-frame commit (idempotent; call again after Engine::Reset).
    static void InstallHooks();
    // Opens the store in Paths::dataDir now (otherwise the first call opens it). A file that
    // cannot be opened or fails its integrity check is moved aside and the store starts empty.
    static bool Open();
    // Commits and closes; the next call opens the store again from Paths::dataDir.
    static void Close();
    static bool IsOpen();
    // Full path of the database file in use (empty while closed).
    static std::string FilePath();
    // Number of stored keys.
    static int Count();

    static constexpr const char* kFileName = "prefs.sqlite";
};

}  // namespace engine
