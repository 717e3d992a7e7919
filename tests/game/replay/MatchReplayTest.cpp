// A six replayed in the real match scene: the quick-play mode sets the "Game" scene up with its
// own controllers, actors, ball and state machine; the user bats with lofted swipes timed to the
// ball, the computer bowls. The first six is replayed by the field itself (the bowler runs in
// and releases again, the recorded shot is played), the replay ends once, and the next delivery
// starts from a clean record with the score the six left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/core/CommandCreator.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/SessionsController.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/rules/BallData.h"
#include "game/match/rules/GameRules.h"
#include "game/match/states/HawkeyeGameState.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/states/ReplayGameState.h"
#include "game/modes/GameModeFactory.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/cameras/CameraController.h"
#include "game/simulation/cameras/GameCameras.h"
#include "game/ui/ingame/MatchScreens.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/game/flow/Resources.h"
#include "tests/game/flow/TeamDataDouble.h"
#include "tests/support/GameReset.h"

namespace cricket::replaytest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using flowtest::Listen;
using GameEvents::UI::InGame::UIInGameEvent;

constexpr float kStep = 0.02f;

// What one replay showed.
struct ReplayLog {
    std::vector<int> subStates;
    int releases = 0;  // the bowler let the ball go again
    int shots = 0;     // the recorded shot re-issued
    int hits = 0;      // the bat met the ball
    int ballsCompleted = 0;
    int extras = 0;
    int boundaries = 0;                 // boundary events of the rules
    float farthest = 0.0f;              // the ball's greatest distance from the ground centre
    engine::Vector3 crossing{0, 0, 0};  // where it first passed the rope
    float releaseAt = 0.0f;
    float length = 0.0f, sinceCrossing = -1.0f;  // game seconds in the replay, after the rope
    int exits = 0;
};

class MatchReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = !window;
        o.timeStep = kStep;
        ASSERT_TRUE(app::Setup(o));
        // The window's frames on the virtual clock too.
        if (window)
            engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(kStep));
        flowtest::UseProjectResources();
        engine::Random::InitState(2025);
        // A returning player: the first-time tutorials are done.
        engine::Prefs::SetString("BattingTutorialCompleted", "true");
        engine::Prefs::SetString("BowlingTutorialCompleted", "true");
        EventAsync(
            GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamA, 1},
                                                       {GameSettingType::TeamB, 2},
                                                       {GameSettingType::Overs, 5},
                                                       {GameSettingType::IsSavedSession, 0}}));
        // No application controller is built: the doubles serve the teams and the assets.
        GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
    }
    void TearDown() override {
        factory.reset();
        app::Shutdown();
        testing::ResetGameState();
    }

    void Load() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        assets = std::make_unique<AssetDataController>(nullptr);
        assets->RegisterListners();
        teams = std::make_unique<flowtest::TeamDataDouble>();
        factory = std::make_unique<GameLogic::GameModeFactory>();
        IGameMode* m = factory->SetGameMode(GameMode::QuickPlay);
        Listen<GetGameModeEvent>(this, [m](GetGameModeEvent& e) { e.callback(m); });
        Listen<StartNextSession>(
            this, [](StartNextSession&) { EventAsync(StartNextSessionInSessionManager()); });
        Listen<GameBallLoaded>(this, [this](GameBallLoaded& e) { ball = e.ball; });
        Listen<InGameStateEvent>(this, [this](InGameStateEvent& e) { OnState(e); });
        Listen<FSMSubStateEvent>(this, [this](FSMSubStateEvent& e) { OnSubState(e); });
        Listen<BattingParamSetEvent>(
            this, [this](BattingParamSetEvent& e) { timeToReach = e.timeToReachPlayer; });
        Listen<Ball::BallReleaseEvent>(this, [this](Ball::BallReleaseEvent&) {
            sinceRelease = 0.0f;
            if (InReplay()) {
                ++replays.back().releases;
                replays.back().releaseAt = replays.back().length;
            }
            // The record the next delivery is bowled with.
            if (nextDelivery >= 0 && !nextReleased) {
                nextReleased = true;
                nextRecord = *Rules()->ballData;
            }
        });
        // Subscribed before the set-up steps make the marker controller: a steer comes first.
        Listen<PitchMarkerPositionEvent>(this, [this](PitchMarkerPositionEvent& e) {
            if (steerMarker) steerMarker(e.position);
        });
        Listen<BatsmanActionEvent>(this, [this](BatsmanActionEvent&) {
            if (InReplay()) ++replays.back().shots;
        });
        Listen<BatHitEvent>(this, [this](BatHitEvent&) {
            if (InReplay()) ++replays.back().hits;
        });
        Listen<BallCompleted>(this, [this](BallCompleted&) {
            ++ballsCompleted;
            if (InReplay()) ++replays.back().ballsCompleted;
        });
        Listen<ExtraBallEvent>(this, [this](ExtraBallEvent&) {
            if (InReplay()) ++replays.back().extras;
        });
        Listen<Ball::BallCrossedBoundary>(this, [this](Ball::BallCrossedBoundary& e) {
            if (InReplay())
                ++replays.back().boundaries;
            else if (e.score == 6)
                ++sixes;
        });
        Listen<Ball::StatsStateInitFakeBatsmanBall>(this,
                                                    [this](Ball::StatsStateInitFakeBatsmanBall&) {
                                                        if (state == InGameStateType::WagonWheel)
                                                            ++wheelLines;
                                                    });
        Listen<MatchDataAfterBallCompleteEvent>(this, [this](MatchDataAfterBallCompleteEvent& e) {
            if (e.matchData) scoreAfterBall = e.matchData->battingTeamScore;
        });
        EventSync(DataInitializationDoneEvent(true));
    }

    static GameLogic::GameRules* Rules() {
        auto* rules = engine::FindObjectOfType<GameLogic::GameRules>();
        EXPECT_TRUE(rules && rules->ballData);
        return rules;
    }
    bool InReplay() const { return state == InGameStateType::Replay && !replays.empty(); }

    void OnState(InGameStateEvent& e) {
        if (e.operation == StateOperation::Exit) {
            if (e.stateType == InGameStateType::Replay && !replays.empty()) ++replays.back().exits;
            return;
        }
        state = e.stateType;
        entered.push_back(e.stateType);
        if (e.stateType == InGameStateType::Toss) CallToss();
        if (e.stateType == InGameStateType::Replay) {
            replays.emplace_back();
            scoreAtReplay = scoreAfterBall;
        }
        if (e.stateType == InGameStateType::GamePlay && !replays.empty() && nextDelivery < 0) {
            nextDelivery = static_cast<int>(entered.size()) - 1;
            nextFreeHit = Rules()->isNextBallFreeHit;
        }
    }

    void CallToss() {
        UIInGameEvent press;
        press.AddParamter("IsBattingChoosen", true);
        EventSync(std::move(press));
    }

    void OnSubState(FSMSubStateEvent& e) {
        const auto main = static_cast<InGameStateType>(e.mainState);
        if (main == InGameStateType::WagonWheel) wheelViews.push_back(e.subState);
        if (main == InGameStateType::Replay && !replays.empty())
            replays.back().subStates.push_back(e.subState);
        if (main == InGameStateType::Toss && e.subState < 5) CallToss();
        if (main == InGameStateType::GamePlay) {
            const auto step = static_cast<GamePlayStateType>(e.subState);
            if (step == GamePlayStateType::TapToContinue) {
                EventSync(InGameSettingsEvent(
                    InGameSettingsEvent::Pairs{{InGameSettingType::ShotType, 1}}));
                EventSync(TAPEvent());
            }
            if (step == GamePlayStateType::BattingReady) swipeDue = true;
        }
        if (main == InGameStateType::ProcessBallData && e.subState == 0)
            EventSync(UIInGameEvent());  // the revive offer declined
        if (main == InGameStateType::UI) {
            if (e.subState == 2) EventSync(StartNextSession());
            if (e.subState != 1) EventSync(UIInGameEvent());
        }
    }

    // One frame, with the batsman's swipe when the ball is due: a lofted drive over cover or
    // mid-wicket, played as the ball arrives.
    void Frame() {
        engine::Engine::Instance().Step();
        // The revive offer after a wicket, declined above, closes as the player leaves it.
        for (auto* offer : engine::FindObjectsOfType<Revive<GameScreenID>>())
            if (offer->gameObject()->activeInHierarchy()) offer->gameObject()->SetActive(false);
        sinceRelease += engine::Time::deltaTime;
        const float hitFrame = Globals::Instance() ? Globals::Instance()->batsmanHitFrame : 0.2f;
        if (leaveEveryBall) swipeDue = false;
        if (swipeDue && timeToReach > 0.0f && sinceRelease >= timeToReach - hitFrame - kStep) {
            swipeDue = false;
            const auto d =
                engine::Random::Range(0, 2) ? SwipeDirection::UpRight : SwipeDirection::Upleft;
            EventSync(SwipeEvent(d, {0.3f, 0.5f}, SwipeLength::Long, false));
        }
        if (!ball) return;
        const auto p = ball->transform()->position();
        const float d = std::sqrt(p.x * p.x + p.z * p.z);
        const bool beyond = d > Rules()->groundData->fourRadius;
        if (state == InGameStateType::GamePlay) {
            if (!beyond) crossedInPlay = false;
            if (beyond && !crossedInPlay) {
                crossedInPlay = true;
                playedCrossing = p;
                playedRope = sinceRelease;
                if (onLiveRope && p.y > 1.0f) onLiveRope();
            }
        }
        if (InReplay() && replays.back().exits == 0) {
            auto& r = replays.back();
            r.length += engine::Time::deltaTime;
            if (r.sinceCrossing >= 0.0f) r.sinceCrossing += engine::Time::deltaTime;
            if (beyond && r.sinceCrossing < 0.0f) r.sinceCrossing = 0.0f;
            if (beyond && r.farthest <= Rules()->groundData->fourRadius) r.crossing = p;
            r.farthest = std::max(r.farthest, d);
            if (onReplayFrame && r.hits > 0) onReplayFrame(d);
        }
    }

    // The field's frame hooks: replay frames are handed here with the ball's distance from the
    // ground centre; a ball played live that passes the rope in the air.
    std::function<void(float)> onReplayFrame;
    std::function<void()> onLiveRope;
    // Where the computer bowler's next marker goes, when set.
    std::function<void(engine::Vector3&)> steerMarker;
    bool leaveEveryBall = false;  // the user plays no shot

    bool window = false;
    std::vector<int> wheelViews;  // the wagon wheel's views as announced
    int wheelLines = 0;           // shots it launched
    std::unique_ptr<AssetDataController> assets;
    std::unique_ptr<flowtest::TeamDataDouble> teams;
    std::unique_ptr<GameLogic::GameModeFactory> factory;
    CricketBall* ball = nullptr;
    InGameStateType state = InGameStateType::None;
    std::vector<InGameStateType> entered;
    std::vector<ReplayLog> replays;
    float timeToReach = 0.0f, sinceRelease = 0.0f;
    bool swipeDue = false, crossedInPlay = false;
    float playedRope = 0.0f;
    engine::Vector3 playedCrossing{0, 0, 0};  // where the last ball played passed the rope
    int ballsCompleted = 0, sixes = 0, scoreAfterBall = 0, scoreAtReplay = -1;
    int nextDelivery = -1;
    BallData nextRecord;
    bool nextFreeHit = true, nextReleased = false;
};

