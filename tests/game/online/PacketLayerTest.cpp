// The reliable in-match packets: numbering, resend of the oldest waiting packet after 5 s of
// unscaled time, one acknowledgement a frame, repeats, bot games, the sender check, and two
// peers playing a match's packet exchange over a link that loses what a drop table names.
#include <algorithm>
#include <map>
#include <set>

#include "OnlineSupport.h"
#include "engine/log/Debug.h"
#include "game/core/PacketSerializer.h"
#include "game/online/NetworkManager.h"

namespace cricket::onlinetest {
namespace {

using Msg = NetworkManager::NetworkMessage;
namespace PS = PacketSerializer;

// A client whose sends are recorded instead of written to a socket, on a clock of its own.
class LinkPeer : public NetworkManager {
public:
    using NetworkManager::NetworkManager;
    // One recorded send: the message type and the content text as the client passed them; the
    // third argument of SendMessage is not kept.
    struct Sent {
        std::string type, content;
    };
    std::vector<Sent> sent;
    // The client's whole sense of time. It stands still until a test assigns it, so a five second
    // wait takes no real time and can be checked on its exact edge.
    double now = 1.0;
    bool socket = true;

    // Takes the place of the socket write, so everything the client sends through here ends in
    // `sent`, in order.
    void SendMessage(const std::string& type, const std::string& content, bool) override {
        sent.push_back({type, content});
    }
    // Empties the record as it returns it, so each check sees what was sent since the previous
    // one.
    std::vector<Sent> Take() {
        std::vector<Sent> out;
        out.swap(sent);
        return out;
    }
    // The packets of the recorded sends, as "type:id" for those that decode.
    std::vector<std::string> TakeIds() {
        // Content that does not decode leaves the bare type, without a colon. The record is
        // emptied here too, so use either this or Take for a given batch, not both.
        std::vector<std::string> out;
        for (const auto& s : Take()) {
            auto p = PS::FromText(s.content);
            out.push_back(s.type + (p ? ":" + std::to_string(p->id) : ""));
        }
        return out;
    }

