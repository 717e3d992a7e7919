/*
 * Fills the result panel of a multiplayer match and negotiates a rematch with the opponent. Awake
 * finds the widgets, wires the buttons and asks the bus for the player's details, team and room;
 * OnEnable resets the panel, fills it from GameOverUI and starts listening for rematch messages. A
 * rematch needs consent from both sides, tracked by userReadyForRematch and
 * opponentReadyForRematch: the first side sends a request, the second an acceptance, and an
 * accepted response loads the game scene and takes the bet. Most handlers depend on mydetails,
 * which identifies the opponent, and do nothing without it.
 */
#include "game/ui/ingame/MultiplayerResultScreen.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/framework/SmallWidgets.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/ingame/GameOverUI.h"

namespace cricket::Pavilo {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::Data::TeamInfo::GetTeamName;
using GameEvents::Data::TeamInfo::GetTeamPlayerIDs;
using GameEvents::UIPopUP::UIPopUPEvent;
namespace Facebook = PluginEvents::Social::Facebook;

namespace {
const engine::Vector3 kCardScale{1, 1, 0};
// Half as large again in x and y. OnEnable puts both cards back to kCardScale first, so a panel
// shown again with another outcome doesn't keep the old enlargement.
const engine::Vector3 kWinnerScale{1.5f, 1.5f, 0};

// A missing child gives null instead of failing, which is why the code below tests buttons and
// images before using them.
template <class C>
C* Find(engine::Component* self, const char* name) {
    auto* go = ingame::Child(self, name);
    return go ? go->GetComponent<C>() : nullptr;
}
void Scale(engine::GameObject* go, const engine::Vector3& s) {
    if (go) go->transform()->SetLocalScale(s);
}
void Interactable(engine::Button* b, bool on) {
    if (b) UIUtil::SetInteractability(b, on);
}
}  // namespace

void MultiplayerResultScreen::Awake() {
    userWinCoinText = Find<engine::Text>(this, "userReward");
    opponentWinCoinText = Find<engine::Text>(this, "opponentReward");
    userCoinText = Find<engine::Text>(this, "CoinsValue");
    userNameText = Find<engine::Text>(this, "userName");
    opponentNameText = Find<engine::Text>(this, "opponentName");
    userRibbon = ingame::Child(this, "userRibbon");
    opponentRibbon = ingame::Child(this, "opponentRibbon");
    drawPanel = ingame::Child(this, "drawPanel");
    userCoinPanel = ingame::Child(this, "userCoinPanel");
    opponentCoinPanel = ingame::Child(this, "opponentCoinPanel");
    userImage = Find<engine::Image>(this, "userImage");
    opponentImage = Find<engine::Image>(this, "opponentImage");
    userPanel = ingame::Child(this, "userPanel");
    opponentPanel = ingame::Child(this, "opponentPanel");
    resultText = Find<engine::Text>(this, "resultText");
    addFriendButton = Find<engine::Button>(this, "addFriendButton");
    friendRequestAccept = Find<engine::Button>(this, "friendRequestAccept");
    friendRequestReject = Find<engine::Button>(this, "friendRequestReject");
    claimBtn = Find<engine::Button>(this, "claimBtn");
    rematchBtn = Find<engine::Button>(this, "Rematch");
    friendRequestReceivedPanel = ingame::Child(this, "friendRequestReceivedPanel");
    // A gameOver that was assigned beforehand is kept; the parent search only fills a gap. Without
    // one the panel still shows names and pictures, but no outcome, and the claim button claims
    // nothing.
    if (!gameOver) gameOver = GetComponentInParent<GameOverUI>();

    // Each callback below captures a weak token next to this. An answer or click that arrives
    // after the screen is destroyed finds the token expired and returns before it touches a
    // member.
    auto alive = alive_.weak();
    if (addFriendButton)
        addFriendButton->onClick.AddListener([this, alive] {
            if (!alive.expired()) AddFriendListener();
        });
    if (claimBtn)
        claimBtn->onClick.AddListener([this, alive] {
            if (alive.expired()) return;
            if (gameOver) gameOver->ClaimCoins();
            // Switched off straight after the claim, so a second press can't claim the same coins
            // again.
            Interactable(claimBtn, false);
        });
    if (rematchBtn) {
        rematchBtn->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        rematchBtn->onClick.AddListener([this, alive] {
            if (!alive.expired()) OnClick();
        });
        sizeAnim = rematchBtn->GetComponent<SizeAnim1>();
        // The pulse stays off until the opponent asks for a rematch that this player hasn't asked
        // for yet; OnRequestFromFriendListener turns it on.
        if (sizeAnim) sizeAnim->SetEnabled(false);
    }
    if (!gameOver) engine::Debug::LogWarning("MultiplayerUI -- GameOverUI reference is null");

    EventAsync(MySocialDetailsEvent([this, alive](std::shared_ptr<SocialUserDetails> d) {
        if (!alive.expired()) OnSocialDetails(d);
    }));
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (!alive.expired()) GetTeamA(p);
        },
        {GameSettingType::TeamA}));
    EventAsync(GetSelectedRoomData([this, alive](std::shared_ptr<LobbyRoomData> room) {
        if (!alive.expired()) OnGetCurrentRoom(room);
    }));
    subscriptions_.Add(this, &MultiplayerResultScreen::onFriendRequestFromFriend);
    // Has to follow the MySocialDetailsEvent query above, whose callback fills mydetails. The
    // button is shown for an opponent who isn't in the friends list yet: find returning end()
    // means no match.
    if (mydetails && addFriendButton) {
        const auto& friends = mydetails->inGameFriendsList;
        if (std::find(friends.begin(), friends.end(), mydetails->opponentID) == friends.end())
            addFriendButton->gameObject()->SetActive(true);
    }
}

