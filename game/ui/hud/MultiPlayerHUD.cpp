/*
 * Runs two parts of the multiplayer HUD: a panel with both players' details and the quit button,
 * and a quick chat of ready-made lines. Both find their objects by name and talk to the rest of
 * the game through events, with a weak alive token guarding callbacks that may arrive late. Quit
 * clicks and the back key end in one virtual handler, which the Pavilo panel overrides to ask for
 * confirmation first. In the chat, sent and received lines share one queue, which Update and the
 * ShowLine coroutine empty one line at a time, handing over through canShow.
 */
#include "game/ui/hud/MultiPlayerHUD.h"

#include <charconv>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "game/content/ChatMessages.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::UIPopUP::UIPopUPDeviceBackButton;
using GameEvents::UIPopUP::UIPopUPEvent;
namespace Facebook = PluginEvents::Social::Facebook;

namespace Presentation {

namespace {

// This and the next three helpers accept null and do nothing with it, so callers can pass a
// FindChild result on unchecked.
engine::Image* ImageOn(engine::GameObject* go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}
engine::Image* ImageUnder(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Image>(true) : nullptr;
}
engine::Text* TextUnder(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
void SetTextOf(engine::GameObject* go, const std::string& value) {
    if (auto* t = TextUnder(go)) t->SetText(value);
}
// A sprite over the whole texture, pivot at its centre.
std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    auto s = engine::Sprite::Create("picture", static_cast<float>(texture->width()),
                                    static_cast<float>(texture->height()), texture);
    s->pivot = engine::Vector2(0.5f, 0.5f);
    return s;
}

}  // namespace

// ---- Players panel
// --------------------------------------------------------------------------

void MultiPlayerChildHUD::Awake() {
    UIScreenChild::Awake();
    FindChildren();
}

void MultiPlayerChildHUD::FindChildren() {
    auto* root = transform();
    quitButton = FindChild(root, "MultiPlayerQuit");
    quitConfirmationPanel = FindChild(root, "MultiPlayerQuitConfirmation");
    playerProfileImagesPanel = FindChild(root, "PlayerProfileImagesPanel");
    playerProfileImage = FindChild(root, "PlayerProfilePic");
    oppentProfileImage = FindChild(root, "OpponentProfilePic");
}

void MultiPlayerChildHUD::Start() {
    Show(quitButton, true);
    Show(quitConfirmationPanel, false);
    // The callback holds a raw this, so it also takes a weak token and ignores an answer that
    // comes after the panel is gone.
    auto alive = alive_.weak();
    EventSync(
        std::make_shared<MySocialDetailsEvent>([this, alive](std::shared_ptr<SocialUserDetails> d) {
            if (!alive.expired()) OnSocialDetails(d);
        }));
    AskUserPicture();
}

// Picks one of two picture sources. With a Facebook login, the user's details give a URL, the
// image is downloaded and SetUserPicture shows it. Otherwise the details object from the base
// plugin is handed the card's Image component.
void MultiPlayerChildHUD::AskUserPicture() {
    auto alive = alive_.weak();
    bool loggedIn = false;
    Facebook::IsLoggedIn query;
    // The result lands in a local captured by reference, so the handler has to call back before
    // EventAsync returns. Without an answer loggedIn stays false and the second source is used.
    query.callback = [&loggedIn](bool v) { loggedIn = v; };
    EventAsync(query);
    if (loggedIn) {
        EventAsync(
            Facebook::GetUserDetails([this, alive](PluginManager::Social::UserSocialDetails* user) {
                if (alive.expired() || !user) return;
                auto* gm = GameManager::Instance();
                if (!gm || user->UserImageUrl.empty()) return;
                gm->DownloadImageFromURL(user->UserImageUrl,
                                         [this, alive](std::shared_ptr<engine::Texture2D> t) {
                                             // The download finishes after the details arrive, so
                                             // the token is checked again here.
                                             if (!alive.expired()) SetUserPicture(std::move(t));
                                         });
            }));
        return;
    }
    auto details = std::make_shared<PluginEvents::Base::GetUserDetails>();
    details->callback = [this, alive](PluginManager::Social::UserSocialDetails* user) {
        if (alive.expired() || !user) return;
        user->UserImage(ImageOn(playerProfileImage));
    };
    EventSync(details);
}

// A null texture gives no sprite, and the picture already on the card stays.
void MultiPlayerChildHUD::SetUserPicture(std::shared_ptr<engine::Texture2D> texture) {
    if (auto* image = ImageOn(playerProfileImage))
        if (auto s = WholeSprite(texture)) image->SetSprite(std::move(s));
}

void MultiPlayerChildHUD::OnSocialDetails(const std::shared_ptr<SocialUserDetails>& d) {
    if (!d) return;
    auto* root = transform();
    SetTextOf(FindChild(root, "nameTxt"), d->name);
    // The user's level is the one outside the opponent's card.
    engine::GameObject* userLevel =
        playerProfileImage ? FindChild(playerProfileImage->transform(), "levelTxt") : nullptr;
    // Both cards use the name levelTxt, so the search widens to the whole panel just when the
    // user's own card has none.
    if (!userLevel) userLevel = FindChild(root, "levelTxt");
    SetTextOf(userLevel, std::to_string(d->level()));
    if (oppentProfileImage) {
        SetTextOf(FindChild(oppentProfileImage->transform(), "levelTxt"),
                  std::to_string(d->opponetLevel()));
        if (d->opponentTexture)
            if (auto* image = ImageUnder(oppentProfileImage))
                image->SetSprite(WholeSprite(d->opponentTexture));
    }
    if (!d->opponetName.empty()) SetTextOf(FindChild(root, "opponent_nameTxt"), d->opponetName);
}

void MultiPlayerChildHUD::OnEnable() {
    UIScreenChild::OnEnable();
    // Paired with the Clear in OnDisable, so pop-ups can't change the flag of a disabled panel.
    backSubscription_.Add(this, &MultiPlayerChildHUD::OnPopUpDeviceBackButton);
}

void MultiPlayerChildHUD::OnDisable() {
    backSubscription_.Clear();
    UIScreenChild::OnDisable();
}

void MultiPlayerChildHUD::OnPopUpDeviceBackButton(UIPopUPDeviceBackButton& e) {
    considerPopUpDeviceBackBtn = e.considerUIPopUpDeviceBackBtn;
}

// A false flag uses up one press. If a pop-up sent false, the first back press just sets the flag
// to true again and the second one quits.
void MultiPlayerChildHUD::Update() {
    if (!engine::UISystem::backKeyPressed()) return;
    if (considerPopUpDeviceBackBtn)
        OnQuitMultiplayerYesButtonClicked();
    else
        considerPopUpDeviceBackBtn = true;  // the press belonged to the open pop-up
}

void MultiPlayerChildHUD::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "MultiPlayerQuit" || name == "MultiPlayerQuitYes") {
        // The call is virtual: the base class sends the quit request at once, the Pavilo panel
        // opens a pop-up.
        OnQuitMultiplayerYesButtonClicked();
    } else if (name == "MultiPlayerQuitNo") {
        Show(quitConfirmationPanel, false);
        Show(quitButton, true);
    }
}

