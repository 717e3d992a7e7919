/*
 * Stands in for the profile and the server that the social screens query: the player's record
 * comes from `me`, the coin balance from `coins`, and the stake of a room from the id remembered
 * when that room was selected. The handlers read these members when an event arrives, so a test
 * can change them after SetUp and the next query sees the new values.
 */
#pragma once
// The menu fixture with the social screens, a player record answering the record query, the
// friends' room and the other rooms of a rooms table, and records of what the screens send.
#include <memory>
#include <string>
#include <vector>

#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/social/SocialModule.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

class SocialTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RegisterSocialUIClasses();
        me = std::make_shared<SocialUserDetails>();
        me->userid = "G00000000aa";
        me->name = "Guest Ada";
        me->url = "http://";
        me->teamPlayers = {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211};
        using namespace GameEvents::NetworkEvents;
        Listen<GameEvents::MySocialDetailsEvent>([this](GameEvents::MySocialDetailsEvent& e) {
            if (e.callback) e.callback(me);
        });
        Listen<GameEvents::GetUserStatsEvent>([this](GameEvents::GetUserStatsEvent& e) {
            auto pairs = e.KeyPairs();
            if (!pairs) return;
            // Only the coins entry is filled in; other pairs go back to the callback with the
            // values they came with.
            for (auto& p : *pairs)
                if (p.key == UserStats::Coins) p.val = coins;
            if (e.Callback()) e.Callback()(*pairs);
        });
        Listen<RoomSelectedEvent>([this](RoomSelectedEvent& e) { selectedRoom = e.roomId; });
        // Room 0 answers with `friendsRoomBet` and a higher id with 500. Until a room is selected
        // the id is -1 and the callback is not called.
        Listen<GetSelectedRoomData>([this](GetSelectedRoomData& e) {
            if (!e.callback || selectedRoom < 0) return;
            auto row = std::make_shared<LobbyRoomData>();
            row->betAmount = selectedRoom == 0 ? friendsRoomBet : 500;
            e.callback(row);
        });
    }
    std::shared_ptr<SocialUserDetails> me;
    int selectedRoom = -1;
    int friendsRoomBet = 100;
    int coins = 1000;
};

}  // namespace cricket::uitest
