// The result panel of a real-time match: the outcome layouts, the claim, the
// rematch in its orders of requests and answers, the opponent's absence and the
// friend requests.
#include <algorithm>

#include "game/content/RewardInfo.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/ui/framework/SmallWidgets.h"
#include "game/ui/ingame/GameOverUI.h"
#include "game/ui/ingame/MultiplayerResultScreen.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::Data::TeamInfo::GetTeamName;
using GameEvents::Data::TeamInfo::GetTeamPlayerIDs;

// Finishes a real-time match and then plays the opponent's side of what can follow on the result
// panel. SetUp answers the panel's questions from the fixture's fields and records what it sends
// in vectors, which the tests compare. Finish brings the panel up with a given outcome; after that
// OpponentAsks and Answer post the opponent's events while clicks stand for the user. The fields
// details, coins and opponentThere have to be set before Finish, because the panel builds itself
// from them.
class MultiplayerResultTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        scope = "Multiplayer";
        details = std::make_shared<SocialUserDetails>();
        details->userid = "me-1";
        details->name = "Rowan Vale";
        details->url = "http://me";
        details->opponentID = "opp-9";
        details->opponetName = "Kip Harlow";
        // These ids differ from the 21 to 31 that GetTeamPlayerIDs answers with, so a test can
        // tell which list went out: a request carries these, the reply to a request the others.
        details->teamPlayers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        Listen<MySocialDetailsEvent>([this](MySocialDetailsEvent& e) {
            if (e.callback) e.callback(details);
        });
        Listen<RewardDataEvent>([](RewardDataEvent& e) {
            auto r = std::make_shared<RewardValData>();
            if (e.callback) e.callback(r, e.gameMode);
        });
        Listen<GetSelectedRoomData>([](GetSelectedRoomData& e) {
            auto room = std::make_shared<LobbyRoomData>();
            // The bet is what a rematch costs and what the requests carry; the 500 below it
            // appears on the winner's claim.
            room->betAmount = 250;
            room->rewardAmount = 500;
            if (e.callback) e.callback(room);
        });
        Listen<GetUserStatsEvent>([this](GetUserStatsEvent& e) {
            // Writes and events without a list are not answered.
            if (!e.IsGetEvent() || !e.KeyPairs()) return;
            for (auto& p : *e.KeyPairs()) p.val = p.key == UserStats::Coins ? coins : 0;
            e.Callback()(*e.KeyPairs());
        });
        Listen<GetTeamPlayerIDs>([](GetTeamPlayerIDs& e) {
            // The callback gets the address of a local list, valid only during the call.
            std::vector<int> ids{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
            if (e.callBack) e.callBack(&ids);
        });
        Listen<GetTeamName>([](GetTeamName& e) {
            if (e.callBack) e.callBack("Harbour XI");
        });
        Listen<UserProfileRewardEvent>([this](UserProfileRewardEvent& e) {
            // Gains and payments land in the same list: a claim adds the reward, a rematch adds
            // -250. An event without reward data counts as 0.
            credits.push_back(e.rewardData ? e.rewardData->Get(RewardType::SoftCurrency) : 0);
        });
        // The whole event is copied, so its fields can still be checked after it has been handled.
        Listen<SendGameRequest>([this](SendGameRequest& e) { requests.push_back(e); });
        Listen<RespondFriendGame>([this](RespondFriendGame& e) { responses.push_back(e); });
        Listen<LoadSceneEvent>([this](LoadSceneEvent& e) { loads.push_back(e.sceneName); });
        Listen<SendFriendRequestEvent>(
            [this](SendFriendRequestEvent& e) { friendRequests.push_back(e.friendId); });
        Listen<RespondToFriendRequestEvent>([this](RespondToFriendRequestEvent& e) {
            friendAnswers.push_back(e.friendId + (e.isAccept ? ":yes" : ":no"));
        });
    }
    // The match ends and its result shows; the connection watchdog of the match canvas answers
    // whether the opponent is still there.
    void Finish(bool won, bool draw) {
        // The vectors belong to the fixture and outlast a repeated TearDown and SetUp, so they are
        // emptied for every finish.
        credits.clear();
        requests.clear();
        responses.clear();
        loads.clear();
        friendRequests.clear();
        friendAnswers.clear();
        SetMode(GameMode::RealTimeMultiplayer);
        ASSERT_NE(LoadMatchUI(), nullptr);
        Frame(2);
        // The disconnection is announced before the result, so the panel meets an absent opponent
        // from the moment it opens.
        if (!opponentThere) {
            EventAsync(OpponentStatusEvent(OpponentStatus::Disconnected));
            Frame(2);
        }
        auto result = std::make_shared<CricketMatchCompleted>();
        result->isUserWon = won;
        // The two flags are independent: a draw can arrive with the won flag set, and
        // OutcomeLayouts covers that.
        result->isDraw = draw;
        InGameEvents::MatchCompletedEvent e;
        e.matchCompletedData = result;
        EventAsync(e);
        Frame(2);
        SubState(InGameStateType::UI, 1);
        Frame(3);
        // A missing object leaves panel null, which the assertion below reports instead of
        // crashing here.
        panel = Obj("Multiplayer")
                    ? Obj("Multiplayer")->GetComponent<Pavilo::MultiplayerResultScreen>()
                    : nullptr;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Active("Multiplayer"));
    }
    engine::Button* Rematch() {
        auto* go = Obj("Rematch");
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    std::string RematchLabel() { return Text("Rematch"); }
    // The x scale stands for the whole, on the footing that a panel grows evenly.
    float Scale(const std::string& name) { return Obj(name)->transform()->localScale().x; }
    // The sender defaults to the opponent of this match; other ids show that strangers are
    // ignored.
    void OpponentAsks(const std::string& from = "opp-9") {
        GameRequestFromFriend e;
        e.friendID = from;
        EventAsync(e);
        Frame(2);
    }
    void Answer(FriendGameResponse r, const std::string& from = "opp-9") {
        GameResponseFromFriend e;
        e.friendId = from;
        e.friendResponse = r;
        EventAsync(e);
        Frame(2);
    }

    std::shared_ptr<SocialUserDetails> details;
    Pavilo::MultiplayerResultScreen* panel = nullptr;
    int coins = 1000;
    bool opponentThere = true;
    std::vector<int> credits;
    std::vector<SendGameRequest> requests;
    std::vector<RespondFriendGame> responses;
    std::vector<std::string> loads, friendRequests, friendAnswers;
};

