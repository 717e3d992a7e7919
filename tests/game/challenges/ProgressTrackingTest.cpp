// Each tracker over scripted balls, and the decisions of a challenge's objectives ball by ball
// and at the end of the innings.
#include <gtest/gtest.h>

#include "tests/game/challenges/ChallengeFixture.h"

namespace cricket::challengetest {
namespace {

TEST_F(ChallengeTest, EachTrackerCountsItsBallsAndDecidesOnce) {
    using S = ChallengeTaskStatus;
    struct Case {
        const char* condition;
        std::vector<Ball> balls;
        int counter;
        S status;
    } cases[] = {
        {"TS=10", {Runs(4), Wide(), Runs(0), Runs(6)}, 11, S::Success},
        {"TS=-10", {Runs(6), Runs(4)}, 10, S::Failed},
        {"BS=10", {Runs(3), Runs(4), Runs(2), Runs(6)}, 10, S::Success},
        {"DB=2", {Runs(0), Wide(), Runs(1), Runs(0)}, 2, S::Success},
        {"DB=-3", {Runs(0), Runs(0)}, 2, S::Incomplete},
        {"FR=2", {Runs(4), Runs(6), Runs(5), Runs(4)}, 2, S::Success},
        {"SX=1", {Runs(4), Runs(6)}, 1, S::Success},
        {"BD=2", {Runs(4), Runs(6), Runs(4)}, 3, S::Success},
        {"WK=2", {Out(), Runs(4), Out(2)}, 2, S::Success},
        {"WK=-1", {Runs(1), Out()}, 1, S::Failed},
        {"OL=1",
         {Runs(1), Wide(), Ball{0, 1, BallType::LegNoBall}, Runs(0), Runs(0), Runs(0), Runs(0),
          Runs(0)},
         6,
         S::Success},
        // The challenge's batsman (id 1) starts from his 12 of the starting situation.
        {"PS=20", {Runs(4), Ball{6, 0, BallType::Valid, 2}, Runs(4)}, 20, S::Success},
        // His dismissal on a ball he faces fails the task, even after a success.
        {"PS=14", {Runs(2), Out(1)}, 14, S::Failed},
        // A dismissal of the partner, or of him on the partner's ball, is not seen.
        {"PS=30",
         {Ball{0, 0, BallType::Valid, 2, 2}, Ball{0, 0, BallType::Valid, 2, 1}},
         12,
         S::Incomplete},
    };
    for (const auto& c : cases) {
        Start(Row(c.condition));
        Play(c.balls);
        auto& t = Tracker(0, 0);
        EXPECT_EQ(t.counter, c.counter) << c.condition;
        EXPECT_EQ(t.status, c.status) << c.condition;
        // Once decided a status stays, whatever the counter does afterwards.
        if (c.status != S::Incomplete && std::string(c.condition).rfind("PS", 0) != 0) {
            Play(c.balls);
            EXPECT_EQ(t.status, c.status) << c.condition << " replayed";
        }
    }
}

TEST_F(ChallengeTest, BallByBallDecisions) {
    struct Case {
        const char* name;
        ChallengeData row;
        std::vector<Ball> balls;
        std::vector<ChallengeStar> stars;
        std::vector<std::pair<bool, int>> decisions;
    };
    auto bowling = [](ChallengeData r) {
        r.challengeType = ChallengeType::Bowling;
        return r;
    };
    std::vector<Ball> seventeenDots(17, Runs(0));
    auto with = [](std::vector<Ball> a, std::vector<Ball> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    Case cases[] = {
        {"target reached",
         Row("TS=30"),
         {Runs(6), Runs(6), Runs(6), Runs(6), Runs(4), Runs(2)},
         {ChallengeStar::Primary},
         {{true, 1}}},
        {"target within the overs",
         Row("TS=30,OL=-3"),
         {Runs(6), Runs(6), Runs(6), Runs(6), Runs(6)},
         {ChallengeStar::Primary},
         {{true, 1}}},
        {"18th legal ball short",
         Row("TS=30,OL=-3"),
         with(seventeenDots, {Wide(), Runs(4)}),
         {},
         {{false, 0}}},
        {"18th legal ball brings the 30th run",
         Row("TS=30,OL=-3"),
         with(with({Runs(6), Runs(6), Runs(6), Runs(6)}, std::vector<Ball>(13, Runs(0))),
              {Runs(6)}),
         {ChallengeStar::Primary},
         {{true, 1}}},
        {"limit broken",
         bowling(Row("TS=-20,OL=2")),
         {Runs(6), Runs(6), Runs(6), Runs(2)},
         {},
         {{false, 0}}},
        {"overs through under the limit",
         bowling(Row("TS=-20,OL=2")),
         std::vector<Ball>(12, Runs(1)),
         {ChallengeStar::Primary},
         {{true, 1}}},
        {"two-star first, counted at the decision",
         Row("TS=10", "FR=1"),
         {Runs(4), Runs(6)},
         {ChallengeStar::TwoStar, ChallengeStar::Primary},
         {{true, 2}}},
        {"primary failed with two-star won",
         Row("TS=10,WK=-1", "FR=1"),
         {Runs(4), Out()},
         {ChallengeStar::TwoStar},
         {{false, 1}}},
        // A ball with a wicket and four runs counts for both.
        {"wicket and runs on one ball",
         Row("WK=1", "TS=4"),
         {Ball{4, 0, BallType::Valid, 1, 1}},
         {ChallengeStar::Primary, ChallengeStar::TwoStar},
         {{true, 2}}},
        // After the decision every scored ball reports it again, with the stars of the moment.
        {"reported again",
         Row("TS=4", "SX=1"),
         {Runs(4), Runs(1), Runs(6)},
         {ChallengeStar::Primary, ChallengeStar::TwoStar},
         {{true, 1}, {true, 1}, {true, 2}}},
    };
    for (auto& c : cases) {
        stars.clear();
        decisions.clear();
        Start(c.row);
        Play(c.balls);
        EXPECT_EQ(stars, c.stars) << c.name;
        EXPECT_EQ(decisions, c.decisions) << c.name;
    }
}

TEST_F(ChallengeTest, InningsEndDecidesOpenObjectives) {
    struct Case {
        const char* name;
        ChallengeData row;
        std::vector<Ball> balls;
        std::pair<bool, int> decision;
    };
    auto bowling = [](ChallengeData r) {
        r.challengeType = ChallengeType::Bowling;
        return r;
    };
    Case cases[] = {
        // All out before the overs are through: the overs target counts as met.
        {"bowling side bowls them out early",
         bowling(Row("TS=-20,OL=2")),
         {Runs(4), Out()},
         {true, 1}},
        {"batting side short of the overs", Row("TS=-20,OL=2"), {Runs(4)}, {false, 0}},
        {"target missed, limit kept", Row("TS=50", "WK=-1"), {Runs(4)}, {false, 1}},
    };
    for (auto& c : cases) {
        decisions.clear();
        Start(c.row);
        Play(c.balls);
        ASSERT_TRUE(decisions.empty()) << c.name;
        manager->OnTeamSessionComplete();
        EXPECT_EQ(decisions, (std::vector<std::pair<bool, int>>{c.decision})) << c.name;
    }
    // Nothing more once the primary objective was decided on a ball.
    decisions.clear();
    Start(Row("TS=4"));
    Play({Runs(4)});
    manager->OnTeamSessionComplete();
    EXPECT_EQ(decisions.size(), 1u);
}

TEST_F(ChallengeTest, TrackerUpdatesAndStarsAreSaved) {
    const std::string key = "progress@test";
    SaveManager::SetString(key, "");
    Start(Row("TS=10", "FR=1"), key);
    Play({Runs(0)});
    EXPECT_EQ(trackerUpdates, 0) << "a dot ball changes no counter of these tasks";
    Play({Runs(4)});
    EXPECT_EQ(trackerUpdates, 2) << "one raise per objective with a change";
    Play({Runs(6)});
    EXPECT_EQ(SaveManager::GetString(key, ""), "1@1-101_2");

    // A failed challenge saves nothing, whatever stars it holds.
    SaveManager::SetString(key, "");
    Start(Row("TS=10,WK=-1", "FR=1"), key);
    Play({Runs(4), Out()});
    EXPECT_EQ(SaveManager::GetString(key, ""), "");
}

TEST_F(ChallengeTest, AChallengeChosenDuringTheInningsLeavesItsTrackersCounting) {
    Start(Row("TS=10"));
    auto row = std::make_shared<ChallengeData>(Row("FR=3"));
    row->ID = 102;
    manager->ChallengeSO->Series->push_back(row);
    SetChallengeEvent set(102, nullptr);
    manager->SetCurrentChallenge(set);
    Play({Runs(6)});
    EXPECT_EQ(Tracker(0, 0).counter, 6) << "the innings' trackers still count their own tasks";
    EXPECT_EQ(Tracker(0, 0).challengeTask->TaskType, ChallengeTaskType::TeamScore);
}

TEST_F(ChallengeTest, UnlockCountsPositionsWithinTheSeries) {
    // Series 1 has rows 101, 102; series 2 has 201 (file position 2, first of its series), 202.
    const std::string key = "unlock@test";
    SaveManager::SetString(key, "2@1-");
    auto series = std::make_shared<ChallengeSeries>();
    series->Series.emplace();
    for (auto [id, s] : {std::pair{101, 1}, {102, 1}, {201, 2}, {202, 2}}) {
        auto r = std::make_shared<ChallengeData>(Row("TS=1"));
        r->ID = static_cast<int16_t>(id);
        r->SeriesId = static_cast<int16_t>(s);
        series->Series->push_back(r);
    }
    manager = std::make_unique<ChallengeManager>();
    manager->saveSystem.Load(key);
    manager->ChallengeSO = series;
    manager->GetChallengesData(2);
    SetChallengeEvent set(201, nullptr);
    manager->SetCurrentChallenge(set);
    manager->OnTeamSessionStarted();
    Play({Runs(1)});
    // 201 is at position 0 of series 2, behind its frontier 1: no unlock (its position in the
    // whole file, 2, would have unlocked one more).
    EXPECT_EQ(SaveManager::GetString(key, ""), "2@1-201_1");
}

}  // namespace
}  // namespace cricket::challengetest
