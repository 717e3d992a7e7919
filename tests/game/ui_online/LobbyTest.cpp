// The multiplayer lobby over the authored menu layout, the real rooms table, team data and
// profile, with the online client replaced by the events it would answer: room cards and their
// locks, players online, Play with the coins check, the bot timer, the game response with its
// countdown, the bet and the scene load, a second answer, leaving while searching, the login
// errors; and the match-search panel's own rules.
#include <gtest/gtest.h>

#include "tests/game/ui_online/LobbyFixture.h"

namespace cricket::uitest {
namespace {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

TEST_F(LobbyTest, RoomCardsShowEveryLobbyRoomOnceWithTheLocksOfThePlayersLevel) {
    auto* l = Open(500, 0);  // level 1
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->roomsContent, nullptr);
    struct Case {
        int room;
        std::string overs, reward, fee, play, lock;
        bool interactable;
    };
    // An empty lock text means that the level label must be hidden. The reward is twice the fee in
    // each row, for example 50 and 100. Room 4 plays 5 overs, so a room's number can't be taken
    // for its overs. Room 3 is covered only by the card count further down.
    const Case cases[] = {
        {1, "1 OVERS MATCH", "100 COINS", "ENTRY FEE : 50 COINS", "Play", "", true},
        {2, "2 OVERS MATCH", "200 COINS", "ENTRY FEE : 100 COINS", "Locked", "UNLOCKS AT L3",
         false},
        {4, "5 OVERS MATCH", "1000 COINS", "ENTRY FEE : 500 COINS", "Locked", "UNLOCKS AT L10",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        auto* card = Card(l, c.room);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->activeSelf());
        EXPECT_EQ(TextOf(card, "Overs"), c.overs);
        EXPECT_EQ(TextOf(card, "CoinsValue"), c.reward);
        EXPECT_EQ(TextOf(card, "EntryFee"), c.fee);
        EXPECT_EQ(TextOf(card, "Play"), c.play);
        auto* lock = Utils::FindChildGameObject(card->transform(), "MinimumLevel", true);
        EXPECT_EQ(lock->activeSelf(), !c.lock.empty());
        if (!c.lock.empty()) {
            EXPECT_EQ(TextOf(card, "MinimumLevel"), c.lock);
        }
        auto* play = Utils::FindChildGameObject(card->transform(), "Play", true);
        EXPECT_EQ(play->GetComponent<engine::Button>()->IsInteractable(), c.interactable);
    }
    EXPECT_EQ(Card(l, 0), nullptr) << "the friends' room is not a lobby room";
    // The counts are kept to compare after a second visit. Building the room cards again on each
    // opening would give 9 children instead of 5.
    const int cards = l->roomsContent->transform()->childCount();
    const int teams = l->teamContent->transform()->childCount();
    EXPECT_EQ(cards, 5) << "the template and four rooms";
    EXPECT_EQ(teams, 13) << "the custom team, the template and eleven international teams";

