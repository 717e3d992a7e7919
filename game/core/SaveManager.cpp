#include "game/core/SaveManager.h"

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
