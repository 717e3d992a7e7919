// The menu's screens drawn in a window on a private X server, kept under the build folder's
// screens/ for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/content/TeamData.h"
#include "game/core/LevelLoadManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/FieldEvents.h"
#include "game/modes/TournamentRecords.h"
#include "game/modes/challenges/ChallengeController.h"
#include "game/modes/challenges/ChallengesModule.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/ScrollWidgets.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "game/ui/menu/TournamentScreens.h"
#include "game/ui/menu/TournamentSelectionUI.h"
#include "game/ui/store/StoreUI.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_menu/MenuFixture.h"
#include "tests/support/SourceDir.h"

namespace cricket::uitest {

// Drives the menu, tournament and store screens through events and button presses, keeps pictures
// of them, and checks objects found by name as well as coloured pixels. A test usually stores
// preferences and profile values first, loads the menu, switches screen with a UIScreenEvent, runs
// frames so the screen can settle, takes a Shot and then checks. The order matters: settings sent
// before the switch are what the screen opens with, and the pixel checks come after a Shot. Two
// derived fixtures build on the pixel counter here: one answers tournament queries from its own
// fields, the other opens the store and measures objects by their rectangles.
class MenuShotTest : public WindowShot<MenuTest> {
protected:
    // Pixels of about this colour inside a rectangle (screen pixels, rows counted from the top).
    int Count(int x0, int y0, int w, int h, engine::Color32 c, int tol = 24) const {
        // Reads pixels_ as it stands and captures nothing, so the tests take a Shot first. The
        // rectangle must lie inside the window because the index below is not clamped; a zero or
        // negative width or height counts nothing.
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                // The stored rows run from the bottom up while y counts from the top, hence the
                // flip: with h_ of 720, y 0 reads row 719 and y 719 reads row 0. The factor 4
                // steps over the four bytes of a pixel.
                const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
                // Each colour channel has to match on its own and the fourth byte is ignored. With
                // the default tolerance of 24, a wanted red of 232 accepts 208 and above, and a
                // wanted blue of 35 accepts 11 to 59.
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
    // Without this the tutorial hint would lie over the menu, as
    // FirstLaunchTutorialPointsAtQuickMatch shows, and its dark panel would spoil the colours
    // measured here.
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    SetStat(UserStats::Experience, 130);  // level 2, 30/100
    // Keeps the stored level in step with the level that 130 points of experience give.
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kCurrentLevelKey, 2);
    Frame(40);
    Shot("menu_main_screen.png");
    // The experience bar: gold over its left 30%, dark green after.
    auto* bar = engine::UITestDriver::Find("LVL_BG");
    ASSERT_NE(bar, nullptr);
    auto c = static_cast<engine::RectTransform*>(bar->transform())->GetWorldCorners();
    // Corners 0 and 2 are opposite each other. Corner 0 is used as the upper left one, because
    // Count wants the top row and then works downwards.
    const int x0 = static_cast<int>(c[0].x), y0 = static_cast<int>(c[0].y);
    const int w = static_cast<int>(c[2].x - c[0].x), h = static_cast<int>(c[2].y - c[0].y);
    const engine::Color32 gold{232, 185, 35, 255}, bg{6, 23, 15, 255};
    // The gold part is measured 2 pixels short of the 30% mark to keep off the edge, and 80% of it
    // must match, which leaves room for lettering over the bar. For a bar 200 wide, that is 58
    // columns.
    EXPECT_GT(Count(x0, y0, w * 3 / 10 - 2, h, gold), (w * 3 / 10 - 2) * h * 8 / 10);
    // The right half starts well past the 30% mark, so no gold belongs there. The tolerance drops
    // to 8 because the colour is so dark: green 23 then accepts 15 to 31, where 24 would let in
    // black and many other dark shades.
    EXPECT_GT(Count(x0 + w / 2, y0, w / 2, h, bg, 8), (w / 2) * h * 8 / 10);
}

TEST_F(MenuShotTest, LoadingScreenShowsBarPercentAndTip) {
    auto* holder = engine::GameObject::Create("LoadingSceneProgress");
    auto* progress = holder->AddComponent<LoadingSceneProgress>();
    // The label below must read 60 %, the mean of 80 and 40. A label that followed just one of the
    // two numbers would show 80 or 40 and fail.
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

// The seven grounds of an exhibition match, each with its own picture under its name.
TEST_F(MenuShotTest, StadiumSelectionShowsEveryGroundsPicture) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::StadiumSelection),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_stadium_selection.png");
    auto* content = engine::UITestDriver::Find("StadiumContent", false);
    ASSERT_NE(content, nullptr);
    std::vector<std::string> pictures;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        auto* entry = content->transform()->GetChild(i)->gameObject();
        // Inactive children are passed over, so the count of seven below is a count of the grounds
        // a player sees.
        if (!entry->activeSelf()) continue;
        auto* picture = Utils::FindChildGameObject(entry->transform(), "Picture", true);
        auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        // A sprite without a texture counts as missing too, since it would have no picture to
        // show.
        const bool drawn = image && image->sprite() && image->sprite()->texture;
        pictures.push_back(drawn ? image->sprite()->name : std::string("none"));
    }
    ASSERT_EQ(pictures.size(), 7u);
    // std::unique finds only neighbouring duplicates, so equal names have to be brought together
    // by sorting first. When it returns the end, no name occurred twice.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end())
        << "each ground has a picture of its own";
    // The uniqueness check alone would let one missing picture through: six names and a single
    // "none" are seven different strings. This catches that case.
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "none"), 0);
}

TEST_F(MenuShotTest, TeamSelectionShowsBothCarouselsOversAndOptions) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    SetStat(UserStats::Coins, 2450);
    // The mode and the overs go out before the switch, so that the screen is already in an
    // exhibition match of 5 overs when it opens.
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
        // The smaller y is the top edge whichever way round the two corners lie, and the height
        // below takes the absolute difference for the same reason.
        const int top = static_cast<int>(std::min(c[0].y, c[2].y));
        const int h = static_cast<int>(std::fabs(c[2].y - c[0].y));
        // The strip is 160 pixels wide around the middle of the carousel, where the centre card
        // stands. A single gold line across it gives at most 160 pixels, so passing 200 takes more
        // than one such line.
        EXPECT_GT(Count(cx - 80, top, 160, h, {232, 185, 35, 255}), 200) << side;
    }
}

TEST_F(MenuShotTest, SquadScreenShowsBothElevens) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    // The two teams are chosen before the switch, because the squad screen has no selection step
    // of its own in this test.
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::TeamA, 2}, {GameSettingType::TeamB, 7}}));
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::SquadInfo),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_squads.png");
    auto* rows = engine::UITestDriver::Find("TeamBPlayers");
    ASSERT_NE(rows, nullptr);
    // Only the second team's rows are counted here; the first team's are left to the picture.
    EXPECT_EQ(rows->transform()->childCount(), 11);
}

