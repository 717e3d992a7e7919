// Whole overs through the real delivery systems on the virtual clock: the GamePlay state and
// its side switching with the real bowling and batting systems, the real ball and ball
// controller, and the innings engine scoring each ball. The actors are thin: the bowler
// releases when the run-up step comes, the striker announces where and when the ball reaches
// him and plays the hit at that moment when his stroke can reach it. The user's overs are
// played with the mouse as touch 0 through the real touch input and pitch marker.
#include <cmath>

#include "GamePlayFixture.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/content/ContentServices.h"
#include "game/core/CoreServices.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/SessionsController.h"
#include "game/match/rules/BallData.h"
#include "game/simulation/BallClasses.h"
#include "game/simulation/BallController.h"
#include "game/simulation/Bowling_System.h"
#include "game/simulation/InputManager.h"
#include "game/simulation/MarkerController.h"
#include "game/simulation/PitchMarker.h"
#include "tests/game/flow/TeamDataDouble.h"
#include "tests/support/GameReset.h"

namespace cricket::flowtest {
namespace {

using GameEvents::BallPredictionDoneEvent;
using GameEvents::BatHitEvent;
using GameEvents::BatsmanActionEvent;
using GameEvents::BattingParamSetEvent;

constexpr float kStep = 0.02f;
const engine::Vector3 kRelease{0.3f, 2.1f, -9.0f};

class OverTest : public GamePlayFixture {
protected:
    void SetUp() override {
        GamePlayFixture::SetUp();
        answerBallState = false;  // the real ball answers
        savedResources = engine::Paths::resources;
        engine::Paths::resources = cricket::testing::ProjectResources();
        engine::Assets::Reset();
        engine::Time::fixedDeltaTime = kStep;
        RegisterCoreServiceClasses();
        RegisterContentClasses();
        RegisterBallClasses();
        Globals::ResetInstance();
        teams = std::make_unique<TeamDataDouble>();  // after the bus is emptied
        auto& bus = EventManager::Instance();
        // The content reader for everything but the staging, which the fixture serves.
        bus.AddListener<Data::AssetInfo::LoadScriptableObjectEvent>(
            EventManager::EventDelegate<Data::AssetInfo::LoadScriptableObjectEvent>::Bind(
                token.get(), [](Data::AssetInfo::LoadScriptableObjectEvent& e) {
                    if (e.assetRelativePath != CommandCreator::kPath && e.callback)
                        e.callback(engine::Assets::Load<engine::DataAsset>(e.assetRelativePath));
                }));
        bus.AddListener<Data::AssetInfo::LoadPrefabEvent>(
            EventManager::EventDelegate<Data::AssetInfo::LoadPrefabEvent>::Bind(
                token.get(), [](Data::AssetInfo::LoadPrefabEvent& e) {
                    if (e.callback)
                        e.callback(
                            engine::Assets::Load<engine::ObjectTemplate>(e.assetRelativePath));
                }));
        Listen<InGameSettingsEvent>(token.get(), [this](InGameSettingsEvent& e) {
            if (e.IsGetEvent() || !e.KeyPairs()) return;
            for (const auto& p : *e.KeyPairs())
                if (p.key == InGameSettingType::BowlingSpin) lastSpin = p.val;
        });
        striker = engine::GameObject::Create("Striker");
        striker->transform()->SetPosition({-0.35f, 0, 8.81f});
        auto* ballObject = engine::GameObject::Create("Ball");
        ball = ballObject->AddComponent<CricketBall>();
        engine::Engine::Instance().Step();  // the ball's Start
        ball->AllowPredictionCalculation(true);
        balls.Initialize();
        EventAsync(GameEvents::GameBallLoaded(ball));

        // The bowler: released at the end of the run-up.
        Listen<FSMSubStateEvent>(token.get(), [this](FSMSubStateEvent& e) {
            if (e.subState == ToInt(Step::BowlerRun) && autoBowler) releaseDue = true;
        });
        // The striker: where and when the ball reaches him, then the stroke.
        Listen<BallPredictionDoneEvent>(token.get(), [this](BallPredictionDoneEvent& e) {
            if (e.ballState != BallState::Bowling || !e.pathInfo) return;
            for (int i = 0; i <= e.maxIndex && i < static_cast<int>(e.pathInfo->size()); ++i) {
                const auto& p = (*e.pathInfo)[static_cast<size_t>(i)];
                if (p.position.z < striker->transform()->position().z) continue;
                BattingParamSetEvent set(true);
                set.timeToReachPlayer = p.time;
                set.contactPoint = p.position;
                EventAsync(set);
                strikerReachedAt = p.time;
                return;
            }
        });
        Listen<BatsmanActionEvent>(token.get(), [this](BatsmanActionEvent& e) {
            ++strokes;
            if (e.canReach) hitAt = strikerReachedAt;
            lastStroke = e;
        });
        Listen<OnTeamSessionStartedEvent>(token.get(), [this](OnTeamSessionStartedEvent& e) {
            ++innings;
            host->SetHKIsUserBatting(e.isUserTeamBatting);
        });
        Listen<OverCompletedEvent>(token.get(), [this](OverCompletedEvent&) { ++overs; });
    }
    void TearDown() override {
        markers.Release();
        balls.Release();
        engine::Screen::width = savedWidth;
        engine::Screen::height = savedHeight;
        sessions.Release();
        Globals::ResetInstance();
        engine::Assets::Reset();
        engine::Paths::resources = savedResources;
        engine::Input::Reset();
        GamePlayFixture::TearDown();
        cricket::testing::ResetGameState();  // the game manager the mouse needed
    }

