// The signed-in player's record and the controller that keeps it current, against a bus whose
// profile, team data, room and social front ends are small fakes.
#include <algorithm>
#include <map>

#include "OnlineSupport.h"
#include "engine/render/Texture2D.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "game/events/SettingsEvent.h"
#include "game/online/SocialUserController.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::onlinetest {
namespace {

using GameEvents::Data::TeamInfo::GetRandomTeamPlayerIds;
using GameEvents::Data::TeamInfo::GetTeamPlayerIDs;
using GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs;
using PluginManager::Social::FBFriendDetails;
using PluginManager::Social::SocialNetworks;
using PluginManager::Social::UserSocialDetails;
namespace Facebook = PluginEvents::Social::Facebook;
namespace GPGS = PluginEvents::Social::GPGS;

// Place n holds 200 + n, and no id falls into the 1 to 11 of the custom team. An expected squad
// therefore shows at a glance which places were filled from here: 210 can only be place 10.
const std::vector<int> kRandomEleven = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211};

// The game around the record: a profile with an experience total, team data with a random
// eleven and a custom team, the stored squads, an optional room, and the two social networks.
class SocialWorld {
public:
    // The one total behind both the reads and the writes of the profile, so a test can set it
    // directly and also see what the controller did to it.
    int experience = 0;
    // When false the question gets no answer at all, and the callback is never run. That differs
    // from an answer of zero.
    bool profileAnswers = true;
    // Switches off both team questions, the random eleven and the custom team, in the same silent
    // way.
    bool teamDataAnswers = true;
    std::vector<int> customTeam = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::shared_ptr<LobbyRoomData> room;
    // Read at the moment of each question, so a test can sign the player in or out after the
    // controller has started.
    bool facebookIn = false;
    bool googleIn = false;
    UserSocialDetails facebookUser, googleUser;
    std::vector<FBFriendDetails> facebookFriends;
    // The answer to each read of the game mode. Tests change it here, as writes on the bus are
    // ignored.
    int gameMode = 13;
    // The last string written under each key. Older values are overwritten, so a test that wants
    // to prove that nothing was written must clear the map first.
    std::map<std::string, std::string> saved;
    std::vector<int> refreshed;