TEST_F(MenuShotTest, CareerLadderAndLiveChallenges) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    RegisterChallengeClasses();
    // The progress is stored under the same key that the load event below names, so it has to be
    // in place before that event is sent.
    SaveManager::SetString("S@d74yHp@ke4av5f", "1@4-1_3,2_2,3_1,4_0");
    SaveManager::SetString("T3u1Zu@gj8vb0i", "1@1-901_2");
    ControlLayer::ChallengeController challenges;
    challenges.Initialize();
    using GameEvents::ChallengeEvents::LoadChallengesEvent;
    EventAsync(LoadChallengesEvent(false, "Challenges/CareerChallenges", "S@d74yHp@ke4av5f"));
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    // Switches to a screen and lets it settle for 40 frames, so that the Shot after it does not
    // catch the screen half way.
    auto open = [this](MenuScreenID id) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(40);
    };
    open(MenuScreenID::Career);
    Shot("menu_career.png");
    // Sent after the career picture is taken, so that loading the live list cannot change what
    // that picture shows. The first argument is true for the live list and false for the career
    // list.
    EventAsync(
        LoadChallengesEvent(true, "DailyContent/LiveChallenges/LiveChallenges", "T3u1Zu@gj8vb0i"));
    open(MenuScreenID::LiveMatchMaking);
    Shot("menu_live_series.png");
    // The cards are named after the number of their series, so "1" is the first series; pressing
    // it leads on to the list of its matches.
    auto* card = engine::UITestDriver::Find("1", false);
    ASSERT_NE(card, nullptr);
    card->GetComponent<engine::Button>()->Press();
    Frame(20);
    Shot("menu_live_challenges.png");
    EXPECT_NE(engine::UITestDriver::Find("MatchesContent", false), nullptr);
    // The controller is a local object, so it is released while it still exists and before the
    // next test makes its own.
    challenges.Release();
}

// The boss of a series while it is locked: the stars it needs sit clear of its caption.
TEST_F(MenuShotTest, LockedBossSaysWhatItNeedsBesideItsCaption) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    RegisterChallengeClasses();
    SaveManager::SetString("S@d74yHp@ke4av5f", "1@4-1_2,2_1,3_1,4_0");
    ControlLayer::ChallengeController challenges;
    challenges.Initialize();
    using GameEvents::ChallengeEvents::LoadChallengesEvent;
    EventAsync(LoadChallengesEvent(false, "Challenges/CareerChallenges", "S@d74yHp@ke4av5f"));
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::Career),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_career_boss_locked.png");
    auto* need = engine::UITestDriver::Find("BossStarText", false);
    auto* caption = engine::UITestDriver::Find("TextHolder", false);
    ASSERT_NE(need, nullptr) << "the locked boss does not say what it needs";
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(need->GetComponent<engine::Text>()->text().find("Stars to Unlock"),
              std::string::npos);
    // Gives the vertical extent as a low and a high value, sorted, so that the comparison below
    // does not depend on the order of the corners.
    auto rectOf = [](engine::GameObject* go) {
        auto c = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
        return std::pair{std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
    };
    const auto [needLow, needHigh] = rectOf(need);
    const auto [capLow, capHigh] = rectOf(caption);
    // Two extents are clear of each other when one ends before the other begins, and touching is
    // allowed. A text at 100-120 is clear of a caption at 120-150, but one at 100-121 is not. Only
    // heights are compared, so texts placed side by side would fail as well.
    EXPECT_TRUE(needHigh <= capLow || capHigh <= needLow)
        << "the stars needed overprint BOSS: " << needLow << "-" << needHigh << " against "
        << capLow << "-" << capHigh;
    challenges.Release();
}

// The daily content as downloaded (the repository's bundle folder registered as the bundle):
// its series and the first one's picture, in its own colours.
TEST_F(MenuShotTest, DownloadedLiveSeriesShowTheirPictures) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    RegisterChallengeClasses();
    // The bundle's name is the first part of the path that the load event asks for, so it must be
    // registered before that event. The career test loads the same path without registering this
    // folder.
    ASSERT_TRUE(engine::Assets::RegisterBundle(
        "DailyContent", cricket::testing::SourceDir() + "/data/bundles/DailyContent"));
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
    // The registration is made through a static call and would outlive this test, so it is taken
    // back to let later tests in the same run start without the bundle.
    engine::Assets::UnregisterBundle("DailyContent");
}

TEST_F(MenuShotTest, FirstLaunchTutorialPointsAtQuickMatch) {
    // PastTheTutorial is left out on purpose: the Quick Match step has to be still open for its
    // hint to appear.
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(40);
    Shot("menu_tutorial.png");
    // The message box lies wholly on screen and holds its text; the copy of the button stays lit.
    auto* box = engine::UITestDriver::Find("MessageBox(Clone)");
    // The box may carry the name of an instantiated copy or the plain name, so both are tried
    // before the test gives up.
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
    // The patch starts 8 pixels in from the corner to miss the button's edge, and 600 of its 40 x
    // 20 = 800 pixels must be green. With a tolerance of 30 the green channel must be 82 to 142; a
    // panel that halved 112 to 56 would fail.
    EXPECT_GT(Count(x0 + 8, y0 + 8, 40, 20, {32, 112, 60, 255}, 30), 600)
        << "the copy above the dark panel keeps the button's green";
    // The copy covers the button exactly.
    {
        auto* panel = engine::UITestDriver::Find("TutorialPanel");
        ASSERT_NE(panel, nullptr);
        auto copies = panel->GetComponentsInChildren<engine::Button>(true);
        ASSERT_EQ(copies.size(), 1u);
        auto a =
            static_cast<engine::RectTransform*>(copies.front()->transform())->GetWorldCorners();
        // Two opposite corners are enough to fix an upright rectangle, so agreement within one
        // pixel at both means the same place and the same size.
        for (int k : {0, 2}) {
            EXPECT_NEAR(a[k].x, q[k].x, 1.0f) << "corner " << k;
            EXPECT_NEAR(a[k].y, q[k].y, 1.0f) << "corner " << k;
        }
    }
    // The hint stands aside while its button is covered or its screen is not shown.
    auto hintShown = [] { return engine::UITestDriver::Find("TutorialPanel") != nullptr; };
    ASSERT_TRUE(hintShown());
    auto* levelUp = engine::UITestDriver::Find("LevelPopUp", true);
    ASSERT_NE(levelUp, nullptr);
    // The pop-up is switched on by hand, which covers the button without having to earn a level.
    // Switching it off again must bring the hint back, so the hint may be hidden but not used up.
    levelUp->SetActive(true);
    Frame(5);
    Shot("menu_tutorial_level_up.png");
    EXPECT_FALSE(hintShown()) << "the hint is drawn over the LEVEL UP pop-up";
    levelUp->SetActive(false);
    Frame(5);
    EXPECT_TRUE(hintShown());
    // The way into a tournament too: its list, then its team selection (a screen with hints of
    // its own, so the Quick Match hint is looked for by its text).
    auto quickMatchHint = [] {
        auto* panel = engine::UITestDriver::Find("TutorialPanel");
        if (!panel) return false;
        for (auto* t : panel->GetComponentsInChildren<engine::Text>(true))
            if (t->text() == "Tap Quick Match to play") return true;
        return false;
    };
    // The four screens are visited one after another without going back to the main menu, so the
    // hint has to stay away through screen-to-screen changes too.
    for (auto id : {MenuScreenID::Career, MenuScreenID::Store, MenuScreenID::TournamentSelection,
                    MenuScreenID::TeamSelection}) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(40);
        EXPECT_FALSE(quickMatchHint()) << "the hint stays over screen " << static_cast<int>(id);
    }
    Shot("menu_tutorial_other_screen.png");
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu),
                                         UIScreenEventType::Switch));
    Frame(40);
    EXPECT_TRUE(hintShown()) << "the hint comes back with its button";
}

