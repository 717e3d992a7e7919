/*
 * Runs scene changes from request to finished loading screen. LoadScene remembers the target and
 * starts a coroutine that loads either the target or the "Loading" scene. When "Loading" arrives,
 * onSceneWasLoaded keeps its progress object alive and calls LoadScene again for the target; when
 * the target arrives, its SceneHandler feeds the other half of the progress. The controller passes
 * bus events in and polls each frame until the progress is full and the object is destroyed.
 */
#include "game/core/LevelLoadManager.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/core/ComponentHelper.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SceneHandler.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

void LoadingSceneProgress::SetDontDestroyOnLoad() { engine::DontDestroyOnLoad(gameObject()); }

MenuUISharedInfo& MenuUISharedInfo::Instance() {
    static MenuUISharedInfo i;
    return i;
}

void LevelLoadManager::LoadScene(const std::string& sceneName, bool isLoadingSceneRequired) {
    // Kept apart from the scene loaded first: after "Loading" arrives, this is the name loaded
    // next and the one compared with later arrivals.
    sceneToLoad = sceneName;
    if (auto* gm = GameManager::Instance()) gm->SetGameState(GameManager::GameState::Loading);
    std::string target = sceneName;
    if (isLoadingSceneRequired) {
        GameEvents::GameSettingsEvent read(
            [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
                // The listeners' answer arrives in pairs; without a GameMode pair the previous
                // gameMode stays.
                for (auto& p : pairs)
                    if (p.key == GameSettingType::GameMode) gameMode = static_cast<GameMode>(p.val);
            },
            {GameSettingType::GameMode});
        EventAsync(read);
        target = kLoadingScene;
    }
    if (auto* host = ComponentHelper::Instance()) host->StartCoroutine(LoadLevel(target, this));
}

// The name is taken by value because the coroutine runs on after the caller's string is gone.
engine::Routine LevelLoadManager::LoadLevel(std::string name, LevelLoadManager* self) {
    engine::Debug::Log("Loading Other Level named, " + name);
    if (name.empty()) {
        engine::Debug::LogError("No Level name provided to load");
        co_return;
    }
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
    while (!op->isDone()) {
        // Fetched again on each pass, since the progress object can appear or be destroyed between
        // frames.
        if (auto* p = self->loadingSceneProgress.get()) p->setSceneCompleteProgress(op->progress());
        co_await engine::NextFrame{};
    }
    // The loop ends without storing the final progress, so it is stored once more here.
    if (auto* p = self->loadingSceneProgress.get()) p->setSceneCompleteProgress(op->progress());
}

bool LevelLoadManager::isLoadingCompleted() {
    auto* p = loadingSceneProgress.get();
    // No progress object means no loading screen to wait for, which counts as completed.
    if (!p) return true;
    if (p->totalLoadProgress() >= 100.0f) {
        // The loading UI was instantiated under this object's transform, so it goes with it.
        engine::Destroy(p->gameObject());
        loadingSceneProgress = nullptr;
        return true;
    }
    return false;
}

void LevelLoadManager::onSceneWasLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    if (!scene) return;
    if (scene->name() == kLoadingScene) {
        loadingSceneProgress = engine::FindObjectOfType<LoadingSceneProgress>();
        if (auto* p = loadingSceneProgress.get()) {
            // The target is loaded in Single mode, which would otherwise unload this object along
            // with the "Loading" scene.
            p->SetDontDestroyOnLoad();
            // The template callback may run after the object is gone, so it holds a Ref and checks
            // it instead of keeping a raw pointer.
            engine::Ref<LoadingSceneProgress> holderRef(p);
            RequestUITemplate(
                "uiprefabs", kLoadingUITemplate,
                [holderRef](const engine::ObjectTemplate& prefab) -> engine::GameObject* {
                    auto* holder = holderRef.get();
                    return holder ? engine::Instantiate(prefab, holder->transform()) : nullptr;
                },
                [](engine::GameObject* ui) {
                    if (ui) ui->transform()->SetAsLastSibling();
                });
        }
        // The second leg: false goes straight to the target, without another pass through
        // "Loading".
        LoadScene(sceneToLoad, false);
        return;
    }
    if (scene->name() == sceneToLoad) {
        SceneHandler* handler = nullptr;
        for (auto* root : scene->GetRootGameObjects())
            if ((handler = root->GetComponentInChildren<SceneHandler>(true))) break;
        auto* p = loadingSceneProgress.get();
        if (!handler) {
            // With no handler nobody would report initialisation; the total would stop at 50 and
            // the loading screen would stay up.
            if (p) p->setSceneHandlerInitProgress(100.0f);
        } else if (p) {
            engine::Ref<LoadingSceneProgress> ref(p);
            handler->AddInitProgressCallback([ref](float v) {
                if (auto* q = ref.get()) q->setSceneHandlerInitProgress(v);
            });
        }
    }
}

void LevelLoadManagerController::Initialize() {
    if (!levelLoadManager) levelLoadManager = std::make_unique<LevelLoadManager>();
    RegisterEvents();
}

void LevelLoadManagerController::RegisterEvents() {
    subscriptions_.Add(this, &LevelLoadManagerController::onLoadSceneEvent);
    subscriptions_.Add(this, &LevelLoadManagerController::onSceneLoaded);
}

void LevelLoadManagerController::UnRegisterEvents() { subscriptions_.Clear(); }

void LevelLoadManagerController::Update() {
    if (!isLoadingCheckRequired || !levelLoadManager) return;
    if (levelLoadManager->isLoadingCompleted()) isLoadingCheckRequired = false;
}

void LevelLoadManagerController::onLoadSceneEvent(GameEvents::LoadSceneEvent& e) {
    if (!levelLoadManager) return;
    levelLoadManager->LoadScene(e.sceneName, e.isLoadingSceneRequired);
}

void LevelLoadManagerController::onSceneLoaded(GameEvents::LevelLoadedEvent& e) {
    if (!levelLoadManager) return;
    levelLoadManager->onSceneWasLoaded(e.scene, e.sceneMode);
    // Set after onSceneWasLoaded has looked for the progress object, so Update does not poll
    // before it is there.
    if (e.scene && e.scene->name() == LevelLoadManager::kLoadingScene)
        isLoadingCheckRequired = true;
}

}  // namespace cricket
