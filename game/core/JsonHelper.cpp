/*
 * Parses through the engine's parser, treating a discarded result and a value that is no object
 * alike as nothing.
 */
#include "game/core/JsonHelper.h"

#include "engine/scene/JsonParse.h"

namespace cricket {

std::optional<nlohmann::json> JsonHelper::ConvertStringToJsonNode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    nlohmann::json j = engine::ParseJson(text);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

}  // namespace cricket