void MultiplayerResultScreen::OnDestroy() { subscriptions_.Clear(); }

// Runs on every showing, and the order counts. Ribbons, coin panels and card sizes are reset first
// because PopulateResultPanel changes only what its outcome needs, and ClaimReards comes before it
// because it looks up claimAmount, which a draw then writes.
void MultiplayerResultScreen::OnEnable() {
    ingame::SetActive(userRibbon, false);
    ingame::SetActive(opponentRibbon, false);
    ingame::SetActive(drawPanel, false);
    ingame::SetActive(userCoinPanel, false);
    ingame::SetActive(opponentCoinPanel, false);
    Scale(userPanel, kCardScale);
    Scale(opponentPanel, kCardScale);
    ClaimReards();
    PopulateResultPanel();
    ListenOnce();
    auto alive = alive_.weak();
    EventAsync(UI::GetOpponentAvailableEvent([this, alive](bool available) {
        if (alive.expired()) return;
        // An available opponent gives (true, false), which leaves the decision to the coin
        // balance; a missing one gives (false, true), which forces the button off whatever the
        // balance.
        ReMatchBtnInteractbility(available, !available);
        if (!available) SetRematchLabel("OPPONENT LEFT");
    }));
}

void MultiplayerResultScreen::ListenOnce() {
    // The panel can be enabled many times, while subscriptions last until OnDestroy. Without this
    // guard each showing would add another set, and one message would be handled several times.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    subscriptions_.Add(this, &MultiplayerResultScreen::OnRequestFromFriendListener);
    subscriptions_.Add(this, &MultiplayerResultScreen::OnGameResponseListener);
    subscriptions_.Add(this, &MultiplayerResultScreen::OnOpponentStatus);
}

void MultiplayerResultScreen::GetTeamA(const GameSettingsEvent::Pairs& pairs) {
    // Only TeamA was asked for, so the first pair is the answer. An empty answer keeps the team
    // set before, initially 1.
    if (!pairs.empty()) teamA = pairs[0].val;
}

