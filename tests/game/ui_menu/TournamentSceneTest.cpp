// The stand-alone tournament scene on the real tournament mode: its handler chooses the mode,
// the tournament list starts or continues a run, "Won" and "Lost" settle the player's current
// fixture, and a finished stage empties the fixture list.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/core/SceneHandler.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/modes/ModesModule.h"
#include "game/modes/TournamentMode.h"
#include "game/ui/menu/TournamentScenePanels.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using GameLogic::TournamentMode;

class TournamentSceneTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RegisterSceneClasses();
        RegisterModeClasses();
        engine::Random::InitState(3);  // the same group draw every run
        Frame();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("TournamentTest"));
        Frame(5);
        EventAsync(GameEvents::GetGameModeEvent(
            [this](IGameMode* m) { mode = dynamic_cast<TournamentMode*>(m); }));
        ASSERT_NE(mode, nullptr) << "the scene chose the tournament mode";
        leagues = engine::UITestDriver::Find("FixturesContent", true);
        ASSERT_NE(leagues, nullptr);
    }
    static engine::GameObject* Panel(int i) {
        static const char* names[] = {"TournamentsPanel", "GroupsPanel", "FixturesPanel"};
        return engine::UITestDriver::Find(names[i], true);
    }
    static int Shown() {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (Panel(i)->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one panel at a time";
                shown = i;
            }
        return shown;
    }
    void Press(engine::GameObject* root, const std::string& name) {
        auto* go = Utils::FindChildGameObject(root->transform(), name, true);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
        // The queued answers, then the new panel's first frame.
        Frame(3);
    }
    void Choose(int id) { Press(Panel(0), std::to_string(id)); }
    void Settle(bool won) { Press(Panel(2), won ? "Won" : "Lost"); }
    engine::Color RowColour(int i) const {
        auto* row = Utils::FindChildGameObject(leagues->transform(), std::to_string(i), false);
        return row ? row->GetComponent<engine::Image>()->color() : engine::Color::clear();
    }
    int Rows() const { return leagues->transform()->childCount(); }
    const LeagueInfo* Current() const {
        const auto i = static_cast<size_t>(mode->currentLeagueID);
        return i < mode->leagues.size() ? mode->leagues[i].get() : nullptr;
    }

    TournamentMode* mode = nullptr;
    engine::GameObject* leagues = nullptr;
    const engine::Color completed = {32 / 255.0f, 112 / 255.0f, 60 / 255.0f, 1.0f};
};

// A tournament without stored progress starts with the player's squad over five overs and shows
// its groups; one with stored progress (a run is stored from its start) continues where it was
// left and shows its fixtures, the played ones done.
TEST_F(TournamentSceneTest, TheListStartsANewRunOrContinuesTheStoredOne) {
    EXPECT_EQ(Setting(GameSettingType::GameMode), 3);
    EXPECT_EQ(Shown(), 0);
    auto* series = engine::UITestDriver::Find("SeriesList");
    ASSERT_EQ(series->transform()->childCount(), static_cast<int>(mode->tournaments.size()));
    ASSERT_GE(mode->tournaments.size(), 6u);

    struct Case {
        int tournament;
        int panel;   // 1: started anew, 2: continued
        int settle;  // fixtures then won before going back
    } cases[] = {{1, 1, 0}, {1, 2, 2}, {6, 1, 1}, {1, 2, 0}, {6, 2, 0}, {3, 1, 0}};
    std::map<int, int> storedAt;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tournament);
        Choose(c.tournament);
        EXPECT_EQ(Shown(), c.panel);
        ASSERT_NE(mode->currentTournament, nullptr);
        EXPECT_EQ(mode->currentTournament->ID, c.tournament);
        EXPECT_EQ(Find<TourneSeriesList>("SeriesList")->recentTournament, c.tournament);
        EXPECT_EQ(mode->userNation, TourneSeriesList::kUserTeam);
        EXPECT_EQ(mode->totalOversInMatch, TourneSeriesList::kOvers);
        if (c.panel == 1) {
            // One block per group, each with its name and a button per team.
            auto* groups = engine::UITestDriver::Find("GroupList");
            ASSERT_EQ(groups->transform()->childCount(), static_cast<int>(mode->groupsInfo.size()));
            for (size_t g = 0; g < mode->groupsInfo.size(); ++g) {
                auto* block = groups->transform()->GetChild(static_cast<int>(g));
                EXPECT_EQ(block->gameObject()->name, mode->groupsInfo[g]->name);
                EXPECT_EQ(block->childCount(),
                          1 + static_cast<int>(mode->groupsInfo[g]->teamIndices.size()));
            }
            Press(Panel(1), std::to_string(TourneSeriesList::kUserTeam));
            EXPECT_EQ(Shown(), 2);
            EXPECT_EQ(groups->transform()->childCount(), 0) << "emptied at the hide";
        } else {
            EXPECT_EQ(mode->currentLeagueID, storedAt[c.tournament]) << "continued where stored";
            for (int i = 0; i < mode->currentLeagueID; ++i) EXPECT_EQ(RowColour(i), completed);
        }
        EXPECT_EQ(Rows(), static_cast<int>(mode->leagues.size()));
        for (int i = 0; i < c.settle; ++i) Settle(true);
        storedAt[c.tournament] = mode->currentLeagueID;
        Press(Panel(2), "BackBtn");
        EXPECT_EQ(Shown(), 0);
        EXPECT_EQ(Rows(), 0) << "emptied at the hide";
    }
}

