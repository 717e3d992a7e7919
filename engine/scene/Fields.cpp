/*
 * Converts JSON values into typed fields while leaving the target untouched whenever a value is
 * absent or unusable. Each typed call looks its field up with Find, converts into a temporary or
 * through a checked helper, and on failure records the name with Bad. A reader built with an owner
 * logs the collected names in its destructor, while one without an owner leaves them to its
 * caller. FieldSource keeps a per-thread chain of file names, and the innermost one is added to
 * the warning.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/scene/JsonParse.h"

namespace engine {

namespace {
// Head of the chain of live FieldSource objects on this thread, linked through outer_.
thread_local const FieldSource* tCurrent = nullptr;

// Takes six or eight hex digits with an optional '#', and leaves out alone on failure. "#ff8000"
// becomes 0xff8000ff, which gives red 1, green 128/255, blue 0 and alpha 1.
bool ParseHexColor(std::string s, Color& out) {
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Checked before stoul, which would otherwise accept a sign, leading spaces or a 0x prefix,
    // and throw when it finds no digits.
    if (s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    unsigned long v = std::stoul(s, nullptr, 16);
    if (s.size() == 6) v = (v << 8) | 0xff;
    out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
           (v & 0xff) / 255.0f};
    return true;
}
}  // namespace

FieldSource::FieldSource(std::string file) : file_(std::move(file)), outer_(tCurrent) {
    tCurrent = this;
}

// Restores the enclosing source, so sources must end in the reverse order of their creation, as
// scoped locals do.
FieldSource::~FieldSource() { tCurrent = outer_; }

// The view points into the live source's own string and must not be kept after that source ends.
std::string_view FieldSource::Current() { return tCurrent ? tCurrent->file_ : std::string_view(); }

std::string FieldsNotRead(std::string_view owner, std::string_view fields) {
    std::string s = std::string(owner) + " - fields not read: " + std::string(fields);
    if (auto src = FieldSource::Current(); !src.empty()) s += " (" + std::string(src) + ")";
    return s;
}

// Keeps a reference to the JSON, which must outlive the reader. When it is not an object, one
// entry is recorded and Find returns null for every name, so all targets keep their values.
FieldReader::FieldReader(const nlohmann::json& fields, std::string_view owner, Style style)
    : fields_(fields), owner_(owner), style_(style), reports_(true) {
    if (!fields.is_object()) bad_.push_back("(not an object)");
}

FieldReader::FieldReader(const nlohmann::json& fields, Style style)
    : fields_(fields), style_(style), reports_(false) {
    if (!fields.is_object()) bad_.push_back("(not an object)");
}

FieldReader::~FieldReader() {
    // The file name is looked up at this moment, so the FieldSource has to outlive the reader for
    // it to appear in the warning.
    if (reports_ && !bad_.empty()) Debug::LogWarning(FieldsNotRead(owner_, Errors()));
}

const nlohmann::json* FieldReader::Find(std::string_view name) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : &*it;
}

void FieldReader::Bad(std::string_view name) { bad_.emplace_back(name); }

std::string FieldReader::Errors() const {
    std::string s;
    for (const auto& b : bad_) s += (s.empty() ? "" : ", ") + b;
    return s;
}

bool FieldReader::ReadFloat(const nlohmann::json& v, float& out) const {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    if (style_ == Style::Layout) d = std::clamp(d, -kMaxDataNumber, kMaxDataNumber);
    // Rejects doubles that a float cannot hold before the cast; out is written only after all the
    // checks pass.
    if (std::abs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool FieldReader::ReadInt(const nlohmann::json& v, int& out) const {
    if (style_ == Style::Layout) {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        if (!std::isfinite(d)) return false;
        // Clamped first, then truncated toward zero: 3.9 gives 3 and -3.9 gives -3.
        out = static_cast<int>(std::clamp(d, -kMaxDataNumber, kMaxDataNumber));
        return true;
    }
    // Goes by the JSON number type, so 3.0 is refused in Data style although its value is whole.
    if (!v.is_number_integer()) return false;
    // Unsigned values are compared as unsigned. Read as int64_t, 18446744073709551615 would turn
    // into -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    auto x = v.get<int64_t>();
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(x);
    return true;
}

// Returns false for both an absent and an unreadable field, but records only the second. With
// names A, B, C, the string "B" and the number 1 both give 1, while 3 is refused. Names must match
// exactly, including case.
bool FieldReader::ReadIndex(std::string_view name, int& out,
                            std::initializer_list<std::string_view> names) {
    const nlohmann::json* v = Find(name);
    if (!v) return false;
    if (v->is_string()) {
        int i = 0;
        for (auto n : names) {
            if (n == v->get_ref<const std::string&>()) {
                out = i;
                return true;
            }
            ++i;
        }
    } else if (int i = 0; ReadInt(*v, i) && i >= 0 && i < static_cast<int>(names.size())) {
        out = i;
        return true;
    }
    Bad(name);
    return false;
}

FieldReader& FieldReader::operator()(std::string_view name, bool& out) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    // Numbers are accepted too, and any nonzero one means true, so 0.5 reads as true.
    if (v->is_boolean())
        out = v->get<bool>();
    else if (v->is_number_integer())
        out = v->get<int64_t>() != 0;
    else if (v->is_number() && std::isfinite(v->get<double>()))
        out = v->get<double>() != 0;
    else
        Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, int& out) {
    const nlohmann::json* v = Find(name);
    if (v && !ReadInt(*v, out)) Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, uint8_t& out) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    int i = 0;
    // Goes through int so that 256 is reported instead of wrapping to 0.
    if (ReadInt(*v, i) && i >= 0 && i <= 255)
        out = static_cast<uint8_t>(i);
    else
        Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, float& out) {
    const nlohmann::json* v = Find(name);
    if (v && !ReadFloat(*v, out)) Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, std::string& out) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Bad(name);
    return *this;
}

bool FieldReader::ReadVector2(const nlohmann::json& v, Vector2& out) const {
    // Works on a copy, so {"x": 5, "y": "a"} fails without changing x. An object may name just
    // some components, and the others keep their present values. Array elements past the second
    // are ignored.
    Vector2 r = out;
    bool ok = false;
    if (v.is_array() && v.size() >= 2)
        ok = ReadFloat(v[0], r.x) && ReadFloat(v[1], r.y);
    else if (v.is_object())
        ok = (!v.contains("x") || ReadFloat(v["x"], r.x)) &&
             (!v.contains("y") || ReadFloat(v["y"], r.y));
    else if (float f = 0; ReadFloat(v, f))
        r = {f, f}, ok = true;
    if (ok) out = r;
    return ok;
}

FieldReader& FieldReader::operator()(std::string_view name, Vector2& out) {
    const nlohmann::json* v = Find(name);
    if (v && !ReadVector2(*v, out)) Bad(name);
    return *this;
}

bool FieldReader::ReadVector3(const nlohmann::json& v, Vector3& out) const {
    // Follows the Vector2 rules, except that a lone number is refused.
    Vector3 r = out;
    bool ok = false;
    if (v.is_array() && v.size() >= 3)
        ok = ReadFloat(v[0], r.x) && ReadFloat(v[1], r.y) && ReadFloat(v[2], r.z);
    else if (v.is_object())
        ok = (!v.contains("x") || ReadFloat(v["x"], r.x)) &&
             (!v.contains("y") || ReadFloat(v["y"], r.y)) &&
             (!v.contains("z") || ReadFloat(v["z"], r.z));
    if (ok) out = r;
    return ok;
}

FieldReader& FieldReader::operator()(std::string_view name, Vector3& out) {
    const nlohmann::json* v = Find(name);
    if (v && !ReadVector3(*v, out)) Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, Vector4& out) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    Vector4 r = out;
    bool ok = false;
    // Accepts an array of at least four numbers or one number for all components; an object is
    // recorded as unreadable.
    if (v->is_array() && v->size() >= 4)
        ok = ReadFloat((*v)[0], r.x) && ReadFloat((*v)[1], r.y) && ReadFloat((*v)[2], r.z) &&
             ReadFloat((*v)[3], r.w);
    else if (float f = 0; ReadFloat(*v, f))
        r = {f, f, f, f}, ok = true;
    if (ok)
        out = r;
    else
        Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, Color& out) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    Color c = out;
    bool ok = false;
    if (v->is_array() && v->size() >= 3) {
        // An array starts from alpha 1, whereas an object without "a" keeps the alpha already in
        // out.
        c.a = 1.0f;
        ok = ReadFloat((*v)[0], c.r) && ReadFloat((*v)[1], c.g) && ReadFloat((*v)[2], c.b) &&
             (v->size() < 4 || ReadFloat((*v)[3], c.a));
        if (ok && style_ == Style::Layout && (c.r > 1 || c.g > 1 || c.b > 1 || c.a > 1))
            c = Color(c.r / 255, c.g / 255, c.b / 255, c.a / 255);
    } else if (v->is_object()) {
        ok = (!v->contains("r") || ReadFloat((*v)["r"], c.r)) &&
             (!v->contains("g") || ReadFloat((*v)["g"], c.g)) &&
             (!v->contains("b") || ReadFloat((*v)["b"], c.b)) &&
             (!v->contains("a") || ReadFloat((*v)["a"], c.a));
    } else if (v->is_string()) {
        ok = ParseHexColor(v->get<std::string>(), c);
    }
    if (ok)
        out = c;
    else
        Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, std::vector<std::string>& out) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    // Collected aside so that one element that is not a string rejects the whole list and out
    // keeps its old content. An empty array is valid and empties out.
    std::vector<std::string> r;
    bool ok = v->is_array();
    if (ok)
        for (const auto& e : *v) {
            if (!e.is_string()) {
                ok = false;
                break;
            }
            r.push_back(e.get<std::string>());
        }
    if (ok)
        out = std::move(r);
    else
        Bad(name);
    return *this;
}

// Shared body of the vector lists; the member pointer picks the element reader, and one failed
// element rejects the whole list.
template <class T>
FieldReader& FieldReader::ReadList(std::string_view name, std::vector<T>& out,
                                   bool (FieldReader::*read)(const nlohmann::json&, T&) const) {
    const nlohmann::json* v = Find(name);
    if (!v) return *this;
    std::vector<T> r;
    bool ok = v->is_array();
    if (ok)
        for (const auto& e : *v) {
            // Built anew for each element, so an object that omits a component cannot inherit it
            // from the element before.
            T x(0.0f);
            if (!(this->*read)(e, x)) {
                ok = false;
                break;
            }
            r.push_back(x);
        }
    if (ok)
        out = std::move(r);
    else
        Bad(name);
    return *this;
}

FieldReader& FieldReader::operator()(std::string_view name, std::vector<Vector2>& out) {
    // Elements follow ReadVector2, so the flat array [1, 2] reads as two vectors, (1, 1) and (2,
    // 2).
    return ReadList(name, out, &FieldReader::ReadVector2);
}

FieldReader& FieldReader::operator()(std::string_view name, std::vector<Vector3>& out) {
    // ReadVector3 refuses lone numbers, so a flat array such as [1, 2, 3] is recorded as
    // unreadable.
    return ReadList(name, out, &FieldReader::ReadVector3);
}

}  // namespace engine
