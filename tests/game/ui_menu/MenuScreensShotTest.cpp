// The menu's screens drawn in a window on a private X server, kept under the build folder's
// screens/ for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "game/content/TeamData.h"
#include "game/core/LevelLoadManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/modes/TournamentRecords.h"
#include "game/modes/challenges/ChallengeController.h"
#include "game/modes/challenges/ChallengesModule.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "game/ui/menu/TournamentScreens.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

class MenuShotTest : public WindowShot<MenuTest> {
protected:
    // Pixels of about this colour inside a rectangle (screen pixels, rows counted from the top).
    int Count(int x0, int y0, int w, int h, engine::Color32 c, int tol = 24) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
                n += std::abs(pixels_[i] - c.r) <= tol && std::abs(pixels_[i + 1] - c.g) <= tol &&
                             std::abs(pixels_[i + 2] - c.b) <= tol
                         ? 1
                         : 0;
            }
        return n;
    }
};

TEST_F(MenuShotTest, MainMenuShowsLevelBarAndModes) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    SetStat(UserStats::Experience, 130);  // level 2, 30/100
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kCurrentLevelKey, 2);
    Frame(40);
    Shot("menu_main_screen.png");
    // The experience bar: gold over its left 30%, dark green after.
    auto* bar = engine::UITestDriver::Find("LVL_BG");
    ASSERT_NE(bar, nullptr);
    auto c = static_cast<engine::RectTransform*>(bar->transform())->GetWorldCorners();
    const int x0 = static_cast<int>(c[0].x), y0 = static_cast<int>(c[0].y);
    const int w = static_cast<int>(c[2].x - c[0].x), h = static_cast<int>(c[2].y - c[0].y);
    const engine::Color32 gold{232, 185, 35, 255}, bg{6, 23, 15, 255};
    EXPECT_GT(Count(x0, y0, w * 3 / 10 - 2, h, gold), (w * 3 / 10 - 2) * h * 8 / 10);
    EXPECT_GT(Count(x0 + w / 2, y0, w / 2, h, bg, 8), (w / 2) * h * 8 / 10);
}

TEST_F(MenuShotTest, LoadingScreenShowsBarPercentAndTip) {
    auto* holder = engine::GameObject::Create("LoadingSceneProgress");
    auto* progress = holder->AddComponent<LoadingSceneProgress>();
    progress->sceneCompletePercentage = 80;
    progress->sceneHandlerInitPercentage = 40;
    auto t = engine::Assets::Load<engine::ObjectTemplate>(LevelLoadManager::kLoadingUITemplate);
    ASSERT_TRUE(t);
    engine::Instantiate(*t)->transform()->SetParent(holder->transform(), false);
    Frame(10);
    Shot("loading_screen.png");
    EXPECT_EQ(engine::UITestDriver::Find("LoadingBarText")->GetComponent<engine::Text>()->text(),
              "60 %");
}

TEST_F(MenuShotTest, TeamSelectionShowsBothCarouselsOversAndOptions) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    SetStat(UserStats::Coins, 2450);
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::Exibition)},
        {GameSettingType::Overs, 5}}));
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::TeamSelection),
                                         UIScreenEventType::Switch));
    Frame(60);
    Shot("menu_team_selection.png");
    auto* s = engine::FindObjectOfType<Pavilo::TeamSelectionUI>(true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->nextButton->interactable()) << "two different teams in the centre";
    // Each carousel's centre card is lit in gold.
    for (const char* side : {"TeamACarousel", "TeamBCarousel"}) {
        auto* view = engine::UITestDriver::Find(side);
        ASSERT_NE(view, nullptr) << side;
        auto c = static_cast<engine::RectTransform*>(view->transform())->GetWorldCorners();
        const int cx = static_cast<int>((c[0].x + c[2].x) / 2);
        const int top = static_cast<int>(std::min(c[0].y, c[2].y));
        const int h = static_cast<int>(std::fabs(c[2].y - c[0].y));
        EXPECT_GT(Count(cx - 80, top, 160, h, {232, 185, 35, 255}), 200) << side;
    }
}

