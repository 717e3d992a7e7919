/*
 * Talks to the game server over one web socket and passes the remaining requests to the device
 * wrapper. A connect event is turned into an address, a socket with its callbacks and a routine
 * that connects a frame later. Outgoing requests become "key=value" text inside a JSON envelope
 * and also leave a frame later, on the socket held at that moment; incoming text is unpacked and
 * handed to onReceivedMessage. Routines and callbacks can outlive the manager, so they hold a weak
 * copy of alive_ and test it before touching the manager.
 */
#include "game/online/NetworkManager.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/online/MessageContents.h"

namespace cricket {

using namespace GameEvents::NetworkEvents;
namespace mc = MessageContents;

namespace {

// The picture value of a request: "http://" when the address is empty or too short to be one.
std::string PictureValue(const std::string& url) {
    // The length test sees the raw address, before escaping: "abc" has 3 characters and is
    // replaced, "a.io" has 4 and is kept.
    return mc::EscapeValue(url.size() <= 3 ? std::string("http://") : url);
}

// The squad item of a request: left out for an empty squad, since the receiver fails a
// message whose player list is empty.
std::string PlayersItem(const std::vector<int>& ids) {
    // The leading comma belongs to the item, so callers append the result directly after the
    // previous value and an empty squad leaves no stray comma.
    return ids.empty() ? std::string() : ",players=" + mc::JoinPlayers(ids);
}

// Sends the text one frame later on whatever socket the manager has then.
engine::Routine SendNextFrame(std::weak_ptr<bool> alive, NetworkManager* manager,
                              std::string text) {
    // The parameters are taken by value because the routine outlives the call that started it. The
    // manager is a raw pointer, so nothing of it may be touched after the wait until alive has
    // been tested.
    co_await engine::NextFrame{};
    if (alive.expired()) co_return;
    // Read only after the wait: if the socket was replaced meanwhile, the new one gets the text,
    // and if there is none, the text is dropped without a log entry.
    const auto& socket = manager->webSocket();
    if (socket) socket->Send(text);
}

engine::Routine ConnectNextFrame(std::weak_ptr<bool> alive,
                                 std::shared_ptr<engine::WebSocket> socket) {
    engine::Debug::Log("ConnectWebSocket");
    co_await engine::NextFrame{};
    // The routine holds the socket by shared pointer, so the socket survives the wait even if the
    // manager is gone; this test then keeps it from being connected for nobody.
    if (alive.expired()) co_return;
    // A socket that has left Idle during the wait is not connected.
    if (socket->state() == engine::WebSocket::State::Idle) socket->Connect();
}

// Runs a routine on the persistent game manager (at once when there is none, as in a headless
// tool without a scene: the routine is then driven to its first wait and dropped).
void StartPersistent(engine::Routine routine) {
    if (auto* gm = GameManager::Instance()) {
        gm->StartGenericCoroutine(std::move(routine));
        return;
    }
    // Nothing resumes the routine in this case, so its text is not sent or its socket not
    // connected. Callers get no result and learn of it only through the log.
    engine::Debug::LogError("NetworkManager : no game manager to run a routine on");
}

}  // namespace

std::string NetworkManager::NetworkMessage::ToJson() const {
    // The ordered type keeps the fields as inserted: from, mType, content. The plain json type
    // would sort them by key.
    nlohmann::ordered_json j;
    j["from"] = from;
    j["mType"] = mType;
    j["content"] = content;
    // An indent of -1 gives a single line. The replace handler swaps invalid UTF-8, for instance
    // from a cut-off player name, for the replacement character; the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns null only for text that is no JSON object. An object without the expected fields still
// gives a message, with those fields empty.
std::unique_ptr<NetworkManager::NetworkMessage> NetworkManager::NetworkMessage::FromJson(
    const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // test just as an array or a number does.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return nullptr;
    // A field that is missing or not a string reads as empty: {"from":5,"mType":"x"} gives an
    // empty from and the type "x". The type check matters because get<std::string> throws on a
    // number.
    auto read = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto msg = std::make_unique<NetworkMessage>();
    msg->from = read("from");
    msg->mType = read("mType");
    msg->content = read("content");
    return msg;
}

NetworkManager::NetworkManager(INativeWrapper& nativeWrapper) : nativeWrapper_(nativeWrapper) {
    ResetPackets();
    auto globals = AppGlobals::Instance();
    // Built once, with a slash at both ends, so the connect code can join it without adding its
    // own. A game id changed later in AppGlobals has no effect on this manager.
    contextPath_ = "/" + mc::EncodePathSegment(globals ? globals->gameId : "Pavilo") + "/";
}

NetworkManager::~NetworkManager() {
    *alive_ = false;
    // The routines and callbacks hold only weak copies, so dropping the manager's own reference
    // makes their expired() tests true.
    alive_.reset();
    // A waiting connect routine may still hold the socket, so it can outlive the manager. The
    // callbacks capture this and are therefore taken off.
    if (webSocket_) {
        webSocket_->onOpen = nullptr;
        webSocket_->onMessage = nullptr;
        webSocket_->onBinary = nullptr;
        webSocket_->onError = nullptr;
        webSocket_->onClose = nullptr;
    }
}

// True only for an open socket. Many requests below test this and are dropped without notice when
// it is false.
bool NetworkManager::IsAlive() const {
    return webSocket_ && webSocket_->state() == engine::WebSocket::State::Open;
}

// Wider than IsAlive. Idle has to count because a new socket stays Idle until its connect routine
// runs a frame later; otherwise a second request within that frame would create a second socket.
bool NetworkManager::IsActive() const {
    if (!webSocket_) return false;
    auto s = webSocket_->state();
    return s == engine::WebSocket::State::Idle || s == engine::WebSocket::State::Connecting ||
           s == engine::WebSocket::State::Open;
}

// ---- Connection -----------------------------------------------------------------------------

void NetworkManager::ConnectMultiplayerRequest(const ConnectMultiplayerEvent& e) {
    if (!IsActive()) {
        CreateAndConnectWebSocket(e);
        return;
    }
    engine::Debug::LogError("User is already logged in");
    // The refused caller still gets an answer: the response event repeats its id and login type
    // with false. The existing connection is left as it is.
    EventAsync(MultiplayerConnectionResponse(e.fbID, e.loginType, false));
}

void NetworkManager::CreateAndConnectWebSocket(const ConnectMultiplayerEvent& e) {
    // Repeats the test of ConnectMultiplayerRequest, so a direct call cannot replace a socket in
    // use.
    if (IsActive()) return;
    deviceId_ = SaveManager::GetString("deviceID", "");
    auto globals = AppGlobals::Instance();
    if (!globals) {
        engine::Debug::LogError("NetworkManager : no online configuration, nothing to connect to");
        return;
    }
    // The address ends up as path, "/Websocket", game id, device id, user id, token and suffix.
    // With path P, game g, device d1, user u7, token t and a Reconnect login it reads
    // P/Websocket/g/d1/u7/t?1.
    const std::string base = globals->GetWebSocketPath() + "/Websocket" + contextPath_ +
                             mc::EncodePathSegment(deviceId_) + "/" +
                             mc::EncodePathSegment(e.fbID) + "/";
    std::string suffix;
    switch (e.loginType) {
        // A fresh login adds nothing, so its address ends with the token.
        case LoginType::Fresh:
            break;
        case LoginType::Reconnect:
            suffix = "?1";
            break;
        case LoginType::ContestReconnect:
            suffix = "?3";
            break;
        case LoginType::ContestRealTime: {
            engine::Debug::LogError("INSIDE NETWORK MANAGER (LoginType.ContestRealTime):" +
                                    std::to_string(contestId_));
            // The answer comes through a callback that captures this, so it tests alive first. An
            // empty answer leaves contestId_ at its earlier value.
            GameEvents::InGameEvents::GetContestConstantsEvent query(
                [this, alive = std::weak_ptr<bool>(alive_)](std::shared_ptr<ContestConstants> c) {
                    if (alive.expired()) return;
                    engine::Debug::LogError("INSIDE NETWORK MANAGER (ContestDetailsCallback):" +
                                            std::to_string(contestId_));
                    if (c) contestId_ = c->contestId;
                });
            EventAsync(query);
            engine::Debug::LogError("INSIDE NETWORK MANAGER (contestId):" +
                                    std::to_string(contestId_));
            // An id of -1 means that no contest is known: the player gets a pop-up and the
            // function returns before a socket is made. An id of 12 gives the suffix "?2&12".
            if (contestId_ == -1) {
                EventAsync(
                    GameEvents::UIPopUP::UIPopUPEvent("OOPS", "NO CONTESTS YET.", nullptr, false));
                return;
            }
            suffix = "?2&" + std::to_string(contestId_);
            break;
        }
        // An unlisted login type makes no socket and raises no response event.
        default:
            return;
    }
    engine::Debug::LogError(std::string("INSIDE NETWORK MANAGER (After):") +
                            std::string(ToString(e.loginType)));

    // Fetched for each connection, so a reconnect uses the token the wrapper holds now and not the
    // one from the previous login.
    const std::string token = nativeWrapper_.getLatestTokenID();
    webSocket_ = engine::WebSocket::Create(base + mc::EncodePathSegment(token) + suffix);
    // The token stays out of the log.
    engine::Debug::LogError("Connecting - " + base + "<token>" + suffix);
    std::weak_ptr<bool> alive = alive_;
    // Held weakly because the close callback is stored in the socket itself; a shared pointer
    // there would make the socket keep itself alive.
    std::weak_ptr<engine::WebSocket> socket = webSocket_;
    webSocket_->onOpen = [this, alive] {
        if (!alive.expired()) OnSocketOpen();
    };
    webSocket_->onMessage = [this, alive](const std::string& text) {
        if (!alive.expired()) OnSocketMessage(text);
    };
    webSocket_->onBinary = [this, alive](const std::vector<uint8_t>& bytes) {
        if (!alive.expired()) OnSocketBinary(bytes);
    };
    webSocket_->onError = [this, alive](const std::string& error) {
        if (!alive.expired()) OnSocketError(error);
    };
    webSocket_->onClose = [this, alive, socket](const engine::WebSocket::CloseReport& report) {
        // The locked pointer lives until the end of this statement, so the raw pointer stays valid
        // throughout OnSocketClose. It is null if the socket is already gone.
        if (!alive.expired()) OnSocketClose(socket.lock().get(), report);
    };
    // Started last, when all callbacks are in place, so no event of the new connection can arrive
    // unheard.
    StartPersistent(ConnectNextFrame(alive, webSocket_));
}

void NetworkManager::DisconnectMultiplayer() {
    // IsActive is false without a socket, so the pointer is valid here. The socket object is kept;
    // OnSocketClose decides whether to drop it.
    if (IsActive()) webSocket_->Close();
}

void NetworkManager::SendMessage(const std::string& mtype, const std::string& content,
                                 bool showLog) {
    // The envelope is built now and not when it is sent, so it carries the user id valid at the
    // time of the call.
    const std::string text = NetworkMessage(mtype, userId_, content).ToJson();
    // Contents carry names, picture addresses and tokens: the log gets the type and the size.
    if (showLog)
        engine::Debug::LogError("Sending - " + mtype + " (" + std::to_string(text.size()) +
                                " bytes)");
    // alive_ is converted to a weak pointer in this call, so a waiting text does not keep the flag
    // alive.
    StartPersistent(SendNextFrame(alive_, this, text));
}

void NetworkManager::OnApplicationFocus(bool focus) {
    // The two methods differ only in their first letter: the lower-case one reports to the server
    // over the open socket.
    if (IsAlive())
        onApplicationFocus(focus);
    else
        nativeWrapper_.OnApplicationFocus(focus);
}

void NetworkManager::OnApplicationQuit() { DisconnectMultiplayer(); }

// ---- Socket callbacks (already on the main thread, in arrival order) ------------------------

void NetworkManager::OnSocketOpen() { engine::Debug::Log("Spring says: Connected"); }

void NetworkManager::OnSocketMessage(const std::string& text) {
    auto msg = NetworkMessage::FromJson(text);
    if (!msg) {
        engine::Debug::LogWarning("Receiving - a frame that is no message envelope ignored (" +
                                  std::to_string(text.size()) + " bytes)");
        return;
    }
    // Types containing "ingame" anywhere are left out of the log only; they are still passed on
    // below.
    if (msg->mType.find("ingame") == std::string::npos)
        engine::Debug::LogError("Receiving - " + msg->mType + " from " + msg->from + " (" +
                                std::to_string(text.size()) + " bytes)");
    onReceivedMessage(*msg);
}

void NetworkManager::OnSocketBinary(const std::vector<uint8_t>& bytes) {
    // Binary frames are counted in the log and otherwise ignored.
    engine::Debug::LogError("Receiving (Binary) - " + std::to_string(bytes.size()) + " bytes");
}

// Only prints, to standard output and not the engine log, and changes no state; a lost connection
// is dealt with in OnSocketClose. The time stamp has 19 characters and a terminator, so it fits
// the buffer.
void NetworkManager::OnSocketError(const std::string& error) {
    std::time_t now = std::time(nullptr);
    char stamp[64] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::cout << stamp << " onError says: " << error << std::endl;
}

// Code 1005 is the web socket value for a close without a status code. After any other code the
// closed socket stays in webSocket_, but IsActive is false for it, so the next connect request can
// replace it.
void NetworkManager::OnSocketClose(const engine::WebSocket* socket,
                                   const engine::WebSocket::CloseReport& report) {
    engine::Debug::LogError("Closed - Status: " + std::to_string(report.code) + " | clean: " +
                            (report.wasClean ? "True" : "False") + " | reason:" + report.reason);
    // Only the socket that closed is dropped: a newer connection made meanwhile stays.
    if (report.code == 1005 && socket && webSocket_.get() == socket) webSocket_.reset();
    engine::Debug::LogError("Raising ConnectionLostEvent in sync.");
    // Raised after the reset and in sync, so listeners have handled the loss when this function
    // returns.
    EventSync(ConnectionLostEvent(report));
}

// ---- Outgoing -------------------------------------------------------------------------------

void NetworkManager::RequestRoomsInfo() { SendMessage(ROOMS_INFO, ""); }

void NetworkManager::RequestForBot() { SendMessage(REQUEST_BOT, ""); }

void NetworkManager::GetOnlineUsers(const GetOnlineUsersRequestEvent* e) {
    if (!e) return;
    // The type number comes from the event here; the three methods below use the fixed numbers 2,
    // 3 and 4 in the same message type.
    SendMessage(GAME_FRIENDS, "friendRequestType=" + std::to_string(e->friendRequestType));
}

void NetworkManager::SendFriendRequest(const SendFriendRequestEvent* e) {
    if (!e || !IsAlive()) return;
    SendMessage(GAME_FRIENDS, "friendRequestType=2, friendId=" + e->friendId);
}

void NetworkManager::GetAllFriendRequests() {
    if (!IsAlive()) return;
    SendMessage(GAME_FRIENDS, "friendRequestType=3");
}

void NetworkManager::RespondToFriendRequest(const std::string& friendId, bool isAccept) {
    if (!IsAlive()) return;
    // Accepting friend 42 sends "friendRequestType=4,friendId=42,status=accept".
    SendMessage(GAME_FRIENDS, "friendRequestType=4,friendId=" + friendId +
                                  ",status=" + (isAccept ? "accept" : "reject"));
}

void NetworkManager::RequestFriendsInfo(const std::vector<std::string>& friendIds) {
    if (!IsAlive()) return;
    std::string content;
    // The ids "a", "b" and "c" become "a~b~c". An empty list still sends the message, with empty
    // content.
    for (size_t i = 0; i < friendIds.size(); ++i) {
        if (i) content += "~";
        content += friendIds[i];
    }
    SendMessage(FRIENDS_LIST, content);
}

void NetworkManager::SendGameRequest(const GameEvents::NetworkEvents::SendGameRequest& req) {
    std::string content;
    // Without a friend id the item is left out entirely and nobody is remembered as invited.
    if (!req.friendID.empty()) {
        content = "friendId=" + req.friendID + ",";
        RememberInvited(req.friendID);
    }
    // With friend f1, bet 500 and 12 XP the text starts "friendId=f1,bet=500," and later has
    // "level=12". Names are escaped because they could contain the comma or equals sign that
    // separates the items.
    content += "bet=" + std::to_string(req.bet) + ",name=" + mc::EscapeValue(req.myName) +
               ",level=" + std::to_string(req.myXP) + ",url=" + PictureValue(req.myUrl) +
               PlayersItem(req.teamPlayers) + ",teamName=" + mc::EscapeValue(req.teamName);
    SendMessage(GAME_REQUEST, content);
}

void NetworkManager::RequestForContestGame(const GameEvents::NetworkEvents::SendGameRequest& req) {
    // Without globals the contest key is sent empty. Unlike SendGameRequest, this ignores the
    // friend id of the request.
    auto globals = AppGlobals::Instance();
    SendMessage(CONTEST_GAME_REQUEST,
                "key=" + (globals ? globals->contestKey : std::string()) + ",contestType=2,bet=" +
                    std::to_string(req.bet) + ",name=" + mc::EscapeValue(req.myName) +
                    ",level=" + std::to_string(req.myXP) + ",url=" + PictureValue(req.myUrl) +
                    PlayersItem(req.teamPlayers) + ",teamName=" + mc::EscapeValue(req.teamName));
}

void NetworkManager::OnRequestForMatchPredictionResults() {
    // One message type serves three requests, told apart by contestType: 2 for a game, 3 for a
    // prediction, 4 for the prediction results.
    SendMessage(CONTEST_GAME_REQUEST, "contestType=4");
}

void NetworkManager::SendMatchPrediction(const MatchPredictionEvent* e) {
    if (!e || !IsAlive()) return;
    SendMessage(CONTEST_GAME_REQUEST, "contestType=3,realMatchId=" + e->matchId +
                                          ",prediction=" + mc::EscapeValue(e->predictedTeam));
}

void NetworkManager::RespondFriendGameRequest(const RespondFriendGame& e) {
    if (!IsAlive()) return;
    // Only an accepted invitation is remembered, and only with an open socket, since the test
    // above returns first.
    if (e.accept) RememberInvited(e.friendId);
    SendMessage(FRIEND_GAME_RESPONSE,
                "friendId=" + e.friendId + ",accept=" + (e.accept ? "1" : "0") +
                    ",bet=" + std::to_string(e.bet) + ",level=" + std::to_string(e.xp) +
                    ",team=" + std::to_string(e.teamIndex) +
                    ",teamName=" + mc::EscapeValue(e.teamName) + PlayersItem(e.teamPlayers));
}

void NetworkManager::SendUserDetails(const SendUserDetailsEvent* e) {
    if (!e || !IsAlive()) return;
    SendMessage(USER_DATA, "name=" + mc::EscapeValue(e->name) + ",level=" +
                               std::to_string(e->level) + ",url=" + mc::EscapeValue(e->url));
}

void NetworkManager::matchCompleted(int bet) {
    // The packet state is reset before sending and whether or not a connection exists, as in the
    // contest and quit variants.
    ResetPackets();
    SendMessage(MATCH_COMPLETED, "bet=" + std::to_string(bet));
}

void NetworkManager::ContestMatchCompleted(int bet, int result, int64_t matchID, int score) {
    ResetPackets();
    // The score token is made for the fixed game id of the contest service.
    const std::string token = nativeWrapper_.GetContestScoreToken("Pavilo", matchID, score);
    // The score is not written out; it goes only into the making of the token. Bet 500, match 57
    // and result 1 give "bet=500,key=<token>,matchId=57,result=1".
    SendMessage(MATCH_COMPLETED, "bet=" + std::to_string(bet) + ",key=" + token + ",matchId=" +
                                     std::to_string(matchID) + ",result=" + std::to_string(result));
}

void NetworkManager::quitMatchRequest(int bet) {
    ResetPackets();
    engine::Debug::LogError("Seding quitmatch:-" + std::to_string(bet));
    SendMessage(QUIT_MATCH, "bet=" + std::to_string(bet));
}

void NetworkManager::UpdateUserXp(const UpdateUserXpEvent& e) {
    // The new value goes either to the device wrapper or to the server, not to both.
    if (!IsAlive()) {
        nativeWrapper_.UpdateLevel(e.xp);
        return;
    }
    const std::string socialId = SaveManager::GetString("userLevelSocialId", "");
    const std::string deviceId = SaveManager::GetString("deviceID", "");
    // Without a stored social id nothing is sent, and the device path is not tried either.
    if (socialId.empty()) return;
    SendMessage(UPDATE_XP, "level=" + std::to_string(e.xp) + ",socialId=" + socialId +
                               ",deviceId=" + deviceId);
}

void NetworkManager::onApplicationFocus(bool focus) {
    const std::string uaId = nativeWrapper_.GetUserActiveId();
    // Returns before inactive_ changes, so a focus change without an active user id leaves no
    // trace.
    if (uaId.empty()) return;
    const std::string mode = nativeWrapper_.GetCurrentModeName();
    if (focus) {
        // Gaining focus is reported only after a reported loss. The sequence lost, gained, gained
        // sends active=0, then active=1, then nothing; a repeated loss is sent again each time.
        if (!inactive_) return;
        inactive_ = false;
        SendMessage(ON_FOCUS, "active=1,uaId=" + uaId + ",deviceId=" +
                                  SaveManager::GetString("deviceID", "") + ",mode=" + mode);
    } else {
        inactive_ = true;
        SendMessage(ON_FOCUS, "active=0,uaId=" + uaId + ",mode=" + mode);
    }
}

// ---- Requests of the HTTP layer -------------------------------------------------------------

void NetworkManager::OnSearchUser(const std::string& userId, SearchMode mode) {
    // This and the requests below go straight to the wrapper and work without a socket.
    nativeWrapper_.OnSearchUser(userId, mode);
}

void NetworkManager::OnSubmitUserContactDetailsEvent(const SubmitUserContactDetailsEvent& e) {
    // All seven arguments are strings, so the compiler would not notice a swapped pair; keep the
    // order of the interface.
    nativeWrapper_.OnSubmitUserContactDetailsEvent(e.rewardAmount, e.emailId, e.phoneNumber, e.type,
                                                   e.rewarddate, e.userID, e.contestID);
}

void NetworkManager::onGetContestLeaderboards(const std::string& userId,
                                              const std::string& contestId) {
    nativeWrapper_.onGetContestLeaderboards(userId, contestId);
}

void NetworkManager::OnRequestForMatchPredictionFixtures() {
    nativeWrapper_.OnRequestForMatchPredictionFixtures();
}

void NetworkManager::OnRequestForContestDetails() { nativeWrapper_.OnRequestForContestDetails(); }

void NetworkManager::OnRequestForContestRewards(const std::string& contestId) {
    nativeWrapper_.OnRequestForContestRewards(contestId);
}

void NetworkManager::OnGameModeChanged(int gameMode) { nativeWrapper_.OnGameModeChanged(gameMode); }

void NetworkManager::onMultiplayerRequest() { nativeWrapper_.onMultiplayerRequest(); }

void NetworkManager::OnFaceboookLogin(bool loggedIn) { nativeWrapper_.OnFaceboookLogin(loggedIn); }

}  // namespace cricket
