#pragma once
// One launch of the game's application controllers over a preferences file that survives
// between launches, on the virtual clock, offline unless a test says otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/EnergyManager.h"
#include "game/content/RewardController.h"
#include "game/content/StoreController.h"
#include "game/content/UserProfileController.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/core/SaveManager.h"
#include "game/core/SingleTon.h"
#include "game/events/ApplicationEvents.h"
#include "game/plugins/IAPController.h"

namespace cricket::economytest {

struct SceneHandlerStandIn {
    int heard = 0;
    void OnData(GameEvents::DataInitializationDoneEvent&) { ++heard; }
};

class Launches : public ::testing::Test {
protected:
    SceneHandlerStandIn sceneHandler;

    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        dir = std::filesystem::temp_directory_path() /
              ("cricket-economy-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::Close();
        savedDataDir = engine::Paths::dataDir;
        engine::Paths::dataDir = dir.string();
    }
    void TearDown() override {
        EndLaunch();
        engine::Http::SetReachabilityOverride(-1);
        EnergyManager::SetClock(nullptr);
        engine::Paths::dataDir = savedDataDir;
        std::filesystem::remove_all(dir);
    }

    // A fresh engine and controllers over the saved state; the menu's profile requests made.
    std::shared_ptr<PluginManager::IAP::IIAPBase> purchaseStore;
    void Launch(bool openMenu = true) {
        EndLaunch();
        engine::Http::SetReachabilityOverride(0);
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        engine::Assets::Reset();
        Globals::ResetInstance();
        // The game ships without a purchase store; a test installs a scripted one.
        PluginManager::IAP::IAPManager::Instance().InstallPurchaseStore(purchaseStore);
        cricket::app::Options opts;
        opts.headless = true;
        ASSERT_TRUE(cricket::app::Setup(opts));
        if (beforeControllers) beforeControllers();
        // The first scene's handler listens for the data announcement, so it is queued.
        EventManager::Instance().AddListener(&sceneHandler, &SceneHandlerStandIn::OnData);
        ASSERT_NE(GameManager::Instance(), nullptr);
        Frames(3);  // controllers built, game data announced, store made
        launched = true;
        if (openMenu) OpenMenu();
    }
    // What the menu does on its first initialisation.
    void OpenMenu() {
        EventAsync(GameEvents::UserProfileInitEvent(UserStats::Coins, GameMode::None,
                                                    UserStatsModeSpecific::TotalMatchesPlayed));
        EventAsync(GameEvents::EnergyManagerInitEvent(static_cast<int>(UserStats::Energy)));
    }
    void EndLaunch() {
        if (!launched) return;
        launched = false;
        cricket::app::Shutdown();
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
    }
    // Frames with the bus drained in each, as a scene's handler does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step();
            EventManager::Instance().Update();
        }
    }

    template <class T>
    T* Controller() {
        auto* gm = GameManager::Existing();
        if (!gm) return nullptr;
        for (auto& c : gm->appControllers)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    int Stat(UserStats s) {
        int value = -1;
        GameEvents::GetUserStatsEvent e;
        e.GetParamaters([&](GameEvents::GetUserStatsEvent::Pairs& p) { value = p.front().val; },
                        {s});
        EventAsync(e);
        return value;
    }
    int EquippedBat() {
        int id = -1;
        EventAsync(GameEvents::GetUserEquippedBatEvent([&](int v) { id = v; }));
        return id;
    }
    int EquippedBall() {
        int id = -1;
        EventAsync(GameEvents::GetUserEquippedBallEvent([&](int v) { id = v; }));
        return id;
    }
    bool Unlocked(int item) {
        bool yes = false;
        EventAsync(GameEvents::GetUserUnlockedItemEventByID(item, [&](bool v) { yes = v; }));
        return yes;
    }

    // Runs after the modules are set up, before the controllers exist (content to load).
    std::function<void()> beforeControllers;
    std::filesystem::path dir;
    std::string savedDataDir;
    bool launched = false;
};

}  // namespace cricket::economytest
