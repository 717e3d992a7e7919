#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

// Progress goes to 0.9 and holds there until activation is allowed, then the scene activates
// at the start of a frame and the operation completes.
class SceneLoadOperation : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    int stage_ = 0;
    std::shared_ptr<void> parsed_;
};

class SceneManager {
public:
    using LoadedCallback = std::function<void(Scene*, LoadSceneMode)>;
    using UnloadedCallback = std::function<void(Scene*)>;

    // Loads at the start of the next frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now (start-up and tests). False when the scene file is missing or broken.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static bool SceneExists(const std::string& name);
    static std::string ScenePath(const std::string& name);

    static int AddSceneLoaded(LoadedCallback cb);
    static void RemoveSceneLoaded(int id);
    static int AddSceneUnloaded(UnloadedCallback cb);
    static void RemoveSceneUnloaded(int id);

    // Called by the engine loop at the start of each frame.
    static void ProcessPending();
    static void Reset();
};

}  // namespace engine
