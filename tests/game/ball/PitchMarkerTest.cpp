/*
 * Drives the pitch marker through events and virtual frames, and checks its state, its position
 * and what it announces. When the user bowls, the marker-placement step leaves it animating, a
 * drag makes it draggable, and the drag's end freezes it. When the user bats, a position event
 * makes it pause, glide to the spot and freeze. Both paths announce the final spot with a
 * MarkerPlacementEvent, which the last test uses to release a ball that bounces there and hits the
 * stumps.
 */
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/states/InGameSettings.h"
#include "game/simulation/MarkerController.h"
#include "game/simulation/PitchMarker.h"
#include "game/simulation/Stumps.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using engine::Vector3;
using namespace GameEvents;
using Presentation::PitchMarker;
using MarkerState = PitchMarker::MarkerState;

class MarkerTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        savedW = engine::Screen::width;
        savedH = engine::Screen::height;
        // The pixel distances in the drag test hold for this size: at 1080 x 1920, 135 px across
        // and 240 px up are each an eighth of the screen.
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        // Singletons are cleared before the game state is set and the controller built, so that
        // state left by an earlier test does not reach this one.
        SingleTonStatics::ResetAll();
        GameManager::Instance()->SetGameState(GameManager::GameState::InGame);
        markers = std::make_unique<MarkerController>();
        markers->Initialize();
        Frames(1);  // starts the marker
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the controller is released before the singletons are reset, and
        // the base fixture goes last.
        markers->Release();
        markers.reset();
        engine::Screen::width = savedW;
        engine::Screen::height = savedH;
        SingleTonStatics::ResetAll();
        FieldTest::TearDown();
    }
    PitchMarker* Marker() const { return markers->marker.get(); }
    void Drag(Vector3 at, bool end = false) {
        DragEvent e;
        e.currentPosition = at;
        e.dragEnd = end;
        EventAsync(e);
    }
    void SubState(InGameStateType main, GamePlayStateType sub) {
        FSMSubStateEvent e(static_cast<int>(main));
        e.subState = static_cast<int>(sub);
        EventAsync(e);
    }
    void Innings(bool userBats) {
        InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        EventAsync(e);
    }
    std::unique_ptr<MarkerController> markers;
    int savedW = 0, savedH = 0;
};

TEST_F(MarkerTest, CreatedFromItsTemplateFrozen) {
    ASSERT_TRUE(Marker());
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
    EXPECT_EQ(Marker()->dragSpeed, 8.0f);
}