// The second visit's hint lights the Exhibition button where it is: the copy over the dark panel
// covers the button exactly (one outline, not two).
TEST_F(MenuShotTest, ExhibitionHintLightsTheButtonInPlace) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    // Marks the first tutorial step alone as done, which makes the Exhibition hint the next one.
    // PastTheTutorial would set all three steps and leave no hint to look at.
    engine::Prefs::SetInt("Tuto_QuickPlayWithEnergy", 1);
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(40);
    Shot("menu_tutorial_exhibition.png");
    auto* panel = engine::UITestDriver::Find("TutorialPanel");
    ASSERT_NE(panel, nullptr);
    // The copy is the one button under the panel; the button itself is the main menu's.
    auto copies = panel->GetComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(copies.size(), 1u);
    auto* copy = copies.front()->gameObject();
    auto* menu = engine::UITestDriver::Find("MainMenu");
    ASSERT_NE(menu, nullptr);
    // The search starts at the main menu rather than over the whole scene, so that it cannot end
    // at the copy under the tutorial panel, which would then be compared with itself.
    auto* button = Utils::FindChildGameObject(menu->transform(), "Exhibition", true);
    ASSERT_NE(button, nullptr);
    auto corners = [](engine::GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
    };
    const auto a = corners(copy), b = corners(button);
    for (int k : {0, 2}) {
        EXPECT_NEAR(a[k].x, b[k].x, 1.0f) << "corner " << k;
        EXPECT_NEAR(a[k].y, b[k].y, 1.0f) << "corner " << k;
    }
    // The copy is pressed, not the button under it, because the copy is what a player can reach
    // while the panel is up. Its press has to lead on to team selection.
    copies.front()->Press();
    Frame(60);
    Shot("menu_tutorial_team_selection.png");
    // The next hint is pressed only if it is there. From here on the test takes pictures and
    // checks nothing more.
    if (auto* next = engine::UITestDriver::Find("PlayWithEnergyTutorial"))
        next->GetComponent<engine::Button>()->Press();
    Frame(60);
    Shot("menu_tutorial_team_selection_play.png");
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
        // The letter is counted up from A: g 0 gives "Group A" and g 3 gives "Group D".
        info->name = std::string("Group ") + static_cast<char>('A' + g);
        info->teamIndices = {teams[g][0], teams[g][1]};
        groups.push_back(info);
    }
    // Stands in for the tournament mode. The callback receives a pointer to the test's own list,
    // so that list must live as long as the screen may ask for it.
    Listen<GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent>(
        [&](GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent& e) { e.callback(&groups); });
    // The second pass opens the screen again after the main menu was shown. A screen that added
    // its groups without clearing the old ones would then have eight children instead of four.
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
            // Child 0 is the heading, so the first team's entry is child 1. Entries are named
            // after the team's index, which is "2" for the first group.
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
    // The ids are deliberately not in ascending order, so a table that sorted its rows by team
    // instead of keeping the pool's order would fail.
    const int16_t order[2][5] = {{4, 1, 5, 2, 3}, {7, 9, 6, 10, 8}};
    for (int g = 0; g < 2; ++g) {
        auto pool = std::make_shared<PoolTableGroup>();
        pool->groupName = std::string("Group ") + static_cast<char>('A' + g);
        for (int i = 0; i < 5; ++i) {
            TeamStats s;
            s.matchesPlayed = 5;
            // The values fall from row to row: row 0 has 4 wins, 8 points and a rate of 0.456,
            // while row 4 has no wins, no points and about -0.744. Negative rates therefore reach
            // the table too.
            s.matchesWon = 4 - i;
            s.matchesLost = i;
            s.points = 2 * (4 - i);
            s.average = 0.456f - 0.3f * static_cast<float>(i);
            pool->pool.emplace_back(order[g][i], s);
        }
        pools.push_back(pool);
    }
    // Gives the first row a tie, so that the tied column is not zero: 3 wins at 2 points and one
    // tie at 1 point make 7.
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
        // A missing cell or text comes back as "?", so it fails as a readable mismatch and not as
        // a null access.
        auto cell = [&](int row, const char* column) {
            auto* go = Utils::FindChildGameObject(rows->transform()->GetChild(row), column, true);
            auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
            return t ? t->text() : std::string("?");
        };
        EXPECT_EQ(rows->transform()->GetChild(0)->gameObject()->name, "4");
        EXPECT_EQ(cell(0, "S.No."), "1");
        EXPECT_EQ(cell(4, "S.No."), "5");
        // The five cells are joined and compared at once: played 5, won 3, lost 0, tied 1, points
        // 7. The digits all differ, so two columns swapped by mistake would show.
        EXPECT_EQ(cell(0, "MatchesPlayed") + cell(0, "MatchesWon") + cell(0, "MatchesLost") +
                      cell(0, "MatchesTied") + cell(0, "TeamPoints"),
                  "53017");
        // The run rate is shown in the column with this name: 0.456 is rounded to two places and
        // reads 0.46.
        EXPECT_EQ(cell(0, "MatchesN/R"), "0.46");
        EXPECT_FALSE(cell(0, "TeamName").empty());
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu),
                                             UIScreenEventType::Switch));
        Frame(20);
    }
    // The short form keeps at most two decimals and drops trailing zeros and a bare point: 1.5
    // stays "1.5", 2.0 becomes "2" and -0.333 becomes "-0.33".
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
    // Team 5 is the user's. It plays in fixtures 1, 3, 4 and 5 of this list but not in the second,
    // so the rows below must be named 1, 3, 4 and 5 and not be numbered afresh.
    for (auto [a, b, done] :
         {std::tuple{5, 7, true}, std::tuple{7, 9, true}, std::tuple{9, 5, true},
          std::tuple{5, 3, false}, std::tuple{3, 5, false}}) {
        fixtures.push_back(std::make_shared<LeagueInfo>(a, b));
        fixtures.back()->isComplete = done;
    }
    std::vector<std::shared_ptr<MatchResult>> results;
    // One result for each completed fixture, in the same order. Team 5 wins the first by 20 to 15.
    // In the third both sides have 16, so the row must say DRAW although team 9 is entered in the
    // winner's place.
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
    // The event carries a change and not a new value, so the difference is sent: a profile holding
    // 5 gets -2 and ends at 3.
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
        // Of the two fixtures still open, the earlier one can be started; the later one says
        // UPCOMING and its button is off.
        EXPECT_EQ(b->GetComponent<engine::Button>()->interactable(), i == 2);
        if (i == 2) play = b->GetComponent<engine::Button>();
    }
    ASSERT_NE(play, nullptr);
    // Drops the clicks recorded so far, so that a HasEnergy found below can only come from this
    // press.
    clicks.clear();
    play->Press();
    Frame(5);
    bool started = false;
    for (auto& c : clicks) started |= c.buttonName == "HasEnergy";
    EXPECT_TRUE(started);
    // Starting the match costs one of the 3 energy set above.
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_FALSE(play->interactable()) << "cannot be pressed twice";
}

TEST(FixtureLabels, OrdinalOfTheMatchNumber) {
    for (auto [n, label] :
         {std::pair{1, "1st Match"}, std::pair{2, "2nd Match"}, std::pair{3, "3rd Match"},
          std::pair{4, "4th Match"}, std::pair{11, "11th Match"}, std::pair{21, "21th Match"},
          std::pair{22, "22th Match"}})
        EXPECT_EQ(TournamentFixturesUI::setMatchStatus(n), label);
}

