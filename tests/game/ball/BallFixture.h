#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/EventManager.h"
#include "game/core/Globals.h"
#include "game/simulation/CricketBall.h"
#include "tests/support/GameReset.h"

namespace cricket::testing {

// A started ball hanging under an identity parent, on an empty engine; fixed step 0.02 s.
class BallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        savedResources = engine::Paths::resources;
        engine::Paths::resources = ProjectResources();
        engine::Assets::Reset();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        // Answers the tuning asset's load request from the project's resources.
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        assets->RegisterListners();
        engine::Time::fixedDeltaTime = 0.02f;
        holder = engine::GameObject::Create("BallHolder");
        auto* go = engine::GameObject::Create("Ball");
        go->transform()->SetParent(holder->transform(), false);
        ball = go->AddComponent<CricketBall>();
        engine::Engine::Instance().Step();  // runs Start
    }
    void TearDown() override {
        ResetGameState();
        assets.reset();
        engine::Assets::Reset();
        engine::Paths::resources = savedResources;
        engine::Debug::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    engine::Vector3 Pos() const { return ball->transform()->position(); }

    std::string savedResources;
    std::shared_ptr<AssetDataController> assets;
    engine::GameObject* holder = nullptr;
    CricketBall* ball = nullptr;
};

}  // namespace cricket::testing
