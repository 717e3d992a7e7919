// The websocket client against the real game server on a loopback port: the login per login
// type, the live-socket and close rules, and two players meeting through the server.
#include "OnlineSupport.h"
#include "game/core/EventUtils.h"
#include "game/core/PacketSerializer.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/online/NativeWrapper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkManager.h"
#include "game/online/WebsocketController.h"
#include "tests/server/game/GameServerSupport.h"

namespace cricket::onlinetest {
namespace {

// Runs a real game server on a loopback port for one test and drives the websocket client against
// it. SetUp starts the server, logs device dev1 in to get a user id, then builds the client and a
// recorder. A test calls Connect, and Heard pumps frames until the recorder holds enough lines,
// then takes them. Journals are compared whole, so an unexpected line fails a test just as a
// missing one does.
class ClientServerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The process id keeps parallel runs apart and the counter keeps the tests of one run
        // apart, so no two servers share a data directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("online-client-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        // Process ids are reused, so an earlier run may have left a directory of this name behind.
        std::filesystem::remove_all(dir_);
        server::GameServer::Options options;
        options.dataDir = dir_.string();
        options.seed = 11;
        // The game requests in these tests bet 100 or 250, one for each room.
        options.roomBets = {100, 250};
        server_ = std::make_unique<server::GameServer>(options);
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs. It
        // copes because resetting a null pointer does nothing.
        ASSERT_TRUE(server_->Start());
        // The port is read after Start(), and both the client and the device login depend on it.
        SetPort(server_->port());
        guest = gametest::DeviceLogin(server_->port(), "dev1");
        ASSERT_FALSE(guest.empty());
        manager = std::make_unique<NetworkManager>(bridge);
        recorder = std::make_unique<Recorder>();
    }
    void TearDown() override {
        // The client goes first, while its server is still running. The directory is removed after
        // the server is gone, so nothing is using the files.
        manager.reset();
        recorder.reset();
        server_.reset();
        std::filesystem::remove_all(dir_);
        OnlineTest::TearDown();
    }

    void Connect(const std::string& user, LoginType type) {
        manager->ConnectMultiplayerRequest(
            ConnectMultiplayerEvent(user, "Ann", "http://", type, LoginError::None));
    }
    // Frames until `count` lines were heard (or 3 s), then the lines.
    Journal Heard(size_t count) {
        // With a count of 0 the condition holds at once, so no waiting is done beyond the three
        // frames below.
        FramesUntil([&] { return recorder->lines.size() >= count; });
        // The extra frames let a surplus line arrive, so that it lands in this journal and not in
        // the next one.
        Frames(3);
        return recorder->Take();
    }

    // Declared before the manager, which is built on it: members are destroyed in reverse order,
    // so the bridge outlives its user.
    FakeBridge bridge;
    std::unique_ptr<NetworkManager> manager;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<server::GameServer> server_;
    std::string guest;
    std::filesystem::path dir_;
    // GoogleTest makes a new fixture object for each test, so the count has to be static to go on
    // rising.
    static inline int counter_ = 0;
};

// One row of the login table. The user and the expected journal are functions because the guest id
// is known only after SetUp has logged in, long after the table was built.
struct LoginCase {
    const char* name;
    LoginType type;
    std::optional<int> contestAnswer;  // the contest mode's id; none: nobody answers
    std::function<std::string(const std::string& guest)> user;
    std::function<Journal(const std::string& guest)> expected;
    const char* addressEnd;  // empty: no socket is made
};
// GoogleTest finds this overload by argument lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

std::string Guest(const std::string& g) { return g; }

