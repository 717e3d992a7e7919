// The contents of the outgoing requests, and the network controller's routing of the request
// events to them.
#include "OnlineSupport.h"
#include "game/base/SettingsConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/online/NativeWrapper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkManager.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::onlinetest {
namespace {

// A client whose sends are written down instead of leaving.
class RecordingManager : public NetworkManager {
public:
    using NetworkManager::NetworkManager;
    // Read through IsAlive(). It stands for the state of the connection, so a row can hold it
    // closed and see which requests are dropped, which go out anyway and which end at the bridge.
    bool alive = true;
    // One "type|content" entry per send, in the order of sending. Tests compare the whole list, so
    // a message too many, a missing one or a changed order fails just like a wrong text.
    Journal sent;
    // Does not look at `alive`. An entry that appears while the connection is closed has therefore
    // passed the manager's own check, and a missing one was held back by the manager and not by
    // this recorder.
    void SendMessage(const std::string& type, const std::string& content, bool) override {
        sent.push_back(type + "|" + content);
    }
    bool IsAlive() const override { return alive; }

protected:
    // A socket object, open only when `alive`.
    bool HasSocket() const override { return true; }
};

// Builds a request with a fixed bet of 100, level 120 and squad {3, 1, 4}, so a row spells out
// only the fields it is about. The team name holds a comma and an equals sign, the two characters
// that separate fields in the content. They must come out escaped, as My%2CTeam%3D1, or the name
// would read as further fields.
SendGameRequest Request(std::string friendId, std::string name, std::string url) {
    return SendGameRequest(std::move(friendId), 100, std::move(name), 120, std::move(url), 12,
                           "My,Team=1", {3, 1, 4}, false);
}

// One row of the table: the calls to make, the state of the connection while they run, and the
// complete traffic they must cause.
struct RequestCase {
    using Act = std::function<void(RecordingManager&, FakeBridge&)>;
    // The bridge journal defaults to empty, and an empty journal is still compared. A row that
    // leaves it out thus demands that its calls never reach the bridge's recorded operations.
    RequestCase(const char* n, bool a, Act f, Journal s, Journal b = {})
        : name(n), alive(a), act(std::move(f)), sent(std::move(s)), bridgeCalls(std::move(b)) {}
    const char* name;
    // Copied into the manager before `act` runs, so it holds from the first call of the row.
    bool alive;
    // Receives the bridge as well as the manager, because some rows must set the device's answers,
    // such as the `uaId`, between two calls.
    Act act;
    Journal sent;
    Journal bridgeCalls;
};
// Found by GoogleTest when it prints a parameter. Without it a failing row would be shown as raw
// bytes instead of its name.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

// Expected texts are compared character by character, so field order, escaping and even a space
// after a comma are part of what is pinned. A new row needs a name that is unique in the table.
const RequestCase kRequests[] = {
    {"game_request_for_anyone_starts_with_the_bet",
     true,
     [](RecordingManager& m, FakeBridge&) { m.SendGameRequest(Request("", "Ann", "http://p/a")); },
     {"gamerequest|bet=100,name=Ann,level=120,url=http:%2F%2Fp%2Fa,players=3_1_4,"
      "teamName=My%2CTeam%3D1"}},
    {"game_request_to_a_friend_names_it_first",
     false,
     [](RecordingManager& m, FakeBridge&) { m.SendGameRequest(Request("f1", "x,bot=1", "")); },
     {"gamerequest|friendId=f1,bet=100,name=x%2Cbot%3D1,level=120,url=http:%2F%2F,players=3_1_4,"
      "teamName=My%2CTeam%3D1"}},
    {"an_empty_squad_sends_no_player_list",
     true,
     [](RecordingManager& m, FakeBridge&) {
         // With the squad cleared, the whole `players` field disappears from the content. It is
         // not sent as an empty value.
         auto r = Request("f1", "A", "");
         r.teamPlayers.clear();
         m.SendGameRequest(r);
     },
     {"gamerequest|friendId=f1,bet=100,name=A,level=120,url=http:%2F%2F,teamName=My%2CTeam%3D1"}},
    {"picture_of_three_characters_is_no_picture",
     true,
     [](RecordingManager& m, FakeBridge&) {
         m.SendGameRequest(Request("", "A", "abc"));
         m.SendGameRequest(Request("", "A", "abcd"));
     },
     {"gamerequest|bet=100,name=A,level=120,url=http:%2F%2F,players=3_1_4,teamName=My%2CTeam%3D1",
      "gamerequest|bet=100,name=A,level=120,url=abcd,players=3_1_4,teamName=My%2CTeam%3D1"}},
    {"contest_request_carries_the_key_and_no_friend",
     false,
     [](RecordingManager& m, FakeBridge&) {
         // The friend id is filled in on purpose. The contest content must not show it, although
         // the same structure sent as a game request would begin with it. The underscore in the
         // name is escaped as %5F, as it is also the separator of the player list.
         auto r = Request("f1", "Ann_1", "");
         r.teamPlayers.clear();
         m.RequestForContestGame(r);
         m.OnRequestForMatchPredictionResults();
         // Changed between two requests of one manager: the first goes out with pvk and the last
         // with xyz, so the key must be read at the time of sending and not kept from
         // construction.
         AppGlobals::Instance()->contestKey = "xyz";  // a setting of the online configuration
         r.teamPlayers = {2};
         m.RequestForContestGame(r);
     },
     {"contest|key=pvk,contestType=2,bet=100,name=Ann%5F1,level=120,url=http:%2F%2F,"
      "teamName=My%2CTeam%3D1",
      "contest|contestType=4",
      "contest|key=xyz,contestType=2,bet=100,name=Ann%5F1,level=120,url=http:%2F%2F,players=2,"
      "teamName=My%2CTeam%3D1"}},
    {"friend_requests_and_their_answers",
     true,
     [](RecordingManager& m, FakeBridge&) {
         SendFriendRequestEvent e("f2");
         m.SendFriendRequest(&e);
         m.GetAllFriendRequests();
         m.RespondToFriendRequest("f2", true);
         m.RespondToFriendRequest("f3", false);
         // Friend ids are joined with a tilde, a~b~c, unlike the underscores of the player list.
         m.RequestFriendsInfo({"a", "b", "c"});
         // The number given to the event becomes the friendRequestType as it is, here 1 and in the
         // closed case below 0.
         GetOnlineUsersRequestEvent users(1);
         m.GetOnlineUsers(&users);
         // A null event sends nothing: the expected journal ends with the entry of the call
         // before.
         m.GetOnlineUsers(nullptr);
     },
     {"inGameFriends|friendRequestType=2, friendId=f2", "inGameFriends|friendRequestType=3",
      "inGameFriends|friendRequestType=4,friendId=f2,status=accept",
      "inGameFriends|friendRequestType=4,friendId=f3,status=reject", "friendlist|a~b~c",
      "inGameFriends|friendRequestType=1"}},
    {"requests_that_need_a_live_socket_are_dropped",
     false,
     [](RecordingManager& m, FakeBridge&) {
         // The calls from here down to SendUserDetails leave no entry while the connection is
         // closed. They are dropped and not kept for later, since neither journal shows them.
         SendFriendRequestEvent e("f2");
         m.SendFriendRequest(&e);
         m.GetAllFriendRequests();
         m.RespondToFriendRequest("f2", true);
         m.RequestFriendsInfo({"a"});
         MatchPredictionEvent vote("7", "A", "B", "A");
         m.SendMatchPrediction(&vote);
         m.RespondFriendGameRequest(RespondFriendGame("f1", true, 0, 1, 13, "T", {1}));
         SendUserDetailsEvent details;
         m.SendUserDetails(&details);
         // These last three are not held back by the closed connection, and their entries make up
         // the whole expected journal.
         m.RequestRoomsInfo();
         m.RequestForBot();
         GetOnlineUsersRequestEvent users(0);
         m.GetOnlineUsers(&users);
     },
     {"roomsinfo|", "botGameRequest|", "inGameFriends|friendRequestType=0"}},
    {"invitation_answer_always_names_team_thirteen",
     true,
     [](RecordingManager& m, FakeBridge&) {
         // Built with team 7 but sent as team=13. As the assignment of 5 further down is sent
         // unchanged, the thirteen is put in when the answer is constructed, not when it is sent.
         m.RespondFriendGameRequest(RespondFriendGame("f1", true, 250, 40, 7, "Tn", {9, 8}));
         // A refusal with an empty squad leaves out `players`, while the empty team name still
         // appears as a field without a value.
         RespondFriendGame no("f1", false, 0, 1, 13, "", {});
         no.teamIndex = 5;  // a hearer changed it: it is sent as it stands
         m.RespondFriendGameRequest(no);
     },
     {"friendGameResponse|friendId=f1,accept=1,bet=250,level=40,team=13,teamName=Tn,players=9_8",
      "friendGameResponse|friendId=f1,accept=0,bet=0,level=1,team=5,teamName="}},
    {"vote_and_user_details",
     true,
     [](RecordingManager& m, FakeBridge&) {
         // Only the match id and the chosen team are sent. The two team names A and B stay out of
         // the content, and the slash in the choice is escaped as %2F.
         MatchPredictionEvent vote("7", "A", "B", "Port/Town");
         m.SendMatchPrediction(&vote);
         m.SendMatchPrediction(nullptr);
         // The tilde must be escaped in a name, here as %7E, since it separates the ids of a
         // friends list.
         SendUserDetailsEvent details("Guest~1", 5, "http://");
         m.SendUserDetails(&details);
     },
     {"contest|contestType=3,realMatchId=7,prediction=Port%2FTown",
      "userData|name=Guest%7E1,level=5,url=http:%2F%2F"}},
    {"match_ends_and_quit",
     false,
     [](RecordingManager& m, FakeBridge&) {
         m.onReceivedMessage({"gameresponse", "p", "toss=1"});
         m.matchCompleted(100);
         // Checked between the two match ends, so the zero is the state that matchCompleted leaves
         // behind and not the work of a later call.
         EXPECT_EQ(m.packetId(), 0);
         // The arguments are the bet, the result, the match id and a last number that shows up
         // only inside the key: 0, 1, 42 and 7 give bet=0, result=1, matchId=42 and a key made
         // with 42 and 7.
         m.ContestMatchCompleted(0, 1, 42, 7);
         m.quitMatchRequest(50);
     },
     {"matchend|bet=100", "matchend|bet=0,key=T(Pavilo|42|7),matchId=42,result=1",
      "quitmatch|bet=50"}},
    {"experience_over_the_socket_needs_the_social_id",
     true,
     [](RecordingManager& m, FakeBridge&) {
         // No social id is stored yet, so the 50 is lost. It is not sent later either: after the
         // id is stored, only the 60 goes out.
         m.UpdateUserXp(UpdateUserXpEvent(50));
         SaveManager::SetString("userLevelSocialId", "s1");
         m.UpdateUserXp(UpdateUserXpEvent(60));
     },
     {"updateLevel|level=60,socialId=s1,deviceId=dev1"}},
    {"experience_over_http_while_closed",
     false,
     [](RecordingManager& m, FakeBridge&) { m.UpdateUserXp(UpdateUserXpEvent(50)); },
     {},
     {"level 50"}},
    {"focus_losses_and_one_gain",
     true,
     [](RecordingManager& m, FakeBridge& b) {
         m.onApplicationFocus(true);  // no loss reported yet
         b.uaId = "ua1";
         // The id is known now, yet the gain still sends nothing, because no loss has been
         // reported before it.
         m.onApplicationFocus(true);
         // Losses are not merged, so two of them give two messages. The first gain after them
         // gives one message, which also carries the device id, and uses up the pending loss. The
         // second gain is therefore silent.
         m.onApplicationFocus(false);
         m.onApplicationFocus(false);
         m.onApplicationFocus(true);
         m.onApplicationFocus(true);
     },
     {"onFocus|active=0,uaId=ua1,mode=Menu", "onFocus|active=0,uaId=ua1,mode=Menu",
      "onFocus|active=1,uaId=ua1,deviceId=dev1,mode=Menu"}},
    {"focus_without_user_active_id",
     true,
     [](RecordingManager& m, FakeBridge&) { m.onApplicationFocus(false); },
     {}},
    {"focus_while_closed_goes_to_http",
     false,
     [](RecordingManager& m, FakeBridge& b) {
         b.uaId = "ua1";
         // With the connection closed both changes end as bridge calls, "focus 0" and "focus 1",
         // and the socket journal stays empty.
         m.OnApplicationFocus(false);
         m.OnApplicationFocus(true);
     },
     {},
     {"focus 0", "focus 1"}},
    {"bot_match_packets_are_empty_bot_messages",
     false,
     [](RecordingManager& m, FakeBridge&) {
         // The answer with bot=1 has to arrive first, since it is what makes this a match against
         // a bot. The packet sent afterwards then leaves as a message with no content at all.
         m.onReceivedMessage({"gameresponse", "b", "bot=1"});
         m.SendPacket(std::make_shared<BowlingInfoPacket>());
     },
     {"ingameBot|"}},
};

class RequestsTest : public OnlineTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestsTest, ComposesTheContent) {
    const RequestCase& c = GetParam();
    // Declared before the manager, which is built on a reference to it. Locals are destroyed in
    // reverse order, so the bridge outlives its user.
    FakeBridge bridge;
    RecordingManager manager(bridge);
    manager.alive = c.alive;
    c.act(manager, bridge);
    EXPECT_EQ(manager.sent, c.sent);
    EXPECT_EQ(bridge.calls, c.bridgeCalls);
}

