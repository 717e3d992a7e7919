// The career ladder over the authored menu layout, the project's career file and a challenge
// controller answering its queries.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/EnergyManager.h"
#include "game/content/TimeUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/modes/challenges/ChallengeController.h"
#include "game/modes/challenges/ChallengesModule.h"
#include "game/ui/menu/ChallengeScreens.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;

class CareerScreenTest : public MenuTest {
protected:
    static constexpr const char* kCareerKey = "S@d74yHp@ke4av5f";

    void SetUp() override {
        MenuTest::SetUp();
        RegisterChallengeClasses();
        // The real profile is out of energy, spent just now (nothing regenerates from the
        // device clock during the test): the stand-in below decides every energy check.
        engine::Prefs::SetString(EnergyManager::kTimeStampKey,
                                 EnergyManager::FormatTimeStamp(TimeUtils::DeviceUtcSeconds()));
        SetStat(UserStats::Energy, 0);
        Listen<CheckEnergyBeforeDelegateInvokeEvent>(
            [this](CheckEnergyBeforeDelegateInvokeEvent& e) {
                // The cost is recorded before the answer, so a refused request still shows up in
                // energyAsked.
                energyAsked.push_back(e.requiredEnergy);
                // Having exactly the cost is enough. With energy 1 a cost of 2 is refused, with 5
                // it is granted. Nothing is deducted here, so `energy` keeps its value between
                // presses.
                if (e.actionToInvoke) e.actionToInvoke(energy >= e.requiredEnergy);
            });
        Listen<UI::UIChallengeEvent>(
            [this](UI::UIChallengeEvent& e) { chosen.push_back(e.challengeId); });
    }
    void TearDown() override {
        // The controller was initialized after the base SetUp, so it is released before the base
        // tears down.
        challenges.Release();
        MenuTest::TearDown();
    }
    // An empty `saved` writes nothing to the key. The ASSERT at the end leaves only this helper,
    // not the calling test, so a test that goes on with a null `career` would crash.
    void OpenCareer(const std::string& saved = "") {
        if (!saved.empty()) SaveManager::SetString(kCareerKey, saved);
        challenges.Initialize();
        // The load event names the key the progress was just stored under, so the text must be
        // written before this. It gets a frame of its own ahead of the menu that shows the ladder.
        EventAsync(LoadChallengesEvent(false, "Challenges/CareerChallenges", kCareerKey));
        Frame();
        LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::Career), UIScreenEventType::Switch));
        Frame(20);
        career = engine::FindObjectOfType<Pavilo::CareerUI>(true);
        ASSERT_NE(career, nullptr);
    }
    // The ladder's items in order: their toggle objects.
    std::vector<engine::GameObject*> Items() {
        // Walks the active pages in order and takes the first child of each item slot. The
        // position is the challenge number less one: items[4] is challenge 5, the first page's
        // boss. A missing content object gives an empty list, which the size checks in the tests
        // catch.
        std::vector<engine::GameObject*> out;
        auto* content = career->seriesPanelScrollViewContent;
        for (int p = 0; content && p < content->childCount(); ++p) {
            auto* page = content->GetChild(p);
            if (!page->gameObject()->activeSelf()) continue;
            // The first two children of a page are not items, so the slots start at index 2.
            for (int i = 2; i < page->childCount(); ++i)
                out.push_back(page->GetChild(i)->GetChild(0)->gameObject());
        }
        return out;
    }
    static engine::Toggle* ToggleOf(engine::GameObject* item) {
        return item->GetComponent<engine::Toggle>();
    }
    static engine::GameObject* Part(engine::GameObject* root, const std::string& name) {
        return Utils::FindChildGameObject(root->transform(), name, true);
    }
    // A missing object or text gives a marker string, so the comparison fails with a readable
    // message and no null is dereferenced.
    static std::string TextOf(engine::GameObject* root, const std::string& name) {
        auto* go = Part(root, name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    // False means either hidden or absent. Only the object's own flag is read, not that of its
    // parents.
    static bool Shown(engine::GameObject* root, const std::string& name) {
        auto* go = Part(root, name);
        return go && go->activeSelf();
    }
    std::string Dock(const std::string& name) { return TextOf(career->_dock->gameObject(), name); }
    // Numbers are 1-based, so items[0] is reported as 1 and the result compares directly with
    // challenge ids.
    std::vector<int> Playable() {
        std::vector<int> out;
        auto items = Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (ToggleOf(items[i])->interactable()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }

    ControlLayer::ChallengeController challenges;
    Pavilo::CareerUI* career = nullptr;
    int energy = 10;
    std::vector<int> energyAsked, chosen;
};

TEST_F(CareerScreenTest, WithoutProgressOnlyTheFirstChallengeIsPlayableAndChosen) {
    OpenCareer();
    auto items = Items();
    ASSERT_EQ(items.size(), 10u) << "the first series only";
    EXPECT_EQ(Playable(), (std::vector<int>{1}));
    EXPECT_TRUE(ToggleOf(items[0])->isOn());
    EXPECT_EQ(TextOf(career->gameObject(), "TotalStars"), "0 Stars");
    // Two pages, each closed by its boss, named by a count that starts at 0.
    auto* content = career->seriesPanelScrollViewContent;
    ASSERT_EQ(content->childCount(), 2);
    EXPECT_EQ(content->GetChild(0)->gameObject()->name, "0");
    EXPECT_EQ(content->GetChild(1)->gameObject()->name, "1");
    // Two leading children that Items() skips, then four ordinary challenges and the boss.
    EXPECT_EQ(content->GetChild(0)->childCount(), 2 + 5);
    EXPECT_EQ(TextOf(items[4], "BossStarText"), "Require 6 Stars to Unlock");
    EXPECT_TRUE(Shown(items[4], "BossStarText"));
    EXPECT_EQ(Dock("ObjectivesHolder"),
              "1 - Score 6 runs in 1 over\n\n2 - Hit a boundary\n\n3 - Hit a six");
    // The number on the button is the energy cost, not the challenge: challenge 5 is shown as
    // "Play 2" in a later test.
    EXPECT_EQ(Dock("Text"), "Play 1");
    EXPECT_TRUE(Shown(items[0], "WhiteLine"));
    EXPECT_EQ(career->ChosenChallenge(), 1);
}

TEST_F(CareerScreenTest, StarsLocksAndTheBossFollowTheSavedProgress) {
    // In the saved text each pair after the dash is a challenge and its stars, so 1_3,2_1,3_1,4_0
    // gives 3 + 1 + 1 + 0 = 5. A `chosen` of 0 stands for no chosen challenge.
    struct Case {
        const char* saved;
        std::string total;
        std::vector<int> playable;
        int chosen;
        bool bossOpen;
    } cases[] = {
        // 5 stars before the boss that needs 6: locked, its label shown, nothing chosen.
        {"1@4-1_3,2_1,3_1,4_0", "5 Stars", {1, 2, 3, 4}, 0, false},
        // Exactly 6: open; the last unlocked item is the chosen one.
        {"1@4-1_3,2_2,3_1,4_0", "6 Stars", {1, 2, 3, 4, 5}, 5, true},
        // The boss's own stars count once; the next page opens.
        {"1@5-1_3,2_2,3_1,4_0,5_3", "9 Stars", {1, 2, 3, 4, 5, 6}, 6, true},
        // A progress text that cannot be read unlocks nothing unearned.
        {"1@x-1_3|junk", "0 Stars", {1}, 1, false},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        if (!first) {
            // Every row after the first gets a fresh setup by hand. The first row uses the SetUp
            // that the test framework ran, and the framework tears down the last one. The fixture
            // object itself stays the same, so its plain members carry over.
            TearDown();
            SetUp();
        }
        first = false;
        OpenCareer(c.saved);
        auto items = Items();
        ASSERT_EQ(items.size(), 10u);
        EXPECT_EQ(TextOf(career->gameObject(), "TotalStars"), c.total);
        EXPECT_EQ(Playable(), c.playable);
        if (c.chosen)
            EXPECT_EQ(career->ChosenChallenge(), c.chosen);
        else
            EXPECT_FALSE(career->ChosenChallenge());
        EXPECT_EQ(Shown(items[4], "BossStarText"), !c.bossOpen);
        // The unreadable row is left out because it has no stars, while the count below expects
        // three on the first item.
        if (c.total != "0 Stars") {
            EXPECT_EQ(Part(items[4], "_Boss")->GetComponent<engine::Image>()->sprite(),
                      c.bossOpen ? career->activeBoss : career->inactiveBoss);
            int full = 0;
            for (int i = 0; i < items[0]->transform()->childCount(); ++i) {
                auto* s = items[0]->transform()->GetChild(i)->gameObject();
                if (s->name == "Star")
                    full += s->GetComponent<engine::Image>()->sprite() == career->fullStar;
            }
            // Each row that gets here saves 1_3, so the first challenge has all three stars
            // filled.
            EXPECT_EQ(full, 3);
        }
        // Challenge 9 lies beyond the furthest playable one in the table, 6, so its star has the
        // locked colour in every row.
        auto* star = Part(items[8], "Star");
        EXPECT_EQ(star->GetComponent<engine::Image>()->color(), Pavilo::CareerUI::kLockedStar);
    }
}

TEST_F(CareerScreenTest, ChoosingAnItemFillsTheDockAlsoWhenItsToggleTurnsOff) {
    OpenCareer("1@4-1_3,2_2,3_1,4_0");
    auto items = Items();
    // Either change of the toggle selects the item. Turning it off again must leave challenge 2 in
    // the dock.
    ToggleOf(items[1])->SetIsOn(true);
    ToggleOf(items[1])->SetIsOn(false);
    EXPECT_EQ(Dock("ObjectivesHolder"),
              "1 - Concede fewer than 15 in 1 over\n\n2 - Bowl 2 dot balls\n\n3 - Take a wicket");
    EXPECT_TRUE(Shown(items[1], "WhiteLine"));
    ToggleOf(items[4])->SetIsOn(false);
    EXPECT_EQ(Dock("Text"), "Play 2") << "the boss costs its EG";
    EXPECT_FALSE(Shown(items[1], "WhiteLine")) << "the marker moves to the chosen item";
    for (const auto& c : clicks) EXPECT_NE(c.buttonName, "ItemToggle");

    // A challenge without an "EG" costs one.
    career->tempChallengeList[0] = std::make_shared<ChallengeData>(*career->tempChallengeList[0]);
    // The list entry was swapped for a copy just before, so this edit does not reach the challenge
    // data that others may share.
    career->tempChallengeList[0]->MetaData = "CH=Normal";
    // The capture has to exist before EnergyCost runs, or the message would be missed.
    engine::LogCapture log;
    EXPECT_EQ(career->EnergyCost(1), 1);
    EXPECT_TRUE(log.Contains("Cannot convert energy value"));
}

// A press on a locked item is not lost: the player is told what opens it.
TEST_F(CareerScreenTest, PressingALockedItemSaysWhatUnlocksIt) {
    OpenCareer("1@4-1_3,2_1,3_1,4_0");  // 5 stars, the boss that needs 6 reached
    auto items = Items();
    ASSERT_EQ(items.size(), 10u);
    // Sends the click straight to the item, because a locked item's toggle is not interactable.
    // Clearing `popups` first makes the returned list belong to this press alone.
    auto press = [this](engine::GameObject* item) {
        popups.clear();
        engine::PointerEventData d;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            item, d, &engine::IPointerClickHandler::OnPointerClick);
        Frame(2);
        return popups;
    };
    EXPECT_EQ(press(items[4]), std::vector<std::string>{"LOCKED|Require 6 Stars to Unlock"});
    // Challenge 7 is locked by order rather than by stars, so it gets the other message.
    EXPECT_EQ(press(items[6]),
              std::vector<std::string>{"LOCKED|Complete the earlier levels to unlock level 7."});
    EXPECT_TRUE(press(items[1]).empty()) << "an open level says nothing";
    EXPECT_TRUE(ToggleOf(items[1])->isOn()) << "and is chosen";
}

TEST_F(CareerScreenTest, PlayChargesTheEnergyStartsTheChallengeAndLoadsTheMatch) {
    OpenCareer("1@4-1_3,2_2,3_1,4_0");
    // One point short: the save opens with boss 5 chosen, which costs 2.
    energy = 1;
    ASSERT_TRUE(engine::UITestDriver::Click("PlayChallengeWithEnergy"));
    Frame(5);
    EXPECT_EQ(energyAsked, (std::vector<int>{2})) << "the chosen boss costs 2";
    EXPECT_TRUE(chosen.empty()) << "short of energy";
    EXPECT_TRUE(career->playChallengeButton->interactable());
    EXPECT_TRUE(scenes.empty());

    energy = 5;
    ASSERT_TRUE(engine::UITestDriver::Click("PlayChallengeWithEnergy"));
    Frame(5);
    EXPECT_EQ(chosen, (std::vector<int>{5}));
    // The accepted cost is also stored in the settings under the current match.
    EXPECT_EQ(Setting(GameSettingType::CurrentMatchEnergyRequired), 2);
    EXPECT_FALSE(career->playChallengeButton->interactable());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(career->playChallengeButton->gameObject()->name, "PlayChallengeWithEnergy");
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The authored story map: two segments a batch, numbered on, turned one way and the other.
TEST_F(MenuTest, StoryMapGrowsAsItScrolls) {
    auto* root = LoadUI("UI Prefabs/StoryMap");
    ASSERT_NE(root, nullptr);
    Frame(2);
    auto* map = engine::FindObjectOfType<StoryModePannel>(true);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->Storagebar, nullptr);
    // The map's first child is not a segment, so it is left out of the count and the helpers below
    // add 1 to the index.
    auto segments = [&] { return map->transform()->childCount() - 1; };
    auto texts = [&](int segment) {
        std::string out;
        for (auto* t : map->transform()
                           ->GetChild(segment + 1)
                           ->gameObject()
                           ->GetComponentsInChildren<engine::Text>(true))
            out += (out.empty() ? "" : " ") + t->text();
        return out;
    };
    // The angle is in degrees from 0 to 360, so a turn of -45 reads as 315.
    auto turn = [&](int segment) {
        return engine::Quat::EulerAngles(map->transform()->GetChild(segment + 1)->localRotation())
            .z;
    };
    EXPECT_EQ(segments(), 2) << "the first frame adds a batch";
    EXPECT_EQ(texts(0), "1 2 3 4 5");
    EXPECT_EQ(texts(1), "6 7 8 9 10");
    EXPECT_NEAR(turn(0), 45.0f, 0.01f);
    EXPECT_NEAR(turn(1), 315.0f, 0.01f);
    // Three scrolls near the end: three batches more.
    for (float v : {0.85f, 0.9f, 0.95f}) {
        // Each value gets its own frame, and each frame adds one batch: 2 + 3 * 2 = 8 segments.
        map->Storagebar->SetValue(v);
        Frame();
    }
    EXPECT_EQ(segments(), 8);
    // Segments hold five numbers, so the third covers 11 to 15 and its first place is the
    // exception.
    EXPECT_EQ(texts(2), "* 12 13 14 15") << "a multiple of 11 keeps the template's text";
    map->Storagebar->SetValue(0.5f);
    EXPECT_EQ(segments(), 8) << "away from the end nothing is added";
}

}  // namespace cricket::uitest
