// A whole staged delivery on the virtual clock: the fourteen actors staged from the shipped
// staging asset, the field from the shipped presets, the bowler's run-up and release by its
// clip, the ball launched from the release point, the umpire's signal.
#include <cmath>

#include "game/content/PlayerData.h"
#include "game/core/CommandCreator.h"
#include "game/match/rules/BallData.h"
#include "game/simulation/BallController.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/PlayerManager.h"
#include "game/simulation/actors/Umpire.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;

// Wires the actors, staging data, field presets, ball controller and ball together through the
// same events the match uses. The pointers to actors and ball do not own them, while the manager
// and staging are held by smart pointers.
class StagedDelivery : public ActorTest {
protected:
    // The order matters. The field controller and the ball controller are initialised before
    // PlayersLoaded and GameBallLoaded are sent, because those events are the only way either of
    // them is given its actors or its ball here.
    void SetUp() override {
        ActorTest::SetUp();
        actors = ActorSpawner::CreateAll(players->transform());
        staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
        ASSERT_TRUE(staging);
        staging->Initialize();
        field.Initialize();
        EventAsync(PlayersLoaded(actors));
        manager = std::make_unique<PlayerManager>();
        manager->SetActors(actors);
        auto* ballObject = engine::GameObject::Create("Ball");
        ball = ballObject->AddComponent<CricketBall>();
        controller.Initialize();
        EventAsync(GameBallLoaded(ball));
        Frames(1);
    }
    // Undoes the setup before the base class takes its world down, so that no controller or
    // manager is still holding actors or the ball at that point.
    void TearDown() override {
        controller.Release();
        field.Release();
        manager.reset();
        ActorTest::TearDown();
    }
    engine::Vector3 Position(CricketerType t) const {
        return manager->GetActor(t)->transform()->position();
    }

    std::vector<IActor*> actors;
    std::shared_ptr<CommandCreator> staging;
    FieldPresetController field;
    std::unique_ptr<PlayerManager> manager;
    ControlLayer::BallController controller;
    CricketBall* ball = nullptr;
};

