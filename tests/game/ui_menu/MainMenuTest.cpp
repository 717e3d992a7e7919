// The main menu over the authored layout and the real profile: level bar and level-up pop-up,
// first-launch window, mode writes, quick play behind the energy check, quit prompt.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/EnergyManager.h"
#include "game/content/RewardInfo.h"
#include "game/content/TimeUtils.h"
#include "game/core/Utils.h"
#include "game/events/NetworkEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/social/GPGSUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Tests open the menu with OpenMenu, change the profile or press a button, run some frames, then
// read texts, settings, and the recorded clicks, pop-ups and scenes. Prefs that steer the start,
// such as the first-launch value, must be written before OpenMenu.
class MainMenuTest : public MenuTest {
protected:
    // Returns null if the layout does not load, which is why the tests assert on the result. The
    // frames after loading give the menu time to start and settle.
    engine::GameObject* OpenMenu() {
        Frame();  // the application controllers start first, as in the game
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(20);
        return ui;
    }
    Pavilo::MainMenuUI* Menu() { return Find<Pavilo::MainMenuUI>("MainMenu"); }
    // A missing text gives a marker string, so the comparison fails readably.
    std::string TextOf(const std::string& name) {
        auto* t = Find<engine::Text>(name);
        return t ? t->text() : "<missing>";
    }
    engine::GameObject* ui = nullptr;
};

TEST(LevelCurve, ExperienceGivesLevelPointsAndWidth) {
    // Levels 1 and 2 are 100 points wide and each later one is 50 wider than the one before. So
    // 800 = 100 + 100 + 150 + 200 + 250 is exactly the start of level 6, which is 300 wide. Rows
    // sit on both sides of a threshold: 99 is still level 1, 100 is level 2 with 0 points.
    struct Case {
        int xp, level, inLevel, width;
    } cases[] = {{0, 1, 0, 100},    {99, 1, 99, 100}, {100, 2, 0, 100}, {200, 3, 0, 150},
                 {249, 3, 49, 150}, {350, 4, 0, 200}, {800, 6, 0, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        const auto p = LevelProgressFromXP(c.xp);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.xpInLevel, c.inLevel);
        EXPECT_EQ(p.width, c.width);
    }
}

TEST_F(MainMenuTest, LevelBarFollowsTheProfileAndLevelUpShowsOncePerLevel) {
    ASSERT_NE(OpenMenu(), nullptr);
    auto* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TextOf("LVL_Txt"), "1");
    EXPECT_EQ(TextOf("XP_txt"), "0/100");
    // The flag lets the search return the pop-up while it is inactive, as it is here.
    auto* popUp = engine::UITestDriver::Find("LevelPopUp", true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->activeSelf()) << "level 1 never opens the pop-up";

    // SetStat sets the total, not an increase. Levels 1 and 2 take 200 points, which leaves 49 of
    // the 150 in level 3. Level 2 is passed on the way, and the single pop-up names the level
    // reached.
    SetStat(UserStats::Experience, 249);  // a jump from level 1 to 3
    Frame(2);
    EXPECT_EQ(TextOf("LVL_Txt"), "3");
    EXPECT_EQ(TextOf("XP_txt"), "49/150");
    EXPECT_NEAR(Find<engine::Image>("LVL_BG")->fillAmount(), 49.0f / 150.0f, 1e-5f);
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_EQ(TextOf("LevelText"), "3");
    EXPECT_EQ(engine::Prefs::GetInt(Pavilo::MainMenuUI::kCurrentLevelKey), 3);

    ASSERT_TRUE(engine::UITestDriver::Click("OkBtn"));
    EXPECT_FALSE(popUp->activeSelf());
    // 300 - 200 = 100 points into the same level, so the bar moves but the stored level already
    // matches.
    SetStat(UserStats::Experience, 300);  // still level 3: no second pop-up
    Frame(2);
    EXPECT_EQ(TextOf("XP_txt"), "100/150");
    EXPECT_FALSE(popUp->activeSelf());
}

TEST_F(MainMenuTest, TitleBarShowsTheProfileBalance) {
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_EQ(TextOf("CoinsValue"), std::to_string(Stat(UserStats::Coins)));
    auto credit = std::make_shared<RewardValData>();
    // Rewards are added to the balance, so the credit is the difference to the wanted 740,
    // whatever the profile starts with.
    credit->Add(RewardType::SoftCurrency, 740 - Stat(UserStats::Coins));
    EventAsync(UserProfileRewardEvent(credit));
    Frame(60);
    EXPECT_EQ(TextOf("CoinsValue"), "740");
    // Energy updates are differences too; this one brings the balance to 3.
    EventAsync(UpdateEnergyEvent(3 - Stat(UserStats::Energy)));
    Frame(2);
    EXPECT_EQ(TextOf("EnergyValue"), "3/5");
}

