/*
 * Parses flat JSON records and reads their members with type checks, writing a default into the
 * output before each lookup. The first mismatch is stored in the Reader, after which lookups find
 * nothing, so callers can read a whole record and test ok() once at the end. A Reader only refers
 * to its object, which must outlive it.
 */
#include "game/match/innings/FlatJson.h"

#include <charconv>
#include <cstdlib>

namespace cricket::FlatJson {

namespace {
// Static, because Object returns a reference that nested readers hold on to; a local object would
// be gone by then.
const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}
const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}
}  // namespace

// Going through text keeps float noise out of the output: 0.1f becomes the double 0.1, where a
// plain cast would print as 0.10000000149011612. Infinities and NaN, which JSON cannot hold,
// become 0.
double ShortestFloat(float v) {
    if (!std::isfinite(v)) return 0.0;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof(buf) - 1, v);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

Json FromVector(const engine::Vector3& v) {
    Json j = Json::object();
    j["x"] = ShortestFloat(v.x);
    j["y"] = ShortestFloat(v.y);
    j["z"] = ShortestFloat(v.z);
    return j;
}

bool ParseObject(const std::string& text, Json& out, std::string& error) {
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "not valid JSON";
        out = Json::object();
        return false;
    }
    if (!out.is_object()) {
        error = "not a JSON object";
        out = Json::object();
        return false;
    }
    return true;
}

const Json* Reader::Find(const char* key) const {
    if (!ok()) return nullptr;
    auto it = obj_.find(key);
    // An explicit null counts as absent, so it gives the default and not a type error.
    if (it == obj_.end() || it->is_null()) return nullptr;
    return &*it;
}

void Reader::Fail(const char* key, const char* expected) {
    // Keeps the first error, which names the member that started the trouble.
    if (!ok()) return;
    error_ = context_ + ": member \"" + key + "\" is not " + expected;
}

void Reader::Bool(const char* key, bool& out) {
    out = false;
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail(key, "true or false");
    out = v->get<bool>();
}

void Reader::Float(const char* key, float& out) {
    out = 0.0f;
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number()) return Fail(key, "a number");
    out = v->get<float>();
}

void Reader::String(const char* key, std::string& out) {
    out.clear();
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return Fail(key, "a string");
    out = v->get<std::string>();
}

void Reader::Vector(const char* key, engine::Vector3& out) {
    out = engine::Vector3(0.0f);
    const Json& o = Object(key);
    Reader r(o, context_ + "." + key);
    r.Float("x", out.x);
    r.Float("y", out.y);
    r.Float("z", out.z);
    // The nested reader has its own error, so it is passed up, with a context such as
    // "record.position", unless this reader has already failed.
    if (!r.ok() && ok()) error_ = r.error();
}

const Json& Reader::Object(const char* key) {
    const Json* v = Find(key);
    if (!v) return EmptyObject();
    if (!v->is_object()) {
        Fail(key, "an object");
        return EmptyObject();
    }
    return *v;
}

const Json& Reader::Array(const char* key) {
    const Json* v = Find(key);
    if (!v) return EmptyArray();
    if (!v->is_array()) {
        Fail(key, "an array");
        return EmptyArray();
    }
    return *v;
}

void Reader::StringArray(const char* key, std::vector<std::string>& out) {
    out.clear();
    const Json& a = Array(key);
    for (const auto& e : a) {
        // Entries before the bad one remain in out, so test ok() before using the list.
        if (!e.is_string()) return Fail(key, "an array of strings");
        out.push_back(e.get<std::string>());
    }
}

}  // namespace cricket::FlatJson