TEST_F(MatchReplayTest, ASixIsReplayedByTheFieldEndsOnceAndLeavesTheNextDeliveryClean) {
    Load();
    // Up to five overs of game time for the first six and the next delivery's start.
    for (int f = 0; f < 150000 && !nextReleased; ++f) Frame();
    ASSERT_GT(sixes, 0) << "no six in " << ballsCompleted << " balls";
    ASSERT_EQ(replays.size(), 1u) << "one replay, of the six";
    ASSERT_TRUE(nextReleased) << "the next delivery was bowled";
    const ReplayLog& r = replays.front();

    // The steps of the delivery, announced in order, and the field re-ran them.
    const std::vector<int> steps = {
        ToInt(GamePlayStateType::TapToContinue), ToInt(GamePlayStateType::BowlerRun),
        ToInt(GamePlayStateType::Bowling), ToInt(GamePlayStateType::BattingReady)};
    EXPECT_EQ(r.subStates, steps);
    EXPECT_EQ(r.releases, 1) << "the bowler ran in and released once";
    EXPECT_EQ(r.shots, 1) << "the recorded shot was played once";
    EXPECT_EQ(r.hits, 1) << "and met the ball";
    EXPECT_GT(r.farthest, Rules()->groundData->fourRadius) << "the replayed ball cleared the rope";
    EXPECT_LT(engine::Vec3::Distance(r.crossing, playedCrossing), 1.0f) << "where the six went";

    // Ended by the field, 0.2 s after the rope (and before its staged fallback time).
    EXPECT_NEAR(r.sinceCrossing, ReplayGameState::kEndDelay, 0.05f);
    EXPECT_NEAR(r.length - r.releaseAt, playedRope + ReplayGameState::kEndDelay, 0.1f)
        << "the replayed ball took as long as the one played";
    // It ended once: one exit, straight on to the next state, and nothing was scored again.
    EXPECT_EQ(r.exits, 1);
    const auto at = std::find(entered.begin(), entered.end(), InGameStateType::Replay);
    ASSERT_NE(at, entered.end());
    ASSERT_NE(at + 1, entered.end());
    EXPECT_EQ(at[1], InGameStateType::Cheerleaders);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), InGameStateType::Replay), 1);
    EXPECT_EQ(r.ballsCompleted, 0);
    EXPECT_EQ(r.extras, 0);
    EXPECT_EQ(r.boundaries, 0) << "the rules had closed the six already";

    // The next delivery: a fresh record, no free hit, the six's score.
    EXPECT_EQ(nextRecord.ballType, BallType::Valid);
    EXPECT_EQ(nextRecord.scoreInfo.TotalScore(), 0);
    EXPECT_EQ(nextRecord.wicketInfo.wicketType, WicketType::None);
    EXPECT_FALSE(nextFreeHit);
    EXPECT_EQ(scoreAfterBall, scoreAtReplay);
    EXPECT_EQ(entered[static_cast<size_t>(nextDelivery) - 1], InGameStateType::UI);
    EXPECT_EQ(entered.back(), InGameStateType::GamePlay);
}

