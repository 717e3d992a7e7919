/*
 * Lets an online test run without a device or a remote host: calls to the device bridge and events
 * on the bus become lines of text, so a test compares plain strings in order. The fixture first
 * builds the configuration object and answers the request for it, then creates the game manager
 * and installs the websocket poll. Time moves when a test runs frames: a frame steps the engine
 * and then drains the bus, which is when the recorder's handlers write their lines. Those handlers
 * hold pointers into the test's own objects, so the objects must stay in place while events can
 * still arrive.
 */
#pragma once
// Shared pieces of the online client's tests: the online configuration pointed at a loopback
// port, a device bridge that records what the client hands it, and a recorder that writes one
// line per online event heard.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebSocket.h"
#include "engine/runtime/Engine.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/AppGlobals.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/UIEvents.h"
#include "game/online/INativeWrapper.h"
#include "tests/support/GameReset.h"

namespace cricket::onlinetest {

using namespace GameEvents::NetworkEvents;
using Journal = std::vector<std::string>;

// Records every call the client makes on the device bridge.
class FakeBridge : public INativeWrapper {
public:
    // What the bridge answers when asked. The getters read these fields at the moment of the call,
    // so a test sets them before the step that uses them.
    std::string token = "tok-dev1";
    std::string uaId;
    std::string mode = "Menu";
    // Grows in call order and is not cleared by the bridge; a test that wants just the latest
    // calls clears it itself.
    Journal calls;

