// The HUD over the authored match canvas: panels through a delivery, the run-button rules,
// the score bar and over strip against a scripted over, skip innings and the controls.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/content/RewardInfo.h"
#include "game/core/TimeScaleStack.h"
#include "game/match/rules/BallData.h"
#include "game/plugins/AdEvents.h"
#include "tests/game/ui_hud/HudFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using G = GamePlayStateType;

// Walks one delivery through its sub-states in playing order and compares four widgets with a
// table at each step. The rows depend on each other, since each starts from the state the previous
// one left.
TEST_F(HudTest, BattingPanelsFollowTheDelivery) {
    LoadHud(GameMode::QuickPlay);
    StartInnings(true);
    EXPECT_TRUE(Active("BattingControls"));
    EXPECT_FALSE(Active("BowlingControls"));
    struct Row {
        G step;
        bool run, loft, tap, skip;
    };
    const Row rows[] = {
        {G::MarkerPlacement, false, true, false, false},
        {G::TapToContinue, false, true, true, true},
        {G::BowlerRun, false, true, false, false},
        {G::Batting, false, true, false, false},
        {G::Fielding, true, false, false, true},
    };
    NewDelivery();
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.step));
        Step(r.step);
        EXPECT_TRUE(Active("ScoreBar"));
        EXPECT_EQ(Active("RUN"), r.run);
        EXPECT_EQ(Active("LoftGroup"), r.loft);
        EXPECT_EQ(Active("TapToContinue"), r.tap);
        EXPECT_EQ(Active("SkipInning"), r.skip);
    }
    // Steps of other states change nothing.
    GameEvents::FSMSubStateEvent other(static_cast<int>(InGameStateType::Toss));
    // The last row left the HUD in Fielding with the run button up. MarkerPlacement under GamePlay
    // would hide that button, so its staying up shows that the parent state is compared and not
    // just the sub-state number.
    other.subState = static_cast<int>(G::MarkerPlacement);
    EventAsync(other);
    Frame();
    EXPECT_TRUE(Active("RUN"));
}

// Each case starts a new delivery, brings the run button up in Fielding, lets something happen and
// then reports the run as complete. A boundary, a wicket or a hit on the stumps keeps the button
// away even when the event allows another run.
TEST_F(HudTest, RunButtonRules) {
    struct Case {
        const char* what;
        std::function<void()> during;  // between Fielding and the run-complete event
        bool enableRun;
        bool shown;
    };
    const Case cases[] = {
        {"a run is possible", [] {}, true, true},
        {"no run possible", [] {}, false, false},
        {"four", [] { EventAsync(Ball::BallCrossedBoundary()); }, true, false},
        {"wicket", [] { EventAsync(WicketFallEvent()); }, true, false},
        {"stump hit",
         [] {
             BallCollisionEvent e;
             e.ballState = BallState::StumpCollision;
             EventAsync(e);
         },
         true, false},
        {"run started", [] { EventAsync(RunButtonEvent()); }, false, false},
    };
    LoadHud();
    StartInnings(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewDelivery();
        // Going back through MarkerPlacement hides the button left by the previous case, so every
        // case starts from the same point.
        Step(G::MarkerPlacement);
        EXPECT_FALSE(Active("RUN"));
        Step(G::Fielding);
        EXPECT_TRUE(Active("RUN"));
        c.during();
        BatsmanRunCompleteEvent done;
        done.enableRun = c.enableRun;
        EventAsync(done);
        // Read without a frame in between: the button must change while the event is being
        // handled.
        EXPECT_EQ(Active("RUN"), c.shown);
    }
    // The cancel button and the run button never show together.
    CancelRunEvent cancel;
    cancel.isEnable = true;
    EventAsync(cancel);
    EXPECT_TRUE(Active("CancelBtn"));
    EXPECT_FALSE(Active("RUN"));
    // Pressing cancel takes its own button away but does not bring the run button back; that waits
    // for a later event.
    ASSERT_TRUE(engine::UITestDriver::Click("CancelBtn"));
    EXPECT_FALSE(Active("CancelBtn"));
    EXPECT_FALSE(Active("RUN"));
}

// Covers two displays that end in different ways: the ribbon is removed by the start of another
// innings, the flash by time.
TEST_F(HudTest, FreeHitRibbonAndTransitionFlash) {
    LoadHud();
    StartInnings(true);
    NewDelivery();
    EventAsync(FreeHitEvent());
    EXPECT_TRUE(Active("FreeHitRibbon"));
    StartInnings(true);
    EXPECT_FALSE(Active("FreeHitRibbon"));

    // Sent without a ball, so the flash must not depend on ball data. It has to be up at once,
    // before any frame has run.
    EventAsync(BallCompleted());
    EXPECT_TRUE(Active("ScreenTransition"));
    Frame(30);  // 0.5 s at the test clock's step
    EXPECT_FALSE(Active("ScreenTransition"));
}

// Each mode gets a freshly built fixture, so nothing carries over from the previous canvas.
TEST_F(HudTest, SkipButtonOnlyInItsModesAndOutsideTutorials) {
    const std::pair<GameMode, bool> modes[] = {
        {GameMode::QuickPlay, true},       {GameMode::Exibition, true},
        {GameMode::TestMatch, true},       {GameMode::CareerMode, false},
        {GameMode::LiveChallenges, false}, {GameMode::PlayerChallenges, false},
    };
    for (auto [mode, shown] : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The test framework has already run SetUp once, so the loop tears down first. It ends set
        // up again, which leaves the framework's own final TearDown with something to undo.
        TearDown();
        SetUp();
        LoadHud(mode);
        StartInnings(true);
        NewDelivery();
        Step(G::TapToContinue);
        EXPECT_EQ(Active("SkipInning"), shown);
    }
    EventAsync(BattingTutorialStateEvent(BattingTutorialState::START));
    Step(G::TapToContinue);
    EXPECT_FALSE(Active("SkipInning"));
    EXPECT_FALSE(Active("Pause"));
}

