// The friend requests panel over the authored lobby: rows only for players met online, the
// right side per request state, answers that remove their row, the counts and messages, and
// the in-game friends copied into the player record.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/ui/social/FriendRequests.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

class FriendRequestsTest : public SocialTest {
protected:
    // The listeners are in place before the menu loads, so events sent while it starts are caught
    // as well. If the panel is missing, the assertion fails in SetUp and the test body does not
    // run, which is why the tests use the pointer without checking it.
    void SetUp() override {
        SocialTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        Listen<Store::GetPlayedWithMultiplayerFriendDetails>(
            [this](Store::GetPlayedWithMultiplayerFriendDetails& e) {
                // With nobody met the callback is not called at all, instead of being given an
                // empty map. Otherwise it gets the address of the fixture's own map, to which Meet
                // can still add players later.
                if (!met.empty() && e.callback) e.callback(&met);
            });
        Listen<GetAllFriendRequestsEvent>([this](GetAllFriendRequestsEvent&) { ++asked; });
        Listen<RespondToFriendRequestEvent>([this](RespondToFriendRequestEvent& e) {
            // Player and decision go into one string, such as G1:accept, so a single comparison
            // checks who was answered, how, in what order and how many times.
            answers.push_back(e.friendId + (e.isAccept ? ":accept" : ":reject"));
        });
        Listen<SendFriendRequestEvent>(
            [this](SendFriendRequestEvent& e) { answers.push_back(e.friendId + ":send"); });
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        panel = engine::FindObjectOfType<FriendRequests>(true);
        ASSERT_NE(panel, nullptr);
    }
    // Experience is passed as text; the default of 150 shows as level 2.
    void Meet(const std::string& id, const std::string& name, const std::string& url = "http://",
              const std::string& xp = "150") {
        met[id] = {id, name, url, xp};
    }
    // Opens the lobby's panel as its button does, then delivers the server's lists.
    void Open() {
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::Multiplayer), UIScreenEventType::Switch));
        Frame(30);
        social_panel = Utils::FindChildGameObject(panel->transform(), "AllFriendRequests", true);
        ASSERT_NE(social_panel, nullptr);
        social_panel->SetActive(true);
        Frame(2);
    }
    // Both lists travel in one event whichever tab is open, and the two frames after it give the
    // panel time to rebuild its rows.
    void Answer(std::vector<FriendRequestInfo> received, std::vector<FriendRequestInfo> sent) {
        auto e = std::make_shared<ResponseToAllFriendRequest>();
        e->friendIdsreceived = std::move(received);
        e->friendIdssent = std::move(sent);
        EventSync(e);
        Frame(2);
    }
    void Tab(const char* name) {
        auto* t = Utils::FindChildGameObject(panel->transform(), name, true)
                      ->GetComponent<engine::Toggle>();
        t->SetIsOn(true);
        Frame(2);
    }
    // Inactive children are left out, so a row that the panel has only hidden counts as gone. The
    // order is that of the children, and the tests rely on it when they pick a row by index.
    std::vector<engine::GameObject*> Rows() const {
        std::vector<engine::GameObject*> out;
        auto* c = panel->friendRequestContent->transform();
        for (int i = 0; i < c->childCount(); ++i)
            if (c->GetChild(i)->gameObject()->activeSelf())
                out.push_back(c->GetChild(i)->gameObject());
        return out;
    }
    static engine::GameObject* In(engine::GameObject* row, const char* name) {
        return Utils::FindChildGameObject(row->transform(), name, true);
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* t = go->GetComponent<engine::Text>();
        if (!t) t = go->GetComponentInChildren<engine::Text>(true);
        return t ? t->text() : "";
    }
    // A hidden message panel reads as empty, so text left over from an earlier list is not taken
    // for a message on show.
    std::string Message() const {
        auto* p = Utils::FindChildGameObject(panel->transform(), "EmptyListMessagePanel", true);
        return p->activeInHierarchy() ? TextOf(p) : "";
    }
    FriendRequests::OpponentMap met;
    int asked = 0;
    std::vector<std::string> answers;
    engine::GameObject* ui = nullptr;
    engine::GameObject* social_panel = nullptr;
    FriendRequests* panel = nullptr;
};

TEST_F(FriendRequestsTest, AReceivedPendingRequestIsAcceptedOnceAndItsRowGoes) {
    Meet("G1", "Ann");
    Open();
    Answer({{"G1", "pending"}, {"G9", "pending"}}, {});
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);  // G9 never met: no row
    EXPECT_EQ(rows[0]->name, "G1");
    EXPECT_EQ(TextOf(In(rows[0], "NameOfUser")), "Ann");
    EXPECT_EQ(TextOf(In(rows[0], "LevelOfThePlayer")), "Level\n2");
    EXPECT_TRUE(In(rows[0], "AcceptAndDecline")->activeSelf());
    EXPECT_TRUE(In(rows[0], "Decline")->activeSelf());
    EXPECT_FALSE(In(rows[0], "Decision")->activeSelf());
    In(rows[0], "Accept")->GetComponent<engine::Button>()->Press();
    Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"G1:accept"});
    EXPECT_TRUE(Rows().empty());
}

