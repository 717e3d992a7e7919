#pragma once
#include <cstddef>
#include <string_view>
#include <typeinfo>

#include "game/base/GameConsts.h"

namespace cricket {

// A value of some named enumeration, carrying its type: which enumeration it is, how many
// members it has and their names. Lets a receiver build tables over an enumeration the
// sender chooses.
class EnumValue {
public:
    EnumValue() = default;
    template <NamedEnum E>
    EnumValue(E v)  // NOLINT(google-explicit-constructor): stands for the enumeration value
        : type_(&typeid(E)), value_(ToInt(v)), count_(EnumCount<E>()), nameOf_(&NameOf<E>) {}

    bool empty() const { return type_ == nullptr; }
    const std::type_info* type() const { return type_; }
    template <class E>
    bool Is() const {
        return type_ && *type_ == typeid(E);
    }
    int value() const { return value_; }
    size_t count() const { return count_; }
    // Name of the member at this position (declaration order); empty when out of range.
    std::string_view MemberName(size_t index) const {
        return nameOf_ ? nameOf_(index) : std::string_view();
    }

private:
    template <class E>
    static std::string_view NameOf(size_t index) {
        const auto& entries = EnumTable<E>::entries;
        return index < entries.size() ? entries[index].second : std::string_view();
    }
    const std::type_info* type_ = nullptr;
    int value_ = 0;
    size_t count_ = 0;
    std::string_view (*nameOf_)(size_t) = nullptr;
};

}  // namespace cricket