    // This and HasSocket follow the one flag, so a test takes the connection away and gives it
    // back by a single assignment.
    bool IsAlive() const override { return socket; }

protected:
    bool HasSocket() const override { return socket; }
    double UnscaledNow() const override { return now; }
};

// The text form in which a packet travels as the content of a message.
std::string Text(const IPacket& p) { return PS::ToText(p); }

// Makes a packet as the other side would have sent it. The number is part of the text, so it has
// to be set before writing; the object passed in keeps it afterwards.
std::string TextWithId(std::shared_ptr<IPacket> p, int id) {
    p->id = id;
    return PS::ToText(*p);
}

// Packets heard on the bus, and the slow-peer reports.
struct Heard {
    // Filled while the bus is drained, so a test calls EventManager's Update before it looks here.
    std::vector<std::shared_ptr<IPacket>> packets;
    // True for a report of a poor connection, false for one that the queue is clear again.
    std::vector<bool> peerStatus;
    Heard() {
        subs.Add(EventManager::EventDelegate<ReceiveNetworkPacketEvent>::Bind(
            this, [this](ReceiveNetworkPacketEvent& e) { packets.push_back(e.packet); }));
        subs.Add(EventManager::EventDelegate<PeerConnectionStatus>::Bind(
            this, [this](PeerConnectionStatus& e) { peerStatus.push_back(e.isPoor); }));
    }
    // Last member, so it is destroyed before the two lists that its handlers fill.
    EventSubscriptions subs;
};

// Adds to the online fixture a bridge that the peers share and a short way into a running match.
class PacketLayerTest : public OnlineTest {
protected:
    // A peer in a match against "opp"; `toss` as the match answer gives it.
    void StartMatch(LinkPeer& peer, const std::string& toss = "0",
                    const std::string& from = "opp") {
        // The login comes first, because a fresh login clears the match state that the answer then
        // sets up. Draining the bus and dropping the recorded sends leaves the test with just what
        // it causes itself.
        peer.onReceivedMessage(Msg("login", "me", "connection=0,Connected!"));
        peer.onReceivedMessage(Msg("gameresponse", from, "level=1,toss=" + toss));
        EventManager::Instance().Update();
        peer.Take();
    }
    FakeBridge bridge;
};

// The counter starts at 100 for the toss winner and at 0 otherwise, and is raised before it is
// used, which gives 101, 102 or 1, 2. An answer without a toss value counts as a lost toss. Both
// packets stay queued because nothing acknowledges them.
TEST_F(PacketLayerTest, TheTossWinnerNumbersFrom101AndTheOtherSideFrom1) {
    struct Case {
        const char* answer;
        int firstId;
    };
    for (const Case& c :
         {Case{"level=1,toss=1", 101}, Case{"level=1,toss=0", 1}, Case{"level=1", 1}}) {
        LinkPeer peer(bridge);
        peer.onReceivedMessage(Msg("gameresponse", "opp", c.answer));
        peer.SendPacket(std::make_shared<ReadyToPlayPacket>(4));
        peer.SendPacket(std::make_shared<TossDecisionPacket>(1));
        EXPECT_EQ(peer.TakeIds(),
                  (std::vector<std::string>{"ingame:" + std::to_string(c.firstId),
                                            "ingame:" + std::to_string(c.firstId + 1)}))
            << c.answer;
        EXPECT_EQ(peer.packets().size(), 2u);
    }
}

// Sends at 1.0 and 3.0 put the first resend at 8.0, since the later send restarts the wait; the
// resend restarts it again, so the next one is due at 13.0. The edge is inclusive: 4.9 s is too
// early, exactly 5 s is enough.
TEST_F(PacketLayerTest, TheOldestWaitingPacketIsSentAgainAfterFiveQuietSeconds) {
    LinkPeer peer(bridge);
    Heard heard;
    StartMatch(peer);
    auto bowl = std::make_shared<BowlingInfoPacket>();
    peer.SendPacket(bowl);
    peer.now = 3.0;
    peer.SendPacket(std::make_shared<BatsmanMovementPacket>());  // restarts the wait
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingame:1", "ingame:2"}));
    peer.now = 7.9;
    peer.Update();
    EXPECT_TRUE(peer.Take().empty()) << "5 s are counted from the last new packet";
    peer.now = 8.0;
    peer.Update();
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingame:1"})) << "only the oldest";
    peer.now = 12.5;
    peer.Update();
    EXPECT_TRUE(peer.Take().empty()) << "the resend restarted the wait";
    peer.now = 13.0;
    peer.Update();
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingame:1"}));
    // Both acknowledged: the next check finds nothing, reports a clear queue and stops.
    peer.onReceivedMessage(Msg("ingameAcknowledgement", "opp", Text(AcknowledgementPacket(1))));
    peer.onReceivedMessage(Msg("ingameAcknowledgement", "opp", Text(AcknowledgementPacket(2))));
    peer.now = 18.0;
    peer.Update();
    // -1 stands for no wait running. This is why the jump to 40.0 below neither sends nor reports
    // anything.
    EXPECT_EQ(peer.lastPacketTime(), -1);
    peer.now = 40.0;
    peer.Update();
    EXPECT_TRUE(peer.Take().empty());
    EventManager::Instance().Update();
    // One poor report for each of the two resends, at 8.0 and 13.0, and one clear report from the
    // check at 18.0 that found the queue empty.
    EXPECT_EQ(heard.peerStatus, (std::vector<bool>{true, true, false}));
}

// The match's senders reuse one packet object for every delivery: each send is a new packet,
// and what waits is what was sent, whatever the sender does to its object afterwards.
TEST_F(PacketLayerTest, EachSendOfAReusedObjectIsANewPacketAndWhatWaitsStaysAsSent) {
    LinkPeer peer(bridge);
    StartMatch(peer);
    // The same object is sent twice with its timing changed in between. If the queue held the
    // sender's object instead of its state at the time of sending, both waiting entries would read
    // timing 5 and number 2.
    auto bat = std::make_shared<BattingInfoPacket>();
    bat->timing = 1;
    peer.SendPacket(bat);
    EXPECT_EQ(bat->id, 1) << "the sender sees the number";
    bat->timing = 3;
    peer.now = 4.0;
    peer.SendPacket(bat);
    EXPECT_EQ(bat->id, 2);
    bat->timing = 5;
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingame:1", "ingame:2"}));
    ASSERT_EQ(peer.packets().size(), 2u);
    EXPECT_EQ(peer.lastPacketTime(), 4.0) << "the second send restarted the wait";
    // The resend carries the first delivery as it was sent, under its own number.
    peer.now = 9.0;
    peer.Update();
    const auto resent = peer.Take();
    ASSERT_EQ(resent.size(), 1u);
    auto first = PS::FromText(resent[0].content);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1);
    // The cast relies on the packet being a BattingInfoPacket, which is what was sent under number
    // 1. Its timing is still 1, although the sender's object has since been set to 3 and then to
    // 5.
    EXPECT_EQ(static_cast<BattingInfoPacket&>(*first).timing, 1);
    EXPECT_EQ(peer.packets().size(), 2u) << "a resend queues nothing new";
}

// Acknowledgements are matched by number, not by position. With 101, 102 and 103 waiting, the one
// for 102 takes out the middle entry, and the one for 7 matches nothing. The oldest left is 101,
// so that is what the resend at 10 carries.
TEST_F(PacketLayerTest, AnAcknowledgementRemovesItsPacketWhereverItWaits) {
    LinkPeer peer(bridge);
    StartMatch(peer, "1");
    for (int i = 0; i < 3; ++i) peer.SendPacket(std::make_shared<BatsmanMovementPacket>());
    peer.Take();
    // The second's acknowledgement overtook the first's; an unknown one changes nothing.
    peer.onReceivedMessage(Msg("ingameAcknowledgement", "opp", Text(AcknowledgementPacket(102))));
    peer.onReceivedMessage(Msg("ingameAcknowledgement", "opp", Text(AcknowledgementPacket(7))));
    std::vector<int> waiting;
    for (const auto& p : peer.packets()) waiting.push_back(p->id);
    EXPECT_EQ(waiting, (std::vector<int>{101, 103}));
    peer.now = 10;
    peer.Update();
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingame:101"}));
}

// The repeat of 101 is recognised by its number and not raised again, but it still has to be
// acknowledged, because a repeat means the sender may not have received the first acknowledgement.
// Chat carries no number of its own, so two equal chat messages are both raised: four messages
// give three events.
TEST_F(PacketLayerTest, RepeatsAreRaisedOnceAndAcknowledgedAgainChatAlwaysRaised) {
    LinkPeer peer(bridge);
    Heard heard;
    StartMatch(peer);
    const std::string bowl = TextWithId(std::make_shared<BowlingInfoPacket>(), 101);
    const std::string chat = Text(ChatMessagePacket(3));
    peer.onReceivedMessage(Msg("ingame", "opp", bowl));
    peer.onReceivedMessage(Msg("ingame", "opp", bowl));
    peer.onReceivedMessage(Msg("ingameChat", "opp", chat));
    peer.onReceivedMessage(Msg("ingameChat", "opp", chat));
    EventManager::Instance().Update();
    ASSERT_EQ(heard.packets.size(), 3u);
    EXPECT_EQ(heard.packets[0]->packetType, PacketType::BowlingInfo);
    EXPECT_EQ(heard.packets[1]->packetType, PacketType::ChatMessage);
    EXPECT_EQ(heard.packets[2]->packetType, PacketType::ChatMessage);
    // Two acknowledgements of 101 (the repeat's too), one a frame; chat is never acknowledged.
    EXPECT_EQ(peer.ackPackets().size(), 2u);
    peer.Update();
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingameAcknowledgement:101"}));
    peer.Update();
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingameAcknowledgement:101"}));
    peer.Update();
    EXPECT_TRUE(peer.Take().empty());
}

// Acknowledgements wait in a list and Update sends one of them per call, oldest first. Received in
// one go, 101 to 103 therefore need three calls, and the fourth call has nothing left.
TEST_F(PacketLayerTest, ThreePacketsInOneFrameAreAcknowledgedOverTheNextThreeFrames) {
    LinkPeer peer(bridge);
    StartMatch(peer);
    for (int id : {101, 102, 103})
        peer.onReceivedMessage(
            Msg("ingame", "opp", TextWithId(std::make_shared<ReadyToPlayPacket>(9), id)));
    // Arriving as an acknowledgement message, a packet is raised but not acknowledged.
    peer.onReceivedMessage(Msg("ingameAcknowledgement", "opp",
                               TextWithId(std::make_shared<TossDecisionPacket>(), 104)));
    std::vector<std::string> perFrame;
    for (int f = 0; f < 4; ++f) {
        peer.Update();
        auto ids = peer.TakeIds();
        // A "+" would mark a frame that sent more than one message, and "-" marks one that sent
        // nothing.
        perFrame.push_back(ids.empty() ? "-" : ids[0] + (ids.size() > 1 ? "+" : ""));
    }
    EXPECT_EQ(perFrame,
              (std::vector<std::string>{"ingameAcknowledgement:101", "ingameAcknowledgement:102",
                                        "ingameAcknowledgement:103", "-"}));
}

// Against a bot there is no peer to confirm anything, so a queued packet would be sent again for
// ever. The kind of packet makes no difference: a numbered one, a chat and an acknowledgement each
// become one "ingameBot" message with empty content, and no wait is started.
TEST_F(PacketLayerTest, ABotGameSendsOneEmptyBotMessagePerPacketAndQueuesNothing) {
    LinkPeer peer(bridge);
    peer.onReceivedMessage(Msg("gameresponse", "bot7", "level=1,toss=1,bot=1"));
    peer.SendPacket(std::make_shared<BowlingInfoPacket>());
    peer.SendPacket(std::make_shared<ChatMessagePacket>(2));
    peer.SendPacket(std::make_shared<AcknowledgementPacket>(5));
    const auto sent = peer.Take();
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& s : sent) {
        EXPECT_EQ(s.type, "ingameBot");
        EXPECT_EQ(s.content, "");
    }
    EXPECT_TRUE(peer.packets().empty());
    EXPECT_EQ(peer.lastPacketTime(), -1);
}

