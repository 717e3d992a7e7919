/*
 * Watches the connection during a multiplayer match and keeps the game moving when a player stalls
 * or drops out. Start asks for the game mode, and only a multiplayer mode leads to SetUp, which
 * subscribes to the bus and lets Update work. Two independent countdowns run there: one taps or
 * bowls for an idle bowling user, the other offers to end the match when the opponent stays
 * silent. Pop-up answers lead to waiting, reconnecting, a forced result or the menu. Once
 * isMatchComplted is set, messages, the black layer and most prompts are suppressed.
 */
#include "game/ui/ingame/ReConnectionUI.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/content/RewardInfo.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::InGameEvents::AutoBowlingCommand;
using GameEvents::InGameEvents::OnTeamSessionStartedEvent;
using GameEvents::UI::GetOpponentAvailableEvent;
using GameEvents::UI::WaitingForPacketEvent;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
// Invoke and CancelInvoke find each other by this name, so scheduling and cancelling must use the
// same constant.
constexpr const char* kStartCountdown = "StartWaitingTimer";
constexpr const char* kTap = "RaiseTapEvent";
constexpr int kGamePlay = static_cast<int>(InGameStateType::GamePlay);
}  // namespace

void ReConnectionUI::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "ReConnectionUI");
    r("waitingTimer", waitingTimer)("autoBowlDuration", autoBowlDuration);
}

void ReConnectionUI::Start() {
    auto alive = alive_.weak();
    EventSync(std::make_shared<GameSettingsEvent>(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (!alive.expired()) OnGameMode(p);
        },
        std::vector<GameSettingType>{GameSettingType::GameMode}));
}

// Asks for the player's details in any mode, then switches the whole object off unless the mode is
// multiplayer. An answer without a GameMode pair counts as not multiplayer.
void ReConnectionUI::OnGameMode(const GameSettingsEvent::Pairs& pairs) {
    auto alive = alive_.weak();
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) mydetails = std::move(d);
    }));
    bool multiplayer = false;
    for (const auto& p : pairs)
        if (p.key == GameSettingType::GameMode)
            multiplayer = CricketUtils::IsMultiplayerMode(static_cast<GameMode>(p.val));
    gameObject()->SetActive(multiplayer);
    if (multiplayer) SetUp();
}

void ReConnectionUI::SetUp() {
    // A second game mode answer must not subscribe again, or each event would be handled twice.
    // The same flag keeps Update idle until the set-up has run.
    if (watching_) return;
    watching_ = true;
    blackLayer = ingame::Child(this, "Bg");
    infoMessage = ingame::TextIn(ingame::Child(this, "MessageInfo"));
    EnableInfoMessage("");
    subscriptions_.Add(this, &ReConnectionUI::OnWaitingForPacket);
    subscriptions_.Add(this, &ReConnectionUI::OnGetOpponentAvailable);
    subscriptions_.Add(this, &ReConnectionUI::OnConnectionLost);
    subscriptions_.Add(this, &ReConnectionUI::OnOpponentStatus);
    subscriptions_.Add(this, &ReConnectionUI::OnNetworkMatchCompleted);
    subscriptions_.Add(this, &ReConnectionUI::OnMultiplayerGameOver);
    subscriptions_.Add(this, &ReConnectionUI::OnSubState);
    subscriptions_.Add(this, &ReConnectionUI::OnTeamSessionStarted);
    subscriptions_.Add(this, &ReConnectionUI::OnMarkerPlacement);
    subscriptions_.Add(this, &ReConnectionUI::OnReceivePacket);
    subscriptions_.Add(this, &ReConnectionUI::OnConnectionResponse);
    isOpponentAvailable = true;
    // Created once and sent again each time the marker countdown runs out.
    autoBowlEvent = std::make_shared<AutoBowlingCommand>();
}

void ReConnectionUI::OnDestroy() { subscriptions_.Clear(); }

