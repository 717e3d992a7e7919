#include "engine/anim/AnimModule.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/Registry.h"

namespace engine {

namespace {

// Clip files named by states: looked up in the state machine's bundle, else the resources.
AnimatorController::ClipResolver ResolverFor(const std::string& bundle) {
    return [bundle](const std::string& path, std::string* error) {
        AssetStatus status = AssetStatus::Loaded;
        std::shared_ptr<const AnimationClip> clip =
            Assets::Load<AnimationClip>(bundle, path, &status);
        if (!clip && error) *error = std::string("could not be loaded: ") + ToString(status);
        return clip;
    };
}

}  // namespace

void RegisterAnimatorControllerKind() {
    Assets::RegisterKind<AnimationClip>(
        {".json"}, [](const AssetFile& f) -> std::shared_ptr<AnimationClip> {
            auto text = f.ReadText();
            if (!text) return nullptr;
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_discarded()) {
                Debug::LogError("Animation clip '" + f.path + "' is not valid JSON");
                return nullptr;
            }
            std::string error;
            auto c = AnimationClip::FromJson(j, &error);
            if (!c) Debug::LogError("Animation clip '" + f.path + "': " + error);
            if (c && c->name.empty()) c->name = f.name;
            return c;
        });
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
            auto c = AnimatorController::FromJson(j, &error, ResolverFor(f.bundle));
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
