// The concrete actors: batsman and runner, bowler, fielder and keeper, umpire.
#include <cmath>

#include "game/content/PlayerData.h"
#include "game/content/StoreData.h"
#include "game/core/GameManager.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/match/rules/BallData.h"
#include "game/simulation/actors/ActorAssets.h"
#include "game/simulation/actors/ActorEvents.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/Umpire.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using A = FielderActionType;

// Builds the smallest record the tests pass to ApplyProperties. Height is fixed at Medium so that
// only the batting and bowling styles differ between callers.
std::shared_ptr<PlayerData> Record(int id, BattingStyle bat, BowlingStyle bowl) {
    auto r = std::make_shared<PlayerData>();
    r->ID = id;
    r->Batting = bat;
    r->Bowling = bowl;
    r->Height = PlayerHeight::Medium;
    return r;
}

using PlayersTest = ActorTest;

// Follows one bat through two changes of side. Left sets the Mirror flag and hangs the bat on
// rightWristPos, and Right clears the flag and hangs it on leftWristPos. Both halves are needed,
// because a bat that was only attached once would pass the first and fail the second.
TEST_F(PlayersTest, NonStrikerOnTheLeftIsMirroredWithTheBatInTheRightWrist) {
    auto* runner = Spawn<Runner>(CricketerType::Runner);
    ASSERT_TRUE(runner);
    runner->SetPlayerWithDefaultBat();
    ASSERT_TRUE(runner->batObject);
    runner->SetSide(PlayerSide::Left);
    auto* animator = runner->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetBool("Mirror"));
    EXPECT_EQ(runner->batObject->transform()->parent(), runner->rightWristPos);
    const engine::Quaternion want = engine::Quat::Euler(188.6f, -43.32f, -24.1f);
    // A quaternion and its negation describe the same rotation, so the absolute value of the dot
    // product is compared. The bound 0.9999 allows about 1.6 degrees of difference, since the
    // angle is twice the arc cosine of the dot product.
    EXPECT_GT(std::fabs(engine::Quat::Dot(runner->batObject->transform()->localRotation(), want)),
              0.9999f);
    runner->SetSide(PlayerSide::Right);
    EXPECT_FALSE(animator->GetBool("Mirror"));
    EXPECT_EQ(runner->batObject->transform()->parent(), runner->leftWristPos);
}

// Runner and striker get the same call with an id that has no bat, so one caught event instead of
// two shows that the runner stays silent. Both still end up holding a bat, and the event carries
// 100, the id of the bat really equipped, not the 555 that was asked for.
TEST_F(PlayersTest, OnlyTheStrikerRaisesItsBatIdAndAMissingBatFallsBackToTheDefault) {
    Caught<EquippedBatsmanIDEvent> ids;
    auto* runner = Spawn<Runner>(CricketerType::Runner);
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    engine::LogCapture log;
    runner->OnBatIDListener(555);
    striker->OnBatIDListener(555);
    EXPECT_TRUE(log.Contains("Bat not found..."));
    ASSERT_EQ(ids.events.size(), 1u);
    EXPECT_EQ(ids.events[0].equippedBatID, 100) << "the default bat's id";
    EXPECT_TRUE(striker->batObject && runner->batObject);
    striker->OnBatIDListener(101);
    ASSERT_EQ(ids.events.size(), 2u);
    EXPECT_EQ(ids.events[1].equippedBatID, 101);
}

