#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/ActionCallback.h"
#include "game/core/IController.h"
#include "game/core/SingleTon.h"

namespace engine {
class Texture2D;
}

namespace cricket {

enum class GameMode : int;
class GameSettings;

namespace GameEvents::AssetBundle {
struct AssetBundleManagerInitDone;
}

// The application root, kept across scene loads: owns the application and scene controller
// lists and updates them every frame, holds the application state and graphics tier, builds
// the application controllers once content is ready, has them subscribe again after every
// scene load, and offers pause, delayed actions, routine hosting and quit.
class GameManager : public SingleTon<GameManager> {
public:
    enum class GameState : int {
        NullState = 0,
        Intro = 1,
        Menu = 2,
        Loading = 3,
        InGame = 4,
        Paused = 5,
        EndGame = 6,
        Quitting = 7,
    };
    enum class GameGraphicsType : int { Lite = 0, HD = 1 };

    // The application controllers, by class name, in creation order.
    static constexpr std::array<const char*, 12> kAppControllers = {
        "SaveManagerController",   "GameDataController",    "LevelLoadManagerController",
        "GameModeController",      "UserProfileController", "RewardController",
        "PluginManagerController", "StoreController",       "UIPopUpController",
        "NetworkController",       "SocialUserController",  "ChatController",
    };

    GameGraphicsType gameGraphicsType = GameGraphicsType::Lite;
    std::vector<std::shared_ptr<IController>> appControllers;
    std::vector<std::shared_ptr<IController>> sceneControllers;
    std::unique_ptr<GameSettings> matchSettings;  // made when the manager is created
    float timeScaleBeforePause = 0.0f;
    engine::Ref<ActionCallback> actinCallbackTimer;
    std::vector<GameMode> ignoredModes;
    std::string ignoredModeDescition;
    int permissionCountAtSpalsh = 1;
    int permissionCounter = 0;

    GameState gameState() const { return _currentState; }
    GameState previousState() const { return _previousState; }
    void SetGameState(GameState state);
    bool IsPermissionCheckDone() const { return permissionCounter >= permissionCountAtSpalsh; }

    // HD when the device's graphics memory (MB) exceeds the cap, else Lite.
    void SetGameGraphicType(int capMB);
    GameGraphicsType GetGameGraphicType() const { return gameGraphicsType; }

    // Pauses (time scale 0) or resumes; pauses do not stack.
    void Pause(bool pause);

    void AddController(std::shared_ptr<IController> controller);
    void RemoveController(const std::shared_ptr<IController>& controller);
    void RemoveAllControllers();

    // Runs the action once after the delay in scaled seconds.
    void InvokeCallback(std::function<void()> action, float delay);
    void ClearAllInvoke();

    // Hosts a routine for plain objects that cannot host one themselves.
    engine::Coroutine StartGenericCoroutine(engine::Routine routine);

    using PictureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    void DownloadImageFromURL(const std::string& url, PictureCallback callback);

    // Releases every application controller, then asks the platform to quit.
    void QuitApplication();

    GameManager();
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

protected:
    void OnSingletonDestroy() override;

private:
    void onAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone& e);
    void IntializeAppControllers();
    void InitAppController(const std::shared_ptr<IController>& controller);
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    engine::Routine DownloadImage(std::string url, PictureCallback callback);

    GameState _previousState = GameState::NullState;
    GameState _currentState = GameState::NullState;
    int sceneLoadedListener_ = 0;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
