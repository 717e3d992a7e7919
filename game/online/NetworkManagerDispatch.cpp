// The dispatch of received messages: each message type's content grammar, read into the
// events of the online vocabulary.
#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/events/InMatchEvents.h"
#include "game/online/MessageContents.h"
#include "game/online/NetworkManager.h"

namespace cricket {

using namespace GameEvents::NetworkEvents;
namespace mc = MessageContents;

namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative char, which any byte
// above 127 would be where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The text between a leading "[" and a trailing "]" (each removed only when present).
std::string_view StripBrackets(std::string_view s) {
    // Works on a view, so nothing is copied and the result stays valid only as long as the
    // caller's text. One bracket goes from each end: "[[a]]" becomes "[a]", which the nested
    // friend-request lists rely on.
    if (!s.empty() && s.front() == '[') s.remove_prefix(1);
    if (!s.empty() && s.back() == ']') s.remove_suffix(1);
    return s;
}

// One friend-request list: "id=status" items in the order the ids first appear.
std::vector<FriendRequestInfo> ReadRequestList(std::string_view list) {
    std::vector<FriendRequestInfo> out;
    // The first status given for an id wins and later repeats are ignored: "a=1, b=0, a=2" yields
    // a with 1, then b with 0.
    auto add = [&](std::string key, std::string value) {
        for (const auto& r : out)
            if (r.friendId == key) return;
        out.emplace_back(std::move(key), std::move(value));
    };
    // With a comma present, every item must hold an "=", and one bad item throws away the whole
    // list. One leading space is cut from each key because items may be joined by ", ".
    if (list.find(',') != std::string_view::npos) {
        for (std::string item : mc::Split(list, ',')) {
            auto parts = mc::Split(item, '=');
            std::string key = parts[0];
            if (!key.empty() && key[0] == ' ') key.erase(0, 1);
            if (parts.size() < 2) throw mc::ParseError("friend request without a status");
            add(std::move(key), parts[1]);
        }
    } else if (list.size() > 1) {
        auto parts = mc::Split(list, '=');
        if (parts.size() < 2) throw mc::ParseError("friend request without a status");
        add(parts[0], parts[1]);
    }
    return out;
}

}  // namespace

