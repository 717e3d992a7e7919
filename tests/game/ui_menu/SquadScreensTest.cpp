// The squad screens over the authored menu layout and the real team data: both elevens, the
// swap of a player with a reserve, the stored order and its return to the squad screen.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/content/PlayerData.h"
#include "game/core/LevelLoadManager.h"
#include "game/ui/menu/SquadScreens.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

class SquadScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        Frame();
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::TeamA, 3}, {GameSettingType::TeamB, 5}}));
    }
    void Go(MenuScreenID id) {
        EventAsync(UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(20);
    }
    // Player ids shown by the rows of a container, in order.
    static std::vector<int> Rows(engine::Transform* container) {
        std::vector<int> out;
        for (int i = 0; i < container->childCount(); ++i) {
            auto* row = container->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            if (auto* p = row->GetComponent<SquadInfoPlayer>()) out.push_back(p->playerID);
        }
        return out;
    }
    static engine::Toggle* Row(engine::Transform* container, int i) {
        return container->GetChild(i)->gameObject()->GetComponent<engine::Toggle>();
    }
    // Team t's shipped squad: ids t x 100 + 1 .. 15.
    static std::vector<int> Shipped(int team, int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(team * 100 + i);
        return out;
    }
    void Press(const std::string& name) {
        auto* go = engine::UITestDriver::Find(name, false);
        ASSERT_NE(go, nullptr) << name;
        auto* b = go->GetComponent<engine::Button>();
        ASSERT_TRUE(b->IsInteractable()) << name;
        b->Press();
        Frame(20);  // a screen opened by the press is interactable once its opening is done
    }
    engine::GameObject* ui = nullptr;
};

TEST(SquadRow, RatingWithoutTrailingZeros) {
    const std::pair<float, const char*> table[] = {{85, "85"}, {72.5f, "72.5"}, {0, "0"}};
    for (auto [v, t] : table) EXPECT_EQ(SquadInfoPlayer::RatingText(v), t);
}

TEST_F(SquadScreensTest, SquadInfoShowsBothElevensAndNeedsTwelvePlayers) {
    Go(MenuScreenID::SquadInfo);
    auto* s = engine::FindObjectOfType<SquadInfoUI>(true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Rows(s->teamAScrollView), Shipped(3, 1, 11));
    EXPECT_EQ(Rows(s->teamBScrollView), Shipped(5, 1, 11));
    ASSERT_NE(s->teamAText, nullptr);
    EXPECT_EQ(s->teamAText->text(), s->nameTeamA);
    EXPECT_FALSE(s->nameTeamA.empty());
    auto* row = s->teamAScrollView->GetChild(0)->gameObject()->GetComponent<SquadInfoPlayer>();
    ASSERT_NE(row->pName, nullptr);
    EXPECT_FALSE(row->pName->GetComponentInChildren<engine::Text>(true)->text().empty());

    // Exactly eleven players: nothing is filled, with a log line.
    engine::LogCapture log;
    PlayerDataList eleven;
    for (int i = 0; i < 11; ++i) {
        auto p = std::make_shared<PlayerData>();
        p->ID = 900 + i;
        eleven.push_back(p);
    }
    s->FillRows(s->teamAScrollView, eleven);
    EXPECT_EQ(Rows(s->teamAScrollView), Shipped(3, 1, 11));
    EXPECT_TRUE(log.Contains("Not enough players to show squad member details"));
}

TEST_F(SquadScreensTest, SwapWithAReserveIsStoredAndShownOnTheSquadScreen) {
    Go(MenuScreenID::SquadInfo);
    Press("CustomizeTeamB");
    auto* sel = engine::FindObjectOfType<TeamCustomizationUI>(true);
    ASSERT_NE(sel, nullptr);
    ASSERT_TRUE(sel->gameObject()->activeSelf()) << "the controller opened the squad selection";
    EXPECT_EQ(sel->teamIndex, 5);
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView), Shipped(5, 1, 11));
    EXPECT_EQ(Rows(sel->reservePlayersScrollView), Shipped(5, 12, 15));

    // One mark only: nothing changes.
    Row(sel->selectedPlayersScrollView, 2)->SetIsOn(true);
    Press("Replace");
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView), Shipped(5, 1, 11));

    // The 3rd player and the 2nd reserve change places; twice restores the order.
    Row(sel->reservePlayersScrollView, 1)->SetIsOn(true);
    ASSERT_NE(sel->selectedPlayerToggle, nullptr);
    ASSERT_NE(sel->reservePlayerToggle, nullptr);
    Press("Replace");
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView)[2], 513);
    EXPECT_EQ(Rows(sel->reservePlayersScrollView)[1], 503);
    Press("Replace");
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView), Shipped(5, 1, 11));
    Press("Replace");

    Press("Next");
    const std::string stored = engine::Prefs::GetString("teamSquadCust5", "");
    EXPECT_EQ(stored, "501-502-513-504-505-506-507-508-509-510-511-512-503-514-515");
    Frame(20);
    auto* info = engine::FindObjectOfType<SquadInfoUI>(true);
    ASSERT_TRUE(info->gameObject()->activeSelf()) << "Next leads back to the squad screen";
    EXPECT_EQ(Rows(info->teamBScrollView)[2], 513);
    EXPECT_EQ(Rows(info->teamAScrollView), Shipped(3, 1, 11)) << "team A untouched";

    // Swap again and leave with Back: the stored order stays and shows next time.
    Press("CustomizeTeamB");
    EXPECT_EQ(sel->selectedPlayerToggle, nullptr) << "no marks at a new show";
    Row(sel->selectedPlayersScrollView, 0)->SetIsOn(true);
    Row(sel->reservePlayersScrollView, 0)->SetIsOn(true);
    Press("Replace");
    Press("Back");
    Frame(20);
    EXPECT_EQ(engine::Prefs::GetString("teamSquadCust5", ""), stored);
    Press("CustomizeTeamB");
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView)[0], 501);
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView)[2], 513);

    // The other team of the match.
    Press("Back");
    Frame(20);
    Press("CustomizeTeamA");
    EXPECT_EQ(sel->teamIndex, 3);
    EXPECT_EQ(Rows(sel->selectedPlayersScrollView), Shipped(3, 1, 11));
}

}  // namespace cricket::uitest