TEST_F(MainMenuTest, ALevelThatOpensARoomSaysSo) {
    ASSERT_NE(OpenMenu(), nullptr);
    // The first room is never announced, as the lobby never locks it.
    std::vector<LobbyRoomData> rooms(3);
    // At level 3 the first room's minimum is met and the second room's level 2 has been passed,
    // yet no line is expected. At 350 points, level 4, the third room opens and is announced.
    rooms[0].minimumLevel = 3;
    rooms[1].minimumLevel = 2;
    rooms[2].minimumLevel = 4;
    Listen<NetworkEvents::GetRoomsInfo>([&](NetworkEvents::GetRoomsInfo& e) { e.callback(rooms); });
    auto* line = engine::UITestDriver::Find("UnlockedItemsText", true);
    ASSERT_NE(line, nullptr);
    struct Case {
        int xp;
        bool announced;
    } cases[] = {{250, false}, {100 + 250, true}};  // level 3, then level 4
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        // Hidden by hand before each case, so a line left over from the previous one cannot count
        // as a new announcement.
        line->SetActive(false);
        SetStat(UserStats::Experience, c.xp);
        Frame(2);
        EXPECT_EQ(line->activeSelf(), c.announced);
        if (c.announced) {
            EXPECT_EQ(line->GetComponentInChildren<engine::Text>(true)->text(),
                      Pavilo::MainMenuUI::kRoomUnlockedText);
        }
    }
}

TEST_F(MainMenuTest, QuitWaitsForTheInterstitialOrThreeSeconds) {
    // 2 is the value that later starts leave behind, so the sign-in window does not cover the menu
    // in this test.
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    std::vector<std::function<void(bool)>> interstitials;
    Listen<ShowInterstisialAdsEvent>(
        [&](ShowInterstisialAdsEvent& e) { interstitials.push_back(e.callback); });
    struct Case {
        bool answered;
        float quitsAfter;
    } cases[] = {{true, 0.5f}, {false, Pavilo::MainMenuUI::kForceQuitDelay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        // Clears the quit request of the previous row, which would otherwise end the wait at once.
        engine::Application::Reset();
        interstitials.clear();
        Menu()->onQuitPopUpYesBtn();
        EXPECT_TRUE(interstitials.empty()) << "the request is queued";
        Frame();
        ASSERT_EQ(interstitials.size(), 1u);
        EXPECT_FALSE(engine::Application::quitRequested()) << "not at once";
        float waited = 0;
        // The 5-second limit ends the loop if no quit ever comes. Time is counted unscaled, frame
        // by frame.
        while (!engine::Application::quitRequested() && waited < 5.0f) {
            // The answer is false, meaning that the menu quits once the interstitial has answered
            // at all, not only when it was shown. The other row never answers and relies on the
            // forced delay.
            if (c.answered && waited >= 0.5f) interstitials[0](false);
            Frame();
            waited += engine::Time::unscaledDeltaTime;
        }
        EXPECT_TRUE(engine::Application::quitRequested());
        // The tolerance covers the frames between the answer or the deadline and the quit request.
        EXPECT_NEAR(waited, c.quitsAfter, 0.1f);
    }
    // The request is global state and must not reach the next test.
    engine::Application::Reset();
}

// The menu's own achievement tracker posts the profile's five scores each time the games-service
// screen's leaderboards are opened.
TEST_F(MainMenuTest, OpeningTheLeaderboardsFromTheMenuPostsTheProfilesScores) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    PastTheTutorial();
    ASSERT_NE(OpenMenu(), nullptr);
    SetStat(UserStats::WicketsTaken, 14);
    SetStat(UserStats::FoursCount, 31);
    SetStat(UserStats::SixesCount, 6);
    SetStat(UserStats::TotalRuns, 412);
    // Victories are kept per mode but posted as one score: 3 from QuickPlay and 2 from TestMatch
    // give 5.
    const int won = static_cast<int>(UserStatsModeSpecific::TotalVictories);
    EventAsync(UserProfileGameModeEvent(won, 3, static_cast<int>(GameMode::QuickPlay), true));
    EventAsync(UserProfileGameModeEvent(won, 2, static_cast<int>(GameMode::TestMatch), true));
    std::vector<std::string> posted;
    using PluginEvents::Social::GPGS::PostToLeaderBoards;
    Listen<PostToLeaderBoards>([&](PostToLeaderBoards& e) {
        posted.push_back(e.leaderboardId + "=" + std::to_string(e.score));
    });
    // Insists that the button is active in the hierarchy, so a press stands for one the player
    // could make. The ASSERT leaves only this lambda, not the test.
    auto press = [this](engine::GameObject* holder, const std::string& name) {
        auto* go = holder ? Utils::FindChildGameObject(holder->transform(), name, true) : nullptr;
        ASSERT_TRUE(go && go->activeInHierarchy()) << name;
        go->GetComponent<engine::Button>()->Press();
        Frame(20);
    };
    press(Menu()->gameObject(), "GPGS");
    auto* screen = engine::FindObjectOfType<Pavilo::GPGSUI>(false);
    ASSERT_NE(screen, nullptr) << "the games-service screen is open";
    EXPECT_TRUE(posted.empty()) << "nothing is posted before the leaderboards are asked for";
    // The order counts too, since the lists are compared element by element.
    const std::vector<std::string> five = {"lb_wickets_taken=14", "lb_fours=31", "lb_sixes=6",
                                           "lb_total_runs=412", "lb_total_victories=5"};
    press(screen->gameObject(), "Leaderbords");
    EXPECT_EQ(posted, five);
    press(screen->gameObject(), "Achievements");
    EXPECT_EQ(posted, five) << "the achievements window posts nothing";
    // Emptied so that the second opening has to post all five again, not just what changed.
    posted.clear();
    press(screen->gameObject(), "Leaderbords");
    EXPECT_EQ(posted, five);
}

