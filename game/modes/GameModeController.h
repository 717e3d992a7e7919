/*
 * Ties the factory's lifetime to the controller: Initialize makes it, Update drives its mode, and
 * Release only drops the subscriptions, so the mode object lives on until the controller is
 * destroyed.
 */
#pragma once
// Keeps the running game mode in step with the GameMode setting and answers who it is.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/modes/GameModeFactory.h"

namespace cricket {

class GameModeController : public IController {
public:
    ~GameModeController() override;

    void Initialize() override;
    void Update() override;
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // Acts on the first GameMode pair only; null without such a pair, a factory or a mode for the
    // value.
    IGameMode* SetGameModeFromKeyPair(const GameEvents::GameSettingsEvent::Pairs& pairs);
    GameLogic::GameModeFactory* factory() const { return gameFactory.get(); }

private:
    void OnGameSettingsListener(GameEvents::GameSettingsEvent& e);
    void OnIGameModeListener(GameEvents::GetGameModeEvent& e);

    std::unique_ptr<GameLogic::GameModeFactory> gameFactory;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