    SocialWorld() {
        facebookUser.SocialID = "fb77";
        // The picture addresses of both players are loopback ones, so fetching a picture never
        // leaves the machine.
        facebookUser.UserName = "Mira Fenwick";
        facebookUser.UserImageUrl = "http://127.0.0.1:1/p/fb77.png";
        googleUser.SocialID = "g5";
        googleUser.UserName = "Tarun Vell";
        googleUser.UserImageUrl = "http://127.0.0.1:1/p/g5.png";
        using namespace GameEvents;
        // Fills in the experience where it is asked for and hands the same pairs back through the
        // callback. Pairs with other keys go back as they came.
        On<GetUserStatsEvent>([this](GetUserStatsEvent& e) {
            if (!profileAnswers) return;
            for (auto& p : *e.KeyPairs())
                if (p.key == UserStats::Experience) p.val = experience;
            e.Callback()(*e.KeyPairs());
        });
        // Either replaces the total or adds to it: at 90, a value of 30 without the replace flag
        // makes 120. Other statistics, such as coins, leave it alone.
        On<UserProfileEvent>([this](UserProfileEvent& e) {
            if (e.keyIndex != ToInt(UserStats::Experience)) return;
            experience = e.replaceExistingValue ? e.value : experience + e.value;
        });
        On<GameSettingsEvent>([this](GameSettingsEvent& e) {
            if (!e.IsGetEvent()) return;
            for (auto& p : *e.KeyPairs())
                if (p.key == GameSettingType::GameMode) p.val = gameMode;
            e.Callback()(*e.KeyPairs());
        });
        On<GetRandomTeamPlayerIds>([this](GetRandomTeamPlayerIds& e) {
            if (!teamDataAnswers) return;
            // A copy, as the callback takes a pointer to a changeable list and the constant must
            // stay as it is. The copy dies when the handler returns, so a hearer that keeps the
            // squad has to copy it during the callback.
            auto ids = kRandomEleven;
            e.callBack(&ids);
        });
        On<GetTeamPlayerIDs>([this](GetTeamPlayerIDs& e) {
            // Only slot 12 has a custom team. A question about another slot stays unanswered.
            if (e.teamIndex == 12 && teamDataAnswers) e.callBack(&customTeam);
        });
        On<SaveManagerEventString>([this](SaveManagerEventString& e) {
            // An event with a callback is a read and is left unanswered. Only writes are noted.
            if (!e.callback) saved[e.keyName] = e.val;
        });
        On<RefreshTeamPlayerIDs>(
            [this](RefreshTeamPlayerIDs& e) { refreshed.push_back(e.teamIndex); });
        On<GetSelectedRoomData>([this](GetSelectedRoomData& e) {
            if (room) e.callback(room);
        });
        On<Facebook::IsLoggedIn>([this](Facebook::IsLoggedIn& e) { e.callback(facebookIn); });
        // While signed out this answers with a null pointer, the friends list below does not
        // answer at all, and IsLoggedIn always answers. The controller has to cope with these
        // different forms of "not signed in".
        On<Facebook::GetUserDetails>([this](Facebook::GetUserDetails& e) {
            e.callback(facebookIn ? &facebookUser : nullptr);
        });
        On<Facebook::GetFriendsList>([this](Facebook::GetFriendsList& e) {
            if (facebookIn) e.callback(&facebookFriends);
        });
        On<GPGS::IsLoggedIn>([this](GPGS::IsLoggedIn& e) { e.callback(googleIn); });
        On<GPGS::GetUserDetails>(
            [this](GPGS::GetUserDetails& e) { e.callback(googleIn ? &googleUser : nullptr); });
    }

private:
    template <class E, class F>
    void On(F f) {
        // The handlers capture the object they live in, so the bindings are handed to a member and
        // share its lifetime.
        subscriptions_.Add(EventManager::EventDelegate<E>::Bind(this, f));
    }
    // Declared last and therefore destroyed first, before the fields that the handlers read and
    // write.
    EventSubscriptions subscriptions_;
};

// What the controller sends out on the bus.
class Outbox {
public:
    // Holds copies of the events, since a test looks at them after the raise is over.
    std::vector<SendUserDetailsEvent> userData;
    // The experience value of each report, in order, so that a doubled report shows up as well as
    // a wrong one.
    std::vector<int> xpReports;
    std::vector<RespondFriendGame> answers;
    int disconnects = 0;
    int friendsUpdates = 0;
    Outbox() {
        On<SendUserDetailsEvent>([this](SendUserDetailsEvent& e) { userData.push_back(e); });
        On<UpdateUserXpEvent>([this](UpdateUserXpEvent& e) { xpReports.push_back(e.xp); });
        On<RespondFriendGame>([this](RespondFriendGame& e) { answers.push_back(e); });
        On<DisconnectMultiplayerEvent>([this](DisconnectMultiplayerEvent&) { ++disconnects; });
        On<GameEvents::SocialFriendsUpdatedEvent>(
            [this](GameEvents::SocialFriendsUpdatedEvent&) { ++friendsUpdates; });
    }

private:
    template <class E, class F>
    void On(F f) {
        subscriptions_.Add(EventManager::EventDelegate<E>::Bind(this, f));
    }
    EventSubscriptions subscriptions_;
};

class SocialUserTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // Preferences outlast a single test. The stored team name and the guest's experience are
        // removed both before and after, so that neither an earlier run nor this one can colour
        // another test.
        SaveManager::DeleteKey("MyTe@m*");
        SaveManager::DeleteKey("@@GuestXP");
        // The fakes must listen before a controller exists, because it asks for the squad while it
        // initializes.
        world = std::make_unique<SocialWorld>();
        out = std::make_unique<Outbox>();
    }
    void TearDown() override {
        // Tests that use a bare record never start a controller, hence the check. The controller
        // leaves the bus before the fakes it talks to are taken away.
        if (controller) controller->Release();
        controller.reset();
        out.reset();
        world.reset();
        SaveManager::DeleteKey("MyTe@m*");
        SaveManager::DeleteKey("@@GuestXP");
        OnlineTest::TearDown();
    }
    // Starts the controller and returns its record. The reference is good until TearDown drops the
    // controller.
    SocialUserDetails& Start() {
        controller = std::make_unique<SocialUserController>();
        controller->Initialize();
        return *controller->userDetails();
    }
    // Asks for the record over the bus. The question also has an effect: it runs the sign-in
    // check, which moves the login status on and fills in the friends. The callback writes to a
    // local variable, so the answer must come before the raise ends.
    std::shared_ptr<SocialUserDetails> AskRecord() {
        std::shared_ptr<SocialUserDetails> got;
        EventAsync(GameEvents::MySocialDetailsEvent(
            [&got](std::shared_ptr<SocialUserDetails> d) { got = std::move(d); }));
        return got;
    }
    // Delivers the events that were queued and not raised at once. A check placed before it sees
    // the state without them.
    static void Drain() { EventManager::Instance().Update(); }

    std::unique_ptr<SocialWorld> world;
    std::unique_ptr<Outbox> out;
    std::unique_ptr<SocialUserController> controller;
};

// ---- The record -----------------------------------------------------------------------------

TEST_F(SocialUserTest, TeamNameIsReadFromThePreferencesThroughAnyReference) {
    auto me = std::make_shared<SocialUserDetails>();
    auto other = me;
    // With no name stored, the default appears. SetUp has removed the key, so this does not depend
    // on earlier tests.
    EXPECT_EQ(me->MyTeamName(), "MY TEAM");
    other->SetMyTeamName("Harbour Owls");
    EXPECT_EQ(me->MyTeamName(), "Harbour Owls");
}

TEST_F(SocialUserTest, FriendsAreListedOnceAndLookedUpByTheirFirstEntry) {
    SocialUserDetails me;
    me.UpdateFriendDetails("f1", "Ana", "http://a/1");
    // The same id again updates the entry in place: the list stays at one, with the new name and
    // picture.
    me.UpdateFriendDetails("f1", "Ana Prell", "http://a/2");
    ASSERT_EQ(me.friendsList.size(), 1u);
    EXPECT_EQ(me.friendsList[0]->name, "Ana Prell");
    EXPECT_EQ(me.friendsList[0]->ImageUrl, "http://a/2");
    EXPECT_EQ(me.friendsList[0]->teamIndex, -1);
    me.UpdateFriendDetails("f2", "Bo", "");
    EXPECT_EQ(me.friendsList.size(), 2u);

    me.UpdateRequestType("f2", FriendRequestType::RequestSent);
    me.UpdateRequestType("", FriendRequestType::Accepted);  // a request to any opponent
    // An unknown id is ignored and does not create an entry, as the null lookup below confirms.
    me.UpdateRequestType("nobody", FriendRequestType::Accepted);
    EXPECT_EQ(me.GetFriendByID("f1")->friendRequestType, FriendRequestType::NONE);
    EXPECT_EQ(me.GetFriendByID("f2")->friendRequestType, FriendRequestType::RequestSent);
    EXPECT_EQ(me.GetFriendByID("nobody"), nullptr);

    me.UpdateFriendLevel("f2", 350, -1);
    EXPECT_EQ(me.GetFriendByID("f2")->level(), 4);
    EXPECT_EQ(me.GetFriendByID("f2")->teamIndex, -1) << "-1 keeps the team";
    me.UpdateFriendLevel("f2", 350, 5);
    EXPECT_EQ(me.GetFriendByID("f2")->teamIndex, 5);
    me.UpdateFriendStatus("f2", FriendStatus::PLAYING, "G9");
    me.ResetRequests();
    // Resets the status only. The game id G9 survives, while the request type is cleared by the
    // ResetRequests() before it.
    me.ResetFriendStatus();
    EXPECT_EQ(me.GetFriendByID("f2")->status, FriendStatus::OFFLINE);
    EXPECT_EQ(me.GetFriendByID("f2")->gameId, "G9");
    EXPECT_EQ(me.GetFriendByID("f2")->friendRequestType, FriendRequestType::NONE);
}