TEST_F(MultiplayerResultTest, OutcomeLayouts) {
    struct Case {
        const char* name;
        bool won, draw;
        const char* result;
        bool userRibbon, opponentRibbon, drawPanel, opponentCoins, claim;
        float userScale, opponentScale;
    };
    // The winner's panel grows to 1.5 and carries the ribbon. A draw has neither, even with the
    // won flag set, but can still be claimed; only a loss has no claim button.
    const Case cases[] = {
        {"won", true, false, "You won the match !", true, false, false, false, true, 1.5f, 1.0f},
        {"lost", false, false, "You lost the match !", false, true, false, true, false, 1.0f, 1.5f},
        {"draw", false, true, "Match draw", false, false, true, false, true, 1.0f, 1.0f},
        {"draw with the won flag", true, true, "Match draw", false, false, true, false, true, 1.0f,
         1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each outcome, so no ribbon or scale carries over from the one before.
        TearDown();
        SetUp();
        Finish(c.won, c.draw);
        EXPECT_EQ(Text("resultText"), c.result);
        EXPECT_EQ(Text("userName"), "Rowan Vale");
        EXPECT_EQ(Text("opponentName"), "Kip Harlow");
        EXPECT_EQ(Active("userRibbon"), c.userRibbon);
        EXPECT_EQ(Active("opponentRibbon"), c.opponentRibbon);
        EXPECT_EQ(Active("drawPanel"), c.drawPanel);
        EXPECT_EQ(Active("opponentCoinPanel"), c.opponentCoins);
        EXPECT_FALSE(Active("userCoinPanel"));
        EXPECT_EQ(Active("claimBtn"), c.claim);
        EXPECT_FLOAT_EQ(Scale("userPanel"), c.userScale);
        EXPECT_FLOAT_EQ(Scale("opponentPanel"), c.opponentScale);
        // The amount is the game-over screen's reward.
        auto* gameOver = Obj("Multiplayer")->GetComponentInParent<Pavilo::GameOverUI>();
        ASSERT_TRUE(gameOver && gameOver->rewardData);
        const int reward = gameOver->rewardData->Get(RewardType::SoftCurrency);
        // The amount stands on the user's side after a win or a draw and on the opponent's after a
        // loss.
        EXPECT_EQ(Text(c.won || c.draw ? "userReward" : "opponentReward"), std::to_string(reward));
        if (c.claim) {
            // A win is labelled with the room's 500, a draw with the screen's own reward.
            EXPECT_EQ(Text("claimAmountText"), c.draw ? std::to_string(reward) : "500");
            ASSERT_TRUE(Click("claimBtn"));
            // One click gives one credit, and the button locks so that a second cannot follow.
            EXPECT_EQ(credits, std::vector<int>{reward});
            EXPECT_FALSE(Obj("claimBtn")->GetComponent<engine::Button>()->IsInteractable());
        }
    }
}

// The user asks first, the opponent's own request then crosses it, and the acceptance comes last.
TEST_F(MultiplayerResultTest, RematchAskedFirstThenAccepted) {
    Finish(true, false);
    ASSERT_TRUE(Rematch()->IsInteractable());
    ASSERT_TRUE(Click("Rematch"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].friendID, "opp-9");
    EXPECT_EQ(requests[0].bet, 250);
    EXPECT_EQ(requests[0].myName, "Rowan Vale");
    EXPECT_EQ(requests[0].myUrl, "http://me");
    EXPECT_EQ(requests[0].teamPlayers, details->teamPlayers);
    EXPECT_FALSE(requests[0].isContest);
    EXPECT_EQ(RematchLabel(), "WAITING..");
    // Locked while waiting, so the request cannot be sent twice.
    EXPECT_FALSE(Rematch()->IsInteractable());
    // The requests crossed: the opponent's arrives while this side waits.
    OpponentAsks();
    // The user has already asked, so the crossing request is accepted without another click.
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].accept);
    EXPECT_EQ(responses[0].friendId, "opp-9");
    EXPECT_EQ(responses[0].bet, 250);
    EXPECT_EQ(responses[0].teamIndex, 13);
    // Only the opponent's first acceptance starts the match and takes the bet.
    Answer(FriendGameResponse::Accepted, "stranger");
    EXPECT_TRUE(loads.empty());
    Answer(FriendGameResponse::Accepted);
    // A repeated acceptance must change nothing: one scene load and one payment are expected
    // below.
    Answer(FriendGameResponse::Accepted);
    EXPECT_EQ(loads, std::vector<std::string>{"Game"});
    // The bet is counted and the list not compared as a whole, so other credits in it do not
    // matter.
    EXPECT_EQ(std::count(credits.begin(), credits.end(), -250), 1) << "the bet is taken once";
}

