/*
 * Typed lookups of one named field in a JSON object. Each reader finds the field, checks its JSON
 * kind (the int and uint8_t readers also check the range) and writes the output only when the
 * value is usable. An absent field, or a j that is not an object, counts as success and leaves the
 * output alone, so false means a present field was refused. The vector, colour and list readers
 * fill a local and assign it last, so a failure halfway leaves no mix of old and new.
 */
#include "game/core/JsonFields.h"

#include <limits>

namespace cricket::JsonFields {
namespace {

const nlohmann::json* Find(const nlohmann::json& j, std::string_view name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

bool ReadFloat(const nlohmann::json& v, float& out) {
    // Integers pass too, so 5 reads as 5.0.
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

}  // namespace

bool Read(const nlohmann::json& j, std::string_view name, bool& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    if (v->is_boolean()) {
        out = v->get<bool>();
        return true;
    }
    // Flags stored as integers are accepted, with any non-zero value meaning true; 1.0 is a float
    // and is refused.
    if (v->is_number_integer()) {
        out = v->get<int64_t>() != 0;
        return true;
    }
    return false;
}

bool Read(const nlohmann::json& j, std::string_view name, int& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    if (!v->is_number_integer()) return false;
    int64_t x = v->get<int64_t>();
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(x);
    return true;
}

bool Read(const nlohmann::json& j, std::string_view name, uint8_t& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    if (!v->is_number_integer()) return false;
    int64_t x = v->get<int64_t>();
    // Checked at 64 bits before narrowing: 256 is refused, where a bare cast would turn it into 0.
    if (x < 0 || x > 255) return false;
    out = static_cast<uint8_t>(x);
    return true;
}

bool Read(const nlohmann::json& j, std::string_view name, float& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    return ReadFloat(*v, out);
}

bool Read(const nlohmann::json& j, std::string_view name, std::string& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    if (!v->is_string()) return false;
    out = v->get<std::string>();
    return true;
}

bool Read(const nlohmann::json& j, std::string_view name, engine::Vector3& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    // Starting from the current value lets the object form name only some components: {"y": 2}
    // changes y and keeps x and z.
    engine::Vector3 r = out;
    if (v->is_array() && v->size() == 3) {
        for (int i = 0; i < 3; ++i)
            if (!ReadFloat((*v)[i], r[i])) return false;
    } else if (v->is_object()) {
        if (!Read(*v, "x", r.x) || !Read(*v, "y", r.y) || !Read(*v, "z", r.z)) return false;
    } else {
        return false;
    }
    out = r;
    return true;
}

bool Read(const nlohmann::json& j, std::string_view name, engine::Color& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    engine::Color c = out;
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        if (!ReadFloat((*v)[0], c.r) || !ReadFloat((*v)[1], c.g) || !ReadFloat((*v)[2], c.b))
            return false;
        // A three-element array means opaque, while an object without "a" keeps the current alpha.
        c.a = 1.0f;
        if (v->size() == 4 && !ReadFloat((*v)[3], c.a)) return false;
    } else if (v->is_object()) {
        if (!Read(*v, "r", c.r) || !Read(*v, "g", c.g) || !Read(*v, "b", c.b) ||
            !Read(*v, "a", c.a))
            return false;
    } else {
        return false;
    }
    out = c;
    return true;
}

bool Read(const nlohmann::json& j, std::string_view name, std::vector<std::string>& out) {
    const auto* v = Find(j, name);
    if (!v) return true;
    if (!v->is_array()) return false;
    std::vector<std::string> r;
    for (const auto& e : *v) {
        // One element of another kind refuses the whole list; an empty array is valid and empties
        // it.
        if (!e.is_string()) return false;
        r.push_back(e.get<std::string>());
    }
    out = std::move(r);
    return true;
}

}  // namespace cricket::JsonFields