TEST_F(SocialUserTest, OpponentLevelFollowsTheLevelRule) {
    SocialUserDetails me;
    for (auto [xp, level] : {std::pair{99, 1}, {100, 2}, {350, 4}}) {
        // The level is worked out from the points on each call, so setting the field is enough.
        // The pair 99 and 100 marks the edge between levels 1 and 2.
        me.opponentXP = xp;
        EXPECT_EQ(me.opponetLevel(), level) << xp;
    }
    world->experience = 550;
    EXPECT_EQ(me.xp(), 550);
    // At 550 points the level is 5, not the 6 that one level per hundred points would give.
    EXPECT_EQ(me.level(), 5);
    world->profileAnswers = false;
    // The record keeps no experience of its own. Without an answer from the profile it reports 0
    // and not the 550 seen just before.
    EXPECT_EQ(me.xp(), 0);
}

TEST_F(SocialUserTest, OpponentSquadIsAlwaysElevenAndSavedAsSlotThirteen) {
    auto range = [](int from, int n) {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i) v[i] = from + i;
        return v;
    };
    struct Case {
        const char* what;
        // An absent squad and an empty one are different inputs. Both lead to a random eleven, but
        // the absent one also puts the opponent's own name in place of the team name.
        std::optional<std::vector<int>> given;
        bool bot;
        std::vector<int> squad;
        const char* teamName;
    };
    // Missing places are filled from the same places of the random eleven. With {210, 211, 201}
    // given, places 4 to 9 become 204 to 209. Places 10 and 11 would be 210 and 211, which are
    // already held, so the first free ids, 202 and 203, take them. No id may appear twice.
    const std::vector<Case> cases = {
        {"a real opponent's first eleven", range(1, 15), false, range(1, 11), "Quay Larks"},
        {"a bot plays a random eleven", range(1, 11), true, kRandomEleven, "Bot Sim"},
        {"no squad: a random eleven", std::nullopt, false, kRandomEleven, "Bot Sim"},
        {"nine ids: the places 10 and 11 of a random eleven",
         range(1, 9),
         false,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 210, 211},
         "Quay Larks"},
        {"short and overlapping: held ids are skipped",
         std::vector<int>{210, 211, 201},
         false,
         {210, 211, 201, 204, 205, 206, 207, 208, 209, 202, 203},
         "Quay Larks"},
        {"empty squad: a random eleven, team name kept", std::vector<int>{}, false, kRandomEleven,
         "Quay Larks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SocialUserDetails me;
        // The fakes are shared by the cases, so the refreshes of the previous case must be
        // forgotten before counting this one's.
        world->refreshed.clear();
        me.SetOpponentDetails("U9", "Bot Sim", "", 13, c.given, "Quay Larks", 120, c.bot);
        EXPECT_EQ(me.opponentTeamPlayers, c.squad);
        EXPECT_EQ(me.opponentTeamName, c.teamName);
        std::string joined;
        for (int id : c.squad) joined += (joined.empty() ? "" : "-") + std::to_string(id);
        // The squad is stored as its ids joined with dashes, in playing order, under the key of
        // slot 13.
        EXPECT_EQ(world->saved["teamSquadCust13"], joined);
        // Exactly one refresh, for the opponent's slot, tells the rest of the game that the stored
        // squad has changed.
        EXPECT_EQ(world->refreshed, std::vector<int>{13});
        EXPECT_EQ(me.opponentXP, 120);
        EXPECT_EQ(me.opponetLevel(), 2);
    }
}

TEST_F(SocialUserTest, ShortSquadWithoutTeamDataKeepsThePreviousSquad) {
    SocialUserDetails me;
    // A full eleven needs nothing from the team data. It gives the record a previous squad that
    // can be recognised later.
    me.SetOpponentDetails("U1", "Ines", "", 13, std::vector<int>(11, 7), "T", 0, false);
    world->teamDataAnswers = false;
    // Forgets the save of the first squad, so that an empty map below means the second call wrote
    // nothing.
    world->saved.clear();
    me.SetOpponentDetails("U2", "Oto", "", 13, std::vector<int>{1, 2, 3}, "T", 0, false);
    EXPECT_EQ(me.opponentTeamPlayers, std::vector<int>(11, 7));
    EXPECT_TRUE(world->saved.empty());
    // The opponent's identity changes even though the squad could not be completed, so the two are
    // not updated as one unit.
    EXPECT_EQ(me.opponentID, "U2");
}