// A tournament with play-offs and the fixtures screen in front of it: the answers of the
// tournament mode given by the test.
class TournamentShotTest : public MenuShotTest {
protected:
    // The listeners read the fields when an event arrives, so a test may fill in the stage,
    // fixtures, results and teams after this has run, as long as it does so before showing the
    // screen. A failed ASSERT in here keeps the test body from running.
    void SetUp() override {
        MenuShotTest::SetUp();
        engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
        PastTheTutorial();
        using namespace GameEvents::TournamentEvents;
        tournament->ID = 4;
        Listen<GetSelectedTournamentEvent>(
            [this](GetSelectedTournamentEvent& e) { e.callback(tournament); });
        Listen<GetCurrentStage>([this](GetCurrentStage& e) { e.currentStage(stage); });
        Listen<GetLeagueMatchesEvent>(
            [this](GetLeagueMatchesEvent& e) { e.callback(&fixtures, user); });
        Listen<GetTournamentResults>([this](GetTournamentResults& e) { e.results(&results); });
        Listen<TournamentStageWiseNationsEvent>(
            [this](TournamentStageWiseNationsEvent& e) { e.callback(&quarters, &semis, &finals); });
        Frame();
        ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
        Frame(5);
    }
    void Fixture(int a, int b, bool done) {
        fixtures.push_back(std::make_shared<LeagueInfo>(a, b));
        fixtures.back()->isComplete = done;
    }
    // Takes the winner and its score, then the loser and its score. Equal scores make a draw, and
    // the two sides still have to be passed in some order.
    void Result(int w, int ws, int l, int ls) {
        results.push_back(std::make_shared<MatchResult>());
        results.back()->SetWinnerDetails(w, ws, 2, 6, false);
        results.back()->SetLooserDetails(l, ls, 3, 6, false);
    }
    // Switches the screen and runs the frames it needs, so callers can check at once. The fixtures
    // screen asks for its data anew when shown, which is why tests change the fields first and
    // call this afterwards.
    void Show(MenuScreenID id, int frames = 40) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(frames);
    }
    // Returns "?" when the object or its text is missing, which keeps that case apart from a text
    // that exists and is empty. The bracket test relies on this for the box of a final without
    // teams.
    static std::string TextOf(engine::GameObject* go) {
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string("?");
    }
    // Accepts a null root, so calls can be nested. Hidden children are found as well, which lets
    // the tests check that a panel is there but switched off.
    static engine::GameObject* Child(engine::GameObject* root, const char* name) {
        return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
    }
    // The start button among the screen's own children (the rows have theirs too).
    static engine::GameObject* StartButton(engine::GameObject* screen) {
        // Looks at direct children only; a search through all levels could stop at the button of a
        // fixture row. A null screen ends the loop at once and gives null.
        for (int i = 0; screen && i < screen->transform()->childCount(); ++i) {
            auto* go = screen->transform()->GetChild(i)->gameObject();
            if (go->name == "StartTournamentMatchButton") return go;
        }
        return nullptr;
    }
    // Relies on the callback running before EventAsync returns, since the lambda writes into a
    // local string. If nobody answers, the name stays empty.
    static std::string Name(int team) {
        std::string n;
        EventAsync(
            GameEvents::Data::TeamInfo::GetTeamName(team, [&n](const std::string& v) { n = v; }));
        return n;
    }
    static std::string Upper(std::string s) {
        // std::toupper is undefined for negative values, which a plain char can hold for bytes
        // outside ASCII, hence the cast to unsigned char first.
        for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    std::shared_ptr<TournamentData> tournament = std::make_shared<TournamentData>();
    // The defaults describe a league stage seen by team 5; the knock-out and play-off tests
    // overwrite what they need before showing the screen.
    TournamentStage stage = TournamentStage::Leagues;
    std::vector<std::shared_ptr<LeagueInfo>> fixtures;
    std::vector<std::shared_ptr<MatchResult>> results;
    std::vector<int16_t> quarters, semis, finals;
    int16_t user = 5;
};

// The play-off layout: one row per fixture of the user's team with its match label, and the
// list moved so that the fixture to play is in view.
TEST_F(TournamentShotTest, PlayOffFixturesAreLabelledAndTheListMovesToTheOneToPlay) {
    // This stage type is what selects the play-off layout, with its own list and headings, in
    // place of the standard fixtures panel.
    tournament->QuarterFinals = TournamentStageType::Playoffs_Knockout;
    const int other[] = {1, 2, 3, 4, 6, 7, 8};
    for (int n = 1; n <= 14; ++n) {
        const bool mine = n == 2 || n == 5 || n == 7 || n == 9 || n == 12 || n == 13 || n == 14;
        // Team 5 is not in the other list, so it appears in its own seven fixtures alone. The
        // second side stands three places further on, modulo 7, so no team meets itself: for n 2
        // it is other[5], team 7. Fixtures 1 to 8 are complete, and 9, the user's, is the first
        // one open.
        Fixture(mine ? 5 : other[n % 7], other[(n + 3) % 7], n <= 9 && n != 9);
    }
    // The opponents repeat the pairing worked out above: n 2 gives other[5], n 5 gives other[8 %
    // 7] = other[1], and n 7 gives other[10 % 7] = other[3].
    Result(5, 40, other[5], 31);  // 2nd Match won
    Result(other[1], 44, 5, 20);  // 5th Match lost
    Result(5, 30, other[3], 30);  // 7th Match drawn
    Show(MenuScreenID::FixturesPanel);
    Shot("menu_fixtures_playoffs.png");
    auto* screen = engine::UITestDriver::Find("FixturesPanel");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Child(screen, "IPLFixturesPanel")->activeSelf());
    EXPECT_FALSE(Child(screen, "TournamentFixturesPanel")->activeSelf());
    EXPECT_FALSE(Child(screen, "KnockOutStage")->activeSelf());
    EXPECT_EQ(TextOf(Child(screen, "Heading")), "ZIV FIXTURES");
    auto* content = Child(screen, "IPLFixturesContent");
    ASSERT_EQ(content->transform()->childCount(), 7);
    struct Row {
        const char* name;
        const char* label;
        const char* state;
    } rows[] = {{"2", "2nd Match", "WON"},        {"5", "5th Match", "LOST"},
                {"7", "7th Match", "DRAW"},       {"9", "9th Match", "PLAY"},
                {"12", "12th Match", "UPCOMING"}, {"13", "13th Match", "UPCOMING"},
                {"14", "14th Match", "UPCOMING"}};
    for (int i = 0; i < 7; ++i) {
        auto* row = content->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(row->name, rows[i].name);
        EXPECT_EQ(TextOf(Child(row, "MatchStatus")), rows[i].label);
        auto* start = Child(row, "StartTournamentMatchButton");
        EXPECT_EQ(TextOf(start), rows[i].state);
        EXPECT_EQ(start->GetComponent<engine::Button>()->interactable(), i == 3);
        // A row's name is the fixture's place counted from 1, so row "9" belongs to fixtures[8].
        EXPECT_EQ(TextOf(Child(row, "TeamName1")),
                  Name(fixtures[std::stoul(rows[i].name) - 1]->team1));
    }
    auto* play = static_cast<engine::RectTransform*>(content->transform()->GetChild(3));
    const float h = play->rect().height;
    // The list is moved up by the row's depth less one and a half row heights, which leaves some
    // of the row before it in view. With rows 60 high and the row at y -210, the list stands at
    // -(60 + 30 - 210) = 120.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y,
                    -(h + 0.5f * h + play->localPosition().y));
    EXPECT_GT(content->transform()->localPosition().y, 100.0f) << "moved up to the fourth row";

    // Without energy the start offers energy and neither takes nor starts anything.
    if (Stat(UserStats::Energy) > 0)
        EventAsync(GameEvents::UpdateEnergyEvent(-Stat(UserStats::Energy)));
    ASSERT_EQ(Stat(UserStats::Energy), 0);
    // Answers that no reward video can be had, so the pop-up is expected to offer buying energy.
    Listen<GameEvents::IsRewardVideoAdAvailableEvent>(
        [](GameEvents::IsRewardVideoAdAvailableEvent& e) { e.callback(false); });
    clicks.clear();
    popups.clear();
    Child(play->gameObject(), "StartTournamentMatchButton")
        ->GetComponent<engine::Button>()
        ->Press();
    Frame(5);
    for (auto& c : clicks) EXPECT_NE(c.buttonName, "HasEnergy");
    // Must stop the test when no pop-up came, because back() on an empty vector is undefined. The
    // fixture records a pop-up as its title and message joined by a bar.
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back(), "Not Enough Energy|Would you like to buy Energy ?");
    EXPECT_EQ(Stat(UserStats::Energy), 0);

    // Every fixture complete: nothing to play, the list stays where the layout puts it.
    for (auto& f : fixtures) f->isComplete = true;
    Show(MenuScreenID::MainMenu);
    // The earlier visit left the list more than 100 up. It is put back to zero while the screen is
    // hidden, so that any move at the next visit shows in the last check.
    content->transform()->SetLocalPosition({0, 0, 0});
    Show(MenuScreenID::FixturesPanel);
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        auto* b =
            Child(content->transform()->GetChild(i)->gameObject(), "StartTournamentMatchButton");
        EXPECT_NE(TextOf(b), "PLAY");
        EXPECT_FALSE(b->GetComponent<engine::Button>()->interactable());
    }
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 0.0f);
}

