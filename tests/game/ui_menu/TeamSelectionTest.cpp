// Team selection over the authored menu layout, the real settings, profile and team data:
// carousels and the start rule, overs per mode with locks, stored choices, the energy-checked
// start, the saved test match and the tournament start.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/RewardInfo.h"
#include "game/content/TeamData.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/CircularScroll.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameEvents::InGameEvents::ClearSavedGame;
using GameEvents::InGameEvents::IsSavedGameAvailable;
using Pavilo::TeamSelectionUI;

// Drives the team selection screen inside the real menu UI. Each test opens the screen through
// Open, changes its state with the helpers, lets frames pass, and then reads the stored settings,
// the stats and the recorded scenes and clicks.
class TeamSelectionTest : public MenuTest {
protected:
    // The preference is written before Load, so it is already in place when the menu objects are
    // created.
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        Load();
    }
    // Safe to call repeatedly: once ui is set it returns at once, so the call in Open does not
    // build a second menu after the one in SetUp.
    void Load() {
        if (ui) return;
        Frame();  // the application controllers start first, as in the game
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
    }
    // Opens the screen for one mode and returns it. The mode is written before the switch event
    // because the overs list, the carousels and the options depend on it; in the other order the
    // screen would be shown for the previous mode. Callers assert that the result is not null.
    TeamSelectionUI* Open(GameMode mode) {
        Load();
        Write(GameSettingType::GameMode, static_cast<int>(mode));
        EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::TeamSelection),
                                 UIScreenEventType::Switch));
        Frame(20);
        return engine::FindObjectOfType<TeamSelectionUI>(true);
    }
    void Write(GameSettingType key, int value) {
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{key, value}}));
    }
    // Sets the highlight directly, without scrolling. A name that matches no item leaves the
    // earlier highlight in place, and a test that needs the start button to reflect the new pair
    // calls ToggleNextButton afterwards.
    static void Select(Presentation::CircularScroll* c, const std::string& name) {
        for (auto* i : c->items)
            if (i->gameObject()->name == name) c->currentHighlighted = i;
    }
    // Names of the active overs entries, in list order.
    std::vector<std::string> ActiveOvers(TeamSelectionUI* s) {
        // Entries of other modes stay in the container as inactive children, so the list has to be
        // filtered by the active flag; the child count alone would not tell the modes apart.
        std::vector<std::string> out;
        auto* t = s->oversScrollViewContent->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->activeSelf())
                out.push_back(t->GetChild(i)->gameObject()->name);
        return out;
    }
    // Null when there is no entry of that name or it carries no Toggle.
    engine::Toggle* OversEntry(TeamSelectionUI* s, const std::string& n) {
        auto* go = Utils::FindChildGameObject(s->oversScrollViewContent->transform(), n, true);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    }
    // The ASSERT leaves only this helper, not the calling test, so after a missing button the test
    // runs on with a recorded failure.
    void Press(const std::string& name) {
        auto* b = Find<engine::Button>(name);
        ASSERT_NE(b, nullptr) << name;
        b->Press();
    }
    // The energy event carries a change, not a total, so the difference to the current stat is
    // sent: to reach 0 from 3 it sends -3.
    void FillEnergy(int value) {
        EventAsync(UpdateEnergyEvent(value - Stat(UserStats::Energy)));
        Frame();
    }
    static engine::Text* HeaderCoins(TeamSelectionUI* s) {
        auto* go = Utils::FindChildGameObject(s->transform(), "CoinsValue", true);
        return go ? go->GetComponent<engine::Text>() : nullptr;
    }
    // Null until Load has built the menu; Load uses it as its "already done" mark.
    engine::GameObject* ui = nullptr;
};

