/*
 * Works as a small state machine polled from Update: request events fill friendInvites, and
 * isRunning lets the next head out only once the previous one is finished. The buttons and the
 * timeout all end in ResponseListener, which answers the server through RespondFriendGame and
 * hides the panel. A rejection frees the queue at once, while an acceptance holds it until
 * OnFriendGameResponseListener hears a verdict other than Accepted.
 */
#include "game/ui/social/FriendInvitePopUp.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/social/SocialCommon.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

void FriendInvitePopUp::FriendInvite::Reset() {
    bet = -1;
    friendXP = -1;
    friendTeam = -1;
    friendID.clear();
    friendName.clear();
    friendUrl.clear();
    friendTeamName.clear();
    friendPlayers.reset();
}

void FriendInvitePopUp::Start() {
    // The callback holds alive_ only weakly, so an answer that arrives after this component is
    // gone is dropped before it touches `this`.
    std::weak_ptr<int> alive = alive_;
    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) mydetails = std::move(d);
    }));
    subscriptions_.Add(this, &FriendInvitePopUp::OnRequestFromFriendListener);
    subscriptions_.Add(this, &FriendInvitePopUp::OnFriendGameResponseListener);
    panel_ = social::Child(gameObject(), "FriendPopUpInvite");
    playerName_ = social::Child(gameObject(), "PlayerName");
    if (auto* go = social::Child(gameObject(), "Accept"))
        if (auto* b = go->GetComponent<engine::Button>())
            b->onClick.AddListener([this] { ResponseListener(0); });
    if (auto* go = social::Child(gameObject(), "Reject"))
        if (auto* b = go->GetComponent<engine::Button>())
            b->onClick.AddListener([this] { ResponseListener(1); });
}

void FriendInvitePopUp::OnRequestFromFriendListener(GameRequestFromFriend& e) {
    friendInvites.emplace_back(e.friendID, e.bet, e.friendName, e.friendXP, e.friendUrl,
                               e.friendTeam, e.friendTeamName, e.friendPlayers);
    inviteCounter = static_cast<int>(friendInvites.size());
}

void FriendInvitePopUp::Update() {
    // isRunning outlasts the panel: after Accept it stays true until the verdict, so an invitation
    // arriving meanwhile waits in the queue.
    if (!friendInvites.empty() && !isRunning) {
        isRunning = true;
        ShowFriendInvite();
    }
}

void FriendInvitePopUp::ShowFriendInvite() {
    if (friendInvites.empty()) return;
    // -1 means unanswered; AutoReject reads it to tell whether the player has pressed anything.
    inviteStatus = -1;
    social::SetActive(panel_, true);
    social::SetText(playerName_, social::Cut(friendInvites.front().friendName, "inviter's name"));
    showing_ = true;
    // A timer left from an earlier invitation would otherwise cut this one's time short.
    if (timeout_) StopCoroutine(timeout_);
    timeout_ = StartCoroutine(AutoReject());
}

engine::Routine FriendInvitePopUp::AutoReject() {
    co_await engine::WaitForSeconds(kAutoRejectSeconds);
    // The handle is dropped first because ResponseListener leads to HidePanel, which would
    // otherwise call StopCoroutine on the very routine that is running it.
    timeout_ = {};
    if (inviteStatus == -1) ResponseListener(1);
}

void FriendInvitePopUp::HidePanel() {
    social::SetActive(panel_, false);
    showing_ = false;
    if (timeout_) {
        StopCoroutine(timeout_);
        timeout_ = {};
    }
}

void FriendInvitePopUp::ResponseListener(int status) {
    // showing_ goes false with the panel, so a second press cannot answer the next invitation in
    // the queue, which the player has not seen yet.
    if (!showing_ || friendInvites.empty()) return;
    inviteStatus = status;
    if (status == 1) {
        RespondFriendGame(false, 0);
        HidePanel();
        isRunning = false;
        return;
    }
    if (status != 0) return;
    EventAsync(RoomSelectedEvent(0));
    // The callback writes this local by reference, so the room's row has to be delivered before
    // EventAsync returns. With no row the bet stays 0.
    int bet = 0;
    EventAsync(GetSelectedRoomData([&bet](std::shared_ptr<LobbyRoomData> row) {
        if (row) bet = row->betAmount;
    }));
    GetUserCoin();
    // Short of coins, nothing is sent and the invitation stays at the head with the panel up. With
    // a bet of 100, 50 coins stop here and 100 pass; a userCoin still at its initial -1 fails even
    // a bet of 0.
    if (userCoin < static_cast<float>(bet)) {
        EventAsync(UIPopUP::UIPopUPEvent(kCoinsTitle, kCoinsMessage, nullptr, true));
        return;
    }
    RespondFriendGame(true, bet);
    HidePanel();
}

void FriendInvitePopUp::GetUserCoin() {
    GetUserStatsEvent e;
    std::weak_ptr<int> alive = alive_;
    e.GetParamaters(
        [this, alive](GetUserStatsEvent::Pairs& pairs) {
            if (!alive.expired()) onUserStatsValues(pairs);
        },
        {UserStats::Coins});
    EventAsync(e);
}

void FriendInvitePopUp::onUserStatsValues(GetUserStatsEvent::Pairs& pairs) {
    // Only Coins was asked for, so the first pair is the one checked; an empty or different answer
    // leaves the previous userCoin.
    if (!pairs.empty() && pairs[0].key == UserStats::Coins)
        userCoin = static_cast<float>(pairs[0].val);
}

void FriendInvitePopUp::RespondFriendGame(bool accept, int bet) {
    if (friendInvites.empty()) return;
    // A copy keeps the inviter's values usable whatever handlers do to the queue during EventSync.
    const FriendInvite head = friendInvites.front();
    // Without the player's own record an acceptance still goes out, with no players, an experience
    // of 0 and an empty name.
    std::vector<int> players = mydetails ? mydetails->teamPlayers : std::vector<int>{};
    if (accept) {
        EventSync(GameEvents::NetworkEvents::RespondFriendGame(
            head.friendID, true, bet, mydetails ? mydetails->xp() : 0, 13,
            mydetails ? mydetails->name : std::string(), players));
        if (mydetails)
            mydetails->SetOpponentDetails(head.friendID, head.friendName, head.friendUrl,
                                          head.friendTeam, head.friendPlayers, head.friendTeamName,
                                          head.friendXP, false);
    } else {
        EventSync(GameEvents::NetworkEvents::RespondFriendGame(head.friendID, false, 0, 0, 13, "",
                                                               players));
    }
    // The head leaves the queue with the answer, not with the verdict, so a match that then falls
    // through is not offered again.
    friendInvites.pop_front();
}

std::string FriendInvitePopUp::VerdictMessage(FriendGameResponse response) {
    switch (response) {
        case FriendGameResponse::None:
            return "An Error has occured.";
        case FriendGameResponse::Rejected:
            return "User has Rejected";
        case FriendGameResponse::NotAvailable:
            return "User is NotAvailable now.";
        case FriendGameResponse::Ingame:
            return "User is already Ingame";
        default:
            return "";
    }
}

void FriendInvitePopUp::OnFriendGameResponseListener(GameResponseFromFriend& g) {
    // An accepted match leaves isRunning set, which keeps further invitations off the screen.
    // Other verdicts release the queue, even one whose message is empty.
    if (g.friendResponse == FriendGameResponse::Accepted) return;
    const std::string message = VerdictMessage(g.friendResponse);
    if (!message.empty()) EventAsync(UIPopUP::UIPopUPEvent("OOPS!", message, nullptr, true));
    isRunning = false;
}

}  // namespace cricket
