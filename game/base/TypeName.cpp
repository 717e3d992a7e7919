/*
 * Turns a type's runtime name into a readable dotted one: demangle, drop the cricket:: prefix,
 * then change each :: to a dot. The prefix must go first, because the search looks for its colons.
 * For example, cricket::ui::Panel becomes ui.Panel.
 */
#include "game/base/TypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace cricket {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name from type.name() is used, so the result may still be
    // mangled.
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();

    constexpr std::string_view prefix = "cricket::";
    // After an erase the position stays put, since the following text has moved into it; otherwise
    // it steps past the match, so the loop always advances.
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        // Only a whole leading qualifier counts: Foo<cricket::Bar> becomes Foo<Bar>, while
        // other::cricket::Bar and mycricket::Bar keep theirs.
        bool wordStart = at == 0 || !(std::isalnum(static_cast<unsigned char>(name[at - 1])) ||
                                      name[at - 1] == '_' || name[at - 1] == ':');
        if (wordStart)
            name.erase(at, prefix.size());
        else
            at += prefix.size();
    }
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // The length test keeps a colon at the very end from reading past the text; a single colon
        // is copied unchanged.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

}  // namespace cricket