TEST_F(SocialUserTest, EmptyPictureAddressDropsThePreviousOpponentsPicture) {
    SocialUserDetails me;
    // Gives the record a picture first. Otherwise the null check below would hold without any work
    // being done.
    me.OnOpponentImageListener(engine::Texture2D::Create(1, 1));
    me.SetOpponentDetails("U3", "Kit", "", 13, std::nullopt, "", 0, true);
    EXPECT_EQ(me.opponentTexture, nullptr);
    EXPECT_EQ(me.getOpponentPlayerIds(), "201-202-203-204-205-206-207-208-209-210-211");
}

// ---- Sign-in --------------------------------------------------------------------------------

TEST_F(SocialUserTest, GuestBecomesReadyWithTheDeviceLogin) {
    auto& me = Start();
    // Already filled when Start() returns: the custom team is fetched during initialization,
    // without a drain.
    EXPECT_EQ(me.teamPlayers, world->customTeam);
    auto asked = AskRecord();
    EXPECT_EQ(asked.get(), &me) << "one shared record";
    EXPECT_EQ(me.loginStatus, RegisterUserStatus::Device);
    EventAsync(DeviceLoginDetailsEvent("G42", 1));
    // With no social network signed in, the name is put together from "Guest" and the id of the
    // device login.
    EXPECT_EQ(me.name, "GuestG42");
    EXPECT_EQ(me.url, "http://");
    EXPECT_EQ(me.userid, "G42");
    EXPECT_EQ(me.loginStatus, RegisterUserStatus::Ready);
}

TEST_F(SocialUserTest, DeviceLoginBeforeAnyCheckGoesStraightToReady) {
    auto& me = Start();
    // Signed in only after the controller has started. The name and picture below must therefore
    // come from a question asked at the login, not from a value read at start.
    world->googleIn = true;
    EventAsync(DeviceLoginDetailsEvent("G1", 1));
    EXPECT_EQ(me.loginStatus, RegisterUserStatus::Ready);
    EXPECT_EQ(me.name, "Tarun Vell");
    EXPECT_EQ(me.url, "http://127.0.0.1:1/p/g5.png");
}

TEST_F(SocialUserTest, FacebookPlayerWaitsForTheSocialLogin) {
    world->facebookIn = true;
    world->facebookFriends = {FBFriendDetails("f1", "Ana"), FBFriendDetails("f2", "Bo")};
    auto& me = Start();
    AskRecord();
    EXPECT_EQ(me.loginStatus, RegisterUserStatus::Facebook);
    EXPECT_EQ(me.friendsList.size(), 2u);
    EXPECT_EQ(me.userid, "fb77");
    // One announcement for the whole list, not one per friend.
    EXPECT_EQ(out->friendsUpdates, 1);
    EventAsync(DeviceLoginDetailsEvent("G42", 1));
    EXPECT_EQ(me.loginStatus, RegisterUserStatus::Facebook) << "not before the social login";
    // Only this login completes the sign-in of a Facebook player. The device login before it
    // leaves the status waiting.
    EventAsync(SocialLoginDetailsEvent("fb77", 3));
    EXPECT_EQ(me.loginStatus, RegisterUserStatus::Ready);
    EXPECT_EQ(me.userid, "fb77");
    // A second question runs over the same two friends again and must not append them.
    AskRecord();
    EXPECT_EQ(me.friendsList.size(), 2u) << "friends listed once";
}