// The match replaces the bowling control with Tap for its own duration only. The test follows the
// value in three places: what the settings answer, what is stored on disk and what returns when
// the menu loads.
TEST_F(HudTest, TapBowlingForTheMatchLeavesTheStoredChoice) {
    // The player chose swipe bowling in the settings.
    SetSetting(GameSettingType::BowlingControl, static_cast<int>(InputControlsType::Swipe));
    LoadHud();
    Frame();
    // The live answer and the saved value must differ at this point. Reading the save with a
    // default of -1 also shows that the Swipe choice really was stored.
    EXPECT_EQ(Setting(GameSettingType::BowlingControl), static_cast<int>(InputControlsType::Tap));
    EXPECT_EQ(SaveManager::GetInt("@#$BowlingControl", -1),
              static_cast<int>(InputControlsType::Swipe));
    StartInnings(false);
    NewDelivery();
    Step(G::MarkerPlacement);
    EXPECT_TRUE(Active("swingCtrl")) << "the match bowls with the tap meters";
    // Back in the menu the settings read the player's own choice again.
    EventAsync(LoadSceneEvent("Menu", true));
    EXPECT_EQ(Setting(GameSettingType::BowlingControl), static_cast<int>(InputControlsType::Swipe));
    // A choice made in the settings screen during a match is stored and kept.
    SetSetting(GameSettingType::BowlingControl, static_cast<int>(InputControlsType::Tap));
    auto e = std::make_shared<GameSettingsEvent>(
        GameSettingsEvent::Pairs{{GameSettingType::BowlingControl, 2}});
    // Marks the write as lasting for the match, unlike the plain writes before and after it.
    e->matchOnly = true;
    EventAsync(e);
    // A plain write made while a match-only value is in force becomes the player's choice. After
    // the menu loads, the answer must be this Swipe, not the Tap stored before the match-only
    // write.
    SetSetting(GameSettingType::BowlingControl, static_cast<int>(InputControlsType::Swipe));
    EventAsync(LoadSceneEvent("Menu", true));
    EXPECT_EQ(Setting(GameSettingType::BowlingControl), static_cast<int>(InputControlsType::Swipe));
}

// A user over: side chosen, speed and swing stopped by taps, the settings written as the match
// engine reads them.
TEST_F(HudTest, UserBowlsAnOverThroughTheControls) {
    LoadHud();
    StartInnings(false);
    auto* bowl = ui->GetComponentInChildren<Presentation::BowlingControlsUI>(true);
    ASSERT_NE(bowl, nullptr);
    // Six deliveries in a row check that the controls reset properly from one ball to the next, as
    // well as working once.
    for (int ball = 0; ball < 6; ++ball) {
        SCOPED_TRACE(ball);
        // Cleared for each ball, so the reads and the count below concern this delivery alone.
        writes.clear();
        NewDelivery();
        Step(G::MarkerPlacement);
        EXPECT_TRUE(Active("speedCtrl"));
        EXPECT_TRUE(Active("SideSelectionToggleGroup"));
        EXPECT_TRUE(Active("JoystickControl"));
        // The side is changed once, in the middle of the over, and the choice must be written as 1
        // for the right side.
        if (ball == 2) {
            ASSERT_TRUE(engine::UITestDriver::Tap("RightSide"));
            Frame();
            EXPECT_EQ(LastWrite(InGameSettingType::BowlerSide), 1);
        }
        Step(G::TapToContinue);
        EXPECT_FALSE(Active("SideSelectionToggleGroup"));
        // The wait grows with each ball, from 10 frames to 45, so the meter is stopped at a
        // different point every time.
        Frame(10 + ball * 7);
        EventSync(std::make_shared<TAPEvent>());
        Frame();
        const int speed = LastWrite(InGameSettingType::BowlingSpeed);
        // The lower bound also catches a tap that wrote nothing, since LastWrite would then give
        // -1.
        EXPECT_GE(speed, 0);
        EXPECT_LE(speed, 100);
        // The tap must end the speed control completely; the swing meter starts only when the
        // SwingDirection step arrives.
        EXPECT_EQ(bowl->currentState(), Presentation::BowlingControlsUI::ControlState::No_Action);
        Step(G::SwingDirection);
        // Between 5 and 20 frames, again to stop the meter at different places.
        Frame(5 + ball * 3);
        EventSync(std::make_shared<TAPEvent>());
        Frame();
        const int spin = LastWrite(InGameSettingType::BowlingSpin);
        EXPECT_GE(spin, 0);
        EXPECT_LE(spin, 100);
        EventSync(std::make_shared<TAPEvent>());  // no meter runs: nothing written
        Frame();
        // Exactly one spin write proves both that the second tap was taken and that the third was
        // ignored.
        EXPECT_EQ(std::count_if(writes.begin(), writes.end(),
                                [](auto& w) { return w.first == InGameSettingType::BowlingSpin; }),
                  1);
        Step(G::BowlerRun);
        Step(G::Fielding);
        // Both meters must be gone once the ball is in play, or they would stay over the fielding
        // view.
        EXPECT_FALSE(Active("speedCtrl"));
        EXPECT_FALSE(Active("swingCtrl"));
    }
}

