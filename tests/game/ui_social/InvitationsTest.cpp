// The invitations pop-up over the authored menu: first in, first out, one at a time, the 5 s
// rejection, the coins check on the friends' room and the server's verdicts.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/SaveManager.h"
#include "game/ui/social/FriendInvitePopUp.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

using namespace GameEvents::NetworkEvents;

// Drives the invitation pop-up inside the loaded menu with events. Invite() sends a request in,
// the Accept and Reject buttons are pressed, and the replies the pop-up sends out are collected in
// answers. A reply to a press is queued, so a frame must pass before it can be read. Invitations
// wait in line: a rejection or a timeout brings up the next one, while an acceptance holds the
// line until Verdict() delivers the server's word. Time is counted in frames, 60 to the second.
class InvitationTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        Listen<RespondFriendGame>([this](RespondFriendGame& e) { answers.push_back(e); });
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        popup = engine::FindObjectOfType<FriendInvitePopUp>(true);
        ASSERT_NE(popup, nullptr);
        panel = engine::UITestDriver::Find("FriendPopUpInvite", true);
        ASSERT_NE(panel, nullptr);
        coins = 1000;
    }
    void Invite(const std::string& id, const std::string& name) {
        auto e = std::make_shared<GameRequestFromFriend>();
        e->friendID = id;
        e->friendName = name;
        e->bet = 100;
        e->friendXP = 350;
        e->friendUrl = "http://127.0.0.1:1/p.png";
        e->friendTeam = 12;
        e->friendTeamName = "THE " + name;
        // Twelve ids, one more than is kept on acceptance: the accept test below expects 201 to
        // 211 and no 212.
        e->friendPlayers =
            std::vector<int>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
        EventSync(e);
    }
    // A hidden panel reads as an empty string, so one comparison covers both whether the pop-up is
    // visible and whose invitation it shows.
    std::string Shown() const {
        if (!panel->activeInHierarchy()) return "";
        auto* t = engine::UITestDriver::Find("PlayerName", true)->GetComponent<engine::Text>();
        return t->text();
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on to its next
    // line.
    void Press(const char* name) {
        auto* go = engine::UITestDriver::Find(name, false);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting down. 4.8 s gives 288 frames and
    // 0.3 s gives 18, together 306, just past the 300 frames of five seconds.
    void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }
    void Verdict(FriendGameResponse r) {
        auto e = std::make_shared<GameResponseFromFriend>();
        e->friendResponse = r;
        EventSync(e);
        Frame();
    }
    std::vector<RespondFriendGame> answers;
    engine::GameObject* ui = nullptr;
    engine::GameObject* panel = nullptr;
    FriendInvitePopUp* popup = nullptr;
};

TEST_F(InvitationTest, TwoInvitationsOfOneFrameShowOneAfterTheOther) {
    // Both requests arrive before any frame runs, so the pop-up has to keep the second while it
    // shows the first.
    Invite("G1", "Ann");
    Invite("G2", "Bob");
    Frame(2);
    EXPECT_EQ(Shown(), "Ann");
    Press("Reject");
    ASSERT_EQ(answers.size(), 0u);  // queued
    Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].friendId, "G1");
    EXPECT_FALSE(answers[0].accept);
    EXPECT_EQ(Shown(), "Bob");
}

