/*
 * Runs a scene's life around the event bus: the base handler listens for the end of data
 * initialisation, drains the bus each frame and tears both controllers and bus down on removal.
 * Derived handlers plug into the creation, frame and removal steps and into Initialize, whose true
 * result reports progress to the callbacks. UI templates are requested through the bus too, so
 * their results arrive by callback rather than as a return value.
 */
#include "game/core/SceneHandler.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/LevelLoadManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

namespace {
// The hooks live in function-local statics, built on first use, so they can be installed at any
// point of startup and are shared by all handlers.
SceneHandler::InputFactory& InputFactorySlot() {
    static SceneHandler::InputFactory f;
    return f;
}
SceneHandler::InputStep& InputStepSlot() {
    static SceneHandler::InputStep f;
    return f;
}
}  // namespace

// The factory is read once, in Start, so it must be installed before a scene's Start to give that
// scene input; the step is looked up every frame.
void SceneHandler::SetInputHooks(InputFactory make, InputStep step) {
    InputFactorySlot() = std::move(make);
    InputStepSlot() = std::move(step);
}

SceneHandler::SceneHandler() = default;
SceneHandler::~SceneHandler() = default;

void SceneHandler::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, GetTypeName())
        .Enum("gameState", gameState,
              {"NullState", "Intro", "Menu", "Loading", "InGame", "Paused", "EndGame", "Quitting"});
}

void SceneHandler::InvokeInitProgress(float value) {
    // Iterates over a copy, so a callback may add another to the list without invalidating the
    // loop; one added this way first runs on the next call.
    auto callbacks = initProgressCallback;
    for (auto& cb : callbacks)
        if (cb) cb(value);
}

void SceneHandler::Awake() {
    eventManager = &EventManager::Instance();
    transform()->SetPosition(engine::Vec3::zero);
    // Subscribes before OnCreate, so the listener is in place whatever the derived creation step
    // sends.
    eventManager->AddListener(this, &SceneHandler::OnDataInitDoneEvent);
    OnCreate();
}

void SceneHandler::Start() {
    if (InputFactorySlot()) inputManager = InputFactorySlot()();
    if (auto* gm = GameManager::Instance()) gm->SetGameState(gameState);
}

void SceneHandler::Update() {
    // Events go first, so input and the derived frame step work on the state the handlers have
    // just left.
    if (eventManager) eventManager->Update();
    if (inputManager && InputStepSlot()) InputStepSlot()(*inputManager);
    OnFrame();
}

void SceneHandler::OnDestroy() {
    // The derived step runs while controllers and bus are still there. Controllers go next, and
    // the bus is released last, after which the null pointer keeps Update from draining it.
    OnRemove();
    if (auto* gm = GameManager::Existing()) gm->RemoveAllControllers();
    if (eventManager) {
        eventManager->Release();
        eventManager = nullptr;
    }
}

void SceneHandler::OnDataInitDoneEvent(GameEvents::DataInitializationDoneEvent& e) {
    if (!e.success) {
        engine::Debug::LogError(
            "Scene Handler : Not able to initialize controllers as Data Controller failed");
        return;
    }
    // A false result leaves the progress callbacks uncalled, as does failed data initialisation
    // above.
    if (Initialize()) InvokeInitProgress(100.0f);
}

void IntroSceneHandler::OnCreate() {
    auto* canvas = engine::InstantiateTemplate("", "SplashScreenCanvas");
    if (!canvas) engine::Debug::LogError("Splash UI template \"SplashScreenCanvas\" is missing");
}

void RequestUITemplate(const std::string& bundle, const std::string& path,
                       std::function<engine::GameObject*(const engine::ObjectTemplate&)> build,
                       std::function<void(engine::GameObject*)> done) {
    // The function is held by a shared pointer that it also captures, so it stays alive until the
    // reply comes and can start itself again. That cycle has to be broken by hand, which finish
    // does on each path that ends the request.
    auto attempt = std::make_shared<std::function<void(bool)>>();
    *attempt = [bundle, path, build, done, attempt](bool retried) {
        EventAsync(GameEvents::Data::AssetInfo::LoadPrefabEvent(
            bundle, path,
            [path, build, done, attempt, retried](std::shared_ptr<engine::ObjectTemplate> prefab) {
                auto finish = [&](engine::GameObject* go) {
                    *attempt = nullptr;  // ends the self-reference
                    if (done) done(go);
                };
                // A missing template ends at once with null; only one that arrived but failed to
                // build is worth a second request.
                if (!prefab) {
                    engine::Debug::LogError("UI template \"" + path + "\" is missing");
                    return finish(nullptr);
                }
                if (auto* go = build(*prefab)) return finish(go);
                // The flag limits this to one repeat: a bundled template fails with retried false
                // and is asked for again, and a second failure falls through to the final error. A
                // template with no bundle is already the built-in copy, so it is not repeated.
                if (!prefab->bundle.empty() && !retried) {
                    engine::Debug::LogError("UI template \"" + path + "\" from bundle '" +
                                            prefab->bundle +
                                            "' could not be built: trying the built-in copy");
                    // Calls a copy, because finish may clear the stored function while the call is
                    // still running. The first call below does the same.
                    auto again = *attempt;
                    return again(true);
                }
                engine::Debug::LogError("UI template \"" + path + "\" could not be built");
                finish(nullptr);
            }));
    };
    auto first = *attempt;
    first(false);
}

