/*
 * Gives each actor test a fresh engine and clears it away afterwards. The engine, asset cache,
 * globals and event bus are shared by the whole process, so SetUp resets them, registers the
 * classes that data is built from, and only then loads the asset data and saves. Time moves only
 * when a test calls Frames or Seconds, and each frame steps the engine before it drains the bus.
 * Caught can listen meanwhile and keep what was raised. A fixture derived from ActorTest has to
 * call its SetUp and TearDown.
 */
#pragma once
// Headless scenes for the actors: the project's resources answer the asset requests, the
// stored state lives in the test's own folder, the clock is virtual (1/60 s frames).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/SaveManagerController.h"
#include "game/match/MatchModule.h"
#include "game/simulation/BallClasses.h"
#include "game/simulation/actors/ActorSpawner.h"
#include "game/simulation/actors/ActorsModule.h"
#include "game/simulation/actors/IActor.h"
#include "tests/support/SourceDir.h"

namespace cricket::testing {

// Collects every event of one class raised at once or drained from the queue.
template <class E>
class Caught {
public:
    // The handler captures this object's address, so the object must stay where it was built for
    // as long as it listens. The vectors are declared before the listener and so exist before the
    // first event can arrive.
    Caught()
        : listener_(EventManager::EventDelegate<E>::Bind(this, [this](E& e) {
              events.push_back(e);
              times.push_back(engine::Time::time);
          })) {
        EventManager::Instance().AddListener(listener_);
    }
    ~Caught() { EventManager::Instance().RemoveListener(listener_); }
    std::vector<E> events;
    // Engine time at which each event came in; times[i] belongs to events[i].
    std::vector<float> times;

private:
    typename EventManager::EventDelegate<E> listener_;
};

class ActorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        savedResources = engine::Paths::resources;
        const char* data = std::getenv("CRICKET_RESOURCES");
        // An unset or empty variable falls back to the data folder of the source tree.
        engine::Paths::resources = data && *data ? data : (cricket::testing::SourceDir() + "/data");
        engine::Assets::Reset();
        Globals::ResetInstance();
        EventManager::Instance().Release();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        engine::RegisterRenderClasses();
        engine::RegisterPhysicsClasses();
        engine::RegisterAnimClasses();
        RegisterBallClasses();
        RegisterMatchClasses();
        RegisterActorClasses();
        engine::InstallPhysicsHooks();
        engine::InstallAnimatorHooks();
        // Comes after the registrations and the resource path, which loading relies on.
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        assets->RegisterListners();
        saves = std::make_unique<SaveManagerController>();
        saves->RegisterEvents();
        engine::Time::fixedDeltaTime = 0.02f;
        players = engine::GameObject::Create("Players");
    }
    void TearDown() override {
        // The save and asset controllers are dropped before the bus is released.
        saves.reset();
        engine::Engine::Instance().Reset();
        Globals::ResetInstance();
        assets.reset();
        engine::Assets::Reset();
        engine::Paths::resources = savedResources;
        EventManager::Instance().Release();
        engine::Time::timeScale = 1.0f;
        engine::Debug::SetConsoleEnabled(true);
    }
    // Frames with the bus drained in each, as the scene handler does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step();
            EventManager::Instance().Update();
        }
    }
    // Rounds to the nearest frame: 2.15 seconds become 129 frames and 0.4 become 24.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    template <class T>
    T* Spawn(CricketerType type) {
        // Null when the created actor is not a T, so tests assert on the result.
        return dynamic_cast<T*>(ActorSpawner::Create(type, players->transform()));
    }

    std::string savedResources;
    std::shared_ptr<AssetDataController> assets;
    std::unique_ptr<SaveManagerController> saves;
    engine::GameObject* players = nullptr;
};

}  // namespace cricket::testing