void ReConnectionUI::EnableInfoMessage(const std::string& msg) {
    if (isMatchComplted || !infoMessage) return;
    infoMessage->SetText(msg);
    // Toggles the parent object, so whatever surrounds the text disappears with it; a text without
    // a parent is toggled itself. An empty message means hide.
    if (auto* go = infoMessage->gameObject()) {
        auto* parent = go->parentObject();
        ingame::SetActive(parent ? parent : go, !msg.empty());
    }
}

void ReConnectionUI::EnableBlackLayer(bool isEnabled) {
    if (isMatchComplted) return;
    ingame::SetActive(blackLayer, isEnabled);
}

// This overload starts the auto-bowl countdown. The one taking a float times the opponent's
// silence, with separate variables, so the two can run side by side.
void ReConnectionUI::StartWaitingTimer() {
    showTimer = true;
    bowlingTimer = autoBowlDuration;
}

// A running countdown can be shortened but not extended. With 12 s left, a call with 20 changes
// nothing and a call with 5 leaves 5 s, so repeated status events can't keep pushing the prompt
// away.
void ReConnectionUI::StartWaitingTimer(float timer) {
    if (!startConnectionLost) {
        connectionLostTimer = timer;
        startConnectionLost = true;
    } else if (timer < connectionLostTimer) {
        connectionLostTimer = timer;
    }
}

void ReConnectionUI::RaiseTapEvent() { EventAsync(TAPEvent(engine::Vector3(0, 0, 0))); }

void ReConnectionUI::CancelCountdownStart() { CancelInvoke(kStartCountdown); }

// The delay comes before the visible countdown: the user first gets this quiet time, then
// autoBowlDuration seconds with the message on screen.
void ReConnectionUI::ScheduleCountdown(float delay) {
    auto alive = alive_.weak();
    Invoke(kStartCountdown, delay, [this, alive] {
        if (!alive.expired()) StartWaitingTimer();
    });
}

void ReConnectionUI::Update() {
    if (!watching_) return;
    if (showTimer) {
        bowlingTimer -= engine::Time::deltaTime;
        // Truncating and adding 1 rounds a started second up: 4.3 s left shows 5 and 0.4 s shows
        // 1. On the frame that reaches zero, the text is cleared again just below.
        EnableInfoMessage("Auto Bowling in " +
                          std::to_string(static_cast<int>(std::trunc(bowlingTimer)) + 1) + " secs");
        if (bowlingTimer <= 0.0f) {
            EnableInfoMessage("");
            showTimer = false;
            auto alive = alive_.weak();
            auto tap = [this, alive] {
                if (!alive.expired()) RaiseTapEvent();
            };
            // What the automatic action is depends on the phase at the moment the countdown ends.
            // Two phases get a tap after a short random delay, marker placement gets the bowling
            // command, and other phases get nothing.
            switch (currentState) {
                case GamePlayStateType::TapToContinue:
                    Invoke(kTap, engine::Random::Range(0.2f, 0.6f), tap);
                    break;
                case GamePlayStateType::SwingDirection:
                    Invoke(kTap, engine::Random::Range(0.2f, 1.5f), tap);
                    break;
                case GamePlayStateType::MarkerPlacement:
                    // A user who has begun dragging the marker is active, so bowling isn't taken
                    // over.
                    if (!isMarkerDragStarted && autoBowlEvent) EventAsync(*autoBowlEvent);
                    break;
                default:
                    break;
            }
        }
    }
    if (startConnectionLost) {
        // Uses unscaled time, so the opponent's silence is still measured while game time is
        // slowed or stopped.
        connectionLostTimer -= engine::Time::unscaledDeltaTime;
        if (connectionLostTimer < 0.0f) {
            OpponentSilent();
            // Lowering the flag makes this a single shot; otherwise the prompt would be raised
            // again on every frame.
            startConnectionLost = false;
            connectionLostTimer = 0.0f;
        }
    }
}