TEST_F(MarkerTest, UserDragMovesWithTheFingerInsideTheArea) {
    Innings(false);
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    ASSERT_EQ(Marker()->markerState(), MarkerState::MS_ANIMATE);
    Heard<MarkerPlacementEvent> placed;
    Marker()->transform()->SetPosition({0, 0.003f, 5});
    // The first drag only takes hold of the marker. Later ones move it by the finger's offset, so
    // the marker need not be under the finger.
    Drag({500, 800, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_DRAGGABLE);
    ASSERT_EQ(placed.events.size(), 1u);
    EXPECT_TRUE(placed.events[0].dragStart);
    struct Step {
        Vector3 finger;
        Vector3 marker;
    };
    const Step steps[] = {
        {{635, 800, 0}, {1, 0.003f, 5}},       // 135 px right: 1 unit along x
        {{635, 1040, 0}, {1, 0.003f, 6}},      // 240 px up: 1 unit along z
        {{1000, 1040, 0}, {1.2f, 0.003f, 6}},  // clamped at the side of the area
        {{1000, 2500, 0}, {1.2f, 0.003f, 9}},  // and at its end
    };
    // The first step is 635 - 500 = 135 px, an eighth of the width; with dragSpeed 8 that is 1
    // unit. The third moves 365 px, or 2.7 units, and is held at x 1.2; the fourth moves 1460 px,
    // about 6.1 units, and is held at z 9.
    for (const auto& s : steps) {
        Drag(s.finger);
        EXPECT_NEAR(Marker()->transform()->position().x, s.marker.x, 1e-4f);
        EXPECT_NEAR(Marker()->transform()->position().z, s.marker.z, 1e-4f);
        EXPECT_EQ(Marker()->transform()->position().y, s.marker.y);
    }
    Drag({1000, 2500, 0}, true);
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
    ASSERT_EQ(placed.events.size(), 2u);
    EXPECT_FALSE(placed.events[1].dragStart);
    EXPECT_EQ(placed.events[1].markerPosition, Marker()->transform()->position());
    // Once placed, further drags start nothing.
    Drag({10, 10, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
}

TEST_F(MarkerTest, ComputerPlacementGlidesAfterARandomPauseAndLandsExactly) {
    Innings(true);
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);  // never the user's to drag
    Heard<MarkerPlacementEvent> placed;
    const Vector3 from(0, 0.003f, 5);
    const Vector3 to(0, 0.003f, 6.2f);  // 1.2 units at 3 units a second: 0.4 s
    for (int seed : {1, 2, 3}) {
        // Seeding makes the random pause repeatable from one test run to the next, while three
        // seeds try more than one draw.
        engine::Random::InitState(seed);
        Marker()->transform()->SetPosition(from);
        placed.events.clear();
        PitchMarkerPositionEvent e;
        e.position = to;
        EventAsync(e);
        float t = 0;
        // The 5 s cap ends the loop if no announcement comes; the ASSERT below then fails instead
        // of the test hanging.
        while (placed.events.empty() && t < 5) {
            Frames(1);
            t += engine::Time::deltaTime;
        }
        ASSERT_EQ(placed.events.size(), 1u);
        // The pause lies between 0.7 s and 1.5 s and the glide adds 0.4 s, so the announcement is
        // due 1.1 to 1.9 s after the event. The slack on the lower bound covers rounding in the
        // summed t; the two frames on the upper bound cover movement in whole frames.
        EXPECT_GE(t, 0.7f + 0.4f - 1e-3f) << seed;
        EXPECT_LE(t, 1.5f + 0.4f + 2 * engine::Time::deltaTime) << seed;
        // Compared exactly: the last step must end on the target itself, not a fraction short of
        // it or past it.
        EXPECT_EQ(Marker()->transform()->position(), to);
        EXPECT_EQ(placed.events[0].markerPosition, to);
        EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
    }
    // A glide to where the marker already stands: it stays and announces the spot.
    placed.events.clear();
    PitchMarkerPositionEvent same;
    same.position = to;
    EventAsync(same);
    Frames(120);
    ASSERT_EQ(placed.events.size(), 1u);
    EXPECT_EQ(Marker()->transform()->position(), to);
}

TEST_F(MarkerTest, PauseHoldsTheGlide) {
    Heard<MarkerPlacementEvent> placed;
    Marker()->transform()->SetPosition({0, 0, 2});
    Marker()->PlaceMarker({0, 0, 8});  // 2 s of gliding
    // These frames must outlast the longest pause, 1.5 s, yet end before the shortest pause plus
    // the glide, 0.7 + 2 = 2.7 s, or the marker would not be in MS_TRANSLATE.
    Frames(100);                       // past the longest pause
    ASSERT_EQ(Marker()->markerState(), MarkerState::MS_TRANSLATE);
    const Vector3 at = Marker()->transform()->position();
    GameManager::Instance()->SetGameState(GameManager::GameState::Paused);
    Frames(300);
    EXPECT_EQ(Marker()->transform()->position(), at);
    EXPECT_TRUE(placed.events.empty());
    GameManager::Instance()->SetGameState(GameManager::GameState::InGame);
    Frames(200);
    ASSERT_EQ(placed.events.size(), 1u);
    EXPECT_EQ(Marker()->transform()->position(), Vector3(0, 0, 8));
}

TEST_F(MarkerTest, DragsInTheWrongStateAreIgnored) {
    // Frozen or gliding: a drag start does nothing.
    Drag({100, 100, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
    engine::LogCapture log;
    Marker()->OnDragEnd();
    EXPECT_TRUE(log.Contains("ON DRAGR ENGE"));
    Marker()->transform()->SetPosition({0, 0, -2});
    Marker()->PlaceMarker({0, 0, 9});  // 11 units: a glide of over 3.6 s
    Frames(100);                       // past the longest pause
    ASSERT_EQ(Marker()->markerState(), MarkerState::MS_TRANSLATE);
    Drag({100, 100, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_TRANSLATE);
    // Not in the match: drags go nowhere.
    Frames(300);
    Marker()->ActivateMarker();
    GameManager::Instance()->SetGameState(GameManager::GameState::Paused);
    // MS_ANIMATE is the state from which a drag can start, so here it is the paused game that
    // holds it back.
    Drag({100, 100, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_ANIMATE);
}

TEST_F(MarkerTest, PlacementWhileTheUserDragsIsRefused) {
    Innings(false);
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    Drag({100, 100, 0});
    ASSERT_EQ(Marker()->markerState(), MarkerState::MS_DRAGGABLE);
    engine::LogCapture log;
    PitchMarkerPositionEvent e;
    e.position = {0, 0, 3};
    EventAsync(e);
    EXPECT_TRUE(log.Contains("ERRR Marker : "));
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_DRAGGABLE);
}

TEST_F(MarkerTest, ShownOnlyInGamePlayAndTheTutorialGatesTheDrag) {
    Innings(false);
    SubState(InGameStateType::UI, GamePlayStateType::None);
    EXPECT_FALSE(Marker()->gameObject()->activeSelf());
    // BowlerRun shows the marker but leaves it frozen; the MarkerPlacement step below makes it
    // ready for a drag.
    SubState(InGameStateType::GamePlay, GamePlayStateType::BowlerRun);
    EXPECT_TRUE(Marker()->gameObject()->activeSelf());
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    ASSERT_EQ(Marker()->markerState(), MarkerState::MS_ANIMATE);

    Heard<BowlingTutorialStateEvent> tutorial;
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::WAITING_FOR_FIELDING_PRESET_HINT));
    // Heard also records the event the test itself has just sent, so the list is cleared before
    // the drag's own events are counted.
    tutorial.events.clear();
    Drag({100, 100, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_ANIMATE);
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SHOW_MARKER_HINT));
    tutorial.events.clear();
    Drag({100, 100, 0});
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_DRAGGABLE);
    Drag({120, 140, 0}, true);
    EXPECT_EQ(Marker()->markerState(), MarkerState::MS_FREEZE);
    ASSERT_EQ(tutorial.events.size(), 1u);
    EXPECT_EQ(tutorial.events[0].state, BowlingTutorialState::MARKER_HINT_CLICKED);

    // The marker stays visible after GamePlay until another state announces a step.
    InGameStateEvent exit(InGameStateType::GamePlay, {}, StateOperation::Exit);
    EventAsync(exit);
    EXPECT_TRUE(Marker()->gameObject()->activeSelf());
}

// From the computer's marker placement to the stumps on the virtual clock: the marker glides
// and announces its spot, the release flies the ball there through the ball controller, the
// bounce and the real contact with the striker's stumps end in "Bowled".
TEST_F(MarkerTest, BowledDeliveryFromMarkerPlacementToTheStumps) {
    std::shared_ptr<engine::ObjectTemplate> ballT, wicketsT;
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "CommonResources", "CommonResources/pfBall",
        [&](std::shared_ptr<engine::ObjectTemplate> t) { ballT = std::move(t); }));
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "CommonResources", "CommonResources/pfWickets",
        [&](std::shared_ptr<engine::ObjectTemplate> t) { wicketsT = std::move(t); }));
    ASSERT_TRUE(ballT && wicketsT);
    auto* matchBall = engine::Instantiate(*ballT)->GetComponent<CricketBall>();
    auto* stumps = engine::Instantiate(*wicketsT);
    stumps->name = "BattingSideStumps";
    stumps->transform()->SetPosition({0, 0, 10.06f});
    auto* far = engine::Instantiate(*wicketsT);
    far->name = "BowlingSideStumps";
    far->transform()->SetPosition({0, 0, -10.06f});
    controller = std::make_unique<ControlLayer::BallController>();
    controller->Initialize();
    Frames(1);
    EventAsync(GameBallLoaded(matchBall));
    EventAsync(GroundDataEvent({0, 0, 0}, nullptr));
    EventAsync(
        InGameSettingsEvent(InGameSettingsEvent::Pairs{{InGameSettingType::BowlingSpeed, 75}}));

    // The bowler lets go once the marker is placed.
    Ball::BallReleaseEvent release;
    release.style = BowlingStyle::RightArmPace;
    release.preFixedPosition = {0.3f, 2.1f, -8.8f};
    bool released = false;
    auto bowler =
        EventManager::EventDelegate<MarkerPlacementEvent>::Bind(this, [&](MarkerPlacementEvent& e) {
            // A drag's start is announced by the same event type, so the ball is released only on
            // the announcement of a final spot.
            if (e.dragStart || released) return;
            released = true;
            EventAsync(release);
        });
    EventManager::Instance().AddListener(bowler);
    Heard<BallCollisionEvent> contacts;

    Innings(true);
    SubState(InGameStateType::GamePlay, GamePlayStateType::MarkerPlacement);
    PitchMarkerPositionEvent aim;
    // This is 0.76 in front of the stumps at z 10.06 and close to their middle line, so the ball
    // can bounce first and still hit them.
    aim.position = {0.05f, 0, 9.3f};
    EventAsync(aim);

    auto* anim = stumps->GetComponent<engine::Animator>();
    ASSERT_TRUE(anim && anim->hasController());
    float bounceZ = 0;
    // Stops at the first contact, or after 600 frames if the ball misses.
    for (int i = 0; i < 600 && contacts.events.empty(); ++i) {
        const bool flying = matchBall->IsInFlight();
        Frames(1);
        // The bounce is taken as the frame in which IsInFlight turns false. The position is read
        // after that frame, when the ball may already have moved on, hence the 0.3 tolerance
        // below.
        if (released && flying && !matchBall->IsInFlight())
            bounceZ = matchBall->transform()->position().z;
    }
    // The handler refers to locals of this test, so it is removed before the checks below, whose
    // ASSERTs can return early.
    EventManager::Instance().RemoveListener(bowler);
    ASSERT_TRUE(released);
    EXPECT_NEAR(bounceZ, 9.3f, 0.3f);  // pitched on the marker (to a frame's travel)
    ASSERT_EQ(contacts.events.size(), 1u);
    EXPECT_EQ(contacts.events[0].colliderObject, stumps);
    EXPECT_EQ(matchBall->CurrentBallState(), BallState::StumpCollision);
    EXPECT_TRUE(anim->GetBool("Bowled"));
    EXPECT_FALSE(far->GetComponent<engine::Animator>()->GetBool("Bowled"));
    // The Bowled parameter is already set, but the animator needs some frames before its current
    // state is the one of that name.
    Frames(30);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Bowled"));
}

}  // namespace
}  // namespace cricket::testing