    // A two-over match with the given side batting first; GamePlay waits for the first ball.
    void StartMatch(bool userBats) {
        SCOPED_TRACE("start");
        StartGamePlay();
        sessions.Initialize();
        EventSync(SessionControllerReset(1, 2, 2, false));
        Drain();
        Drain();
        sessions.Update();
        ASSERT_TRUE(Scorer()->isInitSessionsDone);
        EventAsync(SetBattingTeam(userBats));
        EventSync(GamePlayStateEnter());
        Frame(kStep);
        ASSERT_EQ(innings, 1);
    }
    SessionManager* Scorer() { return sessions.sessionManager(); }

    // One frame of the match on the virtual clock: the field's fixed steps, then the flow.
    void Tick() {
        if (releaseDue) {
            releaseDue = false;
            EventAsync(GameEvents::BowlerRunCompletedEvent());
            EventAsync(GameEvents::Ball::BallReleaseEvent(kRelease));
            released = true;
        }
        engine::Time::time += kStep;
        ball->FixedUpdate();
        if (released && hitAt > 0 && ball->GetTimeElapsed() >= hitAt - 1e-4f) {
            hitAt = -1;
            BatHitEvent hit;
            hit.direction = lastStroke.swipeDirection;
            hit.timing = lastStroke.timing;
            hit.shotType = lastStroke.shotType;
            hit.randomFactor = lastStroke.randomFactor;
            hit.batsmanPosition = striker->transform()->position();
            EventAsync(hit);
            ++hits;
        }
        Frame(kStep);
    }
    // Plays until the delivery is over (ball past the striker or struck and flown), then
    // scores it through the innings engine and lets GamePlay start the next one.
    void FinishDelivery() {
        for (int i = 0; i < 600 && !DeliveryOver(); ++i) Tick();
        ASSERT_TRUE(DeliveryOver()) << "step " << ToString(step());
        auto* m = Scorer();
        auto data = std::make_shared<BallData>();
        data->Reset();
        data->SetBallData(m->activeBowlerID(), BallType::Valid, false);
        data->SetBattingData(m->activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f),
                             0.0f);
        const int runs = ball->CurrentBallState() == BallState::Bowling ? 0 : 1;
        runsScored += runs;
        data->SetScoreInfo(runs, 0, ByesType::None);
        data->SetWicketsInfo(WicketType::None, -1, -1);
        EventSync(std::make_shared<BallCompleted>(data));
        EventSync(ProcessBallDataEvent());
        Frame(kStep);
        for (int i = 0; i < 40 && step() != Step::MarkerPlacement; ++i) Frame(kStep);
        released = false;
        hitAt = -1;
        ball->ResetParent();
    }
    bool DeliveryOver() const {
        if (!released) return false;
        if (step() == Step::Fielding) return ball->GetTimeElapsed() > 0.5f;
        return step() == Step::Batting && ball->transform()->position().z > 10.5f;
    }