TEST_F(MatchReplayTest, TheSidesFiftyShowsItsWagonWheelWithOneLinePerScoringShot) {
    Load();
    int wheels = 0;
    static int token;
    Listen<InGameStateEvent>(&token, [&](InGameStateEvent& e) {
        if (e.operation == StateOperation::Enter && e.stateType == InGameStateType::WagonWheel)
            ++wheels;
    });
    for (int f = 0; f < 150000 && wheels == 0; ++f) Frame();
    ASSERT_EQ(wheels, 1) << "no fifty in " << ballsCompleted << " balls";
    // The side's scoring shots: runs off the bat, or a bat hit.
    int scoring = 0;
    Ball::GetBattingTeamAllBatsmanBallDataEvent query;
    query.callback = [&](std::shared_ptr<TeamSessionInfo> side) {
        ASSERT_TRUE(side);
        for (const auto& b : side->allBatsmansBallData())
            scoring += b.ScoringData.playerScored != 0 ||
                       b.BatHitBallInfo.initialPosition != engine::Vector3(0, 0, 0);
    };
    EventAsync(query);
    for (int f = 0; f < 1000 && state == InGameStateType::WagonWheel; ++f) Frame();
    EXPECT_NE(state, InGameStateType::WagonWheel) << "the wagon wheel ends by itself";
    EXPECT_GE(scoring, 5);
    // The side's fifty skips the batsman's view and shows all its shots at once.
    ASSERT_FALSE(wheelViews.empty());
    EXPECT_EQ(std::count(wheelViews.begin(), wheelViews.end(), 1), 0);
    EXPECT_EQ(wheelViews.back(), 2);
    EXPECT_EQ(wheelLines, scoring) << "one line per scoring shot";
    EXPECT_GE(scoreAfterBall, 50);
}

