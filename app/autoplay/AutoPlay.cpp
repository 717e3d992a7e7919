#include "app/autoplay/AutoPlay.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "app/autoplay/AutoPlayCareer.h"
#include "app/autoplay/AutoPlayContest.h"
#include "app/autoplay/AutoPlayFriends.h"
#include "app/autoplay/AutoPlayMultiplayer.h"
#include "app/autoplay/AutoPlaySocial.h"
#include "app/autoplay/AutoPlayStore.h"
#include "app/autoplay/AutoPlayTournament.h"
#include "engine/anim/Animator.h"
#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/MatchResult.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/simulation/Batting_System.h"
#include "game/simulation/Bowling_System.h"
#include "game/simulation/SwipeDirectionMiss.h"
#include "game/ui/framework/UITypes.h"

namespace cricket::app {

namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameEvents::UI::InGame::UIInGameEvent;

struct ModeName {
    const char* name;
    GameMode mode;
};
constexpr ModeName kModes[] = {
    {"quickplay", GameMode::QuickPlay},
    {"exhibition", GameMode::Exibition},
    {"beach", GameMode::BeachCricket},
    {"test", GameMode::TestMatch},
    {"netpractice", GameMode::NetPractice},
    {"tournament", GameMode::Tournament},
    {"career", GameMode::CareerMode},
    {"live", GameMode::LiveChallenges},
    {"store", GameMode::QuickPlay},
    {"contest", GameMode::ContestRealTime},
    {"multiplayer", GameMode::RealTimeMultiplayer},
    {"friends", GameMode::RealTimeMultiplayer},
};

std::string Lower(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(),
                           [](unsigned char c) { return c == '-' || c == '_' || c == ' '; }),
            s.end());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The match a mode plays, as the start line names it: "a quick match", "an exhibition match".
std::string MatchKind(GameMode mode) {
    switch (mode) {
        case GameMode::QuickPlay:
            return "a quick match";
        case GameMode::Exibition:
            return "an exhibition match";
        case GameMode::BeachCricket:
            return "a beach cricket match";
        case GameMode::TestMatch:
            return "a test match";
        case GameMode::NetPractice:
            return "a net practice session";
        default:
            return "a " + std::string(ToString(mode)) + " match";
    }
}

// The side of "12/3 (2.0 ov)".
std::string Score(const TeamSessionInfo& t) {
    char overs[32];
    std::snprintf(overs, sizeof overs, "%.1f", static_cast<double>(t.totalOversFaced()));
    return t.teamName() + " " + std::to_string(t.totalRunsScored()) + "/" +
           std::to_string(t.totalWicketsFallen()) + " (" + overs + " ov)";
}

// The strokes a swipe plays, tried in order (a left-hander's swipe is mirrored first), as the
// batting system chooses them.
std::vector<BattingAnimation> StrokesFor(SwipeDirection d, bool leftHanded) {
    using BA = BattingAnimation;
    if (leftHanded) {
        switch (d) {
            case SwipeDirection::Right:
                d = SwipeDirection::Left;
                break;
            case SwipeDirection::Left:
                d = SwipeDirection::Right;
                break;
            case SwipeDirection::UpRight:
                d = SwipeDirection::Upleft;
                break;
            case SwipeDirection::Upleft:
                d = SwipeDirection::UpRight;
                break;
            case SwipeDirection::DownRight:
                d = SwipeDirection::DownLeft;
                break;
            case SwipeDirection::DownLeft:
                d = SwipeDirection::DownRight;
                break;
            default:
                break;
        }
    }
    switch (d) {
        case SwipeDirection::Down:
            return {BA::Down_StraightDrive};
        case SwipeDirection::Left:
            return {BA::Left_SquareCut, BA::UpLeft_LowerLateCut, BA::UpLeft_UpperCut};
        case SwipeDirection::Right:
        case SwipeDirection::UpRight:
            return {BA::Right_Pull, BA::UpRight_Hook, BA::UpRight_Sweep};
        case SwipeDirection::Upleft:
            return {BA::UpLeft_UpperCut, BA::Left_SquareCut, BA::UpLeft_ReverseSweep,
                    BA::UpLeft_LowerLateCut};
        case SwipeDirection::DownLeft:
            return {BA::DownLeft_OffDrive};
        case SwipeDirection::DownRight:
            return {BA::DownRight_OnDrive};
        default:
            return {BA::Up_Defence};
    }
}

class AutoPlayer;

struct State {
    AutoPlayOptions options;
    AutoPlayer* player = nullptr;
    engine::GameObject* object = nullptr;
    bool finished = false;
    std::string failure;
    std::string result;
};
State& S() {
    static State s;
    return s;
}

class AutoPlayer : public engine::Component {
public:
    void Update() override {
        Subscribe();
        if (tournament_) tournament_->Subscribe();
        const float dt = engine::Time::unscaledDeltaTime;
        Watch(dt);
        if (!S().failure.empty() || S().finished) return;
        AnswerConnectionQuestion(dt);
        const auto* scene = engine::SceneManager::GetActiveScene();
        const std::string name = scene ? scene->name() : "";
        if (name != sceneName_) {
            sceneName_ = name;
            sceneTime_ = 0.0;
            menuActed_ = false;
            sinceBall_ = 0.0;
            leaveAfter_ = -1.0;
            if (name == "Game") {
                // Each match of a tournament is watched from its own start.
                matchLoaded_ = false;
                balls_ = 0;
            }
        }
        sceneTime_ += dt;
        if (name == "Splash") AnswerPermissionPopup();
        if (name == "Menu" && tournament_) {
            AtTournamentMenu(dt);
        } else if (name == "Menu") {
            SocialRun::AnswerPrompts(dt);
            AtMenu();
            AtTestMatchMenu(dt);
            std::string why;
            if (challenge_ && !matchOver_ && menuActed_ && !challenge_->AtMenu(dt, why)) Fail(why);
        }
        if (name == "Game") InMatch(dt);
    }

private:
    // The scene's handler drops every listener when its scene goes: they are made again on
    // the first frame without them.
    void Subscribe() {
        auto& bus = EventManager::Instance();
        if (!bus.HasListener(this, &AutoPlayer::OnStateEvent)) Listen(bus);
        if (challenge_) challenge_->Subscribe();
    }
    void Listen(EventManager& bus) {
        bus.AddListener(this, &AutoPlayer::OnStateEvent);
        bus.AddListener(this, &AutoPlayer::OnOverCompleted);
        bus.AddListener(this, &AutoPlayer::OnMatchData);
        bus.AddListener(this, &AutoPlayer::OnFollowOnOffer);
        bus.AddListener(this, &AutoPlayer::OnSubState);
        bus.AddListener(this, &AutoPlayer::OnSessionStarted);
        bus.AddListener(this, &AutoPlayer::OnBallCompleted);
        bus.AddListener(this, &AutoPlayer::OnMatchCompleted);
        bus.AddListener(this, &AutoPlayer::OnBattingParams);
        bus.AddListener(this, &AutoPlayer::OnLoadingCompleted);
        bus.AddListener(this, &AutoPlayer::OnBattingTutorial);
        bus.AddListener(this, &AutoPlayer::OnBowlingTutorial);
        bus.AddListener(this, &AutoPlayer::OnRelease);
        bus.AddListener(this, &AutoPlayer::OnBatHit);
        bus.AddListener(this, &AutoPlayer::OnStriker);
        bus.AddListener(this, &AutoPlayer::OnPopUp);
    }
    void OnStriker(BatsmanTransformEvent& e) { striker_ = e.batsmanTransform; }
    void OnBatHit(BatHitEvent& e) {
        struck_ = true;
        struckWith_ = e.direction;
        strokeType_ = e.shotType;
    }
    // A standard normal draw from the game's random numbers (Box-Muller).
    static float Normal() {
        const float u = std::max(engine::Random::Range(0.0f, 1.0f), 1e-6f);
        const float v = engine::Random::Range(0.0f, 1.0f);
        return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
    }

