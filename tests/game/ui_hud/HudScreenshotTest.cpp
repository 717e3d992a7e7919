// The HUD drawn in a window on a private X server while batting and while bowling, kept under
// the build folder's screens/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/match/rules/BallData.h"
#include "game/modes/challenges/ChallengeController.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/game/ui_hud/HudFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using G = GamePlayStateType;

// Adds a simple 3D scene behind the HUD and counts pixels in the captured frame. Field must run
// before HudOnThePitch, which projects through its camera, and Shot must run before either
// counter, because it fills the pixels and the window size they read.
class HudShotTest : public WindowShot<HudTest> {
protected:
    // Grass, pitch, stumps and the broadcast camera behind the bowler's arm.
    void Field() {
        auto flat = [](const char* name, engine::Vector3 pos, engine::Vector3 scale,
                       engine::Color c) {
            auto* go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Plane, name);
            go->transform()->SetPosition(pos);
            go->transform()->SetLocalScale(scale);
            go->GetComponent<engine::MeshRenderer>()->material()->color = c;
        };
        flat("Grass", {0, 0, 0}, {12, 1, 12}, {0.18f, 0.49f, 0.2f, 1});
        // Raised slightly above the grass; two planes at the same height would fight over the same
        // depth and flicker.
        flat("Pitch", {0, 0.005f, 0}, {0.3f, 1, 2.2f}, {0.78f, 0.69f, 0.48f, 1});
        engine::GameObject::Create("Sun")
            ->AddComponent<engine::Light>()
            ->transform()
            ->SetEulerAngles({50, 30, 0});
        // The wickets stand just outside the -10 to 10 range that the pitch samples cover, so the
        // stumps mark the ends of the checked area. A template that fails to load is left out
        // without stopping the test.
        for (float z : {-10.06f, 10.06f})
            if (auto* w =
                    engine::InstantiateTemplate("CommonResources", "CommonResources/pfWickets"))
                w->transform()->SetPosition({0, 0, z});
        auto* go = engine::GameObject::Create("BroadcastCamera");
        go->transform()->SetPosition({0, 4.2f, -25});
        // LookAt works from the current position, so the camera is placed first.
        go->transform()->LookAt({0, 0.8f, 4});
        cam = go->AddComponent<engine::Camera>();
        cam->fieldOfView = 32;
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
    }
    // HUD pixels (its panel green) on the pitch between the two sets of stumps.
    int HudOnThePitch() const {
        // Projects up to 123 points, 41 steps along the pitch by 3 across, to the screen and
        // counts those showing the panel colour. Before a Shot the window size is 0, every point
        // is skipped and the count is 0, so the result means something only after a capture.
        int n = 0;
        for (float z = -10.0f; z <= 10.0f; z += 0.5f)
            for (float x : {-1.2f, 0.0f, 1.2f}) {
                const auto p = cam->WorldToScreenPoint({x, 0.01f, z});
                const int sx = static_cast<int>(p.x), sy = static_cast<int>(p.y);
                // Points that fall outside the window have no pixel to read.
                if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
                // Screen y and the buffer's rows run in opposite directions: in a window 720 high,
                // sy 0 reads row 719. Each pixel takes four bytes, and the fourth is not looked
                // at.
                const size_t i = (static_cast<size_t>(h_ - 1 - sy) * w_ + sx) * 4;
                const int r = pixels_[i], g = pixels_[i + 1], b = pixels_[i + 2];
                // The scene's own colours stay outside these limits before lighting: the grass is
                // about 46, 125, 51 and the pitch about 199, 176, 122. A new panel colour needs
                // new limits here, or the check would stop noticing it.
                n += r < 40 && g < 70 && b < 50 ? 1 : 0;  // the dark panel greens
            }
        return n;
    }
    engine::Camera* cam = nullptr;
    // Pixels of about this colour inside an object's rectangle.
    int CountIn(const std::string& name, engine::Color32 c, int tol = 40) const {
        // A missing object gives -1, so the "greater than" checks fail instead of passing by
        // accident. The named object must be a UI element, since its transform is cast to a
        // RectTransform without a check.
        auto* go = engine::UITestDriver::Find(name);
        if (!go) return -1;
        auto k = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
        int n = 0;
        // Corners 0 and 2 are opposite ends of the rectangle and are used directly as pixel
        // coordinates. Parts that hang over the window's edge are skipped.
        for (int y = static_cast<int>(k[0].y); y < static_cast<int>(k[2].y); ++y)
            for (int x = static_cast<int>(k[0].x); x < static_cast<int>(k[2].x); ++x) {
                if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
                const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
                // The tolerance applies to each channel separately and includes its limit: gold
                // with 40 accepts red from 192, green from 145 to 225 and blue up to 75.
                n += std::abs(pixels_[i] - c.r) <= tol && std::abs(pixels_[i + 1] - c.g) <= tol &&
                             std::abs(pixels_[i + 2] - c.b) <= tol
                         ? 1
                         : 0;
            }
        return n;
    }
    // Sends a single, a four, a wide and a dot ball, so the over strip has several kinds of mark
    // to draw. The score that follows is a fixed 86 for 2, not a sum of these balls.
    void ScriptedOver() {
        const std::pair<BallType, int> balls[] = {
            {BallType::Valid, 1}, {BallType::Valid, 4}, {BallType::Wide, 0}, {BallType::Valid, 0}};
        for (auto [type, runs] : balls) {
            auto b = std::make_shared<BallData>();
            b->ballType = type;
            b->scoreInfo.playerScored = static_cast<int16_t>(runs);
            b->scoreInfo.extrasScored = type == BallType::Wide ? 1 : 0;
            // The first event hands over the ball and the second has it processed, so they are
            // sent as a pair for each ball.
            EventAsync(BallCompleted(b));
            EventAsync(ProcessBallDataEvent());
        }
        MatchDataAfterBallCompleteEvent after;
        after.matchData = Snapshot(86, 2, 10.3f, 20);
        EventAsync(after);
        Frame(5);
    }
    const engine::Color32 gold{232, 185, 35, 255};
};