// The same six in a window: from the crane view behind the bowler's end the chase keeps the
// ball in the picture, drawn over the field and the stands rather than against open sky.
class MatchReplayWindowTest : public MatchReplayTest {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        window = true;
        MatchReplayTest::SetUp();
        ASSERT_FALSE(engine::Graphics::headless()) << "the window did not open";
        // Only the frames captured are drawn (a capture draws its own frame): nobody looks at
        // the others, and drawing them in software is most of the time a match takes.
        engine::Graphics::SetDrawInterval(0);
    }

    static engine::Camera* CurrentCamera() {
        for (auto& c : GameManager::Instance()->sceneControllers)
            if (auto* cams = dynamic_cast<ControlLayer::CameraController*>(c.get()))
                if (auto* current = cams->cameraManager()->currentCamera())
                    return current->AssosiatedCamera();
        return nullptr;
    }
    // The ball's place in the picture of the camera drawn now; false when it is off screen.
    bool BallInPicture(std::string* where) const {
        engine::Camera* cam = CurrentCamera();
        if (!cam || !ball) return false;
        const auto s = cam->WorldToScreenPoint(ball->transform()->position());
        const auto b = ball->transform()->position();
        const auto c = cam->transform()->position();
        *where = std::to_string(int(s.x)) + "," + std::to_string(int(s.y)) + " (ball " +
                 std::to_string(int(b.x)) + "," + std::to_string(int(b.y)) + "," +
                 std::to_string(int(b.z)) + ", camera " + std::to_string(int(c.x)) + "," +
                 std::to_string(int(c.y)) + "," + std::to_string(int(c.z)) + ", fov " +
                 std::to_string(int(cam->fieldOfView)) + ")";
        return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < engine::Graphics::screenWidth() &&
               s.y < engine::Graphics::screenHeight();
    }
    // Writes the frame being drawn to `file`; `sky` gets the share of its pixels that are the
    // clear sky or the horizon haze.
    void Shoot(const std::string& file, float* sky) {
        std::filesystem::create_directories(CRICKET_BINARY_DIR "/screens");
        engine::Graphics::CaptureScreenshot(std::string(CRICKET_BINARY_DIR "/screens/") + file);
        engine::Graphics::CaptureScreenshotAsTexture([sky](std::shared_ptr<engine::Texture2D> t) {
            if (!t) return;
            const auto px = t->GetPixels32();
            size_t n = 0;
            for (const auto& c : px) n += c.b > 150 && c.b > c.r + 40 && c.b > c.g + 10;
            *sky = px.empty() ? 1.0f : static_cast<float>(n) / static_cast<float>(px.size());
        });
    }

    // What a player sees in one captured frame.
    struct Picture {
        CameraStates camera = CameraStates::None;
        float sky = 1.0f;    // share of the picture that is sky
        int redOnPitch = 0;  // pure red pixels over the pitch: a wicket's trail
        bool captured = false;
    };
    // Captures the next frame and reads it back.
    Picture ShootAndLook(const std::string& file) {
        Picture p;
        for (auto& c : GameManager::Instance()->sceneControllers)
            if (auto* cams = dynamic_cast<ControlLayer::CameraController*>(c.get()))
                if (auto* cur = cams->cameraManager()->currentCamera()) p.camera = cur->CamType();
        Shoot(file, &p.sky);
        Frame();
        p.captured = engine::Graphics::lastCaptureSucceeded();
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        if (!engine::Graphics::renderer().ReadPixels(w, h, px) || w <= 0 || h <= 0) return p;
        // The pitch's box on screen, rows from the top: 3 m wide, from stumps to stumps.
        float x0 = float(w), x1 = 0, y0 = float(h), y1 = 0;
        if (engine::Camera* cam = CurrentCamera())
            for (float x : {-1.5f, 1.5f})
                for (float z : {-10.06f, 10.06f}) {
                    const auto at = cam->WorldToScreenPoint({x, 0, z});
                    if (at.z <= 0) continue;
                    x0 = std::min(x0, at.x), x1 = std::max(x1, at.x);
                    y0 = std::min(y0, float(h) - at.y), y1 = std::max(y1, float(h) - at.y);
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 4;
                const int r = px[i], g = px[i + 1], b = px[i + 2];
                p.redOnPitch +=
                    r > 200 && g < 60 && b < 60 && x >= x0 && x <= x1 && y >= y0 - 20 && y <= y1;
            }
        return p;
    }
};

