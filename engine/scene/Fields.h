#pragma once
// Reading the fields that scene, template and data files give an object. One rule for every
// reader: a field that is absent keeps the value it has; a field of the wrong kind (or out of
// range, or naming no member) keeps it too, and the reader logs one warning naming the owner,
// the fields and the file they came from.
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Names the file whose fields are being read while it lives (loaders set it around the reads),
// so the readers' warnings can say where a bad field is. Nests; one per thread.
class FieldSource {
public:
    explicit FieldSource(std::string file);
    ~FieldSource();
    FieldSource(const FieldSource&) = delete;
    FieldSource& operator=(const FieldSource&) = delete;

    // The innermost source of this thread; empty when none is set.
    static std::string_view Current();

private:
    std::string file_;
    const FieldSource* outer_;
};

// An enumeration whose members have names: `EnumNames(E{})`, found next to the type, gives
// every member with its name as pairs of (member, name).
template <class E>
concept NamedEnumeration = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

class FieldReader {
public:
    enum class Style {
        // Data: integers must be whole numbers in range; numbers are taken as they are.
        Data,
        // Layout: numbers are kept to +-kMaxDataNumber (integers truncated), and colours with a
        // component above 1 are read as 0..255 bytes.
        Layout,
    };

    // Reads the fields of `owner` (a class name) and logs, when it goes, one warning naming the
    // fields that could not be read and the current source.
    FieldReader(const nlohmann::json& fields, std::string_view owner, Style style = Style::Data);
    // Reads part of a larger record: the caller reports Errors() (to the reader of the whole
    // record, or in its own warning through FieldsNotRead).
    explicit FieldReader(const nlohmann::json& fields, Style style = Style::Data);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Reads the field into `out` when it is present and of the right kind.
    FieldReader& operator()(std::string_view name, bool& out);
    FieldReader& operator()(std::string_view name, int& out);
    FieldReader& operator()(std::string_view name, uint8_t& out);
    FieldReader& operator()(std::string_view name, float& out);
    FieldReader& operator()(std::string_view name, std::string& out);
    FieldReader& operator()(std::string_view name, Vector2& out);
    FieldReader& operator()(std::string_view name, Vector3& out);
    FieldReader& operator()(std::string_view name, Vector4& out);
    FieldReader& operator()(std::string_view name, Color& out);
    FieldReader& operator()(std::string_view name, std::vector<std::string>& out);
    // Lists are read whole or not at all.
    FieldReader& operator()(std::string_view name, std::vector<Vector2>& out);
    FieldReader& operator()(std::string_view name, std::vector<Vector3>& out);

    // An enumeration member given by its name or (older files) by its integer value.
    template <NamedEnumeration E>
    FieldReader& operator()(std::string_view name, E& out) {
        const nlohmann::json* v = Find(name);
        if (!v) return *this;
        if (v->is_string()) {
            const auto& s = v->get_ref<const std::string&>();
            for (const auto& [member, n] : EnumNames(out))
                if (n == s) {
                    out = member;
                    return *this;
                }
        } else if (int i = 0; ReadInt(*v, i)) {
            for (const auto& [member, n] : EnumNames(out))
                if (static_cast<int>(member) == i) {
                    out = member;
                    return *this;
                }
        }
        Bad(name);
        return *this;
    }

    // An enumeration whose values are 0, 1, 2, ... named by `names` in that order.
    template <class E>
    FieldReader& Enum(std::string_view name, E& out,
                      std::initializer_list<std::string_view> names) {
        int i = static_cast<int>(out);
        if (ReadIndex(name, i, names)) out = static_cast<E>(i);
        return *this;
    }

    // The field's value, or `def` when it is absent or unreadable.
    template <class T>
    T Get(std::string_view name, T def) {
        (*this)(name, def);
        return def;
    }

    // The field's raw value; null when absent (or when the fields are not an object).
    const nlohmann::json* Find(std::string_view name) const;
    // Records a field that the caller's own code could not read.
    void Bad(std::string_view name);

    bool ok() const { return bad_.empty(); }
    // "field1, field2" of the fields that could not be read.
    std::string Errors() const;

private:
    bool ReadInt(const nlohmann::json& v, int& out) const;
    bool ReadFloat(const nlohmann::json& v, float& out) const;
    bool ReadVector2(const nlohmann::json& v, Vector2& out) const;
    bool ReadVector3(const nlohmann::json& v, Vector3& out) const;
    template <class T>
    FieldReader& ReadList(std::string_view name, std::vector<T>& out,
                          bool (FieldReader::*read)(const nlohmann::json&, T&) const);
    bool ReadIndex(std::string_view name, int& out, std::initializer_list<std::string_view> names);

    const nlohmann::json& fields_;
    std::string owner_;
    Style style_;
    std::vector<std::string> bad_;
    bool reports_;
};

// "<owner> - fields not read: <fields>", followed by the current source when there is one.
std::string FieldsNotRead(std::string_view owner, std::string_view fields);

}  // namespace engine
