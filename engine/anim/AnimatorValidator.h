#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Checks an authored state machine against the registered classes: every condition names a
// declared parameter of a kind its mode can test, every behaviour class and event method is
// registered, every state can be reached from the entry (or is marked played from code), and
// every transition can fire. Answers one line per problem; empty when the graph is sound.
class AnimatorValidator {
public:
    static std::vector<std::string> Validate(const AnimatorController& controller);
    // Parses first; a document that does not parse answers its parse error.
    static std::vector<std::string> ValidateJson(const nlohmann::json& document);
};

}  // namespace engine
