#include "engine/anim/AnimModule.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/Registry.h"

namespace engine {

void RegisterAnimatorControllerKind() {
    Assets::RegisterKind<AnimatorController>(
        {".json"}, [](const AssetFile& f) -> std::shared_ptr<AnimatorController> {
            auto text = f.ReadText();
            if (!text) return nullptr;
            std::string why;
            auto j = ParseJson(*text, &why);
            if (j.is_discarded()) {
                Debug::LogError("State machine '" + f.path + "' is not valid JSON: " + why);
                return nullptr;
            }
            std::string error;
            auto c = AnimatorController::FromJson(j, &error);
            if (!c) Debug::LogError("State machine '" + f.path + "': " + error);
            return c;
        });
}

void RegisterAnimClasses() {
    ComponentRegistry::Register<Animator>("Animator");
    RegisterAnimatorControllerKind();
}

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

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& bundle,
                                                                 const std::string& path) {
    static const bool registered = (RegisterAnimatorControllerKind(), true);
    (void)registered;
    AssetStatus status = AssetStatus::Loaded;
    auto c = Assets::Load<AnimatorController>(bundle, path, &status);
    if (!c)
        Debug::LogError("State machine '" + path + "'" +
                        (bundle.empty() ? "" : " of bundle '" + bundle + "'") +
                        " could not be loaded: " + ToString(status));
    return c;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
    return LoadAnimatorController(std::string(), path);
}

}  // namespace engine