TEST_F(InvitationTest, AnUnansweredInvitationIsRejectedAfterFiveSecondsAndTheNextGetsItsOwnFive) {
    Invite("G1", "Ann");
    Invite("G2", "Bob");
    Frame(2);
    Seconds(4.8f);
    EXPECT_TRUE(answers.empty());
    Seconds(0.3f);
    ASSERT_EQ(answers.size(), 1u);
    // A timeout sends zero for bet and XP although the invitation named 100 and 350.
    EXPECT_EQ(answers[0].bet, 0);
    EXPECT_EQ(answers[0].xp, 0);
    EXPECT_EQ(answers[0].teamIndex, 13);
    Frame(2);
    EXPECT_EQ(Shown(), "Bob");
    // Bob is rejected with about three of his five seconds left. Were his timer to run on, it
    // would fire during Cy's 4.8 seconds and bring the count to 3 too early.
    Seconds(2);
    Press("Reject");
    Invite("G3", "Cy");
    Frame(3);
    EXPECT_EQ(Shown(), "Cy");
    Seconds(4.8f);
    EXPECT_EQ(answers.size(), 2u);
    Seconds(0.3f);
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(InvitationTest, TooFewCoinsKeepsTheInvitationUntilRejectedOnce) {
    coins = 50;
    Invite("G1", "Ann");
    Frame(2);
    Press("Accept");
    Frame();
    // With 50 coins against a bet of 100 the press yields a message and no reply, and the
    // invitation stays on screen.
    EXPECT_EQ(popups, std::vector<std::string>{"OOPS!|100 COINS ARE REQUIRED TO PLACE BET."});
    EXPECT_EQ(Shown(), "Ann");
    EXPECT_TRUE(answers.empty());
    Seconds(6);  // accepted once: no rejection on its behalf
    EXPECT_TRUE(answers.empty());
    Press("Reject");
    Frame(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].accept);
    EXPECT_EQ(Shown(), "");
}

TEST_F(InvitationTest, AcceptingWithExactlyTheBetAnswersOnceAndMakesTheInviterTheOpponent) {
    // Exactly the bet is enough: 100 coins pass where 50 were refused in the test before.
    coins = 100;
    Invite("G1", "Ann");
    Invite("G2", "Bob");
    Frame(2);
    Press("Accept");
    Frame(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].accept);
    EXPECT_EQ(answers[0].friendId, "G1");
    EXPECT_EQ(answers[0].bet, 100);
    EXPECT_EQ(answers[0].teamIndex, 13);
    EXPECT_EQ(answers[0].teamName, "Guest Ada");
    EXPECT_EQ(answers[0].teamPlayers, me->teamPlayers);
    EXPECT_EQ(selectedRoom, 0);
    EXPECT_EQ(me->opponentID, "G1");
    EXPECT_EQ(me->opponetName, "Ann");
    EXPECT_EQ(me->opponentXP, 350);
    EXPECT_FALSE(me->isOpponentBot);
    EXPECT_EQ(me->opponentTeamPlayers,
              (std::vector<int>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}));
    // The inviter's squad is also saved, its ids joined by dashes and cut to the same eleven as
    // opponentTeamPlayers.
    EXPECT_EQ(SaveManager::GetString("teamSquadCust13", ""),
              "201-202-203-204-205-206-207-208-209-210-211");
    EXPECT_EQ(Shown(), "");  // the next waits for the server's verdict
    // Six seconds is past the limit, so a count still at 1 shows that accepting stopped Ann's
    // timer and that Bob, still hidden, is not being timed.
    Seconds(6);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(InvitationTest, VerdictsOtherThanAcceptedSayWhyAndLetTheNextShow) {
    const std::pair<FriendGameResponse, const char*> table[] = {
        {FriendGameResponse::None, "OOPS!|An Error has occured."},
        {FriendGameResponse::Rejected, "OOPS!|User has Rejected"},
        {FriendGameResponse::NotAvailable, "OOPS!|User is NotAvailable now."},
        {FriendGameResponse::Ingame, "OOPS!|User is already Ingame"},
    };
    for (auto [r, text] : table) {
        // Cleared on each round so that the comparison proves one message per verdict rather than
        // a growing list.
        popups.clear();
        Verdict(r);
        EXPECT_EQ(popups, std::vector<std::string>{text});
    }
    popups.clear();
    Verdict(FriendGameResponse::Accepted);
    EXPECT_TRUE(popups.empty());

    Invite("G1", "Ann");
    Invite("G2", "Bob");
    Frame(2);
    Press("Accept");
    Frame(2);
    EXPECT_EQ(Shown(), "");
    // A refusal after the acceptance frees the line, and Bob, held back since Ann was accepted,
    // comes up.
    Verdict(FriendGameResponse::NotAvailable);
    Frame();
    EXPECT_EQ(Shown(), "Bob");
}

TEST_F(InvitationTest, AHugeNameIsCutForDisplay) {
    Invite("G1", std::string(1 << 20, 'x'));
    Frame(2);
    // The same limit as in the friends list: 1,048,576 characters become 64.
    EXPECT_EQ(Shown().size(), 64u);
}

}  // namespace cricket::uitest
