// The profile screen's totals over the real profile, and the result screen's coin tally.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/RewardInfo.h"
#include "game/core/Utils.h"
#include "game/ui/menu/ProfileAndRewards.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Checks two places where stored numbers become text: the profile screen inside the loaded menu,
// and a reward tally on a small hierarchy built by hand. The profile test sends stat events,
// reopens the screen and reads its labels. The tally test answers the component's two data
// requests through listeners, supplies the match result from a fake on the parent object, and
// triggers each calculation by switching the panel on. TextOf is the shared way to read a label in
// both.
class ProfileAndRewardsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        Frame();
        LoadUI("UI Prefabs/MenuUI");
        Frame(5);
    }
    // The first text at or below the object of that name.
    std::string TextOf(const std::string& name) {
        // Hidden objects are searched too. A missing object or text gives "<missing>", so the
        // comparison fails with a readable value instead of a null access.
        auto* go = engine::UITestDriver::Find(name, true);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<missing>";
    }
    void OpenProfile() {
        EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::PlayerProfile),
                                 UIScreenEventType::Switch));
        Frame(20);
    }
};

// Checks the zero state first, so the later numbers can come only from the events sent in between.
TEST_F(ProfileAndRewardsTest, ProfileSumsEveryModeAndShowsTheCareerTotals) {
    OpenProfile();
    for (const char* n :
         {"TotalMatches", "TotalWins", "TotalWickets", "TotalFours", "TotalSixes", "TotalRuns"})
        EXPECT_EQ(TextOf(n), "0") << n;

    const int played = static_cast<int>(UserStatsModeSpecific::TotalMatchesPlayed);
    const int won = static_cast<int>(UserStatsModeSpecific::TotalVictories);
    // Matches are spread over two modes, 3 + 2, so the expected 5 appears only if the modes are
    // summed. Wins come from one mode alone and must stay 1.
    EventAsync(UserProfileGameModeEvent(played, 3, static_cast<int>(GameMode::QuickPlay), true));
    EventAsync(UserProfileGameModeEvent(played, 2, static_cast<int>(GameMode::Tournament), true));
    EventAsync(UserProfileGameModeEvent(won, 1, static_cast<int>(GameMode::Tournament), true));
    SetStat(UserStats::TotalRuns, 412);
    SetStat(UserStats::SixesCount, 9);
    SetStat(UserStats::WicketsTaken, 7);
    Frame();
    // The profile is open while the stats change; leaving and reopening makes the screen show
    // itself anew before its labels are read.
    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
    Frame(20);
    OpenProfile();
    EXPECT_EQ(TextOf("TotalMatches"), "5");
    EXPECT_EQ(TextOf("TotalWins"), "1");
    EXPECT_EQ(TextOf("TotalRuns"), "412");
    EXPECT_EQ(TextOf("TotalSixes"), "9");
    EXPECT_EQ(TextOf("TotalWickets"), "7");
    EXPECT_EQ(TextOf("TotalFours"), "0");
}

// The result screen the tally reads: winner reward and the doubled flag.
class FakeResult : public engine::Component, public IMatchRewardResult {
public:
    int WinningReward() const override { return winner; }
    // Returned by reference so that the tally can clear the flag in the result itself, which the
    // test checks after the doubled showing.
    bool& DoubledReward() override { return doubled; }
    int winner = 0;
    bool doubled = false;
};

