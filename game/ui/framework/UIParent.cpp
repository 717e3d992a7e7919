/*
 * Turns a list of class names from the layout into controllers and adds them to the game manager
 * in list order when the object awakes.
 */
#include "game/ui/framework/UIParent.h"

#include <exception>

#include "engine/log/Debug.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/GameManager.h"

namespace cricket {

void UIParent::ReadFields(const nlohmann::json& f) {
    auto it = f.find("controllerClass");
    if (it == f.end() || !it->is_array()) return;
    controllerClass.clear();
    // A non-string entry becomes an empty name, which Awake skips without logging.
    for (auto& v : *it) controllerClass.push_back(v.is_string() ? v.get<std::string>() : "");
}

void UIParent::Awake() {
    GameManager* gm = GameManager::Instance();
    for (const auto& name : controllerClass) {
        if (name.empty()) continue;
        // Only the classes the modules registered can be created; any other name is refused.
        auto controller = CreateController(name);
        if (!controller || !gm) {
            engine::Debug::LogError("No controller found ... for this UI: " + name);
            continue;
        }
        // An exception from one controller is logged and the loop goes on, so the remaining names
        // still get their controllers.
        try {
            gm->AddController(controller);
        } catch (const std::exception& e) {
            engine::Debug::LogError("No controller found ... for this UI: " + name + " (" +
                                    e.what() + ")");
        }
    }
}

}  // namespace cricket
