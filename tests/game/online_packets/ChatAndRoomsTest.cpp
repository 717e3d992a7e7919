// Quick-chat lines numbered from the store catalogue, and the rooms table with its fallbacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/content/ChatMessages.h"
#include "game/content/LobbyRoomInfo.h"
#include "game/content/StoreData.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

// Only the three fields the chat lines are built from are set; the rest of the entry keeps its
// defaults.
std::shared_ptr<StoreChat> Pack(int id, int price, std::string text) {
    auto c = std::make_shared<StoreChat>();
    c->ItemID = id;
    c->Price = price;
    c->Chat = std::move(text);
    return c;
}

// Flattens a line to number:pack:owned or locked:text, so one vector comparison covers order,
// numbering, ownership and text, as in "2:6:locked:Go".
std::vector<std::string> Lines(ChatMessageManager& m) {
    std::vector<std::string> out;
    for (const auto& c : m.GetChatMessages())
        out.push_back(std::to_string(c->messageID) + ":" + std::to_string(c->chatPackID) + ":" +
                      (c->isChatMessagePurchased ? "owned" : "locked") + ":" + c->chatMessage);
    return out;
}

TEST(ChatMessages, LinesAreNumberedInCatalogueOrderAndOwnedByPriceOrUnlock) {
    const std::vector<int> unlocked{7};
    const std::vector<std::shared_ptr<StoreChat>> chats{Pack(5, 0, "Hi,Well played"),
                                                        Pack(9, 50, ""), Pack(6, 100, "Go"),
                                                        Pack(7, 100, "Shot!,,Nice ball ")};
    ChatMessageManager m(&unlocked, &chats);
    EXPECT_EQ(Lines(m),
              (std::vector<std::string>{"0:5:owned:Hi", "1:5:owned:Well played", "2:6:locked:Go",
                                        "3:7:owned:Shot!", "4:7:owned:", "5:7:owned:Nice ball "}));
    for (int bad : {0, -6}) m.SetChatMessagesAvailable(bad);
    EXPECT_FALSE(m.GetChatMessages()[2]->isChatMessagePurchased);
    m.SetChatMessagesAvailable(6);
    EXPECT_TRUE(m.GetChatMessages()[2]->isChatMessagePurchased);
    // Without a catalogue or an unlocked list there are no lines.
    ChatMessageManager noCatalogue(&unlocked, nullptr), noUnlocks(nullptr, &chats);
    EXPECT_TRUE(noCatalogue.GetChatMessages().empty());
    EXPECT_TRUE(noUnlocks.GetChatMessages().empty());
}

TEST(LobbyRooms, IndicesOutsideTheTableGiveTheFallbacks) {
    auto info = LobbyRoomInfo::FromJson(nlohmann::json::parse(R"({"roomsData": [
        {"betAmount": 50, "rewardAmount": 100, "overs": 1, "minimumLevel": 1, "xpMultiplayer": 1.5},
        {"betAmount": 100, "rewardAmount": 200, "overs": 2, "minimumLevel": 3, "xpMultiplayer": 2},
        {"betAmount": 250, "rewardAmount": 500, "overs": 3, "minimumLevel": 6, "xpMultiplayer": 4}]})"),
                                        "test");
    ASSERT_NE(info, nullptr);
    struct Case {
        int room, bet, reward, overs;
        float xp;
    };
    // Rooms count from 0, so with three rooms -1 and 3 lie just outside either end. Both give bet
    // 0, reward 10, 3 overs and an XP factor of 1.
    for (const Case c : {Case{2, 250, 500, 3, 4.0f}, Case{0, 50, 100, 1, 1.5f},
                         Case{-1, 0, 10, 3, 1.0f}, Case{3, 0, 10, 3, 1.0f}}) {
        EXPECT_EQ(GetBetAmount(info.get(), c.room), c.bet) << c.room;
        EXPECT_EQ(GetRewardAmount(info.get(), c.room), c.reward) << c.room;
        EXPECT_EQ(GetOvers(info.get(), c.room), c.overs) << c.room;
        EXPECT_FLOAT_EQ(GetXPMultiplayer(info.get(), c.room), c.xp) << c.room;
    }
    // A missing table gives the same fallbacks as a bad index.
    EXPECT_EQ(GetBetAmount(nullptr, 0), 0);
    EXPECT_EQ(GetOvers(nullptr, 0), 3);
    // Bad tables and rooms.
    EXPECT_EQ(LobbyRoomInfo::FromJson(nlohmann::json::parse("[1]"), "t"), nullptr);
    // A wrong outer shape refuses the whole table, whereas a bad room inside a proper array is
    // only left out.
    EXPECT_EQ(LobbyRoomInfo::FromJson(nlohmann::json::parse(R"({"roomsData": 3})"), "t"), nullptr);
    auto partly = LobbyRoomInfo::FromJson(
        nlohmann::json::parse(R"({"roomsData": [{"betAmount": -5}, {"overs": "two"}, {}]})"), "t");
    ASSERT_NE(partly, nullptr);
    EXPECT_EQ(partly->roomsData.size(), 1u) << "only the room with its defaults is valid";
}

class LobbyRoomsAsset : public testing::ProjectDataTest {};

TEST_F(LobbyRoomsAsset, TheShippedTableLoads) {
    auto info = LobbyRoomInfo::Load();
    ASSERT_NE(info, nullptr);
    // Guards the loop below, which would check nothing in a table of one room or none.
    ASSERT_GE(info->roomsData.size(), 3u);
    // Starts at 1 because each room is compared with the one before it; equal levels are allowed.
    for (size_t i = 1; i < info->roomsData.size(); ++i)
        EXPECT_GE(info->roomsData[i].minimumLevel, info->roomsData[i - 1].minimumLevel);
}

}  // namespace
}  // namespace cricket