TEST_F(MatchReplayWindowTest, TheReplayCameraFramesTheSixFromTheBatToTheRope) {
    Load();
    struct Shot {
        Shot(float d, const char* f, float most) : distance(d), file(f), maxSky(most) {}
        float distance;
        const char* file;
        float maxSky;  // the most of the picture that may be sky
        bool taken = false;
        bool framed = false;
        std::string where;
        float sky = -1.0f;
    };
    // Just off the bat, in flight, at the rope (a distance of 0 stands for the rope).
    // Near the top of its flight the ball is far above the stands, so more sky is allowed there.
    std::vector<Shot> shots = {{2.0f, "replay_six_hit.png", 0.3f},
                               {35.0f, "replay_six_flight.png", 0.75f},
                               {0.0f, "replay_six_rope.png", 0.6f}};
    onReplayFrame = [&](float d) {
        for (auto& s : shots) {
            const float at = s.distance > 0.0f ? s.distance : Rules()->groundData->fourRadius;
            if (!s.taken && d >= at) {
                s.taken = true;
                s.framed = BallInPicture(&s.where);
                Shoot(s.file, &s.sky);
                return;
            }
        }
    };
    // The six as it was played: the live chase from the same crane view.
    Shot live{0.0f, "six_live_rope.png", 0.6f};
    onLiveRope = [&] {
        if (live.taken) return;
        live.taken = true;
        live.framed = BallInPicture(&live.where);
        Shoot(live.file, &live.sky);
    };
    for (int f = 0; f < 150000 && !nextReleased; ++f) Frame();
    ASSERT_EQ(replays.size(), 1u);
    shots.push_back(live);
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        EXPECT_TRUE(s.taken);
        EXPECT_TRUE(s.framed) << "ball drawn at " << s.where;
        // A six watched from under the ball shows sky alone; the crane view keeps the ground
        // and the stands in the lower part of the picture all the way.
        EXPECT_GE(s.sky, 0.0f) << "the frame was read back";
        EXPECT_LT(s.sky, s.maxSky) << "share of sky in the picture";
        std::cout << s.file << ": ball at " << s.where << ", sky " << s.sky << "\n";
    }
    EXPECT_TRUE(engine::Graphics::lastCaptureSucceeded());
}

// The hawk-eye of a real over, reached by the match itself: the innings starts with four overs
// bowled and the user leaves every ball of the fifth, each pitched up on its own line without
// swing; the third clips the stumps, the fourth strikes the pad and is appealed for leg before.
// After the over's economy view the hawk-eye draws the over from behind the bowler, one ball after
// another and then all six, the wicket in red.
TEST_F(MatchReplayWindowTest, TheHawkeyeOfARealOverIsDrawnFromBehindTheBowler) {
    // The over's lines are drawn for a striker who takes guard outside off stump, his pads clear
    // of the stumps' line: the third ball reaches the stumps, only the fourth the pad.
    auto staging = engine::Assets::Load<CommandCreator>(CommandCreator::kPath);
    ASSERT_TRUE(staging && staging->FindVectorField("batsmanOffset"));
    staging->FindVectorField("batsmanOffset")->x = 0.35f;
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, 10}}));
    leaveEveryBall = true;
    int released = 0;
    constexpr int kWicketBall = 2, kAppealBall = 3;
    const float lines[] = {-0.3f, 0.05f, -0.2f, -0.45f, 0.08f, -0.3f};
    steerMarker = [&](engine::Vector3& p) { p = {lines[released % 6], p.y, 6.6f}; };
    static int token;
    Listen<InGameSettingsEvent>(&token, [&](InGameSettingsEvent& e) {
        if (e.IsGetEvent() || !e.KeyPairs()) return;
        for (auto& kp : *e.KeyPairs())
            if (kp.key == InGameSettingType::BowlingSpin) kp.val = 50;  // no swing
    });
    bool started = false;
    Listen<InGameStateEvent>(&token, [&](InGameStateEvent& e) {
        if (e.operation != StateOperation::Enter || e.stateType != InGameStateType::GamePlay ||
            started)
            return;
        started = true;
        for (auto& c : GameManager::Instance()->sceneControllers)
            if (auto* s = dynamic_cast<SessionsController*>(c.get()))
                if (auto bowling = s->sessionManager()->GetBowlingTeamInfo())
                    bowling->teamSession->bowlingInfo->oversBowled = 4;
    });
    Listen<Ball::BallReleaseEvent>(&token, [&](Ball::BallReleaseEvent&) {
        if (state == InGameStateType::GamePlay) ++released;
    });
    // The fourth ball strikes the pad outside off: the bowler's side appeals for leg before.
    int padHits = 0, notOut = 0;
    std::string padBalls;  // which balls struck the pad, for the failure report
    Listen<BallCollisionEvent>(&token, [&](BallCollisionEvent& e) {
        if (e.ballState == BallState::PlayerCollision && state == InGameStateType::GamePlay) {
            ++padHits;
            padBalls += " " + std::to_string(released) + " at " + std::to_string(e.ballPosition.x);
        }
    });
    Listen<NotOutEvent>(&token, [&](NotOutEvent&) { ++notOut; });
    std::vector<WicketType> launched;  // the hawk-eye's balls, as launched
    Listen<Ball::StatsStateInitFakeBowlingBall>(
        &token, [&](Ball::StatsStateInitFakeBowlingBall& e) {
            launched.push_back(e.ballData ? e.ballData->wicketInfo.wicketType : WicketType::None);
        });
    std::vector<int> views;
    float inView = 0.0f;
    Listen<FSMSubStateEvent>(&token, [&](FSMSubStateEvent& e) {
        if (static_cast<InGameStateType>(e.mainState) != InGameStateType::Hawkeye) return;
        views.push_back(e.subState);
        inView = 0.0f;
    });
    Load();
    for (int f = 0; f < 30000 && state != InGameStateType::Hawkeye; ++f) Frame();
    ASSERT_EQ(state, InGameStateType::Hawkeye) << released << " balls bowled";

    ASSERT_EQ(padHits, 1) << "the fourth ball of the over strikes the pad; balls" << padBalls;
    EXPECT_EQ(notOut, 1) << "pitched outside off, the leg-before appeal is turned down";

    Picture each, lbw, all;
    for (int f = 0; f < 3000 && state == InGameStateType::Hawkeye; ++f) {
        Frame();
        inView += kStep;
        const int view = views.empty() ? 0 : views.back();
        // One by one: the wicket ball at the stumps, before the next leaves the hand.
        if (view == ToInt(StatsSubStates::EachBall) && !each.captured &&
            launched.size() == kWicketBall + 2)
            each = ShootAndLook("match_hawkeye_each.png");
        // The appealed ball's path on past the pad, wide of off stump.
        if (view == ToInt(StatsSubStates::EachBall) && !lbw.captured &&
            launched.size() == kAppealBall + 2)
            lbw = ShootAndLook("match_hawkeye_lbw.png");
        // All together: every trail drawn up to the stumps.
        if (view == ToInt(StatsSubStates::AllBalls) && !all.captured && inView >= 0.5f)
            all = ShootAndLook("match_hawkeye_all.png");
    }
    EXPECT_NE(state, InGameStateType::Hawkeye) << "the hawk-eye ends by itself";
    ASSERT_EQ(launched.size(), 12u) << "six balls one by one, then together";
    EXPECT_EQ(launched[kWicketBall], WicketType::Bowled);
    EXPECT_EQ(std::count(launched.begin(), launched.end(), WicketType::None), 10);
    // One by one, then all together.
    const auto eachAt = std::find(views.begin(), views.end(), ToInt(StatsSubStates::EachBall));
    EXPECT_NE(std::find(eachAt, views.end(), ToInt(StatsSubStates::AllBalls)), views.end());
    EXPECT_TRUE(lbw.captured) << "the appealed ball in the hawk-eye";
    EXPECT_EQ(lbw.camera, CameraStates::AutoCamera);
    for (const Picture* p : {&each, &all}) {
        SCOPED_TRACE(p == &each ? "one by one" : "all together");
        EXPECT_TRUE(p->captured);
        EXPECT_EQ(p->camera, CameraStates::AutoCamera) << "the broadcast view, not the chase";
        EXPECT_LT(p->sky, 0.4f) << "the picture is mostly sky";
        EXPECT_GT(p->redOnPitch, 20) << "the wicket's red trail over the pitch";
    }
}

