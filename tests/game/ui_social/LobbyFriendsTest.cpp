// The lobby's friend features over the authored lobby: the lists with their markers and counts,
// the user search, invitations into the friends' room.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"
#include "game/ui/online/MultiPlayerUI.h"
#include "game/ui/social/LobbyFriends.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

// Opens the multiplayer lobby in the loaded menu and tests its friend lists, user search and
// invitations. LobbyFriends and MultiPlayerUI sit on one object and are used together: the search
// bar and the coins belong to the lobby, the row containers to the friends component. Server data
// enters through List() and Found(), and what the lobby sends out is recorded in searches and
// invites. Each helper runs two frames after its event or press, so rows and texts can be read
// directly afterwards.
class LobbyFriendsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        Listen<SearchUserEvent>([this](SearchUserEvent& e) {
            // One string per request, the mode number, a colon, then the ids as sent, so a single
            // comparison checks both parts.
            searches.push_back(std::to_string(static_cast<int>(e.searchMode)) + ":" + e.userId);
        });
        Listen<SendGameRequest>([this](SendGameRequest& e) { invites.push_back(e); });
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::Multiplayer), UIScreenEventType::Switch));
        // The switch to the lobby is queued, so frames have to run before its objects are looked
        // up.
        Frame(30);
        friends = engine::FindObjectOfType<LobbyFriends>(true);
        ASSERT_NE(friends, nullptr);
        lobby = friends->GetComponent<Pavilo::MultiPlayerUI>();
        ASSERT_NE(lobby, nullptr);
        // The bet check reads this balance on the lobby. 1000 covers the bet of 100, and the
        // invitation test lowers it to reach the limit.
        lobby->userCoin = 1000;
    }
    static ActiveUserInfo User(const std::string& id, const std::string& name, int status) {
        ActiveUserInfo u;
        u.Id = id;
        u.name = name;
        u.level = 150;
        u.url = "http://";
        u.status = status;
        return u;
    }
    void List(bool inGameFriends, std::vector<ActiveUserInfo> users) {
        auto e = std::make_shared<OnlineUsersResponseEvent>(inGameFriends);
        e->activeUsers = std::move(users);
        EventSync(e);
        Frame(2);
    }
    // Sends results of an ordinary search. Replies to a look-up of a nameless friend carry another
    // mode and are sent directly by the test that needs them.
    void Found(std::vector<FoundUserData> users) {
        EventSync(std::make_shared<RespondToSearchUserEvent>(std::move(users), SearchMode::Search));
        Frame(2);
    }
    // The level is text, so a test can pass one that is not a number.
    static FoundUserData Hit(const std::string& id, const std::string& name,
                             const std::string& level = "120") {
        FoundUserData f;
        f.userId = id;
        f.userName = name;
        f.level = level;
        f.url = "http://";
        return f;
    }
    // Looks at direct children only. A button inside the row carries the same id as the row, so a
    // deeper search by name could return the button. The first match wins, whether it is active or
    // not.
    engine::GameObject* Row(engine::GameObject* container, const std::string& id) {
        auto* c = container->transform();
        for (int i = 0; i < c->childCount(); ++i)
            if (c->GetChild(i)->gameObject()->name == id) return c->GetChild(i)->gameObject();
        return nullptr;
    }
    // A child that does not exist counts as not shown, so a false result does not prove that the
    // marker is there.
    static bool Shown(engine::GameObject* row, const char* child) {
        auto* go = Utils::FindChildGameObject(row->transform(), child, true);
        return go && go->activeSelf();
    }
    // "?" stands for a missing object or text, which fails the comparison with a readable value
    // instead of dereferencing null.
    std::string TextOf(const char* name) {
        auto* go = Utils::FindChildGameObject(lobby->transform(), name, true);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "?";
    }
    void Search(const std::string& text) {
        lobby->searchBar->SetText(text);
        Utils::FindChildGameObject(lobby->transform(), "SearchButton", true)
            ->GetComponent<engine::Button>()
            ->Press();
        Frame(2);
    }
    std::vector<std::string> searches;
    std::vector<SendGameRequest> invites;
    engine::GameObject* ui = nullptr;
    LobbyFriends* friends = nullptr;
    Pavilo::MultiPlayerUI* lobby = nullptr;
};

TEST_F(LobbyFriendsTest, InGameFriendsShowTheirMarkersAndCounts) {
    List(true, {User("G1", "Ann", 3), User("G2", "Bob", 0)});
    auto* ann = Row(friends->UserDetailsContent, "G1");
    auto* bob = Row(friends->UserDetailsContent, "G2");
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(bob, nullptr);
    EXPECT_TRUE(Shown(ann, "InMatchText"));
    EXPECT_FALSE(Shown(ann, "Offline"));
    EXPECT_TRUE(Shown(bob, "Offline"));
    // Status 3, in a match, counts as online and status 0 does not: one of two.
    EXPECT_EQ(TextOf("OnlineGF"), "1");
    EXPECT_EQ(TextOf("TotalGF"), "2");
    EXPECT_EQ(me->inGameFriendsList, (std::vector<std::string>{"G1", "G2"}));
}

