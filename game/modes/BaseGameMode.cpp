/*
 * Keeps one resumable match text per mode class, in memory and in the preferences store, and
 * answers the events that ask for it or clear it. Initialize forgets only the copy in memory; the
 * stored text stays until a clear event or a failed completeness check empties it.
 */
#include "game/modes/BaseGameMode.h"

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/base/TypeName.h"
#include "game/core/SaveManager.h"

namespace cricket::GameLogic {

using namespace GameEvents::InGameEvents;

BaseGameMode::~BaseGameMode() = default;

void BaseGameMode::Initialize(GameMode mode) {
    gameMode_ = mode;
    ClearSavedMatchField();
}

void BaseGameMode::RegisterEvents() {
    subscriptions_.Add<SaveGameState>(this, &BaseGameMode::onSaveGameState);
    subscriptions_.Add(this, &BaseGameMode::OnIsSavedGameAvailable);
    subscriptions_.Add(this, &BaseGameMode::OnClearSavedGame);
}

void BaseGameMode::UnRegisterEvents() { subscriptions_.Clear(); }

bool BaseGameMode::OnLoading(int) { return false; }

void BaseGameMode::onSaveGameState(SaveGameState&) {}

// typeid on the object gives its most derived class, so each mode class has its own slot and
// renaming one loses its stored match.
std::string BaseGameMode::SavedMatchKey() const { return FullTypeName(typeid(*this)); }

void BaseGameMode::OnIsSavedGameAvailable(IsSavedGameAvailable& e) {
    if (!e.callback) return;
    // Set before the check, so that an overriding SavedMatchComplete can read the text.
    SetSavedMatch(SaveManager::GetString(SavedMatchKey(), ""));
    if (!savedMatch_.empty() && !SavedMatchComplete()) {
        engine::Debug::LogError("BaseGameMode - the saved match under \"" + SavedMatchKey() +
                                "\" cannot be continued without its other part; dropped");
        SetSavedMatch("");
        SaveManager::SetString(SavedMatchKey(), "");
    }
    e.callback(!savedMatch_.empty());
}

void BaseGameMode::OnClearSavedGame(ClearSavedGame&) {
    SetSavedMatch("");
    SaveManager::SetString(SavedMatchKey(), "");
}

}  // namespace cricket::GameLogic
