#pragma once
#include <cstdint>
#include <string>

namespace cricket {

// Static wrapper of the preferences store. A bool is stored as the integer 1 or 0 and any
// non-zero integer reads as true; getters answer the default for an absent key.
class SaveManager {
public:
    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    // The stored integer when it lies in [lo, hi]; `fallback` when the key is absent, and,
    // with a warning naming `who`, when it holds another kind or a number out of range.
    static int32_t GetIntInRange(const std::string& key, int32_t lo, int32_t hi, int32_t fallback,
                                 const std::string& who);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static void DeleteKey(const std::string& key);
    static void ClearSaveData();
};

}  // namespace cricket
