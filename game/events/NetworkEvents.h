#pragma once
// The online vocabulary: requests to the game server and its answers, the records they carry,
// the in-match packets exchanged with the opponent's device, and the signed-in player's online
// record.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebSocket.h"
#include "game/base/EnumTable.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"

namespace engine {
class Texture2D;
}

namespace cricket {

#define CRICKET_ENUM_LoginType(X) \
    X(Fresh, 0)                   \
    X(Reconnect, 1)               \
    X(ContestRealTime, 2)         \
    X(ContestReconnect, 3)        \
    X(None, 4)
CRICKET_NAMED_ENUM_OF(LoginType, uint8_t, CRICKET_ENUM_LoginType)

#define CRICKET_ENUM_LoginError(X) \
    X(None, 0)                     \
    X(InvalidToken, 1)             \
    X(TokenExpired, 2)             \
    X(LoggedIn, 3)                 \
    X(OldHost, 4)                  \
    X(InvalidContestID, 5)
CRICKET_NAMED_ENUM(LoginError, CRICKET_ENUM_LoginError)

#define CRICKET_ENUM_OpponentStatus(X) \
    X(Idle, 0)                         \
    X(Error, 1)                        \
    X(Disconnected, 2)                 \
    X(Reconnected, 3)                  \
    X(QuitMatch, 4)
CRICKET_NAMED_ENUM_OF(OpponentStatus, uint8_t, CRICKET_ENUM_OpponentStatus)

#define CRICKET_ENUM_FriendGameResponse(X) \
    X(None, 0)                             \
    X(Accepted, 1)                         \
    X(Rejected, 2)                         \
    X(NotAvailable, 3)                     \
    X(Ingame, 4)
CRICKET_NAMED_ENUM_OF(FriendGameResponse, uint8_t, CRICKET_ENUM_FriendGameResponse)

// State of the device login over HTTP.
#define CRICKET_ENUM_HttpLoginStatus(X) \
    X(InProgress, 0)                    \
    X(LoggedIn, 1)                      \
    X(LoggedOut, 2)
CRICKET_NAMED_ENUM_OF(HttpLoginStatus, uint8_t, CRICKET_ENUM_HttpLoginStatus)

#define CRICKET_ENUM_SearchMode(X) \
    X(None, 0)                     \
    X(Search, 1)                   \
    X(OfflineFriend, 2)
CRICKET_NAMED_ENUM(SearchMode, CRICKET_ENUM_SearchMode)

#define CRICKET_ENUM_ContestRewardType(X) \
    X(Daily, 0)                           \
    X(Weekly, 1)                          \
    X(Mega, 2)
CRICKET_NAMED_ENUM(ContestRewardType, CRICKET_ENUM_ContestRewardType)

// How far the sign-in with the game server has come.
#define CRICKET_ENUM_RegisterUserStatus(X) \
    X(None, 0)                             \
    X(Device, 1)                           \
    X(Facebook, 2)                         \
    X(Ready, 3)
CRICKET_NAMED_ENUM(RegisterUserStatus, CRICKET_ENUM_RegisterUserStatus)

// One row of the multiplayer rooms table.
struct LobbyRoomData {
    int betAmount = 0;
    int rewardAmount = 0;
    int overs = 0;
    int minimumLevel = 0;
    float xpMultiplayer = 0.0f;
};

// Online state of a friend as the server's friends answer gives it.
#define CRICKET_ENUM_FriendStatus(X) \
    X(OFFLINE, 0)                    \
    X(ONLINE, 1)                     \
    X(AVAILABLE, 2)                  \
    X(PLAYING, 3)
CRICKET_NAMED_ENUM(FriendStatus, CRICKET_ENUM_FriendStatus)

namespace PluginManager::Social {
using cricket::FriendStatus;
}

// The one record of online identity for the whole run, shared by reference: who the player is
// to the game server (id, name, picture, squad, bat, friends and their states) and who the
// current online opponent is, with the two toss values of that match. Empty texts and lists
// stand for values nothing has set yet. Members that need the game's rules, the bus or the
// preferences are defined with the online client.
class SocialUserDetails {
public:
    using RegisterUserStatus = cricket::RegisterUserStatus;

    // One friend of the player on the social network.
    class FriendInfo {
    public:
        std::string fbID;
        std::string name;
        std::string ImageUrl;
        FriendStatus status = FriendStatus::OFFLINE;
        std::string gameId;
        FriendRequestType friendRequestType = FriendRequestType::NONE;
        int xp = 0;
        int teamIndex = -1;
        int teamIndexSent = -1;

        FriendInfo() = default;
        explicit FriendInfo(std::string fbID_) : fbID(std::move(fbID_)) {}
        int level() const;
    };

