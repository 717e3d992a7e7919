/*
 * Drives the menu side of an online run as a small state machine. Each AtMenu call adds dt to the
 * current step's clock and makes at most one move, while answers from the event bus arrive through
 * listeners that write to the same State. Steps only go forward, and Go restarts the clock that
 * the timeouts are measured on. A failed step also returns false, so a caller has to look at the
 * failure text as well as the result. Report and OpponentIsBot read what the run left in State, so
 * Reset belongs before a new run, not before those two.
 */
#include "app/autoplay/AutoPlayMultiplayer.h"

#include <cstdlib>

#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/ui/menu/CardWidgets.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/online/MultiPlayerUI.h"
#include "game/ui/store/MyTeamUI.h"

namespace cricket::app::MultiplayerRun {

namespace {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

enum class Step { Menu, Squad, Lobby, Searching, Matched };

struct State {
    Step step = Step::Menu;
    double inStep = 0.0;
    // Set by a successful login answer and cleared only by Reset; a failed answer leaves it as it
    // is.
    bool connected = false;
    // -1 means not read yet, which makes the Menu step ask again on its next call.
    int coinsBefore = -1;
    int room = -1, bet = 0;
    std::string opponent;
    bool bot = false;
    int answers = 0;
    int online = 0;         // players online in the server's last rooms answer
    // Starting at -1 makes the first request due at once: the lobby asks at 2.5 s at the earliest,
    // and 2.5 - (-1) is already more than the 1 s interval.
    double askedAt = -1.0;  // when the rooms were last asked for (time in the step)
};
State& S() {
    static State s;
    return s;
}
// Its address is what Subscribe hands to Bind for all three listeners, as there is no object here
// to own them.
const int kToken = 0;
// Game seconds the lobby waits for another player to come online before playing anyway.
constexpr double kWaitForOthers = 30.0;

int Coins() {
    // The callback writes to this local, so the answer counts only if it comes before EventAsync
    // returns; without one the result stays -1.
    int v = -1;
    GetUserStatsEvent e;
    e.GetParamaters([&](GetUserStatsEvent::Pairs& p) { v = p[0].val; }, {UserStats::Coins});
    EventAsync(e);
    return v;
}

void Subscribe() {
    auto& bus = EventManager::Instance();
    bus.AddListener<MultiplayerConnectionResponse>(
        EventManager::EventDelegate<MultiplayerConnectionResponse>::Bind(
            &kToken, [](MultiplayerConnectionResponse& e) {
                if (e.success) S().connected = true;
            }));
    bus.AddListener<RoomsInfoResponseEvent>(
        EventManager::EventDelegate<RoomsInfoResponseEvent>::Bind(
            &kToken, [](RoomsInfoResponseEvent& e) {
                // An answer without an entry under key 0 keeps the previous count.
                if (auto it = e.roomsInfo.find(0); it != e.roomsInfo.end()) S().online = it->second;
            }));
    bus.AddListener<GameResponse>(
        EventManager::EventDelegate<GameResponse>::Bind(&kToken, [](GameResponse& e) {
            // Only the first answer since Reset names the opponent; later ones just raise the
            // count, so they cannot change a pairing already reported.
            if (++S().answers > 1) return;
            S().opponent = e.opponentName;
            S().bot = e.isBot;
        }));
}

void Go(Step s) {
    S().step = s;
    // Otherwise the next step would inherit the old time and could hit its 10 s limit on its first
    // call.
    S().inStep = 0.0;
}

template <class C>
C* Shown() {
    for (auto* c : engine::FindObjectsOfType<C>(false))
        if (c->gameObject()->activeInHierarchy()) return c;
    return nullptr;
}

engine::Button* ButtonNamed(engine::GameObject* root, const char* name) {
    // A null root, a missing child, a child without a Button and a hidden button all give null.
    // Whether the button takes presses is left to the caller to ask.
    auto* go = root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    return b && go->activeInHierarchy() ? b : nullptr;
}

// The first room whose match has the run's overs, else the first room; -1 when no card can be
// played.
int ChooseRoom(Pavilo::MultiPlayerUI* lobby, int overs) {
    if (!lobby->roomsContent) return -1;
    int first = -1;
    for (auto* card : lobby->roomsContent->GetComponentsInChildren<Presentation::RoomInfo>(false)) {
        auto* play = ButtonNamed(card->gameObject(), "Play");
        if (!play || !play->IsInteractable()) continue;
        // The card's object name holds the room number; AtMenu turns the number back into that
        // name to find the card again.
        const int room = std::atoi(card->gameObject()->name.c_str());
        if (card->overs == overs) return room;
        // Remembered as the fallback while the search goes on. With playable rooms of 2, 5 and 10
        // overs, a run of 5 gets the second card and a run of 20 the first.
        if (first < 0) first = room;
    }
    return first;
}

}  // namespace

bool Wanted(const std::string& mode) { return mode == "multiplayer"; }

bool OpponentIsBot() { return S().bot; }

bool PressMenuMultiplayer(double inStep, std::string& failure) {
    // For the first second nothing is tried; from then to 10 s a missing or disabled button is
    // simply tried again on the next call.
    if (inStep < 1.0) return false;
    auto* menu = Shown<Pavilo::MainMenuUI>();
    auto* button = menu ? ButtonNamed(menu->gameObject(), "Multiplayer") : nullptr;
    if (!button || !button->IsInteractable()) {
        if (inStep > 10.0) failure = "the main menu has no multiplayer button";
        return false;
    }
    engine::Debug::Log("Autoplay: the main menu's multiplayer button");
    button->Press();
    return true;
}

bool PressSquadToLobby(double inStep, std::string& failure) {
    // The squad screen shows its loading panel while the login comes up.
    auto* squad = Shown<MyTeamUI>();
    // The screen itself may take up to 10 s to appear, but once it is shown and 2.5 s of the step
    // have passed, a missing button fails at once.
    if (!squad) {
        if (inStep > 10.0) failure = "the squad screen did not open";
        return false;
    }
    if (inStep < 2.5) return false;
    auto* next = ButtonNamed(squad->gameObject(), "NextScreen");
    if (!next) {
        failure = "the squad screen has no button to the lobby";
        return false;
    }
    engine::Debug::Log("Autoplay: the squad screen's way to the lobby");
    next->Press();
    return true;
}

bool AtMenu(double dt, int overs, std::string& failure) {
    Subscribe();
    auto& s = S();
    s.inStep += dt;
    switch (s.step) {
        case Step::Menu:
            // Read before the button is pressed, so that Report has the balance from before any
            // bet.
            if (s.coinsBefore < 0 && s.inStep >= 1.0) s.coinsBefore = Coins();
            if (PressMenuMultiplayer(s.inStep, failure)) Go(Step::Squad);
            return false;
        case Step::Squad:
            if (PressSquadToLobby(s.inStep, failure)) Go(Step::Lobby);
            return false;
        case Step::Lobby: {
            auto* lobby = Shown<Pavilo::MultiPlayerUI>();
            if (!lobby) {
                if (s.inStep > 10.0) failure = "the lobby did not open";
                return false;
            }
            // Play once the server has taken the login and the player's record has arrived.
            if (!s.connected || !lobby->mydetails || s.inStep < 2.5) {
                // This comes to 90 s in the step. The text tells the two causes apart: no login at
                // all, or a login without the player's record.
                if (s.inStep > 60.0 + kWaitForOthers)
                    failure = s.connected ? "the lobby never had the player's record"
                                          : "the websocket login never succeeded";
                return false;
            }
            // As a player looks at the lobby's count before choosing: someone else online is
            // worth waiting for a little, else the bot will do.
            if (s.online < 2 && s.inStep < kWaitForOthers) {
                // AtMenu runs far more often than the count is needed, so requests are kept at
                // least a second apart.
                if (s.inStep - s.askedAt >= 1.0) {
                    s.askedAt = s.inStep;
                    EventSync(std::make_shared<RequestRoomsInfoEvent>());
                }
                return false;
            }
            s.room = ChooseRoom(lobby, overs);
            if (s.room < 0) {
                failure = "no room of the lobby can be played";
                return false;
            }
            auto* card = Utils::FindChildGameObject(lobby->roomsContent->transform(),
                                                    std::to_string(s.room), true);
            auto* info = card ? card->GetComponent<Presentation::RoomInfo>() : nullptr;
            // The bet is kept for Report, which runs after the lobby's card has served its
            // purpose.
            s.bet = info ? info->betAmount : 0;
            engine::Console::Note("Autoplay: room " + std::to_string(s.room) + " (" +
                                  std::to_string(info ? info->overs : 0) + " overs a side, bet " +
                                  std::to_string(s.bet) + "); looking for an opponent");
            ButtonNamed(card, "Play")->Press();
            Go(Step::Searching);
            return false;
        }
        case Step::Searching:
            // The listener raises this count when the server pairs the player. The step has no
            // time limit of its own.
            if (s.answers == 0) return false;
            engine::Console::Note(std::string("Autoplay: paired with ") +
                                  (s.bot ? "the bot " : "") + "\"" + s.opponent + "\"");
            Go(Step::Matched);
            return true;
        case Step::Matched:
            // Further calls keep answering true until Reset.
            return true;
    }
    return false;
}

void Report() {
    engine::Console::Note("Autoplay: coins " + std::to_string(S().coinsBefore) + " -> " +
                          std::to_string(Coins()) + " (bet " + std::to_string(S().bet) + ")");
}

// Assigns into the same static object, so listeners registered earlier go on writing to the
// current state.
void Reset() { S() = State{}; }

}  // namespace cricket::app::MultiplayerRun