TEST_F(MenuShotTest, SquadScreenShowsBothElevens) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::TeamA, 2}, {GameSettingType::TeamB, 7}}));
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::SquadInfo),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_squads.png");
    auto* rows = engine::UITestDriver::Find("TeamBPlayers");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->transform()->childCount(), 11);
}

TEST_F(MenuShotTest, CareerLadderAndLiveChallenges) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    RegisterChallengeClasses();
    SaveManager::SetString("S@d74yHp@ke4av5f", "1@4-1_3,2_2,3_1,4_0");
    SaveManager::SetString("T3u1Zu@gj8vb0i", "1@1-901_2");
    ControlLayer::ChallengeController challenges;
    challenges.Initialize();
    using GameEvents::ChallengeEvents::LoadChallengesEvent;
    EventAsync(LoadChallengesEvent(false, "Challenges/CareerChallenges", "S@d74yHp@ke4av5f"));
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    auto open = [this](MenuScreenID id) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(40);
    };
    open(MenuScreenID::Career);
    Shot("menu_career.png");
    EventAsync(
        LoadChallengesEvent(true, "DailyContent/LiveChallenges/LiveChallenges", "T3u1Zu@gj8vb0i"));
    open(MenuScreenID::LiveMatchMaking);
    Shot("menu_live_series.png");
    auto* card = engine::UITestDriver::Find("1", false);
    ASSERT_NE(card, nullptr);
    card->GetComponent<engine::Button>()->Press();
    Frame(20);
    Shot("menu_live_challenges.png");
    EXPECT_NE(engine::UITestDriver::Find("MatchesContent", false), nullptr);
    challenges.Release();
}

// The daily content as downloaded (the repository's bundle folder registered as the bundle):
// its series and the first one's picture, in its own colours.
TEST_F(MenuShotTest, DownloadedLiveSeriesShowTheirPictures) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    RegisterChallengeClasses();
    ASSERT_TRUE(engine::Assets::RegisterBundle(
        "DailyContent", std::string(CRICKET_SOURCE_DIR) + "/data/bundles/DailyContent"));
    ControlLayer::ChallengeController challenges;
    challenges.Initialize();
    using GameEvents::ChallengeEvents::LoadChallengesEvent;
    EventAsync(
        LoadChallengesEvent(true, "DailyContent/LiveChallenges/LiveChallenges", "T3u1Zu@gj8vb0i"));
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::LiveMatchMaking),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_live_series_downloaded.png");
    EXPECT_NE(engine::UITestDriver::Find("2", false), nullptr);
    EXPECT_NE(engine::UITestDriver::Find("3", false), nullptr);
    // The first card's picture (x 48..376, y 184..384): its pitch strip, untinted by the card's
    // green (a tinted picture has no such light brown).
    EXPECT_GT(Count(48, 300, 328, 80, {200, 176, 122, 255}, 20), 2000);
    challenges.Release();
    engine::Assets::UnregisterBundle("DailyContent");
}

TEST_F(MenuShotTest, FirstLaunchTutorialPointsAtQuickMatch) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(40);
    Shot("menu_tutorial.png");
    // The message box lies wholly on screen and holds its text; the copy of the button stays lit.
    auto* box = engine::UITestDriver::Find("MessageBox(Clone)");
    if (!box) box = engine::UITestDriver::Find("MessageBox");
    ASSERT_NE(box, nullptr);
    auto c = static_cast<engine::RectTransform*>(box->transform())->GetWorldCorners();
    EXPECT_GE(c[0].x, 0);
    EXPECT_LE(c[2].x, 1280);
    EXPECT_GE(c[0].y, 0);
    EXPECT_LE(c[2].y, 720);
    auto* text = box->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Tap Quick Match to play");
    EXPECT_GE(c[2].x - c[0].x, text->preferredWidth()) << "the box fits its text";
    auto* quick = engine::UITestDriver::Find("QuickPlayWithEnergy");
    auto q = static_cast<engine::RectTransform*>(quick->transform())->GetWorldCorners();
    const int x0 = static_cast<int>(q[0].x), y0 = static_cast<int>(q[0].y);
    EXPECT_GT(Count(x0 + 8, y0 + 8, 40, 20, {32, 112, 60, 255}, 30), 600)
        << "the copy above the dark panel keeps the button's green";
}