    std::string myteamKey = "MyTe@m*";
    // The user id of the last websocket login answer.
    std::string sessionId;
    // The id towards the server and in the websocket address.
    std::string userid;
    std::string name;
    std::string url;
    std::shared_ptr<engine::Texture2D> userProfileTexture;
    // 1: this device won the toss and sends the decision, 0: the opponent won it, -1: unknown.
    int tossResult = 0;
    // -1: none waiting; else the opponent's toss decision (1: the opponent bats first).
    int battingDecision = -1;
    std::string teamName;
    // The player's eleven for online play (the custom team's first eleven).
    std::vector<int> teamPlayers;
    int batId = 100;
    RegisterUserStatus loginStatus = RegisterUserStatus::None;
    std::vector<std::shared_ptr<FriendInfo>> friendsList;
    // Ids of users with a friend request from or to the player.
    std::vector<std::string> inGameFriendsList;

    std::string opponentID;
    std::string opponetName;
    std::string oppoentURL;
    std::shared_ptr<engine::Texture2D> opponentTexture;
    int opponentTeam = 0;
    int opponentXP = 0;
    bool isOpponentBot = false;
    std::string opponentTeamName;
    std::vector<int> opponentTeamPlayers;
    int opponentBatId = 100;

    // The custom team's name in the preferences ("MY TEAM" when none is stored).
    std::string MyTeamName() const;
    void SetMyTeamName(const std::string& teamName_);

    // The player's total experience points as the profile answers them (0 unanswered).
    int xp() const { return getUserCurrentXP(); }
    int getUserCurrentXP() const;
    int level() const;
    int opponetLevel() const;

    void UpdateFriendDetails(const std::string& fbID, const std::string& friendName,
                             const std::string& imageUrl);
    void ResetRequests();
    void ResetFriendStatus();
    void UpdateFriendStatus(const std::string& fbId, FriendStatus status,
                            const std::string& gameID);
    std::shared_ptr<FriendInfo> GetFriendByID(const std::string& id) const;
    void UpdateFriendLevel(const std::string& fbId, int friendXp, int teamIndex);
    void UpdateRequestType(const std::string& fbId, FriendRequestType requestType);

    // Sets the opponent of the match about to start: a bot, or an opponent without a squad,
    // plays a random eleven; team slot 13 then holds the opponent's eleven.
    void SetOpponentDetails(const std::string& userId, const std::string& opponentName,
                            const std::string& imageUrl, int team,
                            const std::optional<std::vector<int>>& teamMembers,
                            const std::string& opponentMyTeamName, int opponentXP_, bool isBot);
    // Keeps the first eleven ids and saves them as team slot 13. A squad of fewer than eleven
    // is completed from a random eleven, skipping ids it already holds.
    void SetOpponentTeamPlayers(const std::vector<int>& teamMembers);
    // The opponent's ids joined by "-".
    std::string getOpponentPlayerIds() const;
    void OnOpponentImageListener(std::shared_ptr<engine::Texture2D> picture);

private:
    // A download ending after the record went does nothing; a copy gets a token of its own.
    struct Alive {
        std::shared_ptr<int> token = std::make_shared<int>(0);
        Alive() = default;
        Alive(const Alive&) {}
        Alive& operator=(const Alive&) { return *this; }
    };
    Alive alive_;
};

namespace GameEvents::NetworkEvents {

using GameEvent = EventManager::GameEvent;

using cricket::ContestRewardType;
using cricket::FriendGameResponse;
using cricket::HttpLoginStatus;
using cricket::LoginError;
using cricket::LoginType;
using cricket::OpponentStatus;
using cricket::SearchMode;

// Calendar dates and times: UTC seconds since 1970.
using Timestamp = int64_t;

// ---- Records --------------------------------------------------------------------------------

// One sent or received friend request and its state as the server words it ("accept" marks an
// accepted one).
class FriendRequestInfo {
public:
    std::string friendId;
    std::string status;
    FriendRequestInfo() = default;
    FriendRequestInfo(std::string friendId_, std::string status_)
        : friendId(std::move(friendId_)), status(std::move(status_)) {}
};

// Online state of one friend.
class OnlineUserInfo {
public:
    std::string fbId;
    std::string gameID;
    int status = 0;
};

// One user of the global or friends list; `url` is the picture address.
class ActiveUserInfo {
public:
    std::string Id;
    std::string name;
    int level = 0;
    std::string url;
    int status = 0;
};

// One user found by a user search.
class FoundUserData {
public:
    std::string userId;
    std::string url;
    std::string level;
    std::string userName;
    std::string email;
};

// Votes cast for each side of one real fixture.
class MatchPrediction {
public:
    std::string matchId;
    std::string team1Name;
    std::string team2Name;
    int team1Count = 0;
    int team2Count = 0;
};

// One contest as the game server lists it.
class ContestDetails {
public:
    Timestamp duration = 0;
    std::string contestName;
    std::string maxPlayers;
    std::string actualPlayers;
    std::string contestId;
    Timestamp startTime = 0;
    Timestamp endTime = 0;
    std::string url;

