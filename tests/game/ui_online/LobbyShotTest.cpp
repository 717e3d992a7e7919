// The lobby and its match-search panel drawn in a window on a private X server, kept under the
// build folder's screens/ for a person to look at.
#include <gtest/gtest.h>

#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_online/LobbyFixture.h"

namespace cricket::uitest {
namespace {

class LobbyShotTest : public WindowShot<LobbyTest> {};

TEST_F(LobbyShotTest, LobbyShowsTheRoomsTeamsAndTheMatchSearch) {
    auto* l = Open(500, 400);  // level 4: the second room is open
    ASSERT_NE(l, nullptr);
    EventAsync(RoomsInfoResponseEvent(std::map<int, int>{{0, 37}, {50, 4}, {100, 2}}));
    Frame(150);  // the loading panel of the friends area closes after 2 s
    Shot("lobby_rooms.png");
    PressPlay(l, 1);
    Frame(30);
    Shot("lobby_searching.png");
    EventAsync(Answer(false));
    Frame(80);  // the reward shows a second after the answer
    Shot("lobby_matched.png");
    EXPECT_EQ(TextOf(l->matchSearchingUI->gameObject(), "Name2"), "Guest dev-2");
}

}  // namespace
}  // namespace cricket::uitest
