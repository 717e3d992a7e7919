// The HUD drawn in a window on a private X server while batting and while bowling, kept under
// the build folder's screens/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/match/BallData.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/game/ui_hud/HudFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using G = GamePlayStateType;

class HudShotTest : public HudTest {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        HudTest::SetUp();
        ASSERT_TRUE(testing_support::OpenTestWindow()) << "the window did not open";
    }
    void TearDown() override {
        HudTest::TearDown();
        engine::Graphics::Shutdown();
    }
    void Shot(const std::string& name) {
        std::filesystem::create_directories(CRICKET_SCREENS_DIR);
        engine::Graphics::CaptureScreenshot(std::string(CRICKET_SCREENS_DIR) + "/" + name);
        Frame();
        ASSERT_TRUE(engine::Graphics::lastCaptureSucceeded());
        ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w_, h_, pixels_));
    }
    // Pixels of about this colour inside an object's rectangle.
    int CountIn(const std::string& name, engine::Color32 c, int tol = 40) const {
        auto* go = engine::UITestDriver::Find(name);
        if (!go) return -1;
        auto k = static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners();
        int n = 0;
        for (int y = static_cast<int>(k[0].y); y < static_cast<int>(k[2].y); ++y)
            for (int x = static_cast<int>(k[0].x); x < static_cast<int>(k[2].x); ++x) {
                if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
                const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
                n += std::abs(pixels_[i] - c.r) <= tol && std::abs(pixels_[i + 1] - c.g) <= tol &&
                             std::abs(pixels_[i + 2] - c.b) <= tol
                         ? 1
                         : 0;
            }
        return n;
    }
    void ScriptedOver() {
        const std::pair<BallType, int> balls[] = {
            {BallType::Valid, 1}, {BallType::Valid, 4}, {BallType::Wide, 0}, {BallType::Valid, 0}};
        for (auto [type, runs] : balls) {
            auto b = std::make_shared<BallData>();
            b->ballType = type;
            b->scoreInfo.playerScored = static_cast<int16_t>(runs);
            b->scoreInfo.extrasScored = type == BallType::Wide ? 1 : 0;
            EventAsync(BallCompleted(b));
            EventAsync(ProcessBallDataEvent());
        }
        MatchDataAfterBallCompleteEvent after;
        after.matchData = Snapshot(86, 2, 10.3f, 20);
        EventAsync(after);
        Frame(5);
    }
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> pixels_;
    const engine::Color32 gold{232, 185, 35, 255};
};

TEST_F(HudShotTest, BattingHud) {
    LoadHud(GameMode::QuickPlay, 20);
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
    loft.meter = 0.6f;
    EventAsync(loft);
    Frame(10);
    Shot("hud_batting.png");
    EXPECT_GT(CountIn("TeamScore", gold), 40) << "the score is drawn in gold";
    Step(G::BowlerRun);
    Step(G::Fielding);
    Frame(5);
    Shot("hud_batting_running.png");
    EXPECT_GT(CountIn("RUN", engine::Color32{32, 112, 60, 255}, 10), 1000)
        << "the run button is up";
}

TEST_F(HudShotTest, BowlingHud) {
    LoadHud(GameMode::QuickPlay, 20);
    StartInnings(false, Snapshot(86, 2, 10.3f, 20));
    ScriptedOver();
    NewDelivery();
    Step(G::MarkerPlacement);
    Step(G::TapToContinue);
    Frame(25);  // the speed meter is on its way up
    Ball::BowlingVelocityEvent speed;
    speed.kmph = 132.5f;
    EventAsync(speed);
    Frame(20);
    Shot("hud_bowling.png");
    EXPECT_GT(CountIn("TeamScore", gold), 40);
    EXPECT_GT(CountIn("SpeedOverlay", gold, 10), 200) << "the speed meter fills in gold";
}

}  // namespace cricket::uitest

namespace cricket::uitest {

TEST_F(HudShotTest, TestMatchHud) {
    LoadHud(GameMode::TestMatch, 90);
    std::vector<TestMatchInningsData> innings(4);
    innings[0].battingTeamIndex = 3;
    innings[0].score = 312;
    innings[0].oversPlayed = 88.4f;
    Listen<GetTestMatchInningsDataEvent>(
        [&](GetTestMatchInningsDataEvent& e) { e.callback(&innings); });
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
    EXPECT_EQ(TextOf("LeadByTrailBy"), "NRD TRAIL BY 215 RUNS");
}

}  // namespace cricket::uitest