    ContestDetails() = default;
    explicit ContestDetails(std::string contestId_) : contestId(std::move(contestId_)) {}
    ContestDetails(Timestamp duration_, std::string contestName_, std::string maxPlayers_,
                   std::string actualPlayers_, std::string contestId_, Timestamp startTime_,
                   Timestamp endTime_, std::string url_)
        : duration(duration_),
          contestName(std::move(contestName_)),
          maxPlayers(std::move(maxPlayers_)),
          actualPlayers(std::move(actualPlayers_)),
          contestId(std::move(contestId_)),
          startTime(startTime_),
          endTime(endTime_),
          url(std::move(url_)) {}
};

// One real fixture open for prediction.
class PredictionFixture {
public:
    int matchId = 0;
    std::array<int, 2> teamId{};
    std::string roundNumber;
    Timestamp date = 0;
    std::array<std::string, 2> teamNames;

    PredictionFixture() = default;
    // Reads `matchIdText` as a decimal integer (throws std::invalid_argument otherwise) and
    // `dateText` with the exact pattern "dd/MM/yyyy HH:mm" (a date that does not match keeps
    // 0); looks both team names up in the team data at once (-1 for an unknown name).
    PredictionFixture(const std::string& matchIdText, std::string roundNumber_,
                      const std::string& dateText, std::string team1, std::string team2);
};

// One leaderboard row; rows order by rank, smaller first.
class LeaderboardData {
public:
    int rank = 0;
    int score = 0;
    std::string name;
    std::string userid;
    std::string url;

    LeaderboardData() = default;
    // `scoreText` must be a decimal integer (throws std::invalid_argument otherwise).
    LeaderboardData(int rank_, const std::string& scoreText, std::string name_, std::string userid_,
                    std::string url_);
    bool operator<(const LeaderboardData& o) const { return rank < o.rank; }
};

// The leaderboard of one contest period.
class GroupContestLeaderboards {
public:
    ContestRewardType contestRewardType = ContestRewardType::Daily;
    std::vector<LeaderboardData> leaderboardData;
};

// One prize winner; winners order by rank, smaller first.
class ContestWinnerDetails {
public:
    std::string name;
    std::string id;
    std::string userimageURL;
    Timestamp rewardDate = 0;
    std::string phoneNumber;
    std::string emailID;
    std::string status;
    int rank = 0;

    ContestWinnerDetails() = default;
    ContestWinnerDetails(std::string id_, std::string name_, std::string userimageURL_,
                         Timestamp rewardDate_, std::string status_, int rank_,
                         std::string emailID_, std::string phoneNumber_)
        : name(std::move(name_)),
          id(std::move(id_)),
          userimageURL(std::move(userimageURL_)),
          rewardDate(rewardDate_),
          phoneNumber(std::move(phoneNumber_)),
          emailID(std::move(emailID_)),
          status(std::move(status_)),
          rank(rank_) {}
    bool operator<(const ContestWinnerDetails& o) const { return rank < o.rank; }
};

// The winners of one reward date.
class GroupWinners {
public:
    std::vector<ContestWinnerDetails> ListOfContestWinnerDetails;
};

// The winners of one contest period, by reward date in the order the dates first appeared.
class ContestRewards {
public:
    ContestRewardType rewardType = ContestRewardType::Daily;
    std::vector<std::pair<Timestamp, GroupWinners>> groupWinners;

