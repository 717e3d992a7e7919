/*
 * Gives ball tests a ball whose Start has already run, placed in a small scene with the project's
 * data behind it. SetUp registers the classes, puts the asset controller on the event bus, builds
 * the ball and steps the engine once, in that order.
 */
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
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/Globals.h"
#include "game/simulation/CricketBall.h"
#include "tests/support/GameReset.h"

namespace cricket::testing {

// A started ball hanging under an identity parent, on an empty engine; fixed step 0.02 s.
class BallTest : public ProjectDataTest {
protected:
    void SetUp() override {
        ProjectDataTest::SetUp();
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        // Answers the tuning asset's load request from the project's resources.
        assets = ContentManager::Instance().Load<AssetDataController>(nullptr);
        // Listening begins before the ball exists, so a request raised while it is added or
        // started finds an answer.
        assets->RegisterListners();
        holder = engine::GameObject::Create("BallHolder");
        auto* go = engine::GameObject::Create("Ball");
        go->transform()->SetParent(holder->transform(), false);
        ball = go->AddComponent<CricketBall>();
        engine::Engine::Instance().Step();  // runs Start
    }
    void TearDown() override {
        // The base fixture is taken down while the controller is still held; only then is it let
        // go.
        ProjectDataTest::TearDown();
        assets.reset();
    }
    engine::Vector3 Pos() const { return ball->transform()->position(); }

    std::shared_ptr<AssetDataController> assets;
    engine::GameObject* holder = nullptr;
    CricketBall* ball = nullptr;
};

}  // namespace cricket::testing
