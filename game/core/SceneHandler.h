#pragma once
// Every scene carries one scene handler: it drains the bus and steps the touch input each
// frame, initialises the scene once game data is ready, and on removal releases the scene's
// controllers and empties the bus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/GameManager.h"

namespace engine {
struct ObjectTemplate;
}

namespace cricket {

class EventManager;
class InputManager;

// Asks for a UI template on the bus (bundle, else built-in resources) and hands it to `build`,
// then `done` gets what was built (null, logged, when nothing could be). A bundled template
// that cannot be built has had its bundle discarded by the engine, so the built-in copy is
// asked for once more.
void RequestUITemplate(const std::string& bundle, const std::string& path,
                       std::function<engine::GameObject*(const engine::ObjectTemplate&)> build,
                       std::function<void(engine::GameObject*)> done);

namespace GameEvents {
struct DataInitializationDoneEvent;
}

class SceneHandler : public engine::Component {
public:
    SceneHandler();
    ~SceneHandler() override;

    // Called with 100 once the scene initialised; the loading manager adds its progress setter.
    std::vector<std::function<void(float)>> initProgressCallback;
    GameManager::GameState gameState = GameManager::GameState::NullState;
    EventManager* eventManager = nullptr;
    // The touch-input reader, made at Start and stepped right after each frame's drain.
    std::shared_ptr<InputManager> inputManager;

    // How handlers make and step their input reader; installed by the on-field module.
    using InputFactory = std::function<std::shared_ptr<InputManager>()>;
    using InputStep = std::function<void(InputManager&)>;
    static void SetInputHooks(InputFactory make, InputStep step);

    void AddInitProgressCallback(std::function<void(float)> cb) {
        initProgressCallback.push_back(std::move(cb));
    }
    void InvokeInitProgress(float value);

    void ReadFields(const nlohmann::json& fields) override;
    void Awake() final;
    void Start() override;
    void Update() final;
    void OnDestroy() final;
    virtual bool Initialize() { return true; }

protected:
    // Overridable steps, in this order: creation, per frame, removal.
    virtual void OnCreate() {}
    virtual void OnFrame() {}
    virtual void OnRemove() {}

private:
    void OnDataInitDoneEvent(GameEvents::DataInitializationDoneEvent& e);
};

// First scene: creates the splash canvas.
class IntroSceneHandler : public SceneHandler {
protected:
    void OnCreate() override;
};

class MenuSceneHandler : public SceneHandler {
public:
    bool Initialize() override;
};

class LoadingSceneHandler : public SceneHandler {
public:
    bool Initialize() override;
};

class TournamentSceneHandler : public SceneHandler {
public:
    // "panelsList" names the panels in index order; they are looked up in the scene at creation.
    void ReadFields(const nlohmann::json& fields) override;
    std::vector<engine::Ref<engine::GameObject>> panelsList;
    bool Initialize() override;
    void SwitchPanel(int id);

protected:
    void OnCreate() override;

private:
    std::vector<std::string> panelNames_;
};

class PluginManagerTestSceneHandler : public SceneHandler {};

// Registers the scene handlers and the loading components by class name.
void RegisterSceneClasses();

}  // namespace cricket
