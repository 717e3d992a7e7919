/*
 * Declares the component behind the multiplayer result panel, which combines three sources: the
 * outcome from GameOverUI, the player, team and room data asked for over the event bus, and
 * messages from the opponent. Bus answers are stored in the data members, and the panel is filled
 * from them whenever it is enabled. The two ready flags and the two private flags carry the
 * rematch from first request to scene load, and nothing in the class sets them back.
 */
#pragma once
// The result panel of a real-time match: both players' cards with the winner's
// enlarged, the coins at stake and their claim, a friend request to or from the
// opponent, and the rematch negotiated with the opponent through the game
// server.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/ingame/InGameCommon.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace cricket {

class SizeAnim1;
class SocialUserDetails;
struct LobbyRoomData;

namespace GameEvents::NetworkEvents {
class FriendRequestFromFriend;
class GameRequestFromFriend;
class GameResponseFromFriend;
class OpponentStatusEvent;
}  // namespace GameEvents::NetworkEvents

namespace Pavilo {

class GameOverUI;

class MultiplayerResultScreen : public engine::UIBehaviour {
public:
    MultiplayerResultScreen() = default;
    // Copies the base only. Widget pointers, ready flags, subscriptions and the alive token start
    // fresh, so a clone wires itself up in its own Awake instead of sharing the source's state.
    MultiplayerResultScreen(const MultiplayerResultScreen& o) : engine::UIBehaviour(o) {}
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void AddFriendListener();
    void ResponseListener(const std::string& friendID, bool status);
    void onFriendRequestFromFriend(GameEvents::NetworkEvents::FriendRequestFromFriend& e);
    engine::Routine OnWaitingEnd(float delay);
    void GetTeamA(const GameEvents::GameSettingsEvent::Pairs& pairs);
    void OnGetCurrentRoom(const std::shared_ptr<LobbyRoomData>& room);
    void OnSocialDetails(const std::shared_ptr<SocialUserDetails>& details);
    void OnClick();
    // The second argument chooses who decides: true applies isInteractable, false ignores it and
    // checks the coins.
    void ReMatchBtnInteractbility(bool isInteractable, bool isForceInteractbility);
    void callbackPlayerIDsTeamA(const std::vector<int>* playerIds);
    void OnTeamName(const std::string& name);
    void ClaimReards();
    void PopulateResultPanel();
    void OnGameResponseListener(GameEvents::NetworkEvents::GameResponseFromFriend& e);
    void OnRequestFromFriendListener(GameEvents::NetworkEvents::GameRequestFromFriend& e);
    void OnOpponentStatus(GameEvents::NetworkEvents::OpponentStatusEvent& e);
    void SetUserProfileImage(engine::Image* image);
    bool HasEnoughCoinsForRematch();
    void SetMatchResultText(const std::string& result);

    std::string userName, opponentName;
    // Set when a friend request arrives; AddFriendListener compares it with the opponent's id to
    // see whether there is a request to accept.
    std::string receivedFriendRequestID;
    std::shared_ptr<engine::Sprite> opponentImageSprite;
    GameOverUI* gameOver = nullptr;
    std::shared_ptr<SocialUserDetails> mydetails;
    // The values here and in the next two fields apply until the settings and room queries are
    // answered.
    int teamA = 1;
    int rewardAmount = 100;
    int betAmount = 100;
    // Each flag records one side's wish for a rematch. Whichever is set second leads to the
    // acceptance being sent.
    bool userReadyForRematch = false;
    bool opponentReadyForRematch = false;
    std::string teamName;
    std::vector<int> ids;

    // claimAmount, unlike the other texts, is found in ClaimReards and stays null until a won or
    // drawn match is shown.
    engine::Text *userWinCoinText = nullptr, *opponentWinCoinText = nullptr,
                 *userCoinText = nullptr, *userNameText = nullptr, *opponentNameText = nullptr,
                 *resultText = nullptr, *claimAmount = nullptr;
    engine::GameObject *userRibbon = nullptr, *opponentRibbon = nullptr, *drawPanel = nullptr,
                       *userCoinPanel = nullptr, *opponentCoinPanel = nullptr, *userPanel = nullptr,
                       *opponentPanel = nullptr, *friendRequestReceivedPanel = nullptr;
    engine::Image *userImage = nullptr, *opponentImage = nullptr;
    engine::Button *addFriendButton = nullptr, *friendRequestAccept = nullptr,
                   *friendRequestReject = nullptr, *claimBtn = nullptr, *rematchBtn = nullptr;
    SizeAnim1* sizeAnim = nullptr;

private:
    void SetRematchLabel(const std::string& label);
    void AskTeam();
    void SendAcceptance(const std::string& name, const std::vector<int>& players);
    void ListenOnce();
    ingame::AliveToken alive_;
    EventSubscriptions subscriptions_;
    // Keeps repeated enabling from subscribing again.
    bool enabledOnce_ = false;
    bool rematchStarted_ = false;
};

}  // namespace Pavilo
}  // namespace cricket
