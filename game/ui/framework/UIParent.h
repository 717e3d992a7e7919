#pragma once
// Root of a scene's UI template: creates the controllers it lists by class name and hands
// them to the game manager as scene controllers.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace cricket {

class UIParent : public engine::Component {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;

    std::vector<std::string> controllerClass;
};

}  // namespace cricket
