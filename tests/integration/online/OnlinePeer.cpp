// A headless copy of the game whose player is a script: the game's own modules and scenes,
// started as the game starts, with the online requests a lobby player makes raised on the
// bus. It prints one line per step it reaches, for the two-players test to read:
//   GUEST <id>, CONNECTED, ONLINE <ids>, ROOMS <bet>=<count>..., MATCHED <opponent> <toss>,
//   QUIT SENT, OPPONENT QUIT.
// Usage: online_peer RESOURCES DATA_DIR SERVER_HOST SERVER_PORT BET
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/events/NetworkEvents.h"
#include "tests/integration/online/PeerStartUp.h"

namespace {

using namespace cricket;
using namespace cricket::GameEvents::NetworkEvents;
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t g_signalled = 0;
void OnSignal(int) { g_signalled = 1; }

void Say(const std::string& line) { std::cout << line << std::endl; }

class Player {
public:
    explicit Player(int bet) : bet_(bet) {}

    // The bus is emptied at every scene change: listen again each frame (a repeat is ignored).
    void Listen() {
        subs_.Add(this, &Player::OnDeviceLogin);
        subs_.Add(this, &Player::OnConnection);
        subs_.Add(this, &Player::OnOnlineUsers);
        subs_.Add(this, &Player::OnRooms);
        subs_.Add(this, &Player::OnGameResponse);
        subs_.Add(this, &Player::OnOpponentStatus);
    }

    void Step() {
        const auto now = Clock::now();
        if (!guestId_.empty() && !connectAsked_) {
            connectAsked_ = true;
            EventAsync(ConnectMultiplayerEvent(guestId_, "Guest" + guestId_, "http://",
                                               LoginType::Fresh, LoginError::None));
        }
        // Until the other player shows up, ask again every half second.
        if (connected_ && !requested_ && now > nextAsk_) {
            nextAsk_ = now + std::chrono::milliseconds(500);
            EventSync(GetOnlineUsersRequestEvent(0));
            EventSync(RequestRoomsInfoEvent());
        }
        if (connected_ && seenOther_ && !requested_) {
            requested_ = true;
            EventSync(SendGameRequest("", bet_, "Guest" + guestId_, 0, "http://", 12, "Peers XI",
                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false));
        }
        // The toss winner leaves the match a moment after it is made.
        if (toss_ == 1 && !quitSent_ && now > quitAt_) {
            quitSent_ = true;
            EventAsync(QuitMatchEvent(bet_));
            Say("QUIT SENT");
        }
    }

private:
    void OnDeviceLogin(DeviceLoginDetailsEvent& e) {
        if (!guestId_.empty() || e.userId.empty()) return;
        guestId_ = e.userId;
        Say("GUEST " + guestId_);
    }
    void OnConnection(MultiplayerConnectionResponse& e) {
        if (!e.success || connected_) return;
        connected_ = true;
        Say("CONNECTED");
        EventSync(SendUserDetailsEvent("Guest" + guestId_, 0, "http://"));
    }
    void OnOnlineUsers(OnlineUsersResponseEvent& e) {
        if (e.isAddedUsers) return;
        std::string ids;
        for (const auto& u : e.activeUsers) {
            if (u.Id == guestId_) continue;
            ids += (ids.empty() ? "" : ",") + u.Id;
        }
        if (ids.empty() || seenOther_) return;
        seenOther_ = true;
        Say("ONLINE " + ids);
    }
    void OnRooms(RoomsInfoResponseEvent& e) {
        if (roomsSeen_) return;
        roomsSeen_ = true;
        std::string line = "ROOMS";
        for (const auto& [bet, count] : e.roomsInfo)
            line += " " + std::to_string(bet) + "=" + std::to_string(count);
        Say(line);
    }
    void OnGameResponse(GameResponse& e) {
        if (toss_ >= 0) return;
        toss_ = e.tossResult;
        quitAt_ = Clock::now() + std::chrono::milliseconds(300);
        Say("MATCHED " + e.opponentID + " " + std::to_string(e.tossResult) +
            (e.isBot ? " bot" : ""));
    }
    void OnOpponentStatus(OpponentStatusEvent& e) {
        if (e.opponentStatus == OpponentStatus::QuitMatch) Say("OPPONENT QUIT");
    }

    int bet_;
    std::string guestId_;
    bool connectAsked_ = false;
    bool connected_ = false;
    bool seenOther_ = false;
    bool roomsSeen_ = false;
    bool requested_ = false;
    int toss_ = -1;
    bool quitSent_ = false;
    Clock::time_point nextAsk_{};
    Clock::time_point quitAt_{};
    EventSubscriptions subs_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: online_peer RESOURCES DATA_DIR SERVER_HOST SERVER_PORT BET\n";
        return 2;
    }
    if (const int rc = itest::StartPeer(argv[1], argv[2], argv[3], argv[4], OnSignal)) return rc;

    Player player(std::atoi(argv[5]));
    auto& eng = engine::Engine::Instance();
    while (!engine::Application::quitRequested() && !g_signalled) {
        player.Listen();
        player.Step();
        eng.Step();
        // The virtual clock runs ahead of the network: leave the machine to the others.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    engine::Application::NotifyQuit();
    cricket::app::Shutdown();
    return 0;
}
