/*
 * Opens the authored menu on the multiplayer lobby and stands in for the online client with event
 * listeners. SetUp registers listeners that answer the profile query and record what the lobby
 * sends; Open then loads the menu, sets the game mode and the player's stats, and shows the
 * screen. A test presses Play on a room card, sends an Answer as the server would, and compares
 * the recorded lists, the scene loads and the texts on the panel. Open has to come before the card
 * helpers, because it loads the layout they search.
 */
#pragma once
// The menu fixture with the lobby open on the real rooms table and profile, and the online
// client replaced by the events it would answer.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"
#include "game/modes/GameModeFactory.h"
#include "game/ui/online/MatchSearchUI.h"
#include "game/ui/online/MultiPlayerUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using Lobby = Pavilo::MultiPlayerUI;

class LobbyTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        me = std::make_shared<SocialUserDetails>();
        me->userid = "dev-1";
        me->name = "Guest dev-1";
        me->url = "http://";
        me->loginStatus = RegisterUserStatus::Ready;
        Listen<MySocialDetailsEvent>([this](MySocialDetailsEvent& e) {
            // Each query gets the same shared record. What the lobby writes into it, such as the
            // opponent's name, can be read through me, and a status changed by a test is seen by
            // the next query.
            if (e.callback) e.callback(me);
        });
        Listen<SendGameRequest>([this](SendGameRequest& e) { requests.push_back(e); });
        Listen<BotGameRequestEvent>([this](BotGameRequestEvent&) { ++botRequests; });
        Listen<QuitMatchEvent>([this](QuitMatchEvent& e) { quits.push_back(e.bet); });
        Listen<RoomSelectedEvent>([this](RoomSelectedEvent& e) { rooms.push_back(e.roomId); });
        Listen<ConnectMultiplayerEvent>(
            [this](ConnectMultiplayerEvent& e) { connects.push_back(e); });
    }
    Lobby* Open(int coins = 500, int experience = 0) {
        Frame();
        EventAsync(DataInitializationDoneEvent{});
        Frame();
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
            {GameSettingType::GameMode, static_cast<int>(GameMode::RealTimeMultiplayer)}}));
        modes.SetGameMode(GameMode::RealTimeMultiplayer);
        // Coins and experience are set before the screen is shown, so the lobby opens with them.
        SetStat(UserStats::Coins, coins);
        SetStat(UserStats::Experience, experience);
        Show(MenuScreenID::Multiplayer);
        return engine::FindObjectOfType<Lobby>(true);
    }
    void Show(MenuScreenID id) {
        EventAsync(UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(60);  // the player's record comes 0.5 s after the screen opens
    }
    // Cards are named after their room number; null means that the room has no card.
    engine::GameObject* Card(Lobby* l, int room) {
        return Utils::FindChildGameObject(l->roomsContent->transform(), std::to_string(room), true);
    }
    static std::string TextOf(engine::GameObject* root, const char* name) {
        auto* go = root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
        if (!go) return "<none>";
        auto* t = go->GetComponent<engine::Text>();
        if (!t) t = go->GetComponentInChildren<engine::Text>(true);
        return t ? t->text() : "<none>";
    }
    // The card must exist. A failed assertion here leaves only this helper, and the calling test
    // carries on.
    void PressPlay(Lobby* l, int room) {
        auto* play = Utils::FindChildGameObject(Card(l, room)->transform(), "Play", true);
        ASSERT_NE(play, nullptr);
        play->GetComponent<engine::Button>()->Press();
        Frame();
    }
    static GameResponse Answer(bool bot) {
        GameResponse r;
        r.opponentID = bot ? "BOT0000001" : "dev-2";
        r.opponentName = bot ? "Kofi Brandt" : "Guest dev-2";
        r.opponentXP = 250;
        r.opponentUrl = "";
        // The team is 4 for a bot and a person alike, so a different team slot in the settings was
        // chosen by the lobby, not by the answer.
        r.opponentTeam = 4;
        r.teamName = "RIVALS";
        r.teamPlayers = std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
        r.tossResult = 1;
        r.isBot = bot;
        return r;
    }
    int Loads() const { return static_cast<int>(std::count(scenes.begin(), scenes.end(), "Game")); }

    engine::GameObject* ui = nullptr;
    GameLogic::GameModeFactory modes;
    std::shared_ptr<SocialUserDetails> me;
    std::vector<SendGameRequest> requests;
    std::vector<ConnectMultiplayerEvent> connects;
    std::vector<int> quits, rooms;
    int botRequests = 0;
};

}  // namespace cricket::uitest