void MultiPlayerChildHUD::OnQuitMultiplayerYesButtonClicked() {
    EventSync(std::make_shared<UIEvent>(GetUIScreenID(), "Quit", true));
}

// ---- Quick chat
// -----------------------------------------------------------------------------

void MultiPlayerChatUI::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "MultiPlayerChatUI");
    r("chatButtonInteractabilityTime", chatButtonInteractabilityTime)("showTime", showTime);
}

void MultiPlayerChatUI::Awake() {
    UIScreenChild::Awake();
    chatButton = FindChild(transform(), "ChatButton");
    Show(chatButton, false);
}

void MultiPlayerChatUI::Start() {
    // Packet and event are built once and reused. SendLine rewrites the packet's fields and sends
    // the same event again, which relies on the event sharing this packet.
    chatInfoPacket = std::make_shared<ChatMessagePacket>();
    sendNetworkPacketEvent = std::make_shared<SendNetworkPacketEvent>(chatInfoPacket);
    auto* root = transform();
    // The holders must be found before the messages are requested, because OnChatMessages builds
    // the list under them and may run within that call.
    chatListHolder = FindChild(root, "ChatListHolder");
    chatListHolderContentPanel = FindChild(root, "ChatListHolderContent");
    playerMsgHolder = FindChild(root, "PlayerMsgHolder");
    opponentMsgHolder = FindChild(root, "OpponentMsgHolder");
    Show(chatListHolder, false);
    Show(playerMsgHolder, false);
    Show(opponentMsgHolder, false);
    auto alive = alive_.weak();
    EventAsync(Chat::GetStoreChatMessagesEvent(
        [this, alive](std::vector<std::shared_ptr<ChatMessage>>* messages) {
            if (!alive.expired()) OnChatMessages(messages);
        }));
    subscriptions_.Add(this, &MultiPlayerChatUI::OnReceivePacket);
}

