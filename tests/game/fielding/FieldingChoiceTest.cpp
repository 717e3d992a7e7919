// The fielder choice over built paths: reachability, the earliest fielding moment, ties, the
// fallback fielder, catch or field-and-return, the end the throw goes to, the announcement.
#include <cmath>
#include <deque>

#include "tests/game/fielding/FieldingFixture.h"

namespace cricket::testing {
namespace {

using A = FielderActionType;

Point Pt(float x, float z, float t, bool flight) {
    Point p;
    p.position = {x, flight ? 1.0f : 0.0f, z};
    p.time = t;
    p.isFlight = flight;
    return p;
}

std::deque<A> Actions(std::initializer_list<A> a) { return std::deque<A>(a); }

TEST_F(FieldingTest, NoPointBeforeTheEarliestFieldingMoment) {
    // He stands on the point the ball passes at exactly 0.46666667 s; 0.8 m on, it comes 0.1 s
    // later.
    const std::vector<Point> path = {Pt(0, 5, 0.0f, false), Pt(0, 15, 0.3f, false),
                                     Pt(0, 20, 0.46666667f, false),
                                     Pt(0, 20.8f, 0.56666667f, false), Pt(0, 30, 1.2f, false)};
    Place(FielderN(1), {0, 0, 20});
    Choose(BallState::BatHit, path);
    Fielder* f = F(FielderN(1));
    ASSERT_EQ(manager->selectedPlayer, f);
    ASSERT_TRUE(f->predictedPoint);
    EXPECT_GT(f->predictedPoint->time, 0.46666667f);
    EXPECT_FLOAT_EQ(f->predictedPoint->position.z, 20.8f);
    EXPECT_TRUE(f->CanFieldInTime);
}

TEST_F(FieldingTest, TieOnTheEarliestPointGoesToTheFirstInTheList) {
    const auto path = StraightPath({0, 0, 2}, {0, 0, 10}, 90, 1.0f / 30.0f, -1);
    Place(FielderN(4), {0.5f, 0, 20});
    Place(FielderN(2), {0.5f, 0, 20});
    Choose(BallState::BatHit, path);
    EXPECT_EQ(manager->selectedPlayer, F(FielderN(2)));
    // The list is sorted by how soon each gets there; the two lead it.
    EXPECT_TRUE(manager->activePlayers[0] == F(FielderN(2)) ||
                manager->activePlayers[0] == F(FielderN(4)));
}

TEST_F(FieldingTest, ABallThatStopsInsideIsAlwaysFielded) {
    // Rolls 30 m and stops; everybody but one stands far off.
    auto path = StraightPath({0, 0, 2}, {0, 0, 10}, 90, 1.0f / 30.0f, -1);
    Choose(BallState::BatHit, path);
    for (Fielder* f : manager->activePlayers) EXPECT_TRUE(f->CanFieldInTime) << f->GetTypeName();
    ASSERT_TRUE(manager->selectedPlayer) << "the fallback fielder";
    EXPECT_TRUE(manager->selectedPlayer->CanFieldInTime);
    EXPECT_TRUE(manager->isFieldingStarted);
    EXPECT_EQ(manager->selectedPlayer->nextActions, Actions({A::FielderWait, A::Catch, A::Throw}));
}

TEST_F(FieldingTest, UnreachableBallOutOfTheGroundIsAnnouncedByWhereItLeaves) {
    struct Case {
        const char* name;
        int flightUntil;
        bool freeHit;
        float sideways;
        ShotPredictionType expected;
    };
    const Case cases[] = {
        {"in the air over the rope", 1000, false, 0.0f, ShotPredictionType::Six},
        {"along the ground", 5, false, 0.0f, ShotPredictionType::Four},
        {"in the air on a free hit", 1000, true, 0.0f, ShotPredictionType::Four},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetIgnoreWicket(c.freeHit);
        const auto path =
            StraightPath({0, 0, 2}, {c.sideways, 0, 40}, 90, 1.0f / 30.0f, c.flightUntil);
        Choose(BallState::BatHit, path);
        Fielder* f = manager->selectedPlayer;
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->CanFieldInTime);
        ASSERT_TRUE(f->predictedPoint);
        const Point& P = *f->predictedPoint;
        EXPECT_LT(P.position.x * P.position.x + P.position.z * P.position.z, 76.0f * 76.0f);
        EXPECT_EQ(f->runDestination, engine::Vector3(P.position.x, 0, P.position.z));
        EXPECT_EQ(f->nextActions, Actions({A::RunToIdle}));
        EXPECT_EQ(manager->fieldingStartedEvent->predictedShotType, c.expected);
        EXPECT_EQ(manager->fieldingStartedEvent->predictedShotDirection, SwipeDirection::Up);
    }
}

TEST_F(FieldingTest, CatchOnlyOffTheBatAndNotOnAFreeHit) {
    struct Case {
        const char* name;
        BallState state;
        bool ignoreWicket;
        std::deque<A> sequence;
        bool inFlight;
    };
    const Case cases[] = {
        {"off the bat", BallState::BatHit, false,
         Actions({A::FielderWait, A::Catch, A::Celebration}), true},
        {"free hit", BallState::BatHit, true, Actions({A::FielderWait, A::Catch, A::Throw}), false},
        {"off a player", BallState::PlayerCollision, false,
         Actions({A::FielderWait, A::Catch, A::Throw}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->SetIgnoreWicket(c.ignoreWicket);
        // A steepler that comes down 30 m out, a step from Fielder5.
        const auto path = StraightPath({0, 0, 2}, {0, 0, 15}, 60, 1.0f / 30.0f, 1000, 1.5f);
        Place(FielderN(5), {1.0f, 0, 27.0f});
        Choose(c.state, path);
        Fielder* f = manager->selectedPlayer;
        ASSERT_EQ(f, F(FielderN(5)));
        EXPECT_TRUE(f->CanFieldInTime);
        EXPECT_EQ(f->nextActions, c.sequence);
        EXPECT_EQ(f->predictedPoint->isFlight, c.inFlight);
        ASSERT_TRUE(manager->fieldingStartedEvent->predictedPoint);
        EXPECT_EQ(manager->fieldingStartedEvent->predictedPoint->isFlight, c.inFlight)
            << "the path point itself says whether it can be caught";
    }
}

TEST_F(FieldingTest, TheThrowGoesToTheEndThePlayerNotFieldingWaitsAt) {
    manager->playerUtils = staging;
    const engine::Vector3 keeperEnd = staging->GetStumpsPosition(WicketSide::KeeperEnd);
    const engine::Vector3 bowlerEnd = staging->GetStumpsPosition(WicketSide::BowlerEnd);
    struct Case {
        const char* name;
        CricketerType fielder;
        engine::Vector3 at;
        engine::Vector3 velocity;
        CricketerType waits;
        engine::Vector3 stumps;
    };
    const Case cases[] = {
        {"keeper fields",
         CricketerType::Keeper,
         keeperEnd + engine::Vector3{3, 0, 3},
         {4, 0, 4},
         CricketerType::Bowler,
         bowlerEnd},
        {"bowler fields",
         CricketerType::Bowler,
         bowlerEnd + engine::Vector3{3, 0, -3},
         {4, 0, -4},
         CricketerType::Keeper,
         keeperEnd},
        {"fielder near the bowler's end",
         FielderN(3),
         bowlerEnd + engine::Vector3{9, 0, -4},
         {6, 0, -3},
         CricketerType::Bowler,
         bowlerEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Fielder* f : manager->activePlayers) f->transform()->SetPosition({-100, 0, -100});
        Place(c.fielder, c.at);
        const engine::Vector3 from = c.at - c.velocity * 1.5f;
        const auto path = StraightPath({from.x, 0, from.z}, c.velocity, 90, 1.0f / 30.0f, -1);
        Choose(BallState::BatHit, path);
        ASSERT_EQ(manager->selectedPlayer, F(c.fielder));
        ASSERT_EQ(manager->stumpingPlayer, F(c.waits));
        Fielder* w = manager->stumpingPlayer;
        EXPECT_NEAR(engine::Vec3::Distance(w->runDestination, c.stumps), 0.24f, 1e-4f)
            << "behind the stumps, away from the ball";
        EXPECT_EQ(manager->selectedPlayer->fieldingAimPosition, w->runDestination);
        EXPECT_EQ(w->nextActions, Actions({A::StumpingWait, A::Catch, A::Stumping, A::Appealing}));
    }
}

// A throw still on its way when its delivery ends leaves no wait behind: in the next delivery
// the player at the stumps waits for that delivery's throw and takes no ball before it.
TEST_F(FieldingTest, AWaitForAThrowEndsWithItsDelivery) {
    manager->playerUtils = staging;
    const engine::Vector3 bowlerEnd = staging->GetStumpsPosition(WicketSide::BowlerEnd);
    // Along the ground from square of the pitch to a fielder out towards the bowler's end, whom
    // it reaches late, so that the bowler is long at his stumps by then.
    const engine::Vector3 from{25, 0, 0}, velocity{-2, 0, -6};
    const engine::Vector3 at = from + velocity * 2.8f;
    const auto path = StraightPath(from, velocity, 90, 1.0f / 30.0f, -1);
    Fielder* bowler = F(CricketerType::Bowler);
    for (bool throwLeftOver : {false, true}) {
        SCOPED_TRACE(throwLeftOver ? "a throw in the air at the reset" : "no throw");
        manager->ResetPlayers();
        for (int n = 0; n < 9; ++n) Place(FielderN(n), {-100, 0, -100});
        Place(FielderN(3), at);
        Choose(BallState::BatHit, path);
        ASSERT_EQ(manager->stumpingPlayer, bowler);
        if (throwLeftOver)
            bowler->StartStumpingWaitTimer(Pt(bowlerEnd.x, bowlerEnd.z, 1.0f, true), 0);
        // The delivery ends there: the field is reset for the next one, the same stroke.
        manager->ResetPlayers();
        for (int n = 0; n < 9; ++n) Place(FielderN(n), {-100, 0, -100});
        Place(FielderN(3), at);
        Choose(BallState::BatHit, path);
        ASSERT_EQ(manager->stumpingPlayer, bowler);
        Seconds(1.5f);
        EXPECT_EQ(bowler->currentAction(), ToInt(A::StumpingWait));
    }
}

TEST_F(FieldingTest, ZeroRunningSpeedReachesNothingAndGivesNoNaN) {
    Globals::Instance()->fielderRunSpeed = 0.0f;
    Place(FielderN(1), {0.5f, 0, 20});
    const auto leaving = StraightPath({0, 0, 2}, {0, 0, 40}, 90, 1.0f / 30.0f, 1000);
    Choose(BallState::BatHit, leaving);
    for (Fielder* f : manager->activePlayers) {
        EXPECT_FALSE(f->CanFieldInTime);
        EXPECT_TRUE(std::isfinite(f->sortingFactor));
    }
    const auto staying = StraightPath({0, 0, 2}, {0, 0, 10}, 90, 1.0f / 30.0f, -1);
    Choose(BallState::BatHit, staying);
    ASSERT_TRUE(manager->selectedPlayer);
    EXPECT_TRUE(manager->selectedPlayer->CanFieldInTime) << "a ball that stops is fielded";
    for (Fielder* f : manager->activePlayers) EXPECT_TRUE(std::isfinite(f->sortingFactor));
}

// The keeper takes a ball within his sideways reach with the take nearest to it; a ball
// straight at him (no take's glove inside its sideways distance once he is turned a little)
// still gets the nearest take, or it would run on to the rope with nobody fielding it.
TEST_F(FieldingTest, TheKeeperTakesABallStraightAtHimEvenWhenTurned) {
    auto grid = std::make_shared<CatchGrid>();
    auto take = [](int variation, engine::Vector3 offset) {
        CatchGrid::CatchInfo c;
        c.variation = variation;
        c.offset = offset;
        return c;
    };
    grid->catchesInfo = {take(0, {0, 0.3f, 0.4f}), take(1, {0, 0.8f, 0.45f}),
                         take(4, {-1.3f, 0.6f, 0.3f}), take(5, {1.3f, 0.6f, 0.3f})};
    manager->keeperCatchesGrid = grid;
    engine::GameObject* keeper = engine::GameObject::Create("KeeperStand");
    keeper->transform()->SetPosition({-0.3f, 0, 17.06f});
    struct Case {
        float yaw;             // degrees the keeper is turned from facing the bowler
        engine::Vector3 ball;  // where the ball reaches him
        int variation;
    };
    const Case cases[] = {{0.0f, {-0.3f, 0.85f, 16.9f}, 1},  // straight, square on
                          {3.0f, {-0.3f, 0.85f, 16.9f}, 1},  // straight, turned a little
                          {3.0f, {-0.3f, 0.3f, 16.9f}, 0},   // low, turned
                          {0.0f, {-1.6f, 0.6f, 16.9f}, 5}};  // wide: the dive to that side
    for (const auto& c : cases) {
        keeper->transform()->SetRotation(engine::Quat::Euler(0, 180.0f + c.yaw, 0));
        const auto* clip = manager->CalculateNearestKeeperCatch(*keeper->transform(), c.ball, 1.0f);
        ASSERT_TRUE(clip) << c.yaw << " " << c.ball.x;
        EXPECT_EQ(clip->variation, c.variation) << c.yaw << " " << c.ball.x << " " << c.ball.y;
    }
    manager->keeperCatchesGrid = nullptr;
    EXPECT_FALSE(manager->CalculateNearestKeeperCatch(*keeper->transform(), {0, 0, 0}, 1.0f));
}

TEST_F(FieldingTest, EmptyOrInconsistentPathsChooseNobody) {
    std::vector<Point> path = StraightPath({0, 0, 2}, {0, 0, 10}, 10, 0.1f, -1);
    GameEvents::BallPredictionDoneEvent e(BallState::Bowling, BallLengthType::ShortLength, nullptr,
                                          5, 0.0f);
    EXPECT_FALSE(manager->FindPredictedPoint({0, 0, 0}, {0, 0, 1}, e, false));
    e.pathInfo = &path;
    e.maxIndex = 0;
    EXPECT_FALSE(manager->FindPredictedPoint({0, 0, 0}, {0, 0, 1}, e, false));
    e.maxIndex = 11;
    EXPECT_FALSE(manager->FindPredictedPoint({0, 0, 0}, {0, 0, 1}, e, false));
    e.maxIndex = 10;
    auto p = manager->FindPredictedPoint({0, 0, 5}, {0, 0, 1}, e, true);
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->position.z, 5.0f) << "nearest to a step in front of him";

    manager->ChooseActivePlayers(BallState::BatHit, path, 0, 0.0f);
    EXPECT_FALSE(manager->isFieldingStarted);
    EXPECT_EQ(manager->fieldingStartedEvent->predictedShotType, ShotPredictionType::InnerCircle);
}

TEST(ShotDirection, FromWhereTheBallIsFielded) {
    struct Case {
        engine::Vector3 point;
        SwipeDirection expected;
    };
    const float s = std::sqrt(1.0f - 0.95f * 0.95f);
    const Case cases[] = {
        {{s, 0, 0.95f}, SwipeDirection::Up},           {{0.5f, 0, 0.5f}, SwipeDirection::UpRight},
        {{-0.5f, 0, -0.5f}, SwipeDirection::DownLeft}, {{-0.5f, 0, 0.5f}, SwipeDirection::Upleft},
        {{0.5f, 0, -0.5f}, SwipeDirection::DownRight}, {{0, 0, -3}, SwipeDirection::Down},
        {{-3, 0, 0.1f}, SwipeDirection::Left},         {{3, 0, 0.1f}, SwipeDirection::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerManager::ShotDirection(c.point * 20.0f, 0.0f), c.expected)
            << c.point.x << "," << c.point.z;
}

}  // namespace
}  // namespace cricket::testing