// The row's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Requests, RequestsTest, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The network controller ------------------------------------------------------------------

class ControllerTest : public OnlineTest {
protected:
    void TearDown() override {
        // The controller goes first, while the bridge its client was built on still exists. From
        // here on `manager` points to nothing usable.
        controller.reset();
        NativeWrapper::ResetForTests();
        OnlineTest::TearDown();
    }
    // Called by the tests and not from SetUp, so that a test can change the globals before the
    // controller reads them.
    void Start() {
        bridge = std::make_shared<FakeBridge>();
        controller = std::make_shared<NetworkController>(bridge, [this](INativeWrapper& b) {
            auto m = std::make_unique<RecordingManager>(b);
            // The plain pointer is noted before ownership passes to the controller. It stays null
            // if the controller never asks for a client, which is why the routing test asserts it
            // first.
            manager = m.get();
            return m;
        });
        controller->Initialize();
    }
    std::shared_ptr<FakeBridge> bridge;
    std::shared_ptr<NetworkController> controller;
    RecordingManager* manager = nullptr;
};

using Pairs = GameEvents::GameSettingsEvent::Pairs;

TEST_F(ControllerTest, RoutesEachRequestToItsOperation) {
    Start();
    ASSERT_TRUE(manager);
    auto contest = Request("f1", "A", "");
    contest.isContest = true;
    // EventAsync delivers before it returns: nothing drains the bus between these raises and the
    // check of the journal below.
    EventAsync(contest);
    EventAsync(GameEvents::NetworkEvents::MatchCompletedEvent(0, 1, 0, 3));
    EventAsync(GameEvents::NetworkEvents::MatchCompletedEvent(100));
    EventAsync(QuitMatchEvent(25));
    EventAsync(RequestRoomsInfoEvent());
    EventAsync(BotGameRequestEvent());
    EventAsync(RequestForMatchPredictionResults());
    EXPECT_EQ(
        manager->sent,
        (Journal{"contest|key=pvk,contestType=2,bet=100,name=A,level=120,url=http:%2F%2F,"
                 "players=3_1_4,teamName=My%2CTeam%3D1",
                 "matchend|bet=0,key=T(Pavilo|0|3),matchId=0,result=1", "matchend|bet=100",
                 "quitmatch|bet=25", "roomsinfo|", "botGameRequest|", "contest|contestType=4"}))
        << "a contest request sends no game request; match id 0 is a contest result";

    // Settings: every multiplayer game-mode pair asks for the login, the first is reported.
    EventAsync(GameEvents::GameSettingsEvent(Pairs{{GameSettingType::Overs, 3},
                                                   {GameSettingType::GameMode, 13},
                                                   {GameSettingType::GameMode, 2},
                                                   {GameSettingType::GameMode, 16}}));
    // A read is the same event type as a write. It must add neither a login nor a mode report to
    // the bridge's calls.
    GameEvents::GameSettingsEvent read([](Pairs&) {}, {GameSettingType::GameMode});
    EventAsync(read);
    PluginEvents::Base::OnUserDetailsReset facebook;
    facebook.altertedNetwork = PluginManager::Social::SocialNetworks::Facebook;
    facebook.isLoggedIn_Alert = true;
    EventAsync(facebook);
    PluginEvents::Base::OnUserDetailsReset gpgs;
    // Only the Facebook change leaves an entry in the bridge's journal. This one for the other
    // network is raised to show that it adds none.
    gpgs.altertedNetwork = PluginManager::Social::SocialNetworks::GPGS;
    EventAsync(gpgs);
    EventAsync(SearchUserEvent("u1,u2,", SearchMode::OfflineFriend));
    // The claim lists its values in another order than the event: the last two arguments are moved
    // ahead of u1 and 42.
    EventAsync(
        SubmitUserContactDetailsEvent("500", "e@x", "0123456789", "u1", "42", "2026-12-28", "day"));
    EventAsync(RequestForContestDetails());
    EventAsync(RequestForContestRewards("42"));
    EventAsync(GetContestLeaderboardsEvent("u1", "-1"));
    EventAsync(RequestForMatchPredictionFixtures());
    EventAsync(UpdateUserXpEvent(70));  // the socket is reported alive: no social id, nothing
    EXPECT_EQ(bridge->calls,
              (Journal{"relogin", "relogin", "mode 13", "facebook 1", "search u1,u2, 2",
                       "claim 500,e@x,0123456789,day,2026-12-28,u1,42", "contests", "rewards 42",
                       "leaderboards u1 -1", "fixtures"}));
}