TEST_F(FriendRequestsTest, RowsFollowTheRequestStateAndCountTheAccepted) {
    Meet("G1", "Ann");
    Meet("G2", "Bob");
    Meet("G3", "Cy");
    Open();
    Answer({{"G1", "reject"}}, {});
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // A request that was turned down can still be accepted: the button stays with another label,
    // Decline is gone, and the press sends the same accept answer as for a pending request.
    EXPECT_EQ(TextOf(In(rows[0], "Accept")), "Give him a chance at being a friend?");
    EXPECT_FALSE(In(rows[0], "Decline")->activeSelf());
    In(rows[0], "Accept")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(answers, std::vector<std::string>{"G1:accept"});

    Tab("RequestSent");
    Answer({}, {{"G2", "accept"}, {"G3", "accept"}, {"G1", "pending"}});
    rows = Rows();
    // Rows keep the order of the sent list, G2, G3, G1, so index 2 is the pending one. The friend
    // count takes only the two accepted requests.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(In(rows[0], "Decision")), "ACCEPTED");
    EXPECT_EQ(TextOf(In(rows[2], "Decision")), "PENDING");
    EXPECT_EQ(panel->onlineGameFriends->text(), "2");
}

TEST_F(FriendRequestsTest, MessagesWithNobodyMetAndAHistoryOfTwentyRows) {
    Open();
    Answer({{"G9", "pending"}}, {});
    // The list did hold an entry, but G9 was never met and gets no row, so the panel counts as
    // empty and shows its message.
    EXPECT_EQ(Message(), "No friend requests.");
    Tab("MatchesHistory");
    Answer({}, {});
    EXPECT_EQ(Message(), "No History");

    // The ids run from G100 to G124. All have three digits, so sorting them as text gives the same
    // order as sorting by number, and G100 and G101 are the first two rows.
    for (int i = 0; i < 25; ++i) Meet("G" + std::to_string(100 + i), "P" + std::to_string(i));
    // The history tab is already selected, so the test goes to another tab and back to select it
    // anew now that there are players.
    Tab("RequestReceived");
    Tab("MatchesHistory");
    Answer({{"G100", "pending"}}, {});
    auto rows = Rows();
    // 25 players were met, so the history leaves out five of them.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(In(rows[0], "Decline")->activeSelf());  // G100's pending request
    EXPECT_EQ(TextOf(In(rows[1], "Accept")), "Send a friend Request?");
    // G101 has no request in either direction, so the button that accepts in G100's row sends a
    // new request here.
    In(rows[1], "Accept")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(answers, std::vector<std::string>{"G101:send"});
}

TEST_F(FriendRequestsTest, RequestIdsJoinTheInGameFriendsExceptSentRejections) {
    Open();
    Answer({{"G1", "pending"}}, {{"G2", "pending"}, {"G3", "reject"}});
    // Nobody was met in this test, so these ids reach the player's record without having a row on
    // the panel. G3 is left out because the request sent to it was rejected.
    EXPECT_EQ(me->inGameFriendsList, (std::vector<std::string>{"G1", "G2"}));
    Answer({{"G1", "accept"}, {"G4", "pending"}}, {});
    // A new answer adds to the list and does not replace it: G1 is not entered twice, G2 stays
    // although the second answer doesn't mention it, and G4 goes to the end.
    EXPECT_EQ(me->inGameFriendsList, (std::vector<std::string>{"G1", "G2", "G4"}));
}

TEST_F(FriendRequestsTest, HostileListsAreCutAndBadEntriesRefused) {
    // The name is 1,048,576 characters long and the experience is not a number.
    Meet("G1", std::string(1 << 20, 'n'), "http://127.0.0.1:1/p.png", "lots");
    Open();
    std::vector<FriendRequestInfo> flood;
    for (int i = 0; i < 10000; ++i) flood.push_back({"U" + std::to_string(i), "pending"});
    flood.insert(flood.begin(), {"G1", "maybe"});
    // Inserted last, so this id is the very first entry and G1 the second. Both stand ahead of the
    // 10000 others, so cutting the end off the list can't be what keeps the odd id out.
    flood.insert(flood.begin(), {"../../x", "pending"});
    Answer(flood, {});
    EXPECT_LE(me->inGameFriendsList.size(), 500u);
    EXPECT_EQ(std::count(me->inGameFriendsList.begin(), me->inGameFriendsList.end(), "../../x"), 0);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);  // G1, unknown status: Accept and Decline
    // The long name is cut to 64 characters, not refused, and the row is still shown.
    EXPECT_EQ(TextOf(In(rows[0], "NameOfUser")).size(), 64u);
    // Experience that can't be read as a number gives the lowest level, 1.
    EXPECT_EQ(TextOf(In(rows[0], "LevelOfThePlayer")), "Level\n1");
}

}  // namespace cricket::uitest
