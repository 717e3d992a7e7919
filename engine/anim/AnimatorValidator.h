#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class GameObject;

// Checks an authored state machine against the registered classes: every condition names a
// declared parameter of a kind its mode can test, every behaviour class and event method is
// registered, every state can be reached from the entry (or is marked played from code), and
// every transition can fire. Answers one line per problem; empty when the graph is sound.
class AnimatorValidator {
public:
    static std::vector<std::string> Validate(const AnimatorController& controller);
    // Parses first; a document that does not parse answers its parse error.
    static std::vector<std::string> ValidateJson(const nlohmann::json& document);
    // Checks the clips' paths and properties against the object the animator runs on: every
    // path names a descendant (or the object itself) and that object carries the property.
    static std::vector<std::string> ValidateBindings(const AnimatorController& controller,
                                                     const GameObject& root);
    // Both of the above for a document and an object.
    static std::vector<std::string> ValidateJson(const nlohmann::json& document,
                                                 const GameObject& root);
};

}  // namespace engine