    void OnMatchData(MatchDataAfterBallCompleteEvent& e) {
        ReadStriker(e);
        if (e.matchData) lastMatchData_ = *e.matchData;
    }
    void ReadStriker(const MatchDataAfterBallCompleteEvent& e) {
        if (e.matchData && e.matchData->activeBatsmanInfo &&
            e.matchData->activeBatsmanInfo->playerData)
            strikerLeftHanded_ = e.matchData->activeBatsmanInfo->playerData->GetBattingStyle() ==
                                 BattingStyle::LeftHand;
    }
    void OnRelease(Ball::BallReleaseEvent& e) {
        release_ = e.preFixedPosition;
        hasRelease_ = true;
    }

    // A tutorial hint holds the game until its button is pressed.
    void OnBattingTutorial(BattingTutorialStateEvent& e) {
        switch (e.state) {
            case BattingTutorialState::SHOW_BATSMAN_POSITION_HINT:
                EventSync(BattingTutorialStateEvent(
                    BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED));
                break;
            case BattingTutorialState::SHOW_LOFT_HINT:
                EventSync(InGameSettingsEvent(
                    InGameSettingsEvent::Pairs{{InGameSettingType::ShotType, 0}}));
                break;
            case BattingTutorialState::SHOW_TIMING_HINT:
                swipeIn_ = 0.0f;
                swipeNow_ = true;
                break;
            default:
                break;
        }
    }
    void OnBowlingTutorial(BowlingTutorialStateEvent& e) {
        const int s = ToInt(e.state);
        // Every "show" step of the bowling hints is answered by its "clicked" step.
        const std::string name(ToString(e.state));
        if (name.rfind("SHOW_", 0) == 0)
            EventSync(BowlingTutorialStateEvent(static_cast<BowlingTutorialState>(s + 1)));
    }

    void Fail(const std::string& why) {
        if (!S().failure.empty()) return;
        {
            // Where the field stands, for the failure report.
            for (const char* n : {"Bowler", "Batsman", "Ball"}) {
                auto* go = engine::GameObject::Find(n);
                if (!go) continue;
                const auto p = go->transform()->position();
                std::string line = std::string("Autoplay: ") + n + " at " + std::to_string(p.x) +
                                   "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                                   " active " + std::to_string(go->activeInHierarchy());
                if (auto* a = go->GetComponent<engine::Animator>())
                    line += " state " + std::to_string(a->GetInteger("PlayerState")) + " t " +
                            std::to_string(a->GetCurrentAnimatorStateInfo(0).normalizedTime) +
                            " len " + std::to_string(a->GetCurrentAnimatorStateInfo(0).length);
                engine::Debug::Log(line);
            }
            std::string owners;
            for (auto o : {TimeScaleOwner::Pause, TimeScaleOwner::Toss, TimeScaleOwner::Tutorial,
                           TimeScaleOwner::SlowMotion, TimeScaleOwner::CatchGame,
                           TimeScaleOwner::Quit, TimeScaleOwner::WaitForPeer})
                if (TimeScaleStack::Holds(o)) owners += " " + std::to_string(static_cast<int>(o));
            engine::Debug::Log("Autoplay: time scale " + std::to_string(engine::Time::timeScale) +
                               " held by" + owners);
        }
        S().failure = why;
        engine::Debug::LogError("Autoplay: " + why);
        engine::Application::Quit();
    }

    // The states that show something (an introduction, a replay, the statistics) and go on by
    // themselves: the game does not wait for the player in them.
    static bool IsShow(InGameStateType s) {
        using T = InGameStateType;
        switch (s) {
            case T::TeamIntro:
            case T::BatsmanIntro:
            case T::BatsmanExit:
            case T::Umpire:
            case T::Replay:
            case T::WagonWheel:
            case T::Cheerleaders:
            case T::ThirdUmpire:
            case T::Celebrations:
            case T::Hawkeye:
            case T::OverEconomyStats:
            case T::BatsmanStats:
            case T::BowlerStats:
            case T::BatsmanTaunting:
            case T::FielderTaunting:
            case T::BatsmanMilestone:
                return true;
            default:
                return false;
        }
    }

    // The ball clock runs while the game waits for the player; a show has the scene's limit.
    void Watch(double dt) {
        if (sceneName_ == "Game" && matchLoaded_ && !matchOver_ && IsShow(lastState_)) {
            showTime_ += dt;
            if (showTime_ > S().options.sceneStallSeconds)
                Fail("the match stalled: the " + std::string(ToString(lastState_)) +
                     " state ran for " +
                     std::to_string(static_cast<int>(S().options.sceneStallSeconds)) +
                     " s of game time");
        } else if (sceneName_ == "Game" && matchLoaded_ && !matchOver_) {
            sinceBall_ += dt;
            if (sinceBall_ > S().options.ballStallSeconds)
                Fail("the match stalled: no ball completed for " +
                     std::to_string(static_cast<int>(S().options.ballStallSeconds)) +
                     " s of game time (last state " + std::string(ToString(lastState_)) +
                     ", step " + std::to_string(lastSubState_) + ")");
        } else if (!sceneName_.empty() && sceneTime_ > S().options.sceneStallSeconds &&
                   // The contest run waits on the server in wall time, the friends run on the
                   // other player; both have limits of their own.
                   !(sceneName_ == "Menu" && (ContestRun::Wanted(S().options.mode) ||
                                              FriendsRun::Wanted(S().options.mode)))) {
            Fail("stuck in the \"" + sceneName_ + "\" scene for " +
                 std::to_string(static_cast<int>(S().options.sceneStallSeconds)) +
                 " s of game time");
        }
    }

    // The first launch asks for a permission: press its OK.
    void AnswerPermissionPopup() {
        if (permissionAnswered_ || sceneTime_ < 0.5) return;
        for (auto* b : engine::FindObjectsOfType<engine::Button>(false)) {
            if (b->gameObject()->name != "okBtn") continue;
            engine::Debug::Log("Autoplay: the permission pop-up is answered with OK");
            permissionAnswered_ = true;
            b->Press();
            return;
        }
    }

