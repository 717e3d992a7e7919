#include <string>

#include "engine/log/Debug.h"
#include "tests/game/ball/RulesFixture.h"

namespace cricket::testing {
namespace {

using engine::Vector3;

// ---- kind of delivery from the flight ----

TEST_F(RulesTest, WideByReachFollowsTheStrikersOffSideLine) {
    struct Case {
        const char* what;
        bool rightHander;
        float pitchX;
        bool wide;
    };
    const Case cases[] = {
        {"right-hander, on off stump", true, -0.1f, false},
        {"right-hander, well outside off", true, -1.6f, true},
        {"right-hander, down leg past the striker", true, 1.2f, true},
        {"left-hander, well outside his off (positive x)", false, 1.6f, true},
        {"left-hander, on his off stump", false, 0.1f, false},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        rules->isRightHandBatsman = c.rightHander;
        striker->transform()->SetPosition({c.rightHander ? 0.3f : -0.3f, 0, 3.9f});
        Bowl({c.pitchX, 0, 2.5f});
        FlyPastStumps();
        EXPECT_TRUE(rules->didBallCrossBatsman) << c.what;
        EXPECT_EQ(record().ballType, c.wide ? BallType::Wide : BallType::Valid) << c.what;
        EXPECT_EQ(rules->IsWideBall, c.wide) << c.what;
        EXPECT_EQ(rules->extrasScored, c.wide ? 1 : 0) << c.what;
    }
}

TEST_F(RulesTest, BouncersWarnOnceAPerOverThenTheNextIsWide) {
    // A short ball that kicks up to about chest height at the striker.
    auto bouncer = [&] {
        rules->ResetBallData();
        Bowl({0, 0, 1.3f}, 0.5f, {0.2f, 2.8f, -4.3f});
        FlyPastStumps();
    };
    bouncer();
    EXPECT_EQ(rules->currentOverBouncerCount, 1);
    EXPECT_EQ(record().ballType, BallType::Valid);  // within reach, not over head height
    bouncer();
    EXPECT_EQ(rules->currentOverBouncerCount, 2);
    EXPECT_EQ(record().ballType, BallType::Wide);
    rules->OnOverComplete();
    bouncer();
    EXPECT_EQ(rules->currentOverBouncerCount, 1);
    EXPECT_EQ(record().ballType, BallType::Valid);
}

TEST_F(RulesTest, FullTossAboveTheStumpsIsAHighNoBallWithoutFreeHit) {
    // No bounce before the stumps; about 0.8 m high at the stumps' line (top at 0.7).
    Bowl({0, 0, 10.0f}, 0.8f, {0.0f, 1.5f, -4.3f});
    EXPECT_TRUE(rules->didBallPathCrossStumpsInPrediction);
    EXPECT_EQ(record().ballType, BallType::HighNoBall);
    EXPECT_EQ(rules->extrasScored, 1);
    EXPECT_FALSE(rules->isNextBallFreeHit);

    rules->ResetBallData();
    Bowl({0, 0, 10.0f}, 0.8f, {0.0f, 1.0f, -4.3f});  // lower, below the stumps' top
    EXPECT_EQ(record().ballType, BallType::Valid);
}

TEST_F(RulesTest, ExtrasOfOneKindOnly) {
    struct Case {
        const char* what;
        BallType first, second;
        bool freeHit;
    };
    const Case cases[] = {
        {"leg no-ball gives a free hit", BallType::LegNoBall, BallType::Wide, true},
        {"a wide stays a wide", BallType::Wide, BallType::LegNoBall, false},
        {"a high no-ball stays one", BallType::HighNoBall, BallType::Wide, false},
    };
    for (const auto& c : cases) {
        rules->isNextBallFreeHit = false;
        rules->ResetBallData();
        rules->SetCurrentBallType(c.first);
        rules->SetCurrentBallType(c.second);
        rules->OnBatsmanRunComplete();
        EXPECT_EQ(record().ballType, c.first) << c.what;
        EXPECT_EQ(rules->extrasScored, 2) << c.what;  // one extra plus one bye
        EXPECT_EQ(rules->isNextBallFreeHit, c.freeHit) << c.what;
    }
}

// The fault mended here: revoking a wide also takes back the extra run it counted.
TEST_F(RulesTest, RevokedWideWithdrawsItsExtraRun) {
    struct Case {
        const char* what;
        void (*contact)(GameLogic::GameRules*);
        int runs, extras;
    };
    const Case cases[] = {
        {"bat touches the wide, then a run",
         [](GameLogic::GameRules* r) {
             r->OnBatsmanHit();
             r->RevokeWideBall();
         },
         1, 0},
        {"body touches the wide, then a leg bye",
         [](GameLogic::GameRules* r) {
             r->RevokeWideBall();
             r->didBallHitPlayer = true;
         },
         0, 1},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        rules->SetCurrentBallType(BallType::Wide);
        c.contact(rules);
        rules->OnBatsmanRunComplete();
        rules->RaiseBallData();
        EXPECT_EQ(record().ballType, BallType::Valid) << c.what;
        EXPECT_EQ(record().scoreInfo.playerScored, c.runs) << c.what;
        EXPECT_EQ(record().scoreInfo.extrasScored, c.extras) << c.what;
    }
    rules->ResetBallData();
    rules->SetCurrentBallType(BallType::LegNoBall);
    rules->RevokeWideBall();  // only a wide is revoked
    EXPECT_EQ(record().ballType, BallType::LegNoBall);
    EXPECT_EQ(rules->extrasScored, 1);
}

// ---- runs and boundaries ----

TEST_F(RulesTest, BoundaryScoresAndByes) {
    struct Case {
        const char* what;
        bool hit, bodyContact, wide, inFlight;
        int runsBefore;
        int runs, extras;
        ByesType byes;
    };
    const Case cases[] = {
        {"hit in the air replaces completed runs", true, false, false, true, 2, 6, 0,
         ByesType::None},
        {"hit along the ground", true, false, false, false, 1, 4, 0, ByesType::None},
        {"off the body after a leg bye", false, true, false, false, 1, 0, 5, ByesType::LegBye},
        {"wide to the boundary", false, false, true, false, 0, 0, 5, ByesType::Bye},
        {"byes over the rope in the air", false, false, false, true, 0, 0, 6, ByesType::Bye},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        if (c.hit) rules->OnBatsmanHit();
        rules->didBallHitPlayer = c.bodyContact;
        if (c.wide) rules->SetCurrentBallType(BallType::Wide);
        for (int i = 0; i < c.runsBefore; ++i) rules->OnBatsmanRunComplete();
        ball->ApplyVelocityByState({0, 0, 10}, c.hit ? BallState::BatHit : BallState::Bowling);
        ball->SetIsInFlight(c.inFlight);
        ball->transform()->SetPosition({-60, 0.5f, -50});  // beyond 76 m, behind the striker
        rules->LateUpdate();
        EXPECT_TRUE(rules->boundaryEventRaised) << c.what;
        rules->OnBatsmanRunComplete();  // runs after a boundary do not count
        rules->RaiseBallData();
        EXPECT_EQ(record().scoreInfo.playerScored, c.runs) << c.what;
        EXPECT_EQ(record().scoreInfo.extrasScored, c.extras) << c.what;
        EXPECT_EQ(record().scoreInfo.byesType, c.byes) << c.what;
        ball->transform()->SetPosition({0, 0, 0});
    }
}

TEST_F(RulesTest, RunsOffTheBatAndByes) {
    struct Case {
        bool hit, body;
        int runs, extras;
        ByesType byes;
    };
    const Case cases[] = {{true, false, 3, 0, ByesType::None},
                          {false, false, 0, 3, ByesType::Bye},
                          {false, true, 0, 3, ByesType::LegBye}};
    for (const auto& c : cases) {
        rules->ResetBallData();
        if (c.hit) rules->OnBatsmanHit();
        rules->didBallHitPlayer = c.body;
        for (int i = 0; i < 3; ++i) rules->OnBatsmanRunComplete();
        EXPECT_EQ(rules->GetScoredRuns(), c.runs);
        rules->RaiseBallData();
        EXPECT_EQ(record().scoreInfo.playerScored, c.runs);
        EXPECT_EQ(record().scoreInfo.extrasScored, c.extras);
        EXPECT_EQ(record().scoreInfo.byesType, c.byes);
    }
}

// ---- wickets ----

TEST_F(RulesTest, FirstWicketWinsAndNamesTheRightBatsman) {
    struct Case {
        const char* what;
        WicketType type;
        int playerId;
        int dismissed, caughtBy;
    };
    const Case cases[] = {
        {"caught", WicketType::Caught, kFielder, kStriker, kFielder},
        {"non-striker run out", WicketType::Runout, kNonStriker, kNonStriker, kNonStriker},
        {"striker run out", WicketType::Runout, kStriker, kStriker, kStriker},
        {"lbw", WicketType::LBW, -1, kStriker, -1},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        rules->SetWicketData(WicketType::None, kFielder);  // no wicket: ignored
        EXPECT_EQ(record().wicketInfo.wicketType, WicketType::None);
        rules->SetWicketData(c.type, c.playerId);
        rules->SetWicketData(WicketType::Caught, 99);  // a later wicket changes nothing
        EXPECT_EQ(record().wicketInfo.wicketType, c.type) << c.what;
        EXPECT_EQ(record().wicketInfo.batsmanID, c.dismissed) << c.what;
        EXPECT_EQ(record().wicketInfo.caughtByID, c.caughtBy) << c.what;
        rules->OnBatsmanRunComplete();  // no run once a wicket fell
        EXPECT_EQ(rules->extrasScored, 0) << c.what;
    }
}

TEST_F(RulesTest, StumpHitBowlsInTheLiveStatesAndMakesTheDeliveryValid) {
    struct Case {
        BallState state;
        bool bowled;
    };
    const Case cases[] = {{BallState::Bowling, true},         {BallState::BatHit, true},
                          {BallState::PlayerCollision, true}, {BallState::StumpCollision, true},
                          {BallState::Throw, false},          {BallState::KeeperMiss, false}};
    for (const auto& c : cases) {
        rules->ResetBallData();
        rules->SetCurrentBallType(BallType::Wide);
        ball->ApplyVelocityByState({0, 0, 5}, c.state);
        rules->OnStumpHit();
        EXPECT_EQ(record().wicketInfo.wicketType, c.bowled ? WicketType::Bowled : WicketType::None);
        EXPECT_EQ(record().ballType, c.bowled ? BallType::Valid : BallType::Wide);
        EXPECT_EQ(rules->extrasScored, c.bowled ? 0 : 1);
    }
}

// ---- LBW from the predicted path ----

TEST_F(RulesTest, LbwFromThePredictedPath) {
    struct Case {
        const char* what;
        bool rightHander;
        Vector3 from, pitch;
        bool lbw;
    };
    const Case cases[] = {
        {"pitched in line, hitting", true, {0.0f, 2.0f, -4.3f}, {0.0f, 0, 2.0f}, true},
        {"pitched outside leg", true, {0.3f, 2.0f, -4.3f}, {0.3f, 0, 2.0f}, false},
        {"pitched in line, missing off", true, {0.0f, 2.0f, -4.3f}, {-0.5f, 0, 2.0f}, false},
        {"left-hander, pitched at x 0", false, {0.0f, 2.0f, -4.3f}, {0.0f, 0, 2.0f}, true},
        {"left-hander, pitched at x -0.3", false, {-0.3f, 2.0f, -4.3f}, {-0.3f, 0, 2.0f}, false},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        rules->isRightHandBatsman = c.rightHander;
        Bowl(c.pitch, 0.6f, c.from);
        EXPECT_EQ(rules->CheckForLBW(), c.lbw)
            << c.what << " lbw " << rules->IsLBW << " mid " << rules->IsMidWicketLBW << " buffer "
            << rules->IsLBWWithBuffer;
        EXPECT_NEAR(rules->ballPathPositions[1].z, c.pitch.z, 0.3f) << c.what;
    }
}

// ---- closing ----

TEST_F(RulesTest, ResetCancelsEveryPendingClose) {
    rules->InvokeBallData(0.5f);
    rules->OnKeeperCaughtBowlingBall();
    rules->ResetBallData();
    Seconds(2);
    EXPECT_FALSE(rules->isBallDataRaisedOnce);
}

TEST_F(RulesTest, ChecksRunOnlyInGame) {
    GameManager::Instance()->SetGameState(GameManager::GameState::Paused);
    ball->ApplyVelocityByState({0, 0, 10}, BallState::Bowling);
    ball->transform()->SetPosition({0, 0.5f, 80});
    rules->LateUpdate();
    EXPECT_FALSE(rules->isBallCrossedMidPitch);
    EXPECT_FALSE(rules->boundaryEventRaised);
    EXPECT_FALSE(rules->didBallCrossBatsman);
    GameManager::Instance()->SetGameState(GameManager::GameState::InGame);
    rules->LateUpdate();
    EXPECT_TRUE(rules->isBallCrossedMidPitch);
    EXPECT_TRUE(rules->boundaryEventRaised);
    EXPECT_TRUE(rules->didBallCrossBatsman);
    EXPECT_TRUE(rules->didBallPathCrossStumpsReal);
}

}  // namespace
}  // namespace cricket::testing