// Calls the bowling controls directly instead of sending taps through the canvas, so the meter can
// be set to exact values.
TEST_F(HudTest, BowlingMeters) {
    LoadHud();
    StartInnings(false);
    auto* b = ui->GetComponentInChildren<Presentation::BowlingControlsUI>(true);
    ASSERT_NE(b, nullptr);
    NewDelivery();
    Step(G::MarkerPlacement);
    TAPEvent tap;
    // A tap at 0.999 writes 99; the meters never write outside 0..100.
    const std::pair<float, int> taps[] = {{0.999f, 99}, {1.0f, 100}, {0.0f, 0}, {0.5f, 50}};
    for (auto [v, expected] : taps) {
        b->ActivateSwingDirectionControl(1, 0, 1);
        // Sets the meter by hand between starting it and tapping. No frame runs in between, so the
        // value isn't moved before the tap reads it.
        b->_swingValue = v;
        b->OnTapListener(tap);
        // The written value is cut down to a whole number, not rounded: 0.999 times 100 is 99.9
        // and becomes 99, while exactly 1 still gives 100.
        EXPECT_EQ(b->spinPair.val, expected);
    }
    // Stop 0 runs the speed meter up to 1 and back; 0.7 turns it at 0.7.
    for (float stop : {0.0f, 0.7f}) {
        SCOPED_TRACE(stop);
        b->ActivateSpeedControl(1, stop);
        float top = 0;
        // At the test clock's step of a sixtieth of a second, 120 frames last two seconds, long
        // enough for the meter to reach its turning point.
        for (int i = 0; i < 120; ++i) {
            Frame();
            top = std::max(top, b->speedValue());
        }
        // The highest value seen must equal the turning point itself, so a meter that overshoots
        // by part of a frame would fail here.
        EXPECT_FLOAT_EQ(top, stop == 0.0f ? 1.0f : 0.7f);
    }
    // Bowler skill sets both rates.
    for (auto [skill, rate] : {std::pair{100, 0.5f}, {75, 0.75f}, {0, 1.5f}}) {
        // A better bowler gets a slower meter that is easier to stop. The three points fit 1.5
        // minus skill / 100: skill 75 gives 0.75 and skill 0 gives 1.5.
        SkillUpdateEvent e;
        e.cricketerType = CricketerType::Bowler;
        e.skillValue = skill;
        EventAsync(e);
        EXPECT_FLOAT_EQ(b->ballSpeed, rate);
        EXPECT_FLOAT_EQ(b->swingSpeed, rate);
    }
    // A speed written by the computer shows on the meter.
    EventAsync(InGameSettingsEvent(Pairs{{InGameSettingType::BowlingSpeed, 40}}));
    // Settings hold speed from 0 to 100 and the meter from 0 to 1, so 40 appears as 0.4.
    EXPECT_FLOAT_EQ(b->speedValue(), 0.4f);
}

// In the tutorial a tap counts only once the matching hint is up. Speed and spin are held back
// separately, so passing the speed hint does not open the spin tap.
TEST_F(HudTest, BowlingTutorialHoldsTheTaps) {
    LoadHud();
    StartInnings(false);
    auto* b = ui->GetComponentInChildren<Presentation::BowlingControlsUI>(true);
    ASSERT_NE(b, nullptr);
    std::vector<BowlingTutorialState> steps;
    Listen<BowlingTutorialStateEvent>(
        [&](BowlingTutorialStateEvent& e) { steps.push_back(e.state); });
    TAPEvent tap;
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::WAITING_FOR_SPEED_HINT));
    // The meter is running at this point, so the tap is refused because of the tutorial state and
    // not for lack of a meter.
    b->ActivateSpeedControl(1, 0);
    b->OnTapListener(tap);
    EXPECT_EQ(LastWrite(InGameSettingType::BowlingSpeed), -1) << "taps before the speed hint";
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SHOW_SPEED_HINT));
    // The listener also records the tutorial events this test raises itself. Clearing the list
    // here makes the first entry the one caused by the tap.
    steps.clear();
    b->OnTapListener(tap);
    EXPECT_NE(LastWrite(InGameSettingType::BowlingSpeed), -1);
    EXPECT_EQ(steps.front(), BowlingTutorialState::SPEED_HINT_CLICKED);
    EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::WAITING_FOR_SPIN_HINT));
    // The speed tap was accepted a moment ago, and this one must still be refused, because the
    // spin hint is only being waited for.
    b->ActivateSwingDirectionControl(1, 0, 1);
    b->OnTapListener(tap);
    EXPECT_EQ(LastWrite(InGameSettingType::BowlingSpin), -1) << "swing taps before the spin hint";
}

// Checks the exact texts of the bar, then what happens when the snapshot behind it is lost, and
// finally the change to an innings without a target.
TEST_F(HudTest, ScoreBarReadsTheMatch) {
    LoadHud();
    auto m = Snapshot(0, 0, 0, 20);
    m->targetScoreInfo = std::make_shared<TargetScoreInfo>();
    m->targetScoreInfo->targetScore = 150;
    m->targetScoreInfo->wicketsFallen = 7;
    m->targetScoreInfo->totalOversSetForThisInnings = 20;
    StartInnings(true, m);
    NewDelivery();
    Step(G::MarkerPlacement);
    EXPECT_TRUE(Active("ScoreBar"));
    EXPECT_TRUE(Active("TargetScorePanel"));
    // The target reads as runs, wickets and the overs set for that innings, all three taken from
    // targetScoreInfo.
    EXPECT_EQ(TextOf("TargetScore"), "150/7(20)");
    EXPECT_EQ(TextOf("TeamName"), "NRD");
    EXPECT_FALSE(Active("TestMatchDayAndInnings"));

    MatchDataAfterBallCompleteEvent after;
    after.matchData = Snapshot(120, 3, 2.2f, 20);
    EventAsync(after);
    Frame();
    EXPECT_EQ(TextOf("OversBowled"), "OVERS: 2.2 / 20");
    // The batsman on strike carries an asterisk after the name; the runner does not.
    EXPECT_EQ(TextOf("TeamScore"), "120-3");
    EXPECT_EQ(TextOf("BatsmanName"), "Arlo Penn*  45");
    EXPECT_EQ(TextOf("RunnerName"), "Ivo Marsh  12");
    EXPECT_EQ(TextOf("BowlerName"), "Tobin Reyes");

    // A value of the wrong kind clears the snapshot: the next delivery start leaves the bar as it
    // was.
    auto push = std::make_shared<UIScreenUpdateInfoEvent>();
    push->dataPairKey = static_cast<int>(InGameDataPairKeys::MatchData);
    push->dataPairValue = std::string("not a snapshot");
    EventSync(push);
    Frame();
    // The snapshot is shared by pointer, so a bar still holding it would pick up this change and
    // show 130-3 at the next delivery.
    after.matchData->battingTeamScore = 130;  // a snapshot the bar no longer holds
    NewDelivery();
    EXPECT_EQ(TextOf("TeamScore"), "120-3");

    // The first innings of another match has no target; a start without the side's short name
    // takes the snapshot's.
    auto other = Snapshot(0, 0, 0, 20);
    other->battingTeamShortName = "SLV";
    // Built by hand because StartInnings copies the side's short name into the event, and this
    // case needs that field left unset.
    GameEvents::InGameEvents::OnTeamSessionStartedEvent e;
    e.isUserTeamBatting = true;
    e.matchData = other;
    EventAsync(e);
    Frame(2);
    // The target from the earlier innings must not stay on the bar.
    EXPECT_FALSE(Active("TargetScorePanel"));
    EXPECT_EQ(TextOf("TeamName"), "SLV");
}

