#pragma once
// Flat-record JSON: members written in declaration order; integers, bytes and enumerations as
// numbers, flags as true/false, vectors as {"x","y","z"}. Reading is strict about types (a
// member of the wrong kind fails the read) and lenient about absence (a missing member reads
// as zero, false or empty).
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"

namespace cricket::FlatJson {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back to the same float.
double ShortestFloat(float v);
Json FromVector(const engine::Vector3& v);

// Parses text into an object; false (with a reason) for bad JSON or a non-object.
bool ParseObject(const std::string& text, Json& out, std::string& error);

// Reads members of one parsed object. The first failure is kept; later reads are skipped.
class Reader {
public:
    explicit Reader(const Json& object, std::string context)
        : obj_(object), context_(std::move(context)) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool Has(const char* key) const { return obj_.contains(key); }

    template <typename T>
    void Int(const char* key, T& out) {
        out = T{};
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_number_integer()) return Fail(key, "an integer");
        using U =
            std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
        using I = typename U::type;
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                return Fail(key, "a number in range");
            out = static_cast<T>(static_cast<I>(u));
        } else {
            auto s = v->get<int64_t>();
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<int64_t>(std::numeric_limits<I>::max()))
                return Fail(key, "a number in range");
            out = static_cast<T>(static_cast<I>(s));
        }
    }
    void Bool(const char* key, bool& out);
    void Float(const char* key, float& out);
    void String(const char* key, std::string& out);
    void Vector(const char* key, engine::Vector3& out);
    // A nested object member (absent: an empty object, read as defaults).
    const Json& Object(const char* key);
    // An array member whose entries satisfy `check`; absent: empty.
    const Json& Array(const char* key);
    void StringArray(const char* key, std::vector<std::string>& out);
    template <typename T>
    void IntArray(const char* key, std::vector<T>& out) {
        out.clear();
        const Json& a = Array(key);
        for (const auto& e : a) {
            if (!e.is_number_integer()) return Fail(key, "an array of integers");
            auto s = e.get<int64_t>();
            if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max())
                return Fail(key, "an array of numbers in range");
            out.push_back(static_cast<T>(s));
        }
    }

    void Fail(const char* key, const char* expected);

private:
    const Json* Find(const char* key) const;

    const Json& obj_;
    std::string context_;
    std::string error_;
};

}  // namespace cricket::FlatJson
