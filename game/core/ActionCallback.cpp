#include "game/core/ActionCallback.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/time/Time.h"

namespace cricket {

void ActionCallback::InvokeAction(std::function<void()> action, float duration) {
    if (!callbacks) callbacks = std::make_unique<std::vector<ActionInfo>>();
    callbacks->push_back(ActionInfo{duration, std::move(action), false});
}

void ActionCallback::ClearAllActions() {
    if (callbacks) callbacks->clear();
}

size_t ActionCallback::pendingCount() const {
    if (!callbacks) return 0;
    return static_cast<size_t>(std::count_if(callbacks->begin(), callbacks->end(),
                                             [](const ActionInfo& a) { return !a.completed; }));
}

void ActionCallback::Update() {
    if (!callbacks) return;
    bool anyDone = false;
    // Actions may add records (visited in this same walk) or clear the list.
    for (size_t i = 0; i < callbacks->size(); ++i) {
        ActionInfo& info = (*callbacks)[i];
        if (info.completed) {
            anyDone = true;
            continue;
        }
        info.timer -= engine::Time::deltaTime;
        if (info.timer > 0.0f) continue;
        info.completed = true;
        anyDone = true;
        std::function<void()> action = info.action;  // the record may move while it runs
        if (!action) continue;
        engine::GuardedCall("ActionCallback : action", action);
    }
    if (anyDone)
        callbacks->erase(std::remove_if(callbacks->begin(), callbacks->end(),
                                        [](const ActionInfo& a) { return a.completed; }),
                         callbacks->end());
}

}  // namespace cricket
