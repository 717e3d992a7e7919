#pragma once
// The multiplayer part of the HUD: both players' names, levels and pictures
// with the quit button, and the quick chat with its list of owned lines and the
// two speech bubbles.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/base/EventSubscriptions.h"
#include "game/ui/framework/UIScreenChild.h"
#include "game/ui/hud/HudCommon.h"

namespace engine {
class GameObject;
class Image;
class Texture2D;
}  // namespace engine

namespace cricket {

class ChatMessage;
class SocialUserDetails;

namespace GameEvents {
namespace UIPopUP {
class UIPopUPDeviceBackButton;
}
namespace NetworkEvents {
class ChatMessagePacket;
class SendNetworkPacketEvent;
class ReceiveNetworkPacketEvent;
}  // namespace NetworkEvents
}  // namespace GameEvents

namespace Presentation {

class MultiPlayerChildHUD : public UIScreenChild {
public:
    MultiPlayerChildHUD() = default;
    MultiPlayerChildHUD(const MultiPlayerChildHUD& o) : UIScreenChild(o) {}
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClick(engine::Button* button) override;

    // The player asks to quit: a quit request to the match's UI controller.
    virtual void OnQuitMultiplayerYesButtonClicked();

    void OnSocialDetails(const std::shared_ptr<SocialUserDetails>& details);
    void OnPopUpDeviceBackButton(GameEvents::UIPopUP::UIPopUPDeviceBackButton& e);

    engine::GameObject* quitButton = nullptr;
    engine::GameObject* quitConfirmationPanel = nullptr;
    engine::GameObject* playerProfileImagesPanel = nullptr;
    engine::GameObject* playerProfileImage = nullptr;
    engine::GameObject* oppentProfileImage = nullptr;
    bool considerPopUpDeviceBackBtn = true;

protected:
    AliveToken alive_;

private:
    void FindChildren();
    void SetUserPicture(std::shared_ptr<engine::Texture2D> texture);
    void AskUserPicture();
    EventSubscriptions backSubscription_;
};

class MultiPlayerChatUI : public UIScreenChild {
public:
    MultiPlayerChatUI() = default;
    MultiPlayerChatUI(const MultiPlayerChatUI& o)
        : UIScreenChild(o),
          chatButtonInteractabilityTime(o.chatButtonInteractabilityTime),
          showTime(o.showTime) {}
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClick(engine::Button* button) override;

    // Shows the chat button again.
    void ChatButtonInteractability();
    void OnChatMessages(std::vector<std::shared_ptr<ChatMessage>>* messages);
    // Sends the line of a list item (named by the line's id).
    void SendLine(engine::GameObject* item);
    void DisplayChatMessage(engine::GameObject* bubble, const std::string& text);
    void OnReceivePacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);

    engine::GameObject* chatButton = nullptr;
    engine::GameObject* chatListHolder = nullptr;
    engine::GameObject* chatListHolderContentPanel = nullptr;
    engine::GameObject* playerMsgHolder = nullptr;
    engine::GameObject* opponentMsgHolder = nullptr;
    engine::GameObject* messageHolderObject = nullptr;
    std::deque<std::string> chatMessage;
    bool canShow = false;
    std::vector<std::shared_ptr<ChatMessage>> allChatMessages;
    std::shared_ptr<GameEvents::NetworkEvents::ChatMessagePacket> chatInfoPacket;
    std::shared_ptr<GameEvents::NetworkEvents::SendNetworkPacketEvent> sendNetworkPacketEvent;
    uint16_t msgCounter = 0;
    // Seconds after a line was sent before the chat button shows again.
    float chatButtonInteractabilityTime = 6.0f;
    // Seconds each line stays in its bubble.
    float showTime = 2.5f;

private:
    engine::Routine ShowLine(engine::GameObject* bubble);
    AliveToken alive_;
    EventSubscriptions subscriptions_;
};

}  // namespace Presentation

namespace Pavilo {

// The in-match multiplayer panel of the online screens: a quit asks for
// confirmation and says what quitting costs, the bet of the selected room.
class MultiPlayerChildHUD : public Presentation::MultiPlayerChildHUD {
public:
    MultiPlayerChildHUD() = default;
    MultiPlayerChildHUD(const MultiPlayerChildHUD& o) : Presentation::MultiPlayerChildHUD(o) {}
    void OnQuitMultiplayerYesButtonClicked() override;
    // The confirmation's message for a bet.
    static std::string QuitMessage(int bet);
};

}  // namespace Pavilo
}  // namespace cricket