    Show(MenuScreenID::MainMenu);
    Show(MenuScreenID::Multiplayer);
    EXPECT_EQ(l->roomsContent->transform()->childCount(), cards) << "no card twice";
    EXPECT_EQ(l->teamContent->transform()->childCount(), teams) << "no team toggle twice";
}

TEST_F(LobbyTest, PlayersOnlineGoToTheCardOfTheirBetAndTheTotalIsNeverBelowTwenty) {
    auto* l = Open();
    ASSERT_NE(l, nullptr);
    struct Case {
        std::map<int, int> counts;
        std::string total, room1;
    };
    // Key 0 holds the total and the other keys are bets, so 25 and 3 show a total of 25, not 28.
    // The cases run on one lobby and build on each other: the last two carry no entry for bet 50,
    // and room 1 keeps the 7 from the second case. Bet 999 belongs to no card and adds nothing to
    // the total. The values 20 and 21 sit on either side of the lower limit.
    const Case cases[] = {
        {{{0, 25}, {50, 3}}, "25", "PLAYERS ONLINE : 3"},
        {{{50, 7}}, "20", "PLAYERS ONLINE : 7"},
        {{{0, 20}, {999, 4}}, "20", "PLAYERS ONLINE : 7"},
        {{{0, 21}}, "21", "PLAYERS ONLINE : 7"},
    };
    for (const Case& c : cases) {
        EventAsync(RoomsInfoResponseEvent(c.counts));
        EXPECT_EQ(TextOf(l->gameObject(), "TotalGP"), c.total);
        EXPECT_EQ(TextOf(Card(l, 1), "OnlinePlayers"), c.room1);
    }
}

TEST_F(LobbyTest, PlayNeedsTheBetInCoinsAndAsksTheServerForAnOpponentInThatRoom) {
    // One coin short of room 1's bet of 50.
    auto* l = Open(49);
    ASSERT_NE(l, nullptr);
    PressPlay(l, 1);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(popups, (std::vector<std::string>{"|NOT ENOUGH COINS TO PLACE BET"}));

    SetStat(UserStats::Coins, 50);
    // The lobby is left and opened again after the coins change, so the next press is judged on a
    // freshly opened screen.
    Show(MenuScreenID::MainMenu);
    Show(MenuScreenID::Multiplayer);
    PressPlay(l, 1);
    ASSERT_EQ(requests.size(), 1u) << "exactly the bet is enough";
    const auto& r = requests[0];
    EXPECT_EQ(r.friendID, "");
    EXPECT_EQ(r.bet, 50);
    EXPECT_EQ(r.myName, "Guest dev-1");
    EXPECT_EQ(r.teamIndex, 12);
    EXPECT_FALSE(r.isContest);
    // Two presses but one entry: the press refused for lack of coins did not announce a room.
    EXPECT_EQ(rooms, (std::vector<int>{1}));
    // The same team number has to reach both the request and the match settings.
    EXPECT_EQ(Setting(GameSettingType::TeamA), 12);
    EXPECT_EQ(Setting(GameSettingType::Overs), 1);
    EXPECT_TRUE(l->matchSearchingUI->gameObject()->activeSelf());
    auto* panel = l->matchSearchingUI->gameObject();
    EXPECT_EQ(TextOf(panel, "Name1"), "Guest dev-1");
    EXPECT_EQ(TextOf(panel, "Bet1"), "BET 50");
    // No opponent has answered yet, so the reward stands at 0; it becomes 100 for this room once a
    // match is found.
    EXPECT_EQ(TextOf(panel, "RewardAmount"), "REWARD 0");
    EXPECT_EQ(TextOf(panel, "OversCount"), "1 OVERS MATCH");

    PressPlay(l, 1);
    EXPECT_EQ(requests.size(), 1u) << "a second Play while searching asks nothing";
}

TEST_F(LobbyTest, WithoutAnAnswerTheBotIsAskedOnceAfterTheBotTimer) {
    auto* l = Open();
    ASSERT_NE(l, nullptr);
    PressPlay(l, 1);
    // The timer is in seconds and the test counts 60 frames to each. The first check falls half a
    // second before the timer ends and the next one half a second after it: a timer of 10 s would
    // be checked at about 570 and 630 frames.
    Frame(static_cast<int>(l->botTimer * 60) - 30);
    EXPECT_EQ(botRequests, 0);
    Frame(60);
    EXPECT_EQ(botRequests, 1);
    Frame(60 * 12);
    EXPECT_EQ(botRequests, 1);
}

TEST_F(LobbyTest, AnAnswerStartsTheCountdownThenTakesTheRoomsBetOnceAndLoadsTheMatchOnce) {
    auto* l = Open(500);
    ASSERT_NE(l, nullptr);
    // The three countdown texts and the four-second limit of the loop below hold only for a
    // countdown of 3.
    ASSERT_EQ(l->countDownTimer, 3);
    PressPlay(l, 1);
    Frame(60);
    auto answer = Answer(true);
    EventAsync(answer);
    // The answer itself names team 4, so the lobby has replaced it for the bot.
    EXPECT_EQ(Setting(GameSettingType::TeamB), 13) << "a bot plays team slot 13";
    EXPECT_EQ(me->opponetName, "Kofi Brandt");
    EXPECT_TRUE(me->isOpponentBot);
    auto* panel = l->matchSearchingUI->gameObject();
    EXPECT_EQ(TextOf(panel, "Name2"), "Kofi Brandt");
    std::vector<std::string> seen;
    // Stops at the scene load, or after 240 frames if the load never comes. A text is stored only
    // when it differs from the last one, so some 180 frames of countdown shrink to three entries.
    for (int i = 0; i < 60 * 4 && Loads() == 0; ++i) {
        const std::string t = TextOf(panel, "MatchBeginCountDown");
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        // Frame 90 is a second and a half in, while the countdown is still running. If the second
        // answer restarted it, "Match Begins in 3" would appear twice in the list.
        if (i == 90) {
            EventAsync(Answer(false));  // the server pairs the player after all
            EXPECT_EQ(me->opponetName, "Kofi Brandt") << "a second answer is ignored";
        }
        Frame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Match Begins in 3", "Match Begins in 2",
                                              "Match Begins in 1"}));
    EXPECT_EQ(TextOf(panel, "RewardAmount"), "REWARD 100");
    EXPECT_EQ(Stat(UserStats::Coins), 450) << "the bet of the selected room, once";
    // Two more seconds give a second countdown, had one been started, time to load the scene or
    // take the bet again.
    Frame(120);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(Stat(UserStats::Coins), 450);
    EXPECT_EQ(botRequests, 0) << "the answer came before the bot timer";

    Show(MenuScreenID::MainMenu);
    EXPECT_TRUE(quits.empty()) << "nothing is withdrawn once the match loads";
}

