/*
 * Runs the application's lifetime: Awake creates the settings, Start builds the application
 * controllers or waits for the content event, and Update then drives both controller lists each
 * frame. Controller steps pass through Guarded, so one failing controller does not stop the
 * others. A single-mode scene load makes the settings and the application controllers subscribe
 * again before the level-loaded event goes out. Iteration works on copied pointers or copied
 * lists, because a controller may change the lists while it is being called.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/net/Http.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SystemInfo.h"
#include "engine/time/Time.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/GameSettings.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/ApplicationEvents.h"

namespace cricket {

namespace {

const char* GraphicsName(GameManager::GameGraphicsType type) {
    return type == GameManager::GameGraphicsType::HD ? "HD" : "Lite";
}

// Runs one controller step; a failure is logged and goes no further.
template <class F>
bool Guarded(const char* what, F&& f) {
    return engine::GuardedCallNamed(
        [what] { return std::string("GameManager : controller ") + what; }, std::forward<F>(f));
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    DoNotDestroyOnLoad(true);
    // Must exist before Start, since controllers built there may ask for settings as they
    // initialize.
    matchSettings = std::make_unique<GameSettings>();  // subscribes itself
}

void GameManager::Start() {
    // In the Intro state the controllers wait for the event that content is ready; in any other
    // state they are built at once.
    if (_currentState == GameState::Intro)
        subscriptions_.Add(this, &GameManager::onAssetBundleManagerInitDone);
    else
        IntializeAppControllers();
    if (!sceneLoadedListener_)
        sceneLoadedListener_ = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene* scene, engine::LoadSceneMode mode) {
                OnSceneLoaded(scene, mode);
            });
}

void GameManager::OnSingletonDestroy() {
    // The listener captures this, so it has to go before the manager does. Zeroing the handle
    // marks it as unregistered, which is what Start tests before adding one.
    if (sceneLoadedListener_) engine::SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    subscriptions_.Clear();
}

// Only one step of history is kept: Menu, then Loading, then InGame leaves Loading as the previous
// state.
void GameManager::SetGameState(GameState state) {
    _previousState = _currentState;
    _currentState = state;
}

void GameManager::SetGameGraphicType(int capMB) {
    // The comparison is strict: with a cap of 2048, a device reporting 2048 gets Lite and one
    // reporting 2049 gets HD.
    gameGraphicsType = engine::SystemInfo::graphicsMemorySize > capMB ? GameGraphicsType::HD
                                                                      : GameGraphicsType::Lite;
    engine::Debug::Log(std::string("GameManager - Current GameGraphics : ") +
                       GraphicsName(gameGraphicsType));
}

// Repeated calls with the same value do nothing, so a second pause cannot overwrite the state to
// return to. From InGame, Pause(true) gives current Paused and previous InGame; Pause(false) then
// gives current InGame and previous Paused.
void GameManager::Pause(bool pause) {
    if (pause && _currentState != GameState::Paused) {
        _previousState = _currentState;
        _currentState = GameState::Paused;
        timeScaleBeforePause = engine::Time::timeScale;
        TimeScaleStack::Push(TimeScaleOwner::Pause, 0.0f);
    } else if (!pause && _currentState == GameState::Paused) {
        _currentState = _previousState;
        _previousState = GameState::Paused;
        TimeScaleStack::Pop(TimeScaleOwner::Pause);
    }
}

void GameManager::AddController(std::shared_ptr<IController> controller) {
    if (!controller) return;
    // Initialize runs before the controller joins the list, so Update does not reach it earlier.
    // The result is ignored here: a controller whose Initialize fails is still added, unlike in
    // InitAppController.
    Guarded("Initialize", [&] { controller->Initialize(); });
    sceneControllers.push_back(std::move(controller));
}

void GameManager::RemoveController(const std::shared_ptr<IController>& controller) {
    if (!controller) return;
    // The argument may refer to the very list element that is erased below, and the list may hold
    // the last owner. This copy keeps the controller alive until Release has run.
    std::shared_ptr<IController> keep = controller;
    auto it = std::find(sceneControllers.begin(), sceneControllers.end(), keep);
    if (it != sceneControllers.end()) sceneControllers.erase(it);
    // Release is called even when the controller was not in the list.
    Guarded("Release", [&] { keep->Release(); });
}

void GameManager::RemoveAllControllers() {
    // Walks a copy, because a Release that calls RemoveController would otherwise invalidate the
    // loop's iterators.
    std::vector<std::shared_ptr<IController>> released = sceneControllers;
    for (auto& c : released) Guarded("Release", [&] { c->Release(); });
    sceneControllers.clear();
}

void GameManager::InvokeCallback(std::function<void()> action, float delay) {
    // The timer component is fetched or added on first use and then reused, so ClearAllInvoke has
    // nothing to do until an action has been scheduled.
    if (!actinCallbackTimer) actinCallbackTimer = gameObject()->GetOrAddComponent<ActionCallback>();
    actinCallbackTimer->InvokeAction(std::move(action), delay);
}

void GameManager::ClearAllInvoke() {
    if (actinCallbackTimer) actinCallbackTimer->ClearAllActions();
}

engine::Coroutine GameManager::StartGenericCoroutine(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

// The callback runs only once a picture has been decoded. An empty address, a failed download or a
// refused picture ends without calling it, so callers should not wait for it as a completion
// signal.
void GameManager::DownloadImageFromURL(const std::string& url, PictureCallback callback) {
    if (url.empty() || !callback) return;
    StartGenericCoroutine(DownloadImage(url, std::move(callback)));
}

// Both parameters are taken by value so that they live in the coroutine frame; references could
// dangle once the caller has returned and the routine is still suspended.
engine::Routine GameManager::DownloadImage(std::string url, PictureCallback callback) {
    // Pictures come from addresses other players chose: within the picture limits only.
    const engine::PictureLimits limits;
    auto request = engine::HttpRequest::Get(url);
    // The size cap is set before Send so that it applies to the transfer itself; the decoder gets
    // the same limits again below.
    request->SetMaxBytes(limits.maxBytes);
    request->Send();
    engine::Debug::Log("GameManager : picture request done at once: " +
                       std::string(request->isDone() ? "true" : "false"));
    co_await engine::WaitForAsync(request);
    if (!request->succeeded()) {
        engine::Debug::LogWarning("GameManager : picture download failed: " + request->error());
        co_return;
    }
    std::string why;
    auto picture = engine::DecodeLimitedPicture(request->data(), limits, &why);
    if (!picture) {
        engine::Debug::LogWarning("GameManager : picture refused (" + why + "): " + url);
        co_return;
    }
    engine::Debug::Log("GameManager : picture downloaded from " + url);
    callback(picture);
}

void GameManager::QuitApplication() {
    // Delivered inside the call, so listeners finish while the application controllers are still
    // unreleased. Quit comes last, after every Release has been tried.
    EventAsync(GameEvents::ApplicationQuitEvent{});
    std::vector<std::shared_ptr<IController>> released = appControllers;
    for (auto& c : released) Guarded("Release", [&] { c->Release(); });
    appControllers.clear();
    engine::Application::Quit();
}

void GameManager::onAssetBundleManagerInitDone(
    GameEvents::AssetBundle::AssetBundleManagerInitDone&) {
    IntializeAppControllers();
}

void GameManager::IntializeAppControllers() {
    // Array order is creation order, so a controller may rely on those listed before it having
    // been through Initialize. A null from CreateController is logged and the loop goes on.
    for (const char* name : kAppControllers) InitAppController(CreateController(name));
}

void GameManager::InitAppController(const std::shared_ptr<IController>& controller) {
    if (!controller) {
        engine::Debug::LogError("Controller is null, not able to Initialize");
        return;
    }
    // A controller that fails here never enters appControllers and so gets no Update,
    // RegisterEvents or Release from this class.
    if (!Guarded("Initialize", [&] { controller->Initialize(); })) return;
    appControllers.push_back(controller);
}

void GameManager::Update() {
    // Counts are read again at every step: a controller added now is updated in this pass.
    for (size_t i = 0; i < appControllers.size(); ++i) {
        // The copied pointer matters: an addition during Update may reallocate the vector, and a
        // removal may drop the list's reference, while this controller is still running.
        std::shared_ptr<IController> c = appControllers[i];
        Guarded("Update", [&] { c->Update(); });
    }
    for (size_t i = 0; i < sceneControllers.size(); ++i) {
        std::shared_ptr<IController> c = sceneControllers[i];
        Guarded("Update", [&] { c->Update(); });
    }
}

void GameManager::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode) {
    // Additive loads skip the new subscriptions and only raise the event below.
    if (mode == engine::LoadSceneMode::Single) {
        if (matchSettings) matchSettings->RegisterEvent();
        for (size_t i = 0; i < appControllers.size(); ++i) {
            std::shared_ptr<IController> c = appControllers[i];
            Guarded("RegisterEvents", [&] { c->RegisterEvents(); });
        }
    }
    // Raised last, so controllers that have just subscribed again also hear about this level.
    EventAsync(GameEvents::LevelLoadedEvent(scene, mode));
}

void GameManager::OnApplicationFocus(bool focus) {
    EventAsync(GameEvents::ApplicationFocusEvent(focus));
}

void GameManager::OnApplicationQuit() {
    EventAsync(GameEvents::ApplicationQuitEvent{});
    // The state changes after the event, so quit listeners still see the state the application was
    // in.
    _previousState = _currentState;
    _currentState = GameState::Quitting;
}

}  // namespace cricket