    // The user's side played by the computer's own choices: marker, then speed and spin.
    void ComputerBowlsForTheUser() {
        ASSERT_EQ(step(), Step::MarkerPlacement);
        auto* bowling =
            dynamic_cast<LocalBowlingSide*>(gamePlay->switchingController()->bowlingSystem());
        ASSERT_TRUE(bowling);
        bowling->system().bowlingStyle = BowlingStyle::RightArmPace;
        bowling->Ask_AI_To_PlaceMarker(BattingStyle::RightHand);
        ASSERT_EQ(step(), Step::TapToContinue);
        Settings(InGameSettingType::BowlingSpeed, bowling->system().GetAISpeed());
        Settings(InGameSettingType::BowlingSpin, bowling->system().GetAISpin());
        ASSERT_EQ(step(), Step::BowlerRun);
    }

    // The mouse as touch 0: one frame of the pointer, then the frame of the match.
    void Pointer(engine::TouchPhase phase, engine::Vector2 at) {
        engine::Input::QueueTouch(0, phase, at);
        engine::Input::NewFrame();
        engine::Time::deltaTime = kStep;
        input.Update();
        Tick();
    }
    void Gesture(engine::Vector2 from, engine::Vector2 to, int moves = 4) {
        Pointer(engine::TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i)
            Pointer(engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(moves)));
        Pointer(engine::TouchPhase::Ended, to);
        Tick();  // the queued gesture events are heard
    }
    // The window, the mouse and the marker that the user drags.
    void UseMouse() {
        savedWidth = engine::Screen::width;
        savedHeight = engine::Screen::height;
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Input::Reset();
        GameManager::Instance()->SetGameState(GameManager::GameState::InGame);
        markers.Initialize();
        ASSERT_TRUE(markers.marker.get()) << "the marker template loads";
        engine::Engine::Instance().Step();  // the marker's Start
    }

    InputManager input;
    MarkerController markers;
    int savedWidth = 0, savedHeight = 0, lastSpin = -1;
    std::unique_ptr<TeamDataDouble> teams;
    SessionsController sessions;
    ControlLayer::BallController balls;
    CricketBall* ball = nullptr;
    engine::GameObject* striker = nullptr;
    std::string savedResources;
    bool releaseDue = false, released = false;
    // The bowler runs in and releases by himself; off while the user's swipe bowls.
    bool autoBowler = true;
    float strikerReachedAt = -1, hitAt = -1;
    BatsmanActionEvent lastStroke;
    int strokes = 0, hits = 0, innings = 0, overs = 0, runsScored = 0;
};

TEST_F(OverTest, ComputerAgainstComputerOverEndsWithSixLegalBallsScored) {
    engine::Random::InitState(2);
    StartMatch(false);  // the computer bats; the user's bowling is the computer's too
    for (int i = 0; i < 20 && step() != Step::MarkerPlacement; ++i) Frame(kStep);
    for (int delivery = 0; delivery < 6; ++delivery) {
        SCOPED_TRACE(delivery);
        ComputerBowlsForTheUser();
        FinishDelivery();
        EXPECT_EQ(strokes, delivery + 1) << "one stroke per delivery";
    }
    auto batting = Scorer()->GetBattingTeamInfo();
    ASSERT_TRUE(batting);
    EXPECT_EQ(batting->ballsFaced(), 6);
    EXPECT_FLOAT_EQ(batting->totalOversFaced(), 1.0f);
    EXPECT_EQ(batting->totalRunsScored(), runsScored);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(innings, 1) << "the innings goes on into its second over";
    EXPECT_GE(hits, 1) << "some strokes reach the ball and are played as hits";
    EXPECT_EQ(runsScored, hits);
}

