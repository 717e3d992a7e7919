/*
 * Runs the multiplayer connection as a chain of bus events. A create request reads the game mode,
 * and in the two accepted modes the manager asks for the player's details; their arrival either
 * raises the connect event or reports a refusal. Lost connections and login errors come back as
 * events and lead to pop-ups whose buttons restart the login or return to the main menu. The
 * manager's two flags decide whether a connection may be raised. Controller and manager share one
 * subscription list, so the manager has to exist before registration and outlive it.
 */
#include "game/online/WebsocketController.h"

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"

namespace cricket {

using namespace GameEvents::NetworkEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
constexpr int kMainMenuScreen = 1;
constexpr int kMenuOperation = 4;
constexpr int kRealTimeMultiplayer = 13;
constexpr int kContestRealTime = 16;
}  // namespace

// ---- Manager --------------------------------------------------------------------------------

void WebsocketManager::StartLogin(LoginType loginType) {
    // The earlier type is kept so that OnMyDetailsListener can put it back when this attempt
    // raises no connection. Both fields hold the same type after OnYesPopUP, which passes the
    // current one in again.
    existingLoginType = successLoginType;
    successLoginType = loginType;
    std::weak_ptr<bool> alive = alive_;
    EventSync(
        GameEvents::MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> details) {
            if (!alive.expired()) OnMyDetailsListener(std::move(details));
        }));
}

void WebsocketManager::OnMyDetailsListener(std::shared_ptr<SocialUserDetails> details) {
    // A null answer keeps the details already held, and successLoginType stays at the type just
    // requested.
    if (!details) return;
    mydetails = std::move(details);
    engine::Debug::LogError("OnMyDetailsListener:" + std::to_string(ToInt(mydetails->loginStatus)) +
                            ", isWebsocketActive:-" + Flag(isWebsocketActive) + ", canReconnect:-" +
                            Flag(canReconnect));
    engine::Debug::LogError("ConnectMultiplayerEvent:" + std::string(ToString(successLoginType)));
    // All three must hold: the player is ready, no connection is marked active, and reconnecting
    // has not been barred by a LoggedIn error.
    if (mydetails->loginStatus == RegisterUserStatus::Ready && !isWebsocketActive && canReconnect) {
        RaiseConnect();
        // Set as soon as the request is raised, not when the server confirms it, so a second login
        // meanwhile is refused.
        isWebsocketActive = true;
        return;
    }
    // The refusal carries the type that was attempted, so it is built before the next line
    // restores the old one.
    EventAsync(MultiplayerConnectionResponse(mydetails->userid, successLoginType, false));
    successLoginType = existingLoginType;
}

// Reads mydetails without a check; each caller makes sure it is set first.
void WebsocketManager::RaiseConnect() {
    EventAsync(ConnectMultiplayerEvent(mydetails->userid, mydetails->name, mydetails->url,
                                       successLoginType,
                                       GameEvents::NetworkEvents::LoginError::None));
}

void WebsocketManager::OnReceivedLoginInfo(DeviceLoginDetailsEvent&) {
    // Until OnMyDetailsListener has stored a player, mydetails is null and the event has no
    // effect.
    if (mydetails && mydetails->loginStatus == RegisterUserStatus::Ready) RaiseConnect();
}

void WebsocketManager::OnReceivedSocialLoginInfo(SocialLoginDetailsEvent&) {
    if (mydetails && mydetails->loginStatus == RegisterUserStatus::Ready) RaiseConnect();
}

void WebsocketManager::OnConnectionLostListener(ConnectionLostEvent&) {
    engine::Debug::LogError("OnConnectionLostListener:-");
    engine::Debug::LogError(std::string("OnConnectionLostListener - canReconnect =") +
                            Flag(canReconnect));
    engine::Debug::LogError(std::string("OnConnectionLostListener - isWebsocketActive =") +
                            Flag(isWebsocketActive));
    // No offer is made when the connection was already marked closed, or after a LoggedIn error
    // has cleared canReconnect.
    if (!isWebsocketActive || !canReconnect) return;
    std::weak_ptr<bool> alive = alive_;
    EventAsync(UIPopUPEvent(
        "Connection Lost", "Would you like to reconnect...?",
        [this, alive] {
            if (!alive.expired()) OnYesPopUP();
        },
        [this, alive] {
            if (!alive.expired()) OnNoPopUp();
        },
        true));
}

void WebsocketManager::OnYesPopUP() {
    // Cleared before StartLogin, because OnMyDetailsListener refuses to connect while the flag is
    // still set.
    isWebsocketActive = false;
    canReconnect = true;
    StartLogin(successLoginType);
}

// Leaves canReconnect as it was, so declining does not lift the bar set by a LoggedIn error.
void WebsocketManager::OnNoPopUp() {
    EventSync(
        GameEvents::UIScreenEvent(kMainMenuScreen, static_cast<UIScreenEventType>(kMenuOperation)));
    isWebsocketActive = false;
}