TEST_F(HudShotTest, BattingHud) {
    Field();
    LoadHud(GameMode::QuickPlay, 20);
    // A chase of 164, so the target panel appears in the picture as well.
    auto m = Snapshot(86, 2, 10.3f, 20);
    m->targetScoreInfo = std::make_shared<TargetScoreInfo>();
    m->targetScoreInfo->targetScore = 164;
    m->targetScoreInfo->wicketsFallen = 6;
    m->targetScoreInfo->totalOversSetForThisInnings = 20;
    StartInnings(true, m);
    ScriptedOver();
    NewDelivery();
    Step(G::MarkerPlacement);
    Step(G::TapToContinue);
    LoftMeterValueEvent loft;
    // A partly filled loft meter, so the picture shows its fill and not just an empty or full
    // state.
    loft.meter = 0.6f;
    EventAsync(loft);
    Frame(10);
    Shot("hud_batting.png");
    EXPECT_GT(CountIn("TeamScore", gold), 40) << "the score is drawn in gold";
    // This has to come before the second Shot, which replaces the stored pixels.
    EXPECT_EQ(HudOnThePitch(), 0) << "the HUD leaves the pitch in view";
    Step(G::BowlerRun);
    Step(G::Fielding);
    Frame(5);
    Shot("hud_batting_running.png");
    // A tolerance of 10 keeps the match close to the button's own green, so the grass, with its
    // different shade, is not counted.
    EXPECT_GT(CountIn("RUN", engine::Color32{32, 112, 60, 255}, 10), 1000)
        << "the run button is up";
}

TEST_F(HudShotTest, BowlingHud) {
    Field();
    LoadHud(GameMode::QuickPlay, 20);
    // The user's side is in the field here, which brings up the bowling controls in place of the
    // batting ones.
    StartInnings(false, Snapshot(86, 2, 10.3f, 20));
    ScriptedOver();
    NewDelivery();
    Step(G::MarkerPlacement);
    Step(G::TapToContinue);
    Frame(25);  // the speed meter is on its way up
    // The measured speed is sent separately from the meter, and the frames after it let the
    // display settle before the capture.
    Ball::BowlingVelocityEvent speed;
    speed.kmph = 132.5f;
    EventAsync(speed);
    Frame(20);
    Shot("hud_bowling.png");
    EXPECT_GT(CountIn("TeamScore", gold), 40);
    EXPECT_EQ(HudOnThePitch(), 0);
    EXPECT_GT(CountIn("SpeedOverlay", gold, 10), 200) << "the speed meter fills in gold";
}