    ContestRewards() = default;
    ContestRewards(std::vector<std::pair<Timestamp, GroupWinners>> groupWinners_,
                   ContestRewardType rewardType_)
        : rewardType(rewardType_), groupWinners(std::move(groupWinners_)) {}
};

// ---- Connection and login -------------------------------------------------------------------

class CreateWebsocketEvent : public GameEvent {
public:
    LoginType loginType = LoginType::Fresh;
    CreateWebsocketEvent() = default;
    explicit CreateWebsocketEvent(LoginType t) : loginType(t) {}
};

// Leave the websocket when the current login is of this type.
class DisconnectWebsocketEvent : public GameEvent {
public:
    LoginType loginType = LoginType::Fresh;
    DisconnectWebsocketEvent() = default;
    explicit DisconnectWebsocketEvent(LoginType t) : loginType(t) {}
};

// Open the websocket; `fbID` is the player's user id (social or device).
class ConnectMultiplayerEvent : public GameEvent {
public:
    std::string fbID;
    std::string fbName;
    std::string imageUrl;
    LoginType loginType = LoginType::Fresh;
    LoginError previousError = LoginError::None;
    ConnectMultiplayerEvent() = default;
    ConnectMultiplayerEvent(std::string fbID_, std::string fbName_, std::string imageUrl_,
                            LoginType loginType_, LoginError previousError_)
        : fbID(std::move(fbID_)),
          fbName(std::move(fbName_)),
          imageUrl(std::move(imageUrl_)),
          loginType(loginType_),
          previousError(previousError_) {}
};

class DisconnectMultiplayerEvent : public GameEvent {};

// The outcome of a websocket login.
class MultiplayerConnectionResponse : public GameEvent {
public:
    std::string userId;
    LoginType loginType = LoginType::Fresh;
    bool success = false;
    int peopleJoined = 0;
    MultiplayerConnectionResponse() = default;
    MultiplayerConnectionResponse(std::string userId_, LoginType loginType_, bool success_)
        : userId(std::move(userId_)), loginType(loginType_), success(success_) {}
    MultiplayerConnectionResponse(std::string userId_, LoginType loginType_, bool success_,
                                  int peopleJoined_)
        : userId(std::move(userId_)),
          loginType(loginType_),
          success(success_),
          peopleJoined(peopleJoined_) {}
};

// The server refused the login.
class MultiplayerConnectionError : public GameEvent {
public:
    LoginError error = LoginError::None;
    MultiplayerConnectionError() = default;
    explicit MultiplayerConnectionError(LoginError e) : error(e) {}
};

// The websocket closed, whoever closed it.
class ConnectionLostEvent : public GameEvent {
public:
    engine::WebSocket::CloseReport args;
    ConnectionLostEvent() = default;
    explicit ConnectionLostEvent(engine::WebSocket::CloseReport a) : args(std::move(a)) {}
};

// At a resend check: whether a packet still waited for its acknowledgement.
class PeerConnectionStatus : public GameEvent {
public:
    bool isPoor = false;
    PeerConnectionStatus() = default;
    explicit PeerConnectionStatus(bool poor) : isPoor(poor) {}
};

// The player's name, experience points and picture address for the server ("userData").
class SendUserDetailsEvent : public GameEvent {
public:
    std::string name = "UnKnown";
    int level = 1;
    std::string url = "http://";
    SendUserDetailsEvent() = default;
    SendUserDetailsEvent(std::string name_, int level_, std::string url_)
        : name(std::move(name_)), level(level_), url(std::move(url_)) {}
};

// The server's answer to "userData"; 1 = connected.
class ResponseUserData : public GameEvent {
public:
    int status = 0;
    ResponseUserData() = default;
    explicit ResponseUserData(int s) : status(s) {}
};

// The device login with the game server finished.
class DeviceLoginEvent : public GameEvent {
public:
    bool loginSuccess = false;
    DeviceLoginEvent() = default;
    explicit DeviceLoginEvent(bool ok) : loginSuccess(ok) {}
};

// The device login's user id and level (the constructor never sets `sessionId`).
class DeviceLoginDetailsEvent : public GameEvent {
public:
    std::string userId;
    std::string sessionId;
    int level = 0;
    DeviceLoginDetailsEvent() = default;
    DeviceLoginDetailsEvent(std::string userId_, int level_)
        : userId(std::move(userId_)), level(level_) {}
};

// The social login's user id and level.
class SocialLoginDetailsEvent : public GameEvent {
public:
    std::string socialId;
    int level = 0;
    SocialLoginDetailsEvent() = default;
    SocialLoginDetailsEvent(std::string socialId_, int level_)
        : socialId(std::move(socialId_)), level(level_) {}
};

// Report the player's experience points.
class UpdateUserXpEvent : public GameEvent {
public:
    int xp = 0;
    UpdateUserXpEvent() = default;
    explicit UpdateUserXpEvent(int xp_) : xp(xp_) {}
};

// ---- Rooms and match making -----------------------------------------------------------------

class RequestRoomsInfoEvent : public GameEvent {};

// Players per room: the key is a room's bet; key 0 carries the total of players online.
class RoomsInfoResponseEvent : public GameEvent {
public:
    std::map<int, int> roomsInfo;
    RoomsInfoResponseEvent() = default;
    explicit RoomsInfoResponseEvent(std::map<int, int> info) : roomsInfo(std::move(info)) {}
};

// Query of the rooms table; answered at once.
class GetRoomsInfo : public GameEvent {
public:
    std::function<void(const std::vector<LobbyRoomData>&)> callback;
    GetRoomsInfo() = default;
    explicit GetRoomsInfo(std::function<void(const std::vector<LobbyRoomData>&)> cb)
        : callback(std::move(cb)) {}
};

// Answered by the real-time multiplayer mode with the room chosen in the lobby (null when it
// has none); unanswered outside such a match.
class GetSelectedRoomData : public GameEvent {
public:
    std::function<void(std::shared_ptr<LobbyRoomData>)> callback;
    GetSelectedRoomData() = default;
    explicit GetSelectedRoomData(std::function<void(std::shared_ptr<LobbyRoomData>)> cb)
        : callback(std::move(cb)) {}
};

class RoomSelectedEvent : public GameEvent {
public:
    int roomId = 0;
    RoomSelectedEvent() = default;
    explicit RoomSelectedEvent(int id) : roomId(id) {}
};

// Ask for a match: "gamerequest", or "contest" when `isContest`. An empty `friendID` means any
// opponent.
class SendGameRequest : public GameEvent {
public:
    std::string friendID;
    int bet = 0;
    std::string myName;
    int myXP = 0;
    std::string myUrl;
    int teamIndex = 0;
    std::string teamName;
    std::vector<int> teamPlayers;
    bool isContest = false;
    SendGameRequest() = default;
    SendGameRequest(std::string friendID_, int bet_, std::string myName_, int myXP_,
                    std::string myUrl_, int teamIndex_, std::string teamName_,
                    std::vector<int> teamPlayers_, bool isContest_)
        : friendID(std::move(friendID_)),
          bet(bet_),
          myName(std::move(myName_)),
          myXP(myXP_),
          myUrl(std::move(myUrl_)),
          teamIndex(teamIndex_),
          teamName(std::move(teamName_)),
          teamPlayers(std::move(teamPlayers_)),
          isContest(isContest_) {}
};

class BotGameRequestEvent : public GameEvent {};

// The server matched an opponent. `opponentTeam` is the team slot that holds the online
// opponent's squad (13); `tossResult` 1 means this side won the toss.
class GameResponse : public GameEvent {
public:
    std::string opponentID;
    std::string opponentName;
    int opponentXP = -1;
    std::string opponentUrl;
    int opponentTeam = 13;
    std::string teamName;
    std::optional<std::vector<int>> teamPlayers;
    int tossResult = -1;
    bool isBot = false;

