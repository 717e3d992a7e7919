#pragma once
// Parsing of JSON from outside the program (resources, bundles, saved text, downloads) with a
// limit on nesting, so hostile documents cannot exhaust the stack of the readers that walk
// them. Every reader of outside JSON parses through here.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects nested deeper than this are refused.
inline constexpr int kMaxJsonDepth = 128;

// The parsed value, or a discarded one (is_discarded()) when the text is not valid JSON or
// nests deeper than maxDepth; *why then says which.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, std::string* why = nullptr, int maxDepth = kMaxJsonDepth) {
    struct TooDeep : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    try {
        return Json::parse(
            text,
            [maxDepth](int depth, typename Json::parse_event_t event, Json&) {
                if (depth >= maxDepth && (event == Json::parse_event_t::object_start ||
                                          event == Json::parse_event_t::array_start))
                    throw TooDeep("nested deeper than " + std::to_string(maxDepth) + " levels");
                return true;
            },
            true);
    } catch (const TooDeep& e) {
        if (why) *why = e.what();
    } catch (const typename Json::exception& e) {
        if (why) *why = e.what();
    }
    return Json(Json::value_t::discarded);
}

// Numbers of authored data (positions, sizes, scales, angles) are kept to this range.
inline constexpr double kMaxDataNumber = 1.0e5;

// A number read from data: the default when it is not a number or not finite as a float,
// otherwise clamped to [-limit, limit].
inline float SaneFloat(const nlohmann::json& v, float def, double limit = kMaxDataNumber) {
    if (!v.is_number()) return def;
    double d = v.get<double>();
    if (!std::isfinite(d)) return def;
    return static_cast<float>(std::clamp(d, -limit, limit));
}

inline int SaneInt(const nlohmann::json& v, int def, double limit = kMaxDataNumber) {
    if (!v.is_number()) return def;
    double d = v.get<double>();
    if (!std::isfinite(d)) return def;
    return static_cast<int>(std::clamp(d, -limit, limit));
}

}  // namespace engine
