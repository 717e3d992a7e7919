/*
 * Turns JSON files into animation clips and state machines for the asset system, and runs the
 * animators from the engine's frame loop. A state machine is parsed, merged with any base asset it
 * names, and then built, with its clips fetched through a resolver tied to the file's bundle. The
 * asset kinds must be registered before such a load; both RegisterAnimClasses and the first
 * LoadAnimatorController call do so. Files that cannot be read or built come back as null. The
 * evaluation hooks are installed separately.
 */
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
    // The bundle name is captured by value because the resolver is used after this function has
    // returned. The caller may pass a null error if it does not want the reason.
    return [bundle](const std::string& path, std::string* error) {
        AssetStatus status = AssetStatus::Loaded;
        std::shared_ptr<const AnimationClip> clip =
            Assets::Load<AnimationClip>(bundle, path, &status);
        if (!clip && error) *error = std::string("could not be loaded: ") + ToString(status);
        return clip;
    };
}

// A missing key and a value that is not a string both give an empty string, so callers need only
// one test.
std::string TextField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The first behaviour of class `type` in the state named `state` of a state machine or of
// one nested in it, or null.
nlohmann::json* FindBehaviour(nlohmann::json& machine, const std::string& state,
                              const std::string& type, int depth = 0) {
    // The depth limit bounds the recursion. Each key is tested with contains first, since
    // operator[] on a non-const object would insert a missing one.
    if (!machine.is_object() || depth > 16) return nullptr;
    if (machine.contains("states") && machine["states"].is_array())
        for (auto& st : machine["states"]) {
            // A state with the right name but no such behaviour does not end the search: later
            // states and nested machines are still tried. States of this machine come before
            // nested ones.
            if (!st.is_object() || TextField(st, "name") != state) continue;
            if (!st.contains("behaviours") || !st["behaviours"].is_array()) continue;
            for (auto& b : st["behaviours"])
                if (b.is_object() && TextField(b, "type") == type) return &b;
        }
    if (machine.contains("stateMachines") && machine["stateMachines"].is_array())
        for (auto& sub : machine["stateMachines"])
            if (auto* b = FindBehaviour(sub, state, type, depth + 1)) return b;
    return nullptr;
}

// Layers are searched in file order and the first match wins, so a state name used in two layers
// resolves to the earlier one that has the behaviour.
nlohmann::json* FindLayerBehaviour(nlohmann::json& doc, const std::string& state,
                                   const std::string& type) {
    if (!doc.contains("layers") || !doc["layers"].is_array()) return nullptr;
    for (auto& layer : doc["layers"])
        if (layer.is_object() && layer.contains("stateMachine"))
            if (auto* b = FindBehaviour(layer["stateMachine"], state, type)) return b;
    return nullptr;
}

// A state machine may restate another with a few changes: "base" names the asset it starts
// from (looked up like this one), "overrides" lists {"state", "behaviour", "fields"}, whose
// fields replace those of the first behaviour of that class in that state; the file's other
// keys (name, notes) replace the base's. A base may have a base of its own, a few levels deep.
bool ApplyBase(nlohmann::json& doc, const std::string& bundle, std::string* error, int depth = 0) {
    // A document without a base passes through unchanged. On failure the result is false with the
    // reason in error, which must not be null, and doc is left as it was.
    if (!doc.is_object() || !doc.contains("base")) return true;
    const std::string basePath = TextField(doc, "base");
    if (basePath.empty()) return *error = "\"base\" is not a path", false;
    // The file itself is depth 0, so up to four bases can be chained below it. The limit also ends
    // a chain that leads back to itself.
    if (depth >= 4) return *error = "base \"" + basePath + "\" nests too deep", false;
    AssetStatus status = AssetStatus::Loaded;
    auto base = Assets::Load<JsonAsset>(bundle, basePath, &status);
    if (!base) return *error = "base \"" + basePath + "\" " + ToString(status), false;
    // Works on a copy, because the loaded base is a shared asset that others may be using.
    nlohmann::json out = base->json;
    // The base's own base is merged first, so the overrides below can reach behaviours inherited
    // from further down.
    if (!ApplyBase(out, bundle, error, depth + 1)) return false;
    const nlohmann::json none = nlohmann::json::array();
    // The named empty array lets both branches yield a reference, so the list of overrides is not
    // copied.
    const nlohmann::json& overrides = doc.contains("overrides") ? doc["overrides"] : none;
    if (!overrides.is_array()) return *error = "\"overrides\" is not a list", false;
    for (const auto& o : overrides) {
        const std::string state = o.is_object() ? TextField(o, "state") : "";
        const std::string type = o.is_object() ? TextField(o, "behaviour") : "";
        if (state.empty() || type.empty() || !o.contains("fields") || !o["fields"].is_object())
            return *error = "an override needs \"state\", \"behaviour\" and \"fields\"", false;
        nlohmann::json* target = FindLayerBehaviour(out, state, type);
        // An override that finds nothing is an error rather than ignored, so a renamed state in
        // the base shows up at load.
        if (!target) return *error = "override: no " + type + " in state " + state, false;
        // Replaces whole values, key by key. With {"a": 1, "b": 2} in the base and {"b": 5} in the
        // fields, the result is {"a": 1, "b": 5}; a nested object is replaced, not merged.
        for (const auto& [k, v] : o["fields"].items()) (*target)[k] = v;
    }
    // These keys are copied after the overrides, so a file with "layers" of its own replaces the
    // base's layers completely, overrides included.
    for (const auto& [k, v] : doc.items())
        if (k != "base" && k != "overrides") out[k] = v;
    doc = std::move(out);
    return true;
}

}  // namespace

void RegisterAnimatorControllerKind() {
    Assets::RegisterKind<AnimationClip>(
        {".json"}, [](const AssetFile& f) -> std::shared_ptr<AnimationClip> {
            auto text = f.ReadText();
            if (!text) return nullptr;
            // With exceptions turned off, invalid text gives a discarded value, which is tested
            // next.
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_discarded()) {
                Debug::LogError("Animation clip '" + f.path + "' is not valid JSON");
                return nullptr;
            }
            std::string error;
            auto c = AnimationClip::FromJson(j, &error);
            if (!c) Debug::LogError("Animation clip '" + f.path + "': " + error);
            // A clip that does not name itself takes the name of its file.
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
            // The merge comes before FromJson, so the builder sees one complete document. The base
            // is looked up in the same bundle as the file.
            if (!ApplyBase(j, f.bundle, &error)) {
                Debug::LogError("State machine '" + f.path + "': " + error);
                return nullptr;
            }
            auto c = AnimatorController::FromJson(j, &error, ResolverFor(f.bundle));
            if (!c) Debug::LogError("State machine '" + f.path + "': " + error);
            return c;
        });
}

void RegisterAnimClasses() {
    ComponentRegistry::Register<Animator>("Animator");
    RegisterAnimatorControllerKind();
}

// May be called repeatedly. The ids outlive an engine reset, so HasHook decides whether they still
// stand. If either is gone, the one left is removed and both are added again, which avoids
// evaluating the animators twice in a phase.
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
    // The static initialiser runs once, at the first call, so the kinds are known even if
    // RegisterAnimClasses was never called.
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

// An empty bundle name stands for the resources, and the error message then leaves the bundle out.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
    return LoadAnimatorController(std::string(), path);
}

}  // namespace engine