    void AtMenu() {
        if (menuActed_ || sceneTime_ < 1.0) return;
        // The store run buys and equips its bat before the match.
        if (StoreRun::Wanted(S().options.mode) && !matchOver_) {
            std::string why;
            const bool done = StoreRun::AtMenu(sceneTime_, why);
            if (!why.empty()) return Fail("store: " + why);
            if (!done) return;
        }
        // The contest run joins the contest and finds its match before the match scene.
        if (ContestRun::Wanted(S().options.mode)) {
            std::string why;
            const float dt = engine::Time::unscaledDeltaTime;
            const bool done = matchOver_ ? ContestRun::AfterMatch(dt, why)
                                         : ContestRun::AtMenu(dt, S().options.overs, why);
            if (!why.empty()) return Fail(why);
            if (!done) return;
            if (!matchOver_) {
                menuActed_ = true;
                return;
            }
            S().result += (S().result.empty() ? "" : "; ") + ContestRun::ResultLine();
        }
        // The friends run: a friend request, an invitation and the friends' match; after it the
        // inviter looks at the friends tab once more.
        if (FriendsRun::Wanted(S().options.mode)) {
            MarkTutorialsDone();
            std::string why;
            const float dt = engine::Time::unscaledDeltaTime;
            const bool done = matchOver_ ? FriendsRun::AfterMatch(dt, why)
                                         : FriendsRun::AtMenu(dt, S().options.overs, why);
            if (!why.empty()) return Fail("friends: " + why);
            if (!done) return;
            if (!matchOver_) {
                menuActed_ = true;
                return;
            }
        }
        // The multiplayer run goes through the squad screen and the lobby to its match.
        if (MultiplayerRun::Wanted(S().options.mode) && !matchOver_) {
            MarkTutorialsDone();
            std::string why;
            const bool done =
                MultiplayerRun::AtMenu(engine::Time::unscaledDeltaTime, S().options.overs, why);
            if (!why.empty()) return Fail("multiplayer: " + why);
            if (done) menuActed_ = true;
            return;
        }
        menuActed_ = true;
        if (matchOver_) {
            if (MultiplayerRun::Wanted(S().options.mode)) MultiplayerRun::Report();
            if (challenge_)
                for (const auto& line : challenge_->Report())
                    engine::Console::Note("Autoplay: " + line);
            if (StoreRun::Wanted(S().options.mode)) StoreRun::Report();
            engine::Debug::Log("Autoplay: " + S().result);
            engine::Debug::Log("Autoplay: back at the menu; quitting");
            S().finished = true;
            engine::Application::Quit();
            return;
        }
        const auto mode = static_cast<GameMode>(AutoPlayModeFromName(S().options.mode));
        MarkTutorialsDone();
        if (mode == GameMode::Tournament) {
            tournament_ = std::make_unique<TournamentDriver>(S().options.overs);
            menuActed_ = false;  // the driver acts from the next frame
            return;
        }
        if (mode == GameMode::TestMatch) {
            testMenuStep_ = 1;
            return;
        }
        if (ChallengeAutoPlay::Handles(ToInt(mode))) {
            // The challenge's own situation and overs: it is started from its screen.
            challenge_ = std::make_unique<ChallengeAutoPlay>(ToInt(mode));
            return;
        }
        StartNewMatch(mode);
    }

    // A tournament: one line per match played, then the champion's line ends the run.
    void AtTournamentMenu(double dt) {
        if (sceneTime_ < 1.0) return;
        if (matchOver_) {
            tournament_->OnMatchOver(S().result);
            matchOver_ = false;
            menuActed_ = false;
        }
        if (!menuActed_ && tournament_->AtMenu(dt)) {
            EnsureEnergyForOneMatch();
            menuActed_ = true;
        }
        if (!tournament_->Failure().empty()) {
            Fail(tournament_->Failure());
        } else if (tournament_->Done()) {
            S().result = tournament_->ChampionLine();
            engine::Debug::Log("Autoplay: back at the menu; quitting");
            S().finished = true;
            engine::Application::Quit();
        }
    }

    void StartNewMatch(GameMode mode) {
        const bool test = mode == GameMode::TestMatch;
        if (!TakeMatchEnergy(mode)) {
            Fail("not enough energy for the match");
            return;
        }
        engine::Console::Note("Autoplay: starting " + MatchKind(mode) + " of " +
                              std::to_string(S().options.overs) +
                              (test                            ? " overs a day"
                               : mode == GameMode::NetPractice ? " overs"
                                                               : " overs a side"));
        GameSettingsEvent::Pairs settings{{GameSettingType::GameMode, ToInt(mode)},
                                          {GameSettingType::Overs, S().options.overs},
                                          {GameSettingType::IsSavedSession, 0}};
        if (S().options.difficulty >= 0)
            settings.emplace_back(GameSettingType::GameDifficulty, S().options.difficulty);
        EventAsync(GameSettingsEvent(std::move(settings)));
        // The main menu's quick-match button: two teams drawn, the match scene loaded.
        EventSync(UIEvent(1, "QuickPlay", false));
    }

    // The player has been through the first-match hints before: they would hold every ball of
    // the run out of the score.
    static void MarkTutorialsDone() {
        for (const char* key : {"BattingTutorialCompleted", "BowlingTutorialCompleted"})
            if (SaveManager::GetString(key, "") != "true") SaveManager::SetString(key, "true");
    }

