#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace cricket {

// Runs actions once after a delay in scaled seconds, so pending actions stand still while the
// game is paused.
class ActionCallback : public engine::Component {
public:
    struct ActionInfo {
        float timer = 0.0f;  // seconds left
        std::function<void()> action;
        bool completed = false;
    };

    void InvokeAction(std::function<void()> action, float duration);
    void ClearAllActions();
    size_t pendingCount() const;

    void Update() override;

private:
    std::unique_ptr<std::vector<ActionInfo>> callbacks;  // made on first use
};

}  // namespace cricket