    // The getters leave no line in `calls`, so a comparison of the journal does not depend on how
    // often the client asks for a value.
    std::string getLatestTokenID() override { return token; }
    // Builds a readable token from its arguments, so the text a client sends shows which values
    // reached the bridge: "g", 5 and 12 give T(g|5|12).
    std::string GetContestScoreToken(const std::string& g, int64_t m, int s) override {
        return "T(" + g + "|" + std::to_string(m) + "|" + std::to_string(s) + ")";
    }
    std::string GetUserActiveId() override { return uaId; }
    std::string GetCurrentModeName() override { return mode; }
    // std::to_string turns a bool into 1 or 0, so the line is "focus 1" or "focus 0".
    void OnApplicationFocus(bool f) override { calls.push_back("focus " + std::to_string(f)); }
    void UpdateLevel(int xp) override { calls.push_back("level " + std::to_string(xp)); }
    void OnGameModeChanged(int m) override { calls.push_back("mode " + std::to_string(m)); }
    void onMultiplayerRequest() override { calls.push_back("relogin"); }
    void OnFaceboookLogin(bool in) override { calls.push_back("facebook " + std::to_string(in)); }
    void OnSearchUser(const std::string& id, SearchMode m) override {
        calls.push_back("search " + id + " " + std::to_string(ToInt(m)));
    }
    // The seven texts are joined by commas in parameter order, without escaping. An empty text in
    // the middle shows as two commas in a row, so a value that got lost or changed places is
    // visible in the line.
    void OnSubmitUserContactDetailsEvent(const std::string& a, const std::string& e,
                                         const std::string& p, const std::string& t,
                                         const std::string& d, const std::string& u,
                                         const std::string& c) override {
        calls.push_back("claim " + a + "," + e + "," + p + "," + t + "," + d + "," + u + "," + c);
    }
    void onGetContestLeaderboards(const std::string& u, const std::string& c) override {
        calls.push_back("leaderboards " + u + " " + c);
    }
    void OnRequestForMatchPredictionFixtures() override { calls.push_back("fixtures"); }
    void OnRequestForContestDetails() override { calls.push_back("contests"); }
    void OnRequestForContestRewards(const std::string& c) override {
        calls.push_back("rewards " + c);
    }
};

// Keeps an absent list apart from an empty one: no list gives "none", an empty list gives "", and
// {4, 7, 9} gives "4_7_9".
inline std::string Players(const std::optional<std::vector<int>>& p) {
    if (!p) return "none";
    std::string s;
    for (size_t i = 0; i < p->size(); ++i) s += (i ? "_" : "") + std::to_string((*p)[i]);
    return s;
}

// One line per online event heard, in the order heard.
class Recorder {
public:
    Journal lines;
    // Registers one handler per event type; each lambda turns its event into a line, and a further
    // event is covered by one more call here. The handlers capture this recorder, so do not copy
    // or move it, and create it before the events it is meant to hear.
    Recorder() {
        On<MultiplayerConnectionResponse>([](auto& e) {
            return "login user=" + e.userId + " type=" + std::to_string(ToInt(e.loginType)) +
                   " ok=" + std::to_string(e.success) + " joined=" + std::to_string(e.peopleJoined);
        });
        On<MultiplayerConnectionError>(
            [](auto& e) { return "loginError " + std::to_string(ToInt(e.error)); });
        On<RoomsInfoResponseEvent>([](auto& e) {
            std::string s = "rooms";
            for (auto& [k, v] : e.roomsInfo) s += " " + std::to_string(k) + "=" + std::to_string(v);
            return s;
        });
        On<FriendsInfoResponse>([](auto& e) {
            // The std::string is needed because both returns of the lambda must have the same
            // type. No list gives "friends none", while an empty list gives the bare word
            // "friends".
            if (!e.friendsInfo) return std::string("friends none");
            std::string s = "friends";
            for (auto& f : *e.friendsInfo)
                s += " " + f.fbId + "/" + f.gameID + ":" + std::to_string(f.status);
            return s;
        });
        On<MatchPredictionVotesEvent>([](auto& e) {
            std::string s = "votes";
            for (auto& m : e.matchPredictionVotes)
                s += " " + m.matchId + ":" + m.team1Name + "-" + m.team2Name + ":" +
                     std::to_string(m.team1Count) + "-" + std::to_string(m.team2Count);
            return s;
        });
        On<GameRequestFromFriend>([](auto& e) {
            return "invite from=" + e.friendID + " bet=" + std::to_string(e.bet) +
                   " xp=" + std::to_string(e.friendXP) + " team=" + std::to_string(e.friendTeam) +
                   " name=" + e.friendName + " url=" + e.friendUrl +
                   " teamName=" + e.friendTeamName + " players=" + Players(e.friendPlayers);
        });
        On<GameResponse>([](auto& e) {
            return "match from=" + e.opponentID + " xp=" + std::to_string(e.opponentXP) +
                   " name=" + e.opponentName + " url=" + e.opponentUrl +
                   " toss=" + std::to_string(e.tossResult) + " bot=" + std::to_string(e.isBot) +
                   " team=" + std::to_string(e.opponentTeam) + " teamName=" + e.teamName +
                   " players=" + Players(e.teamPlayers);
        });
        On<GameResponseFromFriend>([](auto& e) {
            return "answer from=" + e.friendId +
                   " accept=" + std::to_string(ToInt(e.friendResponse)) +
                   " team=" + std::to_string(e.opponentTeam) +
                   " xp=" + std::to_string(e.opponentXP) + " toss=" + std::to_string(e.tossResult) +
                   " bot=" + std::to_string(e.isBot) + " teamName=" + e.teamName +
                   " players=" + Players(e.teamPlayers);
        });
        On<OpponentStatusEvent>(
            [](auto& e) { return "opponent " + std::to_string(ToInt(e.opponentStatus)); });
        On<MultiplayerGameOverEvent>(
            [](auto& e) { return std::string(e.matchGone ? "gameover gone" : "gameover"); });
        On<FriendRequestFromFriend>([](auto& e) { return "friendRequest " + e.friendId; });
        On<ResponseToAllFriendRequest>([](auto& e) {
            // Joins entries as id=status with commas; the separator is left out while the text is
            // still empty. Two entries read like "f1=x,f2=y", and an empty list leaves the
            // brackets of its part empty.
            auto list = [](const std::vector<FriendRequestInfo>& l) {
                std::string s;
                for (auto& r : l) s += (s.empty() ? "" : ",") + r.friendId + "=" + r.status;
                return s;
            };
            return "requests R[" + list(e.friendIdsreceived) + "] S[" + list(e.friendIdssent) + "]";
        });
        On<ResponseForMatchPrediction>(
            [](auto& e) { return "prediction " + std::to_string(e.status); });
        On<ResponseUserData>([](auto& e) { return "userData " + std::to_string(e.status); });
        On<OnlineUsersResponseEvent>([](auto& e) {
            std::string s = "users added=" + std::to_string(e.isAddedUsers);
            for (auto& u : e.activeUsers)
                s += " [" + u.Id + "|" + u.name + "|" + std::to_string(u.level) + "|" + u.url +
                     "|" + std::to_string(u.status) + "]";
            return s;
        });
        On<GameEvents::InGameEvents::ContestMatchIDEvent>(
            [](auto& e) { return "contestMatch " + std::to_string(e.contestMatchId); });
        On<ConnectionLostEvent>(
            [](auto& e) { return "connectionLost " + std::to_string(e.args.code); });
        On<ConnectMultiplayerEvent>([](auto& e) {
            return "connect " + e.fbID + " " + e.fbName + " " + e.imageUrl +
                   " type=" + std::to_string(ToInt(e.loginType));
        });
        On<DisconnectMultiplayerEvent>([](auto&) { return std::string("disconnect"); });
        // The line holds just the title and the message, so a copy of the whole event is kept
        // beside it. The copy stays usable after the bus is done with the event.
        On<GameEvents::UIPopUP::UIPopUPEvent>([this](auto& e) {
            lastPopup = std::make_shared<GameEvents::UIPopUP::UIPopUPEvent>(e);
            return "popup " + e.title + " / " + e.message;
        });
        On<GameEvents::UIScreenEvent>(
            [](auto& e) { return "screen " + std::to_string(e.screenID); });
    }