// An acknowledgement's number is that of the packet it confirms, so 9 passes through unchanged,
// while chat keeps 0. Neither uses up a number, so the counter stays at the winner's 100, and
// neither is queued for a resend.
TEST_F(PacketLayerTest, ChatAndAcknowledgementsGoOutAtOnceUnnumbered) {
    LinkPeer peer(bridge);
    StartMatch(peer, "1");
    peer.SendPacket(std::make_shared<ChatMessagePacket>(4));
    peer.SendPacket(std::make_shared<AcknowledgementPacket>(9));
    EXPECT_EQ(peer.TakeIds(),
              (std::vector<std::string>{"ingameChat:0", "ingameAcknowledgement:9"}));
    EXPECT_TRUE(peer.packets().empty());
    EXPECT_EQ(peer.packetId(), 100);
}

TEST_F(PacketLayerTest, NothingHappensWithoutASocketOrAPacket) {
    LinkPeer peer(bridge);
    StartMatch(peer);
    peer.SendPacket(nullptr);
    // Without a socket a new packet is neither sent nor queued, so it is not delivered later
    // either. Receiving still works, and the acknowledgement it creates is kept: Update must not
    // take it off the list while it cannot be sent.
    peer.socket = false;
    peer.SendPacket(std::make_shared<BowlingInfoPacket>());
    peer.onReceivedMessage(
        Msg("ingame", "opp", TextWithId(std::make_shared<ReadyToPlayPacket>(9), 101)));
    peer.Update();
    EXPECT_TRUE(peer.Take().empty());
    EXPECT_TRUE(peer.packets().empty());
    peer.socket = true;
    peer.Update();
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingameAcknowledgement:101"}))
        << "received while the socket was away, acknowledged once it is back";
}

