#pragma once
// The game's websocket client to the game server: the login address, the JSON envelope, sends
// one frame after they are asked, the dispatch of every received message to bus events, the
// outgoing requests, and the packet state of the running match.
#include <bitset>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"
#include "game/events/NetworkEvents.h"
#include "game/online/INativeWrapper.h"

namespace cricket {

class NetworkManager {
public:
    using LoginType = GameEvents::NetworkEvents::LoginType;

    // The envelope of every message.
    struct NetworkMessage {
        std::string from;
        std::string mType;
        std::string content;
        NetworkMessage() = default;
        NetworkMessage(std::string mType_, std::string from_, std::string content_)
            : from(std::move(from_)), mType(std::move(mType_)), content(std::move(content_)) {}
        std::string ToJson() const;
        // Members missing from the object read as empty; null when the text is no JSON object.
        static std::unique_ptr<NetworkMessage> FromJson(const std::string& text);
    };

    static constexpr const char* LOGIN_RESPONSE = "login";
    static constexpr const char* LOGIN_ERROR = "loginError";
    static constexpr const char* ROOMS_INFO = "roomsinfo";
    static constexpr const char* FRIENDS_LIST = "friendlist";
    static constexpr const char* CONTEST_GAME_REQUEST = "contest";
    static constexpr const char* GAME_REQUEST = "gamerequest";
    static constexpr const char* REQUEST_BOT = "botGameRequest";
    static constexpr const char* GAME_RESPONSE = "gameresponse";
    static constexpr const char* FRIEND_GAME_RESPONSE = "friendGameResponse";
    static constexpr const char* OPPONENT_RESPONSE = "opponentResponse";
    static constexpr const char* QUIT_MATCH = "quitmatch";
    static constexpr const char* GAME_OVER = "gameover";
    static constexpr const char* MATCH_COMPLETED = "matchend";
    static constexpr const char* USER_DATA = "userData";
    static constexpr const char* UPDATE_XP = "updateLevel";
    static constexpr const char* ON_FOCUS = "onFocus";
    static constexpr const char* GAME_FRIENDS = "inGameFriends";
    static constexpr const char* IN_GAME_FRIENDS = "inGameFriendList";
    static constexpr const char* GLOBAL_USERS = "globalUsers";
    static constexpr const char* ONLINE_FRIENDS_REQUEST = "onlineIngameFriends";
    static constexpr const char* FRIEND_REQUEST = "friendRequest";
    static constexpr const char* MATCH_PREDICTION = "prediction";
    static constexpr const char* INGAME_PACKET = "ingame";
    static constexpr const char* INGAME_CHAT = "ingameChat";
    static constexpr const char* INGAME_ACK = "ingameAcknowledgement";
    static constexpr const char* INGAME_BOT = "ingameBot";

    explicit NetworkManager(INativeWrapper& nativeWrapper);
    virtual ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    // ---- Connection --------------------------------------------------------------------
    void ConnectMultiplayerRequest(const GameEvents::NetworkEvents::ConnectMultiplayerEvent& e);
    void CreateAndConnectWebSocket(const GameEvents::NetworkEvents::ConnectMultiplayerEvent& e);
    void DisconnectMultiplayer();
    // Wraps the content in the envelope and sends it one frame later on the socket of then.
    virtual void SendMessage(const std::string& mtype, const std::string& content,
                             bool showLog = true);
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();
    // Open: requests that need a live socket go out only then.
    virtual bool IsAlive() const;
    // Made and not yet closing (waiting for its first frame, connecting or open): a second
    // connection is refused meanwhile, and a disconnect closes it.
    bool IsActive() const;

    // ---- Incoming ----------------------------------------------------------------------
    void onReceivedMessage(const NetworkMessage& msg);
    // One packet of an "ingame" (acknowledged) or "ingameChat"/"ingameAcknowledgement" message.
    void onReceivePackets(const std::string& ingamePacket, bool acknowledge);

    // ---- Outgoing ----------------------------------------------------------------------
    void RequestRoomsInfo();
    void RequestForBot();
    void GetOnlineUsers(const GameEvents::NetworkEvents::GetOnlineUsersRequestEvent* e);
    void SendFriendRequest(const GameEvents::NetworkEvents::SendFriendRequestEvent* e);
    void GetAllFriendRequests();
    void RespondToFriendRequest(const std::string& friendId, bool isAccept);
    void RequestFriendsInfo(const std::vector<std::string>& friendIds);
    void SendGameRequest(const GameEvents::NetworkEvents::SendGameRequest& req);
    void RequestForContestGame(const GameEvents::NetworkEvents::SendGameRequest& req);
    void OnRequestForMatchPredictionResults();
    void SendMatchPrediction(const GameEvents::NetworkEvents::MatchPredictionEvent* e);
    void RespondFriendGameRequest(const GameEvents::NetworkEvents::RespondFriendGame& e);
    void SendUserDetails(const GameEvents::NetworkEvents::SendUserDetailsEvent* e);
    void matchCompleted(int bet);
    void ContestMatchCompleted(int bet, int result, int64_t matchID, int score);
    void quitMatchRequest(int bet);
    void UpdateUserXp(const GameEvents::NetworkEvents::UpdateUserXpEvent& e);
    void onApplicationFocus(bool focus);