TEST_F(TeamSelectionTest, CarouselsListTheTeamsAndTheStartNeedsTwoDifferentTeams) {
    auto* s = Open(GameMode::Exibition);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->teamACircularScroll, nullptr);
    ASSERT_NE(s->teamBCircularScroll, nullptr);
    // Eleven nations, A in reverse order, B in order.
    ASSERT_EQ(s->teamAScrollViewContent->transform()->childCount(), 11);
    ASSERT_EQ(s->teamBScrollViewContent->transform()->childCount(), 11);
    // Selection goes through the items of the scroll, so the children alone are not enough: each
    // of them must also be registered there.
    EXPECT_EQ(s->teamBCircularScroll->items.size(), 11u);
    EXPECT_TRUE(engine::UITestDriver::Find("MatchOptions", false)) << "exhibition options shown";

    // Looked up with inactive objects included, since the note is hidden in one of the two states
    // checked through this pointer.
    auto* note = engine::UITestDriver::Find("SameTeamNote", true);
    ASSERT_NE(note, nullptr);
    // Both carousels now highlight the item named "4"; the button and the note follow only when
    // ToggleNextButton is called.
    Select(s->teamACircularScroll, "4");
    Select(s->teamBCircularScroll, "4");
    s->ToggleNextButton();
    EXPECT_FALSE(s->nextButton->interactable());
    EXPECT_TRUE(note->activeSelf()) << "the dimmed start says why";
    Select(s->teamBCircularScroll, "7");
    s->ToggleNextButton();
    EXPECT_TRUE(s->nextButton->interactable());
    EXPECT_FALSE(note->activeSelf());
    // The items are named by team number, so the highlighted "4" and "7" read back as 4 and 7.
    EXPECT_EQ(TeamSelectionUI::SelectedTeam(s->teamACircularScroll), 4);
    EXPECT_EQ(TeamSelectionUI::SelectedTeam(s->teamBCircularScroll), 7);
}

TEST_F(TeamSelectionTest, OversFollowTheModeTheStoreAndTheStoredCount) {
    // One visit to the screen: the stored count is written and the items are unlocked before
    // opening, and chosen is the count expected to be on. For 50 with nothing unlocked, the list
    // order is 5, 10, 2, 3, 20, 50 and only 5 and 10 are free, so the last free one, 10, is taken.
    struct Case {
        GameMode mode;
        int stored;
        std::vector<int> unlockedItems;
        int chosen;
    } cases[] = {
        // A count the mode does not offer.
        {GameMode::TestMatch, 5, {}, 15},
        // Stored count locked: the last unlocked count in list order.
        {GameMode::Exibition, 50, {}, 10},
        // Stored count unlocked: it is the one chosen.
        {GameMode::Exibition, 5, {}, 5},
        {GameMode::Exibition, 20, {701}, 20},
        {GameMode::Exibition, 3, {700}, 3},
    };
    // The cases share one menu and one profile, so unlocks add up: item 701 from the fourth case
    // still holds in the fifth and in the check after the loop. The cases that need locked counts
    // therefore have to come first.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.stored));
        for (int id : c.unlockedItems) EventAsync(SetUserUnlockedItemEvent(id));
        Write(GameSettingType::Overs, c.stored);
        auto* s = Open(c.mode);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->numberOfOvers, c.chosen);
        auto* chosen = OversEntry(s, std::to_string(c.chosen));
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->isOn());
        // Leaving for the main menu makes the next Open a real change of screen, so the overs are
        // chosen again from the newly stored count.
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
        Frame(20);
    }
    // Locked counts cannot be chosen and show their purchase button.
    auto* s = Open(GameMode::Tournament);
    ASSERT_NE(s, nullptr);
    auto* fifty = OversEntry(s, "50");
    ASSERT_NE(fifty, nullptr);
    auto* gone = Utils::FindChildGameObject(fifty->transform(), "LockImage", true);
    // 701 was unlocked above: 50 is free now; 2 stays behind item 700 only after a purchase.
    EXPECT_TRUE(fifty->interactable());
    // The lock image must still exist and only be hidden; a missing one would otherwise be a null
    // access in the next line.
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->activeSelf());
}

TEST_F(TeamSelectionTest, ModeListsSwapTheOversEntries) {
    auto* s = Open(GameMode::Exibition);
    ASSERT_NE(s, nullptr);
    // The order is part of the check, because the fallback for a locked count takes the last
    // unlocked entry in this order, not the largest number.
    EXPECT_EQ(ActiveOvers(s), (std::vector<std::string>{"5", "10", "2", "3", "20", "50"}));
    auto* two = OversEntry(s, "2");
    EXPECT_FALSE(two->interactable()) << "2 overs are behind a store item";
    EXPECT_TRUE(Utils::FindChildGameObject(two->transform(), "LockImage", true)->activeSelf());
    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
    Frame(20);
    s = Open(GameMode::TestMatch);
    EXPECT_EQ(ActiveOvers(s), (std::vector<std::string>{"15", "30", "60", "90"}));
    // Six limited-overs entries and four for test matches share the container: switching modes
    // toggles them and neither removes nor adds any.
    EXPECT_EQ(s->oversScrollViewContent->transform()->childCount(), 10);
}