TEST_F(LobbyTest, LeavingTheLobbyWithdrawsAWaitingRequestAndItsBotRequest) {
    auto* l = Open();
    ASSERT_NE(l, nullptr);
    Show(MenuScreenID::MainMenu);
    EXPECT_TRUE(quits.empty()) << "nothing asked, nothing withdrawn";
    Show(MenuScreenID::Multiplayer);
    PressPlay(l, 1);
    Show(MenuScreenID::MainMenu);
    // The single entry comes from the second time the lobby was left. Its bet is 0, not the room's
    // 50, and the coins are still 500 at the end of the test.
    EXPECT_EQ(quits, (std::vector<int>{0}));
    Frame(60 * 12);
    EXPECT_EQ(botRequests, 0) << "the bot timer stops with the lobby";

    Show(MenuScreenID::Multiplayer);
    // The lobby is open again at this point, so the answer is dropped because no request is
    // waiting, not because the screen is closed. Five seconds is longer than the countdown of 3,
    // so a match started by mistake would have loaded.
    EventAsync(Answer(false));
    Frame(60 * 5);
    EXPECT_EQ(Loads(), 0) << "an answer to a withdrawn request starts nothing";
    EXPECT_EQ(Stat(UserStats::Coins), 500);
}

TEST_F(LobbyTest, LoginDetailsConnectAReadyPlayerAndLoginErrorsAreShown) {
    auto* l = Open();
    ASSERT_NE(l, nullptr);
    EventAsync(DeviceLoginDetailsEvent("dev-1", 1));
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].fbID, "dev-1");
    EXPECT_EQ(connects[0].loginType, LoginType::Fresh);
    // Changing the shared record is enough, as the next profile query hands out the same object.
    me->loginStatus = RegisterUserStatus::Device;
    EventAsync(SocialLoginDetailsEvent("fb-1", 1));
    EXPECT_EQ(connects.size(), 1u) << "a player who is not ready is not connected";

    struct Case {
        LoginError error;
        std::string popup;
    };
    const Case cases[] = {
        {LoginError::InvalidToken, "LOGIN ERROR|WOULD YOU LIKE TO TRY AGAIN..?"},
        {LoginError::TokenExpired, "LOGIN ERROR|WOULD YOU LIKE TO TRY AGAIN..?"},
        {LoginError::OldHost, "LOGIN ERROR|WOULD YOU LIKE TO TRY AGAIN..?"},
        {LoginError::LoggedIn,
         "LOGIN ERROR|SOMEONE ALREADY PLAYING WITH SAME ID. TRY AFTER SOME TIME"},
        {LoginError::InvalidContestID, ""},
        {LoginError::None, ""},
    };
    for (const Case& c : cases) {
        // The list grows with each popup, so without clearing it the second case would find two
        // entries.
        popups.clear();
        EventAsync(MultiplayerConnectionError(c.error));
        // An empty text in the table stands for no popup at all, so it is compared with an empty
        // list and not with a list holding one empty string.
        EXPECT_EQ(popups,
                  c.popup.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.popup})
            << ToString(c.error);
    }
}

// The panel by itself: stakes, reward, the opponent's picture and one countdown at a time.
TEST_F(LobbyTest, MatchSearchPanelHidesAbsentStakesAndLoadsTheMatchOnce) {
    auto* l = Open();
    ASSERT_NE(l, nullptr);
    auto* search = l->matchSearchingUI;
    ASSERT_NE(search, nullptr);
    auto* panel = search->gameObject();
    panel->SetActive(true);
    search->SetUserInfo("Contestant", 4, 0, "MY XI", 12, 2);
    // A stake of 0 switches off the parent of each bet label, so everything grouped with the label
    // goes too. That is why the parent is checked and not the label.
    for (const char* bet : {"Bet1", "Bet2"}) {
        auto* go = Utils::FindChildGameObject(panel->transform(), bet, true);
        EXPECT_FALSE(go->transform()->parent()->gameObject()->activeSelf()) << bet;
    }
    EXPECT_EQ(TextOf(panel, "Level1"), "LEVEL 4");
    EXPECT_EQ(TextOf(panel, "OversCount"), "2 OVERS MATCH");
    EXPECT_EQ(TextOf(panel, "TeamChoosenTxt1"), "MY XI") << "the name passed in";
    // Only the negative amount hides the reward; 0 is an amount like any other and is printed.
    search->SetRewardAmount(-1);
    EXPECT_FALSE(
        Utils::FindChildGameObject(panel->transform(), "RewardAmount", true)->activeSelf());
    search->SetRewardAmount(0);
    EXPECT_EQ(TextOf(panel, "RewardAmount"), "REWARD 0");
    auto* dp2 =
        Utils::FindChildGameObject(panel->transform(), "DP2", true)->GetComponent<engine::Image>();
    const auto before = dp2->sprite();
    search->SetOpponentInfo("Rival", 2, "RIVALS", 3, "");
    EXPECT_EQ(dp2->sprite(), before) << "no address, no picture";

    // Two starts in a row must still give one load. Six seconds would be enough even for two
    // countdowns of 3 run one after the other.
    search->Startgame();
    search->Startgame();
    Frame(60 * 6);
    EXPECT_EQ(Loads(), 1);
}

}  // namespace
}  // namespace cricket::uitest
