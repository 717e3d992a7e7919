#pragma once
#include <exception>
#include <string>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

// Runs `f` at a callback boundary: an exception stops there and is logged as an error,
// "<what> failed: <reason>" (or "<what> failed" when it carries no reason). Answers whether
// `f` returned normally.
template <class F>
bool GuardedCall(const std::string& what, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(what + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(what + " failed");
    }
    return false;
}

}  // namespace engine
