/*
 * Puts one delivery after another before GameLogic::GameRules and checks what it decides: the kind
 * of delivery, runs and extras, wickets, lbw, boundaries and the close of the delivery. A test
 * either bowls through the fixture and reads the judgement, or sets the ball's state and position
 * by hand and calls the rules directly. Results are read from record(), from the rules' own fields
 * and from events on the bus, some of which arrive at once and others when EventManager::Update
 * drains the queue. The cases of a table share one rules object, so each loop calls ResetBallData
 * before judging its next case.
 */
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/match/MatchModule.h"
#include "game/simulation/BallClasses.h"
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
    // Off side lies towards negative x for a right-hander and positive x for a left-hander, so the
    // left-hander's rows mirror the first two: -1.6 becomes 1.6 and -0.1 becomes 0.1. The third
    // row covers the leg side, where x 1.2 is out of reach as well.
    const Case cases[] = {
        {"right-hander, on off stump", true, -0.1f, false},
        {"right-hander, well outside off", true, -1.6f, true},
        {"right-hander, down leg past the striker", true, 1.2f, true},
        {"left-hander, well outside his off (positive x)", false, 1.6f, true},
        {"left-hander, on his off stump", false, 0.1f, false},
    };
    for (const auto& c : cases) {
        // The kind of delivery and its extras must start afresh: the left-hander's wide in the
        // fourth row is followed by a valid ball with 0 extras in the fifth.
        rules->ResetBallData();
        rules->isRightHandBatsman = c.rightHander;
        // The striker stands 0.3 m to his leg side of the middle, mirrored with his hand, so that
        // both hands are judged from matching positions.
        striker->transform()->SetPosition({c.rightHander ? 0.3f : -0.3f, 0, 3.9f});
        Bowl({c.pitchX, 0, 2.5f});
        FlyPastStumps();
        EXPECT_TRUE(rules->didBallCrossBatsman) << c.what;
        // A wide shows in three places that have to agree: the type in the record, the flag and
        // the one extra run.
        EXPECT_EQ(record().ballType, c.wide ? BallType::Wide : BallType::Valid) << c.what;
        EXPECT_EQ(rules->IsWideBall, c.wide) << c.what;
        EXPECT_EQ(rules->extrasScored, c.wide ? 1 : 0) << c.what;
    }
}