    GameResponse() { Reset(); }
    void Reset() {
        opponentID.clear();
        opponentName.clear();
        opponentUrl.clear();
        teamName.clear();
        opponentXP = -1;
        tossResult = -1;
        opponentTeam = 13;
        teamPlayers.reset();
    }
    // The level that `opponentXP` experience points give (defined with the online client,
    // which knows the level table).
    int opponentLevel() const;
};

// The player leaves the running match ("quitmatch").
class QuitMatchEvent : public GameEvent {
public:
    int bet = 0;
    QuitMatchEvent() = default;
    explicit QuitMatchEvent(int bet_) : bet(bet_) {}
};

class OpponentStatusEvent : public GameEvent {
public:
    OpponentStatus opponentStatus = OpponentStatus::Idle;
    OpponentStatusEvent() = default;
    explicit OpponentStatusEvent(OpponentStatus s) : opponentStatus(s) {}
};

// The server ended the match. `matchGone`: the server holds no such match any more (it was
// restarted), so neither player has won it.
class MultiplayerGameOverEvent : public GameEvent {
public:
    bool matchGone = false;
    MultiplayerGameOverEvent() = default;
    explicit MultiplayerGameOverEvent(bool gone) : matchGone(gone) {}
};

// A room or contest match ended: `matchID` -1 is a room match, anything else a contest one.
class MatchCompletedEvent : public GameEvent {
public:
    int bet = 0;
    int result = 0;
    int64_t matchID = -1;
    int score = 0;
    MatchCompletedEvent() = default;
    explicit MatchCompletedEvent(int bet_) : bet(bet_) {}
    MatchCompletedEvent(int bet_, int result_, int64_t matchID_, int score_)
        : bet(bet_), result(result_), matchID(matchID_), score(score_) {}
};

// ---- Friends and users ----------------------------------------------------------------------

// Ask which of these friends are online ("friendlist").
class FriendsInfoRequest : public GameEvent {
public:
    std::vector<std::string> friendIds;
    FriendsInfoRequest() = default;
    explicit FriendsInfoRequest(std::vector<std::string> ids) : friendIds(std::move(ids)) {}
};

// The friends' online states; no list when the server sent nothing.
class FriendsInfoResponse : public GameEvent {
public:
    std::optional<std::vector<OnlineUserInfo>> friendsInfo;
    FriendsInfoResponse() = default;
    explicit FriendsInfoResponse(std::optional<std::vector<OnlineUserInfo>> info)
        : friendsInfo(std::move(info)) {}
};

// Ask the list of online users: 0 the global players, 1 the player's in-game friends.
class GetOnlineUsersRequestEvent : public GameEvent {
public:
    int friendRequestType = 0;
    GetOnlineUsersRequestEvent() = default;
    explicit GetOnlineUsersRequestEvent(int type) : friendRequestType(type) {}
};

// The list of online users; `isAddedUsers` is set for the in-game friends list.
class OnlineUsersResponseEvent : public GameEvent {
public:
    bool isAddedUsers = false;
    std::vector<ActiveUserInfo> activeUsers;
    OnlineUsersResponseEvent() = default;
    explicit OnlineUsersResponseEvent(bool added) : isAddedUsers(added) {}
};

class SendFriendRequestEvent : public GameEvent {
public:
    std::string friendId;
    SendFriendRequestEvent() = default;
    explicit SendFriendRequestEvent(std::string id) : friendId(std::move(id)) {}
};

class GetAllFriendRequestsEvent : public GameEvent {};

class RespondToFriendRequestEvent : public GameEvent {
public:
    std::string friendId;
    bool isAccept = false;
    RespondToFriendRequestEvent() = default;
    RespondToFriendRequestEvent(std::string id, bool accept)
        : friendId(std::move(id)), isAccept(accept) {}
};

// The received and sent friend requests.
class ResponseToAllFriendRequest : public GameEvent {
public:
    std::vector<FriendRequestInfo> friendIdsreceived;
    std::vector<FriendRequestInfo> friendIdssent;
};

// A user sent the player a friend request.
class FriendRequestFromFriend : public GameEvent {
public:
    std::string friendId;
    FriendRequestFromFriend() = default;
    explicit FriendRequestFromFriend(std::string id) : friendId(std::move(id)) {}
};

// A user invites the player to a match.
class GameRequestFromFriend : public GameEvent {
public:
    std::string friendID;
    int bet = -1;
    std::string friendName;
    int friendXP = -1;
    std::string friendUrl;
    int friendTeam = -1;
    std::string friendTeamName;
    std::optional<std::vector<int>> friendPlayers;

