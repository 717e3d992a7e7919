#pragma once
// The quick-chat lines of the store's chat packs, numbered in catalogue order, with whether the
// player owns them. A chat packet carries only the number, so two devices with one catalogue
// read each other's lines alike.
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ProfileEvents.h"

namespace cricket {

class StoreChat;

class ChatMessage {
public:
    ChatMessage(int id, int pack, bool purchased, std::string text)
        : messageID(id),
          chatPackID(pack),
          isChatMessagePurchased(purchased),
          chatMessage(std::move(text)) {}
    int messageID = 0;
    int chatPackID = 0;
    bool isChatMessagePurchased = false;
    std::string chatMessage;
};

class ChatMessageManager {
public:
    // Reads the unlocked items and the catalogue's chat items, then numbers the lines.
    ChatMessageManager();
    // From given lists (no catalogue or no unlocked list: no lines).
    ChatMessageManager(const std::vector<int>* unlocked,
                       const std::vector<std::shared_ptr<StoreChat>>* chats);

    std::vector<std::shared_ptr<ChatMessage>>& GetChatMessages() { return chatMessages; }
    void SetChatMessagesAvailable(int chatPackId);

    std::vector<std::shared_ptr<ChatMessage>> chatMessages;
    std::vector<std::shared_ptr<StoreChat>> storeChats;
    std::vector<int> userUnlockedItemIDs;

private:
    void CreateChatMessages(bool haveUnlocked, bool haveChats);
};

class ChatController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subscriptions_.Clear(); }

    std::unique_ptr<ChatMessageManager> messageManager;

private:
    void OnDataInitializationDone(GameEvents::DataInitializationDoneEvent& e);
    void OnGetStoreChatMessages(GameEvents::Chat::GetStoreChatMessagesEvent& e);
    void OnSetStoreChatMessagesAvailable(GameEvents::Chat::SetStoreChatMessagesAvailableEvent& e);
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