TEST_F(ControllerTest, ListensAgainAfterTheBusIsEmptied) {
    Start();
    // Takes away the controller's subscriptions behind its back, so the next request reaches
    // nobody although controller and client still exist.
    EventManager::Instance().Release();
    AnswerConfiguration();
    EventAsync(RequestRoomsInfoEvent());
    EXPECT_TRUE(manager->sent.empty());
    // Must subscribe exactly once. A double subscription would show as two roomsinfo entries for
    // the one request that follows.
    controller->RegisterEvents();
    EventAsync(RequestRoomsInfoEvent());
    EXPECT_EQ(manager->sent, (Journal{"roomsinfo|"}));
    // Ends the listening but has to leave the client alive, because the journal is read through
    // `manager` once more afterwards.
    controller->Release();
    EventAsync(RequestRoomsInfoEvent());
    EXPECT_EQ(manager->sent.size(), 1u);
}

TEST_F(ControllerTest, ServerSwitchedOffMakesNoClient) {
    // Set before Start(), since the decision to make a client falls while the controller starts
    // up.
    globals->ConnectToServer = false;
    Start();
    EXPECT_EQ(controller->networkManager(), nullptr);
    EXPECT_FALSE(EventManager::Instance().HasListeners<RequestRoomsInfoEvent>());
    EXPECT_TRUE(NativeWrapper::Exists()) << "the device bridge still runs its permission step";
}

}  // namespace
}  // namespace cricket::onlinetest
