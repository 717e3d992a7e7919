#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace cricket {

// Calls `onTriggerEnter` whenever a collision volume enters this object's trigger volume.
class ComponentCallbackUtil : public engine::Component {
public:
    std::function<void(engine::Collider*)> onTriggerEnter;

    void OnTriggerEnter(engine::Collider* other) override {
        if (onTriggerEnter) onTriggerEnter(other);
    }
};

// The same behaviour under another name.
class ComponentUtils : public ComponentCallbackUtil {};

}  // namespace cricket