// A knock-out stage of the standard layout: the bracket with its seven boxes and three
// connectors, rebuilt (not doubled) at the next visit, and the match started from the screen's
// own button.
TEST_F(TournamentShotTest, AKnockOutStageShowsTheBracketAndStartsFromTheScreensButton) {
    tournament->ID = 1;
    stage = TournamentStage::SemiFinals;
    // Neighbours in a list form a pairing: box i holds entries 2i and 2i + 1. The quarter-finals
    // are thus 1-8, 4-5, 2-7 and 3-6, and the semi-finals 1-4 and 2-3.
    quarters = {1, 8, 4, 5, 2, 7, 3, 6};
    semis = {1, 4, 2, 3};
    Fixture(1, 4, false);
    Fixture(2, 3, false);
    user = 1;
    // Leaves exactly one energy, enough for the single start at the end, which must bring it to
    // zero.
    EventAsync(GameEvents::UpdateEnergyEvent(1 - Stat(UserStats::Energy)));
    for (int visit = 0; visit < 2; ++visit) {
        Show(MenuScreenID::FixturesPanel);
        if (visit == 0) Shot("menu_knockouts.png");
        auto* screen = engine::UITestDriver::Find("FixturesPanel");
        ASSERT_NE(screen, nullptr);
        auto* ko = Child(screen, "KnockOutStage");
        ASSERT_TRUE(ko->activeSelf());
        EXPECT_FALSE(Child(screen, "TournamentFixturesPanel")->activeSelf());
        EXPECT_EQ(TextOf(Child(screen, "Heading")), "KNOCKOUTS");
        EXPECT_FALSE(Child(screen, "PointsTable")->activeSelf());
        EXPECT_EQ(Child(screen, "Next"), nullptr);
        auto* start = StartButton(screen);
        ASSERT_NE(start, nullptr) << "the screen's own start button";
        EXPECT_TRUE(start->activeSelf());
        EXPECT_EQ(TextOf(start), "START MATCH");
        // Four, two and one make the seven boxes. The counts are checked on both visits, because a
        // bracket built again without clearing the old one would double them.
        EXPECT_EQ(Child(ko, "QuarterFinals")->transform()->childCount(), 4) << "visit " << visit;
        EXPECT_EQ(Child(ko, "SemiFinals")->transform()->childCount(), 2);
        EXPECT_EQ(Child(ko, "Finals")->transform()->childCount(), 1);
        // Twelve lines for three connectors means four lines to a connector.
        EXPECT_EQ(Child(ko, "LinesParent")->transform()->childCount(), 12) << "three connectors";
        auto box = [&](const char* stageName, int i, const char* side) {
            return TextOf(
                Child(Child(ko, stageName)->transform()->GetChild(i)->gameObject(), side));
        };
        EXPECT_EQ(box("QuarterFinals", 0, "TeamA"), Upper(Name(1)));
        // Box 3 takes entries 6 and 7 of the list, so its second side is quarters[7], team 6.
        EXPECT_EQ(box("QuarterFinals", 3, "TeamB"), Upper(Name(6)));
        EXPECT_EQ(box("SemiFinals", 1, "TeamA"), Upper(Name(2)));
        // An empty text is wanted here, not the "?" of a missing one: the box and its label exist
        // before the finalists are known.
        EXPECT_EQ(box("Finals", 0, "TeamA"), "") << "the final's box waits for its teams";
        // Hides the screen after the first visit only, so that the second one stays open for the
        // checks and the press after the loop.
        if (visit == 0) Show(MenuScreenID::MainMenu);
    }
    // The vertical join of a pair stands upright between its two stubs.
    auto* lines = engine::UITestDriver::Find("LinesParent");
    // In the first connector the two stubs come first and the join is its third line, hence index
    // 2.
    EXPECT_NEAR(lines->transform()->GetChild(2)->localEulerAngles().z, 90.0f, 0.5f);

    auto* start =
        StartButton(engine::UITestDriver::Find("FixturesPanel"))->GetComponent<engine::Button>();
    ASSERT_NE(start, nullptr);
    clicks.clear();
    start->Press();
    Frame(5);
    bool started = false;
    for (auto& c : clicks) started |= c.buttonName == "HasEnergy";
    EXPECT_TRUE(started);
    EXPECT_EQ(Stat(UserStats::Energy), 0);
    EXPECT_FALSE(start->interactable());
    EXPECT_EQ(start->gameObject()->name, "StartTournamentMatchButton");
}

TEST_F(TournamentShotTest, TheFinalPlacesAllFourteenTeamsInTheBracket) {
    tournament->ID = 1;
    stage = TournamentStage::Finals;
    // The three lists have 8, 4 and 2 places, fourteen together. The check is on the last box,
    // whose sides must follow the order of finals: team 4 first, then team 2.
    quarters = {1, 8, 4, 5, 2, 7, 3, 6};
    semis = {1, 4, 2, 3};
    finals = {4, 2};
    Fixture(4, 2, false);
    user = 2;
    Show(MenuScreenID::FixturesPanel);
    auto* ko = engine::UITestDriver::Find("KnockOutStage");
    ASSERT_NE(ko, nullptr);
    auto* final = Child(ko, "Finals")->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(TextOf(Child(final, "TeamA")), Upper(Name(4)));
    EXPECT_EQ(TextOf(Child(final, "TeamB")), Upper(Name(2)));
}