    GameRequestFromFriend() { Reset(); }
    void Reset() {
        bet = -1;
        friendXP = -1;
        friendTeam = -1;
        friendID.clear();
        friendName.clear();
        friendUrl.clear();
        friendTeamName.clear();
        friendPlayers.reset();
    }
};

// Answer an invitation ("friendGameResponse"). The team slot is always 13, whatever is given.
class RespondFriendGame : public GameEvent {
public:
    std::string friendId;
    bool accept = false;
    int bet = 0;
    int xp = 0;
    int teamIndex = 13;
    std::string teamName;
    std::vector<int> teamPlayers;
    RespondFriendGame() = default;
    RespondFriendGame(std::string friendId_, bool accept_, int bet_, int xp_, int /*teamIndex*/,
                      std::string teamName_, std::vector<int> teamPlayers_)
        : friendId(std::move(friendId_)),
          accept(accept_),
          bet(bet_),
          xp(xp_),
          teamIndex(13),
          teamName(std::move(teamName_)),
          teamPlayers(std::move(teamPlayers_)) {}
};

// The invited user's answer.
class GameResponseFromFriend : public GameEvent {
public:
    std::string friendId;
    FriendGameResponse friendResponse = FriendGameResponse::None;
    int opponentTeam = 13;
    int opponentXP = -1;
    int tossResult = -1;
    std::string teamName;
    std::optional<std::vector<int>> teamPlayers;
    bool isBot = false;

