#pragma once
// Events of the application's life: focus and quit, scene changes, the end of data and
// content initialisation, the objects the match scene has just built, and the query for the
// running game mode.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/base/EventManager.h"

namespace engine {
class Animator;
class GameObject;
class Scene;
}  // namespace engine

namespace cricket {

class CricketBall;
class GameCamera;
class IActor;
class IGameMode;

namespace GameEvents {

using GameEvent = EventManager::GameEvent;

// Every change of application focus; raised at once.
struct ApplicationFocusEvent : GameEvent {
    bool focus = false;
    ApplicationFocusEvent() = default;
    explicit ApplicationFocusEvent(bool focus_) : focus(focus_) {}
};

// The application is quitting; raised at once.
struct ApplicationQuitEvent : GameEvent {};

namespace AssetBundle {
// The splash screen finished the start-up content group (also after a failed offline
// fallback); raised at once.
struct AssetBundleManagerInitDone : GameEvent {};
}  // namespace AssetBundle

// Game data has loaded its data containers; queued.
struct DataInitializationDoneEvent : GameEvent {
    bool success = false;
    DataInitializationDoneEvent() = default;
    explicit DataInitializationDoneEvent(bool success_) : success(success_) {}
};

// Request to change scene, optionally through the loading scene; queued.
struct LoadSceneEvent : GameEvent {
    std::string sceneName;
    bool isLoadingSceneRequired = false;
    LoadSceneEvent() = default;
    LoadSceneEvent(std::string sceneName_, bool isLoadingSceneRequired_)
        : sceneName(std::move(sceneName_)), isLoadingSceneRequired(isLoadingSceneRequired_) {}
};

// A scene finished loading; raised at once after the application controllers re-registered.
struct LevelLoadedEvent : GameEvent {
    engine::Scene* scene = nullptr;
    engine::LoadSceneMode sceneMode = engine::LoadSceneMode::Single;
    LevelLoadedEvent() = default;
    LevelLoadedEvent(engine::Scene* scene_, engine::LoadSceneMode sceneMode_)
        : scene(scene_), sceneMode(sceneMode_) {}
};

// The scene is ready for play; at once from the menu, queued from the match.
struct GameLoadingCompleted : GameEvent {};

// The scene's UI template was created; raised at once.
struct UIGameObjectLoaded : GameEvent {
    engine::GameObject* uiGameObject = nullptr;
    UIGameObjectLoaded() = default;
    explicit UIGameObjectLoaded(engine::GameObject* uiGameObject_) : uiGameObject(uiGameObject_) {}
};

// The in-match state machine was loaded and attached; raised at once.
struct GameStateAnimatorLoaded : GameEvent {
    engine::Animator* animator = nullptr;
    GameStateAnimatorLoaded() = default;
    explicit GameStateAnimatorLoaded(engine::Animator* animator_) : animator(animator_) {}
};

// The match cameras were created; queued.
struct GameCamerasLoaded : GameEvent {
    std::vector<GameCamera*> cameras;
    GameCamerasLoaded() = default;
    explicit GameCamerasLoaded(std::vector<GameCamera*> cameras_) : cameras(std::move(cameras_)) {}
};

// The match ball was created; raised at once.
struct GameBallLoaded : GameEvent {
    CricketBall* ball = nullptr;
    GameBallLoaded() = default;
    explicit GameBallLoaded(CricketBall* ball_) : ball(ball_) {}
};

// Every staged actor of the match was created; queued.
struct PlayersLoaded : GameEvent {
    std::vector<IActor*> players;
    PlayersLoaded() = default;
    explicit PlayersLoaded(std::vector<IActor*> players_) : players(std::move(players_)) {}
};

// Request for the running game mode, answered by the game-mode controller; raised at once.
struct GetGameModeEvent : GameEvent {
    std::function<void(IGameMode*)> callback;
    GetGameModeEvent() = default;
    explicit GetGameModeEvent(std::function<void(IGameMode*)> callback_)
        : callback(std::move(callback_)) {}
};

}  // namespace GameEvents
}  // namespace cricket
