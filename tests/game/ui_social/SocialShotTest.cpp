// The social screens drawn in a window on a private X server, kept under the build folder's
// screens/ for a person to look at.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/online/MultiPlayerUI.h"
#include "game/ui/social/FriendRequests.h"
#include "game/ui/social/GPGSUI.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_social/SocialFixture.h"

namespace cricket::uitest {

using namespace GameEvents::NetworkEvents;

class SocialShotTest : public WindowShot<SocialTest> {
protected:
    void SetUp() override {
        WindowShot<SocialTest>::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before anything touches a window that may not exist.
        if (IsSkipped()) return;
        engine::Prefs::SetInt("FirstLaunch", 2);
        PastTheTutorial();
        Frame();
        ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
        Frame(5);
    }
    // The switch is sent asynchronously, so the frames that follow are part of the call: they let
    // the event be delivered and the screen settle before a test looks for its objects.
    void Go(MenuScreenID id) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(40);
    }
};

TEST_F(SocialShotTest, InvitationPopUpOverTheMenu) {
    auto e = std::make_shared<GameRequestFromFriend>();
    e->friendID = "G00000000bb";
    e->friendName = "Guest Bea";
    e->bet = 100;
    EventSync(e);
    Frame(30);
    Shot("social_invitation.png");
    auto* panel = engine::UITestDriver::Find("FriendPopUpInvite");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
}

TEST_F(SocialShotTest, AgeAndGenderPrompt) {
    auto* prompt = engine::UITestDriver::Find("AgeAndGenderPrompt", true);
    ASSERT_NE(prompt, nullptr);
    // The prompt is switched on directly rather than reached through the game's own flow. Its
    // fields are looked up after that, and both the age and the gender are given before Next is
    // expected to be pressable.
    prompt->SetActive(true);
    Frame(3);
    engine::UITestDriver::Find("UsersAge")->GetComponent<engine::InputField>()->SetText("27");
    engine::UITestDriver::Find("female")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame(10);
    Shot("social_age_prompt.png");
    EXPECT_TRUE(engine::UITestDriver::Find("Next")->GetComponent<engine::Button>()->interactable());
}

TEST_F(SocialShotTest, PlayGamesScreenSignedIn) {
    namespace G = PluginEvents::Social::GPGS;
    // The listener has to be in place before Go, so that a query sent while the screen opens finds
    // an answer. The reply (false, true) is the one that must lead to the "enabled" text checked
    // at the end.
    Listen<G::IsTryingToLoggedIn>([](G::IsTryingToLoggedIn& q) {
        if (q.callback) q.callback(false, true);
    });
    Go(MenuScreenID::GPGS);
    Shot("social_play_games.png");
    auto* s = engine::FindObjectOfType<Pavilo::GPGSUI>(true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GpgsText->text(), "Google Play Games is enabled. You can disable it via Settings");
}

class LobbyShotTest : public SocialShotTest {
protected:
    void SetUp() override {
        SocialShotTest::SetUp();
        // The same check as in the base fixture is needed again: its early return does not stop
        // this SetUp, which would go on to open the lobby.
        if (IsSkipped()) return;
        Go(MenuScreenID::Multiplayer);
        Frame(150);  // the lobby's loading panel closes after 2 s
        lobby = engine::FindObjectOfType<Pavilo::MultiPlayerUI>(true);
        ASSERT_NE(lobby, nullptr);
    }
    // Searches below the lobby's own transform, so an object of the same name on another screen is
    // not picked up by mistake.
    engine::GameObject* Find(const char* name) {
        return Utils::FindChildGameObject(lobby->transform(), name, true);
    }
    // The `xp` argument is stored in `level`: User("G1", "Guest Ann", 2, 450) gives level 450 and
    // status 2.
    static ActiveUserInfo User(const std::string& id, const std::string& name, int status, int xp) {
        ActiveUserInfo u;
        u.Id = id;
        u.name = name;
        u.level = xp;
        u.url = "http://";
        u.status = status;
        return u;
    }
    Pavilo::MultiPlayerUI* lobby = nullptr;
};

