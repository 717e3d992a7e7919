#include "game/modes/BaseGameMode.h"

#include "game/core/SaveManager.h"
#include "game/core/base/EventManager.h"
#include "game/core/base/TypeName.h"

namespace cricket::GameLogic {

using namespace GameEvents::InGameEvents;

BaseGameMode::~BaseGameMode() = default;

void BaseGameMode::Initialize(GameMode mode) {
    gameMode_ = mode;
    ClearSavedMatchField();
}

void BaseGameMode::RegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.AddListener<SaveGameState>(this, &BaseGameMode::onSaveGameState);
    bus.AddListener(this, &BaseGameMode::OnIsSavedGameAvailable);
    bus.AddListener(this, &BaseGameMode::OnClearSavedGame);
}

void BaseGameMode::UnRegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener<SaveGameState>(this, &BaseGameMode::onSaveGameState);
    bus.RemoveListener(this, &BaseGameMode::OnIsSavedGameAvailable);
    bus.RemoveListener(this, &BaseGameMode::OnClearSavedGame);
}

bool BaseGameMode::OnLoading(int) { return false; }

void BaseGameMode::onSaveGameState(SaveGameState&) {}

std::string BaseGameMode::SavedMatchKey() const { return FullTypeName(typeid(*this)); }

void BaseGameMode::OnIsSavedGameAvailable(IsSavedGameAvailable& e) {
    if (!e.callback) return;
    SetSavedMatch(SaveManager::GetString(SavedMatchKey(), ""));
    e.callback(!savedMatch_.empty());
}

void BaseGameMode::OnClearSavedGame(ClearSavedGame&) {
    SetSavedMatch("");
    SaveManager::SetString(SavedMatchKey(), "");
}

}  // namespace cricket::GameLogic