// The opponent's request turns the button into an answer, which the user can give only with enough
// coins.
TEST_F(MultiplayerResultTest, OpponentAsksFirst) {
    struct Case {
        int coins;
        bool interactable;
    };
    // Against a bet of 250, 1000 coins leave the button usable and 100 lock it.
    for (auto c : {Case{1000, true}, Case{100, false}}) {
        SCOPED_TRACE(c.coins);
        TearDown();
        SetUp();
        coins = c.coins;
        Finish(false, false);
        // A request from anyone but this match's opponent must leave the label alone.
        OpponentAsks("someone-else");
        EXPECT_NE(RematchLabel(), "REMATCH RECEIVED");
        OpponentAsks();
        EXPECT_EQ(RematchLabel(), "REMATCH RECEIVED");
        auto* pulse = Obj("Rematch")->GetComponent<SizeAnim1>();
        ASSERT_NE(pulse, nullptr);
        EXPECT_TRUE(pulse->enabled());
        EXPECT_EQ(Rematch()->IsInteractable(), c.interactable);
        // With too few coins there is nothing to click, so that case ends here.
        if (!c.interactable) continue;
        ASSERT_TRUE(Click("Rematch"));
        // The click answers the waiting request and does not send a new one.
        EXPECT_TRUE(requests.empty());
        ASSERT_EQ(responses.size(), 1u);
        EXPECT_EQ(responses[0].teamName, "Harbour XI");
        EXPECT_EQ(responses[0].teamPlayers,
                  (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
        EXPECT_EQ(RematchLabel(), "STARTING MATCH");
    }
}

TEST_F(MultiplayerResultTest, AnAbsentOrDepartingOpponentClosesTheRematch) {
    // First the opponent is gone before the result shows; the second half has the opponent leave
    // while a rematch request is open.
    opponentThere = false;
    Finish(true, false);
    EXPECT_FALSE(Rematch()->IsInteractable());
    EXPECT_EQ(RematchLabel(), "OPPONENT LEFT");

    TearDown();
    SetUp();
    opponentThere = true;
    Finish(true, false);
    ASSERT_TRUE(Click("Rematch"));
    // Emptied so that the list holds only the alert about the departure.
    popups.clear();
    EventAsync(OpponentStatusEvent(OpponentStatus::Disconnected));
    Frame(2);
    EXPECT_EQ(RematchLabel(), "OPPONENT LEFT");
    EXPECT_EQ(popups, std::vector<std::string>{"Alert|OPPONENT LEFT"});
    EventAsync(OpponentStatusEvent(OpponentStatus::Reconnected));
    Frame(2);
    // A reconnection opens the button again, although a request had been sent before the break.
    EXPECT_TRUE(Rematch()->IsInteractable());
    // A refusal closes it too.
    Answer(FriendGameResponse::Rejected);
    EXPECT_EQ(RematchLabel(), "OPPONENT LEFT");
    EXPECT_FALSE(Rematch()->IsInteractable());
    EXPECT_TRUE(loads.empty());
}

TEST_F(MultiplayerResultTest, FriendRequestsFromTheOpponent) {
    Finish(true, false);
    EXPECT_TRUE(Active("addFriendButton"));  // the opponent is not among the player's friends
    // Requests with no sender or with the user's own id must not open the panel.
    for (const char* ignored : {"", "me-1"}) {
        EventAsync(FriendRequestFromFriend(ignored));
        Frame();
        EXPECT_FALSE(Active("friendRequestReceivedPanel"));
    }
    EventAsync(FriendRequestFromFriend("opp-9"));
    Frame();
    EXPECT_TRUE(Active("friendRequestReceivedPanel"));
    // The notice closes by itself; 3.2 s is just past its time.
    Seconds(3.2f);
    EXPECT_FALSE(Active("friendRequestReceivedPanel"));
    // Adding the opponent accepts its request and sends one of this player's own.
    ASSERT_TRUE(Click("addFriendButton"));
    EXPECT_EQ(friendAnswers, std::vector<std::string>{"opp-9:yes"});
    EXPECT_EQ(friendRequests, std::vector<std::string>{"opp-9"});
    // The button locks after one use, so the request goes out once.
    EXPECT_FALSE(Obj("addFriendButton")->GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(MultiplayerResultTest, AFriendOpponentGetsNoAddFriendButton) {
    // The handler hands out this same object, so the change counts as long as it is made before
    // Finish.
    details->inGameFriendsList = {"opp-9"};
    Finish(false, false);
    EXPECT_FALSE(Active("addFriendButton"));
}

}  // namespace cricket::uitest
