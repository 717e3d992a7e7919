// Whole hits through the real field on the virtual clock: the player controller routes the
// ball's predictions, the chosen fielder runs, takes the ball and throws it in, the player at
// the stumps takes the throw, the batsmen run on calls, fielding ends, and the rules score the
// runs completed.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <random>

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/match/rules/GroundData.h"
#include "game/match/states/GameRulesController.h"
#include "game/simulation/BallController.h"
#include "game/simulation/PlayerController.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "tests/game/fielding/FieldingFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

class DeliveryTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        heardDone.emplace();
        heardRunOuts.emplace();
        staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        ASSERT_TRUE(staging);
        staging->Initialize();
        field.Initialize();
        players_.Initialize();
        actors = ActorSpawner::CreateAll(players->transform());
        EventAsync(PlayersLoaded(actors));
        manager = players_.manager();
        auto* ballObject = engine::GameObject::Create("Ball");
        ball = ballObject->AddComponent<CricketBall>();
        balls.Initialize();
        rulesController.Initialize();
        rules = rulesController.gameRules();
        ASSERT_NE(rules, nullptr);
        EventAsync(InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Enter));
        EventAsync(GameBallLoaded(ball));
        // The ground the rules judge on, as the rules controller hands it out in a match.
        EventAsync(GroundDataEvent({0, 0, 0}, rules->groundData));
        EventAsync(GamePlayStateEnter(staging));
        stumpsAtKeeperEnd = engine::GameObject::Create("BattingStumps");
        stumpsAtBowlerEnd = engine::GameObject::Create("BowlingStumps");
        Frames(2);
    }
    void TearDown() override {
        rulesController.Release();
        balls.Release();
        players_.Release();
        field.Release();
        heardDone.reset();
        heardRunOuts.reset();
        ActorTest::TearDown();
    }

    // Puts the players back and the ball at the striker's bat.
    void NextBall() {
        ball->ResetParent();
        manager->ResetPlayers();
        manager->selectedPlayer = nullptr;
        manager->stumpingPlayer = nullptr;
        manager->isFieldingStarted = false;
        rules->ResetBallData();
        Frames(2);
        // The bowler takes the ball back in those frames; it leaves his hand as when bowled.
        ball->ResetParent();
        const engine::Vector3 bat = manager->striker()->transform()->position();
        ball->transform()->SetPosition({bat.x, 0.6f, bat.z - 0.6f});
    }
    enum class End { Fielded, Boundary, Stuck };
    // Hits the ball to land at `target` after `time` s and plays the delivery out; `runs` is how
    // many runs the batsmen try for. A ball announced as a four or a six that has left the
    // ground ends there (the rules close such a delivery); any other must end in fielding.
    End Play(const engine::Vector3& target, float time, int runs, float limit = 150.0f) {
        wanted = runs;
        ball->OnBatsmanHit(target, time);
        // What the bat's contact tells the rules.
        rules->OnBatsmanHit();
        if (runs > 0) manager->StartBatsmenRunning();
        const float end = engine::Time::time + limit;
        const size_t before = heardDone->events.size();
        const float rope = rules->groundData->fourRadius;
        while (engine::Time::time < end) {
            Frames(1);
            players_.Update();
            if (heardDone->events.size() > before) return End::Fielded;
            const auto shot = manager->fieldingStartedEvent->predictedShotType;
            const engine::Vector3 p = ball->transform()->position();
            if ((shot == ShotPredictionType::Four || shot == ShotPredictionType::Six) &&
                p.x * p.x + p.z * p.z > rope * rope && manager->striker()->IsRunSequenceDone() &&
                manager->nonStriker()->IsRunSequenceDone())
                return End::Boundary;
        }
        auto* sel = manager->selectedPlayer;
        auto* st = manager->stumpingPlayer;
        const auto bp = ball->transform()->position();
        std::cerr << "ball " << bp.x << "," << bp.y << "," << bp.z << " state "
                  << ToInt(ball->CurrentBallState()) << " started " << manager->isFieldingStarted
                  << " shot " << ToInt(manager->fieldingStartedEvent->predictedShotType) << " sel "
                  << (sel ? ToInt(sel->playerType()) : -1) << " act "
                  << (sel ? sel->currentAction() : -1) << " done "
                  << (sel ? sel->IsFieldingDone() : 1) << " can " << (sel ? sel->CanFieldInTime : 0)
                  << " st " << (st ? ToInt(st->playerType()) : -1) << " act "
                  << (st ? st->currentAction() : -1) << " done " << (st ? st->IsFieldingDone() : 1)
                  << " runs " << ToInt(manager->striker()->runState)
                  << ToInt(manager->nonStriker()->runState) << " v " << ball->CurrentVelocity().x
                  << "," << ball->CurrentVelocity().y << "," << ball->CurrentVelocity().z
                  << " parent "
                  << (ball->transform()->parent() ? ball->transform()->parent()->gameObject()->name
                                                  : "-")
                  << " t " << ball->GetTimeElapsed() << " active "
                  << ball->gameObject()->activeInHierarchy() << ball->enabled() << " ts "
                  << engine::Time::timeScale << "\n";
        return End::Stuck;
    }

    std::shared_ptr<CommandCreator> staging;
    FieldPresetController field;
    PlayerController players_;
    ControlLayer::BallController balls;
    ControlLayer::GameRulesController rulesController;
    GameLogic::GameRules* rules = nullptr;
    std::vector<IActor*> actors;
    PlayerManager* manager = nullptr;
    CricketBall* ball = nullptr;
    engine::GameObject* stumpsAtKeeperEnd = nullptr;
    engine::GameObject* stumpsAtBowlerEnd = nullptr;
    int wanted = 0;
    int completed = 0;
    // Heard from after the bus is reset in SetUp.
    std::optional<Caught<FieldingDoneEvent>> heardDone;
    std::optional<Caught<RunOutEvent>> heardRunOuts;

    // The batting side's calls: another run while they are wanted and the throw is still out.
    EventManager::EventDelegate<BatsmanRunCompleteEvent> caller =
        EventManager::EventDelegate<BatsmanRunCompleteEvent>::Bind(
            this, [this](BatsmanRunCompleteEvent& e) {
                if (e.isRunCompleted) ++completed;
                if (e.isRunCompleted && --wanted > 0 && e.enableRun) manager->StartBatsmenRunning();
            });
};

