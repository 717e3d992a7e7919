#pragma once
// Reading data-asset fields from JSON: a field that is absent or of the wrong kind keeps the
// value it has (the asset's initial value) and is reported once by the caller's log line.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/base/GameConsts.h"

namespace cricket::JsonFields {

// Each reader returns false when the field exists but cannot be read as the requested kind.
bool Read(const nlohmann::json& j, std::string_view name, bool& out);
bool Read(const nlohmann::json& j, std::string_view name, int& out);
bool Read(const nlohmann::json& j, std::string_view name, uint8_t& out);
bool Read(const nlohmann::json& j, std::string_view name, float& out);
bool Read(const nlohmann::json& j, std::string_view name, std::string& out);
bool Read(const nlohmann::json& j, std::string_view name, engine::Vector3& out);
bool Read(const nlohmann::json& j, std::string_view name, engine::Color& out);
bool Read(const nlohmann::json& j, std::string_view name, std::vector<std::string>& out);

// Enumeration members are accepted as their integer value or their name.
template <NamedEnum E>
bool Read(const nlohmann::json& j, std::string_view name, E& out) {
    if (!j.is_object()) return true;
    auto it = j.find(name);
    if (it == j.end()) return true;
    if (it->is_number_integer()) {
        if (auto v = FromInt<E>(it->get<int>())) {
            out = *v;
            return true;
        }
        return false;
    }
    if (it->is_string()) {
        if (auto v = Parse<E>(it->get<std::string>())) {
            out = *v;
            return true;
        }
    }
    return false;
}

}  // namespace cricket::JsonFields

namespace cricket::JsonFields {

// Reads many fields of one object, keeping the names of those that could not be read (they
// keep their current values).
class Reader {
public:
    explicit Reader(const nlohmann::json& j) : j_(j) {
        if (!j.is_object()) bad_.push_back("(not an object)");
    }
    template <class T>
    Reader& operator()(std::string_view name, T& out) {
        if (!Read(j_, name, out)) bad_.emplace_back(name);
        return *this;
    }
    // Records a field read by the caller's own code.
    void Bad(std::string_view name) { bad_.emplace_back(name); }
    const nlohmann::json* Find(std::string_view name) const {
        if (!j_.is_object()) return nullptr;
        auto it = j_.find(name);
        return it == j_.end() ? nullptr : &*it;
    }
    bool ok() const { return bad_.empty(); }
    // "field1, field2" of the fields that could not be read.
    std::string Errors() const {
        std::string s;
        for (const auto& b : bad_) s += (s.empty() ? "" : ", ") + b;
        return s;
    }

private:
    const nlohmann::json& j_;
    std::vector<std::string> bad_;
};

}  // namespace cricket::JsonFields