    // Lines heard since the last call.
    Journal Take() {
        // Swapping with an empty journal hands the lines over and clears the recorder in one step;
        // a second call with no event in between returns an empty journal.
        Journal out;
        out.swap(lines);
        return out;
    }

    // Null until the first popup is heard, then replaced by each later one. Take does not touch
    // it, so it may be older than the lines just taken.
    std::shared_ptr<GameEvents::UIPopUP::UIPopUPEvent> lastPopup;

private:
    // E is named by the caller and F is deduced. The describing lambdas take auto&, so the same
    // shape of lambda serves any event type; it is copied into the handler and outlives the
    // constructor.
    template <class E, class F>
    void On(F describe) {
        subscriptions_.Add(EventManager::EventDelegate<E>::Bind(
            this, [this, describe](E& e) { lines.push_back(describe(e)); }));
    }
    // Declared last and therefore destroyed first, before the journal and the popup its handlers
    // write to.
    EventSubscriptions subscriptions_;
};

// A clean game with the online configuration at 127.0.0.1:`port` (both profiles), a game
// manager to run routines on, and the websocket poll installed.
class OnlineTest : public ::testing::Test {
protected:
    // The order matters. The resets come first because they empty the bus, which would also remove
    // the configuration answer. That answer must be in place, and `globals` filled in, before
    // AppGlobals::Instance() is asked for. The device id is stored before the game manager is
    // created, so it is there from the start.
    void SetUp() override {
        testing::ResetGameState();
        AppGlobals::ResetInstance();
        globals = std::make_shared<AppGlobals>();
        globals->IpWebsocketDev = "127.0.0.1";
        globals->IpHttpDev = "127.0.0.1";
        SetPort(8081);
        globals->RememberConfiguredHosts();
        AnswerConfiguration();
        ASSERT_TRUE(AppGlobals::Instance());
        SaveManager::SetString("deviceID", "dev1");
        GameManager::Instance();
        engine::WebSocket::Install();
    }
    // Removes the device id that SetUp stored, and also userLevelSocialId, which this fixture
    // never writes, so that a value saved during one test does not reach the next.
    void TearDown() override {
        AppGlobals::ResetInstance();
        SaveManager::DeleteKey("deviceID");
        SaveManager::DeleteKey("userLevelSocialId");
        testing::ResetGameState();
    }

    // Both services share one port, stored as text. `globals` must exist, so a test can call this
    // from its body but not before SetUp has run. The same object was handed out as the
    // configuration, so the change is made in place.
    void SetPort(int port) {
        globals->PortWebsocketDev = std::to_string(port);
        globals->PortHttpDev = std::to_string(port);
    }

    // Answers the configuration request with `globals` (the bus is emptied between scenes).
    void AnswerConfiguration() {
        // `globals` is read when the request arrives, not when the handler is bound. A request
        // without a callback is passed over.
        config_.Add(
            EventManager::EventDelegate<GameEvents::Data::AssetInfo::LoadScriptableObjectEvent>::
                Bind(this, [this](GameEvents::Data::AssetInfo::LoadScriptableObjectEvent& e) {
                    if (e.callback) e.callback(globals);
                }));
    }

    // One frame: the engine's step (routines, socket poll) and the bus drain.
    static void Frame() {
        // The bus is drained after the step, so what the routines and the socket poll raise during
        // a frame is heard in that same frame.
        engine::Engine::Instance().Step();
        EventManager::Instance().Update();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `done` holds or `seconds` of wall time pass.
    static bool FramesUntil(const std::function<bool()>& done, double seconds = 3.0) {
        // The condition is tested before the clock, so one that already holds costs no frame, and
        // one that comes true in the last frame still counts as success. False means the time ran
        // out. The short sleep keeps the wait from spinning.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::shared_ptr<AppGlobals> globals;
    EventSubscriptions config_;
};

}  // namespace cricket::onlinetest
