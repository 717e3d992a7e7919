// A headless copy of the game playing a scripted real-time match: the game's own modules and
// scenes, logged in and paired through the game server, then an exchange of numbered in-match
// packets in turns, the way deliveries and strokes alternate, with the match scene's connection
// watchdog watching it and its questions answered by a policy. It prints one line per step:
//   GUEST <id>, CONNECTED, MATCHED <opponent> <toss>, SENT <n>, RECV <n>, BAD <n>, LOST,
//   RECONNECTED, OPPONENT <status>, POPUP <title>, RESULT <won|lost>, MENU, COINS <n>,
//   DONE <rounds seen>.
// Usage: match_peer RESOURCES DATA_DIR SERVER_HOST SERVER_PORT BET ROUNDS POLICY
// POLICY: "reconnect" answers yes to the reconnect question and waits for a silent opponent;
// "giveup" reconnects too but ends the match when the opponent stays silent; "toss" marks the
// toss done when the exchange starts (else the match ends before the toss); any mix with ','.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/base/EventSubscriptions.h"
#include "game/content/RewardInfo.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/ui/ingame/ReConnectionUI.h"
#include "tests/integration/online/PeerStartUp.h"

namespace {

using namespace cricket;
using namespace cricket::GameEvents;
using namespace cricket::GameEvents::NetworkEvents;
using GameEvents::UIPopUP::UIPopUPEvent;
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t g_signalled = 0;
void OnSignal(int) { g_signalled = 1; }

void Say(const std::string& line) { std::cout << line << std::endl; }

class Player {
public:
    Player(int bet, int rounds, std::string policy)
        : bet_(bet), rounds_(rounds), policy_(std::move(policy)) {}

    void Listen() {
        subs_.Add(this, &Player::OnDeviceLogin);
        subs_.Add(this, &Player::OnConnection);
        subs_.Add(this, &Player::OnOnlineUsers);
        subs_.Add(this, &Player::OnGameResponse);
        subs_.Add(this, &Player::OnPacket);
        subs_.Add(this, &Player::OnLost);
        subs_.Add(this, &Player::OnOpponentStatus);
        subs_.Add(this, &Player::OnPopUp);
        subs_.Add(this, &Player::OnMatchCompleted);
        subs_.Add(this, &Player::OnSocialDetails);
        subs_.Add(this, &Player::OnLoadScene);
    }

    void Step() {
        const auto now = Clock::now();
        if (relogin_) {
            // The lobby is opened from the menu once it has loaded: its listeners are then in
            // place for the login's answer.
            const auto* scene = engine::SceneManager::GetActiveScene();
            if (!scene || scene->name() != "Menu") connectAt_ = now + std::chrono::seconds(1);
        }
        if (!guestId_.empty() && !connectAsked_ && now > connectAt_) {
            connectAsked_ = true;
            EventAsync(ConnectMultiplayerEvent(guestId_, Name(), "http://", LoginType::Fresh,
                                               LoginError::None));
        }
        if (connected_ && !requested_ && now > nextAsk_) {
            nextAsk_ = now + std::chrono::milliseconds(500);
            EventSync(GetOnlineUsersRequestEvent(0));
        }
        if (connected_ && seenOther_ && !requested_) {
            requested_ = true;
            EventSync(SendGameRequest("", bet_, Name(), 0, "http://", 12, "Peers XI",
                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false));
        }
        // This side's turn: the round after the last one received.
        if (toss_ >= 0 && !finished_ && next_ <= rounds_ && Owns(next_) && now > sendAt_) {
            auto p = std::make_shared<BowlingInfoPacket>();
            p->speed = next_;
            p->spin = next_ % 7;
            p->marker_x = next_ * 0.5f;
            EventSync(SendNetworkPacketEvent(p));
            Say("SENT " + std::to_string(next_));
            seen_ += (seen_.empty() ? "" : ",") + std::to_string(next_);
            ++next_;
            RoundPlayed();
            CheckDone();
        }
        // Questions are answered a moment after they show, as a player would.
        auto due = std::move(answers_);
        answers_.clear();
        for (auto& [at, fn] : due) {
            if (now >= at)
                fn();
            else
                answers_.push_back({at, std::move(fn)});
        }
    }

