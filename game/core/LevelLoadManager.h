/*
 * Declares the scene loader, the controller that connects it to the event bus, and the components
 * that hold loading progress. The controller owns the loader, while the loader only refers to the
 * progress object, which lives in a scene.
 */
#pragma once
// Scene changes requested on the bus, optionally through the "Loading" scene whose loading
// screen stays up until the target scene has loaded and initialised.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"

namespace cricket {

// The fixed underlying type makes the enumeration complete here, so gameMode can be a member
// without including GameConsts.h.
enum class GameMode : int;

namespace GameEvents {
struct LoadSceneEvent;
struct LevelLoadedEvent;
}  // namespace GameEvents

class LoadingSceneProgress : public engine::Component {
public:
    float sceneCompletePercentage = 0;
    float sceneHandlerInitPercentage = 0;
    // The mean of two 0..100 halves: a loaded scene whose handler has not reported yet gives (100
    // + 0) / 2 = 50.
    float totalLoadProgress() const {
        return (sceneCompletePercentage + sceneHandlerInitPercentage) * 0.5f;
    }
    // Takes a value already on the 0..100 scale, unlike the setter below.
    void setSceneHandlerInitProgress(float v) { sceneHandlerInitPercentage = v; }
    // Takes a 0..1 fraction and jumps to 100 from 90 up: 0.45 stores 45, 0.95 stores 100.
    void setSceneCompleteProgress(float v) {
        sceneCompletePercentage = v * 100 >= 90 ? 100 : v * 100;
    }
    void SetDontDestroyOnLoad();
};

class LoadingUI : public engine::Component {
public:
    float sceneCompletePercentage = 0;
    // Stored as given, without the scaling and the jump used in LoadingSceneProgress.
    void setSceneCompleteProgress(float v) { sceneCompletePercentage = v; }
};

class LevelLoadManager {
public:
    static constexpr const char* kLoadingScene = "Loading";
    static constexpr const char* kLoadingUITemplate = "UI Prefabs/LoadingScene/DefaultLoadingUI";

    std::string sceneToLoad;
    GameMode gameMode{};
    engine::Ref<LoadingSceneProgress> loadingSceneProgress;

    void LoadScene(const std::string& sceneName, bool isLoadingSceneRequired);
    bool isLoadingCompleted();
    void onSceneWasLoaded(engine::Scene* scene, engine::LoadSceneMode mode);

private:
    // The routine uses self again after each wait, so the manager must outlive a running load.
    static engine::Routine LoadLevel(std::string name, LevelLoadManager* self);
};

class LevelLoadManagerController : public IController {
public:
    std::unique_ptr<LevelLoadManager> levelLoadManager;
    // True from the arrival of the "Loading" scene until isLoadingCompleted reports true.
    bool isLoadingCheckRequired = false;

    void Initialize() override;
    void Update() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void onLoadSceneEvent(GameEvents::LoadSceneEvent& e);
    void onSceneLoaded(GameEvents::LevelLoadedEvent& e);
    EventSubscriptions subscriptions_;
};

// Shared by the menu's team and squad screens.
class MenuUISharedInfo {
public:
    static MenuUISharedInfo& Instance();
    int SquadChangingTeamIndex = 0;
};

}  // namespace cricket