// Runs in three stages that depend on each other. The actors get their records, the reset places
// them by those records, and the delivery is played from there. The umpire's signal is checked
// last, on a ball result made by hand.
TEST_F(StagedDelivery, BowlerRunsInReleasesAtTheHookAndTheUmpireSignals) {
    ASSERT_EQ(actors.size(), 14u);
    for (IActor* a : actors)
        EXPECT_EQ(a->transform()->position(), engine::Vector3(-100, 0, -100)) << "parked at first";

    // Dressed from their records; the bowler bowls right-arm pace.
    for (IActor* a : actors) {
        auto record = std::make_shared<PlayerData>();
        record->ID = 1000 + a->GetActorType();
        record->JersyNo = 10 + a->GetActorType();
        record->Bowling = BowlingStyle::RightArmPace;
        record->Batting = BattingStyle::RightHand;
        a->Command(ToInt(ActorCommandType::PlayerData), record);
    }
    // The per-ball reset places everybody; the field comes from the chosen preset.
    manager->SetPlayerUtils(staging);
    Frames(2);
    auto* bowler = manager->bowler();
    // The stand is looked up with the bowler's own style and side, so it also depends on the
    // record sent above having been applied before the reset.
    const engine::Vector3 stand = staging->GetBowlerPosition(bowler->Style(), bowler->playerSide());
    EXPECT_EQ(Position(CricketerType::Bowler), stand);
    EXPECT_EQ(Position(CricketerType::Batsman),
              staging->GetBatsmanPosition(BattingStyle::RightHand));
    EXPECT_EQ(Position(CricketerType::Keeper), staging->GetKeeperPosition(bowler->Style()));
    const FieldPreset& preset = field.presets[0];
    for (int i = 0; i < 9; ++i) {
        // The nine fielders follow the first five actor types, so i = 0 is type 5 and i = 8 is
        // type 13. Presets are flat fractions, with y standing for world z, and are scaled by 40
        // m: a preset value of 0.5 puts a man 20 m out.
        const engine::Vector3 p = Position(static_cast<CricketerType>(5 + i));
        EXPECT_NEAR(p.x, 40.0f * preset.fielderPosition[i].x, 1e-4) << "Fielder" << i + 1;
        EXPECT_NEAR(p.z, 40.0f * preset.fielderPosition[i].y, 1e-4) << "Fielder" << i + 1;
    }
    EXPECT_EQ(ball->CurrentBallState(), BallState::PlayerHand) << "the bowler holds the ball";

    // The run-up: the clip carries the body in from eight metres behind the crease.
    Caught<Ball::BallReleaseEvent> released;
    Caught<BowlerRunCompletedEvent> runEnd;
    Caught<SwipeWindowForBowler> window;
    // The run-up moves the Model child while the bowler's own transform marks the crease. Its
    // local z is therefore the distance still to go, negative behind the crease and positive
    // beyond it.
    engine::Transform* model = bowler->transform()->Find("Model");
    ASSERT_TRUE(model);
    manager->Command(CricketerType::Bowler, ActorCommandType::PlayerState,
                     ToInt(FielderActionType::Bowling));
    const float start = engine::Time::time;
    Seconds(0.4f);
    const float early = model->localPosition().z;
    EXPECT_LT(early, -5.0f) << "still far back in the run-up";
    auto* animator = bowler->GetComponent<engine::Animator>();
    engine::Vector3 wristAtRelease{0, 0, 0};
    float clipTime = -1.0f;  // seconds into the delivery clip at the release
    // Steps one frame at a time for at most four seconds. The wrist is stored only on frames
    // without a release, so it ends up holding the position from the frame just before the ball
    // left.
    while (released.events.empty() && engine::Time::time - start < 4.0f) {
        Frames(1);
        if (!released.events.empty()) {
            // During a blend the delivery clip may be either the current or the next state, so
            // both are examined. Normalised time multiplied by the clip length gives seconds. If
            // neither state matches, clipTime stays at -1 and the check below fails.
            for (auto info :
                 {animator->GetCurrentAnimatorStateInfo(0), animator->GetNextAnimatorStateInfo(0)})
                if (info.IsName("BowlPaceRight")) clipTime = info.normalizedTime * info.length;
            break;
        }
        wristAtRelease = bowler->rightWristPos->position();
    }
    ASSERT_EQ(released.events.size(), 1u) << "ReleaseBall fired once";
    ASSERT_GE(clipTime, 0.0f) << "the right-arm pace delivery played";
    // The release is noticed at the end of a frame, so it may be seen up to one frame after the
    // authored moment.
    EXPECT_NEAR(clipTime, 2.1f, 1.0f / 60.0f) << "at the clip's authored release time";
    ASSERT_EQ(runEnd.events.size(), 1u);
    EXPECT_LT(runEnd.times[0], released.times[0]);
    ASSERT_GE(window.events.size(), 2u);
    // The bowler's swipe window must open first and then close, hence true followed by false.
    EXPECT_TRUE(window.events[0].value);
    EXPECT_FALSE(window.events[1].value);
    EXPECT_GT(model->localPosition().z, 0.0f) << "into the delivery stride";

    const auto& release = released.events[0];
    auto info = engine::Assets::Load<BowlerReleaseInfo>(BowlerReleaseInfo::kPath);
    EXPECT_EQ(release.preFixedPosition,
              info->overTheWicket[static_cast<size_t>(ToInt(bowler->Style()))]);
    // The wrist is one frame old and the hand is moving fast at that moment, so a metre of
    // difference is accepted.
    EXPECT_LT(engine::Vec3::Distance(wristAtRelease, release.preFixedPosition), 1.0f)
        << "the clip's hand is where the release point says";
    EXPECT_EQ(ball->CurrentBallState(), BallState::Bowling);
    Frames(1);
    EXPECT_LT(engine::Vec3::Distance(ball->transform()->position(), release.preFixedPosition), 0.6f)
        << "the ball leaves from the release point";
    EXPECT_EQ(bowler->currentAction(), ToInt(FielderActionType::Idle));

    // The umpire signals a four and lets the match move on when the signal ends.
    auto four = std::make_shared<BallData>();
    four->Reset();
    four->scoreInfo.playerScored = 4;
    EventAsync(InGameEvents::BallCompleted(four));
    Caught<UmpireQuitEvent> quit;
    manager->ShowUmpireDecision(false);
    EXPECT_TRUE(quit.events.empty()) << "a four plays its signal first";
    auto* umpire = manager->umpire()->GetComponent<engine::Animator>();
    Seconds(0.5f);
    EXPECT_TRUE(umpire->GetCurrentAnimatorStateInfo(0).IsName("SignalFour"));
    // The signal has been running for half a second, and two more take it to its closing state.
    // Quitting there and not on the call lets the signal be seen before play moves on.
    Seconds(2.0f);
    EXPECT_EQ(quit.events.size(), 1u) << "the closing state quits once";
    EXPECT_EQ(umpire->GetInteger("Score"), 0) << "and resets the umpire";
}

}  // namespace
}  // namespace cricket::testing
