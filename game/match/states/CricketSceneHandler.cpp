/*
 * Asks for the running game mode by event and, if one answers, drives its loading from a
 * coroutine, so that frames pass between the steps.
 */
#include "game/match/states/CricketSceneHandler.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/EventUtils.h"
#include "game/core/IGameMode.h"
#include "game/events/ApplicationEvents.h"

namespace cricket {

bool CricketSceneHandler::Initialize() {
    SceneHandler::Initialize();
    GameEvents::GetGameModeEvent query([this](IGameMode* mode) {
        gameModeObject = mode;
        if (gameModeObject) StartCoroutine(AddGameControllers());
    });
    EventAsync(query);
    return false;
}

engine::Routine CricketSceneHandler::AddGameControllers() {
    co_await engine::NextFrame{};
    if (!gameModeObject) co_return;
    const int max = gameModeObject->GetLoadingMaxIndex();
    for (int i = 0; i < max; ++i) {
        gameModeObject->OnLoading(i);
        // With four steps the reports are 0, 25, 50 and 75; with none, the loop and its division
        // are skipped.
        InvokeInitProgress(static_cast<float>(i) * 100.0f / static_cast<float>(max));
        co_await engine::WaitForSeconds{kStepDelay};
    }
    for (auto* child : transform()->children()) {
        if (!child) continue;
        if (auto* cam = child->gameObject()->GetComponentInChildren<engine::Camera>(true)) {
            engine::Destroy(cam->gameObject());
            // Only the first child found with a camera loses that camera's object.
            break;
        }
    }
    // Sent before the 100, so listeners are told first and the progress completes afterwards.
    EventSync(GameEvents::GameLoadingCompleted());
    InvokeInitProgress(100.0f);
}

}  // namespace cricket
