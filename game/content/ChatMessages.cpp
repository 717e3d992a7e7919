/*
 * Builds a numbered list of chat lines from the store's chat items and the player's unlocked item
 * ids, and serves it through events. The controller creates the manager when data initialization
 * is done; requests that come earlier are ignored. A later unlock changes the flags of the
 * existing lines, so their numbers stay put.
 */
#include "game/content/ChatMessages.h"

#include <algorithm>

#include "game/content/StoreData.h"
#include "game/core/EventUtils.h"

namespace cricket {

using namespace GameEvents;

ChatMessageManager::ChatMessageManager() {
    bool haveUnlocked = false, haveChats = false;
    // The lambdas write to locals by reference and the flags are read right after, so both answers
    // must arrive during these calls for any lines to be made.
    EventAsync(GetUserUnlockedItemEvent([&](std::vector<int>* ids) {
        if (!ids) return;
        userUnlockedItemIDs = *ids;
        haveUnlocked = true;
    }));
    EventAsync(Store::GetCompleteStoreData([&](std::shared_ptr<StoreData> data) {
        if (!data) return;
        storeChats = data->StoreChat;
        haveChats = true;
    }));
    CreateChatMessages(haveUnlocked, haveChats);
}

ChatMessageManager::ChatMessageManager(const std::vector<int>* unlocked,
                                       const std::vector<std::shared_ptr<StoreChat>>* chats) {
    if (unlocked) userUnlockedItemIDs = *unlocked;
    if (chats) storeChats = *chats;
    CreateChatMessages(unlocked != nullptr, chats != nullptr);
}

// Numbers run on across items and count lines the player does not own, so they depend on the
// catalogue alone: "Hi,Bye" followed by "Out" gives 0, 1 and 2. Items without text take no number.
void ChatMessageManager::CreateChatMessages(bool haveUnlocked, bool haveChats) {
    if (!haveUnlocked || !haveChats) return;
    int number = 0;
    for (const auto& item : storeChats) {
        if (!item || item->Chat.empty()) continue;
        const int pack = item->ItemID;
        // Free packs count as owned without being in the unlocked list.
        const bool owned =
            item->Price == 0 || std::find(userUnlockedItemIDs.begin(), userUnlockedItemIDs.end(),
                                          pack) != userUnlockedItemIDs.end();
        // Every "," splits, empty pieces included.
        size_t start = 0;
        while (true) {
            const size_t comma = item->Chat.find(',', start);
            const std::string piece = item->Chat.substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            chatMessages.push_back(std::make_shared<ChatMessage>(number++, pack, owned, piece));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
}

void ChatMessageManager::SetChatMessagesAvailable(int chatPackId) {
    if (chatPackId <= 0 || chatMessages.empty()) return;
    for (auto& m : chatMessages)
        if (m->chatPackID == chatPackId) m->isChatMessagePurchased = true;
}

void ChatController::RegisterEvents() {
    subscriptions_.Add(this, &ChatController::OnDataInitializationDone);
    subscriptions_.Add(this, &ChatController::OnGetStoreChatMessages);
    subscriptions_.Add(this, &ChatController::OnSetStoreChatMessagesAvailable);
}

void ChatController::OnDataInitializationDone(DataInitializationDoneEvent&) {
    messageManager = std::make_unique<ChatMessageManager>();
}

void ChatController::OnGetStoreChatMessages(Chat::GetStoreChatMessagesEvent& e) {
    // Passes a pointer to the live list, which ends with this manager when the next initialization
    // event replaces it.
    if (messageManager && e.callback) e.callback(&messageManager->GetChatMessages());
}

void ChatController::OnSetStoreChatMessagesAvailable(Chat::SetStoreChatMessagesAvailableEvent& e) {
    if (messageManager) messageManager->SetChatMessagesAvailable(e.chatPackId);
}

}  // namespace cricket