TEST_F(DeliveryTest, AHitIntoTheDeepIsFieldedAndThrownInWhileTheBatsmenRun) {
    EventManager::Instance().AddListener(caller);
    Caught<FieldingStartedEvent> started;
    Caught<FieldingThrowEvent> thrown;
    NextBall();
    // Into the deep on the off side, two thirds of the way to the rope.
    const float k = rules->groundData->fourRadius / 76.0f;
    ASSERT_EQ(Play({18 * k, 0, -25 * k}, 2.4f, 3), End::Fielded);
    ASSERT_FALSE(started.events.empty());
    EXPECT_FALSE(thrown.events.empty()) << "the fielder threw the ball in";
    EXPECT_FALSE(heardDone->events.back().isCaught);
    EXPECT_FALSE(heardDone->events.back().isFake);
    EXPECT_GE(completed, 1);
    EXPECT_LE(completed, 3);
    EXPECT_EQ(rules->GetScoredRuns(), completed) << "runs scored by the rules";
    EXPECT_EQ(rules->extrasScored, 0);
    // The ends the batsmen stand at agree with the runs they completed.
    const WicketSide strikerEnd = completed % 2 ? WicketSide::BowlerEnd : WicketSide::KeeperEnd;
    EXPECT_EQ(manager->striker()->standingSide, strikerEnd);
    EventManager::Instance().RemoveListener(caller);
}

TEST_F(DeliveryTest, ACatchEndsFieldingAsCaught) {
    NextBall();
    // A lofted hit that comes down near a fielder standing in the ring.
    Fielder* f = dynamic_cast<Fielder*>(manager->GetActor(CricketerType::Fielder3));
    const engine::Vector3 at = f->transform()->position();
    ASSERT_LT(engine::Vec3::Magnitude(at), 70.0f) << "placed from the field setting";
    ASSERT_EQ(Play({at.x * 1.05f, 0, at.z * 1.05f}, 2.5f, 0), End::Fielded);
    EXPECT_TRUE(heardDone->events.back().isCaught);
    EXPECT_EQ(heardDone->events.back().playerId, manager->selectedPlayer->PlayerID());
}