TEST_F(SocialUserTest, GuestExperienceComesBackAfterAFacebookLogout) {
    auto& me = Start();
    // The guest's points, which the coming login has to store before the social account's points
    // take over.
    world->experience = 350;
    PluginEvents::Base::OnUserDetailsReset in;
    in.altertedNetwork = SocialNetworks::Facebook;
    in.isLoggedIn_Alert = true;
    world->facebookIn = true;
    EventAsync(in);
    EXPECT_EQ(SaveManager::GetString("@@GuestXP", ""), "350");
    EXPECT_EQ(me.name, "Mira Fenwick");
    // Differs from the stored 350, so the check after the logout can tell a real restore from a
    // total that was never touched.
    world->experience = 2000;  // the social login's experience
    world->facebookIn = false;
    PluginEvents::Base::OnUserDetailsReset outOf = in;
    outOf.isLoggedIn_Alert = false;
    EventAsync(outOf);
    EXPECT_EQ(world->experience, 350);
    // The restored total is reported through the queue, so it can only be seen after a drain.
    Drain();
    EXPECT_EQ(out->xpReports, std::vector<int>{350});
    EXPECT_EQ(me.name, "Guestfb77") << "the guest name falls back on the current id";

    // Parsing must take the whole text or nothing: "12abc" restores 0 and not 12.
    SaveManager::SetString("@@GuestXP", "12abc");
    EventAsync(outOf);
    EXPECT_EQ(world->experience, 0) << "a stored value that is no number restores 0";
}

// ---- Websocket login and leaving the match --------------------------------------------------

TEST_F(SocialUserTest, WebsocketLoginReportsThePlayerOnlyOnSuccessOutsideContests) {
    auto& me = Start();
    world->experience = 420;
    EventAsync(DeviceLoginDetailsEvent("G42", 1));
    me.UpdateFriendDetails("f1", "Ana", "");
    me.UpdateFriendStatus("f1", FriendStatus::ONLINE, "G7");
    me.UpdateRequestType("f1", FriendRequestType::RequestSent);
    struct Case {
        bool success;
        int mode;
        size_t reports;
    };
    // A failed login, a successful one in mode 16 and a successful one in mode 13. Only the last
    // reports the player; the other two show that success and mode are both needed.
    for (auto c : {Case{false, 13, 0}, Case{true, 16, 0}, Case{true, 13, 1}}) {
        SCOPED_TRACE(std::to_string(c.success) + " mode " + std::to_string(c.mode));
        out->userData.clear();
        world->gameMode = c.mode;
        // Set again in each round, because the round before has put the friend offline.
        me.UpdateFriendStatus("f1", FriendStatus::ONLINE, "G7");
        EventAsync(MultiplayerConnectionResponse("S-" + std::to_string(c.mode), LoginType::Fresh,
                                                 c.success));
        Drain();
        // The session id is taken over and the friends are reset even when the login failed. Only
        // the report of the player depends on success.
        EXPECT_EQ(me.sessionId, "S-" + std::to_string(c.mode));
        EXPECT_EQ(me.GetFriendByID("f1")->status, FriendStatus::OFFLINE);
        EXPECT_EQ(me.GetFriendByID("f1")->friendRequestType, FriendRequestType::NONE);
        ASSERT_EQ(out->userData.size(), c.reports);
        if (c.reports) {
            EXPECT_EQ(out->userData[0].name, "GuestG42");
            EXPECT_EQ(out->userData[0].level, 420) << "experience points, not the level";
            EXPECT_EQ(out->userData[0].url, "http://");
        }
    }
}

TEST_F(SocialUserTest, LeavingForTheMenuClosesTheWebsocketOnceOnTheNextFrame) {
    Start();
    EventAsync(GameEvents::LoadSceneEvent("Game", true));
    Frames(2);
    EXPECT_EQ(out->disconnects, 0) << "not connected yet";
    // From here on there is a websocket to close. The scene change before it shows that leaving
    // without a connection sends nothing.
    EventAsync(MultiplayerConnectionResponse("S1", LoginType::Fresh, true));
    EventAsync(GameEvents::LoadSceneEvent("Game", true));
    Frames(2);
    EXPECT_EQ(out->disconnects, 0) << "the match keeps the websocket";
    EventAsync(GameEvents::LoadSceneEvent("Menu", false));
    EXPECT_EQ(out->disconnects, 0) << "not inside the raise";
    Frames(2);
    EXPECT_EQ(out->disconnects, 1);
    // The connection is already given up, so a second change to the menu must not ask for another
    // disconnect.
    EventAsync(GameEvents::LoadSceneEvent("Menu", false));
    Frames(2);
    EXPECT_EQ(out->disconnects, 1);
}