void MultiPlayerChatUI::OnDestroy() { subscriptions_.Clear(); }

void MultiPlayerChatUI::OnChatMessages(std::vector<std::shared_ptr<ChatMessage>>* messages) {
    if (!messages) return;
    // Lines the player doesn't own are kept too, since OnReceivePacket looks up the opponent's
    // line here. Null entries are dropped so that later loops can dereference freely.
    allChatMessages.clear();
    for (const auto& m : *messages)
        if (m) allChatMessages.push_back(m);
    int items = 0;
    for (const auto& m : allChatMessages) {
        engine::Debug::Log(std::to_string(m->messageID) + "," + m->chatMessage);
        if (!m->isChatMessagePurchased) continue;
        auto* content =
            chatListHolderContentPanel ? chatListHolderContentPanel->transform() : nullptr;
        // The first child is the template. It is fetched again for each line, so it must stay at
        // index 0 while clones are added to the same parent.
        engine::Transform* templ =
            content && content->childCount() > 0 ? content->GetChild(0) : nullptr;
        if (!chatListHolder || !content || !templ) {
            engine::Debug::LogError(gameObject()->name +
                                    " ChatListHolder is empty (or) template not found, so can't "
                                    "create chatItem");
            continue;
        }
        auto* item = engine::Instantiate(templ->gameObject(), content);
        if (!item) continue;
        // The name carries the id to SendLine, which parses it back, so a renamed item could no
        // longer be sent correctly.
        item->name = std::to_string(m->messageID);
        item->SetActive(true);
        SetTextOf(item, m->chatMessage);
        if (auto* b = item->GetComponent<engine::Button>()) {
            auto alive = alive_.weak();
            b->onClick.AddListener([this, alive, item] {
                if (!alive.expired()) SendLine(item);
            });
        }
        ++items;
    }
    // The button offers the list once it holds a line to send.
    if (items > 0) ChatButtonInteractability();
}

void MultiPlayerChatUI::SendLine(engine::GameObject* item) {
    if (!item || !chatInfoPacket) return;
    auto* label = TextUnder(item);
    const std::string text = label ? label->text() : std::string();
    chatInfoPacket->id = msgCounter;
    // The counter wraps: the packet after id 65535 gets id 0.
    msgCounter = static_cast<uint16_t>(msgCounter + 1);
    const std::string& name = item->name;
    uint8_t line = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), line);
    if (ec != std::errc() || end != name.data() + name.size()) return;
    chatInfoPacket->messageType = line;
    EventSync(sendNetworkPacketEvent);
    // List and button are both hidden, so no further line can be picked until the delayed call
    // brings the button back.
    Show(chatListHolder, false);
    DisplayChatMessage(playerMsgHolder, text);
    Show(chatButton, false);
    auto alive = alive_.weak();
    Invoke("ChatButtonInteractability", chatButtonInteractabilityTime, [this, alive] {
        if (!alive.expired()) ChatButtonInteractability();
    });
}

