// The multiplayer part of the HUD: the players' cards, the quit confirmation
// with its cost and the device back key, and the quick chat's list, sending,
// receiving and bubbles.
#include <gtest/gtest.h>

#include "engine/ui/UISystem.h"
#include "game/content/ChatMessages.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/hud/MultiPlayerHUD.h"
#include "tests/game/ui_hud/HudFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::UIPopUP::UIPopUPDeviceBackButton;
using GameEvents::UIPopUP::UIPopUPEvent;

// Stands in for the services the HUD talks to: some listeners answer its requests from the fields
// below, others record what it sends out so that a test can compare it.
class MultiplayerHudTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        details = std::make_shared<SocialUserDetails>();
        details->name = "Rowan Vale";
        details->opponetName = "Kip Harlow";
        details->opponentXP = 350;
        Listen<MySocialDetailsEvent>([this](MySocialDetailsEvent& e) {
            if (e.callback) e.callback(details);
        });
        // Fills the requested pairs in place and then hands the same pairs to the callback. Only
        // experience and coins get a value; every other key reads 0.
        Listen<GetUserStatsEvent>([this](GetUserStatsEvent& e) {
            if (!e.IsGetEvent() || !e.KeyPairs()) return;
            for (auto& p : *e.KeyPairs())
                p.val = p.key == UserStats::Experience ? xp : p.key == UserStats::Coins ? 1000 : 0;
            e.Callback()(*e.KeyPairs());
        });
        Listen<GetSelectedRoomData>([this](GetSelectedRoomData& e) {
            // A negative bet leaves the request unanswered, while 0 still answers with a room
            // whose bet is zero. The field is read when the event arrives, so a test can change it
            // after the HUD has loaded.
            if (!e.callback || bet < 0) return;
            auto room = std::make_shared<LobbyRoomData>();
            room->betAmount = bet;
            e.callback(room);
        });
        Listen<UIPopUPEvent>([this](UIPopUPEvent& e) { prompts.push_back(e); });
        Listen<UIEvent>([this](UIEvent& e) {
            // Both quit names are recorded with their screen, so a test can tell a direct quit
            // from a plain one.
            if (e.buttonName == "DirectQuit" || e.buttonName == "Quit")
                quits.push_back(std::to_string(e.screenID) + ":" + e.buttonName);
        });
        Listen<SendNetworkPacketEvent>([this](SendNetworkPacketEvent& e) {
            // The cast gives null for any other kind of packet, which keeps unrelated traffic out
            // of the record.
            auto* chat = dynamic_cast<ChatMessagePacket*>(e.packet.get());
            if (chat) sent.push_back({chat->id, static_cast<int>(chat->messageType)});
        });
        lines.clear();
        for (int i = 0; i < 6; ++i)
            lines.push_back(
                std::make_shared<ChatMessage>(i, 1000 + i / 3, i < 3, "Line " + std::to_string(i)));
        // Owned, but its number does not fit in one byte (255 at most), so it can be listed and
        // yet not sent.
        lines.push_back(std::make_shared<ChatMessage>(300, 1002, true, "Line 300"));
        Listen<Chat::GetStoreChatMessagesEvent>([this](Chat::GetStoreChatMessagesEvent& e) {
            // Passes the address of the fixture's own vector, not a copy.
            if (e.callback) e.callback(&lines);
        });
    }
    void LoadMultiplayer() {
        LoadHud(GameMode::RealTimeMultiplayer);
        StartInnings(true, nullptr, true);
        Frame(3);
        panel = ui->GetComponentInChildren<Pavilo::MultiPlayerChildHUD>(true);
        chat = ui->GetComponentInChildren<Presentation::MultiPlayerChatUI>(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(chat, nullptr);
    }
    // A missing or hidden bubble and a visible one without text all give an empty string. Where
    // the difference matters, check Active and TextOf separately.
    std::string BubbleText(const std::string& name) {
        auto* go = Obj(name);
        if (!go || !go->activeInHierarchy()) return "";
        return TextOf(name);
    }
    void Receive(int line) {
        EventAsync(ReceiveNetworkPacketEvent(std::make_shared<ChatMessagePacket>(line)));
        Frame();
    }
    // Counts 60 frames to a second; the extra frame makes up for the truncation, so 1.0 runs 61
    // frames.
    void Seconds(float s) { Frame(static_cast<int>(s * 60.0f) + 1); }
    // Invokes the click handler directly, but refuses an object that is missing, hidden or has no
    // Button. A true result therefore also shows that the button was on screen.
    bool Press(const std::string& name) {
        auto* go = Obj(name);
        if (!go || !go->activeInHierarchy()) return false;
        auto* b = go->GetComponent<engine::Button>();
        if (!b) return false;
        b->onClick.Invoke();
        Frame(2);
        return true;
    }

    std::shared_ptr<SocialUserDetails> details;
    int xp = 100;
    int bet = 100;
    std::vector<UIPopUPEvent> prompts;
    std::vector<std::string> quits;
    // Packet id first, then the number of the chat line.
    std::vector<std::pair<int, int>> sent;
    std::vector<std::shared_ptr<ChatMessage>> lines;
    // Null until LoadMultiplayer has run; the quit test relies on this to load the HUD only once.
    Pavilo::MultiPlayerChildHUD* panel = nullptr;
    Presentation::MultiPlayerChatUI* chat = nullptr;
};

