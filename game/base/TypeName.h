#pragma once
#include <string>
#include <typeinfo>

namespace cricket {

// The game's own name of a class: its C++ name without the leading "cricket::" and with "."
// between namespaces ("GameEvents.InGameEvents.BallCompleted", "GameManager").
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace cricket