// The group stage of a four-pool tournament: four named columns, each with its two teams,
// shown again without doubles after a hide.
TEST_F(MenuShotTest, GroupStageShowsEveryGroupWithItsTeams) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    std::vector<std::shared_ptr<GroupInfo>> groups;
    const int16_t teams[4][2] = {{2, 9}, {3, 8}, {4, 7}, {5, 11}};
    for (int g = 0; g < 4; ++g) {
        auto info = std::make_shared<GroupInfo>();
        info->name = std::string("Group ") + static_cast<char>('A' + g);
        info->teamIndices = {teams[g][0], teams[g][1]};
        groups.push_back(info);
    }
    Listen<GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent>(
        [&](GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent& e) { e.callback(&groups); });
    for (int pass = 0; pass < 2; ++pass) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::GroupStage),
                                             UIScreenEventType::Switch));
        Frame(40);
        if (pass == 0) Shot("menu_group_stage.png");
        auto* holder = engine::UITestDriver::Find("Groups");
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->transform()->childCount(), 4) << "pass " << pass;
        for (int g = 0; g < 4; ++g) {
            auto* block = holder->transform()->GetChild(g)->gameObject();
            EXPECT_EQ(block->name, groups[static_cast<size_t>(g)]->name);
            // The name heading and one entry per team.
            ASSERT_EQ(block->transform()->childCount(), 3);
            auto* entry = block->transform()->GetChild(1)->gameObject();
            EXPECT_EQ(entry->name, std::to_string(teams[g][0]));
            auto* name = entry->GetComponentInChildren<engine::Text>(true);
            ASSERT_NE(name, nullptr);
            EXPECT_FALSE(name->text().empty()) << "the team's name";
        }
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu),
                                             UIScreenEventType::Switch));
        Frame(20);
    }
}

// The points tables of two groups, in each pool's order, with the columns filled; shown twice
// without doubled blocks. The run-rate column's short form.
TEST_F(MenuShotTest, PointsTableShowsOneTablePerGroupInPoolOrder) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    std::vector<std::shared_ptr<PoolTableGroup>> pools;
    const int16_t order[2][5] = {{4, 1, 5, 2, 3}, {7, 9, 6, 10, 8}};
    for (int g = 0; g < 2; ++g) {
        auto pool = std::make_shared<PoolTableGroup>();
        pool->groupName = std::string("Group ") + static_cast<char>('A' + g);
        for (int i = 0; i < 5; ++i) {
            TeamStats s;
            s.matchesPlayed = 5;
            s.matchesWon = 4 - i;
            s.matchesLost = i;
            s.points = 2 * (4 - i);
            s.average = 0.456f - 0.3f * static_cast<float>(i);
            pool->pool.emplace_back(order[g][i], s);
        }
        pools.push_back(pool);
    }
    pools[0]->pool[0].second.matchesWon = 3;
    pools[0]->pool[0].second.matchesTie = 1;
    pools[0]->pool[0].second.points = 7;
    Listen<GameEvents::TournamentEvents::GetPoolTableEvent>(
        [&](GameEvents::TournamentEvents::GetPoolTableEvent& e) { e.callback(&pools); });
    for (int pass = 0; pass < 2; ++pass) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::TournamentPTPanel),
                                             UIScreenEventType::Switch));
        Frame(40);
        if (pass == 0) Shot("menu_points_table.png");
        auto* content = engine::UITestDriver::Find("PointsTableContent");
        ASSERT_NE(content, nullptr);
        ASSERT_EQ(content->transform()->childCount(), 2) << "pass " << pass;
        auto* rows = Utils::FindChildGameObject(content->transform()->GetChild(0), "Rows", true);
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->transform()->childCount(), 5);
        auto cell = [&](int row, const char* column) {
            auto* go = Utils::FindChildGameObject(rows->transform()->GetChild(row), column, true);
            auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
            return t ? t->text() : std::string("?");
        };
        EXPECT_EQ(rows->transform()->GetChild(0)->gameObject()->name, "4");
        EXPECT_EQ(cell(0, "S.No."), "1");
        EXPECT_EQ(cell(4, "S.No."), "5");
        EXPECT_EQ(cell(0, "MatchesPlayed") + cell(0, "MatchesWon") + cell(0, "MatchesLost") +
                      cell(0, "MatchesTied") + cell(0, "TeamPoints"),
                  "53017");
        EXPECT_EQ(cell(0, "MatchesN/R"), "0.46");
        EXPECT_FALSE(cell(0, "TeamName").empty());
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu),
                                             UIScreenEventType::Switch));
        Frame(20);
    }
    EXPECT_EQ(PTGroupSetter::RunRateText(1.5f), "1.5");
    EXPECT_EQ(PTGroupSetter::RunRateText(2.0f), "2");
    EXPECT_EQ(PTGroupSetter::RunRateText(-0.333f), "-0.33");
}