// Runs as a chain of type tests in two groups. The first group returns before the try block, so an
// exception there reaches the caller; in the second group an exception is logged and ends the
// handling of that message. A type that matches no branch is dropped silently.
void NetworkManager::onReceivedMessage(const NetworkMessage& received) {
    // Copied because the type may be rewritten below, while the caller's message is const.
    NetworkMessage msg = received;
    // Made up front because two message types share one reader: the in-game friends list is
    // renamed to the global users type and differs only by the isAddedUsers flag set here.
    auto usersEvent = std::make_shared<OnlineUsersResponseEvent>(false);
    if (msg.mType == IN_GAME_FRIENDS) {
        usersEvent->isAddedUsers = true;
        msg.mType = GLOBAL_USERS;
    }
    if (msg.mType.empty()) return;
    // Both references point into the local copy and are taken after the rename, so every test
    // below sees the final type.
    const std::string& type = msg.mType;
    const std::string& content = msg.content;

    // ---- Unguarded types ----------------------------------------------------------------
    if (type == LOGIN_RESPONSE) {
        // The server's name for this player replaces the current one on every login answer,
        // whether or not it reports success. Game requests are later compared with it to drop the
        // player's own.
        userId_ = msg.from;
        // Fresh is the default, so an answer whose "connection" value is absent or not a number
        // also clears the packets and invitations below. A number is cut to eight bits: 257 would
        // be read as 1.
        uint8_t loginType = static_cast<uint8_t>(LoginType::Fresh);
        bool success = false;
        int joined = 0;
        for (const auto& p : mc::SplitPairs(content)) {
            const std::string value = p.value.value_or("");
            if (p.key == "connection") {
                int v = 0;
                if (mc::TryInt(value, v)) loginType = static_cast<uint8_t>(v);
            } else if (p.key == "Connected!") {
                success = true;
            } else if (p.key == "actualplayers") {
                joined = mc::LenientInt(value, 0);
            }
        }
        const auto lt = static_cast<LoginType>(loginType);
        // Only a fresh login forgets the packet state and the invited users. Any other login type
        // leaves both as they are, so waiting packets and open invitations outlive the reconnect.
        if (lt == LoginType::Fresh) {
            ResetPackets();
            invitedIds_.clear();
        }
        EventSync(MultiplayerConnectionResponse(userId_, lt, success, joined));
        return;
    }
    if (type == QUIT_MATCH) {
        EventSync(OpponentStatusEvent(OpponentStatus::QuitMatch));
        return;
    }
    if (type == GAME_OVER) {
        // Stays false unless a "match" key has exactly the value "gone"; the event is raised
        // either way.
        bool gone = false;
        for (const auto& p : mc::SplitPairs(content))
            if (p.key == "match" && p.value.value_or("") == "gone") gone = true;
        EventSync(MultiplayerGameOverEvent(gone));
        return;
    }
    if (type == FRIEND_REQUEST) {
        EventSync(FriendRequestFromFriend(msg.from));
        return;
    }
    if (type == INGAME_PACKET || type == INGAME_CHAT || type == INGAME_ACK) {
        // In-match messages count only from the opponent of the current match.
        if (opponentId_.empty() || msg.from != opponentId_) {
            engine::Debug::LogWarning(type + " from " + msg.from.substr(0, 64) +
                                      " dropped: not the current opponent");
            return;
        }
        // Only the "ingame" type asks for an acknowledgement. Chat and acknowledgements are passed
        // on with false, which fits their being sent without a number or a resend.
        onReceivePackets(content, type == INGAME_PACKET);
        return;
    }

    // ---- Guarded types ------------------------------------------------------------------
    try {
        // From here on a std::exception ends in the catch at the bottom. Most events are raised
        // after the whole content is read, so a bad value normally means no event, but members
        // already changed by then keep their new values.
        if (type == LOGIN_ERROR) {
            int status = 0;
            std::string host, port;
            for (const auto& p : mc::SplitPairs(content)) {
                if (p.key == "status") {
                    status = mc::LenientInt(p.Value(), status);
                } else if (p.key == "host" && !p.Value().empty()) {
                    auto parts = mc::Split(p.Value(), ':');
                    // Exactly one colon is accepted: "h:9000" gives host h and port 9000, while
                    // "h" or "a:b:c" leaves both empty and so rules out a move.
                    if (parts.size() == 2) {
                        host = parts[0];
                        port = parts[1];
                    }
                }
            }
            // A move needs the OldHost status, both address parts and a host that the configured
            // profiles know. Otherwise the stored address stays as it is.
            if (status == static_cast<int>(LoginError::OldHost) && !host.empty() && !port.empty()) {
                auto globals = AppGlobals::Instance();
                if (!globals || !globals->IsConfiguredHost(host))
                    engine::Debug::LogWarning(
                        "loginError : a move to a host outside the configured profiles is "
                        "ignored");
                else
                    globals->UpdateWebSocketIP(host, port);
            }
            engine::Debug::LogError("Raising MultiplayerConnectionError in async.");
            // Raised for every login error, including one that moved the address. The address is
            // updated first, so a listener that reconnects finds the new one.
            EventAsync(MultiplayerConnectionError(static_cast<LoginError>(status)));
        } else if (type == ROOMS_INFO) {
            std::map<int, int> rooms;
            for (const auto& p : mc::SplitPairs(content)) {
                int key = 0, count = 0;
                // Pairs without a value or with a non-numeric side are skipped, so other keys may
                // travel in the same content.
                if (!p.value || !mc::TryInt(p.key, key) || !mc::TryInt(*p.value, count)) continue;
                // A repeated room is treated as a broken message: room 1 with 20 players and then
                // room 1 with 30 throws, and no room event is raised at all.
                if (!rooms.emplace(key, count).second)
                    throw mc::ParseError("room " + std::to_string(key) + " given twice");
            }
            EventSync(RoomsInfoResponseEvent(std::move(rooms)));
        } else if (type == FRIENDS_LIST) {
            // Empty content is reported as an answer without a list. Text that is no JSON array,
            // or an array without objects, raises no event.
            if (content.empty()) {
                EventAsync(FriendsInfoResponse(std::nullopt));
                return;
            }
            // The false argument turns parse exceptions off; bad text comes back as a discarded
            // value, tested on the next line.
            auto j = nlohmann::json::parse(content, nullptr, false);
            if (j.is_discarded() || !j.is_array()) return;
            std::vector<OnlineUserInfo> list;
            for (const auto& element : j) {
                if (!element.is_object()) continue;
                OnlineUserInfo info;
                auto id = element.find("facebookId");
                // The type is checked before get, which would throw on a mismatch and lose the
                // whole list. An entry without a string id is still added, with its ids left at
                // their defaults.
                if (id != element.end() && id->is_string()) info.fbId = id->get<std::string>();
                info.gameID = info.fbId;
                auto status = element.find("status");
                if (status != element.end() && status->is_number_integer())
                    info.status = status->get<int>();
                list.push_back(std::move(info));
            }
            if (!list.empty()) EventSync(FriendsInfoResponse(std::move(list)));
        } else if (type == CONTEST_GAME_REQUEST) {
            auto votes = std::make_shared<MatchPredictionVotesEvent>();
            // Records are split at ";" and every one after the first starts with ", {". So "[{A};,
            // {B};]" gives "{A}", ", {B}" and an empty item, which are read as A, B and the end of
            // the list.
            for (std::string item : mc::Split(StripBrackets(content), ';')) {
                if (item.empty()) break;
                if (item.front() == '{')
                    item.erase(0, 1);
                else if (item.rfind(", {", 0) == 0)
                    item.erase(0, 3);
                if (!item.empty() && item.back() == '}') item.pop_back();
                MatchPrediction m;
                for (const auto& p : mc::SplitPairs(item)) {
                    if (p.key == "realMatchId")
                        m.matchId = p.Value();
                    else if (p.key == "teamA")
                        m.team1Name = mc::DecodeValue(p.Value());
                    else if (p.key == "teamB")
                        m.team2Name = mc::DecodeValue(p.Value());
                    else if (p.key == "teamACount")
                        m.team1Count = mc::StrictInt(p.Value());
                    else if (p.key == "teamBCount")
                        m.team2Count = mc::StrictInt(p.Value());
                }
                votes->matchPredictionVotes.push_back(std::move(m));
            }
            EventSync(votes);
        } else if (type == GAME_REQUEST) {
            // A request without a sender could not be answered, and one carrying this player's own
            // id is an echo; neither becomes an event.
            if (msg.from.empty() || msg.from == userId_) return;
            auto request = std::make_shared<GameRequestFromFriend>();
            request->friendID = msg.from;
            for (const auto& p : mc::SplitPairs(content)) {
                if (p.key == "bet")
                    request->bet = mc::StrictInt(p.Value());
                else if (p.key == "level")
                    request->friendXP = mc::StrictInt(p.Value());
                else if (p.key == "team")
                    request->friendTeam = mc::StrictInt(p.Value());
                else if (p.key == "name")
                    request->friendName = mc::DecodeValue(p.Value());
                else if (p.key == "url")
                    request->friendUrl = mc::DecodeValue(p.Value());
                else if (p.key == "teamName")
                    request->friendTeamName = mc::DecodeValue(p.Value());
                else if (p.key == "players")
                    request->friendPlayers = mc::PlayerList(p.Value());
            }
            EventSync(request);
        } else if (type == GAME_RESPONSE) {
            // The reset comes before the pairs are read, so nothing it clears can undo the
            // opponent, the bot flag or the packet number set for the new match.
            ResetPackets();
            opponentId_ = msg.from;
            auto response = std::make_shared<GameResponse>();
            response->opponentID = msg.from;
            playingWithBot_ = false;
            // Names and picture addresses are logged by size only.
            auto log = [&](const char* label, const std::string& shown) {
                engine::Debug::LogError(std::string(label) + type + ": " + shown);
            };
            // Gives the length only: an eleven-byte name is logged as "11 chars".
            auto size = [](const std::string& v) { return std::to_string(v.size()) + " chars"; };
            for (const auto& p : mc::SplitPairs(content)) {
                if (p.key == "level") {
                    response->opponentXP = mc::StrictInt(p.Value());
                    log("level (gameresponse) - ", p.Value());
                } else if (p.key == "name") {
                    response->opponentName = mc::DecodeValue(p.Value());
                    log("name (gameresponse) - ", size(response->opponentName));
                } else if (p.key == "url") {
                    response->opponentUrl = mc::DecodeValue(p.Value());
                    log("url (gameresponse) - ", size(response->opponentUrl));
                } else if (p.key == "toss") {
                    response->tossResult = mc::StrictInt(p.Value());
                    // A toss of 1 moves this player's packet counter to 100; any other value
                    // leaves it where the reset put it.
                    if (response->tossResult == 1) packetId_ = 100;
                    log("toss (gameresponse) - ", p.Value());
                } else if (p.key == "bot") {
                    playingWithBot_ = mc::StrictInt(p.Value()) != 0;
                    response->isBot = playingWithBot_;
                    log("bot (gameresponse) - ", p.Value());
                } else if (p.key == "teamName") {
                    response->teamName = mc::DecodeValue(p.Value());
                    log("teamName (gameresponse) - ", size(response->teamName));
                } else if (p.key == "players") {
                    response->teamPlayers = mc::PlayerList(p.Value());
                    log("players (gameresponse) - ", p.Value());
                } else if (p.key == "matchId") {
                    // The parsed number is not kept: the call only checks the text, and the event
                    // carries the id as it was received.
                    mc::StrictInt64(p.Value());
                    EventAsync(GameEvents::InGameEvents::ContestMatchIDEvent(p.Value()));
                    log("Match ID (gameresponse) - ", p.Value());
                }
            }
            // Raised last, so a listener that asks the manager for the opponent or the bot flag
            // already sees those of the new match.
            EventSync(response);
        } else if (type == FRIEND_GAME_RESPONSE) {
            // An answer counts only from a user this player invited or answered.
            if (!WasInvited(msg.from)) {
                engine::Debug::LogWarning("friendGameResponse from " + msg.from.substr(0, 64) +
                                          " dropped: no invitation to or from them");
                return;
            }
            ResetPackets();
            auto answer = std::make_shared<GameResponseFromFriend>();
            answer->friendId = msg.from;
            playingWithBot_ = false;
            for (const auto& p : mc::SplitPairs(content)) {
                // Keys are lowered in this branch only, so "teamName" and "teamname" both match.
                // Names compared below must therefore be written in lower case.
                const std::string key = Lower(p.key);
                if (key == "accept") {
                    int v = 0;
                    // An unreadable answer counts as 0, and a readable one is cut to eight bits
                    // before the cast.
                    answer->friendResponse = static_cast<FriendGameResponse>(
                        mc::TryInt(p.Value(), v) ? static_cast<uint8_t>(v) : 0);
                } else if (key == "team") {
                    p.Value();
                    answer->opponentTeam = 13;
                } else if (key == "teamname") {
                    answer->teamName = mc::DecodeValue(p.Value());
                } else if (key == "players") {
                    answer->teamPlayers = mc::PlayerList(p.Value());
                } else if (key == "level") {
                    answer->opponentXP = mc::StrictInt(p.Value());
                } else if (key == "toss") {
                    answer->tossResult = mc::StrictInt(p.Value());
                    if (answer->tossResult == 1) packetId_ = 100;
                } else if (key == "bot") {
                    playingWithBot_ = mc::StrictInt(p.Value()) != 0;
                    answer->isBot = playingWithBot_;
                }
            }
            // Only an accepted invitation makes the sender the opponent, whose in-match messages
            // are then let through. It is set before the event, so listeners can rely on it.
            if (answer->friendResponse == FriendGameResponse::Accepted) opponentId_ = msg.from;
            EventSync(answer);
        } else if (type == OPPONENT_RESPONSE) {
            // Idle stands when no readable status is sent; if several are, the last one wins.
            uint8_t status = static_cast<uint8_t>(OpponentStatus::Idle);
            for (const auto& p : mc::SplitPairs(content)) {
                int v = 0;
                if (p.key == "status" && mc::TryInt(p.Value(), v)) status = static_cast<uint8_t>(v);
            }
            EventSync(OpponentStatusEvent(static_cast<OpponentStatus>(status)));
        } else if (type == ONLINE_FRIENDS_REQUEST) {
            // Expects the form "[Received[a=1], Sent[b=0,c=1]]". The outer brackets go first; then
            // Sent runs to the end of the text, less its own bracket, and Received to its first
            // "]". Sent must therefore come last. A missing part gives an empty list.
            std::string_view body = StripBrackets(content);
            std::string_view sent, received;
            if (size_t at = body.find("Sent["); at != std::string_view::npos) {
                sent = body.substr(at + 5);
                if (!sent.empty() && sent.back() == ']') sent.remove_suffix(1);
            }
            if (size_t at = body.find("Received["); at != std::string_view::npos) {
                received = body.substr(at + 9);
                received = received.substr(0, received.find(']'));
            }
            auto event = std::make_shared<ResponseToAllFriendRequest>();
            event->friendIdsreceived = ReadRequestList(received);
            event->friendIdssent = ReadRequestList(sent);
            EventSync(event);
        } else if (type == MATCH_PREDICTION) {
            auto parts = mc::Split(content, '=');
            int status = 0;
            // "status=1" gives 1. Content that starts with another key still raises the event,
            // with status 0.
            if (parts[0] == "status") {
                if (parts.size() < 2) throw mc::ParseError("status without a value");
                status = mc::StrictInt(parts[1]);
            }
            EventSync(ResponseForMatchPrediction(status));
            engine::Debug::Log("prediction : " + content);
        } else if (type == USER_DATA) {
            // The first seven characters, the length of "status=", are skipped without being
            // compared: "status=3" gives 3. The length test keeps substr from starting past the
            // end.
            if (content.size() < 7) throw mc::ParseError("content shorter than its status key");
            EventSync(ResponseUserData(mc::StrictInt(std::string_view(content).substr(7))));
        } else if (type == GLOBAL_USERS) {
            auto items = mc::Split(StripBrackets(content), ',');
            if (!(items.size() == 1 && items[0].empty())) {
                // The users arrive as one flat list in which each "Id" starts a new user: "[Id=5,
                // level=3, Id=8]" gives user 5 with level 3, then user 8. Items before the first
                // "Id" belong to nobody and are skipped.
                ActiveUserInfo* current = nullptr;
                for (const std::string& item : items) {
                    auto parts = mc::Split(item, '=');
                    const std::string key = mc::Trim(parts[0]);
                    // Read on demand, so a missing value throws only for a key that is used;
                    // unknown keys may stand alone.
                    auto value = [&]() -> const std::string& {
                        if (parts.size() < 2) throw mc::ParseError("no value for key " + key);
                        return parts[1];
                    };
                    if (key == "Id") {
                        usersEvent->activeUsers.emplace_back();
                        // Taken again after each emplace_back, because growing the vector can move
                        // its elements and leave the old pointer dangling.
                        current = &usersEvent->activeUsers.back();
                        current->Id = mc::Trim(value());
                    } else if (!current) {
                        continue;
                    } else if (key == "name") {
                        current->name = mc::DecodeValue(value());
                    } else if (key == "url") {
                        current->url = mc::DecodeValue(value());
                    } else if (key == "level") {
                        current->level = mc::LenientInt(value(), 0);
                    } else if (key == "status") {
                        current->status = mc::LenientInt(value(), 0);
                    }
                }
            }
            // Raised for an empty list too, so a listener can tell that the answer has arrived.
            EventSync(usersEvent);
        }
    } catch (const std::exception& ex) {
        if (type == LOGIN_ERROR || type == ROOMS_INFO || type == FRIENDS_LIST)
            engine::Debug::LogError(std::string("Exception - ") + ex.what());
        else
            engine::Debug::LogError("Exception - " + type + ": " + ex.what());
    }
}

}  // namespace cricket