TEST_F(TeamSelectionTest, ShowsTheRealBalanceAndTheStoredToggles) {
    // Balance, difficulty and bat are all stored before the screen opens, so the checks below show
    // what it reads when shown, not what it picks up from later changes.
    SetStat(UserStats::Coins, 1234);
    Write(GameSettingType::GameDifficulty, 2);
    Write(GameSettingType::EquippedBat, 1);
    auto* s = Open(GameMode::Exibition);
    ASSERT_NE(s, nullptr);
    auto* coins = HeaderCoins(s);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->text(), "1234");
    // Difficulty 2 belongs to "Hard" and bat 1 to "Bat1". The paired negative checks make sure
    // that the other toggle is off and not merely that the right one is on.
    EXPECT_TRUE(Find<engine::Toggle>("Hard")->isOn());
    EXPECT_FALSE(Find<engine::Toggle>("Easy")->isOn());
    EXPECT_TRUE(Find<engine::Toggle>("Bat1")->isOn());
    EXPECT_FALSE(Find<engine::Toggle>("DefaultBat")->isOn());
    EXPECT_EQ(s->gameDifficulty, Difficulty::Hard);

    // The reward arrives while the screen is open, so the header has to follow the balance without
    // being reopened: 1234 + 66 = 1300.
    auto credit = std::make_shared<RewardValData>();
    credit->Add(RewardType::SoftCurrency, 66);
    EventAsync(UserProfileRewardEvent(credit));
    Frame(70);  // the counter counts up to the new total
    EXPECT_EQ(coins->text(), "1300");
}

TEST_F(TeamSelectionTest, StartChargesEnergyWritesTheChoiceAndLoadsTheMatch) {
    auto* s = Open(GameMode::Exibition);
    ASSERT_NE(s, nullptr);
    FillEnergy(3);
    Select(s->teamACircularScroll, "2");
    Select(s->teamBCircularScroll, "9");
    s->ToggleNextButton();
    // These three choices should come back from the settings as difficulty 1, bat 2 and overs 5,
    // next to teams 2 and 9 from the carousels.
    Find<engine::Toggle>("Medium")->SetIsOn(true);
    Find<engine::Toggle>("Bat2")->SetIsOn(true);
    OversEntry(s, "5")->SetIsOn(true);
    Press("PlayWithEnergy");
    Frame(3);
    // A start costs one energy: 3 becomes 2, in step with the CurrentMatchEnergyRequired of 1
    // checked below.
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_EQ(Setting(GameSettingType::TeamA), 2);
    EXPECT_EQ(Setting(GameSettingType::TeamB), 9);
    EXPECT_EQ(Setting(GameSettingType::Overs), 5);
    EXPECT_EQ(Setting(GameSettingType::GameDifficulty), 1);
    EXPECT_EQ(Setting(GameSettingType::EquippedBat), 2);
    EXPECT_EQ(Setting(GameSettingType::CurrentMatchEnergyRequired), 1);
    // Comparing the whole list also rules out a second load of the scene.
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
    EXPECT_FALSE(s->nextButton->interactable());
    // Confirms that the button just found dimmed is the one clicked by name below.
    EXPECT_EQ(s->nextButton->gameObject()->name, "PlayWithEnergy");
    // A second press on the spent button does nothing.
    engine::UITestDriver::Click("PlayWithEnergy");
    // Gives a wrongly accepted click time to take effect; a second charge would leave 1.
    Frame(3);
    EXPECT_EQ(Stat(UserStats::Energy), 2);
}

