#pragma once
#include <exception>
#include <string>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

// GuardedCall with the name made by `name()` only when `f` fails (for calls made every frame).
template <class Name, class F>
bool GuardedCallNamed(Name&& name, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(name()) + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(name()) + " failed");
    }
    return false;
}

// Runs `f` at a callback boundary: an exception stops there and is logged as an error,
// "<what> failed: <reason>" (or "<what> failed" when it carries no reason). Answers whether
// `f` returned normally.
template <class F>
bool GuardedCall(const std::string& what, F&& f) {
    return GuardedCallNamed([&] { return what; }, std::forward<F>(f));
}

}  // namespace engine