void ReConnectionUI::OnWaitingForPacket(WaitingForPacketEvent& e) {
    EnableBlackLayer(e.showPanel);
    EnableInfoMessage(e.showPanel ? "WAITING FOR OPPONENT" : "");
}

void ReConnectionUI::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    // Marks the toss as done, which decides in ForceMatchComplete whether leaving returns the bet
    // or produces a match result.
    isTossCompleted = true;
    isUserBatting = e.isUserTeamBatting;
}

void ReConnectionUI::OnSubState(FSMSubStateEvent& e) {
    // Sub-state numbers have meaning only together with their main state, so other main states are
    // ignored and currentState keeps its last value.
    if (e.mainState != kGamePlay) return;
    // A number that matches no known phase becomes None, which falls through to the default case.
    currentState = FromInt<GamePlayStateType>(e.subState).value_or(GamePlayStateType::None);
    switch (currentState) {
        case GamePlayStateType::MarkerPlacement:
            // A batting user has nothing to bowl, so only the waiting message is shown. The next
            // two phases return early for that user, and the message is cleared at BowlerRun.
            if (isUserBatting) {
                EnableInfoMessage("PLEASE WAIT OPPONENT CHOOSING BOWLING");
                return;
            }
            isMarkerDragStarted = false;
            showTimer = false;
            EnableInfoMessage("");
            // A countdown start may still be pending from an earlier phase. Cancelling it before
            // scheduling a new one keeps it from firing early in this phase.
            CancelCountdownStart();
            ScheduleCountdown(3.0f);
            break;
        case GamePlayStateType::SwingDirection:
            if (isUserBatting) return;
            EnableInfoMessage("");
            CancelCountdownStart();
            showTimer = false;
            ScheduleCountdown(3.0f);
            break;
        case GamePlayStateType::TapToContinue:
            if (isUserBatting) return;
            EnableInfoMessage("");
            showTimer = false;
            CancelCountdownStart();
            ScheduleCountdown(2.0f);
            break;
        // The delivery is under way, so the message goes for both sides, and for the bowling side
        // the countdown and any pending start are dropped as well.
        case GamePlayStateType::BowlerRun:
            EnableInfoMessage("");
            if (!isUserBatting) {
                showTimer = false;
                CancelCountdownStart();
            }
            break;
        default:
            break;
    }
}

void ReConnectionUI::OnMarkerPlacement(MarkerPlacementEvent& e) {
    if (e.dragStart) isMarkerDragStarted = true;
    // Any marker event in this phase shows that the user is active and stops the countdown. It
    // isn't restarted here but by a later sub-state that schedules it again.
    if (currentState == GamePlayStateType::MarkerPlacement) {
        showTimer = false;
        CancelCountdownStart();
    }
}

void ReConnectionUI::OnOpponentStatus(OpponentStatusEvent& e) {
    switch (e.opponentStatus) {
        case OpponentStatus::Idle:
            // An idle opponent is timed without a message, and isOpponentAvailable doesn't change.
            StartWaitingTimer(kIdleWait);
            break;
        case OpponentStatus::Error:
        case OpponentStatus::Disconnected:
            if (isMatchComplted) return;
            // Turns the silence check back on, since an earlier Reconnected may have left it off
            // and the prompt would then be swallowed.
            discardOpponentConnectionCheck = false;
            isOpponentAvailable = false;
            StartWaitingTimer(waitingTimer);
            EnableInfoMessage("PLEASE WAIT OPPONENT RECONNECTING...");
            break;
        case OpponentStatus::Reconnected:
            // The countdown isn't stopped here. If it runs out later, OpponentSilent sees this
            // flag and returns without a prompt.
            discardOpponentConnectionCheck = true;
            isOpponentAvailable = true;
            EnableInfoMessage("");
            break;
        case OpponentStatus::QuitMatch:
            isOpponentAvailable = false;
            if (!isMatchComplted)
                ShowInfo("CONNECTION LOST", "OPPONENT LEFT THE GAME",
                         &ReConnectionUI::OnForceMatchComplete);
            break;
    }
}

