#pragma once
// Small helpers shared by the HUD's panels.
#include <memory>
#include <string_view>

#include "game/core/AliveToken.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cricket::Presentation {

// Identifies a component's bus callbacks while it lives; a copy (a template clone) gets its own.
using AliveToken = cricket::AliveToken;

// A descendant by exact name, inactive ones included (the root itself when it matches).
engine::GameObject* FindChild(engine::Transform* root, std::string_view name);
// Shows or hides an object; nothing for null.
void Show(engine::GameObject* go, bool visible);

}  // namespace cricket::Presentation