    void ReportCoins() {
        int coins = -1;
        GetUserStatsEvent stats;
        stats.GetParamaters(
            [&coins](GetUserStatsEvent::Pairs& p) {
                if (!p.empty()) coins = p[0].val;
            },
            {UserStats::Coins});
        EventAsync(stats);
        Say("COINS " + std::to_string(coins));
    }

private:
    std::string Name() const { return "Guest" + guestId_; }
    bool Has(const char* word) const { return policy_.find(word) != std::string::npos; }
    // The toss winner plays the odd rounds.
    bool Owns(int round) const { return (round % 2 == 1) == (toss_ == 1); }
    // With "toss", the first round marks the toss done (the first innings has started).
    void RoundPlayed() {
        if (next_ != 2 || !Has("toss")) return;
        InGameEvents::OnTeamSessionStartedEvent started;
        started.isUserTeamBatting = toss_ == 1;
        EventAsync(started);
    }
    void CheckDone() {
        if (next_ > rounds_ && !finished_) {
            finished_ = true;
            Say("DONE " + seen_);
        }
    }
    void Later(double seconds, std::function<void()> fn) {
        answers_.push_back(
            {Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000)),
             std::move(fn)});
    }

    void OnDeviceLogin(DeviceLoginDetailsEvent& e) {
        if (!guestId_.empty() || e.userId.empty()) return;
        guestId_ = e.userId;
        Say("GUEST " + guestId_);
    }
    void OnConnection(MultiplayerConnectionResponse& e) {
        if (!e.success) {
            // Refused while the server still holds the closed connection: ask again shortly.
            if (!connected_) {
                connectAsked_ = false;
                connectAt_ = Clock::now() + std::chrono::seconds(1);
            }
            return;
        }
        if (!connected_) {
            connected_ = true;
            Say("CONNECTED");
            EventSync(SendUserDetailsEvent(Name(), 0, "http://"));
        } else if (lost_) {
            lost_ = false;
            Say("RECONNECTED");
        }
    }
    void OnOnlineUsers(OnlineUsersResponseEvent& e) {
        if (e.isAddedUsers || seenOther_) return;
        for (const auto& u : e.activeUsers)
            if (u.Id != guestId_) seenOther_ = true;
    }
    void OnGameResponse(GameResponse& e) {
        if (toss_ >= 0) return;
        toss_ = e.tossResult;
        opponent_ = e.opponentID;
        Say("MATCHED " + e.opponentID + " " + std::to_string(e.tossResult));
        ReportCoins();
        // The lobby takes the bet as the match starts.
        auto bet = std::make_shared<RewardValData>();
        bet->Add(RewardType::SoftCurrency, -bet_);
        EventAsync(UserProfileRewardEvent(bet));
        // The match scene's watchdog, in the mode of a room match, in the room of the bet (as the
        // lobby selects it).
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
            {GameSettingType::GameMode, static_cast<int>(GameMode::RealTimeMultiplayer)}}));
        int room = -1;
        EventAsync(GetRoomsInfo([&](const std::vector<LobbyRoomData>& rows) {
            for (size_t i = 1; i < rows.size() && room < 0; ++i)
                if (rows[i].betAmount == bet_) room = static_cast<int>(i);
        }));
        if (room < 0) Say("NO ROOM FOR BET " + std::to_string(bet_));
        EventAsync(RoomSelectedEvent(room));
        if (auto* old = watchdog_.get()) engine::Destroy(old);
        watchdog_ = engine::GameObject::Create("ReConnectionUI");
        watchdog_->AddComponent<ReConnectionUI>();
        sendAt_ = Clock::now() + std::chrono::milliseconds(500);
    }
    void OnPacket(ReceiveNetworkPacketEvent& e) {
        auto* b = dynamic_cast<BowlingInfoPacket*>(e.packet.get());
        if (!b) return;
        if (b->speed != next_ || Owns(b->speed)) {
            Say("BAD " + std::to_string(b->speed));
            return;
        }
        Say("RECV " + std::to_string(b->speed));
        seen_ += (seen_.empty() ? "" : ",") + std::to_string(b->speed);
        ++next_;
        sendAt_ = Clock::now() + std::chrono::milliseconds(250);
        RoundPlayed();
        CheckDone();
    }
    void OnLost(ConnectionLostEvent&) {
        if (!lost_) Say("LOST");
        lost_ = true;
    }
    void OnOpponentStatus(OpponentStatusEvent& e) {
        Say("OPPONENT " + std::to_string(static_cast<int>(e.opponentStatus)));
    }
    void OnPopUp(UIPopUPEvent& e) {
        Say("POPUP " + e.title);
        if (e.title == "Your Connection is Lost") {
            if (e.yesEvent && (Has("reconnect") || Has("giveup")))
                Later(1.0, e.yesEvent);
            else if (e.cancelEvent)
                Later(1.0, e.cancelEvent);
        } else if (e.title == "OPPONENT NOT RESPONDING") {
            Later(0.5, Has("giveup") ? e.noEvent : e.yesEvent);
        } else if (e.cancelEvent) {
            Later(0.5, e.cancelEvent);
        }
    }
    void OnMatchCompleted(InGameEvents::MatchCompletedEvent& e) {
        const bool won = e.matchCompletedData && e.matchCompletedData->isUserWon;
        Say(std::string("RESULT ") + (won ? "won" : "lost"));
        ReportCoins();
        PlayAgain();
    }
    // With "again", the first match's end is followed by a request for a new one.
    void PlayAgain() {
        if (!Has("again") || playedAgain_) return;
        playedAgain_ = true;
        toss_ = -1;
        next_ = 1;
        seen_.clear();
        finished_ = false;
        requested_ = false;
    }
    void OnLoadScene(LoadSceneEvent& e) {
        if (e.sceneName != "Menu" || toss_ < 0) return;
        Say("MENU");
        ReportCoins();
        if (!Has("again") || playedAgain_) return;
        PlayAgain();
        // A player leaves the match's connection at the menu and goes to the lobby again, which
        // logs in afresh.
        EventAsync(DisconnectMultiplayerEvent{});
        relogin_ = true;
        connectAt_ = Clock::now() + std::chrono::seconds(1);
        connectAsked_ = false;
        connected_ = false;
        seenOther_ = false;
    }
    // What the social controller answers in a real match.
    void OnSocialDetails(MySocialDetailsEvent& e) {
        if (!e.callback || guestId_.empty()) return;
        if (!details_) details_ = std::make_shared<SocialUserDetails>();
        details_->userid = guestId_;
        details_->name = Name();
        details_->url = "http://";
        e.callback(details_);
    }

    int bet_, rounds_;
    std::string policy_;
    std::string guestId_, opponent_, seen_;
    std::shared_ptr<SocialUserDetails> details_;
    bool connectAsked_ = false, connected_ = false, seenOther_ = false, requested_ = false;
    bool lost_ = false, finished_ = false, playedAgain_ = false, relogin_ = false;
    // Gone with the scene when a match end loads the menu.
    engine::Ref<engine::GameObject> watchdog_;
    int toss_ = -1, next_ = 1;
    Clock::time_point nextAsk_{}, sendAt_{}, connectAt_{};
    std::vector<std::pair<Clock::time_point, std::function<void()>>> answers_;
    EventSubscriptions subs_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::cerr << "usage: match_peer RESOURCES DATA_DIR SERVER_HOST SERVER_PORT BET ROUNDS "
                     "POLICY\n";
        return 2;
    }
    if (const int rc = itest::StartPeer(argv[1], argv[2], argv[3], argv[4], OnSignal)) return rc;

    Player player(std::atoi(argv[5]), std::atoi(argv[6]), argv[7]);
    auto& eng = engine::Engine::Instance();
    // Frames are paced to the wall clock, so game-time waits and the server's keep one pace.
    const auto frame =
        std::chrono::microseconds(static_cast<int>(cricket::app::Options{}.timeStep * 1e6));
    auto next = Clock::now();
    while (!engine::Application::quitRequested() && !g_signalled) {
        player.Listen();
        player.Step();
        eng.Step();
        next += frame;
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
    engine::Application::NotifyQuit();
    cricket::app::Shutdown();
    return 0;
}