    // A match started from the menu costs the energy its start button charges: the main menu's
    // "QuickPlayWithEnergy" and the team screen's "PlayWithEnergy" (exhibition, beach and test
    // matches) take one point and leave it as the price of a restart. Net practice has no
    // start button and costs nothing.
    static bool TakeMatchEnergy(GameMode mode) {
        if (mode == GameMode::NetPractice) return true;
        constexpr int kMatchEnergy = 1;
        EnsureEnergyForOneMatch();
        bool taken = false;
        EventAsync(
            CheckEnergyBeforeDelegateInvokeEvent(kMatchEnergy, [&](bool ok) { taken = ok; }));
        if (!taken) return false;
        EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::CurrentMatchEnergyRequired, kMatchEnergy}}));
        return true;
    }

    // Continuing costs one energy point, which regenerates over real minutes; the player of a
    // run that was stopped and started again has waited for it.
    static void EnsureEnergyForOneMatch() {
        float energy = -1.0f;
        EventAsync(Energy::GetTimeToRegen([&](float left, double) { energy = left; }));
        if (energy < 0.0f || energy >= 1.0f) return;
        engine::Debug::Log("Autoplay: no energy left; the player waits for one point");
        EventAsync(UpdateEnergyEvent(1));
    }

    // A test match goes through the test-match team screen: a saved match waiting there is
    // continued with the offer's "Continue"; otherwise a new one starts.
    void AtTestMatchMenu(double dt) {
        if (testMenuStep_ == 0) return;
        testMenuTime_ += dt;
        if (testMenuStep_ == 1) {
            engine::Debug::Log("Autoplay: the main menu's test-match button");
            EventAsync(GameSettingsEvent(
                GameSettingsEvent::Pairs{{GameSettingType::GameMode, ToInt(GameMode::TestMatch)}}));
            EventSync(UIEvent(1, "TestMatch", false));
            testMenuStep_ = 2;
            testMenuTime_ = 0.0;
            return;
        }
        // The screen asks for the saved match when it opens; give it a moment to answer.
        if (testMenuStep_ != 2 || testMenuTime_ < 1.0) return;
        testMenuStep_ = 0;
        if (!engine::GameObject::Find("TeamSelection")) {
            Fail("the test-match team screen did not open");
            return;
        }
        if (auto* offer = engine::GameObject::Find("TestMatchPopUP")) {
            for (auto* b : offer->GetComponentsInChildren<engine::Button>(false)) {
                if (b->gameObject()->name != "Continue") continue;
                EnsureEnergyForOneMatch();
                engine::Console::Note("Autoplay: the saved test match is continued");
                b->Press();
                return;
            }
        }
        StartNewMatch(GameMode::TestMatch);
    }

    // Leaves the nets as a player does: the HUD's pause button, the pause menu's "Quit" and yes
    // to its question; the run's line sums the session up.
    void LeaveNets(double dt) {
        if (leaveNetsIn_ < 0.0 || (leaveNetsIn_ -= dt) > 0.0) return;
        leaveNetsIn_ = -1.0;
        const auto& m = lastMatchData_;
        char overs[32];
        std::snprintf(overs, sizeof overs, "%.1f", static_cast<double>(m.oversBowled));
        S().result = "net practice over after " + std::to_string(balls_) +
                     " balls: " + m.battingTeamName + " " + std::to_string(m.battingTeamScore) +
                     "/" + std::to_string(m.battingTeamWicketsFallenCount) + " (" + overs +
                     " ov); the session is left through the pause menu";
        matchOver_ = true;
        sceneTime_ = 0.0;
        engine::Debug::Log("Autoplay: the pause button, then the pause menu's Quit");
        EventSync(UIEvent(ToInt(GameScreenID::HUD), "Pause", false));
        EventSync(UIEvent(ToInt(GameScreenID::PauseMenu), "Quit", false));
    }

    void InMatch(double dt) {
        LeaveNets(dt);
        if (ContestRun::Wanted(S().options.mode)) ContestRun::InMatch();
        RunPending(dt);
        if (declineRevive_) DeclineRevive();
        // A hint that nobody answers (held for two seconds) is dismissed as its button would.
        if (TimeScaleStack::Holds(TimeScaleOwner::Tutorial)) {
            tutorialHeld_ += dt;
            if (tutorialHeld_ > 2.0) {
                engine::Debug::Log("Autoplay: a tutorial hint is dismissed");
                TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
                tutorialHeld_ = 0.0;
            }
        } else {
            tutorialHeld_ = 0.0;
        }
        if (swipeIn_ >= 0.0) {
            swipeIn_ -= swipeNow_ ? 1.0f : engine::Time::deltaTime;
            if (swipeIn_ < 0.0) {
                swipeNow_ = false;
                EventAsync(SwipeEvent(stroke_, {0.0f, 0.5f}, SwipeLength::Short, false));
            }
        }
        if (userBatting_) RunCalls(dt);
        if (!meter_.empty()) WatchMeter();
        if (tapIn_ >= 0.0f) {
            tapIn_ -= engine::Time::deltaTime;
            if (tapIn_ < 0.0f) {
                // A tap the controls ignore (a hint still to come) is repeated.
                tapIn_ = 0.5f;
                EventSync(TAPEvent());
            }
        }
        if (leaveAfter_ >= 0.0) {
            leaveAfter_ -= dt;
            if (leaveAfter_ < 0.0) {
                engine::Debug::Log("Autoplay: the result screen's main-menu button");
                EventSync(UIEvent(3, "MainMenu", false));
            }
        }
    }

    void Continue() { EventSync(UIInGameEvent()); }

    // The active object of that name, as GameObject::Find answers, kept from the last look-up
    // while it stays so.
    static engine::GameObject* Find(engine::Ref<engine::GameObject>& kept,
                                    const std::string& name) {
        if (auto* go = kept.get(); go && go->activeInHierarchy() && go->name == name) return go;
        auto* go = engine::GameObject::Find(name);
        kept = go;
        return go;
    }

    // Batting, the batsmen run when the run button lights up after a stroke, as a player
    // presses it: a moment to look, and at most three runs a ball.
    void RunCalls(double dt) {
        runLookIn_ -= dt;
        // Off the pad the batsmen stay: a leg bye is no run for a batsman who played no stroke.
        if (runLookIn_ > 0.0 || runsCalled_ >= 3 || !struck_) return;
        runLookIn_ = 0.25;
        auto* go = Find(runButton_, "RUN");
        if (!go || !go->activeInHierarchy()) return;
        auto* b = go->GetComponent<engine::Button>();
        if (!b || !b->IsInteractable()) return;
        ++runsCalled_;
        runLookIn_ = 0.6;
        b->Press();
    }

    void DeclineRevive() {
        auto* cancel = engine::GameObject::Find("reviveCancel");
        if (!cancel) {
            declineRevive_ = false;
            Continue();
            return;
        }
        auto* b = cancel->GetComponent<engine::Button>();
        if (!b || !b->IsInteractable()) return;  // the offer is still opening
        declineRevive_ = false;
        b->Press();
    }

    void OnLoadingCompleted(GameLoadingCompleted&) {
        if (sceneName_ == "Game" && StoreRun::Wanted(S().options.mode)) StoreRun::AtMatchStart();
        if (sceneName_ == "Game") {
            matchLoaded_ = true;
            sinceBall_ = 0.0;
        }
    }

    void OnStateEvent(InGameStateEvent& e) {
        if (e.operation != StateOperation::Enter) return;
        lastState_ = e.stateType;
        showTime_ = 0.0;
        ++serial_;
        lastSubState_ = 0;
        if (e.stateType == InGameStateType::Toss) {
            // Begin: the toss screen's first press starts the coin.
            Answer([this] { AnswerToss(); });
        } else if (e.stateType == InGameStateType::PostMatchScene && !matchOver_) {
            matchOver_ = true;
            sceneTime_ = 0.0;  // the result screen has its own time to answer
            leaveAfter_ = 2.0;
            sceneTime_ = 0.0;  // the scene's stall clock now runs for leaving it
        }
    }

    void AnswerToss() {
        UIInGameEvent e;
        e.AddParamter("IsBattingChoosen", engine::Random::Range(0, 2) == 1);
        EventSync(std::move(e));
    }

    void OnSubState(FSMSubStateEvent& e) {
        const auto main = static_cast<InGameStateType>(e.mainState);
        lastSubState_ = e.subState;
        ++serial_;
        if (main == InGameStateType::GamePlay) ReseedAtOverStart(e.subState);
        switch (main) {
            case InGameStateType::Toss:
                if (e.subState < 5) Answer([this] { AnswerToss(); });
                break;
            case InGameStateType::GamePlay:
                OnDeliveryStep(static_cast<GamePlayStateType>(e.subState));
                break;
            case InGameStateType::ProcessBallData:
                // The revive offer after the user's wicket: declined on its screen, which answers
                // and resumes the match (answered directly when the canvas has no such screen).
                if (e.subState == 0) declineRevive_ = true;
                break;
            case InGameStateType::UI:
                // Match summary, innings summary, batsman and bowler choice: go on with the
                // defaults.
                if (e.subState == 2)
                    Answer([this] {
                        AnswerFollowOn();
                        EventSync(StartNextSession());
                        Continue();
                    });
                else
                    Answer([this] { Continue(); });
                break;
            default:
                break;
        }
    }

    // A prompt is answered when the step still waits for it a moment later: a screen that
    // moves the step on by itself (an animation, a count-down) is left to do so.
    // The online match's connection questions: reconnect, and wait for a silent opponent, but
    // not for ever: the third time without a ball in between the match is ended.
    void OnPopUp(UIPopUP::UIPopUPEvent& e) {
        if (leavingNets_ && e.title == "QUIT" && e.yesEvent) {
            engine::Debug::Log("Autoplay: answers \"QUIT\" with yes");
            connectionAnswer_ = e.yesEvent;
            connectionAnswerIn_ = 0.5;
            return;
        }
        // The server lost the match: the notice's button leaves to the menu, where the run
        // reports its coins (the bet given back) and ends.
        if (e.title == "CONNECTION LOST" && e.message.rfind("THE MATCH WAS LOST", 0) == 0 &&
            e.cancelEvent && !matchOver_) {
            engine::Debug::Log("Autoplay: answers \"" + e.message + "\"");
            S().result = "the match was lost on the server after " + std::to_string(balls_) +
                         " balls; the bet is returned";
            matchOver_ = true;
            connectionAnswer_ = e.cancelEvent;
            connectionAnswerIn_ = 1.0;
            return;
        }
        if ((e.title == "Your Connection is Lost" || e.title == "OPPONENT NOT RESPONDING") &&
            e.yesEvent) {
            const bool giveUp =
                e.title == "OPPONENT NOT RESPONDING" && ++silentWaits_ >= kSilentWaits && e.noEvent;
            engine::Debug::Log("Autoplay: answers \"" + e.title + "\" with " +
                               (giveUp ? "no" : "yes"));
            connectionAnswer_ = giveUp ? e.noEvent : e.yesEvent;
            connectionAnswerIn_ = 1.0;
        }
    }
    void AnswerConnectionQuestion(double dt) {
        if (!connectionAnswer_ || (connectionAnswerIn_ -= dt) > 0.0) return;
        auto action = std::move(connectionAnswer_);
        connectionAnswer_ = nullptr;
        action();
    }
    void Answer(std::function<void()> action) {
        pending_ = std::move(action);
        pendingSerial_ = serial_;
        pendingIn_ = kAnswerDelay;
    }
    void RunPending(double dt) {
        if (!pending_) return;
        if (pendingSerial_ != serial_) {
            pending_ = nullptr;
            return;
        }
        pendingIn_ -= dt;
        if (pendingIn_ > 0.0) return;
        auto action = std::move(pending_);
        pending_ = nullptr;
        action();
    }

    void OnDeliveryStep(GamePlayStateType step) {
        tapIn_ = -1.0f;
        switch (step) {
            case GamePlayStateType::MarkerPlacement:
                if (!userBatting_) {
                    // As a bowler plans: mostly a good length just outside the off stump,
                    // where the batsman must play or leave; now and then a full ball at the
                    // stumps. The line is measured where the ball reaches the stumps.
                    const bool atTheStumps = engine::Random::Range(0, 100) < kFullBallPercent;
                    const float off = atTheStumps ? engine::Random::Range(0.0f, kOffStump)
                                                  : engine::Random::Range(kOffStump, kWidestLine);
                    const float line = strikerLeftHanded_ ? off : -off;
                    const float z = atTheStumps
                                        ? engine::Random::Range(kFullLength, kFullestLength)
                                        : engine::Random::Range(kShortestLength, kGoodLength);
                    float x = hasRelease_ ? Bowling_System::MarkerXForLine(
                                                line, z, release_, Bowling_System::kBattingStumpsZ)
                                          : line;
                    // A ball at the stumps from wide of the crease is pitched in line with
                    // them, not outside the leg stump (where it could never be leg before).
                    if (atTheStumps)
                        x = strikerLeftHanded_ ? std::max(x, -kOffStump) : std::min(x, kOffStump);
                    PitchMarkerPositionEvent m;
                    m.position = {x, 0.0f, z};
                    EventSync(std::move(m));
                }
                break;
            case GamePlayStateType::TapToContinue:
                // Bowling, the speed and then the swing meter run until a tap stops them: the
                // speed is stopped on a mark the bowler picks under the no-ball limit.
                if (userBatting_) {
                    EventSync(TAPEvent());
                } else {
                    Watch("SpeedOverlay", engine::Random::Range(kSlowestMark, kFastestMark));
                }
                break;
            case GamePlayStateType::SwingDirection:
                // The swing meter is stopped near its middle: the ball moves a little either
                // way and stays on the line it was aimed at.
                if (!userBatting_)
                    Watch("Swinger", engine::Random::Range(0.5f - kMostSwing, 0.5f + kMostSwing));
                break;
            case GamePlayStateType::BattingReady:
                if (userBatting_) {
                    // The swing starts the bat's hit moment before the ball arrives: a lofted
                    // stroke is timed to it, others a shade early at times.
                    const bool loft = ChooseStroke();
                    float lead = loft ? kSwingLead : engine::Random::Range(kSwingLead, 0.27f);
                    if (S().options.timingSpread > 0.0f)
                        lead += S().options.timingSpread * Normal();
                    swipeIn_ = std::max(0.0f, timeToReach_ - lead);
                }
                break;
            default:
                break;
        }
    }

    // A side that leads by the margin makes the other follow on.
    void OnFollowOnOffer(CanShowFollowOnEvent& e) {
        followOnOffered_ = e.canShowFollowOnOptions;
        if (!e.canShowFollowOnOptions)
            engine::Debug::Log(std::string("Autoplay: the computer's side ") +
                               (e.decisionChoosenByAI ? "enforces" : "does not enforce") +
                               " the follow-on");
    }
    void AnswerFollowOn() {
        if (!followOnOffered_) return;
        followOnOffered_ = false;
        engine::Debug::Log("Autoplay: the follow-on is enforced");
        EventSync(ImposeFollowOnDecisionEvent(true));
    }

    // ---- Seeded runs: every over starts from the seed and the match position -------------

    void OnOverCompleted(OverCompletedEvent&) {
        // A net session has no end of its own: after the run's overs the player leaves it.
        if (AutoPlayModeFromName(S().options.mode) == ToInt(GameMode::NetPractice) &&
            ++oversDone_ >= S().options.overs && !leavingNets_) {
            leavingNets_ = true;
            leaveNetsIn_ = 1.0;
        }
        overStarts_ = true;
        // The next over's bowler releases from his own hand: aim it as a resumed over would.
        hasRelease_ = false;
    }
    // An over's numbers start with its first delivery's opening step, before the computer draws
    // its marker (and again when an innings or session starts); the marker step, once the score
    // is announced, logs where the over stands.
    void ReseedAtOverStart(int subState) {
        if (subState == ToInt(GamePlayStateType::None) && overStarts_) {
            ReseedForOver();
            deliverySeeded_ = true;
        }
        if (subState != ToInt(GamePlayStateType::MarkerPlacement)) return;
        if (overStarts_) {
            // Still pending here only when the innings started after its first delivery's
            // opening step (a resumed over): the session start has just reseeded. When the
            // computer bowls it has already drawn its marker on this step from that seed, so a
            // second reseed would repeat its numbers for the rest of the delivery.
            if (userBatting_) {
                overStarts_ = false;
            } else {
                ReseedForOver();
                deliverySeeded_ = true;
            }
        }
        if (logOverStart_) LogOverStart();
    }
    struct OverPosition {
        int day = -1, innings = -1, oversLeftToday = -1;
    };
    // The test match's day and overs left today (the innings engine's own over count starts
    // again with every session); -1 outside a test match.
    static OverPosition TestPosition() {
        OverPosition p;
        EventAsync(TestMatchInfoEvent([&](TestMatchDayType d, int i, int left) {
            p.day = static_cast<int>(d);
            p.innings = i;
            p.oversLeftToday = left;
        }));
        return p;
    }
    void LogOverStart() {
        logOverStart_ = false;
        const auto p = TestPosition();
        if (p.day < 0) return;
        engine::Debug::Log("Autoplay: over starts: day " + std::to_string(p.day + 1) +
                           ", innings " + std::to_string(p.innings + 1) + ", overs left today " +
                           std::to_string(p.oversLeftToday) + ", score " +
                           std::to_string(lastMatchData_.battingTeamScore) + "/" +
                           std::to_string(lastMatchData_.battingTeamWicketsFallenCount));
    }
    void ReseedForOver() {
        overStarts_ = false;
        logOverStart_ = true;
        if (!S().options.seed) return;
        // A test match's over is named by its day, innings and overs left that day, all read
        // back from the saved match before the innings restarts; other matches' by the score.
        const auto p = TestPosition();
        std::vector<int> key{p.day, p.innings, p.oversLeftToday};
        if (p.day < 0)
            key = {static_cast<int>(lastMatchData_.oversBowled * 10.0f + 0.5f),
                   lastMatchData_.battingTeamScore, lastMatchData_.battingTeamWicketsFallenCount,
                   userBatting_ ? 1 : 0};
        // A tournament's fixtures share their positions: the sides tell them apart.
        const bool fixture = AutoPlayModeFromName(S().options.mode) == ToInt(GameMode::Tournament);
        engine::Random::InitState(fixture ? OverSeed(*S().options.seed, key,
                                                     lastMatchData_.battingTeamName,
                                                     lastMatchData_.bowlingTeamName)
                                          : OverSeed(*S().options.seed, key));
    }

    void OnSessionStarted(OnTeamSessionStartedEvent& e) {
        if (e.matchData) lastMatchData_ = *e.matchData;
        userBatting_ = e.isUserTeamBatting;
        // An innings or session starting draws as a resumed one: from the over's seed, and
        // again at its first delivery's step, whatever ran between (the break screens of an
        // innings change, or a new scene's set-up). A resumed session may announce itself
        // only after its first delivery has opened from the over's seed and the computer has
        // drawn on: that delivery goes on as it started.
        if (!deliverySeeded_) {
            ReseedForOver();
            overStarts_ = true;
        }
        ReadStriker(e);
        hasRelease_ = false;
        engine::Console::Note(std::string("Autoplay: an innings starts; the user's side ") +
                              (userBatting_ ? "bats" : "bowls"));
    }
    void OnBattingParams(BattingParamSetEvent& e) {
        timeToReach_ = e.timeToReachPlayer;
        contact_ = e.contactPoint;
    }

    // ---- The user's strokes and deliveries, as a player makes them -------------------------

    // The batsman looks where the ball will meet him and plays a stroke that reaches it, in a
    // direction the stroke can take (the strokes of the batting system and its swipe table);
    // a ball that only a defensive push reaches is pushed. A ball that an attacking stroke
    // reaches is lofted now and then. True when the stroke is lofted.
    bool ChooseStroke() {
        LoadStrokeData();
        stroke_ = SwipeDirection::Up;
        bool loft = false;
        if (const auto* t = striker_.get(); t && reach_ && miss_) {
            const float x0 = t->position().x, scale = t->localScale().x;
            const BattingStyle style =
                strikerLeftHanded_ ? BattingStyle::LeftHand : BattingStyle::RightHand;
            BatHitEvent probe;
            auto reaches = [&](BattingAnimation a) {
                const auto i = static_cast<size_t>(ToInt(a));
                if (i >= reach_->animationData.size()) return false;
                const Animdata& d = reach_->animationData[i];
                const float side = strikerLeftHanded_ ? -scale : scale;
                return Animdata::isInLimit(contact_.y, scale * d.ballMinY, scale * d.ballMaxY) &&
                       Animdata::isInLimit(contact_.x, x0 + side * d.ballMinDistanceX,
                                           x0 + side * d.ballMaxDistanceX);
            };
            std::vector<SwipeDirection> attacking;
            for (SwipeDirection d :
                 {SwipeDirection::Down, SwipeDirection::DownLeft, SwipeDirection::DownRight,
                  SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::UpRight,
                  SwipeDirection::Upleft}) {
                if (!miss_->Reaches(contact_, x0, style, d, probe)) continue;
                for (BattingAnimation a : StrokesFor(d, strikerLeftHanded_))
                    if (reaches(a)) {
                        attacking.push_back(d);
                        break;
                    }
            }
            if (!attacking.empty()) {
                stroke_ = attacking[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int32_t>(attacking.size())))];
                // A bad ball goes over the top: one pitched up (it meets the bat low) or a
                // long hop (it sits up high); a good length is kept on the ground.
                loft = contact_.y < kPitchedUpHeight || contact_.y > kLongHopHeight;
            }
        }
        EventSync(InGameSettingsEvent(
            InGameSettingsEvent::Pairs{{InGameSettingType::ShotType, loft ? 1 : 0}}));
        return loft;
    }
    void LoadStrokeData() {
        if (reach_ && miss_) return;
        using Load = GameEvents::Data::AssetInfo::LoadScriptableObjectEvent;
        EventAsync(Load(BatAnimationValidator::kBundle, BatAnimationValidator::kPath,
                        [this](std::shared_ptr<engine::DataAsset> a) {
                            reach_ = std::dynamic_pointer_cast<BatAnimationValidator>(a);
                        }));
        EventAsync(Load(SwipeDirectionMiss::kBundle, SwipeDirectionMiss::kPath,
                        [this](std::shared_ptr<engine::DataAsset> a) {
                            miss_ = std::dynamic_pointer_cast<SwipeDirectionMiss>(a);
                        }));
    }
    // The bowler watches a meter (the speed bar, then the swing meter) and taps on his mark (a
    // tap reaches the controls on the next frame, when the meter has moved on by one frame's
    // step at most).
    void Watch(const char* meter, float mark) {
        meter_ = meter;
        mark_ = mark;
        lastFill_ = -1.0f;
        watchedFor_ = 0.0f;
    }
    void WatchMeter() {
        auto* bar = Find(meterObject_, meter_);
        auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr;
        watchedFor_ += engine::Time::unscaledDeltaTime;
        if (!image || !bar->activeInHierarchy()) {
            // The meter is not up yet (a fresh scene shows it a frame later than a running
            // one): wait for it, and tap blind only when it never comes.
            if (watchedFor_ < kLongestWatch) return;
            TapOnMark();
            return;
        }
        // A coarse frame step can carry the meter over the mark's window: a meter passing the
        // mark either way is stopped there too, and one never caught after a few seconds.
        const float fill = image->fillAmount();
        const bool inWindow = fill >= mark_ && fill <= mark_ + 0.05f;
        const bool passed = lastFill_ >= 0.0f && (lastFill_ - mark_) * (fill - mark_) < 0.0f;
        lastFill_ = fill;
        if (!inWindow && !passed && watchedFor_ < kLongestWatch) return;
        TapOnMark();
    }
    void TapOnMark() {
        meter_.clear();
        EventSync(TAPEvent());
        // A tap the controls ignore (a hint still to come) is repeated.
        tapIn_ = 0.5f;
    }
    void OnBallCompleted(BallCompleted& e) {
        deliverySeeded_ = false;
        sinceBall_ = 0.0;
        swipeIn_ = -1.0;
        ++balls_;
        silentWaits_ = 0;
        runsCalled_ = 0;
        meter_.clear();
        const bool struck = struck_;
        struck_ = false;
        // Each ball looks for the run button from its own start, as a resumed over's first does.
        runLookIn_ = 0.0;
        if (const auto& b = e.Balldata()) {
            std::ostringstream line;
            line << "Autoplay: ball " << balls_ << ": " << ToString(b->ballType) << ", "
                 << b->scoreInfo.playerScored << " off the bat";
            const auto& v = b->batHitBallInfo.velocity;
            // Where the stroke went, and how: a push (an up swipe), along the ground or lofted. A
            // ball given out LBW met the pad, whatever the swing touched.
            const bool met = struck && b->wicketInfo.wicketType != WicketType::LBW;
            if (met && (v.x != 0.0f || v.z != 0.0f))
                line << " (" << StrokeSector(v.x, v.z, strikerLeftHanded_) << ", "
                     << (struckWith_ == SwipeDirection::Up ? "pushed"
                         : strokeType_ == ShotType::LOFT   ? "lofted"
                                                           : "along the ground")
                     << ")";
            else if (!met && b->ballType != BallType::Wide)
                line << " (not hit)";  // missed, left alone or struck on the pad
            line << ", " << b->scoreInfo.extrasScored << " extras";
            const char* byes = b->scoreInfo.byesType == ByesType::LegBye ? "leg byes" : "byes";
            if (b->ballType == BallType::Wide)
                line << " (wides)";
            else if (b->ballType != BallType::Valid)
                line << (ByeRuns(*b) > 0 ? std::string(" (no-ball and ") + byes + ")"
                                         : std::string(" (no-ball)"));
            else if (ByeRuns(*b) > 0)
                line << " (" << byes << ")";
            if (b->wicketInfo.wicketType != WicketType::None)
                line << ", out " << ToString(b->wicketInfo.wicketType);
            engine::Console::Note(line.str());
        }
    }

    // A test match's innings, as its record keeps them; a match out of time leaves its last
    // innings open, shown with its score so far.
    std::string TestInnings(bool outOfTime) const {
        std::vector<std::string> parts;
        std::string previous;
        EventAsync(GetTestMatchInningsDataEvent([&](std::vector<TestMatchInningsData>* innings) {
            if (!innings) return;
            for (const auto& i : *innings) {
                if (i.battingTeamIndex == 0) {
                    parts.push_back("-");
                    continue;
                }
                parts.push_back(std::to_string(i.score) + "/" + std::to_string(i.wickets));
                previous = parts.back();
            }
        }));
        const auto& m = lastMatchData_;
        const std::string open = std::to_string(m.battingTeamScore) + "/" +
                                 std::to_string(m.battingTeamWicketsFallenCount);
        if (outOfTime && m.oversBowled > 0.0f && open != previous)
            for (auto& p : parts)
                if (p == "-") {
                    p = open + " (not finished)";
                    break;
                }
        std::string line;
        for (const auto& p : parts) line += (line.empty() ? "" : ", ") + p;
        if (!line.empty()) engine::Console::Note("Autoplay: test innings: " + line);
        return line;
    }

    void OnMatchCompleted(MatchCompletedEvent& e) {
        auto r = std::dynamic_pointer_cast<CricketMatchCompleted>(e.matchCompletedData);
        const std::string innings = TestInnings(r && r->margin.kind == MatchMargin::Kind::Drawn);
        if (r && r->winningTeam && r->loosingTeam && ContestRun::Wanted(S().options.mode))
            ContestRun::OnMatchOver(
                r->isUserWon, (r->isUserWon ? r->winningTeam : r->loosingTeam)->totalRunsScored());
        if (!r || !r->winningTeam || !r->loosingTeam) {
            S().result = "match over after " + std::to_string(balls_) + " balls";
            return;
        }
        std::ostringstream line;
        line << "match over after " << balls_ << " balls: ";
        if (!innings.empty()) {
            // The sides' cards hold only the last innings: the one that batted in it.
            const auto& last = r->winningTeam->totalOversFaced() > r->loosingTeam->totalOversFaced()
                                   ? *r->winningTeam
                                   : *r->loosingTeam;
            line << "innings " << innings << "; last innings " << Score(last) << "; ";
        } else {
            line << Score(*r->winningTeam) << ", " << Score(*r->loosingTeam) << "; ";
        }
        line << MatchResultText(*r);
        if (!r->isDraw)
            line << (r->isUserWon ? " (the user's side)"
                     : MultiplayerRun::Wanted(S().options.mode) ||
                             FriendsRun::Wanted(S().options.mode)
                         ? " (the opponent's side)"
                         : " (the computer's side)");
        S().result = line.str();
    }

    std::unique_ptr<TournamentDriver> tournament_;
    std::string sceneName_;
    double sceneTime_ = 0.0, sinceBall_ = 0.0, showTime_ = 0.0, leaveAfter_ = -1.0;
    float swipeIn_ = -1.0f, timeToReach_ = 0.5f, tapIn_ = -1.0f;
    bool swipeNow_ = false;
    double tutorialHeld_ = 0.0;
    bool declineRevive_ = false, permissionAnswered_ = false, menuActed_ = false,
         matchLoaded_ = false, matchOver_ = false, userBatting_ = false, strikerLeftHanded_ = false,
         hasRelease_ = false;
    engine::Vector3 release_{0, 0, 0};
    engine::Vector3 contact_{0, 0, 0};
    engine::Ref<engine::Transform> striker_;
    SwipeDirection stroke_ = SwipeDirection::Up;
    bool struck_ = false;
    // The last stroke that met the ball, either side's.
    SwipeDirection struckWith_ = SwipeDirection::Up;
    ShotType strokeType_ = ShotType::GROUNDED;
    std::string meter_;  // the meter being watched, if any
    engine::Ref<engine::GameObject> meterObject_, runButton_;
    float mark_ = 0.7f;
    float lastFill_ = -1.0f, watchedFor_ = 0.0f;
    static constexpr float kLongestWatch = 5.0f;
    // The speed bar's marks a bowler aims at: brisk, and under the no-ball limit (0.88).
    static constexpr float kSlowestMark = 0.55f, kFastestMark = 0.8f;
    // How far from its middle (no swing) the bowler stops the swing meter.
    static constexpr float kMostSwing = 0.12f;
    // Heights at which a ball meets the striker that a batsman hits in the air: below the
    // first it was pitched up, above the second it is a long hop.
    static constexpr float kPitchedUpHeight = 0.78f, kLongHopHeight = 1.08f;
    // Seconds before the ball's arrival that a perfectly timed swing starts (the bat's hit
    // moment of the tuning data and a frame).
    static constexpr float kSwingLead = 0.215f;
    // The bowler's lines at the stumps, toward the striker's off side (a ball down the leg side
    // is called wide): the off stump's outer edge and a foot outside it; and his lengths (z
    // of the pitch point: the striker's stumps are at 10.06): a good length bounces to the
    // striker's thigh or waist, over the stumps; a full ball comes through at their height.
    static constexpr float kOffStump = 0.12f, kWidestLine = 0.32f;
    static constexpr float kShortestLength = 3.0f, kGoodLength = 5.0f;
    static constexpr float kFullLength = 5.6f, kFullestLength = 6.8f;
    static constexpr int kFullBallPercent = 30;
    std::shared_ptr<BatAnimationValidator> reach_;
    std::shared_ptr<SwipeDirectionMiss> miss_;
    int balls_ = 0, runsCalled_ = 0;
    int oversDone_ = 0;
    bool leavingNets_ = false;
    double leaveNetsIn_ = -1.0;
    double runLookIn_ = 0.0;
    int testMenuStep_ = 0;
    bool overStarts_ = true, logOverStart_ = false, followOnOffered_ = false;
    bool deliverySeeded_ = false;  // this delivery opened from its over's seed
    GameLogic::MatchData lastMatchData_;
    double testMenuTime_ = 0.0;
    static constexpr double kAnswerDelay = 3.0;
    std::function<void()> pending_;
    std::function<void()> connectionAnswer_;
    double connectionAnswerIn_ = 0.0;
    static constexpr int kSilentWaits = 3;
    int silentWaits_ = 0;
    int serial_ = 0, pendingSerial_ = 0;
    double pendingIn_ = 0.0;
    InGameStateType lastState_ = InGameStateType::None;
    int lastSubState_ = 0;
    std::unique_ptr<ChallengeAutoPlay> challenge_;
};

}  // namespace