// ---- Friends and invitations ----------------------------------------------------------------

TEST_F(SocialUserTest, CrossingInvitationIsAcceptedWithTheRoomsBet) {
    auto& me = Start();
    world->experience = 300;
    me.UpdateFriendDetails("F", "Fen", "");
    // The player's own invitation, with a bet of 50. Hearing it on the bus is enough for the
    // record to mark the friend as asked.
    EventAsync(SendGameRequest("F", 50, "me", 300, "", 12, "T", {}, false));
    EXPECT_EQ(me.GetFriendByID("F")->friendRequestType, FriendRequestType::RequestSent);
    // The room appears only after the invitation was sent. Its bet of 250 differs from the 50
    // above, so the answer shows which of the two was used.
    world->room = std::make_shared<LobbyRoomData>();
    world->room->betAmount = 250;
    GameRequestFromFriend invite;
    invite.friendID = "F";
    invite.friendXP = 800;
    invite.friendTeam = 4;
    // The friend's state is RequestSent when this arrives, and that is what makes the invitations
    // cross. The state becomes RequestReceived at once and AcceptRequest when the queued answer
    // goes out.
    EventAsync(invite);
    EXPECT_EQ(me.GetFriendByID("F")->friendRequestType, FriendRequestType::RequestReceived);
    EXPECT_EQ(me.GetFriendByID("F")->xp, 800);
    ASSERT_TRUE(out->answers.empty()) << "queued";
    Drain();
    ASSERT_EQ(out->answers.size(), 1u);
    EXPECT_EQ(out->answers[0].friendId, "F");
    EXPECT_TRUE(out->answers[0].accept);
    EXPECT_EQ(out->answers[0].bet, 250);
    EXPECT_EQ(out->answers[0].xp, 300);
    // The answer names slot 13 and not the friend's team 4, while its 300 points are the player's
    // own, read from the profile.
    EXPECT_EQ(out->answers[0].teamIndex, 13);
    EXPECT_EQ(me.GetFriendByID("F")->friendRequestType, FriendRequestType::AcceptRequest);

    // Not crossing: only the state changes.
    me.UpdateFriendDetails("G", "Gil", "");
    invite.friendID = "G";
    EventAsync(invite);
    Drain();
    EXPECT_EQ(out->answers.size(), 1u);
    EXPECT_EQ(me.GetFriendByID("G")->friendRequestType, FriendRequestType::RequestReceived);
}

TEST_F(SocialUserTest, FriendsAnswersMarkAcceptedOrRejected) {
    auto& me = Start();
    me.UpdateFriendDetails("F", "Fen", "");
    // A decision left from earlier. An answer from a friend must clear it to -1, whether it
    // accepts or refuses, and take over the toss result.
    me.battingDecision = 1;
    for (auto [answer, state] :
         {std::pair{FriendGameResponse::Accepted, FriendRequestType::Accepted},
          {FriendGameResponse::NotAvailable, FriendRequestType::Rejected},
          {FriendGameResponse::Ingame, FriendRequestType::Rejected}}) {
        GameResponseFromFriend g;
        g.friendId = "F";
        g.friendResponse = answer;
        g.tossResult = 1;
        EventAsync(g);
        EXPECT_EQ(me.GetFriendByID("F")->friendRequestType, state);
        EXPECT_EQ(me.battingDecision, -1);
        EXPECT_EQ(me.tossResult, 1);
    }

    FriendsInfoResponse online;
    // The entries are applied in order, so the second one for F wins: game G5 replaces G3, and the
    // status 99, which has no meaning, ends as OFFLINE instead of keeping the earlier one. X is
    // not in the friends list.
    online.friendsInfo =
        std::vector<OnlineUserInfo>{{"F", "G3", 3}, {"X", "G4", 1}, {"F", "G5", 99}};
    EventAsync(online);
    EXPECT_EQ(me.GetFriendByID("F")->status, FriendStatus::OFFLINE) << "an unknown status";
    EXPECT_EQ(me.GetFriendByID("F")->gameId, "G5");
}