// The play-off bracket: named slots, both names of a pairing in its first slot's text; a list
// with an odd count leaves its last pairing without a second name.
TEST_F(TournamentShotTest, ThePlayOffBracketFillsItsNamedSlots) {
    tournament->QuarterFinals = TournamentStageType::Playoffs_Knockout;
    stage = TournamentStage::Finals;
    // A slot's number is the place of its pairing's first team in the list, so the second
    // quarter-final pairing, 52 and 53, goes into Q2 and there is no check of a Q1.
    quarters = {50, 51, 52, 53};
    semis = {51, 52};
    finals = {50};
    Fixture(50, 51, false);
    user = 50;
    Show(MenuScreenID::FixturesPanel);
    Shot("menu_knockouts_playoffs.png");
    auto* screen = engine::UITestDriver::Find("FixturesPanel");
    EXPECT_EQ(TextOf(Child(screen, "Heading")), "ZIV PLAYOFFS");
    auto* ko = Child(screen, "KnockOutStage");
    EXPECT_TRUE(Child(ko, "IPLPanel")->activeSelf());
    EXPECT_FALSE(Child(ko, "WorldCupPanel")->activeSelf());
    auto slot = [&](const char* name) {
        return Child(ko, name)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(slot("IPLQ0Text"), Name(50) + "\n\n VS \n\n" + Name(51));
    EXPECT_EQ(slot("IPLQ2Text"), Name(52) + "\n\n VS \n\n" + Name(53));
    EXPECT_EQ(slot("IPLE0Text"), Name(51) + "\n\n VS \n\n" + Name(52));
    // With one finalist the separator is still written and nothing follows it, so the text ends
    // after the last line break.
    EXPECT_EQ(slot("IPLF0Text"), Name(50) + "\n\n VS \n\n");
    EXPECT_EQ(Child(ko, "LinesParent")->transform()->childCount(), 0) << "no connectors";
}

// The tournament list with the fee of each card, the entry-fee pop-up refusing short coins, and
// the offer to continue a stored tournament.
TEST_F(MenuShotTest, TournamentListShowsFeesAndItsTwoPopUps) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    using namespace GameEvents::TournamentEvents;
    std::vector<std::shared_ptr<TournamentSynopsis>> list;
    // The second string holds the description and then the terms of entry, separated by commas.
    // The cards turn "Unlocked" into a free entry, COINS=300 with VIDEO into a choice of the two,
    // and COINS=400 alone into a plain price.
    const std::pair<const char*, const char*> defs[] = {
        {"Grand Championship", "Ten nations in two pools.,Unlocked"},
        {"Continental Cup", "Eight nations,COINS=300,VIDEO"},
        {"Eastern Shield", "Five eastern sides,COINS=200"},
        {"Franchise League", "Eight city franchises,COINS=500,VIDEO"},
        {"Coastal Bash", "Eight coastal clubs,COINS=400"},
        {"Frontier Trophy", "Four pools of two,COINS=600,VIDEO"}};
    for (const auto& [title, meta] : defs) {
        auto t = std::make_shared<TournamentSynopsis>();
        // The size is read before the entry is added, so the ids run from 1 to 6. The cards are
        // later pressed by these ids.
        t->ID = static_cast<int16_t>(list.size() + 1);
        t->Title = title;
        t->metaData = meta;
        list.push_back(t);
    }
    // Captured by reference in the listener below, so setting it to true later in the test changes
    // the answer from then on, and for tournament 1 alone.
    bool saved = false;
    Listen<GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent>(
        [&](GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent& e) {
            e.callback(&list);
        });
    Listen<IsLastTournamentExistsEvent>(
        [&](IsLastTournamentExistsEvent& e) { e.callback(saved && e.tournamentID == 1); });
    Frame();
    ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
    Frame(5);
    // 350 coins cover the 300 of the second tournament but not the 500 of the fourth, whose
    // purchase must therefore be refused.
    SetStat(UserStats::Coins, 350);
    if (Stat(UserStats::Energy) != 4)
        EventAsync(GameEvents::UpdateEnergyEvent(4 - Stat(UserStats::Energy)));
    EventAsync(GameEvents::UIScreenEvent(static_cast<int>(MenuScreenID::TournamentSelection),
                                         UIScreenEventType::Switch));
    Frame(40);
    Shot("menu_tournament_list.png");
    auto* parent = engine::UITestDriver::Find("TournamentLeaguesParent");
    ASSERT_NE(parent, nullptr);
    // Six cards in two rows, three to a row: slot 1 of row 1 is the fifth tournament, the one
    // costing 400.
    ASSERT_EQ(parent->transform()->childCount(), 2);
    auto fee = [&](int row, int slot) {
        auto* go = Utils::FindChildGameObject(parent->transform()->GetChild(row)->GetChild(slot),
                                              "EntryFee", true);
        return go->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(fee(0, 0), "FREE ENTRY");
    EXPECT_EQ(fee(0, 1), "ENTRY 300 COINS OR A VIDEO");
    EXPECT_EQ(fee(1, 1), "ENTRY 400 COINS");
    auto* bar = engine::UITestDriver::Find("TournamentSelection");
    auto balance = [&](const char* name) {
        return Utils::FindChildGameObject(bar->transform(), name, true)
            ->GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(balance("CoinsValue"), "350");
    EXPECT_EQ(balance("EnergyValue"), "4/5");

    // Cards are found by tournament id. A failed ASSERT in here leaves the lambda only, and the
    // test goes on with its next line.
    auto press = [&](const char* name) {
        auto* go = Utils::FindChildGameObject(parent->transform(), name, true);
        ASSERT_NE(go, nullptr);
        go->GetComponent<engine::Button>()->Press();
        Frame(20);
    };
    press("4");
    Shot("menu_tournament_fee.png");
    auto* popup = engine::UITestDriver::Find("EntryFeePopUP");
    ASSERT_NE(popup, nullptr);
    auto* buy = Utils::FindChildGameObject(popup->transform(), "BuyCoins", true);
    EXPECT_FALSE(buy->GetComponent<engine::Button>()->interactable()) << "350 coins of 500";
    // The fee pop-up is closed before the next card is pressed, so that the picture taken after it
    // shows the offer to continue without the fee pop-up.
    auto* close = Utils::FindChildGameObject(popup->transform(), "CloseButton", true);
    close->GetComponent<engine::Button>()->Press();
    Frame(10);
    saved = true;
    press("1");
    Shot("menu_tournament_continue.png");
    EXPECT_NE(engine::UITestDriver::Find("TornamentMatchPopUP"), nullptr);
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The store, its pop-ups, the lock overlay, the custom-team editor and the squad panel, each
// kept as a picture; the checks look at what a player would: labels drawn, nothing empty.
class StoreShotTest : public MenuShotTest {
protected:
    // The initialisation event goes out before the menu is loaded, so the store already exists
    // when the menu's screens are built.
    void Load() {
        engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
        PastTheTutorial();
        Frame();
        EventAsync(GameEvents::DataInitializationDoneEvent{});  // the store is made
        Frame();
        ASSERT_NE(LoadUI("UI Prefabs/MenuUI"), nullptr);
        Frame(5);
    }
    // Runs no frames, unlike the helper of the same name in the tournament fixture, so each caller
    // adds as many as its screen needs, from 20 for the store to 180 for the team editor.
    void Show(MenuScreenID id) {
        EventAsync(GameEvents::UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
    }
    // Turns the corners into a rectangle whose y is the top edge and whose height is positive, the
    // form that Count expects.
    static engine::Rect RectOf(engine::GameObject* go) {
        auto c = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
        const float top = std::min(c[0].y, c[2].y);
        return engine::Rect{c[0].x, top, c[2].x - c[0].x, std::fabs(c[2].y - c[0].y)};
    }
    int CountIn(engine::GameObject* go, engine::Color32 c, int tol = 24) const {
        const auto r = RectOf(go);
        return Count(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                     static_cast<int>(r.height), c, tol);
    }
    // The store's loading panel stays for 1.5 s of real time.
    Pavilo::StoreUI* OpenStore() {
        EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
            {GameSettingType::GoToMenuUIScreenDirectly, 3},
            {GameSettingType::GoToMenuUIScreenDirectlySubPanel, 1}}));
        Show(MenuScreenID::Store);
        Frame(20);
        auto* s = engine::FindObjectOfType<Pavilo::StoreUI>(true);
        // Frames alone do not make real time pass, so the loop sleeps between them. Its 500 rounds
        // of 5 ms allow at least 2.5 s, which is more than the panel needs, and they also end the
        // wait should the panel never close. A missing screen skips the loop, and the null goes
        // back for the caller to check.
        for (int i = 0; s && s->loadingPanel && s->loadingPanel->activeSelf() && i < 500; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frame();
        }
        Frame(10);
        return s;
    }
    static constexpr engine::Color32 kCream{244, 243, 230, 255};
    static constexpr engine::Color32 kGold{232, 185, 35, 255};
};

TEST_F(StoreShotTest, EveryStoreTabShowsItsLabelAndItsCards) {
    Load();
    SetStat(UserStats::Coins, 250);
    auto* s = OpenStore();
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->categoryToggleBtn.empty());
    // Walks through the store's own pairs of tab and container, so a newly added tab is checked
    // without a change here.
    for (auto& [tab, container] : s->categoryToggleBtn) {
        auto* label = Utils::FindChildGameObject(tab->transform(), "categoryName", true);
        const std::string name = label->GetComponent<engine::Text>()->text();
        SCOPED_TRACE(name);
        tab->SetIsOn(true);
        Frame(10);
        std::string file = name;
        // Makes a file name from the label: blanks become underscores, letters become small and a
        // hyphen stays, so POWER-UPS is kept as store_tab_power-ups.png.
        for (auto& ch : file) ch = ch == ' ' ? '_' : static_cast<char>(std::tolower(ch));
        Shot("store_tab_" + file + ".png");
        // The tab's label is drawn inside the tab, within the screen.
        const auto r = RectOf(tab->gameObject());
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.x + r.width, 1280.0f) << "the tab row runs off the screen";
        // Cream and gold are added together, so the check does not depend on which of the two a
        // tab uses.
        EXPECT_GT(CountIn(tab->gameObject(), kCream, 40) + CountIn(tab->gameObject(), kGold, 40),
                  30)
            << "no label pixels";
        // Every tab shows its cards: cream faces inside the container.
        int cards = 0;
        auto* content = Utils::FindChildGameObject(container->transform(), "Content", true);
        for (int i = 0; content && i < content->transform()->childCount(); ++i)
            cards += content->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        // Cards, or the words that say there are none.
        if (cards) {
            // The narrow tolerance of 8 keeps to the flat cream of the card faces, and 20000
            // pixels is far more than lettering in that colour would give.
            EXPECT_GT(CountIn(container, kCream, 8), 20000) << "no card faces drawn";
            // The first card's name is inside the panel, not cut off above it.
            auto* first = content->transform()->GetChild(0)->gameObject();
            auto* title = Utils::FindChildGameObject(first->transform(), "itemName", true);
            ASSERT_NE(title, nullptr);
            const auto t = RectOf(title), panel = RectOf(container);
            // One pixel of slack allows for rounding. A name that starts higher than that lies
            // above the panel's top edge and would be cut off.
            EXPECT_GE(t.y, panel.y - 1) << "the card's name is clipped";
            EXPECT_GT(CountIn(title, {30, 30, 30, 255}, 40), 30) << "no card name drawn";
        } else {
            auto* hint = engine::UITestDriver::Find("EmptyTabText");
            ASSERT_NE(hint, nullptr) << "an empty tab without a word";
            EXPECT_GT(CountIn(hint, {138, 143, 140, 255}, 30), 300);
        }
    }
}