// The side's fifty in a window: the wagon wheel draws every scoring shot of the innings at once
// from the wide view of the ground.
TEST_F(MatchReplayWindowTest, TheSidesWagonWheelIsDrawnFromTheWideGroundView) {
    Load();
    for (int f = 0; f < 150000 && state != InGameStateType::WagonWheel; ++f) Frame();
    ASSERT_EQ(state, InGameStateType::WagonWheel) << "no fifty in " << ballsCompleted << " balls";
    Picture wheel;
    float inView = 0.0f;
    for (int f = 0; f < 1000 && state == InGameStateType::WagonWheel; ++f) {
        Frame();
        inView += kStep;
        // The shots have flown for most of the view's wait.
        if (!wheel.captured && inView >= 6.0f) wheel = ShootAndLook("match_wagon_wheel.png");
    }
    EXPECT_NE(state, InGameStateType::WagonWheel) << "the wagon wheel ends by itself";
    EXPECT_GE(wheelLines, 5) << "one line per scoring shot";
    EXPECT_TRUE(wheel.captured);
    EXPECT_EQ(wheel.camera, CameraStates::AutoCamera) << "the wide ground view, not the chase";
    EXPECT_LT(wheel.sky, 0.4f) << "the picture is mostly sky";
}

}  // namespace
}  // namespace cricket::replaytest
