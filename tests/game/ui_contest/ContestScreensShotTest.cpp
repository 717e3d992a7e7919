// The contest screens drawn in a window on a private X server, kept under the build folder's
// screens/ for a person to look at.
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "game/core/SaveManager.h"
#include "game/ui/contest/ContestRealTimeUI.h"
#include "game/ui/contest/ContestRewardsUI.h"
#include "tests/game/ui_contest/ContestFixture.h"
#include "tests/game/ui_framework/WindowShotFixture.h"

namespace cricket::uitest {

using Pavilo::ContestRealTimeUI;

// Puts the contest screens into typical states and saves a picture of each. The states are reached
// as in the other tests, with saved settings, a contest record, server answers as events and
// button presses, followed by frames for the layout to settle. Each picture is taken before the
// checks that follow it, so it is there to look at even when one of them fails. The checks are few
// and confirm that the intended state was reached.
class ContestShotTest : public WindowShot<ContestTest> {
protected:
    // The date is the test clock's own time, so the match counts as one of today's.
    static NE::PredictionFixture Fixture(int match, int teamA, int teamB) {
        NE::PredictionFixture f;
        f.matchId = match;
        f.teamId = {teamA, teamB};
        f.date = kNow;
        return f;
    }
    // The order matters. Saved settings are in place before the screen opens, the contest details
    // come before the fixtures, and the votes come last because they refer to a match that must
    // already be listed.
    void Home(bool takingPart) {
        RunningContest();
        if (takingPart) SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, 2);
        SaveManager::SetString(ContestRealTimeUI::kPredictionKey, "17_1&0_0");
        Open(MenuScreenID::ContestRealTime);
        EventAsync(NE::ResponseForContestDetails{});
        Frame(3);
        // The event below carries no data. The fixtures are put in the record first, and the event
        // only tells the screen to look there.
        record->predictionFixtures = {Fixture(17, 1, 2), Fixture(18, 3, 4)};
        EventAsync(NE::ResponseForMatchPredictionFixtures{});
        Frame(3);
        EventAsync(NE::MultiplayerConnectionResponse("u-me", LoginType::ContestRealTime, true, 27));
        // A little over a second at 60 frames, enough for a once-a-second tick to run.
        Frame(70);
        NE::MatchPredictionVotesEvent votes;
        NE::MatchPrediction p;
        // The vote names its match as text while the fixture uses the number 17. The two must
        // agree for the votes to reach the first fixture.
        p.matchId = "17";
        p.team1Count = 2;
        p.team2Count = 1;
        votes.matchPredictionVotes.push_back(p);
        EventAsync(votes);
        Frame(20);
    }
};

TEST_F(ContestShotTest, ContestHomeBeforeTakingPart) {
    Home(false);
    Shot("contest_home_login.png");
    EXPECT_TRUE(Shown("LoginPanel"));
    EXPECT_EQ(TextOf("LoggedInAsBtn"), "CONTINUE AS GUEST");
}

TEST_F(ContestShotTest, ContestHomeWithTodaysFixtures) {
    Home(true);
    Shot("contest_home_predictions.png");
    EXPECT_TRUE(Shown("MainPredictionPanelParent"));
    EXPECT_EQ(TextOf("NoOfPeopleJoined"), "500 JOINED");
}

TEST_F(ContestShotTest, ContestHomeBeforeTheStart) {
    RunningContest();
    // Three hours, or 10800 seconds, ahead. It is set after RunningContest and before Open, so the
    // screen sees a contest that has not begun.
    record->contestStartTime = kNow + 3 * 3600;
    SaveManager::SetInt(ContestRealTimeUI::kLoginStatusKey, 2);
    Open(MenuScreenID::ContestRealTime);
    EventAsync(NE::ResponseForContestDetails{});
    Frame(70);
    Shot("contest_home_before_start.png");
    EXPECT_TRUE(Shown("RewardsImage"));
    EXPECT_EQ(TextOf("LoggedInText"), ContestRealTimeUI::kStartsIn);
}