TEST_F(PlayersTest, BatPowerAndTimingComeFromTheStoreRecordOfTheBat) {
    // The store catalogue's answer: bat 101 is listed, 102 has a template but no record.
    auto store = EventManager::EventDelegate<Store::GetBatInformation>::Bind(
        this, [](Store::GetBatInformation& e) {
            std::shared_ptr<StoreBat> bat;
            // Bat 100 is listed with zeros, because the fallback row for 555 ends in a query for
            // the default bat. Every other id leaves the pointer null, which is how the striker
            // learns that there is no record.
            if (e.batID == 101 || e.batID == 100) {
                bat = std::make_shared<StoreBat>();
                bat->ShotPower = e.batID == 101 ? 6 : 0;
                bat->ShotTiming = e.batID == 101 ? 4 : 0;
            }
            if (e.callback) e.callback(bat);
        });
    EventManager::Instance().AddListener(store);
    Caught<EquippedBatsmanIDEvent> ids;
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    struct Case {
        int id;
        int raised, stroke, timing;
        const char* log;
    };
    // Each row is requested id, raised id, power, timing and log line. Bat 102 keeps its own id
    // although it has no record, while 555 is replaced by 100, so a missing record and a missing
    // bat are told apart by the raised id and by the log.
    const Case cases[] = {
        {101, 101, 6, 4, "onBatDetailLoaded -- Bat Power : 6"},
        {102, 102, 0, 0, "no store record of bat 102"},
        {555, 100, 0, 0, "Bat not found..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The value -1 is one that no row expects. It makes the zeros of the last two rows prove
        // that the striker wrote them, and it removes the 6 and 4 left behind by the first row.
        striker->batStroke = striker->batTiming = -1;
        engine::LogCapture log;
        striker->OnBatIDListener(c.id);
        EXPECT_TRUE(log.Contains(c.log));
        ASSERT_FALSE(ids.events.empty());
        // The list keeps growing over the rows, so the newest event is the one that belongs to
        // this row.
        EXPECT_EQ(ids.events.back().equippedBatID, c.raised);
        EXPECT_EQ(striker->batStroke, c.stroke);
        EXPECT_EQ(striker->batTiming, c.timing);
    }
    // The delegate is a local bound to this test, so it is taken off the shared event manager
    // before the test ends.
    EventManager::Instance().RemoveListener(store);
}

// The striker is driven first as the user's own player and then as the opponent's. Only in the
// second role may a movement packet set moveToTarget and batsmanTargetPointX. The table then feeds
// good, extreme and unusable packets, and the last part lets him walk to a target on the clock.
TEST_F(PlayersTest, OnlineStrikerFollowsTheOpponentsMovementPackets) {
    using namespace GameEvents::NetworkEvents;
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    striker->batsmanMoveSpeed = 1.0f;
    auto move = [](float x) {
        auto p = std::make_shared<BatsmanMovementPacket>();
        p->pos_x = x;
        return p;
    };
    // The user bats: the striker is his own and no packet moves him.
    striker->SetAsAIPlayer(false);
    striker->EnableMultiplayerMode();
    EventAsync(ReceiveNetworkPacketEvent(move(0.15f)));
    EXPECT_FALSE(striker->moveToTarget);

    striker->SetAsAIPlayer(true);
    striker->EnableMultiplayerMode();
    striker->EnableMultiplayerMode();  // a repeated subscription hears each packet once
    struct Case {
        const char* what;
        std::shared_ptr<IPacket> packet;
        bool moves;
        float target;
    };
    // The packet's type field says batsman movement while the object is a ReadyToPlayPacket. A
    // receiver that cast on the type field alone would read pos_x from an object that has none, so
    // the real class has to be checked too.
    auto misshapen = std::make_shared<ReadyToPlayPacket>(7);
    misshapen->packetType = PacketType::BatsmanMoveInfo;
    // A finite x is limited to plus or minus kMaxRemoteX and still moves him, so 40 becomes
    // kMaxRemoteX and -1e9 becomes its negative. NaN and infinity are dropped instead of limited,
    // since a NaN fails every comparison a clamp relies on.
    const Case cases[] = {
        {"in range", move(0.15f), true, 0.15f},
        {"past the return crease", move(40.0f), true, Batsman::kMaxRemoteX},
        {"far off the other way", move(-1e9f), true, -Batsman::kMaxRemoteX},
        {"not a number", move(std::nanf("")), false, 0},
        {"infinite", move(INFINITY), false, 0},
        {"another packet type", std::make_shared<ReadyToPlayPacket>(101), false, 0},
        {"wrong shape for its type", misshapen, false, 0},
        {"no packet", nullptr, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are cleared for each row. A refused packet must leave the target at 0, and
        // without the reset it would still show the limit set by an earlier row.
        striker->moveToTarget = false;
        striker->batsmanTargetPointX = 0.0f;
        EventAsync(ReceiveNetworkPacketEvent(c.packet));
        EXPECT_EQ(striker->moveToTarget, c.moves);
        EXPECT_FLOAT_EQ(striker->batsmanTargetPointX, c.target);
    }
    // The glide: at most the move speed per second, then it stops at the target.
    striker->transform()->SetPosition({0, 0, 9.0f});
    EventAsync(ReceiveNetworkPacketEvent(move(0.15f)));
    Frames(3);
    // Three frames of 1/60 s at 1 m/s make 0.05 m, which is short of the 0.15 m target. The
    // remaining 0.1 m takes six more frames, so the second that follows also shows that he stops
    // there and does not overshoot.
    EXPECT_NEAR(striker->transform()->position().x, 3.0f / 60.0f, 1e-3f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(striker->transform()->position().x, 0.15f);
    EXPECT_FALSE(striker->moveToTarget);
    // Only x comes from the packet, so the z he was given before the glide must come through
    // unchanged.
    EXPECT_FLOAT_EQ(striker->transform()->position().z, 9.0f);
}

// A drag steps the striker sideways unless he already stands too far to that side. The blend value
// BatsmanMovement picks the step clip, and a step that is taken also puts z back to
// defaultPositionZ. Starting at 9.5 with a default of 8.8 makes that correction visible.
TEST_F(PlayersTest, DragStepsDependOnTheStrikersPositionAndHand) {
    auto* gm = GameManager::Instance();
    ASSERT_TRUE(gm);
    gm->SetGameState(GameManager::GameState::InGame);
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    striker->ApplyProperties(Record(1, BattingStyle::RightHand, BowlingStyle::RightArmPace));
    striker->defaultPositionZ = 8.8f;
    striker->AddDragListener();
    auto* animator = striker->GetComponent<engine::Animator>();
    struct Case {
        float x;
        SwipeDirection swipe;
        BattingStyle style;
        float movement;
        bool zReset;
    };
    // At x -0.25 a left swipe is refused and at -0.1 it is taken, and the right side behaves the
    // same way. The same left swipe gives 1 for a right-hander and 2 for a left-hander, because
    // his clips are mirrored. The refused right swipe expects 0 straight after a row that expects
    // 2, so a stale value would fail.
    for (const Case& k : {Case{-0.25f, SwipeDirection::Left, BattingStyle::RightHand, 0, false},
                          Case{-0.1f, SwipeDirection::Left, BattingStyle::RightHand, 1, true},
                          Case{-0.1f, SwipeDirection::Left, BattingStyle::LeftHand, 2, true},
                          Case{0.25f, SwipeDirection::Right, BattingStyle::RightHand, 0, false},
                          Case{0.1f, SwipeDirection::Right, BattingStyle::RightHand, 2, true}}) {
        striker->style = k.style;
        striker->transform()->SetPosition({k.x, 0, 9.5f});
        DragEvent drag;
        drag.swipeDirection = k.swipe;
        // The drag vector is the same for both directions, so the step has to follow
        // swipeDirection and not the sign of the vector.
        drag.dragDirection = {80, 0, 0};
        EventAsync(drag);
        EXPECT_FLOAT_EQ(animator->GetFloat("BatsmanMovement"), k.movement) << k.x;
        EXPECT_FLOAT_EQ(striker->transform()->position().z, k.zReset ? 8.8f : 9.5f) << k.x;
    }
    striker->SetAsAIPlayer(true);
    striker->transform()->SetPosition({0, 0, 9.5f});
    DragEvent drag;
    drag.swipeDirection = SwipeDirection::Left;
    drag.dragDirection = {80, 0, 0};
    EventAsync(drag);
    EXPECT_FLOAT_EQ(striker->transform()->position().z, 9.5f) << "a computer striker ignores drags";
    // The game manager is reached through Instance() and its state was changed at the start, so it
    // is set back for whatever runs next.
    gm->SetGameState(GameManager::GameState::NullState);
}

// One stroke is accepted, a second is sent while the first is still playing, and the clock is then
// run to either side of the expected hit. BatCanHitBallEvent belongs to the moment the stroke is
// accepted, while BatHitEvent waits for the ball.
TEST_F(PlayersTest, StrokesAreTimedAgainstTheBallAndOneAtATime) {
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    Caught<BatHitEvent> hits;
    Caught<BatCanHitBallEvent> canHit;
    CricketBall::PredictionPoint point;
    // In front of him at waist height: every swipe can reach it.
    point.position = {striker->transform()->position().x - 0.1f, 1, 9};
    point.time = 1.0f;
    // The wait follows from three numbers. Contact is at 1.0 s of flight, 0.3 s have passed when
    // the stroke is chosen, and the 0.2 s given here is taken off as well, which leaves 0.5 s.
    striker->SetBattingParameters(point, 0.2f);
    BatsmanActionEvent e;
    e.swipeDirection = SwipeDirection::DownLeft;
    e.timing = ShotTiming::GOOD;
    e.canReach = true;
    e.randomFactor = 7;
    e.battingAnimation = BattingAnimation::DownLeft_OffDrive;
    e.timeElapsedSinceBallRelease = 0.3f;
    EventAsync(e);
    auto* animator = striker->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->GetInteger("BattingAnimation"), ToInt(BattingAnimation::DownLeft_OffDrive));
    // The random factor 7 leaves a remainder of 3 when divided by 4, which selects the variation
    // of the clip.
    EXPECT_FLOAT_EQ(animator->GetFloat("Variation"), 3.0f) << "random factor mod 4";
    EXPECT_EQ(canHit.events.size(), 1u);
    BatsmanActionEvent second = e;
    second.battingAnimation = BattingAnimation::Right_Pull;
    EventAsync(second);
    EXPECT_EQ(animator->GetInteger("BattingAnimation"), ToInt(BattingAnimation::DownLeft_OffDrive))
        << "a second stroke before the stance is ignored";
    // The hit is due at 0.5 s, so it is checked at 0.45 s and again at 0.55 s. A hit raised at
    // once fails the first check and a late one fails the second. The count of one also shows that
    // the ignored second stroke scheduled no hit of its own.
    Seconds(0.45f);
    EXPECT_TRUE(hits.events.empty());
    Seconds(0.1f);
    ASSERT_EQ(hits.events.size(), 1u) << "the hit comes 0.5 s after the stroke";
    EXPECT_EQ(hits.events[0].direction, SwipeDirection::DownLeft);
}

// A ball in flight on the fixed steps, answering state queries as the ball controller does.
class FlyingBall : public engine::Component {
public:
    // Time advances on the fixed steps and not with the frames, so the flight time read in any
    // frame is that of the last completed step. The test measures its hits on this scale.
    void FixedUpdate() override { time += engine::Time::fixedDeltaTime; }
    float time = 0.0f;
};

// The two devices of an online match choose one stroke on different frames (the remote one
// when its packet comes, which can be before the delivery's contact is known); both must meet
// the ball on the same step of its flight.
TEST_F(PlayersTest, AStrokeMeetsTheBallOnTheSameStepWhicheverFrameItWasChosenOn) {
    struct Case {
        int chosenAfter;  // frames after release
        bool beforeContactKnown;
    };
    // Neighbouring frames fall at different points between two fixed steps, so a wait counted from
    // the frame of the choice would land on different steps. The last two rows choose the stroke
    // two or three frames after release, before this delivery's contact has been set.
    const Case cases[] = {{20, false}, {21, false}, {22, false}, {23, false},
                          {24, false}, {25, false}, {2, true},   {3, true}};
    for (const Case& c : cases) {
        auto* striker = Spawn<Batsman>(CricketerType::Batsman);
        auto* ball = engine::GameObject::Create("Ball")->AddComponent<FlyingBall>();
        // Plays the part of the ball controller and hands the striker the current flight time
        // through the callback. The delegate captures the ball as a raw pointer, so it must be
        // removed before the ball is destroyed.
        auto answer =
            EventManager::EventDelegate<BallStateEvent>::Bind(this, [ball](BallStateEvent& e) {
                e.ballState = BallState::Bowling;
                e.timeElapsed = ball->time;
                if (e.callback) e.callback(e);
            });
        EventManager::Instance().AddListener(answer);
        Caught<BatHitEvent> hits;
        CricketBall::PredictionPoint point;
        point.position = {striker->transform()->position().x - 0.1f, 1, 9};
        point.time = 0.5f;
        // The last delivery's contact, then this one's once its flight is predicted.
        striker->SetBattingParameters(point, 0.0f);
        // Ends the previous delivery, whose contact was at 0.5 s. In the rows where the stroke
        // comes before the new contact, a striker still using the old one would hit near 0.5 s
        // instead of waiting for the 0.91 s set later.
        EventAsync(InGameEvents::MatchDataAfterBallCompleteEvent());
        point.time = 0.91f;
        if (!c.beforeContactKnown) striker->SetBattingParameters(point, 0.0f);
        Frames(c.chosenAfter);
        BatsmanActionEvent e;
        e.swipeDirection = SwipeDirection::DownLeft;
        e.timing = ShotTiming::GOOD;
        e.canReach = true;
        e.battingAnimation = BattingAnimation::DownLeft_OffDrive;
        e.timeElapsedSinceBallRelease = ball->time;
        EventAsync(e);
        if (c.beforeContactKnown) {
            Frames(5);
            // The contact arrives five frames after the stroke here. The stroke already chosen has
            // to pick it up and still meet the ball on the common step.
            striker->SetBattingParameters(point, 0.0f);
        }
        float at = -1;
        // Sixty frames are one second, which reaches past the contact in every row, and the loop
        // ends early on a hit. If none comes, the value stays at -1 and the count below reports
        // it.
        for (int i = 0; i < 60 && hits.events.empty(); ++i) {
            Frames(1);
            if (!hits.events.empty()) at = ball->time;
        }
        // The cleanup comes before the assertions because a failed ASSERT leaves the function at
        // once, and the listener would then hold a pointer to a ball that is gone. The extra frame
        // lets the deferred destruction happen before the next row spawns its own pair.
        EventManager::Instance().RemoveListener(answer);
        engine::Destroy(striker->gameObject());
        engine::Destroy(ball->gameObject());
        Frames(1);
        ASSERT_EQ(hits.events.size(), 1u) << "chosen after " << c.chosenAfter << " frames";
        // The contact at 0.91 s lies between two fixed steps, so the expected value is the next
        // step, 0.92, and not 0.91 itself. The tolerance is far smaller than a step, so being one
        // step off fails.
        EXPECT_NEAR(at, 0.92f, 1e-4f)
            << "chosen after " << c.chosenAfter << " frames: the first step at the contact";
    }
}

TEST_F(PlayersTest, ABallOnTheLegsPassesAnOffDriveWhateverItsTiming) {
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    Caught<BatHitEvent> hits;
    CricketBall::PredictionPoint point;
    // Here the ball is 0.5 m to the positive x side of the striker, whereas the strokes that
    // connect use 0.1 m to the negative side. Timing is PERFECT and canReach is true, so only the
    // line of the ball against the chosen stroke can prevent the hit.
    point.position = {striker->transform()->position().x + 0.5f, 0.9f, 9};
    point.time = 1.0f;
    striker->SetBattingParameters(point, 0.2f);
    BatsmanActionEvent e;
    e.swipeDirection = SwipeDirection::DownLeft;
    e.timing = ShotTiming::PERFECT;
    e.canReach = true;
    e.battingAnimation = BattingAnimation::DownLeft_OffDrive;
    e.timeElapsedSinceBallRelease = 0.3f;
    EventAsync(e);
    // By the same sum as before, 1.0 less 0.3 less 0.2, a hit would come after 0.5 s. A full
    // second leaves no doubt that it was dropped and not merely late.
    Seconds(1.0f);
    EXPECT_TRUE(hits.events.empty());
}

// In front-foot mode an upward swipe overrides the animation that came with the event, so
// Right_Pull goes in and Up_Defence is played. The action then changes to Batting after a short
// fixed delay, which the 0.45 s wait just passes.
TEST_F(PlayersTest, FrontFootModeDefendsUpSwipesAndBatsAfterFourTenths) {
    auto* striker = Spawn<Batsman>(CricketerType::Batsman);
    EventAsync(InGameEvents::FrontFootModeEvent(true));
    auto* animator = striker->GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("AniticipationType"), 1.0f);
    BatsmanActionEvent e;
    e.swipeDirection = SwipeDirection::Up;
    e.battingAnimation = BattingAnimation::Right_Pull;
    e.canReach = true;
    // No contact point is set in this test, so the time to reach the striker is written directly.
    // Three seconds keeps the ball well away while the change of action is checked.
    striker->totalTimeToReachPlayer = 3.0f;
    EventAsync(e);
    EXPECT_EQ(animator->GetInteger("BattingAnimation"), ToInt(BattingAnimation::Up_Defence));
    Seconds(0.45f);
    EXPECT_EQ(striker->currentAction(), ToInt(BatsmanActionType::Batting));
}

// A null callback must not keep the run from finishing. The runner covers 18 m along z, and the 14
// s leave room for both the run and the return to the stance that marks the sequence as done.
// Ending at positive z makes standingSide the keeper's end.
TEST_F(PlayersTest, ARunWithoutCallbackCompletesAndFlipsTheEnd) {
    auto* runner = Spawn<Runner>(CricketerType::Runner);
    runner->transform()->SetPosition({1, 0, -9});
    runner->RunToTarget({1, 0, 9}, nullptr);
    Seconds(14.0f);
    EXPECT_TRUE(runner->IsRunSequenceDone()) << "the animation reported the stance";
    EXPECT_EQ(runner->standingSide, WicketSide::KeeperEnd);
    EXPECT_LT(engine::Vec3::Distance(runner->transform()->position(), {1, 0, 9}), 0.01f);
}

// Covers how a style chooses the arm, the clip and the release point. BowlingStyle::None is
// treated as right-arm pace. A left-arm spinner on the Right side holds the ball in the left wrist
// and releases from the around-the-wicket list.
TEST_F(PlayersTest, BowlerStyleAndReleasePoints) {
    auto* bowler = Spawn<Bowler>(CricketerType::Bowler);
    auto* animator = bowler->GetComponent<engine::Animator>();
    bowler->ApplyProperties(Record(5, BattingStyle::RightHand, BowlingStyle::None));
    EXPECT_EQ(bowler->Style(), BowlingStyle::RightArmPace);
    EXPECT_EQ(animator->GetInteger("Style"), 3);

    Caught<Ball::BallReleaseEvent> released;
    Caught<PlayerGrabBallEvent> grabs;
    bowler->ApplyProperties(Record(6, BattingStyle::RightHand, BowlingStyle::LeftArmOffSpin));
    bowler->SetSide(PlayerSide::Right);
    bowler->Command(ToInt(ActorCommandType::PlayerState), ToInt(A::BowlingIdle));
    EXPECT_FLOAT_EQ(animator->GetFloat("Variation"), 1.0f) << "spin";
    Frames(1);
    ASSERT_EQ(grabs.events.size(), 1u);
    EXPECT_EQ(grabs.events[0].playerWristTransform, bowler->leftWristPos) << "left arm";
    // The bowler takes the ball through the same event as a fielder does, so allowCatch has to be
    // false or being handed the ball could count as a catch.
    EXPECT_FALSE(grabs.events[0].allowCatch);
    // The wrist is read before ReleaseBall and before the next frame, because the animation may
    // move it by the time the event is examined.
    const engine::Vector3 wrist = bowler->leftWristPos->position();
    bowler->ReleaseBall();
    Frames(1);
    ASSERT_EQ(released.events.size(), 1u);
    // The event carries two positions. The first is the authored point for this style and side,
    // and the second is where the hand really was.
    EXPECT_EQ(released.events[0].preFixedPosition, bowler->releasePoints->aroundTheWicket[7]);
    EXPECT_EQ(released.events[0].position, wrist);

    // Beyond a shorter array the previous point stays.
    const engine::Vector3 kept = released.events[0].preFixedPosition;
    // Entry 7 no longer exists once four are left. The bowler must then keep the point of the
    // previous release and not read past the end of the array.
    bowler->releasePoints->aroundTheWicket.resize(4);
    bowler->ReleaseBall();
    Frames(1);
    EXPECT_EQ(released.events.back().preFixedPosition, kept);

    // Without a wrist the ball still leaves, from the arm.
    engine::LogCapture log;
    // Both wrists are cleared because the style decides which one is used. The release is still
    // raised as the third event, so a delivery cannot hang for want of a hand.
    bowler->rightWristPos = nullptr;
    bowler->leftWristPos = nullptr;
    bowler->ReleaseBall();
    Frames(1);
    EXPECT_EQ(released.events.size(), 3u);
    EXPECT_TRUE(log.Contains("no bowling wrist"));
}

// The freeze hook is called twice, once outside the tutorial and once after the waiting state was
// announced. Only the second call may stop time and ask for the hint.
TEST_F(PlayersTest, TutorialFreezesOnlyInTheirStates) {
    auto* bowler = Spawn<Bowler>(CricketerType::Bowler);
    Caught<BattingTutorialStateEvent> hints;
    bowler->FreezeBowlerForBatsmanLoftTutorial();
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(hints.events.empty());
    EventAsync(BattingTutorialStateEvent(BattingTutorialState::WAITING_FOR_LOFT_HINT));
    bowler->FreezeBowlerForBatsmanLoftTutorial();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    Frames(1);
    // The first of the two events is the waiting state sent by the test itself, and the second is
    // the bowler's answer.
    ASSERT_EQ(hints.events.size(), 2u);
    EXPECT_EQ(hints.events[1].state, BattingTutorialState::SHOW_LOFT_HINT);
    // The time scale is global, so leaving it at 0 would stop the clock for later tests.
    engine::Time::timeScale = 1.0f;
}

// Puts one fielder at the origin, so that a target's distance from zero is the length of his run.
// The forced counter records how often he reports that his sequence was stopped early.
class FieldingTest : public ActorTest {
protected:
    Fielder* fielder = nullptr;
    int forced = 0;
    void SetUp() override {
        ActorTest::SetUp();
        fielder = Spawn<Fielder>(CricketerType::Fielder2);
        fielder->SetForceStopCallback([this] { ++forced; });
        fielder->transform()->SetPosition({0, 0, 0});
    }
};

TEST_F(FieldingTest, ACatchInsideTheCircleSkipsTheThrowWhenNobodyRuns) {
    Caught<PlayerGrabBallEvent> grabs;
    fielder->isTargetInsideInnerCircle = true;
    // Two metres at the 2 m/s run speed take one second and the catch 0.3 s, so the three seconds
    // below would leave time for the queued Throw as well. It is dropped because he is inside the
    // inner circle with no run in progress, and the stop callback fires once.
    fielder->PerformFieldingSequence(true, {0, 0, 2}, 1, 0.3f, 0, true, {A::Catch, A::Throw});
    Seconds(3.0f);
    EXPECT_TRUE(fielder->IsFieldingDone());
    EXPECT_EQ(forced, 1);
    ASSERT_EQ(grabs.events.size(), 1u);
    EXPECT_TRUE(grabs.events[0].allowCatch);
    EXPECT_EQ(fielder->currentAction(), ToInt(A::Idle));
}

TEST_F(FieldingTest, SlackBecomesAWaitOrShortensTheRun) {
    struct Case {
        float distance, wantRun, wantWait;
    };
    // Run speed 2 m/s: 3 m is 1.5 s, 4 m is 2 s. Point at 3.0 s, 1.0 s elapsed, catch 0.3 s.
    for (const Case& k : {Case{3, 1.5f, 0.2f}, Case{4, 1.7f, 0.0f}}) {
        fielder->transform()->SetPosition({0, 0, 0});
        CricketBall::PredictionPoint p;
        p.time = 3.0f;
        fielder->predictedPoint = p;
        fielder->CanFieldInTime = true;
        fielder->PerformFieldingSequence(true, {0, 0, k.distance}, 0, 0.3f, 1.0f, true,
                                         {A::FielderWait, A::Catch});
        EXPECT_NEAR(fielder->runDuration, k.wantRun, 1e-4) << k.distance;
        EXPECT_NEAR(fielder->waitingTime, k.wantWait, 1e-4) << k.distance;
        fielder->ResetFieldingParameters();
    }
}

TEST_F(FieldingTest, AGroundedCatchWithoutConsentFumblesAndStops) {
    Caught<FielderAboutToCatch> asked;
    Caught<PlayerGrabBallEvent> grabs;
    CricketBall::PredictionPoint p;
    // A ball that is no longer in flight cannot be caught for a wicket, so FielderAboutToCatch is
    // not raised. The grab event still goes out, but with allowCatch false, and the sequence ends
    // in Idle.
    p.isFlight = false;
    fielder->predictedPoint = p;
    fielder->PerformFieldingSequence(false, {0, 0, 0}, 0, 0.2f, 0, true, {A::Catch});
    Seconds(1.0f);
    EXPECT_TRUE(asked.events.empty());
    ASSERT_EQ(grabs.events.size(), 1u);
    EXPECT_FALSE(grabs.events[0].allowCatch);
    EXPECT_EQ(fielder->currentAction(), ToInt(A::Idle));
    EXPECT_TRUE(fielder->IsFieldingDone());
}

TEST_F(FieldingTest, AThrowWithoutAnAimGoesToTheKeepersEnd) {
    Caught<FieldingThrowEvent> throws;
    fielder->transform()->SetPosition({20, 0, 0});
    // Nothing has given the fielder a target. The throw falls back to z 10.06 at the keeper's end,
    // about 22.4 m from where he stands, and at 10 m/s that lasts about 2.24 s. The finite check
    // guards against a duration worked out from an unset aim.
    fielder->FielderThrow();
    ASSERT_EQ(throws.events.size(), 1u);
    EXPECT_TRUE(std::isfinite(throws.events[0].duration));
    EXPECT_NEAR(throws.events[0].targetPosition.z, 10.06f, 1e-4);
    EXPECT_NEAR(throws.events[0].duration,
                engine::Vec3::Distance({20, 0, 0}, {0, 0, 10.06f}) / 10.0f, 1e-3);
}

TEST_F(ActorTest, KeeperMissesWideBallsAndCancelsItsSideStep) {
    auto* keeper = Spawn<Keeper>(CricketerType::Keeper);
    Caught<InGameEvents::KeeperMissEvent> misses;
    Caught<PlayerGrabBallEvent> grabs;
    keeper->transform()->SetPosition({0, 0, 17});
    keeper->SetStateTo(ToInt(A::KeeperReady));
    // The ball passes 1.9 m to the side at 1.5 s. Waiting 1.6 s goes just beyond that moment,
    // where he is still in the catch action but has raised a miss instead of a grab.
    keeper->SetKeepingParameters(0, {1.9f, 0, 17}, 1.5f, {1.9f, 0.5f, 17}, 1, 0.36666667f);
    Seconds(1.6f);
    EXPECT_EQ(keeper->currentAction(), ToInt(A::KeeperCatch));
    EXPECT_EQ(misses.events.size(), 1u) << "1.9 m wide is beyond the 1.8 m reach";
    EXPECT_TRUE(grabs.events.empty());

    // A cancelled take also cancels the side step that was scheduled for it.
    keeper->SetStateTo(ToInt(A::KeeperReady));
    keeper->transform()->SetPosition({0, 0, 17});
    // This ball is only 0.1 m wide and within reach, so without the cancel he would step and take
    // it at 2.0 s. Waiting 2.5 s shows that neither the step nor the take was left on the
    // schedule. The miss count of one comes from the first half.
    keeper->SetKeepingParameters(0, {1.0f, 0, 17}, 2.0f, {0.1f, 0.5f, 17}, 1, 0.36666667f);
    keeper->CancelCatchAction();
    Seconds(2.5f);
    EXPECT_FALSE(keeper->sidestepStarted);
    EXPECT_FLOAT_EQ(keeper->transform()->position().x, 0.0f) << "no step after the cancel";
    EXPECT_EQ(misses.events.size(), 1u);
}

TEST_F(ActorTest, UmpireSignalsTheFirstThatApplies) {
    auto* umpire = Spawn<Umpire>(CricketerType::Umpire);
    auto* animator = umpire->GetComponent<engine::Animator>();
    struct Case {
        const char* what;
        BallType type;
        int runs, extras;
        WicketType wicket;
        bool notOut, bounce;
        int extra, score, special;
        bool freeHit, quitAtOnce;
    };
    // The expected Score of a wide leaves out the one-run penalty, so five extras give 4 and one
    // extra gives 0. The no-ball row shows that Extra, Score and FreeHit can be set together. A
    // plain dot has nothing to signal, so the umpire quits at once.
    const Case cases[] = {
        {"no-ball six", BallType::LegNoBall, 6, 1, WicketType::None, false, false, 2, 6, 0, true,
         false},
        {"wide for five", BallType::Wide, 0, 5, WicketType::None, false, false, 1, 4, 0, false,
         false},
        {"caught and not out", BallType::Valid, 0, 0, WicketType::Caught, true, false, 0, 10, 0,
         false, false},
        {"dot with warning", BallType::Valid, 0, 0, WicketType::None, false, true, 0, 0, 2, false,
         false},
        {"plain dot", BallType::Valid, 0, 0, WicketType::None, false, false, 0, 0, 0, false, true},
        {"wide for one", BallType::Wide, 0, 1, WicketType::None, false, false, 1, 0, 0, false,
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The same umpire serves every row, so a not-out or bounce warning from an earlier row has
        // to be cleared before the next ball is reported.
        umpire->ResetUmpire();
        auto ball = std::make_shared<BallData>();
        ball->Reset();
        ball->ballType = k.type;
        ball->scoreInfo.playerScored = static_cast<int16_t>(k.runs);
        ball->scoreInfo.extrasScored = static_cast<int16_t>(k.extras);
        ball->wicketInfo.wicketType = k.wicket;
        EventAsync(InGameEvents::BallCompleted(ball));
        if (k.notOut) EventAsync(InGameEvents::NotOutEvent());
        if (k.bounce) EventAsync(Ball::FirstBounceWarningEvent());
        Caught<UmpireQuitEvent> quit;
        umpire->ShowUmpireActions();
        EXPECT_EQ(quit.events.size(), k.quitAtOnce ? 1u : 0u);
        // With no signal chosen there are no animator values to compare for this row.
        if (k.quitAtOnce) continue;
        EXPECT_EQ(animator->GetInteger("Extra"), k.extra);
        EXPECT_EQ(animator->GetInteger("Score"), k.score);
        EXPECT_EQ(animator->GetInteger("Special"), k.special);
        EXPECT_EQ(animator->GetBool("FreeHit"), k.freeHit);
    }
}

// First calls the hooks by hand without a callback, then plays the toss through a command with
// one. The callback is reached twice from the same clip, and the coin is removed only at the end
// of the second part.
TEST_F(ActorTest, UmpireTossHooksSpawnTheCoinAndReportTheirPoints) {
    auto* umpire = Spawn<Umpire>(CricketerType::Umpire);
    std::vector<FielderActionType> points;
    umpire->InstantitateCoin();
    EXPECT_TRUE(umpire->TossCoin);
    umpire->OnTossAnimationDone(19);
    EXPECT_TRUE(umpire->TossCoin) << "without a callback the coin stays";
    umpire->UmpireAnimationDone = [&](FielderActionType s) { points.push_back(s); };
    umpire->Command(ToInt(ActorCommandType::PlayerState), 19);
    Seconds(3.5f);
    EXPECT_EQ(points, (std::vector<FielderActionType>{A::Tossing, A::Tossing}))
        << "the toss clip pauses and ends";
    EXPECT_FALSE(umpire->TossCoin) << "the coin goes at the end";
}

}  // namespace
}  // namespace cricket::testing
