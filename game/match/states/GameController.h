/*
 * Ties a controller's working life to its event subscriptions. In the base class, Initialize
 * raises a flag and registers handlers, and Release lowers it and unregisters them; both reach
 * RegisterEvents and UnRegisterEvents through virtual calls, so a subclass that overrides them is
 * served by the same pair. Taps pass from a private handler to the virtual OnTapEvent, which a
 * subclass overrides to react.
 */
#pragma once
// In-match controllers. CricketGameController owns the state host, feeds it the loaded state
// machine, forwards taps and completion requests and answers the query for the staging data.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

class InGameManager;

class GameController : public IController {
public:
    void Initialize() override {
        isIntialized = true;
        RegisterEvents();
    }
    void Release() override {
        isIntialized = false;
        UnRegisterEvents();
    }
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    // The default ignores the tap, so a subclass without tap behaviour needs no override.
    virtual void OnTapEvent(GameEvents::TAPEvent& e) { (void)e; }

    bool isIntialized = false;

private:
    void OnTap(GameEvents::TAPEvent& e) { OnTapEvent(e); }

protected:
    EventSubscriptions subscriptions_;
};

class CricketGameController : public GameController {
public:
    CricketGameController();
    // Defined out of line because InGameManager is only forward-declared here, and unique_ptr
    // needs the complete type to delete it.
    ~CricketGameController() override;

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void OnTapEvent(GameEvents::TAPEvent& e) override;

    InGameManager* inGameManager() const { return inGameManager_.get(); }

private:
    void OnAnimatorLoaded(GameEvents::GameStateAnimatorLoaded& e);
    void OnGameStateCompleted(GameEvents::GameStateCompleted& e);
    void OnCommanderUtils(GameEvents::CommanderUtilsEvent& e);
    void OnForceEndSession(GameEvents::InGameEvents::SessionManagerForceEndSession& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent&) {}
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent&) {}
    void OnPlayerOut(GameEvents::InGameEvents::PlayerOut&) {}
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete&) {}

    // Sole owner of the state host; the pointer from inGameManager() is borrowed and ends with
    // this controller or with a reset.
    std::unique_ptr<InGameManager> inGameManager_;
};

// Controllers without behaviour, for scene data that creates controllers by class name.
class CricketMatchController : public IController {
public:
    ~CricketMatchController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}

private:
    void OnStartNextSession(GameEvents::InGameEvents::StartNextSession&) {}
    void OnSaveGameState(GameEvents::InGameEvents::SaveGameState&) {}
    EventSubscriptions subscriptions_;
};

class KeeperGameController : public GameController {
public:
    // Within a destructor the call resolves to this class's own version, here the one inherited
    // from GameController, so handlers are dropped even if Release was not called.
    ~KeeperGameController() override { UnRegisterEvents(); }
    void Update() override {}
};
class TriviaGameController : public GameController {
public:
    ~TriviaGameController() override { UnRegisterEvents(); }
    void Update() override {}
};
class PredictionGameController : public GameController {
public:
    ~PredictionGameController() override { UnRegisterEvents(); }
    void Update() override {}
};

}  // namespace cricket