bool MenuSceneHandler::Initialize() {
    GameManager::Instance();
    RequestUITemplate(
        "uiprefabs", std::string(GameConsts::DataConsts::ResourcesFilePath::UI::MenuSceneUIPrefab),
        [](const engine::ObjectTemplate& prefab) { return engine::Instantiate(prefab); },
        [](engine::GameObject* ui) {
            // Without a new menu the old canvases stay, so the screen is not left empty. Otherwise
            // canvases under the new UI's own root are spared by the comparison below.
            if (!ui) return;
            // The menu takes the place of the canvases left from earlier scenes.
            for (auto* canvas : engine::FindObjectsOfType<engine::Canvas>(true))
                if (canvas->transform()->root() != ui->transform())
                    engine::Destroy(canvas->gameObject());
            ui->transform()->SetAsLastSibling();
            GameEvents::UIGameObjectLoaded loaded;
            loaded.uiGameObject = ui;
            EventAsync(loaded);
        });
    // Sent whatever becomes of the template request: neither this event nor the true result tells
    // that the menu UI exists.
    EventAsync(GameEvents::GameLoadingCompleted());
    return true;
}

bool LoadingSceneHandler::Initialize() {
    GameManager::Instance();
    return true;
}

void TournamentSceneHandler::ReadFields(const nlohmann::json& f) {
    // The base call reads gameState, which would otherwise keep its default.
    SceneHandler::ReadFields(f);
    engine::FieldReader(f, GetTypeName())("panelsList", panelNames_);
}

void TournamentSceneHandler::OnCreate() {
    panelsList.clear();
    for (const auto& name : panelNames_) {
        auto* panel = engine::World::Instance().FindObject(
            [&name](engine::GameObject* go) { return go->name == name; }, true);
        if (!panel) engine::Debug::LogWarning("TournamentSceneHandler: no panel \"" + name + "\"");
        // A missing panel still takes its slot as a null entry, so indexes keep matching the name
        // list: if the second of three is absent, the third stays at index 2.
        panelsList.emplace_back(panel);
    }
}

bool TournamentSceneHandler::Initialize() {
    GameEvents::GameSettingsEvent write({{GameSettingType::GameMode, 3}});
    EventAsync(write);
    SwitchPanel(0);
    return true;
}

// An id outside the list, such as -1, hides every panel and shows none. With three panels and id
// 1, panels 0 and 2 are hidden, then 1 is shown; null entries are skipped.
void TournamentSceneHandler::SwitchPanel(int id) {
    // The others hide first, so a panel's hide step runs before the next one's show step.
    for (size_t i = 0; i < panelsList.size(); ++i)
        if (auto* p = panelsList[i].get(); p && static_cast<int>(i) != id) p->SetActive(false);
    if (id >= 0 && id < static_cast<int>(panelsList.size()))
        if (auto* p = panelsList[static_cast<size_t>(id)].get()) p->SetActive(true);
}

// The strings are the lookup names, so renaming a class must leave them in step with the data that
// uses them. The last entry goes to the controller registry, not the component one.
void RegisterSceneClasses() {
    engine::ComponentRegistry::Register<IntroSceneHandler>("IntroSceneHandler");
    engine::ComponentRegistry::Register<MenuSceneHandler>("MenuSceneHandler");
    engine::ComponentRegistry::Register<LoadingSceneHandler>("LoadingSceneHandler");
    engine::ComponentRegistry::Register<TournamentSceneHandler>("TournamentSceneHandler");
    engine::ComponentRegistry::Register<PluginManagerTestSceneHandler>(
        "PluginManagerTestSceneHandler");
    engine::ComponentRegistry::Register<LoadingSceneProgress>("LoadingSceneProgress");
    engine::ComponentRegistry::Register<LoadingUI>("LoadingUI");
    RegisterController<LevelLoadManagerController>("LevelLoadManagerController");
}

}  // namespace cricket
