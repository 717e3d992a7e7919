#pragma once
// A fresh engine, bus and preferences store with the UI framework's classes, the asset service
// answering from the project's data folder, and a game manager holding the settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Assets.h"
#include "engine/assets/MediaAssets.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITestDriver.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "game/events/ApplicationEvents.h"
#include "game/plugins/PluginManagerController.h"
#include "game/ui/framework/UIFrameworkModule.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/hud/HudModule.h"
#include "game/ui/ingame/InGameModule.h"
#include "game/ui/menu/MenuModule.h"
#include "game/ui/online/OnlineUIModule.h"
#include "game/ui/social/SocialModule.h"
#include "game/ui/store/StoreModule.h"

namespace cricket::uitest {

class UIFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        engine::Prefs::Close();
        dir = std::filesystem::temp_directory_path() /
              ("cricket-uifw-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        if (!keepDataDir) std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Paths::dataDir = dir.string();
        engine::Prefs::InstallHooks();
        engine::Input::Reset();
        engine::Time::timeScale = 1.0f;
        engine::Http::SetReachabilityOverride(2);
        savedResources = engine::Paths::resources;
        engine::Assets::Reset();
        engine::RegisterAnimClasses();
        engine::InstallAnimatorHooks();
        engine::RegisterUIClasses();
        engine::InstallUIHooks();
        engine::RegisterAudioClasses();
        engine::Audio::InstallHooks();
        engine::RegisterMediaAssetKinds();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        RegisterUIFrameworkClasses();
        // The authored layouts use the screens of every UI module.
        RegisterMenuUIClasses();
        RegisterStoreUIClasses();
        RegisterHudUIClasses();
        RegisterInGameUIClasses();
        RegisterOnlineUIClasses();
        RegisterSocialUIClasses();
        RegisterAdvertClasses();
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        assets->RegisterListners();
        gm = GameManager::Instance();
    }

    // A canvas with an event system and one screen per id; screens without animation unless
    // asked (they then load the authored open and close animator).
    engine::GameObject* MakeScreens(const std::vector<int>& ids, bool animated = false) {
        auto* root = engine::GameObject::Create("UIRoot");
        root->UseTransform<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        for (int id : ids) {
            auto* go = engine::GameObject::Create("Screen" + std::to_string(id));
            go->UseTransform<engine::RectTransform>()->SetParent(root->transform(), false);
            auto screen = std::make_shared<MenuUIScreen>();
            screen->screenIDValue = id;
            screen->requireAnimations = animated && id != 0;
            go->AddComponent(screen);
            screens[id] = screen.get();
        }
        return root;
    }
    std::map<int, MenuUIScreen*> screens;

    // Listens to an event class for the rest of the test.
    template <class E, class F>
    void Listen(F&& f) {
        EventManager::Instance().AddListener<E>(
            EventManager::EventDelegate<E>::Bind(token.get(), std::forward<F>(f)));
    }
    // A button (with an image to hit) under a parent.
    engine::Button* MakeButton(engine::Transform* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->UseTransform<engine::RectTransform>()->SetParent(parent, false);
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    std::shared_ptr<int> token = std::make_shared<int>(0);
    void TearDown() override {
        gm = nullptr;
        assets.reset();
        EventManager::Instance().Release();
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        engine::Prefs::Close();
        engine::Http::SetReachabilityOverride(-1);
        engine::Time::timeScale = 1.0f;
        engine::Paths::resources = savedResources;
        engine::Assets::Reset();
        if (!keepDataDir) std::filesystem::remove_all(dir);
    }
    // Set while a test restarts the game on the same data folder.
    bool keepDataDir = false;

    // One frame as the scene handler runs it: the bus is drained, then the engine steps.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            EventManager::Instance().Update();
            engine::Engine::Instance().Step();
        }
    }
    // A frame in which the device back key goes down.
    void BackKey() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frame();
    }
    void Offline(bool offline) { engine::Http::SetReachabilityOverride(offline ? 0 : 2); }

    // Instantiates a UI template of the data folder and announces it, as the scene handlers do.
    engine::GameObject* LoadUI(const std::string& path) {
        auto t = engine::Assets::Load<engine::ObjectTemplate>(path);
        if (!t) return nullptr;
        auto* ui = engine::Instantiate(*t);
        GameEvents::UIGameObjectLoaded loaded(ui);
        EventAsync(loaded);
        return ui;
    }

    std::string savedResources;
    std::filesystem::path dir;
    std::shared_ptr<AssetDataController> assets;
    GameManager* gm = nullptr;
};

}  // namespace cricket::uitest