// The hint that asks for the pitch marker to be dragged leaves the pitch, and the marker on it,
// in view.
TEST_F(HudShotTest, MarkerHintLeavesThePitchInView) {
    Field();
    LoadHud(GameMode::QuickPlay, 20);
    StartInnings(false, Snapshot(0, 0, 0.0f, 20));
    NewDelivery();
    Step(G::MarkerPlacement);
    EventAsync(GameEvents::BowlingTutorialStateEvent(BowlingTutorialState::SHOW_MARKER_HINT));
    Frame(10);
    Shot("hud_bowling_marker_hint.png");
    // Without this check the test would also pass if the hint never appeared, because the count
    // below would be zero then too.
    ASSERT_NE(engine::UITestDriver::Find("BOWL_MarkerHint"), nullptr) << "the hint is not shown";
    int onPitch = 0;
    for (float z = -10.0f; z <= 10.0f; z += 0.5f)
        for (float x : {-1.2f, 0.0f, 1.2f}) {
            const auto p = cam->WorldToScreenPoint({x, 0.01f, z});
            const int sx = static_cast<int>(p.x), sy = static_cast<int>(p.y);
            if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
            const size_t i = (static_cast<size_t>(h_ - 1 - sy) * w_ + sx) * 4;
            // Looks for the card's cream colour instead of the panel greens that HudOnThePitch
            // knows: red 239 to 249, green 238 to 248, blue 225 to 235.
            onPitch += std::abs(pixels_[i] - 244) < 6 && std::abs(pixels_[i + 1] - 243) < 6 &&
                               std::abs(pixels_[i + 2] - 230) < 6
                           ? 1
                           : 0;
        }
    EXPECT_EQ(onPitch, 0) << "the hint's card covers the pitch";
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// Field is not called, so there is no camera to project the pitch through and only the HUD itself
// is checked.
TEST_F(HudShotTest, TestMatchHud) {
    LoadHud(GameMode::TestMatch, 90);
    // The handler passes out a pointer to this vector, so it must stay alive while the HUD is
    // asking. It holds four entries because the score bar expects one for each innings, played or
    // not.
    std::vector<TestMatchInningsData> innings(4);
    innings[0].battingTeamIndex = 3;
    innings[0].score = 312;
    innings[0].oversPlayed = 88.4f;
    Listen<GetTestMatchInningsDataEvent>(
        [&](GetTestMatchInningsDataEvent& e) { e.callback(&innings); });
    // Team 3 made the 312, so it must carry the other side's name; NRD is the side batting in the
    // snapshot.
    Listen<Data::TeamInfo::GetTeamShortName>(
        [](Data::TeamInfo::GetTeamShortName& e) { e.callBack(e.teamIndex == 3 ? "SLV" : "NRD"); });
    Listen<TestMatchInfoEvent>(
        [](TestMatchInfoEvent& e) { e.action(TestMatchDayType::Day2, 1, 41); });
    Listen<GetTestMatchBreakType>(
        [](GetTestMatchBreakType& e) { e.callBack(TestMatchInningsBreakType::LunchBreak); });
    Listen<GetTestTeamScoresEvent>([](GetTestTeamScoresEvent& e) { e.callback(true, 97, 312, 1); });
    StartInnings(true, Snapshot(97, 4, 34.2f, 90));
    NewDelivery();
    Step(G::MarkerPlacement);
    Step(G::TapToContinue);
    Frame(10);
    Shot("hud_test_match.png");
    EXPECT_GT(CountIn("TeamScore", gold), 40);
    // The user's side has 97 against 312, and 312 - 97 gives the 215.
    EXPECT_EQ(TextOf("LeadByTrailBy"), "NRD TRAIL BY 215 RUNS");
}

}  // namespace cricket::uitest

namespace cricket::uitest {

TEST_F(HudShotTest, ChallengeObjectivesOpen) {
    using namespace GameEvents::ChallengeEvents;
    // The conditions are set so that the scripted balls settle one of them: two fours win the
    // second star, while no six is hit for the third.
    auto row = std::make_shared<ChallengeData>();
    row->ID = 101;
    row->challengeType = ChallengeType::Batting;
    row->Objective = "Score 30 runs in 3 overs";
    row->Conditions = "TS=30,OL=-3";
    row->TwoStar_Desc = "Hit 2 fours";
    row->TwoStar_Cond = "FR=2";
    row->ThreeStar_Desc = "Hit a six";
    row->ThreeStar_Cond = "SX=1";
    // Matches the snapshot given to StartInnings below: 120 for 4 after 17 of 20 overs.
    row->M_DATA = "TS=120,WK=4,TO=20,OB=17";
    ControlLayer::ChallengeController controller;
    controller.Initialize();
    // The series is filled before the event asks for challenge 101, so the controller has a row to
    // find.
    controller.challengeManager->ChallengeSO = std::make_shared<ChallengeSeries>();
    controller.challengeManager->ChallengeSO->Series.emplace(1, row);
    EventAsync(SetChallengeEvent(101, nullptr));

    Field();
    LoadHud(GameMode::CareerMode, 20);
    StartInnings(true, Snapshot(120, 4, 17, 20));
    // These add up to 4 + 1 + 4 + 0 + 2 = 11, the progress shown in the first line out of 30. The
    // runs before the challenge, 120 in the snapshot, are not counted.
    for (int runs : {4, 1, 4, 0, 2}) {
        auto b = std::make_shared<BallData>();
        b->wicketInfo.Reset();
        b->scoreInfo.playerScored = static_cast<int16_t>(runs);
        EventAsync(BallCompleted(b));
        EventAsync(ProcessBallDataEvent());
    }
    NewDelivery();
    Step(G::MarkerPlacement);
    Frame(20);
    Shot("hud_challenge_objectives.png");
    EXPECT_EQ(TextOf("Line1"), "TS : 11/30");
    EXPECT_GT(CountIn("Star2", gold, 10), 100) << "the two-star objective is won and lit";
    EXPECT_GT(CountIn("ObjectivesBack", engine::Color32{244, 243, 230, 255}, 30), 200)
        << "the objective texts are drawn";
    EXPECT_EQ(HudOnThePitch(), 0) << "the open panel leaves the pitch in view";
}

}  // namespace cricket::uitest
