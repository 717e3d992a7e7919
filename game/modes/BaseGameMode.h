#pragma once
// The root of every game mode: remembers the mode value and keeps the mode's resumable match in
// the preferences store under the mode object's full class name.
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/IGameMode.h"
#include "game/events/InMatchEvents.h"

namespace cricket::GameLogic {

class BaseGameMode : public IGameMode {
public:
    ~BaseGameMode() override;

    void Initialize(GameMode mode) override;
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    bool OnLoading(int index) override;
    int GetLoadingMaxIndex() override { return 1; }
    virtual void onSaveGameState(GameEvents::InGameEvents::SaveGameState& e);

    GameMode gameMode() const { return gameMode_; }
    void setGameMode(GameMode m) { gameMode_ = m; }

    // The key of this mode's saved match: "GameLogic." followed by the class name.
    std::string SavedMatchKey() const;

    // Null until read; empty when nothing is stored.
    const std::string* savedMatch() const { return hasSavedMatch_ ? &savedMatch_ : nullptr; }

protected:
    // Whether the rest of a saved match (kept by the mode's controllers) can be continued with
    // the mode's own text; when not, the mode's text is dropped and nothing is offered.
    virtual bool SavedMatchComplete() { return true; }
    void SetSavedMatch(std::string text) {
        savedMatch_ = std::move(text);
        hasSavedMatch_ = true;
    }
    void ClearSavedMatchField() {
        savedMatch_.clear();
        hasSavedMatch_ = false;
    }

private:
    void OnIsSavedGameAvailable(GameEvents::InGameEvents::IsSavedGameAvailable& e);
    void OnClearSavedGame(GameEvents::InGameEvents::ClearSavedGame& e);

    GameMode gameMode_{};
    std::string savedMatch_;
    bool hasSavedMatch_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::GameLogic
