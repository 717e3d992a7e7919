/*
 * Loads scenes from JSON files, queues loads that finish at a later frame and runs the callbacks
 * for loaded and unloaded scenes. LoadSceneAsync queues an operation, and ProcessPending takes it
 * from reading (stage 0 or 1) through parsed (2) to activated (3). LoadSceneNow skips the queue
 * but ends in the same Activate. Scenes themselves are kept by World; the queue and callbacks sit
 * in one shared State.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonParse.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct State {
    std::vector<std::shared_ptr<SceneLoadOperation>> pending;
    std::map<int, SceneManager::LoadedCallback> loaded;
    std::map<int, SceneManager::UnloadedCallback> unloaded;
    // One counter for both callback maps, so a loaded and an unloaded callback do not share an id.
    int nextId = 1;
};

State& S() {
    static State s;
    return s;
}

std::shared_ptr<nlohmann::json> ReadSceneFile(const std::string& name) {
    std::string path = SceneManager::ScenePath(name);
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Scene '" + name + "' not found at " + path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // ParseJson overwrites this only on failure, so it remains for text that is valid JSON but not
    // an object, such as [1].
    std::string why = "top level is not an object";
    auto j = std::make_shared<nlohmann::json>(ParseJson(ss.str(), &why));
    if (j->is_discarded() || !j->is_object()) {
        Debug::LogError("Scene '" + name + "' is not valid JSON: " + why);
        return nullptr;
    }
    return j;
}

void Activate(const std::string& name, const nlohmann::json& doc, LoadSceneMode mode) {
    auto& world = World::Instance();
    if (mode == LoadSceneMode::Single) {
        // The old scenes' objects are destroyed before the new scene's objects wake.
        for (Scene* s : world.scenes()) {
            // Iterates over a copy, so a callback can remove itself or add others; it runs before
            // UnloadScene, while the scene's objects are still there.
            for (auto& [id, cb] : std::map<int, SceneManager::UnloadedCallback>(S().unloaded))
                cb(s);
            world.UnloadScene(s);
        }
    }
    Scene* scene = world.CreateScene(name);
    if (mode == LoadSceneMode::Single) world.SetActiveScene(scene);
    // One batch around all objects, so the whole scene is built before the first object wakes.
    world.BeginBatch();
    FieldSource source("scene '" + name + "'");
    if (doc.contains("objects") && doc["objects"].is_array()) {
        for (const auto& o : doc["objects"]) {
            try {
                ObjectBuilder::Build(o, nullptr, scene);
            } catch (const std::exception& e) {
                Debug::LogError("Scene '" + name + "': object skipped: " + e.what());
            }
        }
    }
    world.EndBatch();
    auto callbacks = S().loaded;
    for (auto& [id, cb] : callbacks) cb(scene, mode);
}

}  // namespace

std::string SceneManager::ScenePath(const std::string& name) {
    return Paths::resources + "/scenes/" + name + ".json";
}

bool SceneManager::SceneExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ScenePath(name), ec);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = LoadSceneAsync(name, mode);
    op->stage_ = 1;  // reads and activates at the next frame start
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // Read first, so a missing or broken file leaves the current scenes untouched.
    auto doc = ReadSceneFile(name);
    if (!doc) return false;
    Activate(name, *doc, mode);
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = name;
    op->mode_ = mode;
    S().pending.push_back(op);
    return op;
}

void SceneManager::ProcessPending() {
    // A copy, because activation runs callbacks that may queue more loads and so grow the
    // original; those wait for the next call.
    auto pending = S().pending;
    for (auto& op : pending) {
        if (op->stage_ == 0 || op->stage_ == 1) {
            bool immediate = op->stage_ == 1;
            auto doc = ReadSceneFile(op->name_);
            if (!doc) {
                // A failed load counts as done too, so it leaves the queue and anyone polling it
                // stops waiting; nothing was unloaded for it.
                op->failed_ = true;
                op->done_ = true;
                op->progress_ = 1.0f;
                continue;
            }
            op->parsed_ = doc;
            op->progress_ = 0.9f;
            op->stage_ = 2;
            // A stage 0 load pauses here at 0.9 and activates in a later call; stage 1 carries on
            // at once.
            if (!immediate) continue;
        }
        // While allowSceneActivation is false the operation stays queued at stage 2 and is tested
        // again on each call.
        if (op->stage_ == 2 && op->allowSceneActivation) {
            auto doc = std::static_pointer_cast<nlohmann::json>(op->parsed_);
            // Set before Activate, so a nested ProcessPending from a callback does not activate
            // the same operation twice.
            op->stage_ = 3;
            Activate(op->name_, *doc, op->mode_);
            op->parsed_.reset();
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    auto& p = S().pending;
    p.erase(std::remove_if(p.begin(), p.end(), [](auto& o) { return o->done_; }), p.end());
}

void SceneManager::UnloadScene(const std::string& name) {
    auto& world = World::Instance();
    if (Scene* s = world.FindScene(name)) {
        for (auto& [id, cb] : std::map<int, UnloadedCallback>(S().unloaded)) cb(s);
        world.UnloadScene(s);
    }
}

Scene* SceneManager::GetActiveScene() { return World::Instance().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    World::Instance().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    return World::Instance().FindScene(name);
}

int SceneManager::sceneCount() { return static_cast<int>(World::Instance().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto s = World::Instance().scenes();
    if (index < 0 || index >= static_cast<int>(s.size())) return nullptr;
    return s[index];
}

int SceneManager::AddSceneLoaded(LoadedCallback cb) {
    int id = S().nextId++;
    S().loaded[id] = std::move(cb);
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) { S().loaded.erase(id); }

int SceneManager::AddSceneUnloaded(UnloadedCallback cb) {
    int id = S().nextId++;
    S().unloaded[id] = std::move(cb);
    return id;
}

void SceneManager::RemoveSceneUnloaded(int id) { S().unloaded.erase(id); }

// Leaves nextId alone, so an id handed out earlier cannot remove a callback added after the reset.
void SceneManager::Reset() {
    S().pending.clear();
    S().loaded.clear();
    S().unloaded.clear();
}

}  // namespace engine