// "Won" and "Lost" record the player's current fixture, with the player as team1 or team2, and
// colour its row; the player's next fixture stays red. The last one ends the league stage.
TEST_F(TournamentSceneTest, WonAndLostSettleThePlayersCurrentFixture) {
    std::vector<std::pair<int, int16_t>> recorded;
    Listen<GameEvents::TournamentEvents::OnTournamentMatchComplete>(
        [&recorded](GameEvents::TournamentEvents::OnTournamentMatchComplete& e) {
            recorded.emplace_back(e.leagueID, e.winnerTeam);
        });
    Choose(1);
    Press(Panel(1), std::to_string(TourneSeriesList::kUserTeam));
    const engine::Color red = TourneLeaguesList::kPendingColor;
    std::set<bool> asTeam1;
    for (int n = 0; n < 8; ++n) {
        const bool won = n % 2 == 0;
        SCOPED_TRACE(n);
        const LeagueInfo* f = Current();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->Involves(TourneSeriesList::kUserTeam));
        asTeam1.insert(f->team1 == TourneSeriesList::kUserTeam);
        const int index = mode->currentLeagueID;
        EXPECT_EQ(RowColour(index), red);
        const int16_t other = f->team1 == TourneSeriesList::kUserTeam ? f->team2 : f->team1;
        recorded.clear();
        Settle(won);
        ASSERT_FALSE(recorded.empty());
        EXPECT_EQ(recorded[0].first, index) << "the player's current fixture";
        EXPECT_EQ(recorded[0].second, won ? TourneSeriesList::kUserTeam : other);
        if (mode->currentStage != TournamentStage::Leagues) break;  // the rows are the next stage's
        EXPECT_EQ(RowColour(index), completed);
        const LeagueInfo* next = Current();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->Involves(TourneSeriesList::kUserTeam));
        EXPECT_EQ(RowColour(mode->currentLeagueID), red);
    }
    EXPECT_EQ(asTeam1.size(), 2u) << "the player was team1 and team2";
}

// A finished stage empties the list and shows the next stage's fixtures; after the final the
// tournaments come back with nothing left in the list. A player knocked out has the rest played
// at once, one stage event after another, and no stale rows come back with them.
TEST_F(TournamentSceneTest, AFinishedStageEmptiesTheListAndTheFinalLeadsBack) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        Choose(1);
        Press(Panel(1), std::to_string(TourneSeriesList::kUserTeam));
        int stages = 0, guard = 0;
        while (Shown() == 2 && ++guard < 60) {
            const TournamentStage stage = mode->currentStage;
            Settle(won);
            if (Shown() != 2) break;
            EXPECT_EQ(Rows(), static_cast<int>(mode->leagues.size()));
            if (mode->currentStage != stage) {
                ++stages;
                for (int i = 0; i < mode->currentLeagueID && i < Rows(); ++i)
                    EXPECT_EQ(RowColour(i), completed);
            }
        }
        EXPECT_EQ(Shown(), 0);
        EXPECT_EQ(Rows(), 0);
        if (won) {
            EXPECT_EQ(stages, 3) << "league, quarter-finals and semi-finals passed";
        }
        Frame(5);
        EXPECT_EQ(Rows(), 0) << "answers after the final build nothing";
    }
}

}  // namespace cricket::uitest

namespace cricket::uitest {

class TournamentSceneShotTest : public WindowShot<TournamentSceneTest> {};

// The fixtures of a started tournament after two settled fixtures: played rows green, the
// player's fixtures still to play red, the others plain.
TEST_F(TournamentSceneShotTest, FixturesShowPlayedAndPendingRows) {
    Shot("tournament_scene_list.png");
    Choose(1);
    Shot("tournament_scene_groups.png");
    Press(Panel(1), std::to_string(TourneSeriesList::kUserTeam));
    Settle(true);
    Settle(false);
    Frame(3);
    Shot("tournament_scene_fixtures.png");
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Rows(), static_cast<int>(mode->leagues.size()));
}

}  // namespace cricket::uitest