// Leg before on the staged field: the striker takes guard with his pads in front of the
// stumps, and an unplayed ball without swing that strikes a pad is given out when it pitched in
// line and would have hit the stumps, and turned down when it pitched outside leg or would have
// missed them (wide of off, or over the top).
TEST_F(DeliveryTest, AnUnplayedBallOnThePadIsOutLegBeforeOnlyWhenItPitchedInLineAndWasHitting) {
    // The striker's stumps, as the stumps' own colliders give them to the rules.
    const engine::Vector3 stumps{0, 0.36f, 10.06f};
    EventAsync(StumpIntializedEvent(engine::Bounds(stumps, {0.23f, 0.72f, 0.2f}),
                                    engine::Bounds({0, 0.4f, 10.06f}, {0.5f, 0.8f, 0.6f}),
                                    engine::Bounds(stumps, {0.1f, 0.72f, 0.2f})));
    // The match ball's body, as its template gives it.
    ball->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.036f;
    // Where his pads stand in his stance, as a delivery reaches him (one far wide of off).
    NextBall();
    Batsman* striker = manager->striker();
    ASSERT_NE(striker, nullptr);
    float padMin = 1e9f, padMax = -1e9f, padFront = 1e9f;
    ball->SetSwing(0.0f);
    ball->SetBowlingDuration(1.2f);
    ball->StartBowling({-0.8f, 2.2f, -8.5f}, {-0.8f, 0, 8.0f});
    for (int f = 0; f < 200 && ball->transform()->position().z < 8.3f; ++f) Frames(1);
    for (auto* go : {striker->leftPad, striker->rightPad}) {
        if (!go) continue;
        for (auto* c : go->GetComponentsInChildren<engine::BoxCollider>(false)) {
            if (!c->enabled()) continue;
            padMin = std::min(padMin, c->bounds().min().x);
            padMax = std::max(padMax, c->bounds().max().x);
            padFront = std::min(padFront, c->bounds().min().z);
        }
    }
    ASSERT_LT(padMin, padMax) << "the striker wears pads with boxes";
    EXPECT_LT(padMin, -0.05f) << "a ball on the middle stump meets a pad";
    EXPECT_GT(padMax, 0.1f) << "a ball on the leg stump meets a pad";
    EXPECT_LT(padFront, stumps.z - 1.0f) << "the pads are in front of the stumps";

    struct Case {
        const char* what;
        bool rightHander;
        float pitchX, pitchZ;  // where the ball pitches
        float stumpsX;         // where its line crosses the stumps
        bool out;
    };
    // Every ball meets a pad; a right-hander's leg side is +x (his leg-stump line 0.15), a
    // left-hander's -x (his leg-stump line -0.15).
    const Case cases[] = {
        {"pitched in line, hitting the middle stump", true, 0.02f, 8.0f, 0.04f, true},
        {"pitched in line, hitting the leg stump", true, 0.1f, 8.0f, 0.09f, true},
        {"left-hander, pitched in line, hitting", false, -0.05f, 8.0f, 0.02f, true},
        {"pitched outside leg, hitting", true, 0.18f, 8.0f, 0.0f, false},
        {"left-hander, pitched outside leg, hitting", false, -0.2f, 8.0f, 0.08f, false},
        {"pitched in line, missing off stump", true, 0.0f, 8.0f, -0.25f, false},
        {"pitched in line, over the stumps", true, 0.02f, 6.6f, 0.04f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextBall();
        Caught<WicketFallEvent> wickets;
        Caught<NotOutEvent> notOut;
        Caught<BallCollisionEvent> collisions;
        // The ball's line through the pitch point and the stumps; the release point on it.
        const engine::Vector3 pitch{c.pitchX, 0, c.pitchZ};
        const float slope = (c.stumpsX - pitch.x) / (stumps.z - pitch.z);
        const engine::Vector3 release{pitch.x + slope * (-8.5f - pitch.z), 2.2f, -8.5f};
        rules->isRightHandBatsman = c.rightHander;
        ball->SetSwing(0.0f);
        ball->SetBowlingDuration(1.2f);
        ball->StartBowling(release, pitch);
        for (int f = 0; f < 200 && wickets.events.empty() && notOut.events.empty(); ++f) Frames(1);
        int padHits = 0;
        for (const auto& e : collisions.events)
            if (e.ballState == BallState::PlayerCollision) ++padHits;
        EXPECT_EQ(padHits, 1) << "the ball strikes the pad";
        EXPECT_EQ(wickets.events.size(), c.out ? 1u : 0u);
        EXPECT_EQ(notOut.events.size(), c.out ? 0u : 1u);
        EXPECT_EQ(rules->ballData->wicketInfo.wicketType,
                  c.out ? WicketType::LBW : WicketType::None);
    }
}

// The wide rule on the staged field: an unplayed ball is within the striker's reach when it
// passes the stumps inside the off-side wide line, or between the stumps and where he stands,
// which his guard puts on the leg side of the middle stump; wider either way it is a wide.
TEST_F(DeliveryTest, AnUnplayedBallIsAWideOnlyWhenItPassesOutOfTheStrikersReach) {
    const engine::Vector3 stumps{0, 0.36f, 10.06f};
    EventAsync(StumpIntializedEvent(engine::Bounds(stumps, {0.23f, 0.72f, 0.2f}),
                                    engine::Bounds({0, 0.4f, 10.06f}, {0.5f, 0.8f, 0.6f}),
                                    engine::Bounds(stumps, {0.1f, 0.72f, 0.2f})));
    // The match ball's body, clock and bounce, as its template gives them.
    ball->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.036f;
    ball->ballTimeScale = 0.765f;
    ball->spinOffsetVector = {0, 4, 0};
    struct Case {
        const char* what;
        float stumpsX;  // where the ball's line crosses the stumps
        bool wide;
    };
    // The rules watch the ball while the match is on, and judge where it passes the striker.
    // (An earlier test's game manager went with its scene: a new one is made.)
    SingleTonStatics::ResetAll();
    auto* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->SetGameState(GameManager::GameState::InGame);
    NextBall();
    rules->SetCurrentBatsmanTransform(manager->striker()->transform());
    // Each ball, on a good length, passes the striker above his pads and the stumps, below a
    // bouncer's height.
    const Case cases[] = {
        {"close down the leg side, between him and the stumps", 0.1f, false},
        {"well down the leg side", 0.45f, true},
        {"outside off, inside the wide line", -0.5f, false},
        {"outside the off-side wide line", -1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NextBall();
        Caught<BallCollisionEvent> collisions;
        rules->isRightHandBatsman = true;
        const engine::Vector3 pitch{c.stumpsX, 0, 3.0f};
        ball->SetSwing(0.0f);
        ball->SetBowlingDuration(0.55f);
        ball->StartBowling({c.stumpsX, 2.2f, -8.5f}, pitch);
        for (int f = 0; f < 200 && ball->transform()->position().z < 11.0f; ++f) Frames(1);
        EXPECT_TRUE(collisions.events.empty()) << "the ball passes untouched";
        EXPECT_EQ(rules->IsWideBall, c.wide);
        EXPECT_EQ(rules->ballData->ballType, c.wide ? BallType::Wide : BallType::Valid);
    }
}

TEST_F(DeliveryTest, RunOutAtEitherEndWhenTheBallInHandBreaksTheWicket) {
    for (bool keeperEnd : {true, false}) {
        SCOPED_TRACE(keeperEnd ? "keeper's end" : "bowler's end");
        NextBall();
        manager->striker()->playerID = 501;
        manager->nonStriker()->playerID = 502;
        heardRunOuts->events.clear();
        manager->StartBatsmenRunning();
        Frames(20);
        ASSERT_EQ(manager->striker()->runState, RunState::Running);
        BallCollisionEvent hit;
        hit.ballState = BallState::PlayerHand;
        hit.colliderObject = keeperEnd ? stumpsAtKeeperEnd : stumpsAtBowlerEnd;
        EventAsync(hit);
        ASSERT_EQ(heardRunOuts->events.size(), 1u);
        // The striker runs to the bowler's end, the non-striker to the keeper's.
        EXPECT_EQ(heardRunOuts->events[0].batsmanId, keeperEnd ? 502 : 501);
        Seconds(6.0f);
    }
}

// A thousand random hits in two blocks that run side by side; each block draws the whole sequence
// from the one seed and plays its own share of it.
constexpr int kDeliveries = 1000;
constexpr int kBlocks = 2;
class EveryHitTest : public DeliveryTest, public ::testing::WithParamInterface<int> {};

// The fastest a stroke leaves the bat along the ground, in the units of OnBatsmanHit (distance
// over time to the first bounce): the stroke rule's grounded stroke, which outpaces its lofts.
float FastestStroke(float singleRadius, float fourRadius) {
    BatHitEvent e;
    e.timing = ShotTiming::PERFECT;
    e.direction = SwipeDirection::Down;
    e.shotType = ShotType::GROUNDED;
    e.randomFactor = 100;
    e.batStroke = 100;
    auto g = Globals::Instance();
    const auto shot = ControlLayer::BallController::ComputeShot(e, singleRadius, fourRadius,
                                                                g ? g->shotPaceScale : 1.0f);
    return shot.distance / shot.time;
}

TEST_P(EveryHitTest, EveryHitThatStopsInsideTheFieldIsFielded) {
    EventManager::Instance().AddListener(caller);
    std::mt19937 rng(20261227);
    std::uniform_real_distribution<float> angle(-3.14159f, 3.14159f);
    // From the bat out to six tenths of the boundary radius.
    std::uniform_real_distribution<float> distance(3.0f, 0.6f * rules->groundData->fourRadius);
    std::uniform_real_distribution<float> flight(0.4f, 3.0f);
    std::uniform_int_distribution<int> calls(0, 3);
    // A third of the draws leave the bat faster than any stroke (up to 100 units a second
    // against 14): those still have to end, but a rolling ball that fast may well reach the rope,
    // so the shares below count the hits at the speeds strokes are played.
    const float fastest =
        FastestStroke(rules->groundData->singleRadius, rules->groundData->fourRadius);
    const int first = GetParam() * kDeliveries / kBlocks;
    const int last = (GetParam() + 1) * kDeliveries / kBlocks;
    int scored = 0;
    int strokes = 0;
    int boundaries = 0;
    int completedBefore = 0;
    int judged = 0;
    for (int i = 0; i < last; ++i) {
        const float a = angle(rng), d = distance(rng), time = flight(rng);
        const int runsWanted = calls(rng);
        if (i < first) continue;
        NextBall();
        const engine::Vector3 bat = ball->transform()->position();
        const engine::Vector3 target{bat.x + d * std::sin(a), 0, bat.z + d * std::cos(a)};
        completedBefore = completed;
        const End how = Play(target, time, runsWanted);
        ASSERT_NE(how, End::Stuck)
            << "delivery " << i << " to (" << target.x << ", " << target.z << ") never ended";
        const bool stroke = d / time <= fastest;
        strokes += stroke;
        if (how == End::Boundary && stroke) ++boundaries;
        const int runs = completed - completedBefore;
        scored += runs;
        EXPECT_GE(runs, 0);
        // Runs completed before a boundary or a wicket are the runs the rules score.
        if (how == End::Fielded && !rules->boundaryEventRaised &&
            rules->ballData->wicketInfo.wicketType == WicketType::None) {
            judged += stroke;
            EXPECT_EQ(rules->GetScoredRuns(), runs) << "delivery " << i;
            EXPECT_EQ(rules->extrasScored, 0) << "delivery " << i;
        }
        const WicketSide strikerEnd = runs % 2 ? WicketSide::BowlerEnd : WicketSide::KeeperEnd;
        EXPECT_EQ(manager->striker()->standingSide, strikerEnd) << "delivery " << i;
        // And he is there in body: the keeper's end is on the positive z side.
        const float z = manager->striker()->transform()->position().z;
        EXPECT_EQ(z > 0.0f, strikerEnd == WicketSide::KeeperEnd) << "delivery " << i;
    }
    const int played = last - first;
    EXPECT_GT(scored, played / 2) << "runs are scored at all";
    EXPECT_GT(strokes, played / 2) << "most draws are at the speeds of strokes";
    EXPECT_LT(boundaries, strokes / 4) << "most strokes stop inside the field";
    EXPECT_GT(judged, strokes / 2) << "most strokes are scored by the rules";
    EventManager::Instance().RemoveListener(caller);
}

INSTANTIATE_TEST_SUITE_P(Blocks, EveryHitTest, ::testing::Range(0, kBlocks));

}  // namespace
}  // namespace cricket::testing