TEST_F(TeamSelectionTest, StartWithoutEnergySavesNothingAndOffersEnergy) {
    auto* s = Open(GameMode::Exibition);
    ASSERT_NE(s, nullptr);
    bool askedForVideo = false;
    // Only notes that the question was asked and never calls the callback, so no video is reported
    // as available during this test.
    Listen<IsRewardVideoAdAvailableEvent>(
        [&](IsRewardVideoAdAvailableEvent&) { askedForVideo = true; });
    FillEnergy(0);
    // 77 is a marker that no step here selects. A start that wrote its choice before checking the
    // energy would replace it.
    Write(GameSettingType::TeamA, 77);
    Press("PlayWithEnergy");
    Frame(3);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(Setting(GameSettingType::TeamA), 77);
    EXPECT_TRUE(askedForVideo);
    // The refused start must leave the button usable, so the player can try again once energy is
    // there.
    EXPECT_TRUE(s->nextButton->interactable());
}

TEST_F(TeamSelectionTest, SavedTestMatchContinuesForEnergyOrStartsAnew) {
    bool saved = true;
    int cleared = 0;
    // Captures saved by reference, so changing the variable later in the test changes the answer
    // at the next opening.
    Listen<IsSavedGameAvailable>([&](IsSavedGameAvailable& e) { e.callback(saved); });
    Listen<ClearSavedGame>([&](ClearSavedGame&) { ++cleared; });
    auto* s = Open(GameMode::TestMatch);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->TestMatchPopUp, nullptr);
    EXPECT_TRUE(s->TestMatchPopUp->activeSelf());

    // A new game stores session flag 0, discards the saved match exactly once and closes the
    // pop-up.
    Press("Newgame");
    Frame(2);
    EXPECT_EQ(Setting(GameSettingType::IsSavedSession), 0);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(s->TestMatchPopUp->activeSelf());

    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
    Frame(20);
    // The pop-up returns although the match was cleared, because the listener only counts the
    // clearing and saved is still true.
    s = Open(GameMode::TestMatch);
    ASSERT_TRUE(s->TestMatchPopUp->activeSelf());
    FillEnergy(0);
    Press("Continue");
    Frame(3);
    EXPECT_TRUE(scenes.empty()) << "continuing costs energy like any match";
    // The refused attempt charged nothing; now 2 goes down to 1 and the session flag becomes 1,
    // which marks the match as continued.
    FillEnergy(2);
    Press("Continue");
    Frame(3);
    EXPECT_EQ(Setting(GameSettingType::IsSavedSession), 1);
    EXPECT_EQ(Stat(UserStats::Energy), 1);
    EXPECT_EQ(Setting(GameSettingType::CurrentMatchEnergyRequired), 1);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});

    // From here the listener answers that no match is stored, so the screen must open without the
    // pop-up.
    saved = false;
    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
    Frame(20);
    s = Open(GameMode::TestMatch);
    EXPECT_FALSE(s->TestMatchPopUp->activeSelf());
}