// ---- The match ------------------------------------------------------------------------------

TEST_F(SocialUserTest, BotAnswersEveryReadyPacketWithItsOwn) {
    auto& me = Start();
    // Asks for the opponent's state over the bus. The callback writes to a local variable, so the
    // reply has to come within the raise.
    auto status = [] {
        OpponentReadyStatus s = OpponentReadyStatus::TOSS;
        EventAsync(OpponentSessionStatusEvent([&s](OpponentReadyStatus v) { s = v; }));
        return s;
    };
    me.isOpponentBot = true;
    // A value the bot does not use itself, so the 100 found later must have come in with the bot's
    // own answer.
    me.opponentBatId = 5;
    EventAsync(GameResponse{});
    EXPECT_EQ(status(), OpponentReadyStatus::TOSS);
    EventAsync(SendNetworkPacketEvent(std::make_shared<ReadyToPlayPacket>(103)));
    EXPECT_EQ(status(), OpponentReadyStatus::TOSS) << "answered at the next drain";
    Drain();
    EXPECT_EQ(status(), OpponentReadyStatus::ReadyForFirstSession);
    // Only ready packets are answered. The chat message sent between them must not move the state
    // on, or the next check would be one step too far.
    EventAsync(SendNetworkPacketEvent(std::make_shared<ChatMessagePacket>(2)));
    EventAsync(SendNetworkPacketEvent(std::make_shared<ReadyToPlayPacket>(103)));
    Drain();
    EXPECT_EQ(status(), OpponentReadyStatus::ReadyForSesondSession);
    // The bot answers with a bat id of its own, 100, and does not echo the 103 that the player
    // sent.
    EXPECT_EQ(me.opponentBatId, 100);

    // A toss decision from the other side is stored and also takes the state back to TOSS, which
    // gives the last part of the test a known starting point.
    EventAsync(ReceiveNetworkPacketEvent(std::make_shared<TossDecisionPacket>(1)));
    EXPECT_EQ(me.battingDecision, 1);
    EXPECT_EQ(status(), OpponentReadyStatus::TOSS);

    me.isOpponentBot = false;
    EventAsync(SendNetworkPacketEvent(std::make_shared<ReadyToPlayPacket>(103)));
    Drain();
    EXPECT_EQ(status(), OpponentReadyStatus::TOSS) << "a real opponent answers for itself";
}

TEST_F(SocialUserTest, ExperienceChangesAndSquadRefreshesAreFollowed) {
    auto& me = Start();
    world->experience = 90;
    EventAsync(GameEvents::UserProfileEvent(ToInt(UserStats::Experience), 30, false));
    // A change of another statistic must not cause a report, so the list below holds a single
    // entry.
    EventAsync(GameEvents::UserProfileEvent(ToInt(UserStats::Coins), 30, false));
    Drain();
    // The report carries the new total, 90 + 30 = 120, and not the change.
    EXPECT_EQ(out->xpReports, std::vector<int>{120});

    // The same ids in reverse order: the comparisons below are sensitive to order, so they tell
    // the old squad from the new one.
    world->customTeam = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EventAsync(RefreshTeamPlayerIDs(13));
    Drain();
    EXPECT_NE(me.teamPlayers, world->customTeam) << "slot 12 only";
    EventAsync(RefreshTeamPlayerIDs(12));
    EXPECT_NE(me.teamPlayers, world->customTeam) << "answered at the next drain";
    Drain();
    // The refresh event carries only a slot number. The record has to ask for the squad again, and
    // it does so when the queue is drained.
    EXPECT_EQ(me.teamPlayers, world->customTeam);

    EventAsync(EquippedBatsmanIDEvent(104));
    EXPECT_EQ(me.batId, 104);
}

}  // namespace
}  // namespace cricket::onlinetest