// The address ends show how a login is encoded: the token, then "?" and the type number, then "&"
// and the contest id. ContestRealTime with contest 42 gives "/tok-dev1?2&42", while Fresh adds no
// query at all.
const LoginCase kLogins[] = {
    {"fresh", LoginType::Fresh, std::nullopt, Guest,
     [](const std::string& g) { return Journal{"login user=" + g + " type=0 ok=1 joined=1"}; },
     "/tok-dev1"},
    // The server holds no match of this player: the reconnect is told it is gone.
    {"reconnect_echoes_its_type", LoginType::Reconnect, std::nullopt, Guest,
     [](const std::string& g) {
         // The login itself succeeds, and the news that the match is gone follows as a second
         // line.
         return Journal{"login user=" + g + " type=1 ok=1 joined=1", "gameover gone"};
     },
     "/tok-dev1?1"},
    {"contest_with_an_open_contest", LoginType::ContestRealTime, 42, Guest,
     [](const std::string&) {
         // A refused login gives two lines: the error, then the close with 1000, the websocket
         // code for a normal closure.
         return Journal{"loginError 5", "connectionLost 1000"};
     },
     "/tok-dev1?2&42"},
    {"contest_nobody_answers_uses_the_last_id", LoginType::ContestRealTime, std::nullopt, Guest,
     [](const std::string&) {
         // No handler has supplied an id to this new client, so the address carries 0. The socket
         // is still opened, unlike in the next row, where the answer is -1.
         return Journal{"loginError 5", "connectionLost 1000"};
     },
     "/tok-dev1?2&0"},
    {"contest_without_a_contest_opens_nothing", LoginType::ContestRealTime, -1, Guest,
     [](const std::string&) { return Journal{"popup OOPS / NO CONTESTS YET."}; }, ""},
    {"contest_reconnect", LoginType::ContestReconnect, std::nullopt, Guest,
     [](const std::string&) {
         return Journal{"loginError 5", "connectionLost 1000"};
     },
     "/tok-dev1?3"},
    {"none_opens_nothing", LoginType::None, std::nullopt, Guest,
     [](const std::string&) { return Journal{}; }, ""},
    {"a_user_of_no_device_is_refused", LoginType::Fresh, std::nullopt,
     [](const std::string&) { return std::string("G0000000000"); },
     [](const std::string&) {
         return Journal{"loginError 1", "connectionLost 1000"};
     },
     "/tok-dev1"},
    {"a_slash_in_the_user_id_stays_in_its_segment", LoginType::Fresh, std::nullopt,
     [](const std::string& g) { return g + "/extra"; },
     [](const std::string&) {
         // The slash travels as %2F, so "/extra" stays part of the user id and the token keeps its
         // place in the path. The server then refuses the id as it refuses an unknown one.
         return Journal{"loginError 1", "connectionLost 1000"};
     },
     "%2Fextra/tok-dev1"},
};