    // ---- Requests passed to the HTTP layer ----------------------------------------------
    void OnSearchUser(const std::string& userId, GameEvents::NetworkEvents::SearchMode mode);
    void OnSubmitUserContactDetailsEvent(
        const GameEvents::NetworkEvents::SubmitUserContactDetailsEvent& e);
    void onGetContestLeaderboards(const std::string& userId, const std::string& contestId);
    void OnRequestForMatchPredictionFixtures();
    void OnRequestForContestDetails();
    void OnRequestForContestRewards(const std::string& contestId);
    void OnGameModeChanged(int gameMode);
    void onMultiplayerRequest();
    void OnFaceboookLogin(bool loggedIn);

    // ---- Packet state of the running match -----------------------------------------------
    using IPacket = GameEvents::NetworkEvents::IPacket;
    using AcknowledgementPacket = GameEvents::NetworkEvents::AcknowledgementPacket;
    static constexpr double kResendSeconds = 5.0;

    // Sends one packet: "ingameBot" against a bot, chat and acknowledgements at once, every
    // other packet numbered, kept until acknowledged and sent as "ingame".
    void SendPacket(const std::shared_ptr<IPacket>& packet);
    // Numbers a new packet and queues it; a packet already waiting keeps its number.
    void EnqueuePacket(const std::shared_ptr<IPacket>& packet);
    // The resend check: the oldest waiting packet goes again, or the watch stops.
    void CheckQueue();
    // Queues an acknowledgement of the packet for the per-frame step.
    void SendAcknowledgement(const IPacket& packet);
    void ResetPackets();
    // The per-frame step of the packet layer: the resend check, then one acknowledgement.
    void Update();

    // Read by tests and the match.
    const std::string& userId() const { return userId_; }
    const std::string& contextPath() const { return contextPath_; }
    int contestId() const { return contestId_; }
    bool inactive() const { return inactive_; }
    bool playingWithBot() const { return playingWithBot_; }
    int packetId() const { return packetId_; }
    const std::deque<std::shared_ptr<IPacket>>& packets() const { return packets_; }
    const std::deque<std::shared_ptr<AcknowledgementPacket>>& ackPackets() const {
        return ackPackets_;
    }
    double lastPacketTime() const { return lastPacketTime_; }
    // The user the in-match messages must come from: the sender of the last match answer.
    const std::string& opponentId() const { return opponentId_; }
    const std::shared_ptr<engine::WebSocket>& webSocket() const { return webSocket_; }

protected:
    // A socket object exists (open or not): packets are handled only then.
    virtual bool HasSocket() const { return webSocket_ != nullptr; }
    // Seconds of unscaled time, the clock of the resend wait.
    virtual double UnscaledNow() const;

private:
    void OnSocketOpen();
    void OnSocketMessage(const std::string& text);
    void OnSocketBinary(const std::vector<uint8_t>& bytes);
    void OnSocketError(const std::string& error);
    void OnSocketClose(const engine::WebSocket* socket,
                       const engine::WebSocket::CloseReport& report);

    INativeWrapper& nativeWrapper_;
    std::shared_ptr<engine::WebSocket> webSocket_;
    std::string deviceId_;
    std::string contextPath_;
    std::string userId_ = "Test1";
    int contestId_ = 0;
    bool inactive_ = false;
    bool playingWithBot_ = false;
    // The packet state of the match.
    uint16_t packetId_ = 0;
    std::deque<std::shared_ptr<IPacket>> packets_;
    std::deque<std::shared_ptr<AcknowledgementPacket>> ackPackets_;
    std::bitset<65536> receivedPacketIds_;
    double lastPacketTime_ = -1;
    // Who the in-match messages may come from, and who a game answer may come from (users
    // this player invited or whose invitation it accepted, since the last fresh login).
    std::string opponentId_;
    std::vector<std::string> invitedIds_;
    void RememberInvited(const std::string& id);
    bool WasInvited(const std::string& id) const;
    // Shared with the routines and socket callbacks, which stop once the manager is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cricket
