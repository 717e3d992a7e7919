// A new player in a real window, with the mouse only: from the splash screen through the menu
// into a quick match, both innings played through the HUD (clicks on the prompts, swipes to bat,
// taps on the bowling meters), the result, back to the menu, a setting changed, and a restart
// that keeps coins, energy and the settings. Screenshots go to the build folder's screens/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/Modules.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/online/NativeWrapper.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

constexpr double kStep = 1.0 / 30.0;

int Setting(GameSettingType key) {
    int v = -1;
    EventAsync(GameSettingsEvent([&](GameSettingsEvent::Pairs& p) { v = p[0].val; }, {key}));
    return v;
}
int Stat(UserStats key) {
    int v = -1;
    GetUserStatsEvent e;
    e.GetParamaters([&](GetUserStatsEvent::Pairs& p) { v = p[0].val; }, {key});
    EventAsync(e);
    return v;
}
std::string SceneName() {
    const auto* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
}

// The player: looks at what the screen shows and answers with the mouse. It listens to the
// match's announcements only to know when a delivery wants an answer, as a player watching the
// field would.
class Player {
public:
    enum class Phase { FirstVisit, InMatch, BackAtMenu, Settings, Done };

    void Subscribe() {
        auto& bus = EventManager::Instance();
        bus.AddListener(this, &Player::OnSubState);
        bus.AddListener(this, &Player::OnSessionStarted);
        bus.AddListener(this, &Player::OnBattingParams);
        bus.AddListener(this, &Player::OnBallCompleted);
        bus.AddListener(this, &Player::OnMatchCompleted);
    }

    // One frame of the player's attention; queues mouse input for the coming frame.
    void Act() {
        const double now = static_cast<double>(engine::Time::unscaledTime);
        if (now - lastStatus_ > 5.0) {
            lastStatus_ = now;
            Status();
        }
        if (!input_.empty()) {
            auto step = std::move(input_.front());
            input_.pop_front();
            step();
            return;
        }
        if (now < busyUntil_) return;
        const std::string scene = SceneName();
        if (scene != scene_) {
            scene_ = scene;
            sceneSince_ = now;
            seen_.clear();
        }
        if (scene == "Splash") {
            ClickWhenShown("okBtn");
        } else if (scene == "Menu") {
            AtMenu(now);
        } else if (scene == "Game") {
            InMatch(now);
        }
    }