class LoginTest : public ClientServerTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginTest, AnswersEachLoginType) {
    const LoginCase& c = GetParam();
    // Declared outside the branch so that a handler added inside it is still subscribed when
    // Connect asks for the contest.
    EventSubscriptions contest;
    if (c.contestAnswer) {
        auto answer = std::make_shared<ContestConstants>();
        answer->contestId = *c.contestAnswer;
        // The handler holds its own shared pointer to the answer, because the local one ends with
        // this block, before the event is raised.
        contest.Add(
            EventManager::EventDelegate<GameEvents::InGameEvents::GetContestConstantsEvent>::Bind(
                this, [answer](GameEvents::InGameEvents::GetContestConstantsEvent& e) {
                    e.callBack(answer);
                }));
    }
    const Journal expected = c.expected(guest);
    // Capturing starts before Connect. The token is part of the address, so a log line with the
    // full address would fail the count below.
    engine::LogCapture log;
    Connect(c.user(guest), c.type);
    EXPECT_EQ(Heard(expected.size()), expected);
    EXPECT_EQ(log.Count("tok-dev1"), 0) << "the token stays out of the log";
    // An empty end marks the rows that must open no socket; those take the else branch.
    if (*c.addressEnd) {
        ASSERT_TRUE(manager->webSocket());
        const std::string& url = manager->webSocket()->url();
        // The user id sits between the fixed head and this tail, so the two ends are compared
        // separately.
        EXPECT_EQ(url.substr(url.size() - std::string(c.addressEnd).size()), c.addressEnd) << url;
        EXPECT_EQ(url.find("ws://127.0.0.1:" + std::to_string(server_->port()) +
                           "/Websocket/Pavilo/dev1/"),
                  0u)
            << url;
    } else {
        EXPECT_FALSE(manager->webSocket());
    }
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// limits how a new row may be named.
INSTANTIATE_TEST_SUITE_P(Types, LoginTest, ::testing::ValuesIn(kLogins),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientServerTest, OneLiveSocketAndItsCloses) {
    Connect(guest, LoginType::Fresh);
    ASSERT_EQ(Heard(1), (Journal{"login user=" + guest + " type=0 ok=1 joined=1"}));
    auto first = manager->webSocket();

    // While it is alive a request answers at once and opens nothing.
    Connect("someone", LoginType::Reconnect);
    // Take() is called with no frame in between, which shows that the refusal is raised inside
    // Connect itself.
    EXPECT_EQ(recorder->Take(), (Journal{"login user=someone type=1 ok=0 joined=0"}));
    EXPECT_EQ(manager->webSocket(), first);

    // A close this side asks for reports 1005 and drops the socket.
    manager->DisconnectMultiplayer();
    // 1005 is the websocket code for a close without a status. Here it marks a close the client
    // asked for.
    EXPECT_EQ(Heard(1), (Journal{"connectionLost 1005"}));
    EXPECT_FALSE(manager->webSocket());

    // A close of the server's keeps the closed socket; the next request replaces it.
    Connect(guest, LoginType::Fresh);
    ASSERT_EQ(Heard(1), (Journal{"login user=" + guest + " type=0 ok=1 joined=1"}));
    // A second connection with the same device and user, sent as a reconnect ("?1"), takes the
    // session over, and the server closes ours.
    gametest::Client replacing(server_->port(), "dev1", guest, "?1");
    ASSERT_TRUE(replacing.LoggedIn());
    Journal lost = Heard(1);
    ASSERT_EQ(lost.size(), 1u);
    // Finding the text at position 0 is a prefix test. The exact code is left open, but it must
    // differ from the 1005 of a close made by this side.
    EXPECT_EQ(lost[0].rfind("connectionLost ", 0), 0u);
    EXPECT_NE(lost[0], "connectionLost 1005");
    ASSERT_TRUE(manager->webSocket());
    EXPECT_FALSE(manager->IsAlive());
    replacing.Close();
    // The other connection has to be gone before the client logs in again as the same user, or the
    // two would compete for one session.
    ASSERT_TRUE(replacing.WaitClosed());
    Connect(guest, LoginType::Reconnect);
    EXPECT_EQ(Heard(2),
              (Journal{"login user=" + guest + " type=1 ok=1 joined=1", "gameover gone"}));
}

TEST_F(ClientServerTest, TwoPlayersMeetWithEscapedTexts) {
    Connect(guest, LoginType::Fresh);
    ASSERT_EQ(Heard(1).size(), 1u);
    // The name is chosen to do harm if sent raw: "x,bot=1" would split at the comma and add a bot
    // key to the contents.
    SendUserDetailsEvent details("x,bot=1", 120, "http://pic/a.png?s=96-c");
    manager->SendUserDetails(&details);
    EXPECT_EQ(Heard(1), (Journal{"userData 1"}));

    std::string peerId = gametest::DeviceLogin(server_->port(), "dev2");
    gametest::Client peer(server_->port(), "dev2", peerId);
    ASSERT_TRUE(peer.LoggedIn());
    // The peer sends its slashes and underscore unescaped, and the client still has to read them
    // as they stand.
    peer.Send("userData", "name=Bee_2,level=300,url=http://");
    ASSERT_TRUE(peer.Next("userData"));

    // Each sees the other in the online users; the peer reads our name escaped, as one value.
    GetOnlineUsersRequestEvent users(0);
    manager->GetOnlineUsers(&users);
    // The list holds the peer alone; the asking player is not in it.
    EXPECT_EQ(Heard(1), (Journal{"users added=0 [" + peerId + "|Bee_2|300|http://|2]"}));
    peer.Send("inGameFriends", "friendRequestType=0");
    auto list = peer.Next("globalUsers");
    ASSERT_TRUE(list);
    // The comma at the end of the searched text proves that the value stops there and the next
    // pair begins.
    EXPECT_NE(list->content.find("name=x%2Cbot%3D1,"), std::string::npos) << list->content;

    manager->RequestRoomsInfo();
    Journal rooms = Heard(1);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].rfind("rooms 0=", 0), 0u) << rooms[0];

    // A game request from each in the same room: one match each, complementary tosses.
    manager->SendGameRequest(SendGameRequest("", 100, "x,bot=1", 120, "http://pic/a.png?s=96-c", 12,
                                             "Team, one", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                             false));
    // These frames let our request leave before the peer's, so ours is the first in the room.
    Frames(3);
    peer.Send("gamerequest", "bet=100,name=Bee_2,level=300,url=http://,players=5_6,teamName=B");
    Journal match = Heard(1);
    ASSERT_EQ(match.size(), 1u);
    auto answer = peer.Next("gameresponse");
    ASSERT_TRUE(answer);
    // Which side wins the toss is not assumed; it is read from our line and the other checks
    // follow from it. If we won, our toss is 1, the packet id is 100 and the peer's toss is 0. If
    // not, they are 0, 0 and 1.
    const bool weWon = match[0].find(" toss=1 ") != std::string::npos;
    // The peer's request gave a team name but no team number, and the line shows team=13.
    EXPECT_EQ(match[0], "match from=" + peerId + " xp=300 name=Bee_2 url=http:// toss=" +
                            (weWon ? "1" : "0") + " bot=0 team=13 teamName=B players=5_6");
    EXPECT_EQ(manager->packetId(), weWon ? 100 : 0);
    EXPECT_NE(answer->content.find(std::string("toss=") + (weWon ? "0" : "1")), std::string::npos);
    EXPECT_NE(answer->content.find("name=x%2Cbot%3D1,"), std::string::npos) << answer->content;
    // The comma in the team name is escaped but the space is not.
    EXPECT_NE(answer->content.find("teamName=Team%2C one"), std::string::npos) << answer->content;
    // In the picture address the slashes and the equals sign are escaped, while the colon, dot,
    // question mark and hyphen stay.
    EXPECT_NE(answer->content.find("url=http:%2F%2Fpic%2Fa.png?s%3D96-c"), std::string::npos)
        << answer->content;
    EXPECT_EQ(answer->content.find("bot=1"), std::string::npos) << "the name added no key";
    // The answer carries our user id as its sender, though it came through the server.
    EXPECT_EQ(answer->from, guest);

    // A quit reaches the peer; the peer's quit reaches us.
    manager->quitMatchRequest(100);
    // The request needs frames to leave the client; the peer then waits for it on its own
    // connection.
    Frames(2);
    EXPECT_TRUE(peer.Next("quitmatch"));
}

