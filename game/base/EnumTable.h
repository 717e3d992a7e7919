#pragma once
// Enumerations with their member names. Members keep their integer values: they are stored and
// sent as these integers, and several are also stored by name. Each enumeration is written once,
// as a list of X(Member, value), from which the type and its name table are both made:
//
//   #define CRICKET_ENUM_Side(X) X(Left, 0) X(Right, 1)
//   CRICKET_NAMED_ENUM(Side, CRICKET_ENUM_Side)
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cricket {

// Name table of an enumeration: every member with its name, in declaration order.
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = requires {
    EnumTable<E>::entries;
};

// Name of a member; empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (v == value) return n;
    return {};
}

// Member of the given name (exact, case-sensitive); nothing for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> Parse(std::string_view name) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

// Member with the given integer value; nothing when no member has it.
template <NamedEnum E>
constexpr std::optional<E> FromInt(int value) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (static_cast<int>(v) == value) return v;
    return std::nullopt;
}

// The name table again, found next to the type: the engine's field reader reads members of any
// named enumeration by name through it.
template <NamedEnum E>
constexpr const auto& EnumNames(E) {
    return EnumTable<E>::entries;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumTable<E>::entries.size();
}

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

#define CRICKET_ENUM_MEMBER_(member, value) member = value,
#define CRICKET_ENUM_ENTRY_(member, value) std::pair<Enum, std::string_view>{Enum::member, #member},
// CRICKET_NAMED_ENUM_OF names the underlying type (for records that store the member in fewer
// bits); CRICKET_NAMED_ENUM is the int form.
#define CRICKET_NAMED_ENUM_OF(E, U, LIST)                               \
    enum class E : U { LIST(CRICKET_ENUM_MEMBER_) };                    \
    template <>                                                         \
    struct EnumTable<E> {                                               \
        using Enum = E;                                                 \
        static constexpr std::array entries{LIST(CRICKET_ENUM_ENTRY_)}; \
    };
#define CRICKET_NAMED_ENUM(E, LIST) CRICKET_NAMED_ENUM_OF(E, int, LIST)

}  // namespace cricket
