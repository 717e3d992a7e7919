#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Registers the anim module's components ("Animator") with the component registry.
void RegisterAnimClasses();
// State-machine assets as a kind of the asset database (part of RegisterAnimClasses).
void RegisterAnimatorControllerKind();

// Installs the engine hooks that evaluate animators (once per frame, and on fixed steps for
// AnimatePhysics); does nothing when they are in place. Animators call it when enabled.
void InstallAnimatorHooks();

// A state-machine asset through the asset database: from the bundle when it holds one of that
// name, else from the built-in resources ("States/GameStatesController"). Logs and answers null
// when missing or malformed. Loaded controllers are shared (one object per file).
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& bundle,
                                                                 const std::string& path);
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path);

}  // namespace engine