namespace {
// Builds a ball for the table below; anything not passed keeps the defaults of BallData, apart
// from byes and wicket, which are set to None.
BallData Ball(BallType type, int bat, int extras, ByesType byes = ByesType::None,
              WicketType wicket = WicketType::None) {
    BallData b;
    b.ballType = type;
    b.scoreInfo.playerScored = static_cast<int16_t>(bat);
    b.scoreInfo.extrasScored = static_cast<int16_t>(extras);
    b.scoreInfo.byesType = byes;
    b.wicketInfo.wicketType = wicket;
    return b;
}
}  // namespace

TEST_F(HudTest, OverStripMarksEveryBallKind) {
    LoadHud();
    StartInnings(true);
    // A mark puts the runs or extras first and the kind after them, so a high no-ball with two leg
    // byes reads "2lbN". A zero count is left out before Wd and W but written for a plain dot
    // ball, and LBW has a mark of its own.
    const std::pair<BallData, std::string> over[] = {
        {Ball(BallType::Valid, 0, 0), "0"},
        {Ball(BallType::Valid, 4, 0), "4"},
        {Ball(BallType::Wide, 0, 1), "1Wd"},
        {Ball(BallType::Wide, 0, 0), "Wd"},
        {Ball(BallType::LegNoBall, 0, 1), "1N"},
        {Ball(BallType::HighNoBall, 0, 2, ByesType::LegBye), "2lbN"},
        {Ball(BallType::Valid, 0, 2, ByesType::Bye), "2b"},
        {Ball(BallType::Valid, 0, 1, ByesType::LegBye), "1lb"},
        {Ball(BallType::Valid, 0, 0, ByesType::None, WicketType::Bowled), "W"},
        {Ball(BallType::Valid, 0, 0, ByesType::None, WicketType::LBW), "LBW"},
        {Ball(BallType::Valid, 1, 0, ByesType::None, WicketType::Runout), "1W"},
    };
    // Eleven balls, more than a normal over, so the strip also has to cope when extras and
    // no-balls make it longer.
    for (const auto& [ball, _] : over) {
        EventAsync(BallCompleted(std::make_shared<BallData>(ball)));
        EventAsync(ProcessBallDataEvent());
    }
    Frame();
    // Items are named from Ball1 in bowling order, so the position in the table gives the name to
    // look up.
    int i = 1;
    for (const auto& [_, mark] : over) {
        SCOPED_TRACE(mark);
        const std::string item = "Ball" + std::to_string(i++);
        EXPECT_TRUE(Active(item));
        EXPECT_EQ(TextOf(item), mark);
    }
    // The next over reuses the items from the first.
    EventAsync(OverCompletedEvent());
    // The old marks disappear as soon as the over ends, before the next ball is bowled.
    EXPECT_FALSE(Active("Ball1"));
    EventAsync(BallCompleted(std::make_shared<BallData>(Ball(BallType::Valid, 6, 0))));
    EventAsync(ProcessBallDataEvent());
    EXPECT_EQ(TextOf("Ball1"), "6");
    EXPECT_FALSE(Active("Ball2"));
    // The lookup takes in hidden objects too. Finding no twelfth item after twelve balls shows
    // that the first ball of the new over took over an existing item.
    EXPECT_EQ(Obj("Ball12"), nullptr);
}