TEST_F(MainMenuTest, SignInWindowShowsOnTheFirstStartOnly) {
    ASSERT_NE(OpenMenu(), nullptr);
    auto* window = engine::UITestDriver::Find("FirstLoginWindow", true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt(Pavilo::MainMenuUI::kFirstLaunchKey), 1);
    ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
    Frame(3);
    EXPECT_FALSE(window->activeSelf());
    // Closing the window as a guest does not advance the value; only another start moves it from 1
    // to 2, where it stays.
    EXPECT_EQ(engine::Prefs::GetInt(Pavilo::MainMenuUI::kFirstLaunchKey), 1);
    // Later starts of the menu scene run the same start step.
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        // Called by hand to repeat the start step without reloading the layout.
        Menu()->Start();
        EXPECT_FALSE(window->activeSelf());
        EXPECT_EQ(engine::Prefs::GetInt(Pavilo::MainMenuUI::kFirstLaunchKey), 2);
    }
}

// A refused sign-in keeps the window for another try or the guest button, and says so.
TEST_F(MainMenuTest, SignInFromTheFirstWindowAnswersTheAttempt) {
    namespace FB = PluginEvents::Social::Facebook;
    bool accept = false;
    // Reports nobody as signed in, so the attempt depends on the Login answer alone.
    Listen<FB::IsLoggedIn>([](FB::IsLoggedIn& e) {
        if (e.callback) e.callback(false);
    });
    // `accept` is captured by reference, so each round below can change the answer without a new
    // listener.
    Listen<FB::Login>([&accept](FB::Login& e) {
        if (e.callback) e.callback(accept);
    });
    ASSERT_NE(OpenMenu(), nullptr);
    auto* window = engine::UITestDriver::Find("FirstLoginWindow", true);
    ASSERT_NE(window, nullptr);
    // The refusal has to come first: it leaves the window open for the second press, while an
    // accepted sign-in closes it.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "accepted" : "refused");
        accept = ok;
        popups.clear();
        ASSERT_TRUE(engine::UITestDriver::Click("FacebookLogin"));
        Frame(3);
        EXPECT_EQ(window->activeSelf(), !ok);
        EXPECT_EQ(popups, ok ? std::vector<std::string>{}
                             : std::vector<std::string>{std::string("SIGN IN|") +
                                                        Pavilo::MainMenuUI::kSignInFailedText});
    }
}

TEST_F(MainMenuTest, BackKeyAsksToQuitExceptOverTheSignInWindow) {
    // With 0 stored, the menu opens with the sign-in window showing, which the first press of the
    // key needs.
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 0);
    ASSERT_NE(OpenMenu(), nullptr);
    // Runs every action the menu supplies for the key, fetching them anew on each press.
    auto escape = [&] {
        for (auto& f : *Menu()->GetEscapeAction()) f();
    };
    escape();
    EXPECT_TRUE(popups.empty()) << "the sign-in window is shown";
    ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
    Frame(3);
    escape();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "Quit Game|Are You Sure You Want To Quit?");
}

TEST_F(MainMenuTest, FeedbackThatCannotOpenTellsThePlayer) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    // Stands in for the platform and reports that the page did not open.
    engine::Application::SetURLOpener([](const std::string&) { return false; });
    ASSERT_TRUE(engine::UITestDriver::Click("Feedback"));
    Frame(3);
    // The opener is global, so it is put back before the assertion that could end the test early.
    engine::Application::SetURLOpener(nullptr);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "ALERT|The feedback page could not be opened.");
}

