#pragma once
// Watches a real-time match against another device: the wait for the opponent's packet, the
// auto-bowl countdown when the user lets a bowling step run out, the opponent's silence and
// departure, the server's end of the match and the user's own lost connection. Switches itself
// off outside the multiplayer modes.
#include <memory>
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/ingame/InGameCommon.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket {

class SocialUserDetails;

namespace GameEvents {
class FSMSubStateEvent;
class MarkerPlacementEvent;
namespace UI {
class WaitingForPacketEvent;
class GetOpponentAvailableEvent;
}  // namespace UI
namespace InGameEvents {
class AutoBowlingCommand;
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
namespace NetworkEvents {
class ConnectionLostEvent;
class OpponentStatusEvent;
class MatchCompletedEvent;
class MultiplayerGameOverEvent;
class MultiplayerConnectionResponse;
class ReceiveNetworkPacketEvent;
}  // namespace NetworkEvents
}  // namespace GameEvents

class ReConnectionUI : public engine::UIBehaviour {
public:
    static constexpr float kIdleWait = 60.0f;

    ReConnectionUI() = default;
    ReConnectionUI(const ReConnectionUI& o)
        : engine::UIBehaviour(o),
          waitingTimer(o.waitingTimer),
          autoBowlDuration(o.autoBowlDuration) {}
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EnableInfoMessage(const std::string& msg);
    void EnableBlackLayer(bool isEnabled);
    // The auto-bowl countdown starts.
    void StartWaitingTimer();
    // The opponent countdown: started at `timer`, or lowered to it when it runs (never raised).
    void StartWaitingTimer(float timer);
    void RaiseTapEvent();
    void OnWaitMessage();
    void OnForceMatchComplete();
    void OnUserDisconnectForceMatchComplete();
    void RevertBetOnOpponenetLeftBeforeToss();
    void OnNoPopUp();
    void OnDisconnect();
    void OnYesPopUP();
    void GetCurrentGameMode(const GameEvents::GameSettingsEvent::Pairs& pairs);

    // Listeners.
    void OnWaitingForPacket(GameEvents::UI::WaitingForPacketEvent& e);
    void OnGetOpponentAvailable(GameEvents::UI::GetOpponentAvailableEvent& e);
    void OnConnectionLost(GameEvents::NetworkEvents::ConnectionLostEvent& e);
    void OnOpponentStatus(GameEvents::NetworkEvents::OpponentStatusEvent& e);
    void OnNetworkMatchCompleted(GameEvents::NetworkEvents::MatchCompletedEvent& e);
    void OnMultiplayerGameOver(GameEvents::NetworkEvents::MultiplayerGameOverEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnReceivePacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);
    void OnConnectionResponse(GameEvents::NetworkEvents::MultiplayerConnectionResponse& e);

    std::shared_ptr<SocialUserDetails> mydetails;
    float waitingTimer = 10.0f;
    bool isMatchComplted = false;
    engine::GameObject* blackLayer = nullptr;
    engine::Text* infoMessage = nullptr;
    bool isOpponentAvailable = false;
    bool isUserBatting = false;
    bool showTimer = false;
    float autoBowlDuration = 5.0f;
    float bowlingTimer = 5.0f;
    std::shared_ptr<GameEvents::InGameEvents::AutoBowlingCommand> autoBowlEvent;
    GamePlayStateType currentState = GamePlayStateType::None;
    bool isMarkerDragStarted = false;
    bool startConnectionLost = false;
    float connectionLostTimer = 0.0f;
    bool isTossCompleted = false;
    GameMode currentGamemode = GameMode::None;
    bool discardOpponentConnectionCheck = false;

    // Whether the overlay took up its watch (a multiplayer mode was named).
    bool watching() const { return watching_; }

private:
    void OnGameMode(const GameEvents::GameSettingsEvent::Pairs& pairs);
    void SetUp();
    // Cancels a pending start of the auto-bowl countdown.
    void CancelCountdownStart();
    void ScheduleCountdown(float delay);
    void OpponentSilent();
    void ForceMatchComplete(bool userWon);
    void ShowInfo(const std::string& title, const std::string& message,
                  void (ReConnectionUI::*fn)());
    void ShowPrompt(const std::string& title, const std::string& message,
                    void (ReConnectionUI::*yes)(), void (ReConnectionUI::*no)());

    bool watching_ = false;
    ingame::AliveToken alive_;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