// Reached when the silence countdown ends. Waiting starts the countdown again with waitingTimer,
// so the question returns if the silence goes on; declining ends the match with this user as
// winner.
void ReConnectionUI::OpponentSilent() {
    if (discardOpponentConnectionCheck || isMatchComplted) return;
    ShowPrompt("OPPONENT NOT RESPONDING", "WOULD YOU LIKE TO WAIT FOR YOUR OPPONENT?",
               &ReConnectionUI::OnWaitMessage, &ReConnectionUI::OnForceMatchComplete);
}

void ReConnectionUI::OnWaitMessage() {
    if (!discardOpponentConnectionCheck) StartWaitingTimer(waitingTimer);
}

// Any received packet proves that the other side is alive, so the running countdown is dropped.
// The next status event starts a fresh one at its full length.
void ReConnectionUI::OnReceivePacket(ReceiveNetworkPacketEvent&) {
    startConnectionLost = false;
    connectionLostTimer = 0.0f;
}

void ReConnectionUI::OnConnectionResponse(MultiplayerConnectionResponse& e) {
    // Back from a lost connection: whether the opponent (or the match) is still there is known
    // only from its next packet, so silence is timed as for an opponent who dropped out.
    if (!e.success || isMatchComplted) return;
    // Other login types aren't a return to a running match, so there is no silence to time.
    if (e.loginType != LoginType::Reconnect && e.loginType != LoginType::ContestReconnect) return;
    discardOpponentConnectionCheck = false;
    StartWaitingTimer(waitingTimer);
}

void ReConnectionUI::OnForceMatchComplete() { ForceMatchComplete(true); }

void ReConnectionUI::OnUserDisconnectForceMatchComplete() { ForceMatchComplete(false); }

// Before the toss there is no result to give: the bet is returned and the menu loads. After it,
// the pause is lifted and a completed match is announced, with userWon true when the opponent left
// and false when this user did.
void ReConnectionUI::ForceMatchComplete(bool userWon) {
    if (!isTossCompleted) {
        RevertBetOnOpponenetLeftBeforeToss();
        OnNoPopUp();
        return;
    }
    EnableBlackLayer(false);
    EnableInfoMessage("");
    if (auto* gm = GameManager::Instance()) gm->Pause(false);
    auto result = std::make_shared<GameCompletedBase>();
    result->isUserWon = userWon;
    result->isDraw = false;
    InGameEvents::MatchCompletedEvent completed;
    completed.matchCompletedData = result;
    EventAsync(completed);
    EventAsync(GameStateCompleted());
}

void ReConnectionUI::RevertBetOnOpponenetLeftBeforeToss() {
    // Filled by reference from the callback, so the room query must be answered within the
    // EventAsync call. A bet of 100 returns 100 soft currency; without a room the refund is 0.
    int bet = 0;
    EventAsync(GetSelectedRoomData([&bet](std::shared_ptr<LobbyRoomData> room) {
        if (room) bet = room->betAmount;
    }));
    auto refund = std::make_shared<RewardValData>();
    refund->Add(RewardType::SoftCurrency, bet);
    EventAsync(UserProfileRewardEvent(refund));
}

void ReConnectionUI::OnNoPopUp() {
    if (auto* gm = GameManager::Instance()) gm->Pause(false);
    EventSync(std::make_shared<LoadSceneEvent>("Menu", true));
}

void ReConnectionUI::OnDisconnect() { OnNoPopUp(); }

void ReConnectionUI::GetCurrentGameMode(const GameSettingsEvent::Pairs& pairs) {
    for (const auto& p : pairs)
        if (p.key == GameSettingType::GameMode) currentGamemode = static_cast<GameMode>(p.val);
}

