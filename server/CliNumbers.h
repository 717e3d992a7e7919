#pragma once
// A command-line check for numbers within bounds: NaN, infinities, text that is not wholly a
// number and (when asked) fractions are refused with a message naming the bounds.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cricket::server {

inline CLI::Validator Within(double lo, double hi, bool whole) {
    return CLI::Validator(
        [lo, hi, whole](std::string& text) -> std::string {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            const bool read = !text.empty() && end && *end == '\0';
            if (!read || !(v >= lo && v <= hi) || (whole && v != std::floor(v)))
                return "must be " + std::string(whole ? "a whole number" : "a number") + " from " +
                       CLI::detail::to_string(lo) + " to " + CLI::detail::to_string(hi) + ", not " +
                       text;
            return {};
        },
        "");
}

}  // namespace cricket::server
