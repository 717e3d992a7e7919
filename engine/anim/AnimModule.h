#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Registers the anim module's components ("Animator") with the component registry.
void RegisterAnimClasses();

// Installs the engine hooks that evaluate animators (once per frame, and on fixed steps for
// AnimatePhysics); does nothing when they are in place. Animators call it when enabled.
void InstallAnimatorHooks();

// A state-machine asset from the built-in resources by its path without ".json"
// ("States/GameStatesController"); logs and answers null when missing or malformed.
std::shared_ptr<AnimatorController> LoadAnimatorController(const std::string& resourcePath);

}  // namespace engine