TEST_F(RulesTest, BouncersWarnOnceAPerOverThenTheNextIsWide) {
    // A short ball that kicks up to about chest height at the striker.
    auto bouncer = [&] {
        // The reset between deliveries must leave the over's bouncer count alone, or the second
        // bouncer would be counted as 1 and pass as valid.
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
    // The end of the over sets the count back, so the third bouncer counts as 1 again and is valid
    // like the first.
    rules->OnOverComplete();
    bouncer();
    EXPECT_EQ(rules->currentOverBouncerCount, 1);
    EXPECT_EQ(record().ballType, BallType::Valid);
}

TEST_F(RulesTest, FullTossAboveTheStumpsIsAHighNoBallWithoutFreeHit) {
    // No bounce before the stumps; about 0.8 m high at the stumps' line (top at 0.7).
    Bowl({0, 0, 10.0f}, 0.8f, {0.0f, 1.5f, -4.3f});
    // The ball is not flown past the stumps here. The flag and the no-ball are already there once
    // Bowl returns, because they come from the predicted path.
    EXPECT_TRUE(rules->didBallPathCrossStumpsInPrediction);
    EXPECT_EQ(record().ballType, BallType::HighNoBall);
    EXPECT_EQ(rules->extrasScored, 1);
    // A high no-ball costs a run but gives no free hit, unlike the leg no-ball in the next test.
    EXPECT_FALSE(rules->isNextBallFreeHit);

    // Same pitching point, but released at 1.0 m instead of 1.5 m. This ball does not bounce
    // before the stumps either, so its height alone makes it valid.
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
    // The first kind set wins whichever kind comes second, and the free hit follows from that
    // first kind.
    const Case cases[] = {
        {"leg no-ball gives a free hit", BallType::LegNoBall, BallType::Wide, true},
        {"a wide stays a wide", BallType::Wide, BallType::LegNoBall, false},
        {"a high no-ball stays one", BallType::HighNoBall, BallType::Wide, false},
    };
    for (const auto& c : cases) {
        // The first row leaves this flag true and the later rows expect false. It concerns the
        // next ball, so the test clears it by hand and does not count on ResetBallData.
        rules->isNextBallFreeHit = false;
        rules->ResetBallData();
        rules->SetCurrentBallType(c.first);
        rules->SetCurrentBallType(c.second);
        // Nobody hit the ball, so the completed run is a bye: 1 for the first kind plus 1 bye
        // gives 2. Had the second kind been counted too, the total would be 3.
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
    // Each wide starts with 1 extra, which the revoke takes back to 0. The run that follows goes
    // to the bat in the first row (1 and 0) and to leg byes in the second (0 and 1). If the wide's
    // run stayed, the extras would read 1 and 2.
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
        // The score is read from the record after RaiseBallData, whereas the ball type and the
        // wicket stand in the record as soon as they are set.
        rules->RaiseBallData();
        EXPECT_EQ(record().ballType, BallType::Valid) << c.what;
        EXPECT_EQ(record().scoreInfo.playerScored, c.runs) << c.what;
        EXPECT_EQ(record().scoreInfo.extrasScored, c.extras) << c.what;
    }
    // The counter-check: a no-ball keeps both its type and its run when a revoke comes in.
    rules->ResetBallData();
    rules->SetCurrentBallType(BallType::LegNoBall);
    rules->RevokeWideBall();  // only a wide is revoked
    EXPECT_EQ(record().ballType, BallType::LegNoBall);
    EXPECT_EQ(rules->extrasScored, 1);
}

// ---- runs and boundaries ----

TEST_F(RulesTest, BoundaryScoresAndByes) {
    using S = BallState;
    struct Case {
        const char* what;
        bool hit, bodyContact, wide, inFlight;
        S state;  // how the ball crosses the rope
        // Runs completed before the ball reaches the rope. Whether they still count depends on how
        // the ball got there.
        int runsBefore;
        int runs, extras;
        ByesType byes;
        // True by default, so just the two rows with a ball left over from the last delivery name
        // it. Those must neither raise a boundary nor score.
        bool inPlay = true;  // bowled or struck in this delivery
    };
    // A struck ball replaces the completed runs: 2 runs and then a hit in the air give 6, 1 run
    // and then a hit along the ground gives 4. A throw adds four to them, in the air too: 2 + 4 =
    // 6 and 1 + 4 = 5. Extras also add up: a leg bye and four make 5, a wide and four make 5.
    const Case cases[] = {
        {"hit in the air replaces completed runs", true, false, false, true, S::BatHit, 2, 6, 0,
         ByesType::None},
        {"hit along the ground", true, false, false, false, S::BatHit, 1, 4, 0, ByesType::None},
        {"off the body after a leg bye", false, true, false, false, S::Bowling, 1, 0, 5,
         ByesType::LegBye},
        {"wide to the boundary", false, false, true, false, S::Bowling, 0, 0, 5, ByesType::Bye},
        {"byes over the rope in the air", false, false, false, true, S::Bowling, 0, 0, 6,
         ByesType::Bye},
        // A ball running along the ground carries past the fielders and reaches the rope.
        {"overthrows: the completed runs and four", true, false, false, false, S::Throw, 2, 6, 0,
         ByesType::None},
        {"a throw over the rope in the air is four", true, false, false, true, S::Throw, 1, 5, 0,
         ByesType::None},
        {"off the pad to the rope", false, true, false, false, S::PlayerCollision, 0, 0, 4,
         ByesType::LegBye},
        {"a dropped catch running on", true, false, false, false, S::DropCatch, 1, 4, 0,
         ByesType::None},
        {"still rolling off the pad from the last delivery", false, false, false, false,
         S::PlayerCollision, 0, 0, 0, ByesType::None, false},
        {"still running past the keeper from the last delivery", false, false, false, false,
         S::KeeperMiss, 0, 0, 0, ByesType::None, false},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        if (c.hit) rules->OnBatsmanHit();
        rules->didBallHitPlayer = c.bodyContact;
        if (c.wide) rules->SetCurrentBallType(BallType::Wide);
        for (int i = 0; i < c.runsBefore; ++i) rules->OnBatsmanRunComplete();
        if (c.inPlay) {
            // Bowled (or struck) first, at the crease.
            ball->ApplyVelocityByState({0, 0, 10}, c.hit ? S::BatHit : S::Bowling);
            // Lets the rules see the ball bowled or struck before it gets to the rope. The rows
            // with inPlay false skip this step and arrive with nothing but a left-over state.
            rules->LateUpdate();
        }
        ball->ApplyVelocityByState({0, 0, 10}, c.state);
        // Must follow ApplyVelocityByState, which puts the ball in flight. In the other order the
        // ground rows would be judged as balls crossing in the air.
        ball->SetIsInFlight(c.inFlight);
        // The distance from the origin is the root of 60 x 60 + 50 x 50, about 78.1 m.
        ball->transform()->SetPosition({-60, 0.5f, -50});  // beyond 76 m, behind the striker
        rules->LateUpdate();
        EXPECT_EQ(rules->boundaryEventRaised, c.inPlay) << c.what;
        // Skipped for the left-over balls: no boundary was raised for them, so this run would
        // count as a bye and spoil the expected 0.
        if (c.inPlay) rules->OnBatsmanRunComplete();  // runs after a boundary do not count
        rules->RaiseBallData();
        EXPECT_EQ(record().scoreInfo.playerScored, c.runs) << c.what;
        EXPECT_EQ(record().scoreInfo.extrasScored, c.extras) << c.what;
        EXPECT_EQ(record().scoreInfo.byesType, c.byes) << c.what;
        // Brings the ball back inside before the next row, whose first LateUpdate would otherwise
        // find it beyond the rope already.
        ball->transform()->SetPosition({0, 0, 0});
    }
}

TEST_F(RulesTest, RunsOffTheBatAndByes) {
    struct Case {
        bool hit, body;
        int runs, extras;
        ByesType byes;
    };
    // The hit decides between bat and extras, and body contact then decides which kind of bye it
    // is. The same three runs therefore land in a different place in each row.
    const Case cases[] = {{true, false, 3, 0, ByesType::None},
                          {false, false, 0, 3, ByesType::Bye},
                          {false, true, 0, 3, ByesType::LegBye}};
    for (const auto& c : cases) {
        rules->ResetBallData();
        if (c.hit) rules->OnBatsmanHit();
        rules->didBallHitPlayer = c.body;
        for (int i = 0; i < 3; ++i) rules->OnBatsmanRunComplete();
        // GetScoredRuns counts runs off the bat, so it stays at 0 for byes and leg byes.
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
    // The meaning of the id passed in depends on the wicket. For a catch it is the catcher, and
    // the striker is out; for a run out it is the batsman who is out, and caughtByID repeats it.
    // For lbw no fielder takes part, so -1 is passed and stored.
    const Case cases[] = {
        {"caught", WicketType::Caught, kFielder, kStriker, kFielder},
        {"non-striker run out", WicketType::Runout, kNonStriker, kNonStriker, kNonStriker},
        {"striker run out", WicketType::Runout, kStriker, kStriker, kStriker},
        {"lbw", WicketType::LBW, -1, kStriker, -1},
    };
    for (const auto& c : cases) {
        rules->ResetBallData();
        // Besides being ignored, this call must not use up the delivery's one wicket: the real
        // wicket on the next call still has to be taken.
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
    // Hitting the stumps bowls the striker while the ball still comes from the delivery, the bat,
    // a body or the stumps. After a throw or a keeper's miss it does not.
    const Case cases[] = {{BallState::Bowling, true},         {BallState::BatHit, true},
                          {BallState::PlayerCollision, true}, {BallState::StumpCollision, true},
                          {BallState::Throw, false},          {BallState::KeeperMiss, false}};
    for (const auto& c : cases) {
        rules->ResetBallData();
        // Starting from a wide makes the second effect visible: a bowled wicket turns the ball
        // valid and takes the extra back to 0, while in the other states the wide and its 1 run
        // stay.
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
    // Leg side is positive x for a right-hander and negative x for a left-hander, so x 0.3 and x
    // -0.3 are the same fault on either hand. The third row slants from x 0 to -0.5 over 6.3 m of
    // length and goes on past off stump.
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
        // Comes after the reset and the choice of hand, and the ball is not flown afterwards, so
        // the lbw answer rests on the path predicted at release.
        Bowl(c.pitch, 0.6f, c.from);
        EXPECT_EQ(rules->CheckForLBW(), c.lbw)
            << c.what << " lbw " << rules->IsLBW << " mid " << rules->IsMidWicketLBW << " buffer "
            << rules->IsLBWWithBuffer;
        // The second entry is the pitching point. Checking its z guards against a right answer
        // drawn from a path that bounced somewhere else.
        EXPECT_NEAR(rules->ballPathPositions[1].z, c.pitch.z, 0.3f) << c.what;
    }
}

// ---- closing ----

TEST_F(RulesTest, ResetCancelsEveryPendingClose) {
    // Leaves two closes pending, one after 0.5 s and the keeper's after 1 s. The 2 s wait below
    // outlasts both, so a close that survived the reset would show.
    rules->InvokeBallData(0.5f);
    rules->OnKeeperCaughtBowlingBall();
    rules->ResetBallData();
    Seconds(2);
    EXPECT_FALSE(rules->isBallDataRaisedOnce);
}

TEST_F(RulesTest, ChecksRunOnlyInGame) {
    GameManager::Instance()->SetGameState(GameManager::GameState::Paused);
    ball->ApplyVelocityByState({0, 0, 10}, BallState::Bowling);
    // At z 80 the ball is past mid-pitch, the batsman, the stumps and the 76 m rope, so a single
    // LateUpdate has every one of these checks due.
    ball->transform()->SetPosition({0, 0.5f, 80});
    rules->LateUpdate();
    EXPECT_FALSE(rules->isBallCrossedMidPitch);
    EXPECT_FALSE(rules->boundaryEventRaised);
    EXPECT_FALSE(rules->didBallCrossBatsman);
    // Only the game state changes here, not the ball. The flags that now turn true show that the
    // pause held the checks back and that they are made up afterwards.
    GameManager::Instance()->SetGameState(GameManager::GameState::InGame);
    rules->LateUpdate();
    EXPECT_TRUE(rules->isBallCrossedMidPitch);
    EXPECT_TRUE(rules->boundaryEventRaised);
    EXPECT_TRUE(rules->didBallCrossBatsman);
    EXPECT_TRUE(rules->didBallPathCrossStumpsReal);
}

// ---- events and closing ----

// Counts the events of one class that reach the bus.
template <class E>
struct Heard {
    // The optional callback runs after the count and may be left empty. The listener holds this
    // object's address, so a Heard must stay where it was built.
    explicit Heard(std::function<void(E&)> also = {})
        : listener(EventManager::EventDelegate<E>::Bind(this, [this, also](E& e) {
              ++count;
              if (also) also(e);
          })) {
        EventManager::Instance().AddListener(listener);
    }
    // The listener refers to this object and, through the callback, to locals of the test. Left on
    // the bus, it would be called with dangling references in a later test.
    ~Heard() { EventManager::Instance().RemoveListener(listener); }
    int count = 0;
    EventManager::EventDelegate<E> listener;
};

using GameEvents::InGameEvents::BallCompleted;

TEST_F(RulesTest, EveryEndingClosesTheDeliveryOnceAfterItsOwnDelay) {
    struct Case {
        const char* what;
        float delay;
        std::function<void(GameLogic::GameRules*)> end;
    };
    // Each row gives the delay its own ending needs. The first two endings bring their delay with
    // them, the last two pass it to InvokeBallData.
    const Case cases[] = {
        {"boundary", 3.0f, [](GameLogic::GameRules* r) { r->RaiseBoundaryEvent(); }},
        {"keeper gathers", 1.0f, [](GameLogic::GameRules* r) { r->OnKeeperCaughtBowlingBall(); }},
        {"lbw given", 2.0f, [](GameLogic::GameRules* r) { r->InvokeBallData(2.0f); }},
        {"fielding done", 0.45f, [](GameLogic::GameRules* r) { r->InvokeBallData(0.45f); }},
    };
    // Declared before the listener that writes to it, so that it outlives the listener.
    std::shared_ptr<BallData> closed;
    Heard<BallCompleted> completed([&](BallCompleted& e) { closed = e.Balldata(); });
    for (const auto& c : cases) {
        rules->ResetBallData();
        completed.count = 0;
        rules->OnBatsmanHit();
        rules->OnBatsmanRunComplete();
        c.end(rules);
        // The close is boxed in from both sides. For the 0.45 s row nothing may have arrived at
        // 0.35 s, and one event must be there at 0.55 s. The queue is drained before each count,
        // since an undelivered event would make the 0 meaningless.
        Seconds(c.delay - 0.1f);
        EventManager::Instance().Update();
        EXPECT_EQ(completed.count, 0) << c.what;
        Seconds(0.2f);
        EventManager::Instance().Update();
        EXPECT_EQ(completed.count, 1) << c.what;
        EXPECT_EQ(closed, rules->ballData) << c.what;  // the match's one record
        c.end(rules);                                  // a second ending of the same delivery
        // Waits out the full delay again, so a second close would have had time to arrive.
        Seconds(c.delay + 0.2f);
        EventManager::Instance().Update();
        EXPECT_EQ(completed.count, 1) << c.what;
    }
}

TEST_F(RulesTest, TwoEndingsQueueOneCloseAfterTheEarlierFiringDelay) {
    Heard<BallCompleted> completed;
    rules->OnBatsmanHit();
    // BatHit is one of the states in which a stump hit counts as bowled, so it has to be set
    // before OnStumpHit.
    ball->ApplyVelocityByState({0, 0, 3}, BallState::BatHit);
    rules->OnStumpHit();
    rules->InvokeBallData(3.0f);  // the stumps
    Seconds(1.0f);
    rules->OnBatsmanRunComplete();  // after the wicket: not counted
    rules->InvokeBallData(0.45f);   // fielding ends
    // The fielding close was asked for at 1.0 s and is due at 1.45 s, ahead of the stumps' close
    // at 3.0 s. The clock now stands at 1.55 s, so one close has fired.
    Seconds(0.55f);
    EventManager::Instance().Update();
    EXPECT_EQ(completed.count, 1);
    EXPECT_EQ(record().wicketInfo.wicketType, WicketType::Bowled);
    EXPECT_EQ(record().scoreInfo.TotalScore(), 0);
    // Runs on to 3.55 s, past the 3.0 s of the stumps' close, which must not close the delivery a
    // second time.
    Seconds(2.0f);
    EventManager::Instance().Update();
    EXPECT_EQ(completed.count, 1);
}

TEST_F(RulesTest, EventsOfADelivery) {
    // These lists are filled by reference from the listeners below, so they are declared first and
    // destroyed last.
    std::vector<int> boundaryScores;
    std::vector<WicketType> wickets;
    std::vector<BallType> extras;
    Heard<GameEvents::Ball::BallCrossesMidPitch> midPitch;
    Heard<GameEvents::Ball::BallCrossedBatsman> crossedBatsman;
    Heard<GameEvents::Ball::BallCrossedWicket> crossedWicket;
    Heard<GameEvents::Ball::FirstBounceWarningEvent> warning;
    Heard<GameEvents::Ball::BallCrossedBoundary> boundary(
        [&](GameEvents::Ball::BallCrossedBoundary& e) { boundaryScores.push_back(e.score); });
    Heard<GameEvents::InGameEvents::WicketFallEvent> wicket(
        [&](GameEvents::InGameEvents::WicketFallEvent& e) { wickets.push_back(e.wicketType); });
    Heard<GameEvents::InGameEvents::ExtraBallEvent> extra(
        [&](GameEvents::InGameEvents::ExtraBallEvent& e) { extras.push_back(e.ballType); });

    // A bouncer outside off: mid-pitch and batsman at once, the stumps queued, a wide queued
    // and the over's first bouncer warning at once.
    Bowl({-1.6f, 0, 1.3f}, 0.5f, {0.2f, 2.8f, -4.3f});
    FlyPastStumps();
    EXPECT_EQ(midPitch.count, 1);
    EXPECT_EQ(crossedBatsman.count, 1);
    EXPECT_EQ(warning.count, 1);
    // Still 0, although the ball has passed the stumps: this event and the wide wait in the queue
    // until Update, while the three counted above were raised at once.
    EXPECT_EQ(crossedWicket.count, 0);
    EXPECT_TRUE(extras.empty());
    EventManager::Instance().Update();
    EXPECT_EQ(crossedWicket.count, 1);
    EXPECT_EQ(extras, std::vector<BallType>{BallType::Wide});

    // Unhit ball to the rope: the boundary event carries the runs off the bat (0).
    ball->SetIsInFlight(false);
    ball->transform()->SetPosition({-60, 0.2f, -60});
    rules->LateUpdate();
    // The ball is still beyond the rope on this second check, yet the boundary may be raised once
    // per delivery. A repeat would put a second 0 in the list.
    rules->LateUpdate();
    EXPECT_EQ(boundaryScores, std::vector<int>{0});

    rules->ResetBallData();
    rules->OnBatsmanHit();
    ball->ApplyVelocityByState({0, 0, 5}, BallState::BatHit);  // in flight
    rules->RaiseBoundaryEvent();
    // The score follows from a struck ball still in flight, not from its position, since the
    // boundary is raised directly here.
    EXPECT_EQ(boundaryScores, (std::vector<int>{0, 6}));

    rules->ResetBallData();
    rules->SetWicketData(WicketType::Caught, kFielder);
    rules->SetWicketData(WicketType::Runout, kStriker);
    // The refused run out must not raise an event of its own.
    EXPECT_EQ(wickets, std::vector<WicketType>{WicketType::Caught});
}

TEST_F(RulesTest, GroundDataIsQueuedAtStart) {
    std::shared_ptr<GroundData> data;
    Vector3 centre;
    Heard<GameEvents::GroundDataEvent> heard([&](GameEvents::GroundDataEvent& e) {
        data = e.data;
        centre = e.groundCenter;
    });
    auto* go = engine::GameObject::Create("OtherGround");
    go->transform()->SetPosition({1, 0, 2});
    auto* other = go->AddComponent<GameLogic::GameRules>();
    // Read before the first frame, so the radius of 60 is in place when the object starts: 60 x 60
    // gives the squared radius of 3600 expected below.
    other->ReadFields(nlohmann::json::parse(R"({"groundData": {"fourRadius": 60}})"));
    Frames(1);
    EXPECT_EQ(heard.count, 0);
    EventManager::Instance().Update();
    ASSERT_EQ(heard.count, 1);
    EXPECT_EQ(data, other->groundData);
    EXPECT_EQ(centre, Vector3(1, 0, 2));
    EXPECT_FLOAT_EQ(other->fourSquareRadius, 3600.0f);
    // Distance is measured from the ground's own centre at (1, 0, 2). The point at x 60.9 is 59.9
    // m away and inside, though it lies more than 60 m from the origin.
    EXPECT_FALSE(other->IsPositionOutsideBoundary({1 + 59.9f, 0, 2}));
    EXPECT_TRUE(other->IsPositionOutsideBoundary({1, 0, 2 + 60.1f}));
}

// The whole road on the engine's own loop: fixed steps fly the ball, the checks run after the
// frame's updates, the keeper's gather closes the delivery a second later.
TEST_F(RulesTest, DeliveryJudgedOnTheFrameLoop) {
    std::shared_ptr<BallData> closed;
    Heard<BallCompleted> completed([&](BallCompleted& e) { closed = e.Balldata(); });
    Heard<GameEvents::Ball::BallCrossedWicket> crossedWicket;
    Bowl({-0.05f, 0, 2.5f});
    // The limit of 120 frames ends the loop if the ball never reaches the stumps, and the
    // assertion after it then reports the failure. Draining on each frame delivers the queued
    // stumps event.
    for (int i = 0; i < 120 && !rules->didBallPathCrossStumpsReal; ++i) {
        Frames(1);
        EventManager::Instance().Update();
    }
    ASSERT_TRUE(rules->didBallCrossBatsman);
    EXPECT_EQ(crossedWicket.count, 1);
    EXPECT_EQ(record().ballType, BallType::Valid);
    rules->OnKeeperCaughtBowlingBall();
    // Just past the keeper's delay of 1 s.
    Seconds(1.1f);
    EventManager::Instance().Update();
    ASSERT_EQ(completed.count, 1);
    EXPECT_TRUE(closed->bowlingInfo.isKeeperCaught);
    EXPECT_EQ(closed->bowlingInfo.bowlerId, kBowler);
    EXPECT_EQ(closed->battingInfo.batsmanID, kStriker);
    EXPECT_EQ(closed->releaseBallInfo.initialPosition, kRelease);
    EXPECT_GT(closed->releaseBallInfo.velocity.z, 0.0f);
    EXPECT_EQ(closed->scoreInfo.TotalScore(), 0);
}

TEST_F(RulesTest, TemplateBuildsTheJudgementAndCopiesGetTheirOwnRecord) {
    // The template names these classes, so they are registered before it is built.
    RegisterBallClasses();
    RegisterMatchClasses();
    auto* go = engine::InstantiateTemplate("CommonResources", "CommonResources/pfGameRules");
    ASSERT_NE(go, nullptr);
    auto* made = go->GetComponent<GameLogic::GameRules>();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->groundData->fourRadius, 50.0f);
    EXPECT_FLOAT_EQ(made->heightWideBallOffsetFromPlayer, 1.75f);

    // Changed after the template was built, so the copy's values show what it takes over from the
    // live object and not from the template.
    made->groundData->fourRadius = 70;
    made->ballData->bowlingInfo.bowlerId = 5;
    auto* copy = engine::Instantiate(go)->GetComponent<GameLogic::GameRules>();
    ASSERT_NE(copy, nullptr);
    // The ground data is copied by value into an object of its own, with the changed 70. The ball
    // record is new and empty instead: bowler 0, not 5. Sharing either would let one judgement
    // alter the other's.
    EXPECT_FLOAT_EQ(copy->groundData->fourRadius, 70.0f);
    EXPECT_NE(copy->groundData, made->groundData);
    EXPECT_NE(copy->ballData, made->ballData);
    EXPECT_EQ(copy->ballData->bowlingInfo.bowlerId, 0);
}

}  // namespace
}  // namespace cricket::testing
