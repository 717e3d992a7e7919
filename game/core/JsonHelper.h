#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace cricket {

class JsonHelper {
public:
    // The parsed text when it is a JSON object; nothing for empty text, malformed JSON or
    // any other kind of value.
    static std::optional<nlohmann::json> ConvertStringToJsonNode(std::string_view text);
};

}  // namespace cricket