TEST_F(ContestShotTest, ContestHomeDetailsTab) {
    Home(true);
    // Switched through the toggle, as a tap would do, so the picture shows the state the player
    // reaches.
    Obj("ContestDetailsToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame(5);
    Shot("contest_home_details.png");
    EXPECT_TRUE(Shown("ContestOrTCText"));
}

TEST_F(ContestShotTest, LeaderboardsWithTheOwnRowBelow) {
    RunningContest();
    Open(MenuScreenID::ContestLeaderBoards);
    Frame(70);
    NE::ResponseForContestLeaderboardsEvent e;
    NE::GroupContestLeaderboards daily;
    daily.contestRewardType = ContestRewardType::Daily;
    const char* names[] = {"Ondrel Vask",  "Teva Rundle", "",
                           "Mira Solvane", "Jory Pell",   "Asha Krinn"};
    for (int r = 1; r <= 30; ++r) {
        NE::LeaderboardData row;
        row.rank = r;
        // Scores run from 2363 at rank 1 down to 1290 at rank 30, so the player's 640 at rank 112
        // fits below them.
        row.score = 2400 - r * 37;
        row.userid = "p" + std::to_string(r);
        // The six names repeat, and the third is empty, so ranks 3, 9, 15 and so on show how a
        // guest looks in the list.
        row.name = names[(r - 1) % 6];
        daily.leaderboardData.push_back(row);
    }
    NE::LeaderboardData mine;
    mine.rank = 112;
    mine.score = 640;
    mine.userid = "u-me";
    mine.name = "Quill Marrow";
    daily.leaderboardData.push_back(mine);
    e.groupContestLeaderboards.push_back(daily);
    EventAsync(e);
    Frame(5);
    Shot("contest_leaderboards.png");
    EXPECT_TRUE(Shown("UserRank"));
    Obj("SearchOpponent")->GetComponent<engine::Button>()->Press();
    Frame(5);
    Shot("contest_leaderboards_searching.png");
    EXPECT_EQ(TextOf("SearchOpponent"), "SEARCHING...");
    NE::GameResponse found;
    found.opponentID = "o-9";
    found.opponentName = "Rhun Talbeck";
    found.opponentXP = 450;
    found.isBot = true;
    EventAsync(found);
    // Less than a second, so the countdown is still running and the match panel has not yet given
    // way to the game.
    Frame(40);
    Shot("contest_match_found.png");
    EXPECT_TRUE(Shown("MatchSearchPanel"));
}

TEST_F(ContestShotTest, PrizeClaimWithWinnersAndForm) {
    RunningContest();
    Open(MenuScreenID::ContestRewards);
    constexpr int64_t kMay30 = 1559174400;
    // E-mail and phone are left empty, so the claim form opens without stored details and the
    // picture shows what is typed below.
    auto winner = [](std::string id, int rank, std::string name) {
        return NE::ContestWinnerDetails(id, name, "", kMay30, "pending", rank, "", "");
    };
    NE::ContestRewards daily;
    daily.rewardType = ContestRewardType::Daily;
    NE::GroupWinners g;
    g.ListOfContestWinnerDetails = {winner("a", 1, "Ondrel Vask"),
                                    winner("u-me", 2, "Quill Marrow"),
                                    winner("c", 3, "Teva Rundle")};
    daily.groupWinners.emplace_back(kMay30, g);
    // A copy moved on by one day, which gives the daily list two dates. The loop takes each winner
    // by reference, as the changed date would otherwise be lost, and g stays as it was for the
    // weekly prize.
    auto next = g;
    for (auto& w : next.ListOfContestWinnerDetails) w.rewardDate = kMay30 + 86400;
    daily.groupWinners.emplace_back(kMay30 + 86400, next);
    NE::ContestRewards weekly;
    weekly.rewardType = ContestRewardType::Weekly;
    weekly.groupWinners.emplace_back(kMay30, g);
    EventAsync(NE::ResponseForContestRewards({daily, weekly}));
    Frame(5);
    Shot("contest_prizes.png");
    auto* s = engine::FindObjectOfType<Pavilo::ContestRewardsUI>(true);
    // Child 0 is the template, so child 1 is the first date row.
    auto* row = s->RewardContent[0]->transform()->GetChild(1)->gameObject();
    Under(row, "WinnersBtnPanel")->GetComponentInChildren<engine::Button>(true)->Press();
    Frame(5);
    Shot("contest_prizes_winners.png");
    EXPECT_TRUE(Shown("ClaimButtonPanel"));
    // The claim button is there to press because the player is among the winners with a pending
    // status.
    Obj("ClaimBtn")->GetComponent<engine::Button>()->Press();
    Frame(5);
    // Only the e-mail is filled in and the form is not submitted, so the picture shows one filled
    // and one empty field.
    Obj("EmailIdIF")->GetComponent<engine::InputField>()->SetText("quill.marrow@mail.example.test");
    Frame(2);
    Shot("contest_prizes_claim_form.png");
    EXPECT_TRUE(Shown("UserInfoPanel"));
}

}  // namespace cricket::uitest