TEST_F(MultiplayerHudTest, TheMultiplayerPartShowsBothPlayers) {
    LoadMultiplayer();
    EXPECT_TRUE(Active("MultiPlayerHud"));
    EXPECT_FALSE(Active("SinglePlayerHud"));
    EXPECT_TRUE(Active("MultiPlayerQuit"));
    EXPECT_FALSE(Active("MultiPlayerQuitConfirmation"));
    EXPECT_EQ(TextOf("nameTxt"), "Rowan Vale");
    EXPECT_EQ(TextOf("opponent_nameTxt"), "Kip Harlow");
    auto* user = Obj("PlayerProfilePic");
    auto* opponent = Obj("OpponentProfilePic");
    ASSERT_TRUE(user && opponent);
    // Both cards have a child called levelTxt, so the search starts from each card instead of
    // using the bare name. The user's level 2 goes with 100 experience from the stats, the
    // opponent's 4 with 350 from the social details.
    EXPECT_EQ(Utils::FindChildGameObject(user->transform(), "levelTxt", true)
                  ->GetComponent<engine::Text>()
                  ->text(),
              "2");
    EXPECT_EQ(Utils::FindChildGameObject(opponent->transform(), "levelTxt", true)
                  ->GetComponent<engine::Text>()
                  ->text(),
              "4");
}

TEST_F(MultiplayerHudTest, QuitAsksWithTheCostOfTheSelectedRoom) {
    struct Case {
        int bet;  // -1: no room answer (a contest match)
        const char* message;
    };
    // The HUD stays loaded across the cases and only the bet changes, so the message has to follow
    // the room's current answer. A bet of 0 must read the same as no room at all.
    for (auto c : {Case{100, "Quitting at this stage will cost you 100 coins"},
                   Case{-1,
                        "Your rewards will not be added to the leaderboard "
                        "on quitting at this "
                        "stage."},
                   Case{0,
                        "Your rewards will not be added to the leaderboard on "
                        "quitting at this "
                        "stage."}}) {
        SCOPED_TRACE(c.bet);
        bet = c.bet;
        prompts.clear();
        quits.clear();
        if (!panel) LoadMultiplayer();
        ASSERT_TRUE(Press("MultiPlayerQuit"));
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].title, "QUIT");
        EXPECT_EQ(prompts[0].message, c.message);
        EXPECT_TRUE(prompts[0].stopUIScreenManagerOnEscape);
        // No leaves the match running; asking again asks again; yes quits directly.
        prompts[0].noEvent();
        Frame(2);
        EXPECT_TRUE(quits.empty());
        ASSERT_TRUE(Press("MultiPlayerQuit"));
        ASSERT_EQ(prompts.size(), 2u);
        prompts[1].yesEvent();
        Frame(2);
        // Comparing the whole list also proves that there was exactly one quit and no plain "Quit"
        // beside it.
        EXPECT_EQ(quits, std::vector<std::string>{
                             std::to_string(static_cast<int>(GameScreenID::HUD)) + ":DirectQuit"});
    }
}