void MultiplayerResultScreen::OnGetCurrentRoom(const std::shared_ptr<LobbyRoomData>& room) {
    // Without a room the reward and the bet keep their previous values, initially 100 each.
    if (!room) return;
    rewardAmount = room->rewardAmount;
    betAmount = room->betAmount;
}

void MultiplayerResultScreen::OnSocialDetails(const std::shared_ptr<SocialUserDetails>& d) {
    // Stored even when null, which makes the rematch and friend handlers do nothing. The names and
    // the sprite from an earlier answer stay in that case.
    mydetails = d;
    if (!d) return;
    userName = d->name;
    opponentName = d->opponetName;
    // Without a texture the sprite isn't touched, and while there is none PopulateResultPanel
    // leaves the opponent's image as the scene has it.
    if (auto& t = d->opponentTexture) {
        opponentImageSprite = engine::Sprite::Create("opponent", static_cast<float>(t->width()),
                                                     static_cast<float>(t->height()), t);
        opponentImageSprite->pivot = engine::Vector2(0, 0);
    }
}

void MultiplayerResultScreen::ClaimReards() {
    if (!gameOver || !claimBtn) return;
    // Only a win or a draw has something to claim; after a loss claimAmount isn't looked up.
    if (!gameOver->isUserWonMultiplayerGame && !gameOver->isMultiplayerGameDraw) return;
    claimAmount = ingame::TextIn(ingame::Child(claimBtn->gameObject(), "claimAmountText"));
    ingame::SetText(claimAmount, std::to_string(rewardAmount));
}

void MultiplayerResultScreen::PopulateResultPanel() {
    ingame::SetText(userNameText, userName);
    ingame::SetText(opponentNameText, opponentName);
    SetUserProfileImage(userImage);
    if (opponentImageSprite && opponentImage) opponentImage->SetSprite(opponentImageSprite);
    if (!gameOver) return;
    const bool won = gameOver->isUserWonMultiplayerGame;
    const bool draw = gameOver->isMultiplayerGameDraw;
    // A result without reward data is shown as 0 coins.
    const int amount =
        gameOver->rewardData ? gameOver->rewardData->Get(RewardType::SoftCurrency) : 0;
    const std::string coins = std::to_string(amount);
    std::string result;
    // The draw flag is tested first, so it takes precedence if the win flag is set as well.
    // Neither card is enlarged and neither ribbon is shown.
    if (draw) {
        ingame::SetActive(drawPanel, true);
        ingame::SetText(userWinCoinText, coins);
        ingame::SetText(claimAmount, coins);
        result = "Match draw";
    } else if (won) {
        ingame::SetActive(userRibbon, true);
        Scale(userPanel, kWinnerScale);
        ingame::SetActive(opponentRibbon, false);
        ingame::SetActive(userCoinPanel, false);
        ingame::SetActive(opponentCoinPanel, false);
        if (claimBtn) claimBtn->gameObject()->SetActive(true);
        ingame::SetText(userWinCoinText, coins);
        result = "You won the match !";
    } else {
        ingame::SetActive(userRibbon, false);
        ingame::SetActive(opponentRibbon, true);
        Scale(opponentPanel, kWinnerScale);
        ingame::SetActive(userCoinPanel, false);
        ingame::SetActive(opponentCoinPanel, true);
        if (claimBtn) claimBtn->gameObject()->SetActive(false);
        ingame::SetText(opponentWinCoinText, coins);
        result = "You lost the match !";
    }
    ingame::SetText(resultText, result);
}

void MultiplayerResultScreen::SetMatchResultText(const std::string& result) {
    // An empty result keeps the sentence chosen by PopulateResultPanel.
    if (!result.empty()) ingame::SetText(resultText, result);
}

void MultiplayerResultScreen::SetUserProfileImage(engine::Image* image) {
    if (!image) return;
    bool loggedIn = false;
    Facebook::IsLoggedIn query;
    // Writes to a local, so the query must be answered within the EventAsync call. With no answer
    // the user counts as logged out and the picture is left alone.
    query.callback = [&loggedIn](bool v) { loggedIn = v; };
    EventAsync(query);
    if (!loggedIn) return;
    engine::Ref<engine::Image> ref(image);
    EventAsync(Facebook::GetUserDetails([ref](PluginManager::Social::UserSocialDetails* user) {
        if (user) user->UserImage(ref.get());
    }));
}