TEST_F(OverTest, UserBowlsAnOverWithTheMouseDragAndSwipe) {
    engine::Random::InitState(5);
    UseMouse();
    StartMatch(false);
    auto* switching = gamePlay->switchingController();
    switching->bowlingControlType = InputControlsType::Swipe;
    autoBowler = false;
    for (int i = 0; i < 20 && step() != Step::MarkerPlacement; ++i) Tick();
    engine::Vector3 previousMarker{99, 99, 99};
    for (int delivery = 0; delivery < 6; ++delivery) {
        SCOPED_TRACE(delivery);
        ASSERT_EQ(step(), Step::MarkerPlacement);
        Tick();  // the step is announced: the marker can be dragged
        // Drag the marker down the pitch: it is placed where the drag leaves it.
        Gesture({640, 300}, {650 + 10.0f * delivery, 420});

        ASSERT_EQ(step(), Step::BowlerRun) << "swipe controls: the run-up follows the marker";
        const engine::Vector3 marker = switching->markerPosition;
        EXPECT_NE(marker, previousMarker);
        previousMarker = marker;
        // The run-up ends and the swipe window opens: an up-right swipe bowls with spin 75.
        EventAsync(GameEvents::BowlerRunCompletedEvent());
        ASSERT_EQ(step(), Step::Bowling);
        GameEvents::SwipeWindowForBowler window;
        window.value = true;
        EventAsync(window);
        lastSpin = -1;
        Gesture({400, 200}, {700, 500}, 3);
        EXPECT_EQ(lastSpin, 75);
        window.value = false;
        EventAsync(window);
        EventAsync(GameEvents::Ball::BallReleaseEvent(kRelease));
        released = true;
        FinishDelivery();
    }
    EXPECT_EQ(strokes, 6) << "the computer plays every ball";
    auto batting = Scorer()->GetBattingTeamInfo();
    ASSERT_TRUE(batting);
    EXPECT_EQ(batting->ballsFaced(), 6);
    EXPECT_EQ(overs, 1);
}

TEST_F(OverTest, UserBatsAnOverWithMouseSwipesTimedAgainstTheBall) {
    engine::Random::InitState(11);
    UseMouse();
    StartMatch(true);
    std::vector<BatsmanActionEvent> userStrokes;
    Listen<BatsmanActionEvent>(&userStrokes,
                               [&userStrokes](BatsmanActionEvent& e) { userStrokes.push_back(e); });
    for (int delivery = 0; delivery < 6; ++delivery) {
        SCOPED_TRACE(delivery);
        for (int i = 0; i < 40 && step() != Step::TapToContinue; ++i) Tick();
        ASSERT_EQ(step(), Step::TapToContinue) << "the computer's marker has landed";
        Gesture({640, 360}, {640, 360}, 1);  // a click: tap to continue
        ASSERT_NE(step(), Step::TapToContinue);
        for (int i = 0; i < 5 && step() != Step::BattingReady; ++i) Tick();
        ASSERT_EQ(step(), Step::BattingReady);
        ASSERT_GT(strikerReachedAt, 0);
        // Swipe straight down so that the gesture ends just before the ideal moment.
        while (ball->GetTimeElapsed() < strikerReachedAt - 0.2f - 6 * kStep) Tick();
        Gesture({640, 500}, {640, 200}, 3);
        ASSERT_EQ(userStrokes.size(), static_cast<size_t>(delivery + 1));
        const auto& stroke = userStrokes.back();
        EXPECT_EQ(stroke.swipeDirection, SwipeDirection::Down);
        EXPECT_NE(stroke.timing, ShotTiming::MISS) << "swung in time";
        EXPECT_NE(stroke.timing, ShotTiming::NONE);
        FinishDelivery();
    }
    auto batting = Scorer()->GetBattingTeamInfo();
    ASSERT_TRUE(batting);
    EXPECT_EQ(batting->ballsFaced(), 6);
    EXPECT_EQ(batting->totalRunsScored(), runsScored);
    EXPECT_EQ(overs, 1);
}

}  // namespace
}  // namespace cricket::flowtest