std::string StrokeSector(float vx, float vz, bool leftHanded) {
    // Degrees from straight back past the bowler (-z), toward the striker's off side positive (a
    // right-hander's off side is -x).
    const float off = leftHanded ? vx : -vx;
    const float a = std::atan2(off, -vz) * 180.0f / 3.14159265f;
    const float m = std::fabs(a);
    static const char* const kOff[] = {"mid-off", "cover", "point", "third man"};
    static const char* const kLeg[] = {"mid-on", "mid-wicket", "square leg", "fine leg"};
    const int i = m < 30.0f ? 0 : m < 75.0f ? 1 : m < 120.0f ? 2 : 3;
    return a >= 0.0f ? kOff[i] : kLeg[i];
}

int32_t OverSeed(int32_t seed, const std::vector<int>& position, const std::string& sideA,
                 const std::string& sideB) {
    uint32_t h = static_cast<uint32_t>(seed);
    for (int v : position) h = (h ^ static_cast<uint32_t>(v)) * 16777619u + 0x9e3779b9u;
    if (sideA.empty() && sideB.empty()) return static_cast<int32_t>(h);
    // Each side's name hashed on its own and the two added: the order does not matter.
    auto name = [](const std::string& s) {
        uint32_t n = 2166136261u;
        for (unsigned char c : s) n = (n ^ c) * 16777619u;
        return n;
    };
    h = (h ^ (name(sideA) + name(sideB))) * 16777619u + 0x9e3779b9u;
    return static_cast<int32_t>(h);
}