TEST_F(ClientServerTest, PeersQuitAndTheMatchEnds) {
    Connect(guest, LoginType::Fresh);
    ASSERT_EQ(Heard(1).size(), 1u);
    std::string peerId = gametest::DeviceLogin(server_->port(), "dev2");
    gametest::Client peer(server_->port(), "dev2", peerId);
    ASSERT_TRUE(peer.LoggedIn());
    // Both requests bet 250, which puts the two players in the same room.
    manager->SendGameRequest(SendGameRequest("", 250, "A", 1, "", 12, "T", {1}, false));
    Frames(3);
    peer.Send("gamerequest", "bet=250,name=B,level=1,url=http://,players=1,teamName=T");
    ASSERT_EQ(Heard(1).size(), 1u);
    ASSERT_TRUE(peer.Next("gameresponse"));
    // In-match traffic is not logged by content or type; other messages by type and size.
    engine::LogCapture log;
    peer.Send("ingameChat", "AAEAAAD/////AQAAAAAAAAA=");
    // The quit follows the chat on the same connection, so waiting for the quit gives the chat
    // time to arrive before the log is checked.
    peer.Send("quitmatch", "bet=250");
    EXPECT_EQ(Heard(1), (Journal{"opponent 4"}));
    EXPECT_EQ(log.Count("Receiving - ingameChat"), 0);
    EXPECT_EQ(log.Count("AAEAAAD"), 0);
    EXPECT_EQ(log.Count("Receiving - quitmatch from " + peerId), 1);
}