    Phase phase = Phase::FirstVisit;
    bool userBatsFirst = false;
    int innings = 0, balls = 0, matchesCompleted = 0, swipes = 0, bowlingTaps = 0, runClicks = 0;
    std::set<std::string> shots;
    std::string failure;

private:
    // What the player sees, for the log of a run that stalls.
    void Status() const {
        std::string line = "Click play: at " + SceneName() + ", step " + std::to_string(subState_) +
                           ", time scale " + std::to_string(engine::Time::timeScale) + ";";
        for (const char* n :
             {"BOWL_OverTheWicketHint", "BOWL_FieldHint", "BOWL_MarkerHint", "BOWL_SpeedHint",
              "BOWL_SpinHint", "BAT_PositionHint", "BAT_LoftHint", "BAT_SwipeHint",
              "BAT_DefendHint", "BowlingControls", "BattingControls", "RUN", "TutorialPanel"})
            if (engine::UITestDriver::Find(n)) line += std::string(" ") + n;
        engine::Debug::Log(line);
    }
    // A control the player may press: shown, interactable, and on screen for a moment.
    engine::Button* Ready(const std::string& name, double settle = 0.6) {
        auto* go = engine::UITestDriver::Find(name);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!b || !b->IsInteractable()) {
            seen_.erase(name);
            return nullptr;
        }
        const double now = static_cast<double>(engine::Time::unscaledTime);
        auto [it, fresh] = seen_.emplace(name, now);
        return now - it->second >= settle ? b : nullptr;
    }
    bool ClickWhenShown(const std::string& name, double settle = 0.6) {
        auto* b = Ready(name, settle);
        if (!b) return false;
        engine::Debug::Log("Click play: click " + name);
        Click(engine::UITestDriver::ScreenCenter(b->gameObject()));
        seen_.erase(name);
        return true;
    }
    void Click(engine::Vector2 p) {
        input_.push_back([p] {
            engine::Input::QueueMouseMove(p);
            engine::Input::QueueMouseButton(0, true);
        });
        input_.push_back([] { engine::Input::QueueMouseButton(0, false); });
        busyUntil_ = static_cast<double>(engine::Time::unscaledTime) + 0.3;
    }
    // Press, drag in a few moves, release.
    void Drag(engine::Vector2 from, engine::Vector2 to, int moves = 3) {
        input_.push_back([from] {
            engine::Input::QueueMouseMove(from);
            engine::Input::QueueMouseButton(0, true);
        });
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / moves;
            const engine::Vector2 p = from + (to - from) * t;
            input_.push_back([p] { engine::Input::QueueMouseMove(p); });
        }
        input_.push_back([] { engine::Input::QueueMouseButton(0, false); });
    }
    void Shot(const std::string& name) {
        if (!shots.insert(name).second) return;
        std::filesystem::create_directories(CRICKET_SCREENS_DIR);
        engine::Graphics::CaptureScreenshot(std::string(CRICKET_SCREENS_DIR) + "/" + name);
    }
    // A point on the field that no control covers (taps there reach the match, not the HUD).
    engine::Vector2 FieldPoint() const {
        static const engine::Vector2 candidates[] = {
            {640, 420}, {640, 300}, {480, 420}, {800, 420}, {640, 520}};
        for (auto p : candidates)
            if (engine::EventSystem::RaycastAll(p).empty()) return p;
        return candidates[0];
    }

    void AtMenu(double now) {
        if (now - sceneSince_ < 1.0) return;
        switch (phase) {
            case Phase::FirstVisit:
                if (ClickWhenShown("GuestUser")) return;
                if (engine::UITestDriver::Find("FirstLoginWindow")) return;
                if (!Ready("QuickPlayWithEnergy", 1.0)) return;
                // The first-launch tutorial points at Quick Match; the tap lands on its copy.
                Shot("e2e_menu_first_visit.png");
                ClickWhenShown("QuickPlayWithEnergy", 1.0);
                // Quick play is five overs a side; the test plays one.
                input_.push_back([] {
                    EventAsync(
                        GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, 1}}));
                });
                phase = Phase::InMatch;
                return;
            case Phase::InMatch:
                return;  // the match scene loads
            case Phase::BackAtMenu:
                // A level-up pop-up is closed first, unless the tutorial's panel covers it.
                if (!engine::UITestDriver::Find("TutorialPanel") && ClickWhenShown("OkBtn")) return;
                // The tutorial's next step points at Exhibition, which opens team selection.
                if (!exhibitionOpened_) {
                    if (ClickWhenShown("Exhibition", 1.0)) exhibitionOpened_ = true;
                    return;
                }
                if (!shots.count("e2e_team_selection.png")) {
                    if (Ready("Back", 1.5)) Shot("e2e_team_selection.png");
                    return;
                }
                if (!backFromTeams_) {
                    if (ClickWhenShown("Back")) backFromTeams_ = true;
                    return;
                }
                if (!Ready("Settings", 1.0)) return;
                Shot("e2e_main_menu.png");
                if (ClickWhenShown("Settings", 1.0)) phase = Phase::Settings;
                return;
            case Phase::Settings:
                if (!vibrationClicked_) {
                    if (ClickWhenShown("TurnOn", 1.0)) vibrationClicked_ = true;
                    return;
                }
                if (!volumeClicked_) {
                    // A click three tenths along the volume slider.
                    auto* slider = engine::UITestDriver::Find("MasterVolume");
                    if (!slider) return;
                    auto* rt = engine::RectTransform::Of(slider->transform());
                    auto c = rt->GetWorldCorners();
                    const engine::Vector2 a =
                        engine::RectTransformUtility::WorldToScreenPoint(rt, c[0]);
                    const engine::Vector2 b =
                        engine::RectTransformUtility::WorldToScreenPoint(rt, c[2]);
                    Click({a.x + (b.x - a.x) * 0.3f, (a.y + b.y) * 0.5f});
                    volumeClicked_ = true;
                    return;
                }
                if (ClickWhenShown("Back")) phase = Phase::Done;
                return;
            case Phase::Done:
                return;
        }
    }

    // The first match's bowling hints: each asks for what it names.
    bool AnswerBowlingHint() {
        auto shown = [](const char* hint) {
            auto* go = engine::UITestDriver::Find(hint);
            return go != nullptr;
        };
        if (shown("BOWL_OverTheWicketHint")) {
            // Choosing a side: a press on either side's toggle, the other one next time.
            if (!Settled("side", 1.0)) return true;
            const char* side = sideClicks_++ % 2 == 0 ? "LeftSide" : "RightSide";
            auto* go = engine::UITestDriver::Find(side);
            auto* t = go ? go->GetComponent<engine::Toggle>() : nullptr;
            if (!t || !t->IsInteractable()) {
                engine::Debug::Log(std::string("Click play: cannot press ") + side +
                                   (t ? " (not interactable)" : " (not shown)"));
                return true;
            }
            engine::Debug::Log(std::string("Click play: click ") + side);
            Click(engine::UITestDriver::ScreenCenter(go));
            return true;
        }
        if (shown("BOWL_FieldHint")) return ClickWhenShown("PresetType");
        if (shown("BOWL_MarkerHint") && !markerHintAnswered_) {
            markerHintAnswered_ = true;
            placeMarker_ = true;
            return false;
        }
        if ((shown("BOWL_SpeedHint") || shown("BOWL_SpinHint")) && Settled("meterHint")) {
            // The hint holds the meter still: a tap stops it where it stands.
            meter_ = Meter::None;
            ++bowlingTaps;
            Click(FieldPoint());
            return true;
        }
        return false;
    }
    // True once a moment has passed since the first ask under this name (then asks again).
    bool Settled(const std::string& name, double wait = 0.8) {
        const double now = static_cast<double>(engine::Time::unscaledTime);
        auto [it, fresh] = seen_.emplace("hint:" + name, now);
        if (now - it->second < wait) return false;
        seen_.erase(it);
        return true;
    }

    void InMatch(double now) {
        if (AnswerBowlingHint()) return;
        // Prompts between deliveries, in the order a player meets them.
        static const char* const kPrompts[] = {"reviveCancel",     "Heads",
                                               "Batting",          "Continue",
                                               "SelectedBatsmen",  "BowlerSelectionDone",
                                               "DoneBtn",          "SessionEndContinue",
                                               "MatchSummaryNext", "ContinueBtn",
                                               "CloseRewardPanel", "RateLater"};
        for (const char* p : kPrompts)
            if (ClickWhenShown(p)) return;
        if (matchesCompleted > 0 && Ready("MainMenu", 2.0)) {
            if (!shots.count("e2e_result.png")) {
                Shot("e2e_result.png");
                return;
            }
            ClickWhenShown("MainMenu", 2.0);
            phase = Phase::BackAtMenu;
            return;
        }
        Delivery(now);
    }

    void Delivery(double) {
        const float dt = engine::Time::deltaTime;
        if (userBatting_) {
            if (tapToPlay_) {
                tapToPlay_ = false;
                Click(FieldPoint());
                return;
            }
            if (swipeIn_ >= 0.0f) {
                if (!shots.count("e2e_hud_batting.png")) Shot("e2e_hud_batting.png");
                swipeIn_ -= dt;
                if (swipeIn_ < 0.0f) Swipe();
                return;
            }
            if (swiped_ && !ranThisBall_ && ClickWhenShown("RUN", 0.2)) {
                ranThisBall_ = true;
                ++runClicks;
            }
            return;
        }
        if (placeMarker_) {
            placeMarker_ = false;
            const engine::Vector2 from = FieldPoint();
            Drag(from, from + engine::Vector2(engine::Random::Range(-20.0f, 20.0f),
                                              engine::Random::Range(-30.0f, 30.0f)));
            return;
        }
        // The meters ping-pong; a tap stops each one inside its good band.
        if (meter_ == Meter::Speed && Fill("SpeedOverlay", 0.55f, 0.85f)) {
            Shot("e2e_hud_bowling.png");
            meter_ = Meter::None;
            ++bowlingTaps;
            Click(FieldPoint());
        } else if (meter_ == Meter::Swing && Fill("Swinger", 0.40f, 0.60f)) {
            meter_ = Meter::None;
            ++bowlingTaps;
            Click(FieldPoint());
        }
    }
    static bool Fill(const char* name, float lo, float hi) {
        auto* go = engine::UITestDriver::Find(name);
        auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
        if (!img) return false;
        const float f = img->fillAmount();
        return f >= lo && f <= hi;
    }
    void Swipe() {
        static constexpr std::array<engine::Vector2, 8> kDirs = {
            engine::Vector2{0, 1}, {-1, 0},       {1, 0},        {0, -1},
            {0.7f, 0.7f},          {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        const engine::Vector2 from = FieldPoint();
        const auto d = kDirs[static_cast<size_t>(engine::Random::Range(0, 8))];
        Drag(from, from + d * 220.0f);
        swipeIn_ = -1.0f;
        swiped_ = true;
        ++swipes;
    }

    void OnSubState(FSMSubStateEvent& e) {
        subState_ = e.mainState * 100 + e.subState;
        if (static_cast<InGameStateType>(e.mainState) != InGameStateType::GamePlay) return;
        switch (static_cast<GamePlayStateType>(e.subState)) {
            case GamePlayStateType::MarkerPlacement:
                if (!userBatting_) placeMarker_ = true;
                break;
            case GamePlayStateType::TapToContinue:
                if (userBatting_)
                    tapToPlay_ = true;
                else
                    meter_ = Meter::Speed;
                break;
            case GamePlayStateType::SwingDirection:
                if (!userBatting_) meter_ = Meter::Swing;
                break;
            case GamePlayStateType::BattingReady:
                // The swipe ends about when the ball reaches the bat: its press starts a few
                // frames earlier.
                if (userBatting_)
                    swipeIn_ =
                        std::max(0.0f, timeToReach_ - 0.3f - 4.0f * static_cast<float>(kStep));
                break;
            default:
                break;
        }
    }
    void OnSessionStarted(OnTeamSessionStartedEvent& e) {
        userBatting_ = e.isUserTeamBatting;
        if (innings++ == 0) userBatsFirst = userBatting_;
        engine::Debug::Log(std::string("Click play: an innings starts; the player ") +
                           (userBatting_ ? "bats" : "bowls"));
    }
    void OnBattingParams(BattingParamSetEvent& e) { timeToReach_ = e.timeToReachPlayer; }
    void OnBallCompleted(BallCompleted&) {
        ++balls;
        swipeIn_ = -1.0f;
        swiped_ = ranThisBall_ = false;
        meter_ = Meter::None;
    }
    void OnMatchCompleted(MatchCompletedEvent&) { ++matchesCompleted; }

    enum class Meter { None, Speed, Swing };
    std::deque<std::function<void()>> input_;
    std::map<std::string, double> seen_;
    std::string scene_;
    double sceneSince_ = 0, busyUntil_ = 0, lastStatus_ = 0;
    int subState_ = 0;
    bool userBatting_ = false, tapToPlay_ = false, placeMarker_ = false, swiped_ = false,
         ranThisBall_ = false;
    bool markerHintAnswered_ = false;
    int sideClicks_ = 0;
    bool exhibitionOpened_ = false, backFromTeams_ = false, vibrationClicked_ = false,
         volumeClicked_ = false;
    float swipeIn_ = -1.0f, timeToReach_ = 0.5f;
    Meter meter_ = Meter::None;
};

class ClickPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        dir_ = std::filesystem::temp_directory_path() /
               ("cricket-clickplay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Paths::dataDir = dir_.string();
        ASSERT_TRUE(Start()) << "the window did not open";
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
        std::filesystem::remove_all(dir_);
    }
    bool Start() {
        testing::ResetGameState();
        NativeWrapper::ResetForTests();  // the device bridge asks for its permissions anew
        engine::Debug::SetConsoleEnabled(getenv("CLICKPLAY_LOG") != nullptr);
        app::Options o;
        o.headless = false;
        if (!app::Setup(o) || engine::Graphics::headless()) return false;
        // Game time by frames, so the match plays the same however fast the machine draws.
        engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(kStep));
        // A frame every two seconds of game time drawn (and every frame a screenshot waits
        // for): the window draws every screen of the match without the cost of drawing all of
        // it in software.
        engine::Graphics::SetDrawInterval(60);
        engine::Paths::resources = testing::ProjectResources();
        // A fixed seed; CLICKPLAY_SEED tries another.
        const char* seed = getenv("CLICKPLAY_SEED");
        engine::Random::InitState(seed && *seed ? std::atoi(seed) : 30);
        return engine::SceneManager::LoadSceneNow("Splash");
    }
    void Restart() {
        app::Shutdown();
        ASSERT_TRUE(Start());
    }
    // Frames until the condition holds; false when the limit runs out first.
    template <class Pred>
    bool RunUntil(Player& player, Pred done, int limit) {
        auto& eng = engine::Engine::Instance();
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            player.Subscribe();  // the bus is emptied at every scene change
            player.Act();
            eng.Step();
        }
        return done();
    }

    std::filesystem::path dir_;
};