TEST_F(PacketLayerTest, APacketThatCannotBeWrittenIsNeitherSentNorQueued) {
    LinkPeer peer(bridge);
    StartMatch(peer);
    engine::LogCapture log;
    auto bowl = std::make_shared<BowlingInfoPacket>();
    // A speed the writer refuses. The error line names the field that failed.
    bowl->speed = 300;
    peer.SendPacket(bowl);
    EXPECT_TRUE(peer.Take().empty());
    EXPECT_TRUE(peer.packets().empty());
    // The failed packet gives its number back. A gap in the numbering would otherwise remain, and
    // the next good packet below would go out as 2 instead of 1.
    EXPECT_EQ(peer.packetId(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Packet not sent - speed"));
    peer.SendPacket(std::make_shared<BowlingInfoPacket>());
    EXPECT_EQ(peer.TakeIds(), (std::vector<std::string>{"ingame:1"}));
}

// The sender's id decides, not the content: the same texts that are dropped from strangers are
// accepted from "opp" at the end. The tested senders include the empty id and the player's own.
TEST_F(PacketLayerTest, InMatchMessagesCountOnlyFromTheCurrentOpponent) {
    const std::string ready = TextWithId(std::make_shared<ReadyToPlayPacket>(3), 7);
    const std::string ack = Text(AcknowledgementPacket(1));
    const std::string chat = Text(ChatMessagePacket(2));
    {
        // Before any match nobody is the opponent.
        LinkPeer peer(bridge);
        Heard heard;
        engine::LogCapture log;
        peer.onReceivedMessage(Msg("ingame", "opp", ready));
        EventManager::Instance().Update();
        EXPECT_TRUE(heard.packets.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ingame from opp dropped"));
    }
    LinkPeer peer(bridge);
    Heard heard;
    StartMatch(peer, "0", "opp");
    // This side lost the toss, so the packet is number 1, exactly the one `ack` names. A
    // stranger's acknowledgement would remove it if the sender were not checked.
    peer.SendPacket(std::make_shared<TossDecisionPacket>(1));
    peer.Take();
    // Created after the match has started, so the count covers the loop alone: three senders with
    // three messages each make nine.
    engine::LogCapture log;
    for (const char* from : {"intruder", "", "me"}) {
        peer.onReceivedMessage(Msg("ingame", from, ready));
        peer.onReceivedMessage(Msg("ingameChat", from, chat));
        peer.onReceivedMessage(Msg("ingameAcknowledgement", from, ack));
    }
    EventManager::Instance().Update();
    EXPECT_TRUE(heard.packets.empty());
    EXPECT_EQ(peer.packets().size(), 1u) << "a stranger's acknowledgement removes nothing";
    EXPECT_TRUE(peer.ackPackets().empty());
    EXPECT_EQ(log.Count("dropped: not the current opponent"), 9);
    peer.onReceivedMessage(Msg("ingame", "opp", ready));
    peer.onReceivedMessage(Msg("ingameAcknowledgement", "opp", ack));
    EventManager::Instance().Update();
    EXPECT_EQ(heard.packets.size(), 1u);
    EXPECT_TRUE(peer.packets().empty());
}

// f1 was invited and f2's invitation was accepted, so their answers count. f3 was refused, f4
// never came up and the last id is empty, which makes the three dropped ones.
TEST_F(PacketLayerTest, AGameAnswerCountsOnlyFromAUserInvitedOrWhoseInvitationWasAccepted) {
    LinkPeer peer(bridge);
    Recorder recorder;
    peer.onReceivedMessage(Msg("login", "me", "connection=0,Connected!"));
    peer.SendGameRequest(SendGameRequest("f1", 100, "me", 1, "", 12, "T", {1}, false));
    peer.RespondFriendGameRequest(RespondFriendGame("f2", true, 100, 1, 13, "T", {1}));
    peer.RespondFriendGameRequest(RespondFriendGame("f3", false, 0, 1, 13, "T", {1}));
    engine::LogCapture log;
    for (const char* from : {"f1", "f2", "f3", "f4", ""})
        peer.onReceivedMessage(Msg("friendGameResponse", from, "accept=1,toss=0"));
    EventManager::Instance().Update();
    Journal heard;
    for (const auto& line : recorder.Take())
        if (line.rfind("answer", 0) == 0) heard.push_back(line.substr(0, line.find(" accept")));
    EXPECT_EQ(heard, (Journal{"answer from=f1", "answer from=f2"}));
    EXPECT_EQ(log.Count("dropped: no invitation to or from them"), 3);
    // Each answer that counts sets the opponent, so the later of the two, f2, remains.
    EXPECT_EQ(peer.opponentId(), "f2");
    // A fresh login forgets the invitations of before.
    peer.onReceivedMessage(Msg("login", "me", "connection=0,Connected!"));
    peer.onReceivedMessage(Msg("friendGameResponse", "f1", "accept=1,toss=0"));
    EventManager::Instance().Update();
    for (const auto& line : recorder.Take()) EXPECT_EQ(line.rfind("answer", 0), std::string::npos);
}

// A text that cannot be turned into a packet must not reach the bus and must not be acknowledged,
// since there is no trustworthy number to confirm. Each of the two messages leaves one line in the
// log.
TEST_F(PacketLayerTest, UndecodablePacketsAreDroppedWithALogLine) {
    LinkPeer peer(bridge);
    Heard heard;
    StartMatch(peer);
    engine::LogCapture log;
    peer.onReceivedMessage(Msg("ingame", "opp", "not base64!"));
    peer.onReceivedMessage(Msg("ingame", "opp", "AAEAAAD/////AQAAAAAAAAA="));
    EventManager::Instance().Update();
    EXPECT_TRUE(heard.packets.empty());
    EXPECT_TRUE(peer.ackPackets().empty());
    EXPECT_EQ(log.Count("Received packet refused - "), 2);
}

TEST_F(PacketLayerTest, TheStateSurvivesAReconnectAndGoesWithAFreshLoginOrAMatchEnd) {
    LinkPeer peer(bridge);
    StartMatch(peer, "1");
    peer.SendPacket(std::make_shared<BowlingInfoPacket>());
    peer.onReceivedMessage(
        Msg("ingame", "opp", TextWithId(std::make_shared<ReadyToPlayPacket>(9), 1)));
    // connection=1 is a reconnection and leaves the queue, the waiting acknowledgement and the
    // counter alone; connection=0 is a fresh login and clears them. The packet before it was 101,
    // so the next one is 102.
    peer.onReceivedMessage(Msg("login", "me", "connection=1,Connected!"));
    EXPECT_EQ(peer.packets().size(), 1u);
    EXPECT_EQ(peer.ackPackets().size(), 1u);
    peer.SendPacket(std::make_shared<BowlingInfoPacket>());
    EXPECT_EQ(peer.packetId(), 102) << "numbering goes on after a reconnection";

    // One way for a match to end, with a name that is printed when its check fails.
    struct End {
        const char* what;
        std::function<void(LinkPeer&)> run;
    };
    for (const End& end : {End{"match end", [](LinkPeer& p) { p.matchCompleted(100); }},
                           End{"quit", [](LinkPeer& p) { p.quitMatchRequest(100); }},
                           End{"fresh login", [](LinkPeer& p) {
                                   p.onReceivedMessage(Msg("login", "me", "connection=0"));
                               }}}) {
        // Each way of ending starts with a new peer that has one packet waiting and one
        // acknowledgement due, so an empty list afterwards is the work of that ending.
        LinkPeer p(bridge);
        StartMatch(p, "1");
        p.SendPacket(std::make_shared<BowlingInfoPacket>());
        p.onReceivedMessage(
            Msg("ingame", "opp", TextWithId(std::make_shared<ReadyToPlayPacket>(9), 1)));
        end.run(p);
        EXPECT_TRUE(p.packets().empty()) << end.what;
        EXPECT_TRUE(p.ackPackets().empty()) << end.what;
        // The counter goes to 0, not back to the winner's 100: the toss belongs to the match that
        // ended, and the next match answer sets the start again.
        EXPECT_EQ(p.packetId(), 0) << end.what;
        EXPECT_EQ(p.lastPacketTime(), -1) << end.what;
    }
}

// ---- Two peers over a lossy link ------------------------------------------------------------

// What the link loses: the n-th message (from 1) of a type that a side sends.
struct Drop {
    char side;  // 'A' (the toss winner, bowling) or 'B'
    const char* type;
    // Resends count as well as first sends, and so do the messages that were lost. This is how an
    // entry can aim at the resend of a packet.
    int nth;
};

struct LossCase {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    std::vector<Drop> drops;
};
// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

// A's "ingame" messages run: 1 toss, 2 ready, 3 ball 0, 4 ball 1 and so on; B's run: 1 ready, 2
// shot 0. A resend moves later positions by one. With the toss lost, its resend is number 3 and
// ball 0 becomes 4, so 7 hits ball 3. With just the toss's acknowledgement lost, 8 is still ball
// 5, since the balls keep restarting A's wait; the toss is resent first, then ball 5.
const LossCase kLossCases[] = {
    {"nothing_lost", {}},
    {"a_delivery_lost", {{'A', "ingame", 4}}},
    {"a_shot_and_its_resend_lost", {{'B', "ingame", 2}, {'B', "ingame", 3}}},
    // The toss is lost and the ready packet behind it is acknowledged first; later a delivery
    // is lost too and must still be resent.
    {"first_lost_second_acknowledged_then_another_lost", {{'A', "ingame", 1}, {'A', "ingame", 7}}},
    // A lost acknowledgement: the repeat is acknowledged again, and a later loss still heals.
    {"acknowledgement_lost_then_a_delivery_lost",
     {{'B', "ingameAcknowledgement", 1}, {'A', "ingame", 8}}},
    {"acknowledgements_lost_both_ways",
     {{'A', "ingameAcknowledgement", 2},
      {'B', "ingameAcknowledgement", 3},
      {'B', "ingameAcknowledgement", 4}}},
};

// PacketLayerTest is already a GoogleTest fixture, so just the parameter interface is added.
class LossyLinkTest : public PacketLayerTest, public ::testing::WithParamInterface<LossCase> {};

// A plays the toss winner and bowls; B bats. Each side sends its next packet only when the
// other side's packet it waits for has arrived, as the match's states do, so one lost packet
// that is never resent stops the match.
TEST_P(LossyLinkTest, TheMatchsPacketFlowGoesOnOverALossyLink) {
    constexpr int kBalls = 6;
    const LossCase& c = GetParam();
    LinkPeer a(bridge), b(bridge);
    a.onReceivedMessage(Msg("login", "A", "connection=0,Connected!"));
    b.onReceivedMessage(Msg("login", "B", "connection=0,Connected!"));
    // Each side names the other as its opponent. The ids must match those used when messages are
    // carried over, or the sender check drops them.
    a.onReceivedMessage(Msg("gameresponse", "B", "level=1,toss=1"));
    b.onReceivedMessage(Msg("gameresponse", "A", "level=1,toss=0"));
    EventManager::Instance().Update();

    // Who heard what, in order: the bus is shared, the packets tell the two sides apart.
    std::vector<std::string> heardByA, heardByB;
    int nextBall = 0;
    // Handlers put their answers here and the loop sends them after the bus has been drained, so
    // no packet is sent from inside an event handler.
    std::vector<std::pair<char, std::shared_ptr<IPacket>>> toSend;
    // One delivery object and one shot object for the whole innings, as the match keeps them.
    auto bowl = std::make_shared<BowlingInfoPacket>();
    auto shot = std::make_shared<BattingInfoPacket>();
    EventSubscriptions subs;
    subs.Add(EventManager::EventDelegate<ReceiveNetworkPacketEvent>::Bind(
        this, [&](ReceiveNetworkPacketEvent& e) {
            auto& p = *e.packet;
            // B, having lost the toss, answers A's ready packet once it has the decision.
            auto bReady = [&] {
                // Called after each of the two packets. The condition first holds when the second
                // one arrives, in whichever order they come, so B answers once.
                if (std::count(heardByB.begin(), heardByB.end(), "toss") == 1 &&
                    std::count(heardByB.begin(), heardByB.end(), "ready") == 1)
                    toSend.push_back({'B', std::make_shared<ReadyToPlayPacket>(11)});
            };
            if (p.packetType == PacketType::TossDecision) {
                heardByB.push_back("toss");
                bReady();
            } else if (p.packetType == PacketType::ReadyToPlay) {
                // Both sides send this kind of packet on the same bus. A equips bat 10 and B bat
                // 11, so the bat tells whose packet was heard.
                if (static_cast<ReadyToPlayPacket&>(p).equippedBatID == 10) {
                    heardByB.push_back("ready");
                    bReady();
                } else {
                    heardByA.push_back("ready");
                    // The speed field carries the ball's index, 0 to 5, which B copies into its
                    // shot. A ball that is lost, repeated or out of order therefore shows in the
                    // lists of what was heard.
                    bowl->speed = nextBall++;
                    toSend.push_back({'A', bowl});
                }
            } else if (p.packetType == PacketType::BowlingInfo) {
                const int ball = static_cast<BowlingInfoPacket&>(p).speed;
                heardByB.push_back("ball " + std::to_string(ball));
                shot->randomFactor = ball;
                toSend.push_back({'B', shot});
            } else if (p.packetType == PacketType::BattingInfo) {
                heardByA.push_back("shot " +
                                   std::to_string(static_cast<BattingInfoPacket&>(p).randomFactor));
                // Shot 5 arrives when nextBall is already 6, so no further ball follows and the
                // exchange ends.
                if (nextBall < kBalls) {
                    bowl->speed = nextBall++;
                    toSend.push_back({'A', bowl});
                }
            }
        }));
    // Sent before the loop, while A's clock still shows 1.0; the time checks at the end count from
    // that value.
    a.SendPacket(std::make_shared<TossDecisionPacket>(1));
    a.SendPacket(std::make_shared<ReadyToPlayPacket>(10));

    std::map<std::pair<char, std::string>, int> counts;
    std::set<std::pair<char, std::string>> dropped;
    int lost = 0;
    auto carry = [&](char side, LinkPeer& from, LinkPeer& to, const std::string& fromId) {
        for (const auto& s : from.Take()) {
            // Counted per side and type before the drop is decided, so a lost message uses up its
            // place in the count.
            const int n = ++counts[{side, s.type}];
            bool drop = false;
            for (const Drop& d : c.drops) drop |= d.side == side && s.type == d.type && d.nth == n;
            if (drop) {
                ++lost;
                continue;
            }
            // Receiving queues an acknowledgement but does not send it; that happens in the next
            // frame's Update.
            to.onReceivedMessage(Msg(s.type, fromId, s.content));
        }
    };
    const double step = 1.0 / 30;
    double t = 1.0;
    int frames = 0;
    // At 30 frames for each second of the peers' clock this allows 120 s, far more than any case
    // needs. The limit ends a stalled exchange, which then fails the checks below instead of
    // hanging.
    for (; frames < 30 * 120; ++frames) {
        t += step;
        a.now = b.now = t;
        a.Update();
        b.Update();
        carry('A', a, b, "A");
        carry('B', b, a, "B");
        EventManager::Instance().Update();
        for (auto& [side, packet] : toSend) (side == 'A' ? a : b).SendPacket(packet);
        toSend.clear();
        // A must have heard seven packets: B's ready and six shots. The queues must be empty too,
        // because a lost acknowledgement shows itself after the last shot, when the unconfirmed
        // packet is sent again.
        if (heardByA.size() == kBalls + 1 && a.packets().empty() && b.packets().empty() &&
            a.ackPackets().empty() && b.ackPackets().empty())
            break;
    }

    std::vector<std::string> expectB = {"toss", "ready"}, expectA = {"ready"};
    for (int i = 0; i < kBalls; ++i) {
        expectB.push_back("ball " + std::to_string(i));
        expectA.push_back("shot " + std::to_string(i));
    }
    // The toss may arrive after the ready packet that overtook it.
    if (heardByB.size() > 1 && heardByB[0] == "ready" && heardByB[1] == "toss")
        std::swap(heardByB[0], heardByB[1]);
    EXPECT_EQ(heardByB, expectB) << "each packet heard once, in order";
    EXPECT_EQ(heardByA, expectA);
    EXPECT_TRUE(a.packets().empty() && b.packets().empty()) << "everything acknowledged";
    // Guards against a case that tests nothing: if the flow changed and a listed message were
    // never sent, its drop would not happen and the count would fall short.
    EXPECT_EQ(lost, static_cast<int>(c.drops.size())) << "the drop table was played";
    // Even a lost acknowledgement takes a full wait to heal, since its packet stays queued until
    // it is repeated. With waits of 5 s, the upper bound below is 2.5 s without drops, 12.5 s for
    // one and 22.5 s for two.
    if (!c.drops.empty()) {
        EXPECT_GE(t - 1.0, NetworkManager::kResendSeconds) << "a loss heals only by a resend";
    }
    // Each loss costs at most two resend waits.
    EXPECT_LE(t - 1.0, 2.0 + 2 * NetworkManager::kResendSeconds * c.drops.size() + 0.5);
}

// Makes one test per table entry and takes its name from the entry, so a failure says which loss
// pattern broke the flow.
INSTANTIATE_TEST_SUITE_P(Drops, LossyLinkTest, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cricket::onlinetest