void ReConnectionUI::OnYesPopUP() {
    auto alive = alive_.weak();
    // Asks for the mode again, because a contest match reconnects with a different login type. The
    // answer has to be in currentGamemode before the type is chosen below.
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (!alive.expired()) GetCurrentGameMode(p);
        },
        {GameSettingType::GameMode}));
    if (!mydetails) return;
    const LoginType type = currentGamemode == GameMode::ContestRealTime
                               ? LoginType::ContestReconnect
                               : LoginType::Reconnect;
    EventSync(std::make_shared<ConnectMultiplayerEvent>(mydetails->userid, mydetails->name,
                                                        mydetails->url, type, LoginError::None));
}

void ReConnectionUI::OnConnectionLost(ConnectionLostEvent&) {
    if (isMatchComplted) return;
    // Reconnecting needs the user id, name and picture address from mydetails. Without them there
    // is no choice to offer, and closing the notice ends the match as a loss, or with a refund
    // before the toss.
    if (mydetails) {
        engine::Debug::LogError("OnConnectionLostListener (ReconnectionUI):-");
        ShowPrompt("Your Connection is Lost", "Would you like to reconnect...?",
                   &ReConnectionUI::OnYesPopUP,
                   &ReConnectionUI::OnUserDisconnectForceMatchComplete);
    } else {
        ShowInfo("Your Connection is Lost", "Network Error...?",
                 &ReConnectionUI::OnUserDisconnectForceMatchComplete);
    }
}

void ReConnectionUI::OnMultiplayerGameOver(MultiplayerGameOverEvent& e) {
    if (e.matchGone) {
        // The server lost the match (a restart): nobody won it, the bet comes back once, and
        // nothing more of this match is waited for.
        if (isMatchComplted) return;
        RevertBetOnOpponenetLeftBeforeToss();
        startConnectionLost = false;
        EnableBlackLayer(false);
        EnableInfoMessage("");
        // Set after the two calls above, because EnableBlackLayer and EnableInfoMessage do nothing
        // once it is true and the overlay would stay on screen. It also makes a repeated event
        // return before a second refund.
        isMatchComplted = true;
        ShowInfo("CONNECTION LOST", "THE MATCH WAS LOST ON THE SERVER. YOUR BET IS RETURNED",
                 &ReConnectionUI::OnNoPopUp);
        return;
    }
    // Shown after the match end too: the pop-up itself skips the completed-match silence.
    ShowInfo("CONNECTION LOST", "OPPONENT LEFT THE GAME", &ReConnectionUI::OnNoPopUp);
}

void ReConnectionUI::OnNetworkMatchCompleted(NetworkEvents::MatchCompletedEvent&) {
    // Clears the overlay before the flag is set, for the same reason as in OnMultiplayerGameOver.
    EnableBlackLayer(false);
    EnableInfoMessage("");
    isMatchComplted = true;
}

// Answers the query that MultiplayerResultScreen sends when it is enabled, which decides whether
// its rematch button can be used.
void ReConnectionUI::OnGetOpponentAvailable(GetOpponentAvailableEvent& e) {
    if (e.callback) e.callback(isOpponentAvailable);
}

// Takes the handler as a member function pointer and wraps it with the alive check, so a pop-up
// closed after this object is gone calls nothing.
void ReConnectionUI::ShowInfo(const std::string& title, const std::string& message,
                              void (ReConnectionUI::*fn)()) {
    auto alive = alive_.weak();
    EventSync(std::make_shared<UIPopUPEvent>(
        title, message,
        [this, alive, fn] {
            if (!alive.expired()) (this->*fn)();
        },
        false));
}

// Like ShowInfo but with two handlers, the first for agreeing and the second for declining; the
// order of the arguments decides which answer does what.
void ReConnectionUI::ShowPrompt(const std::string& title, const std::string& message,
                                void (ReConnectionUI::*yes)(), void (ReConnectionUI::*no)()) {
    auto alive = alive_.weak();
    EventSync(std::make_shared<UIPopUPEvent>(
        title, message,
        [this, alive, yes] {
            if (!alive.expired()) (this->*yes)();
        },
        [this, alive, no] {
            if (!alive.expired()) (this->*no)();
        },
        false));
}

}  // namespace cricket