TEST_F(TeamSelectionTest, TournamentStartsWithoutEnergyAndOpensItsNextScreen) {
    // The listeners hand out this one object and the address of teams, so the changes made for
    // each case are what the screen receives at its next opening. Both have to live until the test
    // ends.
    auto tournament = std::make_shared<TournamentData>();
    std::vector<int> teams;
    std::vector<StartTournamentEvent> started;
    Listen<GetSelectedTournamentEvent>(
        [&](GetSelectedTournamentEvent& e) { e.callback(tournament); });
    Listen<GetTeamsByTournamnet>([&](GetTeamsByTournamnet& e) { e.callback(&teams); });
    Listen<StartTournamentEvent>([&](StartTournamentEvent& e) { started.push_back(e); });
    // The quarter-final type decides the next screen, whose click name is next; firstTeam is the
    // lowest of three consecutive team numbers.
    struct Case {
        TournamentStageType quarters;
        const char* next;
        int firstTeam;  // play-off tournaments list the franchises
    } cases[] = {{TournamentStageType::Playoffs_Knockout, "GoToFixturesPanel", 50},
                 {TournamentStageType::PickTopPool, "GoToGroupStage", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        tournament->QuarterFinals = c.quarters;
        // Deliberately unsorted: with firstTeam 50 the list is 52, 50, 51. Carousel A shows it
        // reversed, so its first child must be "51", which neither ascending nor unreversed order
        // would give.
        teams = {c.firstTeam + 2, c.firstTeam, c.firstTeam + 1};
        // Emptied for each case, so that the start and the click of the case before cannot satisfy
        // the checks below.
        started.clear();
        clicks.clear();
        // With no energy at all the start must still go through, as a tournament start is not
        // charged here.
        FillEnergy(0);
        auto* s = Open(GameMode::Tournament);
        ASSERT_NE(s, nullptr);
        // Only the tournament's teams, in its order (reversed on carousel A).
        ASSERT_EQ(s->teamAScrollViewContent->transform()->childCount(), 3);
        EXPECT_EQ(s->teamAScrollViewContent->transform()->GetChild(0)->gameObject()->name,
                  std::to_string(c.firstTeam + 1));
        EXPECT_FALSE(engine::UITestDriver::Find("TeamB", false));
        // Looks the object up anew at each call, so the same lambda serves both the tournament
        // layout and the two-team layout later in the loop.
        auto teamAX = [] {
            return engine::UITestDriver::Find("TeamA")
                ->GetComponent<engine::RectTransform>()
                ->anchoredPosition()
                .x;
        };
        EXPECT_EQ(teamAX(), 0.0f) << "the one carousel takes the middle";
        // Picks the middle entry of the three, so the result cannot come from a default at either
        // end.
        Select(s->teamACircularScroll, std::to_string(c.firstTeam));
        Press("PlayWithEnergy");
        Frame(3);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].teamIndex, c.firstTeam);
        // With a single carousel there is no opponent to store, and -1 says so.
        EXPECT_EQ(Setting(GameSettingType::TeamB), -1);
        EXPECT_TRUE(scenes.empty());
        bool routed = false;
        // Other clicks may be recorded as well, so the expected route is searched for instead of
        // compared with the last entry.
        for (auto& e : clicks) routed |= e.buttonName == c.next;
        EXPECT_TRUE(routed);
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
        Frame(20);
        // Opening a two-team mode in between checks that the centred carousel moves back, and that
        // the next tournament has to centre it again.
        Open(GameMode::Exibition);
        EXPECT_LT(teamAX(), 0.0f) << "a match of two teams puts it back on the left";
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
        Frame(20);
    }
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The overs offers of the layout: a bad row is named in the warning; its readable fields
// count and the rest take the row's defaults (no overs, no product).
TEST(TeamSelectionFields, OversOffersKeepReadableRowsAndNameTheBadOnes) {
    struct Case {
        const char* json;
        std::vector<std::pair<int, int>> offers;  // overs, product
        const char* warning;                      // empty: none
    };
    // In the second case the text "5" is no number, so overs falls back to 0 while product 3 is
    // kept, the 7 is dropped as a row, and the last row gets product -1. In the third the whole
    // value is not a list, so the preset pair {1, 9} stays and a warning is given; in the fourth
    // the key is absent and the pair stays without one.
    const Case cases[] = {
        {R"({"oversInfo": [{"overs": 5, "productId": 2}, {"overs": 10}]})", {{5, 2}, {10, -1}}, ""},
        {R"({"oversInfo": [{"overs": "5", "productId": 3}, 7, {"overs": 20}]})",
         {{0, 3}, {20, -1}},
         "TeamSelectionUI - fields not read: oversInfo (overs), oversInfo (not an object)"},
        {R"({"oversInfo": {"overs": 5}})",
         {{1, 9}},
         "TeamSelectionUI - fields not read: oversInfo"},
        {R"({})", {{1, 9}}, ""},
    };
    for (const auto& c : cases) {
        Pavilo::TeamSelectionUI screen;
        screen.oversInfo = {{1, 9}};  // kept unless the layout gives a list
        // Has to exist before ReadFields runs, or the warning would not be captured.
        engine::LogCapture log;
        screen.ReadFields(nlohmann::json::parse(c.json));
        std::vector<std::pair<int, int>> offers;
        for (const auto& o : screen.oversInfo) offers.emplace_back(o.overs, o.productId);
        EXPECT_EQ(offers, c.offers) << c.json;
        // An empty text means that no warning is expected; the other branch then looks for the
        // common part of the message, so a warning about any field would fail it.
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.json;
        } else {
            EXPECT_FALSE(log.Contains("fields not read")) << c.json;
        }
    }
}

}  // namespace cricket::uitest