TEST_F(LobbyFriendsTest, EmptyListsSayWhoIsMissingAndNamelessFriendsAreLookedUp) {
    List(true, {});
    EXPECT_EQ(TextOf("NoFriendsPanel"), "No Friends online.");
    List(false, {});
    EXPECT_EQ(TextOf("NoFriendsPanel"), "No Friends.");
    // A friend the server lists without a name is looked up once, and shown offline.
    List(true, {User("G7", "", 0)});
    // The look-up has mode number 2 and a comma after the id, whereas the user search in the next
    // test sends mode 1 and the bare id.
    ASSERT_EQ(searches, std::vector<std::string>{"2:G7,"});
    // This reply still has no name. The count staying at 1 shows that such an answer does not
    // start an endless round of look-ups.
    EventSync(std::make_shared<RespondToSearchUserEvent>(std::vector<FoundUserData>{Hit("G7", "")},
                                                         SearchMode::OfflineFriend));
    Frame(2);
    EXPECT_EQ(searches.size(), 1u);  // a name still missing asks no second look-up
    EventSync(std::make_shared<RespondToSearchUserEvent>(
        std::vector<FoundUserData>{Hit("G7", "Gus")}, SearchMode::OfflineFriend));
    Frame(2);
    // Counted by hand because Row() stops at its first match and could not reveal a second visible
    // row for G7.
    int shown = 0;
    auto* c = friends->UserDetailsContent->transform();
    for (int i = 0; i < c->childCount(); ++i)
        if (c->GetChild(i)->gameObject()->activeSelf() &&
            c->GetChild(i)->gameObject()->name == "G7") {
            ++shown;
            EXPECT_TRUE(Shown(c->GetChild(i)->gameObject(), "Offline"));
        }
    EXPECT_EQ(shown, 1);
}

TEST_F(LobbyFriendsTest, SearchNeedsNineCharactersAndShowsItsResults) {
    // Eight characters, one short: a message appears and no search goes out. The nine of
    // "G12345678" pass.
    Search("G1234567");
    EXPECT_EQ(popups, std::vector<std::string>{"Oops|PLEASE ENTER A VALID USER ID."});
    EXPECT_TRUE(searches.empty());
    Search("G12345678");
    EXPECT_EQ(searches, std::vector<std::string>{"1:G12345678"});
    // Neither hit makes a result: one has "-1" as its name, the other a level that is no number.
    // With both dropped, the lobby says that nothing was found.
    Found({Hit("G12345678", "-1"), Hit("G2", "Bob", "lots")});
    EXPECT_EQ(TextOf("NoResultFoundPanel"), "No results found for G12345678");
    // The bar is emptied once the answer has been handled, yet the message above still names the
    // id that was searched.
    EXPECT_EQ(lobby->searchBar->text(), "");

    // A user who became a friend gets no friend-request button.
    auto accepted = std::make_shared<ResponseToAllFriendRequest>();
    // Has to arrive before the results, because the button's state is expected to be right as soon
    // as the row for G3 appears.
    accepted->friendIdssent = {{"G3", "accept"}};
    EventSync(accepted);
    Frame();
    // No button is pressed here, and the title below still shows this text: it is taken from the
    // bar when the results arrive.
    lobby->searchBar->SetText("G00000000x");
    Found({Hit("G3", "Cy"), Hit("G4", "Di")});
    auto* cy = Row(friends->searchResultsContent, "G3");
    auto* di = Row(friends->searchResultsContent, "G4");
    ASSERT_NE(cy, nullptr);
    ASSERT_NE(di, nullptr);
    // The row's button takes the user's id as its name.
    auto requestButton = [](engine::GameObject* row) -> engine::GameObject* {
        for (auto* b : row->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject() != row && b->gameObject()->name == row->name)
                return b->gameObject();
        return nullptr;
    };
    // A friend's button is switched off, not removed, so it must be found first and then seen
    // inactive.
    ASSERT_NE(requestButton(cy), nullptr);
    EXPECT_FALSE(requestButton(cy)->activeSelf());
    EXPECT_TRUE(requestButton(di)->activeSelf());
    EXPECT_EQ(TextOf("ResultsTitle"), "Results for G00000000x...");
}

TEST_F(LobbyFriendsTest, InvitationWaitsFiveSecondsAndNeedsTheFriendsRoomBet) {
    // The toggle is switched on before the list is sent, since the list that follows is the one
    // flagged as not in-game friends.
    Utils::FindChildGameObject(lobby->transform(), "GlobalPlayersButton", true)
        ->GetComponent<engine::Toggle>()
        ->SetIsOn(true);
    Frame(2);
    List(false, {User("G1", "Ann", 1)});
    auto* row = Row(friends->UserDetailsContent, "G1");
    ASSERT_NE(row, nullptr);
    engine::Button* invite = nullptr;  // the row's button takes the user's id as its name
    for (auto* b : row->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject() != row && b->gameObject()->name == "G1") invite = b;
    ASSERT_NE(invite, nullptr);
    // One coin short of the bet of 100, then exactly 100 below: the first press gives a message,
    // the second an invitation.
    lobby->userCoin = 99;
    invite->Press();
    Frame();
    EXPECT_EQ(popups, std::vector<std::string>{"OOPS!|100 COINS ARE REQUIRED TO PLACE BET."});
    EXPECT_TRUE(invites.empty());
    lobby->userCoin = 100;
    // Compares the pointer, not just the id. Had the refusal rebuilt the list, invite would point
    // at a destroyed button and the next press would use it.
    ASSERT_EQ(Row(friends->UserDetailsContent, "G1"), row) << "the refusal left the list as it was";
    invite->Press();
    Frame();
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].friendID, "G1");
    EXPECT_EQ(invites[0].bet, 100);
    EXPECT_EQ(invites[0].teamIndex, 12);
    EXPECT_EQ(selectedRoom, 0);
    EXPECT_TRUE(Shown(row, "Waiting"));
    EXPECT_FALSE(Shown(row, "InviteImage"));
    // 60 * 5 + 5 = 305 frames, a little over five seconds, after which the waiting marker gives
    // way to the invite image again.
    Frame(60 * 5 + 5);
    EXPECT_FALSE(Shown(row, "Waiting"));
    EXPECT_TRUE(Shown(row, "InviteImage"));
}

}  // namespace cricket::uitest