// The packet layer over the real server: the relayed messages carry the peer's id, which the
// sender check takes; packets are acknowledged, repeats acknowledged again and not raised twice.
TEST_F(ClientServerTest, InMatchPacketsTravelBetweenTheMatchedPeers) {
    Connect(guest, LoginType::Fresh);
    ASSERT_EQ(Heard(1).size(), 1u);
    std::string peerId = gametest::DeviceLogin(server_->port(), "dev2");
    gametest::Client peer(server_->port(), "dev2", peerId);
    ASSERT_TRUE(peer.LoggedIn());
    manager->SendGameRequest(SendGameRequest("", 100, "A", 1, "", 12, "T", {1}, false));
    Frames(3);
    peer.Send("gamerequest", "bet=100,name=B,level=1,url=http://,players=1,teamName=T");
    ASSERT_EQ(Heard(1).size(), 1u);
    ASSERT_TRUE(peer.Next("gameresponse"));
    // The match sets the opponent id, and the packets below are accepted because they come from
    // that id.
    EXPECT_EQ(manager->opponentId(), peerId);

    // The handler writes into this list by reference, so the list is declared before the
    // subscriptions and outlives them.
    std::vector<std::shared_ptr<IPacket>> heard;
    EventSubscriptions subs;
    subs.Add(EventManager::EventDelegate<ReceiveNetworkPacketEvent>::Bind(
        this, [&](ReceiveNetworkPacketEvent& e) { heard.push_back(e.packet); }));
    // Frames alone do not call the manager's Update here, so it is called before each check. Waits
    // that depend on packets go through this helper.
    auto step = [&](const std::function<bool()>& done) {
        return FramesUntil([&] {
            manager->Update();
            return done();
        });
    };
    ReadyToPlayPacket ready(42);
    // The id is what links a packet to its acknowledgement and marks a second copy as a repeat.
    ready.id = 7;
    const std::string readyText = PacketSerializer::ToText(ready);
    // Waits only a hundredth of a second so that the frames keep running. A missing message,
    // unreadable text or another id gives false, and a message that does not match is used up.
    auto ackOf = [&](int id) {
        auto ack = peer.Next("ingameAcknowledgement", 0.01);
        auto p = ack ? PacketSerializer::FromText(ack->content) : nullptr;
        return p && p->packetType == PacketType::Acknowledgement && p->id == id;
    };
    peer.Send("ingame", readyText);
    ASSERT_TRUE(step([&] { return ackOf(7); })) << "acknowledged through the server";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(static_cast<ReadyToPlayPacket&>(*heard[0]).equippedBatID, 42);
    peer.Send("ingame", readyText);
    ASSERT_TRUE(step([&] { return ackOf(7); })) << "a repeat is acknowledged again";
    // A second event may come later than the acknowledgement, so a few frames pass before the
    // count is checked.
    Frames(3);
    EXPECT_EQ(heard.size(), 1u) << "and not raised again";

    manager->SendPacket(std::make_shared<TossDecisionPacket>(1));
    std::optional<gametest::Message> sent;
    // The assignment inside the condition keeps the message for the checks after the wait.
    ASSERT_TRUE(step([&] { return (sent = peer.Next("ingame", 0.01)).has_value(); }));
    auto toss = PacketSerializer::FromText(sent->content);
    ASSERT_TRUE(toss);
    EXPECT_EQ(toss->packetType, PacketType::TossDecision);
    EXPECT_EQ(sent->from, guest);
    // A sent packet stays in the list until an acknowledgement with its id arrives, which is what
    // empties the list below.
    ASSERT_EQ(manager->packets().size(), 1u);
    peer.Send("ingameAcknowledgement", PacketSerializer::ToText(AcknowledgementPacket(toss->id)));
    EXPECT_TRUE(step([&] { return manager->packets().empty(); }));
}

