#pragma once
// Match invitations from other players: queued first in, first out and shown one at a time
// with the inviter's name, Accept and Reject. Left alone for 5 s an invitation is rejected.
// Accepting takes the friends' room, checks the coins against its bet, answers the server and
// makes the inviter the opponent; the next invitation then waits for the server's verdict.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"

namespace engine {
class GameObject;
class Button;
}  // namespace engine

namespace cricket {

class FriendInvitePopUp : public engine::Component {
public:
    static constexpr float kAutoRejectSeconds = 5.0f;
    static constexpr const char* kCoinsTitle = "OOPS!";
    static constexpr const char* kCoinsMessage = "100 COINS ARE REQUIRED TO PLACE BET.";

    // One invitation as it arrived.
    struct FriendInvite {
        std::string friendID;
        int bet = -1;
        std::string friendName;
        int friendXP = -1;
        std::string friendUrl;
        int friendTeam = -1;
        std::string friendTeamName;
        std::optional<std::vector<int>> friendPlayers;

        FriendInvite() { Reset(); }
        FriendInvite(std::string id, int bet_, std::string name, int xp, std::string url,
                     int teamIndex, std::string teamName, std::optional<std::vector<int>> players)
            : friendID(std::move(id)),
              bet(bet_),
              friendName(std::move(name)),
              friendXP(xp),
              friendUrl(std::move(url)),
              friendTeam(teamIndex),
              friendTeamName(std::move(teamName)),
              friendPlayers(std::move(players)) {}
        void Reset();
        const std::string& GetfriendIDID() const { return friendID; }
        int GetBet() const { return bet; }
        int GetfriendXP() const { return friendXP; }
        const std::string& GetfriendName() const { return friendName; }
        const std::string& GetfriendUrl() const { return friendUrl; }
        int GetfriendTeam() const { return friendTeam; }
        const std::string& GetfriendTeamName() const { return friendTeamName; }
        const std::optional<std::vector<int>>& GetfriendPlayers() const { return friendPlayers; }
    };

    void Start() override;
    void Update() override;

    void OnRequestFromFriendListener(GameEvents::NetworkEvents::GameRequestFromFriend& e);
    void OnFriendGameResponseListener(GameEvents::NetworkEvents::GameResponseFromFriend& g);
    void ShowFriendInvite();
    void ResponseListener(int status);
    void RespondFriendGame(bool accept, int bet);
    void GetUserCoin();
    void onUserStatsValues(GameEvents::GetUserStatsEvent::Pairs& pairs);
    // The message of a verdict other than Accepted; empty when none is shown.
    static std::string VerdictMessage(FriendGameResponse response);

    std::deque<FriendInvite> friendInvites;
    int inviteCounter = 0;
    int inviteStatus = -1;
    std::shared_ptr<SocialUserDetails> mydetails;
    float userCoin = -1;
    bool isRunning = false;

private:
    engine::Routine AutoReject();
    void HidePanel();
    engine::GameObject* panel_ = nullptr;
    engine::GameObject* playerName_ = nullptr;
    engine::Coroutine timeout_;
    // The head is on display and not yet answered.
    bool showing_ = false;
    EventSubscriptions subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket
