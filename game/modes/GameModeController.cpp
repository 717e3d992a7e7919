/*
 * Turns values of the GameMode setting into a running mode. Initialize makes the factory, asks for
 * the stored setting and then starts listening; each later write of the setting goes through
 * SetGameModeFromKeyPair to the factory. The factory has to exist first, because both the
 * setting's answer and the registrations go through it.
 */
#include "game/modes/GameModeController.h"

#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"

namespace cricket {

using namespace GameEvents;

GameModeController::~GameModeController() = default;

void GameModeController::Initialize() {
    gameFactory = std::make_unique<GameLogic::GameModeFactory>();
    GameSettingsEvent read(
        [this](GameSettingsEvent::Pairs& pairs) { SetGameModeFromKeyPair(pairs); },
        {GameSettingType::GameMode});
    EventAsync(read);
    RegisterEvents();
}

void GameModeController::Update() {
    if (gameFactory) gameFactory->Update();
}

void GameModeController::RegisterEvents() {
    subscriptions_.Add(this, &GameModeController::OnGameSettingsListener);
    subscriptions_.Add(this, &GameModeController::OnIGameModeListener);
    if (gameFactory) gameFactory->RegisterEvents();
}

void GameModeController::UnRegisterEvents() {
    subscriptions_.Clear();
    if (gameFactory) gameFactory->UnRegisterEvents();
}

IGameMode* GameModeController::SetGameModeFromKeyPair(const GameSettingsEvent::Pairs& pairs) {
    for (const auto& p : pairs) {
        if (p.key != GameSettingType::GameMode) continue;
        if (!gameFactory) return nullptr;
        return gameFactory->SetGameMode(static_cast<GameMode>(p.val));
    }
    return nullptr;
}

void GameModeController::OnGameSettingsListener(GameSettingsEvent& e) {
    // Queries use the same event type as writes, so a read such as the one raised in Initialize is
    // passed over and only written pairs can change the mode.
    if (e.IsGetEvent() || !e.KeyPairs()) return;
    SetGameModeFromKeyPair(*e.KeyPairs());
}

void GameModeController::OnIGameModeListener(GetGameModeEvent& e) {
    if (e.callback && gameFactory) e.callback(gameFactory->CurrentMode());
}

}  // namespace cricket