bool MultiplayerResultScreen::HasEnoughCoinsForRematch() {
    // Stays 0 when the stats give no pair, so a missing balance fails against a positive bet. The
    // comparison includes equality: 100 coins are enough for a bet of 100.
    int coins = 0;
    GetUserStatsEvent stats;
    stats.GetParamaters(
        [&coins](GetUserStatsEvent::Pairs& p) {
            if (!p.empty()) coins = p[0].val;
        },
        {UserStats::Coins});
    EventAsync(stats);
    return coins >= betAmount;
}

// When forced, isInteractable is applied as given. When not forced it is ignored, and the button
// follows the coin balance instead.
void MultiplayerResultScreen::ReMatchBtnInteractbility(bool isInteractable,
                                                       bool isForceInteractbility) {
    if (!rematchBtn) return;
    Interactable(rematchBtn, isForceInteractbility ? isInteractable : HasEnoughCoinsForRematch());
}

void MultiplayerResultScreen::SetRematchLabel(const std::string& label) {
    if (rematchBtn) ingame::SetText(rematchBtn->gameObject(), label);
}

void MultiplayerResultScreen::callbackPlayerIDsTeamA(const std::vector<int>* playerIds) {
    if (playerIds) ids = *playerIds;
}

void MultiplayerResultScreen::OnTeamName(const std::string& name) { teamName = name; }

// The answers land in ids and teamName. OnClick passes both on right after this call, so they have
// to be there by then.
void MultiplayerResultScreen::AskTeam() {
    auto alive = alive_.weak();
    EventAsync(GetTeamPlayerIDs(teamA, true, [this, alive](std::vector<int>* p) {
        if (!alive.expired()) callbackPlayerIDsTeamA(p);
    }));
    EventAsync(GetTeamName(teamA, [this, alive](const std::string& n) {
        if (!alive.expired()) OnTeamName(n);
    }));
}

// Reads mydetails without testing it, so callers must have checked it first, as both do.
void MultiplayerResultScreen::SendAcceptance(const std::string& name,
                                             const std::vector<int>& players) {
    EventSync(std::make_shared<RespondFriendGame>(mydetails->opponentID, true, betAmount,
                                                  mydetails->xp(), teamA, name, players));
}

// If the opponent hasn't asked yet, this press sends a request and waits for the response. If the
// opponent has already asked, the same press counts as the acceptance and no request goes out.
void MultiplayerResultScreen::OnClick() {
    if (!mydetails) return;
    userReadyForRematch = true;
    // Forced off before anything is sent, so repeated presses don't send the request or the
    // acceptance again.
    ReMatchBtnInteractbility(false, true);
    AskTeam();
    if (opponentReadyForRematch) {
        SendAcceptance(teamName, ids);
        SetRematchLabel("STARTING MATCH");
        return;
    }
    EventAsync(SendGameRequest(mydetails->opponentID, betAmount, mydetails->name, mydetails->xp(),
                               mydetails->url, teamA, mydetails->MyTeamName(),
                               mydetails->teamPlayers, false));
    SetRematchLabel("WAITING..");
}

void MultiplayerResultScreen::OnRequestFromFriendListener(GameRequestFromFriend& e) {
    if (!mydetails || e.friendID != mydetails->opponentID) return;
    opponentReadyForRematch = true;
    // The opponent asked first. The button becomes the way to accept, so it is enabled only if the
    // balance covers the bet.
    if (!userReadyForRematch) {
        Interactable(rematchBtn, HasEnoughCoinsForRematch());
        SetRematchLabel("REMATCH RECEIVED");
        if (sizeAnim) sizeAnim->SetEnabled(true);
        return;
    }
    // Both players have pressed Rematch, so consent is already given and the acceptance goes out
    // without another press.
    AskTeam();
    SendAcceptance(mydetails->MyTeamName(), mydetails->teamPlayers);
}