// The tabs whose items are not sold in the store say so in their own words, and a tab's label
// stays drawn when another such tab is chosen.
TEST_F(StoreShotTest, TabsWithoutCardsSaySoAndKeepTheirLabels) {
    Load();
    auto* s = OpenStore();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->mainStoreTabsParent);
    auto tab = [&](const char* name) {
        auto* go = Utils::FindChildGameObject(s->mainStoreTabsParent->transform(), name, false);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    };
    auto hintText = [] {
        auto* hint = engine::UITestDriver::Find("EmptyTabText");
        return hint ? hint->GetComponent<engine::Text>()->text() : std::string("(hidden)");
    };
    auto* players = tab("Players");
    auto* powerUps = tab("Power-ups");
    auto* modes = tab("Modes");
    ASSERT_TRUE(players && powerUps && modes);
    players->SetIsOn(true);
    Frame(10);
    EXPECT_EQ(hintText(), "Nothing to buy here yet. Players are signed in My Team.");
    powerUps->SetIsOn(true);
    Frame(10);
    Shot("store_tab_power-ups.png");
    EXPECT_EQ(hintText(), "Nothing to buy here yet.");
    modes->SetIsOn(true);
    Frame(10);
    Shot("store_tab_modes.png");
    EXPECT_EQ(hintText(), "Nothing to buy here yet.");
    // Looked at after Modes was chosen, so this is the label of a tab that was left again, drawn
    // in cream. The chosen tab next to it must have dark lettering.
    EXPECT_GT(CountIn(powerUps->gameObject(), kCream, 40), 30) << "the POWER-UPS label vanished";
    EXPECT_GT(CountIn(modes->gameObject(), {27, 27, 27, 255}, 30), 30) << "no dark label on gold";
    // Back to a tab with cards: the words go.
    tab("Bats")->SetIsOn(true);
    Frame(10);
    // The hint text helper gives this word when Find returns nothing, which is how a hidden hint
    // shows itself here.
    EXPECT_EQ(hintText(), "(hidden)");
}