void MultiPlayerChatUI::ChatButtonInteractability() { Show(chatButton, true); }

void MultiPlayerChatUI::OnClick(engine::Button* button) {
    UIScreenChild::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "ChatButton") {
        if (chatListHolder) Show(chatListHolder, !chatListHolder->activeInHierarchy());
    } else if (name == "ChatClose") {
        Show(chatListHolder, false);
    }
}

void MultiPlayerChatUI::OnReceivePacket(ReceiveNetworkPacketEvent& e) {
    if (!e.packet || e.packet->packetType != PacketType::ChatMessage) return;
    // The messageType of the packet holds the line's id, as SendLine sets it; the wording comes
    // from the local list.
    const auto* chat = dynamic_cast<const ChatMessagePacket*>(e.packet.get());
    if (!chat) return;
    std::string text;
    for (const auto& m : allChatMessages)
        if (m->messageID == static_cast<int>(chat->messageType)) {
            text = m->chatMessage;
            break;
        }
    DisplayChatMessage(opponentMsgHolder, text);
}

void MultiPlayerChatUI::DisplayChatMessage(engine::GameObject* bubble, const std::string& text) {
    if (!bubble) return;
    messageHolderObject = bubble;
    chatMessage.push_back(text);
    // A line on display stays at the front of the queue until ShowLine removes it. Size 1 after
    // the push therefore means nothing else is showing or waiting. A second line makes it 2, and
    // canShow is left for ShowLine to set.
    if (chatMessage.size() <= 1) canShow = true;
}

void MultiPlayerChatUI::Update() {
    if (!canShow || chatMessage.empty() || !messageHolderObject) return;
    // Cleared before the coroutine starts, or the next frame would start another one for the same
    // line.
    canShow = false;
    SetTextOf(messageHolderObject, chatMessage.front());
    Show(messageHolderObject, true);
    StartCoroutine(ShowLine(messageHolderObject));
}

engine::Routine MultiPlayerChatUI::ShowLine(engine::GameObject* bubble) {
    // A bubble that isn't visible, for example under a hidden parent, gets no wait and its line is
    // dropped at once.
    if (bubble && bubble->activeInHierarchy()) co_await engine::WaitForSeconds{showTime};
    // Nothing suspends from here on, so Update finds the line removed, the bubble hidden and the
    // turn free all together.
    canShow = true;
    if (!chatMessage.empty()) chatMessage.pop_front();
    Show(bubble, false);
}

}  // namespace Presentation

namespace Pavilo {

// A bet of 50 gives "Quitting at this stage will cost you 50 coins"; 0 has no coins to lose and
// gets the leaderboard text.
std::string MultiPlayerChildHUD::QuitMessage(int bet) {
    if (bet == 0)
        return "Your rewards will not be added to the leaderboard on quitting at "
               "this stage.";
    return "Quitting at this stage will cost you " + std::to_string(bet) + " coins";
}

void MultiPlayerChildHUD::OnQuitMultiplayerYesButtonClicked() {
    // Stays 0 when no room is returned. The handler must fill it during the call, because
    // QuitMessage reads it right after.
    int bet = 0;
    EventAsync(
        GameEvents::NetworkEvents::GetSelectedRoomData([&bet](std::shared_ptr<LobbyRoomData> room) {
            if (room) bet = room->betAmount;
        }));
    // Copied now so that the confirm callback needs nothing from the panel but its token.
    const int screen = GetUIScreenID();
    auto alive = alive_.weak();
    EventSync(std::make_shared<UIPopUPEvent>(
        "QUIT", QuitMessage(bet),
        [screen, alive] {
            if (!alive.expired())
                EventSync(std::make_shared<GameEvents::UIEvent>(screen, "DirectQuit", true));
        },
        [] {}, true));
}

}  // namespace Pavilo
}  // namespace cricket