// Runs the tally through three showings of one panel: plain, doubled, and again with the flag
// already used up.
TEST_F(ProfileAndRewardsTest, TallyItemisesTheMatchAndDoublesOnce) {
    const std::pair<int, const char*> labels[] = {{1, "1's"},        {5, "6's"},    {6, "Wickets"},
                                                  {9, "Hat-Tricks"}, {11, "100's"}, {42, "none"}};
    for (auto [v, l] : labels)
        EXPECT_EQ(DisplayRewardInfo::Label(static_cast<scoreBasedRewards>(v)), l);

    std::vector<std::shared_ptr<RunsBasedRewardSystemValues>> table;
    std::vector<std::shared_ptr<RunsBasedRewardCalculator>> tallies;
    // Appends to both lists at once, so a coin value and its count share the same index. The entry
    // for None therefore holds a place in each list.
    auto add = [&](scoreBasedRewards s, int coins, int times) {
        auto e = std::make_shared<RunsBasedRewardSystemValues>();
        e->score = s;
        e->RewardValue = coins;
        table.push_back(e);
        auto t = std::make_shared<RunsBasedRewardCalculator>();
        t->ScoreType = s;
        t->NumberOfTimesPlayed = times;
        tallies.push_back(t);
    };
    // The rows come to 12 x 2 = 24, 3 x 5 = 15 and 1 x 10 = 10. None would add 10000 if it were
    // counted.
    add(scoreBasedRewards::one, 2, 12);
    add(scoreBasedRewards::None, 100, 100);  // no row, but keeps its place
    add(scoreBasedRewards::four, 5, 3);
    add(scoreBasedRewards::wicket, 10, 1);
    // Both listeners must be in place before the panel is switched on, because the tally asks for
    // its data then. They hand out pointers to the local lists, which live until the test ends.
    Listen<BallBasedRewardData>([&](BallBasedRewardData& e) { e.callback(&tallies); });
    Listen<GetRunsBasedRewardSystemValues>(
        [&](GetRunsBasedRewardSystemValues& e) { e.callback(&table); });

    auto* screen = engine::GameObject::Create("GameOver");
    screen->UseTransform<engine::RectTransform>();
    auto* result = screen->AddComponent<FakeResult>();
    result->winner = 50;
    auto* panel = engine::GameObject::Create("Rewards");
    panel->UseTransform<engine::RectTransform>()->SetParent(screen->transform(), false);
    // Kept inactive while the children and the component are added, so the tally first runs over a
    // complete hierarchy.
    panel->SetActive(false);
    auto child = [](engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->UseTransform<engine::RectTransform>()->SetParent(parent->transform(), false);
        return go;
    };
    auto* content = child(panel, "Content");
    // Takes child index 0 of the content, so the built rows start at index 1.
    child(content, "Header");
    // The template hangs under the panel, not the content, and so is not part of the child count
    // checked below.
    auto* row = child(panel, "RewardRowTemplate");
    for (const char* n : {"ScoreType", "TallyType", "RewardType", "TotalCoins"})
        child(row, n)->AddComponent<engine::Text>();
    for (const char* n : {"TotalCoinsValue", "WinningCoins", "DoubleRewardValue"})
        child(child(panel, n), "Text")->AddComponent<engine::Text>();
    auto* tally = panel->AddComponent<DisplayRewardInfo>();
    panel->SetActive(true);

    // One header plus three rows; the loop below indexes children 1 to 3 and needs them to exist.
    ASSERT_EQ(content->transform()->childCount(), 4);
    std::vector<std::string> totals;
    for (int i = 1; i < 4; ++i)
        totals.push_back(
            Utils::FindChildGameObject(content->transform()->GetChild(i), "TotalCoins", true)
                ->GetComponent<engine::Text>()
                ->text());
    EXPECT_EQ(totals, (std::vector<std::string>{"24", "15", "10"}));
    // 24 + 15 + 10 from the rows plus 50 for the winner.
    EXPECT_EQ(tally->TotalRewards, 99);
    EXPECT_EQ(TextOf("WinningCoins"), "Match Winner Reward = 50");
    EXPECT_EQ(TextOf("TotalCoinsValue"), "99");

    // Hiding and showing again makes the tally see the flag: 2 x 99 = 198, after which the flag
    // must be false.
    result->doubled = true;
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(TextOf("DoubleRewardValue"), "Double Reward  = 198");
    EXPECT_EQ(TextOf("TotalCoinsValue"), "198");
    EXPECT_FALSE(result->doubled);
    EXPECT_EQ(content->transform()->childCount(), 4) << "rows are built once";
    // With the flag cleared the total must neither double again to 396 nor fall back to 99.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(TextOf("TotalCoinsValue"), "198") << "a third showing changes nothing";
}

}  // namespace cricket::uitest