TEST_F(StoreShotTest, CardConfirmationAndTheInsufficientCoinsRefusal) {
    Load();
    std::vector<GameEvents::UIPopUP::UIPopUPEvent> asked;
    int owner = 0;  // the fixture's own pop-up listener has the fixture's owner
    EventManager::Instance().AddListener<GameEvents::UIPopUP::UIPopUPEvent>(
        EventManager::EventDelegate<GameEvents::UIPopUP::UIPopUPEvent>::Bind(
            &owner, [&](GameEvents::UIPopUP::UIPopUPEvent& e) { asked.push_back(e); }));
    // 1000 coins pay for bat 101 at 400, while bat 104 must be refused with the same balance.
    SetStat(UserStats::Coins, 1000);
    ASSERT_NE(OpenStore(), nullptr);
    struct Case {
        const char* bat;
        const char* shot;
        const char* title;
        const char* message;
    };
    // The confirmation names the item and its price.
    for (const Case c : {Case{"101", "store_card_popup.png", "ASHGROVE STRIKER",
                              "CONFIRM YOUR PURCHASE !\n400 COINS"},
                         Case{"104", "store_insufficient_coins.png", "", "Insufficient Coins"}}) {
        SCOPED_TRACE(c.bat);
        auto* card = engine::UITestDriver::Find(c.bat);
        ASSERT_NE(card, nullptr);
        Utils::FindChildGameObject(card->transform(), "BuyCoinsBtn", true)
            ->GetComponent<engine::Button>()
            ->Press();
        Frame(40);
        Shot(c.shot);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().title, c.title);
        EXPECT_EQ(asked.back().message, c.message);
        // The dialog is drawn in the middle with its text.
        EXPECT_GT(Count(340, 200, 600, 60, kCream), 600 * 60 / 3) << "no dialog";
        EXPECT_GT(Count(320, 160, 640, 400, {30, 30, 30, 255}, 40), 100) << "no dialog text";
        // A pop-up with a yes action asks a question and is answered with No, so nothing is bought
        // and the balance is still 1000 for the second case. One without it is a plain notice,
        // closed with Ok. Close is the fallback for both.
        auto* close = engine::UITestDriver::Find(asked.back().yesEvent ? "No" : "Ok");
        if (!close) close = engine::UITestDriver::Find("Close");
        if (close) close->GetComponent<engine::Button>()->Press();
        Frame(40);
    }
}

TEST_F(StoreShotTest, LockedOversShowTheLockAndTheirOffers) {
    Load();
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::Exibition)}}));
    Show(MenuScreenID::TeamSelection);
    Frame(60);
    Shot("menu_overs_locks.png");
    auto* row = engine::UITestDriver::Find("OversContent");
    ASSERT_NE(row, nullptr);
    // The entries of this row are named after their number of overs.
    auto* twenty = Utils::FindChildGameObject(row->transform(), "20", false);
    ASSERT_NE(twenty, nullptr);
    for (const char* n : {"LockImage", "BuyButton", "WatchVideo"}) {
        auto* part = Utils::FindChildGameObject(twenty->transform(), n, true);
        ASSERT_NE(part, nullptr) << n;
        EXPECT_TRUE(part->activeInHierarchy()) << n;
    }
    // The lock's gold label and the offers' labels are readable inside the entry.
    EXPECT_GT(CountIn(twenty, kGold, 40), 20) << "no LOCKED label";
    EXPECT_GT(CountIn(twenty, kCream, 40), 20) << "no offer labels";
}

TEST_F(StoreShotTest, CustomTeamEditorShowsSquadListCountersAndName) {
    Load();
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::RealTimeMultiplayer)}}));
    Show(MenuScreenID::MyTeam);
    Frame(180);  // past the 2 s countdown
    Shot("menu_my_team.png");
    auto* squad = engine::UITestDriver::Find("TeamPlayers");
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->transform()->childCount(), 15);
    auto* list = engine::UITestDriver::Find("AvailablePlayers");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->transform()->childCount(), 0);
    // Names are drawn in both lists, and the counters and the team name are readable.
    EXPECT_GT(CountIn(engine::UITestDriver::Find("TeamPlayersScroll"), kCream, 40), 2000);
    EXPECT_GT(CountIn(engine::UITestDriver::Find("AllPlayersScroll"), kCream, 40), 2000);
    // These are the three counters. A missing one would leave its place without the 40 cream
    // pixels asked for.
    for (const char* n : {"Batsmen", "Bowler", "AllRounder"})
        EXPECT_GT(CountIn(engine::UITestDriver::Find(n), kCream, 40), 40) << n;
    EXPECT_GT(CountIn(engine::UITestDriver::Find("InputField"), {30, 30, 30, 255}, 40), 40)
        << "no team name";
}

// A card carried over the strip below the squad: the floating card and the list scrolled on.
TEST_F(StoreShotTest, CustomTeamEditorScrollsTheSquadWhileACardIsCarried) {
    Load();
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::RealTimeMultiplayer)}}));
    Show(MenuScreenID::MyTeam);
    Frame(180);
    auto* squad = engine::UITestDriver::Find("TeamPlayers");
    ASSERT_NE(squad, nullptr);
    // The hold is sent as an event at the middle of the ninth card, which picks the card up
    // without a real pointer. The scroll strip is tried only after that, while the card is being
    // carried.
    GameEvents::HoldTapEvent hold;
    const auto p =
        engine::UITestDriver::ScreenCenter(squad->transform()->GetChild(8)->gameObject());
    hold.mousePosition = {p.x, p.y, 0};
    EventAsync(hold);
    Frame(2);
    auto* strip = engine::UITestDriver::Find("ScrollDownZone")->GetComponent<AutoSmoothScroll>();
    ASSERT_NE(strip, nullptr);
    const float before = strip->currentScrollBar->value();
    engine::PointerEventData pointer;
    // The strip's handler is called directly with an empty pointer record. From then on the list
    // must move by itself, frame by frame, until the exit call below.
    strip->OnPointerEnter(pointer);
    Frame(40);
    Shot("menu_my_team_drag_scroll.png");
    // The scroll bar's value falls as the list runs downwards. More than 0.3 within 40 frames
    // shows steady movement and not a single small step.
    EXPECT_LT(strip->currentScrollBar->value(), before - 0.3f);
    strip->OnPointerExit(pointer);
}

TEST_F(StoreShotTest, CustomisationScreenOpensFromTeamSelection) {
    Load();
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::Exibition)}}));
    Show(MenuScreenID::TeamSelection);
    Frame(40);
    // Clicks by name through the test driver in both directions, so the way there and the way back
    // are tested as a player would take them, with no screen event sent from the test.
    ASSERT_TRUE(engine::UITestDriver::Click("Customize"));
    Frame(40);
    Shot("menu_customisation.png");
    auto* screen = engine::UITestDriver::Find("TeamCustomization");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeInHierarchy());
    ASSERT_TRUE(engine::UITestDriver::Click("Back"));
    Frame(40);
    EXPECT_TRUE(engine::UITestDriver::Find("TeamSelection")->activeInHierarchy());
}

TEST_F(StoreShotTest, ProfileShowsTheCustomSquadPanel) {
    Load();
    Show(MenuScreenID::PlayerProfile);
    Frame(40);
    Shot("menu_profile_squad.png");
    auto* panel = engine::UITestDriver::Find("TeamPlayersPanel");
    ASSERT_NE(panel, nullptr);
    auto* rows = engine::UITestDriver::Find("TeamPlayerContent");
    ASSERT_NE(rows, nullptr);
    int shown = 0;
    // Rows that are switched off are not counted, so the 15 are the players actually shown.
    for (int i = 0; i < rows->transform()->childCount(); ++i)
        shown += rows->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 15);
    const auto r = RectOf(panel);
    // The lowest 96 of the 720 pixel rows are kept for the sign-out row, so the panel has to end
    // at 624 or above.
    EXPECT_LE(r.y + r.height, 720.0f - 96.0f) << "the panel runs into the sign-out row";
    EXPECT_GT(CountIn(rows, kCream, 40), 1500) << "no player names";
}

}  // namespace cricket::uitest
