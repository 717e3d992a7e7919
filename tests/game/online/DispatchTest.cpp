// Every message type's content grammar, from the messages the game server sends.
#include "OnlineSupport.h"
#include "game/online/NetworkManager.h"

namespace cricket::onlinetest {
namespace {

using Msg = NetworkManager::NetworkMessage;

// A case sends its messages to a new manager, compares everything the bus then delivers with the
// expected journal, and finally lets the optional check read manager or globals state that no
// event carries.
struct DispatchCase {
    using Check = std::function<void(NetworkManager&, AppGlobals&)>;
    // The containers and the check are taken by value and moved in, while the name stays a bare
    // pointer, so it has to be a string that lives as long as the table, such as a literal.
    DispatchCase(const char* n, std::vector<Msg> m, Journal e, Check c = nullptr,
                 std::vector<std::string> i = {})
        : name(n),
          messages(std::move(m)),
          expected(std::move(e)),
          check(std::move(c)),
          invited(std::move(i)) {}
    // Used as the test's name suffix as well as in failure output, so it must be unique in the
    // table and made only of letters, digits and underscores, which is what GoogleTest accepts.
    const char* name;
    std::vector<Msg> messages;  // (mType, from, content), in arrival order
    // Compared as a whole, so the order counts and an empty journal claims that the messages raise
    // nothing at all.
    Journal expected;           // events heard once the bus has drained
    Check check;
    // An answer to a game request is accepted only from a user in this list, so the rows with
    // accepted friend answers have to name the sender here.
    std::vector<std::string> invited;  // users invited to a game before the messages
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

// Many rows open with a match message carrying toss=1, which leaves the packet id at 100. That
// non-zero value makes it visible whether the message after it resets the packet state.
const DispatchCase kCases[] = {
    // ---- login and its packet-state reset
    {"login_reconnect_keeps_packet_state",
     {{"gameresponse", "opp", "toss=1"},
      {"login", "u1", "connection=1,Connected!,actualplayers=2"}},
     {"match from=opp xp=-1 name= url= toss=1 bot=0 team=13 teamName= players=none",
      "login user=u1 type=1 ok=1 joined=2"},
     [](NetworkManager& m, AppGlobals&) {
         // In the login text "connection=1" becomes type=1, the bare word "Connected!" becomes
         // ok=1 and "actualplayers=2" becomes joined=2.
         EXPECT_EQ(m.userId(), "u1");
         // The 100 comes from the match message before the login. A login with connection=1 must
         // keep it, whereas the next two rows, with connection=0 or no connection key, expect 0.
         EXPECT_EQ(m.packetId(), 100);
     }},
    {"login_fresh_resets_packet_state",
     {{"gameresponse", "opp", "toss=1"}, {"login", "u1", "connection=0,Connected!"}},
     {"match from=opp xp=-1 name= url= toss=1 bot=0 team=13 teamName= players=none",
      "login user=u1 type=0 ok=1 joined=0"},
     [](NetworkManager& m, AppGlobals&) { EXPECT_EQ(m.packetId(), 0); }},
    {"login_without_connection_is_fresh",
     {{"gameresponse", "opp", "toss=1"}, {"login", "u2", "actualplayers=x"}},
     {"match from=opp xp=-1 name= url= toss=1 bot=0 team=13 teamName= players=none",
      "login user=u2 type=0 ok=0 joined=0"},
     [](NetworkManager& m, AppGlobals&) { EXPECT_EQ(m.packetId(), 0); }},
    // ---- loginError: a move only to a configured host, and only for OldHost
    {"old_host_to_a_configured_host_moves_the_socket",
     {{"loginError", "", "status=4,host=127.0.0.1:9091"}},
     {"loginError 4"},
     [](NetworkManager&, AppGlobals& g) {
         EXPECT_EQ(g.GetWebSocketPath(), "ws://127.0.0.1:9091");
     }},
    {"old_host_elsewhere_is_ignored",
     {{"loginError", "", "status=4,host=203.0.113.9:9091"}},
     {"loginError 4"},
     [](NetworkManager&, AppGlobals& g) {
         // The event is still raised for a host that is not configured; only the change of address
         // is withheld.
         EXPECT_EQ(g.GetWebSocketPath(), "ws://127.0.0.1:8081");
     }},
    {"old_host_without_port_or_with_two_colons",
     {{"loginError", "", "status=4,host=127.0.0.1"}, {"loginError", "", "status=4,host=a:1:2"}},
     {"loginError 4", "loginError 4"},
     [](NetworkManager&, AppGlobals& g) {
         // A host must split into exactly one name and one port. Both malformed texts go through
         // the same manager, and each still raises its own event.
         EXPECT_EQ(g.GetWebSocketPath(), "ws://127.0.0.1:8081");
     }},
    {"logged_in_with_a_host_moves_nothing",
     {{"loginError", "", "status=3,host=127.0.0.1:9091"}},
     {"loginError 3"},
     [](NetworkManager&, AppGlobals& g) {
         // The host is the one accepted for status 4 above, so the status alone makes the
         // difference here.
         EXPECT_EQ(g.GetWebSocketPath(), "ws://127.0.0.1:8081");
     }},
    // ---- roomsinfo
    {"rooms_counts", {{"roomsinfo", "", "100=3,0=7"}}, {"rooms 0=7 100=3"}},
    {"rooms_same_key_twice_drops_the_message", {{"roomsinfo", "", "1=4,1=5"}}, {}},
    {"rooms_unreadable_item_skipped", {{"roomsinfo", "", "1=4,x=5,7"}}, {"rooms 1=4"}},
    {"rooms_empty_content", {{"roomsinfo", "", ""}}, {"rooms"}},
    // ---- friendlist
    {"friendlist_states",
     {{"friendlist", "", R"([{"facebookId":"f1","status":2},{"status":1}])"}},
     {"friends f1/f1:2 /:1"}},
    {"friendlist_empty_array_raises_nothing", {{"friendlist", "", "[]"}}, {}},
    {"friendlist_empty_content_has_no_list", {{"friendlist", "", ""}}, {"friends none"}},
    {"friendlist_not_json", {{"friendlist", "", "[{"}}, {}},
    // ---- contest vote counts
    {"contest_votes",
     {{"contest", "",
       "[{realMatchId=7,teamA=A,teamB=B,teamACount=4,teamBCount=1};, "
       "{realMatchId=8,teamA=C,teamB=D,teamACount=0,teamBCount=2}]"}},
     {"votes 7:A-B:4-1 8:C-D:0-2"}},
    {"contest_empty", {{"contest", "", "[]"}}, {"votes"}},
    {"contest_count_not_a_number",
     {{"contest", "", "[{realMatchId=7,teamA=A,teamB=B,teamACount=x,teamBCount=1}]"}},
     {}},
    // ---- gamerequest
    {"invitation_with_decoded_texts",
     {{"gamerequest", "f1",
       "bet=100,name=Ann%2C bot%3D1,level=120,team=12,url=http:%2F%2Fpic%2Fa.png,"
       "teamName=My_%5FTe@m,players=1_2_3"}},
     {"invite from=f1 bet=100 xp=120 team=12 name=Ann, bot=1 url=http://pic/a.png "
      "teamName=My__Te@m players=1_2_3"}},
    {"invitation_from_self_or_nobody",
     {{"login", "me", "connection=0"},
      {"gamerequest", "me", "bet=1"},
      {"gamerequest", "", "bet=1"}},
     {"login user=me type=0 ok=0 joined=0"}},
    {"invitation_with_an_empty_player", {{"gamerequest", "f1", "bet=1,players=1__2"}}, {}},
    // ---- gameresponse
    {"match_with_bot_flag_two",
     {{"gameresponse", "b1", "level=40,name=Bot,url=http://,toss=0,bot=2,teamName=T,team=4"}},
     {"match from=b1 xp=40 name=Bot url=http:// toss=0 bot=1 team=13 teamName=T players=none"},
     [](NetworkManager& m, AppGlobals&) {
         // The flag value 2 counts as a bot just as 1 does, and the journal shows it normalised to
         // bot=1. The journal also gives team=13 although the message says team=4, the same number
         // as in rows without a team.
         EXPECT_TRUE(m.playingWithBot());
         EXPECT_EQ(m.packetId(), 0);
     }},
    {"match_without_bot_clears_the_flag",
     {{"gameresponse", "b1", "bot=1"}, {"gameresponse", "p2", "level=5,toss=1,players=4_5"}},
     {"match from=b1 xp=-1 name= url= toss=-1 bot=1 team=13 teamName= players=none",
      "match from=p2 xp=5 name= url= toss=1 bot=0 team=13 teamName= players=4_5"},
     [](NetworkManager& m, AppGlobals&) {
         // The second message has no bot key at all, so a missing key has to clear the flag that
         // the first message set. Keeping the old value would treat a human opponent as a bot.
         EXPECT_FALSE(m.playingWithBot());
         EXPECT_EQ(m.packetId(), 100);
     }},
    {"match_bad_level_after_match_id",
     {{"gameresponse", "p2", "toss=1"}, {"gameresponse", "p3", "matchId=9000000000,level=abc"}},
     {"contestMatch 9000000000",
      "match from=p2 xp=-1 name= url= toss=1 bot=0 team=13 teamName= players=none"},
     [](NetworkManager& m, AppGlobals&) {
         // The match id 9000000000 does not fit 32 bits and must survive whole. Its event is
         // raised before "level=abc" fails, and it is heard ahead of the earlier match event,
         // which was still waiting. The packet id has gone from 100 to 0 by then and is not put
         // back.
         EXPECT_EQ(m.packetId(), 0) << "reset before the fault";
     }},
    // ---- friendGameResponse
    {"friend_answer_keys_in_any_case",
     {{"friendGameResponse", "f2", "ACCEPT=1,TeamName=Tn,team=4,Toss=1,level=50,players=1_2"}},
     {"answer from=f2 accept=1 team=13 xp=50 toss=1 bot=0 teamName=Tn players=1_2"},
     [](NetworkManager& m, AppGlobals&) {
         EXPECT_EQ(m.packetId(), 100);
         // Accepting makes the sender the current opponent. In the next row "accept=yes" reads as
         // 0, so the answer is still announced but the opponent stays empty.
         EXPECT_EQ(m.opponentId(), "f2");
     },
     {"f2"}},
    {"friend_answer_unreadable_accept_is_none",
     {{"friendGameResponse", "f2", "accept=yes,teamname=a%2Cb"}},
     {"answer from=f2 accept=0 team=13 xp=-1 toss=-1 bot=0 teamName=a,b players=none"},
     [](NetworkManager& m, AppGlobals&) { EXPECT_EQ(m.opponentId(), ""); },
     {"f2"}},
    // An answer from someone this player never invited (a forged rematch answer) is dropped
    // before it touches the packet state.
    {"friend_answer_from_a_stranger_is_dropped",
     {{"gameresponse", "opp", "toss=1"},
      {"friendGameResponse", "f9", "accept=1,toss=0,players=1_2"}},
     {"match from=opp xp=-1 name= url= toss=1 bot=0 team=13 teamName= players=none"},
     [](NetworkManager& m, AppGlobals&) {
         // Only f2 was invited, so the answer from f9 must leave the id at 100 and the opponent as
         // "opp", and must add no second line to the journal.
         EXPECT_EQ(m.packetId(), 100);
         EXPECT_EQ(m.opponentId(), "opp");
     },
     {"f2"}},
    // ---- opponent, quit, game over, friend request
    {"opponent_states",
     {{"opponentResponse", "", "status=2"},
      {"opponentResponse", "", "status=x"},
      {"quitmatch", "", "anything"},
      {"gameover", "", ""},
      {"gameover", "server", "match=gone"},
      {"gameover", "server", "match=other"},
      {"friendRequest", "f9", ""}},
     {"opponent 2", "opponent 0", "opponent 4", "gameover", "gameover gone", "gameover",
      "friendRequest f9"}},
    // ---- onlineIngameFriends
    {"friend_requests_first_status_wins",
     {{"onlineIngameFriends", "", "[Received[u7=pending,u9=accept,u7=reject],Sent[u3=reject]]"}},
     {"requests R[u7=pending,u9=accept] S[u3=reject]"}},
    {"friend_requests_single_and_empty",
     {{"onlineIngameFriends", "", "[Received[a1=pending],Sent[]]"},
      {"onlineIngameFriends", "", "[Sent[b2=accept, c3=reject]]"}},
     {"requests R[a1=pending] S[]", "requests R[] S[b2=accept,c3=reject]"}},
    // ---- prediction and userData
    {"prediction_status",
     {{"prediction", "", "status=2"},
      {"prediction", "", "result=2"},
      {"prediction", "", "status=x"}},
     {"prediction 2", "prediction 0"}},
    {"user_data_status",
     {{"userData", "", "status=1"}, {"userData", "", "stat"}, {"userData", "", "status="}},
     {"userData 1"}},
    // ---- globalUsers and inGameFriendList
    {"global_users",
     {{"globalUsers", "", "[Id=a1,name=N%2C1,level=12,status=1,url=http:%2F%2Fx,Id= b2 ,name=N2]"}},
     {"users added=0 [a1|N,1|12|http://x|1] [b2|N2|0||0]"}},
    {"global_users_empty_and_before_first_id",
     {{"globalUsers", "", "[]"}, {"globalUsers", "", "name=x,Id=a1"}},
     {"users added=0", "users added=0 [a1||0||0]"}},
    {"in_game_friends_are_added_users",
     {{"inGameFriendList", "", "[Id=f1,level=x,status=3]"}},
     {"users added=1 [f1||0||3]"}},
    // ---- ignored
    {"unknown_or_missing_type", {{"zzz", "", "a=b"}, {"", "", "status=1"}}, {}},
};

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring in that base class a second time.
class DispatchTest : public OnlineTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, RaisesTheEventsOfEachMessage) {
    const DispatchCase& c = GetParam();
    // The manager is built on a reference to the bridge, so the bridge is declared first and is
    // destroyed last.
    FakeBridge bridge;
    NetworkManager manager(bridge);
    Recorder recorder;
    // These invitations go out while the recorder is already listening, and the expected journals
    // have no line for them.
    for (const auto& id : c.invited)
        manager.SendGameRequest(SendGameRequest(id, 100, "me", 1, "", 12, "T", {1}, false));
    // All messages are handled before the bus runs. Events that wait must therefore carry their
    // own values: in the row that clears the bot flag, the first match still reports bot=1
    // although the flag is already off when it is delivered.
    for (const Msg& m : c.messages) manager.onReceivedMessage(m);
    // Queued events reach the recorder only when the bus is updated, so the journal would be
    // incomplete without this call.
    EventManager::Instance().Update();
    EXPECT_EQ(recorder.Take(), c.expected);
    // The comparison above is not fatal, so the state is checked even when the journal differs and
    // one run shows both results.
    if (c.check) c.check(manager, *globals);
}

// Each row becomes a test of its own, for example
// Messages/DispatchTest.RaisesTheEventsOfEachMessage/rooms_counts, so a filter can run a single
// row.
INSTANTIATE_TEST_SUITE_P(Messages, DispatchTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineTest, AFailedMessageIsLoggedByTypeAndTheGameGoesOn) {
    FakeBridge bridge;
    NetworkManager manager(bridge);
    Recorder recorder;
    // The capture has to exist before the messages are handled, because the errors are logged
    // during handling.
    engine::LogCapture log;
    // "lots" is no number, so the invitation fails as a whole instead of going out with a default
    // bet.
    manager.onReceivedMessage(Msg("gamerequest", "f1", "bet=lots"));
    manager.onReceivedMessage(Msg("roomsinfo", "", "1=1,1=2"));
    // A good message on the same manager after two failures shows that neither exception escaped
    // nor left the manager unable to work.
    manager.onReceivedMessage(Msg("roomsinfo", "", "1=1"));
    EventManager::Instance().Update();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception - gamerequest: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception - room 1 given twice"));
    // The refused list had a readable "1=1" before its duplicate. Had that part been delivered,
    // the journal would hold a second rooms line.
    EXPECT_EQ(recorder.Take(), (Journal{"rooms 1=1"}));
}

}  // namespace
}  // namespace cricket::onlinetest