int AutoPlayModeFromName(const std::string& name) {
    const std::string n = Lower(name);
    for (const auto& m : kModes)
        if (n == m.name) return ToInt(m.mode);
    return -1;
}

int AutoPlayDifficultyFromName(const std::string& name) {
    const std::string n = Lower(name);
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        if (n == Lower(std::string(ToString(d)))) return ToInt(d);
    return -1;
}

std::string AutoPlayModeNames() {
    std::string out;
    for (const auto& m : kModes) out += (out.empty() ? "" : ", ") + std::string(m.name);
    return out;
}

void AutoPlay::Start(const AutoPlayOptions& options) {
    auto& s = S();
    s = State{};
    s.options = options;
    // The store run plays one over a side.
    if (StoreRun::Wanted(options.mode)) s.options.overs = 1;
    StoreRun::Reset();
    ContestRun::Reset();
    MultiplayerRun::Reset();
    FriendsRun::Reset();
    FriendsRun::SetFriend(options.friendId);
    s.object = engine::GameObject::Create("AutoPlay");
    engine::DontDestroyOnLoad(s.object);
    s.player = s.object->AddComponent<AutoPlayer>();
}

bool AutoPlay::Running() { return S().player != nullptr; }
bool AutoPlay::Finished() { return S().finished; }
const std::string& AutoPlay::Failure() { return S().failure; }
const std::string& AutoPlay::ResultLine() { return S().result; }

void AutoPlay::Stop() {
    auto& s = S();
    if (s.object) engine::World::Instance().DestroyImmediate(s.object);
    s.object = nullptr;
    s.player = nullptr;
}

}  // namespace cricket::app