// Takes the loft toggle, the run button and the front-foot button in turn on one innings. The
// parts share the canvas, so their order matters: Fielding must be reached before RUN can be
// pressed.
TEST_F(HudTest, BattingButtons) {
    LoadHud();
    StartInnings(true);
    NewDelivery();
    Step(G::MarkerPlacement);
    auto* bat = ui->GetComponentInChildren<Presentation::BattingControlsUI>(true);
    ASSERT_NE(bat, nullptr);
    // Loft: switched off at every meter update, pressable only when full.
    auto* loft = Find<engine::Toggle>("Loft");
    ASSERT_NE(loft, nullptr);
    LoftMeterValueEvent half;
    half.meter = 0.5f;
    EventAsync(half);
    // Half full is not enough to make the toggle pressable.
    EXPECT_FALSE(loft->IsInteractable());
    LoftMeterValueEvent full;
    full.meter = 1.0f;
    EventAsync(full);
    EXPECT_TRUE(loft->IsInteractable());
    ASSERT_TRUE(engine::UITestDriver::Tap("Loft"));
    Frame();
    // Switching the loft on writes shot type 1.
    EXPECT_EQ(LastWrite(InGameSettingType::ShotType), 1);
    EventAsync(full);
    // A new meter value switches the loft off even when the meter is still full, and the frame
    // after it writes shot type 0. A lofted shot therefore has to be chosen again.
    EXPECT_FALSE(loft->isOn());
    Frame();
    EXPECT_EQ(LastWrite(InGameSettingType::ShotType), 0);

    // The run press starts a run.
    std::vector<bool> runs;
    Listen<BatsmanStartRunEvent>([&](BatsmanStartRunEvent& e) { runs.push_back(e.isCancelRun); });
    Step(G::Fielding);
    ASSERT_TRUE(engine::UITestDriver::Tap("RUN"));
    // The press must raise a single start event, marked as a run and not as a cancelled one.
    EXPECT_EQ(runs, (std::vector<bool>{false}));

    // Front foot against spin, pitched between good and full length only.
    auto ground = std::make_shared<GroundData>();
    // The lengths are read from the ground data, so the controls are given a default set to
    // compare the marker with.
    bat->groundData = ground;
    struct Case {
        BowlingStyle style;
        float z;
        bool shown;
    };
    // The first two rows lie inside the range and show the button. At 2.5 and 3.5 it stays hidden,
    // so both ends are excluded; the last two rows show that pace and medium bowling hide it at a
    // length where spin would not.
    const Case cases[] = {
        {BowlingStyle::RightArmOffSpin, 3.0f, true},  {BowlingStyle::LeftArmLegSpin, 2.6f, true},
        {BowlingStyle::RightArmOffSpin, 2.5f, false}, {BowlingStyle::RightArmOffSpin, 3.5f, false},
        {BowlingStyle::RightArmPace, 3.0f, false},    {BowlingStyle::LeftArmMedium, 3.0f, false},
    };
    for (const auto& c : cases) {
        // The style is set first because the button is decided when the marker event arrives.
        bat->bowlingStyle = c.style;
        PitchMarkerPositionEvent e;
        e.position = {0, 0, c.z};
        EventAsync(e);
        EXPECT_EQ(Active("FrontFoot"), c.shown) << static_cast<int>(c.style) << " at " << c.z;
    }
    std::vector<bool> front;
    Listen<FrontFootModeEvent>([&](FrontFootModeEvent& e) { front.push_back(e.isEnabled); });
    bat->bowlingStyle = BowlingStyle::RightArmOffSpin;
    PitchMarkerPositionEvent e;
    // Brings the button back for the press below, since the last case of the table left it hidden.
    e.position = {0, 0, 3.0f};
    EventAsync(e);
    ASSERT_TRUE(engine::UITestDriver::Click("FrontFoot"));
    NewDelivery();
    // The press switches front-foot mode on, and the next delivery must switch it off by itself,
    // so the choice lasts for one ball.
    EXPECT_EQ(front, (std::vector<bool>{true, false}));
}

// The fielding side may open the field presets from the map only while the marker has not been
// placed. The test follows the button from open to locked, then changes to batting, where it stays
// locked.
TEST_F(HudTest, MiniGroundClickableOnlyUntilTheMarkerMoves) {
    LoadHud();
    StartInnings(false);
    std::vector<std::pair<bool, bool>> presses;
    Listen<FieldingPresetUIEvent>([&](FieldingPresetUIEvent& e) {
        presses.push_back({e.miniMapClicked_GS, e.presetBeingUsed_Btn_GS});
    });
    NewDelivery();
    Step(G::MarkerPlacement);
    auto* map = Find<engine::Button>("MiniMap");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsInteractable());
    ASSERT_TRUE(engine::UITestDriver::Click("MiniMap"));
    // One press gives one event, with the map flag set and the preset flag clear.
    EXPECT_EQ(presses, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EventAsync(MarkerPlacementEvent());
    EXPECT_FALSE(map->IsInteractable());
    EXPECT_FALSE(Find<engine::Button>("PresetType")->IsInteractable());
    // Sent after the buttons are locked: the preset's name must still update when it can no longer
    // be pressed.
    EventAsync(UpdateCurrentPresetString("Attacking"));
    EXPECT_EQ(TextOf("PresetType"), "Attacking");
    // Batting, the map never takes presses.
    StartInnings(true);
    NewDelivery();
    Step(G::MarkerPlacement);
    EXPECT_FALSE(map->IsInteractable());
}