TEST_F(MainMenuTest, ModeButtonsWriteTheirModeBeforeTheControllerRoutes) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    struct Case {
        const char* button;
        GameMode mode;
    } cases[] = {{"Exhibition", GameMode::Exibition},
                 {"TestMatch", GameMode::TestMatch},
                 {"Career", GameMode::CareerMode},
                 {"Tournament", GameMode::Tournament}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        clicks.clear();
        // Called directly, with no frame run before the checks, to show that the mode is written
        // at once while the click event is still waiting in the queue.
        Menu()->OnClick(Find<engine::Button>(c.button));
        EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(c.mode));
        EXPECT_TRUE(clicks.empty()) << "the press reaches the controller after the write";
        Frame();
        // The screen opened may publish its own toggles: the main menu's presses only.
        std::vector<std::string> menuClicks;
        for (auto& e : clicks)
            if (e.screenID == static_cast<int>(MenuScreenID::MainMenu))
                menuClicks.push_back(e.buttonName);
        EXPECT_EQ(menuClicks, std::vector<std::string>{c.button});
    }
}

TEST_F(MainMenuTest, QuickPlayTakesEnergyOrOffersIt) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    EventAsync(UpdateEnergyEvent(3));
    const int before = Stat(UserStats::Energy);
    // At least one point is needed, or the press would lead to the energy offer and not to a
    // match.
    ASSERT_GT(before, 0);
    ASSERT_TRUE(engine::UITestDriver::Click("QuickPlayWithEnergy"));
    Frame(3);
    EXPECT_EQ(Stat(UserStats::Energy), before - 1);
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::QuickPlay));
    EXPECT_EQ(Setting(GameSettingType::Overs), 5);
    EXPECT_EQ(Setting(GameSettingType::CurrentMatchEnergyRequired), 1);
    // Searches all recorded clicks, since the wanted one need not be first or alone.
    bool sawQuickPlay = false;
    for (auto& c : clicks) sawQuickPlay |= c.screenID == 1 && c.buttonName == "QuickPlay";
    EXPECT_TRUE(sawQuickPlay) << "the press reaches the controller as QuickPlay";
    auto* button = Find<engine::Button>("QuickPlayWithEnergy");
    ASSERT_NE(button, nullptr) << "the button keeps its name";
    EXPECT_FALSE(button->interactable());
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "Game");
}

TEST_F(MainMenuTest, QuickPlayWithoutEnergyConsumesNothing) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    // The last point was spent just now: nothing regenerates during the test.
    engine::Prefs::SetString(EnergyManager::kTimeStampKey,
                             EnergyManager::FormatTimeStamp(TimeUtils::DeviceUtcSeconds()));
    ASSERT_NE(OpenMenu(), nullptr);
    bool askedForVideo = false;
    // Only notes that the question was asked; it gives no answer.
    Listen<IsRewardVideoAdAvailableEvent>(
        [&](IsRewardVideoAdAvailableEvent&) { askedForVideo = true; });
    SetStat(UserStats::Energy, 0);
    EventAsync(UpdateEnergyEvent(-Stat(UserStats::Energy)));
    Frame();
    // The rest of the test means nothing unless the balance is really 0 before the press.
    ASSERT_EQ(Stat(UserStats::Energy), 0);
    ASSERT_TRUE(engine::UITestDriver::Click("QuickPlayWithEnergy"));
    Frame(5);
    EXPECT_EQ(Stat(UserStats::Energy), 0);
    EXPECT_TRUE(scenes.empty());
    EXPECT_TRUE(askedForVideo) << "the energy offer asks whether a video is ready";
}

TEST(QuickPlayTeams, DrawnFromTheAnsweredIndexesOnly) {
    engine::Debug::SetConsoleEnabled(false);
    // The lists have gaps, so an answer made from a position or a range would be caught. In {7, 7,
    // 100} the repeated 7 shows that the two teams must differ in value, not only in position.
    const std::vector<std::vector<int>> lists = {{1, 2, 50, 51}, {3, 9}, {7, 7, 100}};
    for (const auto& list : lists)
        for (int i = 0; i < 50; ++i) {
            // The draw is random, so it is repeated 50 times for each list.
            auto [a, b] = ControlLayer::MenuUIController::setRandomTeams(list);
            EXPECT_NE(a, b);
            EXPECT_NE(std::find(list.begin(), list.end(), a), list.end()) << a;
            EXPECT_NE(std::find(list.begin(), list.end(), b), list.end()) << b;
        }
    // With a single index no second team exists, so the pair repeats it; drawing until the two
    // differ would never end.
    EXPECT_EQ(ControlLayer::MenuUIController::setRandomTeams({4}), (std::pair{4, 4}));
}

}  // namespace cricket::uitest
