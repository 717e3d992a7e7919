#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace engine::ui_json {

// Field readers for template data: a missing or mistyped field keeps the default.
Vector2 Vec2(const nlohmann::json& j, const char* key, Vector2 def);
Vector4 Vec4(const nlohmann::json& j, const char* key, Vector4 def);
Color ColorOf(const nlohmann::json& j, const char* key, Color def);
float Float(const nlohmann::json& j, const char* key, float def);
int Int(const nlohmann::json& j, const char* key, int def);
bool Bool(const nlohmann::json& j, const char* key, bool def);
std::string String(const nlohmann::json& j, const char* key, const std::string& def);
// An enumeration given as its integer value or as one of the names (index = value).
int Enum(const nlohmann::json& j, const char* key, int def,
         std::initializer_list<const char*> names);

}  // namespace engine::ui_json
