/*
 * Reads typed values out of JSON template objects and hands back the caller's default when a key
 * is absent or its value has a form the reader does not take. Vector, colour and float components
 * go through Num one at a time, so one bad component falls back alone and its neighbours are kept.
 * Several readers accept more than one spelling and pick it by the JSON type. The functions share
 * no state and need no order of calls.
 */
#include "engine/ui/UIJson.h"

#include "engine/scene/JsonParse.h"

namespace engine::ui_json {

namespace {
// Layout numbers: not finite keeps the default, others are clamped to a sane range.
float Num(const nlohmann::json& v, float def) { return SaneFloat(v, def); }
}  // namespace

Vector2 Vec2(const nlohmann::json& j, const char* key, Vector2 def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // Elements past the second are ignored, while a shorter array matches no branch and ends at
    // the default.
    if (it->is_array() && it->size() >= 2) return {Num((*it)[0], def.x), Num((*it)[1], def.y)};
    // An object may name just one axis: {"x": 3} with a default of (0.5, 0.5) gives (3, 0.5).
    if (it->is_object())
        return {Num(it->value("x", nlohmann::json(def.x)), def.x),
                Num(it->value("y", nlohmann::json(def.y)), def.y)};
    if (it->is_number()) return {Num(*it, def.x), Num(*it, def.y)};
    return def;
}

Vector4 Vec4(const nlohmann::json& j, const char* key, Vector4 def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_array() && it->size() >= 4)
        return {Num((*it)[0], def.x), Num((*it)[1], def.y), Num((*it)[2], def.z),
                Num((*it)[3], def.w)};
    // One number fills all four components, so 8 makes a border of 8 on each side.
    if (it->is_number())
        return {Num(*it, def.x), Num(*it, def.y), Num(*it, def.z), Num(*it, def.w)};
    return def;
}

Color ColorOf(const nlohmann::json& j, const char* key, Color def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_array() && it->size() >= 3) {
        Color c(Num((*it)[0], def.r), Num((*it)[1], def.g), Num((*it)[2], def.b),
                it->size() >= 4 ? Num((*it)[3], def.a) : 1.0f);
        // Colours written as 0..255 bytes.
        if (c.r > 1 || c.g > 1 || c.b > 1 || c.a > 1)
            c = Color(c.r / 255, c.g / 255, c.b / 255, c.a / 255);
        return c;
    }
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        // The length is taken after the '#' is dropped, so a three-digit form such as "#fff" gives
        // the default.
        if (s.size() != 6 && s.size() != 8) return def;
        try {
            unsigned long v = std::stoul(s, nullptr, 16);
            // Six digits get an opaque alpha byte, so both lengths unpack alike: "ff8000" becomes
            // 0xff8000ff, which is (1, 0.502, 0, 1).
            if (s.size() == 6) v = (v << 8) | 0xff;
            return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f,
                    ((v >> 8) & 0xff) / 255.0f, (v & 0xff) / 255.0f};
        } catch (const std::exception&) {
            return def;
        }
    }
    if (it->is_object())
        return {Num(it->value("r", nlohmann::json(def.r)), def.r),
                Num(it->value("g", nlohmann::json(def.g)), def.g),
                Num(it->value("b", nlohmann::json(def.b)), def.b),
                Num(it->value("a", nlohmann::json(def.a)), def.a)};
    return def;
}

float Float(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() ? Num(*it, def) : def;
}

int Int(const nlohmann::json& j, const char* key, int def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    return SaneInt(*it, def);
}

bool Bool(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return it->get<double>() != 0;  // NaN reads as true, like C
    return def;
}

std::string String(const nlohmann::json& j, const char* key, const std::string& def) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : def;
}

int Enum(const nlohmann::json& j, const char* key, int def,
         std::initializer_list<const char*> names) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_number()) return SaneInt(*it, def);
    if (it->is_string()) {
        int i = 0;
        for (const char* n : names) {
            // The match is exact, including case, and the position is the result: the third name
            // returns 2. The list must therefore follow the order of the enumerators.
            if (*it == n) return i;
            ++i;
        }
    }
    return def;
}

}  // namespace engine::ui_json