// The user's fixtures of the league stage: one row per fixture of the user's team, named by
// its place in the list, with its state; the fixture to play starts the match after taking
// one energy.
TEST_F(MenuShotTest, FixturesShowTheUsersMatchesAndStartTheOneToPlay) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    using namespace GameEvents::TournamentEvents;
    auto tournament = std::make_shared<TournamentData>();
    tournament->ID = 3;
    std::vector<std::shared_ptr<LeagueInfo>> fixtures;
    for (auto [a, b, done] :
         {std::tuple{5, 7, true}, std::tuple{7, 9, true}, std::tuple{9, 5, true},
          std::tuple{5, 3, false}, std::tuple{3, 5, false}}) {
        fixtures.push_back(std::make_shared<LeagueInfo>(a, b));
        fixtures.back()->isComplete = done;
    }
    std::vector<std::shared_ptr<MatchResult>> results;
    for (auto [w, ws, l, ls] :
         {std::tuple{5, 20, 7, 15}, std::tuple{9, 18, 7, 10}, std::tuple{9, 16, 5, 16}}) {
        results.push_back(std::make_shared<MatchResult>());
        results.back()->SetWinnerDetails(w, ws, 2, 12, false);
        results.back()->SetLooserDetails(l, ls, 3, 12, false);
    }
    std::vector<int16_t> continued;
    Listen<GetSelectedTournamentEvent>(
        [&](GetSelectedTournamentEvent& e) { e.callback(tournament); });
    Listen<ContinueTournamentEvent>(
        [&](ContinueTournamentEvent& e) { continued.push_back(e.tournamentID); });
    Listen<GetCurrentStage>([&](GetCurrentStage& e) { e.currentStage(TournamentStage::Leagues); });
    Listen<GetLeagueMatchesEvent>([&](GetLeagueMatchesEvent& e) { e.callback(&fixtures, 5); });
    Listen<GetTournamentResults>([&](GetTournamentResults& e) { e.results(&results); });
    EventAsync(GameEvents::UpdateEnergyEvent(3 - Stat(UserStats::Energy)));
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::FixturesPanel),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_fixtures.png");
    EXPECT_EQ(continued, std::vector<int16_t>{3}) << "the progress is reloaded";
    auto* content = engine::UITestDriver::Find("TournamentFixturesPanel");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->transform()->childCount(), 4);
    const char* names[] = {"1", "3", "4", "5"};
    const char* states[] = {"WON", "DRAW", "PLAY", "UPCOMING"};
    engine::Button* play = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* row = content->transform()->GetChild(i);
        EXPECT_EQ(row->gameObject()->name, names[i]);
        auto* b = Utils::FindChildGameObject(row, "StartTournamentMatchButton", true);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetComponentInChildren<engine::Text>(true)->text(), states[i]);
        EXPECT_EQ(b->GetComponent<engine::Button>()->interactable(), i == 2);
        if (i == 2) play = b->GetComponent<engine::Button>();
    }
    ASSERT_NE(play, nullptr);
    clicks.clear();
    play->Press();
    Frame(5);
    bool started = false;
    for (auto& c : clicks) started |= c.buttonName == "HasEnergy";
    EXPECT_TRUE(started);
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_FALSE(play->interactable()) << "cannot be pressed twice";
}

}  // namespace cricket::uitest
