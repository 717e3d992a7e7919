#include "engine/anim/AnimModule.h"

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterAnimClasses() { ComponentRegistry::Register<Animator>("Animator"); }

void InstallAnimatorHooks() {
    static int frameHook = 0, fixedHook = 0;
    auto& eng = Engine::Instance();
    if (frameHook && eng.HasHook(frameHook) && fixedHook && eng.HasHook(fixedHook)) return;
    if (frameHook) eng.RemoveHook(frameHook);
    if (fixedHook) eng.RemoveHook(fixedHook);
    frameHook = eng.AddHook(FramePhase::Animators, [] { Animator::EvaluateAll(false); });
    fixedHook = eng.AddHook(
        FramePhase::AfterFixedStep, [] { Animator::EvaluateAll(true); }, 10);
}

std::shared_ptr<AnimatorController> LoadAnimatorController(const std::string& resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/' ||
        resourcePath.find("..") != std::string::npos) {
        Debug::LogError("State machine path \"" + resourcePath + "\" is not a resource path");
        return nullptr;
    }
    return AnimatorController::LoadFile(Paths::resources + "/" + resourcePath + ".json");
}

}  // namespace engine