    GameResponseFromFriend() { Reset(); }
    void Reset() {
        friendResponse = FriendGameResponse::None;
        opponentTeam = 13;
        opponentXP = -1;
        tossResult = -1;
        friendId.clear();
        teamName.clear();
        teamPlayers.reset();
    }
};

// Look users up on the game server: one id, or ids each followed by ",".
class SearchUserEvent : public GameEvent {
public:
    std::string userId;
    SearchMode searchMode = SearchMode::None;
    SearchUserEvent() = default;
    SearchUserEvent(std::string id, SearchMode mode) : userId(std::move(id)), searchMode(mode) {}
};

class RespondToSearchUserEvent : public GameEvent {
public:
    std::vector<NetworkEvents::FoundUserData> FoundUserData;
    SearchMode searchMode = SearchMode::None;
    RespondToSearchUserEvent() = default;
    RespondToSearchUserEvent(std::vector<NetworkEvents::FoundUserData> found, SearchMode mode)
        : FoundUserData(std::move(found)), searchMode(mode) {}
};

enum class PacketType : uint8_t {
    None = 0,
    Acknowledgement = 1,
    ReadyToPlay = 2,
    BowlingInfo = 3,
    BattingInfo = 4,
    BatsmanMoveInfo = 5,
    ChatMessage = 6,
    SessionEnd = 7,
    MatchEnd = 8,
    TossDecision = 9,
};

class IPacket {
public:
    explicit IPacket(PacketType type) : packetType(type) {}
    virtual ~IPacket() = default;
    int id = 0;
    PacketType packetType = PacketType::None;
};

class ReadyToPlayPacket : public IPacket {
public:
    explicit ReadyToPlayPacket(int batId = 0)
        : IPacket(PacketType::ReadyToPlay), equippedBatID(batId) {}
    int equippedBatID = 0;
};

class TossDecisionPacket : public IPacket {
public:
    explicit TossDecisionPacket(uint8_t decision = 0)
        : IPacket(PacketType::TossDecision), tossDecision(decision) {}
    uint8_t tossDecision = 0;  // 1: the sender's team bats
};

// One delivery's choices of the remote bowler.
class BowlingInfoPacket : public IPacket {
public:
    BowlingInfoPacket() : IPacket(PacketType::BowlingInfo) {}
    float marker_x = 0;
    float marker_z = 0;
    int speed = 0;
    int spin = 0;
    int preset = 0;
    int side = 0;
};

// One delivery's shot of the batsman. Byte fields of the wire form travel as ints here; the
// receiver checks their ranges.
class BattingInfoPacket : public IPacket {
public:
    BattingInfoPacket() : IPacket(PacketType::BattingInfo) {}
    int swipeDirection = 0;
    int timing = 0;
    float pos_x = 0;
    float playerHitBallVel_x = 0;
    float playerHitBallVel_y = 0;
    float playerHitBallVel_z = 0;
    float playerHitBallPos_x = 0;
    float playerHitBallPos_y = 0;
    float playerHitBallPos_z = 0;
    int isPlayerCollision = 0;
    float elapsedTime = 0;
    int shotType = 0;
    int randomFactor = 0;
    bool canReachBall = false;
    int battingAnimation = 0;