void MultiplayerResultScreen::OnGameResponseListener(GameResponseFromFriend& e) {
    // Only the opponent answers a rematch; its first acceptance alone starts one.
    if (!mydetails || e.friendId != mydetails->opponentID) return;
    if (e.friendResponse == FriendGameResponse::Accepted) {
        if (rematchStarted_) return;
        rematchStarted_ = true;
        EventSync(std::make_shared<LoadSceneEvent>("Game", true));
        auto bet = std::make_shared<RewardValData>();
        // The stake is paid as a negative reward: a bet of 100 adds -100 soft currency. It sits
        // behind the rematchStarted_ guard, so a repeated acceptance doesn't charge twice.
        bet->Add(RewardType::SoftCurrency, -betAmount);
        EventAsync(UserProfileRewardEvent(bet));
        return;
    }
    // Reached for any response from the opponent other than Accepted.
    SetRematchLabel("OPPONENT LEFT");
    Interactable(rematchBtn, false);
}

void MultiplayerResultScreen::OnOpponentStatus(OpponentStatusEvent& e) {
    if (e.opponentStatus == OpponentStatus::Reconnected) {
        // Reconnecting alone doesn't enable the button; the balance still has to cover the bet.
        Interactable(rematchBtn, HasEnoughCoinsForRematch());
    } else if (e.opponentStatus == OpponentStatus::Disconnected) {
        ReMatchBtnInteractbility(false, true);
        SetRematchLabel("OPPONENT LEFT");
        // The pop-up is for a player who has already asked for a rematch and is waiting; otherwise
        // the changed label is enough.
        if (userReadyForRematch)
            EventSync(std::make_shared<UIPopUPEvent>("Alert", "OPPONENT LEFT", nullptr, true));
    }
}

void MultiplayerResultScreen::onFriendRequestFromFriend(FriendRequestFromFriend& e) {
    // Ignores a request without a sender and one that carries the player's own id.
    if (e.friendId.empty() || (mydetails && e.friendId == mydetails->userid)) return;
    engine::Debug::LogError("RECEIVED FRIEND REQUEST FROM:" + e.friendId);
    receivedFriendRequestID = e.friendId;
    friendRequestReceivedPanel = ingame::Child(this, "friendRequestReceivedPanel");
    ingame::SetActive(friendRequestReceivedPanel, true);
    auto alive = alive_.weak();
    // Copied because the click comes after this handler has returned, when the event may no longer
    // exist.
    const std::string id = e.friendId;
    auto bind = [this, alive, id](engine::Button* b, bool accept) {
        if (!b) return;
        b->onClick.AddListener([this, alive, id, accept] {
            if (alive.expired()) return;
            ResponseListener(id, accept);
            Interactable(addFriendButton, false);
        });
    };
    bind(friendRequestAccept, true);
    bind(friendRequestReject, false);
    // Closes the panel after 3 s if nobody answers. If an answer has already hidden it, hiding it
    // again changes nothing.
    StartCoroutine(OnWaitingEnd(3.0f));
}

engine::Routine MultiplayerResultScreen::OnWaitingEnd(float delay) {
    co_await engine::WaitForSeconds{delay};
    ingame::SetActive(friendRequestReceivedPanel, false);
}

void MultiplayerResultScreen::ResponseListener(const std::string& friendID, bool status) {
    EventAsync(RespondToFriendRequestEvent(friendID, status));
    ingame::SetActive(friendRequestReceivedPanel, false);
}

void MultiplayerResultScreen::AddFriendListener() {
    Interactable(addFriendButton, false);
    if (!mydetails) return;
    if (receivedFriendRequestID == mydetails->opponentID)
        ResponseListener(mydetails->opponentID, true);
    EventAsync(SendFriendRequestEvent(mydetails->opponentID));
}

}  // namespace cricket::Pavilo