TEST_F(LobbyShotTest, FriendsTabWithMarkers) {
    Find("GameFriendsButton")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame(2);
    auto e = std::make_shared<OnlineUsersResponseEvent>(true);
    // Three different status values, 2, 3 and 0, so that one picture shows how each of them is
    // marked.
    e->activeUsers = {User("G1", "Guest Ann", 2, 450), User("G2", "Guest Bob", 3, 1200),
                      User("G3", "Guest Cy", 0, 90)};
    EventSync(e);
    Frame(20);
    Shot("social_lobby_friends.png");
    EXPECT_TRUE(Find("ListHolder")->activeInHierarchy());
}

TEST_F(LobbyShotTest, FriendRequestsTabs) {
    auto* requests = engine::FindObjectOfType<FriendRequests>(true);
    ASSERT_NE(requests, nullptr);
    // The response sent below carries only ids and states. The names and the other details of the
    // rows are therefore put in this list first, under the same ids.
    requests->opponentDetailsList = {{"G1", {"G1", "Guest Ann", "http://", "450"}},
                                     {"G2", {"G2", "Guest Bob", "http://", "1200"}},
                                     {"G3", {"G3", "Guest Cy", "http://", "90"}}};
    Find("FriendRequestsButton")->GetComponent<engine::Button>()->Press();
    Frame(5);
    auto e = std::make_shared<ResponseToAllFriendRequest>();
    // Between them the entries cover a received request still open, a received one turned down and
    // a sent one accepted, so the two tabs have different states to show.
    e->friendIdsreceived = {{"G1", "pending"}, {"G2", "reject"}};
    e->friendIdssent = {{"G3", "accept"}};
    EventSync(e);
    Frame(20);
    Shot("social_friend_requests_received.png");
    EXPECT_TRUE(Find("AllFriendRequests")->activeInHierarchy());
    Find("MatchesHistory")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame(2);
    // The same response is sent again once the history toggle is on, so that the newly opened tab
    // is handed the lists as well.
    EventSync(e);
    Frame(20);
    Shot("social_friend_requests_history.png");
}

TEST_F(LobbyShotTest, SocialFriendsPanel) {
    // Looked up in two steps, the panel first, so that the button found is the one under LeftPanel
    // and not a namesake elsewhere in the lobby.
    auto* left =
        Utils::FindChildGameObject(Find("LeftPanel")->transform(), "ChallengeFriends", true);
    ASSERT_NE(left, nullptr);
    const std::pair<const char*, FriendStatus> friends[] = {{"Ann Avery", FriendStatus::AVAILABLE},
                                                            {"Bob Brook", FriendStatus::PLAYING},
                                                            {"Cy Cole", FriendStatus::OFFLINE}};
    int n = 0;
    for (auto [name, status] : friends) {
        // The counter goes up before it is used, so the ids are "101", "102" and "103".
        auto f = std::make_shared<SocialUserDetails::FriendInfo>("10" + std::to_string(++n));
        f->name = name;
        f->status = status;
        me->friendsList.push_back(f);
    }
    // `me` is the very object the fixture hands to the screens, so the friends are already in the
    // shared record; the event tells the screens to read it again.
    EventSync(std::make_shared<GameEvents::SocialFriendsUpdatedEvent>());
    Frame(2);
    EXPECT_TRUE(left->activeInHierarchy()) << "friends to show bring the lobby's button back";
    left->GetComponent<engine::Button>()->Press();
    Frame(5);
    // Changes Ann's entry while the panel is open. Writing the field announces nothing, so the
    // update event has to follow for the picture to show the request.
    me->friendsList[0]->friendRequestType = FriendRequestType::RequestReceived;
    EventSync(std::make_shared<GameEvents::SocialFriendsUpdatedEvent>());
    Frame(20);
    Shot("social_friends_panel.png");
    EXPECT_TRUE(Find("FBFriendsList")->activeInHierarchy());
}

}  // namespace cricket::uitest