// Lead and trail are worked out for the side that is batting, while the scores arrive as the
// user's total first and the other side's second. The user's role therefore decides which way
// round the two are compared.
TEST_F(HudTest, TestMatchLeadAndTrail) {
    struct Case {
        bool userBats;
        int a, b, innings;
        std::string text;  // empty: panel hidden
    };
    // With the user bowling, 300 against 180 means that the batting side is 120 behind. Level
    // scores read as trailing by 0, except in the last innings, numbered 3, where 200 against 200
    // needs 200 - 200 + 1 = 1 to win. Innings 0 has nothing to compare and hides the panel.
    const Case cases[] = {
        {true, 120, 0, 0, ""},
        {true, 250, 200, 1, "NRD LEAD BY 50 RUNS"},
        {true, 200, 200, 1, "NRD TRAIL BY 0 RUNS"},
        {false, 300, 180, 2, "NRD TRAIL BY 120 RUNS"},
        {true, 200, 200, 3, "NRD NEEDS 1 RUNS TO WIN"},
    };
    LoadHud(GameMode::TestMatch);
    int asked = 0;
    const Case* current = nullptr;
    Listen<GetTestTeamScoresEvent>([&](GetTestTeamScoresEvent& e) {
        ++asked;
        // No case is chosen while the canvas loads, so a question asked that early is counted but
        // gets no answer.
        if (current && e.callback) e.callback(false, current->a, current->b, current->innings);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Chosen before the innings starts, because that start makes the HUD ask for the scores.
        current = &c;
        StartInnings(c.userBats);
        Frame();
        EXPECT_EQ(Active("LeadTrailPanel"), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(TextOf("LeadByTrailBy"), c.text);
        }
    }
    // Makes sure the texts came from the query and were not already on the canvas.
    EXPECT_GT(asked, 0);
}

// The listener only counts and gives no answer: in a limited-overs match the question itself must
// not be asked, whatever the panel then shows.
TEST_F(HudTest, NoLeadTrailQueryOutsideTestMatches) {
    LoadHud(GameMode::QuickPlay);
    int asked = 0;
    Listen<GetTestTeamScoresEvent>([&](GetTestTeamScoresEvent&) { ++asked; });
    StartInnings(true);
    NewDelivery();
    Frame();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(Active("LeadTrailPanel"));
}

// Skip innings: the price from the overs table, coins or a video, and never below zero coins.
class SkipTest : public HudTest {
protected:
    // Stands in for the player's profile and the video service. Coins and video keep their values
    // when a test runs SetUp again, so each case assigns both; only the count of videos is reset
    // here.
    void SetUp() override {
        HudTest::SetUp();
        videos = 0;
        Listen<GetUserStatsEvent>([this](GetUserStatsEvent& e) {
            for (auto& p : *e.KeyPairs())
                if (p.key == UserStats::Coins) p.val = coins;
            e.Callback()(*e.KeyPairs());
        });
        // Payment arrives as a reward with a negative amount, so adding it to 80 coins for a price
        // of 50 leaves 30.
        Listen<UserProfileRewardEvent>([this](UserProfileRewardEvent& e) {
            if (e.rewardData) coins += e.rewardData->Get(RewardType::SoftCurrency);
        });
        Listen<IsRewardVideoAdAvailableEvent>([this](IsRewardVideoAdAvailableEvent& e) {
            if (e.callback) e.callback(video);
        });
        Listen<ShowRewardVideoAdsEvent>([this](ShowRewardVideoAdsEvent& e) {
            // Counts each request to show a video, including one that then fails, so the count and
            // the skip are checked separately.
            ++videos;
            if (e.Callback) e.Callback(video);  // watched to the end only when one was ready
        });
    }
    int coins = 0;
    bool video = false;
    int videos = 0;
};

// Runs each way to pay on a fresh canvas and checks three things: what the button says, whether it
// can be pressed, and what a skip then costs.
TEST_F(SkipTest, PriceFaceAndPayment) {
    using By = Presentation::SkipInningUI::SkipInningBy;
    struct Case {
        const char* what;
        GameMode mode;
        int overs, coins;
        bool video;
        By by;
        const char* face;
        bool interactable;
        int coinsAfter, videosAfter, skips;
    };
    // At 5 overs the price is 50, and at 3 overs there is none, which shows as 0 and cannot be
    // bought even with 500 coins. With a video ready and both ways allowed, the button drops the
    // price and the coins stay untouched. The last row asks for a video, gets a failed answer and
    // so skips nothing.
    const Case cases[] = {
        {"coins enough", GameMode::QuickPlay, 5, 80, false, By::Both, "Skip Innings 50", true, 30,
         0, 1},
        {"coins short", GameMode::QuickPlay, 5, 40, false, By::Both, "Skip Innings 50", false, 40,
         0, 0},
        {"test session", GameMode::TestMatch, 5, 80, false, By::Both, "Skip Session 50", true, 30,
         0, 1},
        {"video", GameMode::QuickPlay, 5, 0, true, By::Both, "Skip Innings", true, 0, 1, 1},
        {"no price for these overs", GameMode::QuickPlay, 3, 500, false, By::Both, "Skip Innings 0",
         false, 500, 0, 0},
        {"coins only, video ready", GameMode::QuickPlay, 5, 10, true, By::CoinsOnly,
         "Skip Innings 50", false, 10, 0, 0},
        {"video only, none ready", GameMode::QuickPlay, 5, 500, false, By::WatchVideoOnly,
         "Skip Innings", false, 500, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Set after SetUp and before the canvas loads, so the button's first look at the profile
        // already sees this case's values.
        coins = c.coins;
        video = c.video;
        LoadHud(c.mode, c.overs);
        auto* skip = ui->GetComponentInChildren<Presentation::SkipInningUI>(true);
        ASSERT_NE(skip, nullptr);
        // The way to pay is chosen before the innings starts, since the button's text and state
        // are worked out from it later.
        skip->canSkipInningsBy = c.by;
        StartInnings(true);
        NewDelivery();
        Step(G::TapToContinue);
        ASSERT_TRUE(Active("SkipInning"));
        EXPECT_EQ(TextOf("SkipInning"), c.face);
        EXPECT_EQ(Find<engine::Button>("SkipInning")->IsInteractable(), c.interactable);
        // A press even where the face forbids it (the fault: coins went below zero).
        skip->SkipInningFunction();
        Frame(2);
        EXPECT_EQ(coins, c.coinsAfter);
        EXPECT_GE(coins, 0);
        EXPECT_EQ(videos, c.videosAfter);
        // A skip counts as done only when it raises the auto-session event.
        EXPECT_EQ(autoSessions, c.skips);
    }
}

// With no coins and a video ready, the button offers the video. The connection is lost after that
// offer, so the press itself has to notice and raise the alert in place of a request.
TEST_F(SkipTest, OfflineVideoSkipShowsTheAlert) {
    video = true;
    LoadHud();
    StartInnings(true);
    NewDelivery();
    Step(G::TapToContinue);
    std::vector<std::string> popups;
    Listen<UIPopUP::UIPopUPEvent>(
        [&](UIPopUP::UIPopUPEvent& e) { popups.push_back(e.title + "|" + e.message); });
    Offline(true);
    // Going offline keeps the video face shown at the last check.
    Step(G::BowlerRun);
    // The button is hidden during the run-up and returns in Fielding, so the delivery is taken
    // that far before the click.
    Step(G::Fielding);
    EXPECT_EQ(TextOf("SkipInning"), "Skip Innings");
    ASSERT_TRUE(engine::UITestDriver::Click("SkipInning"));
    Frame(2);
    EXPECT_EQ(popups, (std::vector<std::string>{"ALERT|No internet connectivity"}));
    // Zero here means that the video service was not even asked.
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(autoSessions, 0);
}

// Either event ends the wait for a tap. The second round also shows that the prompt comes back
// with a new delivery after an auto session has started.
TEST_F(HudTest, AutoSessionAndDeclareHideTheTapPrompt) {
    LoadHud();
    StartInnings(true);
    for (auto raise :
         {std::function<void()>([] { EventAsync(AutoSession::StartAutoSessionEvent()); }),
          std::function<void()>([] { EventAsync(DeclareCurrentInnings()); })}) {
        NewDelivery();
        Step(G::TapToContinue);
        EXPECT_TRUE(Active("TapToContinue"));
        raise();
        EXPECT_FALSE(Active("TapToContinue"));
    }
}

TEST_F(HudTest, PauseButtonOpensThePauseScreen) {
    LoadHud();
    StartInnings(true);
    ASSERT_TRUE(engine::UITestDriver::Click("Pause"));
    Frame(5);
    // The scene controllers are held through a common base, so the UI controller is found by
    // trying the cast on each one.
    auto* ctrl = [this]() -> UIController* {
        for (auto& c : gm->sceneControllers)
            if (auto* t = dynamic_cast<UIController*>(c.get())) return t;
        return nullptr;
    }();
    ASSERT_NE(ctrl, nullptr);
    // Compares the manager's current screen, which shows that the press went through the screen
    // manager.
    EXPECT_EQ(ctrl->manager()->currentScreen, static_cast<int>(GameScreenID::PauseMenu));
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// A test match's score bar: innings, day, session and the innings totals of both sides.
TEST_F(HudTest, TestMatchScoreBar) {
    LoadHud(GameMode::TestMatch);
    std::vector<TestMatchInningsData> innings(4);
    // Fills one innings record. Entries not filled keep their defaults, as for an innings not yet
    // played.
    auto record = [&](size_t i, int team, int score) {
        innings[i].inningsCount = static_cast<uint8_t>(i);
        innings[i].battingTeamIndex = static_cast<uint8_t>(team);
        innings[i].score = static_cast<int16_t>(score);
        innings[i].oversPlayed = 50;
    };
    Listen<GetTestMatchInningsDataEvent>(
        [&](GetTestMatchInningsDataEvent& e) { e.callback(&innings); });
    Listen<Data::TeamInfo::GetTeamShortName>(
        [](Data::TeamInfo::GetTeamShortName& e) { e.callBack(e.teamIndex == 3 ? "NRD" : "SLV"); });
    // The handlers below capture these three by reference, so changing them later changes the
    // answers for the next innings without new listeners.
    TestMatchDayType day = TestMatchDayType::Day1;
    int current = 0;
    TestMatchInningsBreakType breakType = TestMatchInningsBreakType::None;
    Listen<TestMatchInfoEvent>([&](TestMatchInfoEvent& e) { e.action(day, current, 55); });
    Listen<GetTestMatchBreakType>([&](GetTestMatchBreakType& e) { e.callBack(breakType); });

    // First innings: no earlier totals.
    StartInnings(true);
    NewDelivery();
    Step(G::MarkerPlacement);
    Frame();
    EXPECT_TRUE(Active("TestMatchDayAndInnings"));
    EXPECT_FALSE(Active("PreviousScore"));
    // The 55 in brackets is the third value answered by the match info event, not the total overs
    // of the snapshot. The trailing space is part of the text.
    EXPECT_EQ(TextOf("OversBowled"), "1st Innings - OVERS 0 (55) ");
    EXPECT_EQ(TextOf("TestMatchDay"), "Day1");
    EXPECT_EQ(TextOf("TestMatchInnings"), "Session 1");

    // Fourth innings on day 4 after tea: both sides' totals, a side that batted twice with "&".
    record(0, 3, 250);
    // Innings 0 and 2 belong to team 3 and innings 1 to team 5, so one side has two totals to join
    // and the other only one.
    record(1, 5, 180);
    record(2, 3, 120);
    day = TestMatchDayType::Day4;
    // Innings are counted from 0 in the event and from 1 on screen, so 3 reads as the 4th.
    current = 3;
    breakType = TestMatchInningsBreakType::TeaBreak;
    StartInnings(false, Snapshot(0, 0, 0, 90));
    MatchDataAfterBallCompleteEvent after;
    after.matchData = Snapshot(97, 4, 34.2f, 90);
    EventAsync(after);
    Frame(2);
    EXPECT_TRUE(Active("PreviousScore"));
    EXPECT_EQ(TextOf("TeamAValues"), "NRD: 250 & 120 ");
    EXPECT_EQ(TextOf("TeamBValues"), "SLV: 180 ");
    EXPECT_EQ(TextOf("OversBowled"), "4th Innings - OVERS 34.2 (55) ");
    EXPECT_EQ(TextOf("TestMatchDay"), "Day4");
    // The session follows from the last break: none so far gives session 1, and tea gives session
    // 3.
    EXPECT_EQ(TextOf("TestMatchInnings"), "Session 3");
    EXPECT_EQ(TextOf("TeamScore"), "97-4");

    // An answer of the wrong size leaves both lines empty.
    innings.resize(3);
    StartInnings(true);
    EXPECT_EQ(TextOf("TeamAValues"), "");
    EXPECT_EQ(TextOf("TeamBValues"), "");
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// In a multiplayer match the batting controls work as usual, but the user is not asked to run.
// Each event that would raise the run or cancel button in a single-player match is sent and must
// have no effect.
TEST_F(HudTest, MultiplayerMatchKeepsTheControlsAndOffersNoRuns) {
    LoadHud(GameMode::RealTimeMultiplayer);
    StartInnings(true, nullptr, true);
    EXPECT_TRUE(Active("MultiPlayerHud"));
    EXPECT_FALSE(Active("SinglePlayerHud"));
    NewDelivery();
    Step(G::MarkerPlacement);
    EXPECT_TRUE(Active("ScoreBar"));
    EXPECT_TRUE(Active("LoftGroup"));
    // In a single-player innings this step alone brings up the run button.
    Step(G::Fielding);
    EXPECT_FALSE(Active("RUN"));
    BatsmanRunCompleteEvent done;
    done.enableRun = true;
    EventAsync(done);
    EXPECT_FALSE(Active("RUN"));
    CancelRunEvent cancel;
    cancel.isEnable = true;
    EventAsync(cancel);
    EXPECT_FALSE(Active("CancelBtn"));
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// Follows one full trip of the panel: from its authored place out by 372 and back to where it
// began.
TEST_F(HudTest, ArrowSlidesTheLeadTrailLineOutAndBack) {
    LoadHud(GameMode::TestMatch);
    Listen<GetTestTeamScoresEvent>(
        [](GetTestTeamScoresEvent& e) { e.callback(false, 250, 200, 1); });
    StartInnings(true);
    // Lets any opening movement finish, because the position read next is the reference for the
    // checks that follow.
    Frame(20);
    auto* holder = static_cast<engine::RectTransform*>(Obj("LandTbyHolder")->transform());
    const float in = holder->anchoredPosition().x;
    EXPECT_NEAR(in, 226.0f, 1.0f) << "at its authored place";
    EXPECT_NEAR(holder->anchoredPosition().y, -162.0f, 1.0f);
    ASSERT_TRUE(engine::UITestDriver::Click("ArrowImage"));
    Frame(20);
    // From about 226 the panel ends near -146; the tolerance of 1 allows for rounding at the end
    // of the slide.
    EXPECT_NEAR(holder->anchoredPosition().x, in - 372.0f, 1.0f);
    Frame(3);
    ASSERT_TRUE(engine::UITestDriver::Click("ArrowImage"));
    Frame(20);
    EXPECT_NEAR(holder->anchoredPosition().x, in, 1.0f);
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The match canvas's screens and widgets hear these events (and the test nothing else does);
// once the canvas goes, none of their listeners may stay on the bus.
TEST_F(HudTest, DestroyedCanvasLeavesNoListenerBehind) {
    LoadHud(GameMode::TestMatch);
    StartInnings(true);
    // Each check is wrapped in a function because the event is a template argument, which a plain
    // table could not hold.
    const std::vector<std::pair<const char*, std::function<bool()>>> heard = {
        {"DeclareCurrentInnings",
         [] { return EventManager::Instance().HasListeners<DeclareCurrentInnings>(); }},
        {"LoftMeterValueEvent",
         [] { return EventManager::Instance().HasListeners<LoftMeterValueEvent>(); }},
        {"PitchMarkerPositionEvent",
         [] { return EventManager::Instance().HasListeners<PitchMarkerPositionEvent>(); }},
        {"MarkerPlacementEvent",
         [] { return EventManager::Instance().HasListeners<MarkerPlacementEvent>(); }},
        {"TimingEvent", [] { return EventManager::Instance().HasListeners<TimingEvent>(); }},
        {"BattingTutorialStateEvent",
         [] { return EventManager::Instance().HasListeners<BattingTutorialStateEvent>(); }},
        {"CanShowFollowOnEvent",
         [] { return EventManager::Instance().HasListeners<CanShowFollowOnEvent>(); }},
        {"UpdateCurrentPresetString",
         [] { return EventManager::Instance().HasListeners<UpdateCurrentPresetString>(); }},
    };
    // Checked before the canvas is destroyed: an event that nobody had listened to would pass the
    // later check without proving anything.
    for (const auto& [name, has] : heard) EXPECT_TRUE(has()) << name << " heard while shown";
    engine::Destroy(ui);
    // The objects behind both pointers go with the canvas, so they are cleared before anything can
    // use them again.
    ui = nullptr;
    hud = nullptr;
    // Gives the destruction frames to run in before the bus is checked.
    Frame(2);
    for (const auto& [name, has] : heard) EXPECT_FALSE(has()) << name << " left behind";
    // Raising them reaches nobody and breaks nothing.
    EventAsync(DeclareCurrentInnings());
    EventAsync(MarkerPlacementEvent());
    Frame();
}

// A first-match hint stops play the moment the HUD comes up: the HUD still finishes opening
// and its controls take presses.
// A tap on the side already chosen chooses it again (the side hint waits for a choice); a tap on
// the other side moves the choice; one side is always chosen.
TEST_F(HudTest, TappingTheChosenSideChoosesItAgain) {
    LoadHud();
    StartInnings(false);
    NewDelivery();
    Step(G::MarkerPlacement);
    auto* left = Obj("LeftSide")->GetComponent<engine::Toggle>();
    auto* right = Obj("RightSide")->GetComponent<engine::Toggle>();
    // The left side must be chosen at the start, or the first case would not be a tap on the side
    // already chosen.
    ASSERT_TRUE(left->isOn());
    struct Case {
        const char* tap;
        int side;
        bool leftOn;
    };
    for (const Case c : {Case{"LeftSide", 0, true}, Case{"RightSide", 1, false},
                         Case{"RightSide", 1, false}, Case{"LeftSide", 0, true}}) {
        SCOPED_TRACE(c.tap);
        // Emptied before each tap, so a repeated choice must write again and cannot pass on the
        // write from the tap before.
        writes.clear();
        ASSERT_TRUE(engine::UITestDriver::Tap(c.tap));
        Frame();
        EXPECT_EQ(LastWrite(InGameSettingType::BowlerSide), c.side);
        EXPECT_EQ(left->isOn(), c.leftOn);
        // The two toggles must be opposites after every tap, so neither both nor none can be on.
        EXPECT_EQ(right->isOn(), !c.leftOn);
    }
}

TEST_F(HudTest, OpensWhileAHintHoldsPlay) {
    LoadHud();
    // Pushed before the innings starts, so the whole opening animation runs while game time stands
    // still. If it depended on scaled time, the controls would not become pressable.
    TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    StartInnings(false);
    NewDelivery();
    Step(G::MarkerPlacement);
    Frame(30);
    auto* side = Obj("LeftSide");
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(side->activeInHierarchy());
    // Being visible is not enough: during the opening the controls can be seen but not yet
    // pressed.
    EXPECT_TRUE(side->GetComponent<engine::Toggle>()->IsInteractable());
    // The stack is reached through static calls and does not belong to this fixture, so the pushed
    // scale is taken off again.
    TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
}

}  // namespace cricket::uitest
