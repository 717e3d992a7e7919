#pragma once
// Starts the catch game whenever a fielder is about to take an undecided catch in the air,
// handing it the fielder's result callback. The game's object is made once per match.
#include <memory>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace engine {
class GameObject;
}

namespace cricket {

class IMiniCatchGame;

namespace ControlLayer {

class MiniCatchController : public IController {
public:
    static constexpr const char* kBundle = "MiniGames";
    static constexpr const char* kTemplate = "MiniGames/pfMiniCatchGame";
    static constexpr const char* kObjectName = "MiniCatchGame";

    MiniCatchController();
    ~MiniCatchController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // None 0 when there is no game.
    int GetMiniGameState() const;
    void OnSubStateChangedEvent(GameEvents::FSMSubStateEvent& e) { (void)e; }

    engine::Ref<engine::GameObject> miniCatchObject;
    IMiniCatchGame* miniCatch() const;

private:
    void OnFielderAboutToCatch(GameEvents::FielderAboutToCatch& e);
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace ControlLayer
}  // namespace cricket