void WebsocketManager::DisconnectMultiplayer(DisconnectWebsocketEvent& e) {
    // A request for another login type is ignored. The event raised here also reaches the overload
    // below, which clears the active flag.
    if (e.loginType == successLoginType) EventAsync(DisconnectMultiplayerEvent());
}

void WebsocketManager::DisconnectMultiplayer(DisconnectMultiplayerEvent&) {
    isWebsocketActive = false;
}

void WebsocketManager::LoginError(MultiplayerConnectionError& e) {
    engine::Debug::LogError("LoginError:-");
    std::weak_ptr<bool> alive = alive_;
    // Both button handlers test the token, since the player may answer the pop-up after Release
    // has destroyed the manager.
    auto yes = [this, alive] {
        if (!alive.expired()) OnYesPopUP();
    };
    auto no = [this, alive] {
        if (!alive.expired()) OnNoPopUp();
    };
    using E = GameEvents::NetworkEvents::LoginError;
    switch (e.error) {
        case E::LoggedIn:
            // Stops both the reconnection offer in OnConnectionLostListener and further connects
            // from OnMyDetailsListener. The pop-up accordingly gets only the handler that goes
            // back to the menu.
            canReconnect = false;
            engine::Debug::LogError(std::string("LoginError - canReconnect =") + Flag(false));
            EventAsync(UIPopUPEvent("LOGIN ERROR",
                                    "SOMEONE ALREADY PLAYING WITH SAME ID. TRY AFTER SOME TIME",
                                    UIPopUPEvent::Action(no), true));
            break;
        case E::InvalidContestID:
            engine::Debug::LogError(std::string("LoginError - canReconnect =") +
                                    Flag(canReconnect));
            // The empty action means that closing this pop-up changes no connection state.
            EventAsync(UIPopUPEvent("OOPS", "NO CONTESTS YET.", UIPopUPEvent::Action(), false));
            break;
        // These three share one pop-up, and its yes handler runs the whole login again from
        // StartLogin.
        case E::InvalidToken:
        case E::TokenExpired:
        case E::OldHost:
            EventAsync(
                UIPopUPEvent("LOGIN ERROR", "WOULD YOU LIKE TO TRY AGAIN..?", yes, no, false));
            break;
        default:
            break;
    }
}

// ---- Controller -----------------------------------------------------------------------------

WebsocketController::~WebsocketController() { subscriptions_.Clear(); }

void WebsocketController::Initialize() {
    // Created first because RegisterEvents binds nothing when there is no manager.
    websocketManager_ = std::make_unique<WebsocketManager>();
    RegisterEvents();
}

void WebsocketController::Release() {
    // The subscriptions hold the manager's raw pointer, so they go before the manager does.
    UnRegisterEvents();
    websocketManager_.reset();
}

void WebsocketController::RegisterEvents() {
    if (!websocketManager_) return;
    auto* m = websocketManager_.get();
    auto& s = subscriptions_;
    s.Add(this, &WebsocketController::OnCreateWebsocketEvent);
    // DisconnectMultiplayer is overloaded; the cast picks the version for this event, and the
    // other one is bound further down.
    s.Add<DisconnectWebsocketEvent>(
        m, static_cast<void (WebsocketManager::*)(DisconnectWebsocketEvent&)>(
               &WebsocketManager::DisconnectMultiplayer));
    s.Add(m, &WebsocketManager::OnLoginListener);
    s.Add(m, &WebsocketManager::OnResponseUserData);
    s.Add(m, &WebsocketManager::OnConnectionLostListener);
    s.Add(m, &WebsocketManager::OnReceivedLoginInfo);
    s.Add(m, &WebsocketManager::LoginError);
    s.Add<DisconnectMultiplayerEvent>(
        m, static_cast<void (WebsocketManager::*)(DisconnectMultiplayerEvent&)>(
               &WebsocketManager::DisconnectMultiplayer));
    s.Add(m, &WebsocketManager::OnReceivedSocialLoginInfo);
}

void WebsocketController::UnRegisterEvents() { subscriptions_.Clear(); }

void WebsocketController::OnCreateWebsocketEvent(CreateWebsocketEvent& e) {
    GameEvents::GameSettingsEvent read(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            // An empty answer, or one for another setting, keeps the mode read last time.
            if (!pairs.empty() && pairs.front().key == GameSettingType::GameMode)
                gameMode_ = pairs.front().val;
        },
        {GameSettingType::GameMode});
    EventAsync(read);
    // Depends on the callback above having run already. Mode 13 or 16 starts the connection; with
    // mode 0, the initial value, the request is dropped.
    if (gameMode_ == kRealTimeMultiplayer || gameMode_ == kContestRealTime)
        websocketManager_->StartConnection(e.loginType);
}

}  // namespace cricket