    // Every field back to zero but the batsman's position, the id and the type.
    void Reset() {
        BattingInfoPacket fresh;
        fresh.id = id;
        fresh.pos_x = pos_x;
        *this = fresh;
    }
    std::string Print() const {
        return "BattingInfoPacket swipe " + std::to_string(swipeDirection) + " timing " +
               std::to_string(timing) + " pos " + std::to_string(pos_x) + " shot " +
               std::to_string(shotType) + " random " + std::to_string(randomFactor) + " elapsed " +
               std::to_string(elapsedTime);
    }
};

// The remote striker's sideways position.
class BatsmanMovementPacket : public IPacket {
public:
    BatsmanMovementPacket() : IPacket(PacketType::BatsmanMoveInfo) {}
    float pos_x = 0;
};

// Acknowledges the packet whose id it carries.
class AcknowledgementPacket : public IPacket {
public:
    explicit AcknowledgementPacket(int acknowledgedId = 0) : IPacket(PacketType::Acknowledgement) {
        id = acknowledgedId;
    }
};

// A quick-chat line by its id.
class ChatMessagePacket : public IPacket {
public:
    explicit ChatMessagePacket(int type = 0)
        : IPacket(PacketType::ChatMessage), messageType(type) {}
    int messageType = 0;
};

// Kinds nothing sends; part of the wire form all the same.
class SessionEndPacket : public IPacket {
public:
    SessionEndPacket() : IPacket(PacketType::SessionEnd) {}
};
class MatchEndPacket : public IPacket {
public:
    MatchEndPacket() : IPacket(PacketType::MatchEnd) {}
};
class StartMatchPacket : public IPacket {
public:
    StartMatchPacket() : IPacket(PacketType::None) {}
};

class SendNetworkPacketEvent : public GameEvent {
public:
    SendNetworkPacketEvent() = default;
    explicit SendNetworkPacketEvent(std::shared_ptr<IPacket> p) : packet(std::move(p)) {}
    std::shared_ptr<IPacket> packet;
};

class ReceiveNetworkPacketEvent : public GameEvent {
public:
    ReceiveNetworkPacketEvent() = default;
    explicit ReceiveNetworkPacketEvent(std::shared_ptr<IPacket> p) : packet(std::move(p)) {}
    void Reset() { packet.reset(); }
    std::shared_ptr<IPacket> packet;
};

class OpponentSessionStatusEvent : public GameEvent {
public:
    OpponentSessionStatusEvent() = default;
    explicit OpponentSessionStatusEvent(std::function<void(OpponentReadyStatus)> cb)
        : callback(std::move(cb)) {}
    std::function<void(OpponentReadyStatus)> callback;
};

// The bat id the player's batsman carries, sent in the ready packet.
class EquippedBatsmanIDEvent : public GameEvent {
public:
    int equippedBatID = 0;
    EquippedBatsmanIDEvent() = default;
    explicit EquippedBatsmanIDEvent(int id) : equippedBatID(id) {}
};

// ---- Contests -------------------------------------------------------------------------------

class RequestForContestDetails : public GameEvent {};

class ResponseForContestDetails : public GameEvent {
public:
    std::vector<ContestDetails> contestDetails;
    ResponseForContestDetails() = default;
    explicit ResponseForContestDetails(std::vector<ContestDetails> d)
        : contestDetails(std::move(d)) {}
};

class RequestForContestRewards : public GameEvent {
public:
    std::string contestId;
    RequestForContestRewards() = default;
    explicit RequestForContestRewards(std::string id) : contestId(std::move(id)) {}
};

class ResponseForContestRewards : public GameEvent {
public:
    std::vector<ContestRewards> contestDetails;
    ResponseForContestRewards() = default;
    explicit ResponseForContestRewards(std::vector<ContestRewards> d)
        : contestDetails(std::move(d)) {}
};

class GetContestLeaderboardsEvent : public GameEvent {
public:
    std::string userId;
    std::string contestId;
    GetContestLeaderboardsEvent() = default;
    GetContestLeaderboardsEvent(std::string user, std::string contest)
        : userId(std::move(user)), contestId(std::move(contest)) {}
};

class ResponseForContestLeaderboardsEvent : public GameEvent {
public:
    std::vector<GroupContestLeaderboards> groupContestLeaderboards;
};

class RequestForMatchPredictionFixtures : public GameEvent {};

class ResponseForMatchPredictionFixtures : public GameEvent {
public:
    std::vector<PredictionFixture> predictionFixture;
};

// Ask the vote counts ("contest", contestType 4).
class RequestForMatchPredictionResults : public GameEvent {};

class MatchPredictionVotesEvent : public GameEvent {
public:
    std::vector<MatchPrediction> matchPredictionVotes;
};

// The player's vote on one fixture ("contest", contestType 3).
class MatchPredictionEvent : public GameEvent {
public:
    std::string matchId;
    std::string team1;
    std::string team2;
    std::string predictedTeam;
    MatchPredictionEvent() = default;
    MatchPredictionEvent(std::string matchId_, std::string team1_, std::string team2_,
                         std::string predictedTeam_)
        : matchId(std::move(matchId_)),
          team1(std::move(team1_)),
          team2(std::move(team2_)),
          predictedTeam(std::move(predictedTeam_)) {}
};

// The outcome of a vote: 0 not processed, 1 stored, 2 already voted.
class ResponseForMatchPrediction : public GameEvent {
public:
    int status = 0;
    ResponseForMatchPrediction() = default;
    explicit ResponseForMatchPrediction(int s) : status(s) {}
};

// Claim a contest prize.
class SubmitUserContactDetailsEvent : public GameEvent {
public:
    std::string rewardAmount;
    std::string emailId;
    std::string phoneNumber;
    std::string userID;
    std::string contestID;
    std::string rewarddate;
    std::string type;
    SubmitUserContactDetailsEvent() = default;
    SubmitUserContactDetailsEvent(std::string rewardAmount_, std::string emailId_,
                                  std::string phoneNumber_, std::string userID_,
                                  std::string contestID_, std::string rewarddate_,
                                  std::string type_)
        : rewardAmount(std::move(rewardAmount_)),
          emailId(std::move(emailId_)),
          phoneNumber(std::move(phoneNumber_)),
          userID(std::move(userID_)),
          contestID(std::move(contestID_)),
          rewarddate(std::move(rewarddate_)),
          type(std::move(type_)) {}
};

// A multiplayer wait ran out: the match ends as abandoned. `reason` names the wait.
class MatchAbandonedEvent : public GameEvent {
public:
    MatchAbandonedEvent() = default;
    explicit MatchAbandonedEvent(std::string r) : reason(std::move(r)) {}
    std::string reason;
};

}  // namespace GameEvents::NetworkEvents

// The running contest as the contest mode keeps it; `contestId` -1 means no contest.
class ContestConstants {
public:
    int contestId = -1;
    int64_t contestStartTime = 0, contestEndTime = 0;
    std::string url, maxPlayers, actualPlayers, contestName;
    std::vector<GameEvents::NetworkEvents::PredictionFixture> predictionFixtures;

    // The fixtures dated on the UTC calendar day of `nowUtcSeconds`, in list order (defined
    // with the contest mode).
    static std::vector<GameEvents::NetworkEvents::PredictionFixture> getCurrentFixture(
        const std::vector<GameEvents::NetworkEvents::PredictionFixture>& predictionFixtures,
        int64_t nowUtcSeconds);
};
}  // namespace cricket