TEST_F(ClickPlayTest, NewPlayerPlaysAQuickMatchWithTheMouseAndKeepsProgressOverARestart) {
    Player player;
    ASSERT_TRUE(RunUntil(
        player, [&] { return SceneName() == "Game"; }, 3000))
        << "splash, sign-in window and quick play by clicks (scene " << SceneName() << ")";

    // One over a side: two innings, every prompt answered by a click.
    const int kMatchFrames = 20000;
    ASSERT_TRUE(RunUntil(
        player, [&] { return player.phase == Player::Phase::BackAtMenu; }, kMatchFrames))
        << "the match reaches its result: innings " << player.innings << ", balls " << player.balls
        << ", swipes " << player.swipes << ", bowling taps " << player.bowlingTaps;
    EXPECT_EQ(player.matchesCompleted, 1);
    EXPECT_EQ(player.innings, 2);
    EXPECT_GT(player.swipes, 0) << "the player batted by swiping";
    EXPECT_GT(player.bowlingTaps, 0) << "the player bowled with the meters";

    ASSERT_TRUE(RunUntil(
        player, [&] { return player.phase == Player::Phase::Done; }, 3000))
        << "back at the menu: team selection seen, the settings changed";
    RunUntil(
        player, [] { return false; }, 30);
    for (const char* shot :
         {"e2e_menu_first_visit.png", "e2e_hud_batting.png", "e2e_hud_bowling.png",
          "e2e_result.png", "e2e_team_selection.png", "e2e_main_menu.png"})
        EXPECT_TRUE(player.shots.count(shot)) << shot;

    const int coins = Stat(UserStats::Coins), energy = Stat(UserStats::Energy);
    const int vibration = Setting(GameSettingType::Vibration);
    const int volume = Setting(GameSettingType::MasterVolume);
    EXPECT_NE(vibration, 0) << "the switch was flipped from its default";
    EXPECT_NEAR(volume, 30, 3) << "the volume slider was clicked three tenths along";
    EXPECT_EQ(engine::Prefs::GetInt("Tuto_QuickPlayWithEnergy", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Tuto_Exhibition", 0), 1);

    Restart();
    Player again;
    again.phase = Player::Phase::Done;
    ASSERT_TRUE(RunUntil(
        again, [&] { return SceneName() == "Menu"; }, 3000));
    RunUntil(
        again, [] { return false; }, 60);
    EXPECT_EQ(Stat(UserStats::Coins), coins);
    EXPECT_EQ(Stat(UserStats::Energy), energy);
    EXPECT_EQ(Setting(GameSettingType::Vibration), vibration);
    EXPECT_EQ(Setting(GameSettingType::MasterVolume), volume);
    EXPECT_EQ(engine::UITestDriver::Find("FirstLoginWindow"), nullptr)
        << "no sign-in window for a returning player";
}

}  // namespace
}  // namespace cricket