// The menu's websocket controller, the network controller and the client together.
class LoginChainTest : public ClientServerTest {
protected:
    void SetUp() override {
        ClientServerTest::SetUp();
        manager.reset();  // the network controller makes its own client
        me = std::make_shared<SocialUserDetails>();
        me->userid = guest;
        me->name = "Guest" + guest;
        me->url = "http://";
        me->loginStatus = RegisterUserStatus::Ready;
        // The two handlers stand in for the parts of the game that know the player and the
        // settings. They are in place before the controllers are initialized, so early questions
        // find an answer.
        answers_.Add(EventManager::EventDelegate<GameEvents::MySocialDetailsEvent>::Bind(
            this, [this](GameEvents::MySocialDetailsEvent& e) { e.callback(me); }));
        answers_.Add(EventManager::EventDelegate<GameEvents::GameSettingsEvent>::Bind(
            this, [](GameEvents::GameSettingsEvent& e) {
                // Only questions are answered; an event that stores settings passes by untouched.
                if (!e.IsGetEvent()) return;
                for (auto& p : *e.KeyPairs()) p.val = 13;
                e.Callback()(*e.KeyPairs());
            }));
        network = std::make_shared<NetworkController>(std::make_shared<FakeBridge>());
        network->Initialize();
        menu.Initialize();
        // A new recorder, made after both controllers are set up, starts with an empty journal.
        recorder = std::make_unique<Recorder>();
    }
    void TearDown() override {
        // The controllers let go while the server is still up, and the shared wrapper is reset so
        // that no state reaches the next test. The base TearDown comes last because it stops the
        // server.
        menu.Release();
        network->Release();
        network.reset();
        NativeWrapper::ResetForTests();
        answers_.Clear();
        ClientServerTest::TearDown();
    }
    std::shared_ptr<SocialUserDetails> me;
    std::shared_ptr<NetworkController> network;
    WebsocketController menu;
    EventSubscriptions answers_;
};

TEST_F(LoginChainTest, TheSquadScreensLoginConnectsAndItsLeavingCloses) {
    // The event passes through the whole chain: the menu controller turns it into a connect
    // request, the network controller hands that to its client, and the client reports the login.
    EventSync(CreateWebsocketEvent(LoginType::Fresh));
    EXPECT_EQ(Heard(2), (Journal{"connect " + guest + " Guest" + guest + " http:// type=0",
                                 "login user=" + guest + " type=0 ok=1 joined=1"}));
    EventSync(DisconnectWebsocketEvent(LoginType::Fresh));
    EXPECT_EQ(Heard(2), (Journal{"disconnect", "connectionLost 1005"}))
        << "a close the game asked for offers no reconnection";
}

TEST_F(LoginChainTest, SomeoneElsePlayingWithTheIdEndsTheLogins) {
    // The other client holds the session first. A Fresh login does not take it over, unlike the
    // reconnect in the close test, and is refused with error 3.
    gametest::Client other(server_->port(), "dev1", guest);
    ASSERT_TRUE(other.LoggedIn());
    EventSync(CreateWebsocketEvent(LoginType::Fresh));
    EXPECT_EQ(
        Heard(4),
        (Journal{"connect " + guest + " Guest" + guest + " http:// type=0",
                 "popup LOGIN ERROR / SOMEONE ALREADY PLAYING WITH SAME ID. TRY AFTER SOME TIME",
                 "loginError 3", "connectionLost 1000"}));
    EXPECT_FALSE(menu.websocketManager()->canReconnect);
    EventSync(CreateWebsocketEvent(LoginType::Fresh));
    // With reconnecting off, the request is answered with ok=0 straight away; the missing
    // "connect" line shows that it never got as far as the client.
    EXPECT_EQ(Heard(1), (Journal{"login user=" + guest + " type=0 ok=0 joined=0"}));
}

}  // namespace
}  // namespace cricket::onlinetest
