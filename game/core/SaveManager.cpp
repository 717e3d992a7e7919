/*
 * Passes typed reads and writes straight to the engine's preferences store and keeps no state of
 * its own, so a value set through one call is what the next read of that key sees. Bools share the
 * integer slot of their key, and the ranged read is the one getter that judges what it finds.
 */
#include "game/core/SaveManager.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

namespace cricket {

bool SaveManager::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }

int32_t SaveManager::GetInt(const std::string& key, int32_t defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}

void SaveManager::SetInt(const std::string& key, int32_t value) {
    engine::Prefs::SetInt(key, value);
}

float SaveManager::GetFloat(const std::string& key, float defaultValue) {
    return engine::Prefs::GetFloat(key, defaultValue);
}

void SaveManager::SetFloat(const std::string& key, float value) {
    engine::Prefs::SetFloat(key, value);
}

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}

void SaveManager::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
}

int32_t SaveManager::GetIntInRange(const std::string& key, int32_t lo, int32_t hi, int32_t fallback,
                                   const std::string& who) {
    // An absent key is normal, so it returns before the warning below.
    if (!engine::Prefs::HasKey(key)) return fallback;
    constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
    const int32_t v = engine::Prefs::GetInt(key, kLow);
    std::string held;
    // Two reads with different defaults tell a stored minimum from a value that is no integer: a
    // real minimum comes back both times, while another kind echoes each default. A real minimum
    // then goes on to the range check.
    if (v == kLow && engine::Prefs::GetInt(key, kHigh) == kHigh) {
        // Not an integer: text or a decimal number.
        const std::string text = engine::Prefs::GetString(key, "\x01");
        // The one-character default marks a value that is not text either, which is then read as a
        // float. Long text is cut to 40 bytes to keep the warning short.
        held = text != "\x01" ? "the text \"" + text.substr(0, 40) + "\""
                              : "the number " + std::to_string(engine::Prefs::GetFloat(key, 0));
    } else if (v < lo || v > hi) {
        // With lo 0 and hi 3, a stored 7 lands here, is named in the warning and gives the
        // fallback; the stored value itself stays as it was.
        held = std::to_string(v);
    } else {
        return v;
    }
    engine::Debug::LogWarning(who + ": the saved \"" + key + "\" holds " + held +
                              ", not a number from " + std::to_string(lo) + " to " +
                              std::to_string(hi) + "; using " + std::to_string(fallback));
    return fallback;
}

bool SaveManager::GetBool(const std::string& key, bool defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SaveManager::SetBool(const std::string& key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
}

void SaveManager::DeleteKey(const std::string& key) { engine::Prefs::DeleteKey(key); }

void SaveManager::ClearSaveData() {
    engine::Prefs::DeleteAll();
    engine::Debug::Log("SaveManager - all stored keys deleted");
}

}  // namespace cricket