TEST_F(MultiplayerHudTest, BackKeyQuitsUnlessAPopUpTakesIt) {
    LoadMultiplayer();
    BackKey();
    ASSERT_EQ(prompts.size(), 1u);
    // The prompt is open: the next press is the pop-up's, not a second quit.
    UIPopUPDeviceBackButton open;
    open.considerUIPopUpDeviceBackBtn = false;
    EventAsync(open);
    BackKey();
    EXPECT_EQ(prompts.size(), 1u);
    // No event is sent before this press, so the swallowed press itself must have given the back
    // key to the HUD again.
    BackKey();
    EXPECT_EQ(prompts.size(), 2u);
}

TEST_F(MultiplayerHudTest, ChatListsOwnedLinesAndSendsTheirNumbers) {
    LoadMultiplayer();
    auto* content = Obj("ChatListHolderContent");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> items;
    // Looks at each item's own active flag, because the list holder is still closed and hierarchy
    // visibility would depend on it.
    for (auto* t : content->transform()->children())
        if (t->gameObject()->activeSelf()) items.push_back(t->gameObject()->name);
    EXPECT_EQ(items, (std::vector<std::string>{"0", "1", "2", "300"}));
    EXPECT_TRUE(Active("ChatButton"));
    EXPECT_FALSE(Active("ChatListHolder"));
    ASSERT_TRUE(Press("ChatButton"));
    EXPECT_TRUE(Active("ChatListHolder"));

    ASSERT_TRUE(Press("2"));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_FALSE(Active("ChatListHolder"));
    EXPECT_FALSE(Active("ChatButton"));
    EXPECT_EQ(BubbleText("PlayerMsgHolder"), "Line 2");
    // A number above a byte is listed but never sent.
    chat->SendLine(Obj("300"));
    Frame(2);
    EXPECT_EQ(sent.size(), 1u);
    chat->SendLine(Obj("1"));
    Frame(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], std::make_pair(2, 1));  // the counter counted the refused line too
    // The button comes back a while after the last line.
    Seconds(6.5f);
    EXPECT_TRUE(Active("ChatButton"));
}

TEST_F(MultiplayerHudTest, LinesTakeTheirTurnsInTheBubbles) {
    LoadMultiplayer();
    ASSERT_TRUE(Press("ChatButton"));
    ASSERT_TRUE(Press("0"));
    Seconds(1.0f);
    Receive(4);  // a line the user does not own is still read out
    EXPECT_EQ(BubbleText("PlayerMsgHolder"), "Line 0");
    EXPECT_EQ(BubbleText("OpponentMsgHolder"), "");
    Seconds(1.7f);
    EXPECT_EQ(BubbleText("PlayerMsgHolder"), "");
    EXPECT_EQ(BubbleText("OpponentMsgHolder"), "Line 4");
    Seconds(2.7f);
    EXPECT_EQ(BubbleText("OpponentMsgHolder"), "");
    // An unknown number shows an empty line.
    Receive(77);
    // BubbleText would return the same empty string for a hidden bubble, so visibility and text
    // are checked apart.
    EXPECT_TRUE(Active("OpponentMsgHolder"));
    EXPECT_EQ(TextOf("OpponentMsgHolder"), "");
}

}  // namespace cricket::uitest
