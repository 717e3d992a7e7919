#include "app/autoplay/AutoPlay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>

#include "app/autoplay/AutoPlayContest.h"
#include "app/autoplay/AutoPlayFriends.h"
#include "app/autoplay/AutoPlayMultiplayer.h"
#include "app/autoplay/AutoPlaySocial.h"
#include "app/autoplay/AutoPlayStore.h"
#include "app/autoplay/AutoPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchResult.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/states/InGameSettings.h"

namespace cricket::app {

namespace autoplay {

namespace {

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

// The side of "12/3 (2.0 ov)".
std::string Score(const TeamSessionInfo& t) {
    char overs[32];
    std::snprintf(overs, sizeof overs, "%.1f", static_cast<double>(t.totalOversFaced()));
    return t.teamName() + " " + std::to_string(t.totalRunsScored()) + "/" +
           std::to_string(t.totalWicketsFallen()) + " (" + overs + " ov)";
}

}  // namespace

State& S() {
    static State s;
    return s;
}

void AutoPlayer::Update() {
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

// The scene's handler drops every listener when its scene goes: they are made again on
// the first frame without them.
void AutoPlayer::Subscribe() {
    auto& bus = EventManager::Instance();
    if (!bus.HasListener(this, &AutoPlayer::OnStateEvent)) Listen(bus);
    if (challenge_) challenge_->Subscribe();
}

void AutoPlayer::Listen(EventManager& bus) {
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

void AutoPlayer::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    ReadStriker(e);
    if (e.matchData) lastMatchData_ = *e.matchData;
}

void AutoPlayer::ReadStriker(const MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData && e.matchData->activeBatsmanInfo && e.matchData->activeBatsmanInfo->playerData)
        strikerLeftHanded_ =
            e.matchData->activeBatsmanInfo->playerData->GetBattingStyle() == BattingStyle::LeftHand;
}

// A tutorial hint holds the game until its button is pressed.
void AutoPlayer::OnBattingTutorial(BattingTutorialStateEvent& e) {
    switch (e.state) {
        case BattingTutorialState::SHOW_BATSMAN_POSITION_HINT:
            EventSync(BattingTutorialStateEvent(
                BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED));
            break;
        case BattingTutorialState::SHOW_LOFT_HINT:
            EventSync(
                InGameSettingsEvent(InGameSettingsEvent::Pairs{{InGameSettingType::ShotType, 0}}));
            break;
        case BattingTutorialState::SHOW_TIMING_HINT:
            swipeIn_ = 0.0f;
            swipeNow_ = true;
            break;
        default:
            break;
    }
}

void AutoPlayer::OnBowlingTutorial(BowlingTutorialStateEvent& e) {
    const int s = ToInt(e.state);
    // Every "show" step of the bowling hints is answered by its "clicked" step.
    const std::string name(ToString(e.state));
    if (name.rfind("SHOW_", 0) == 0)
        EventSync(BowlingTutorialStateEvent(static_cast<BowlingTutorialState>(s + 1)));
}

void AutoPlayer::Fail(const std::string& why) {
    if (!S().failure.empty()) return;
    {
        // Where the field stands, for the failure report.
        for (const char* n : {"Bowler", "Batsman", "Ball"}) {
            auto* go = engine::GameObject::Find(n);
            if (!go) continue;
            const auto p = go->transform()->position();
            std::string line = std::string("Autoplay: ") + n + " at " + std::to_string(p.x) + "," +
                               std::to_string(p.y) + "," + std::to_string(p.z) + " active " +
                               std::to_string(go->activeInHierarchy());
            if (auto* a = go->GetComponent<engine::Animator>())
                line += " state " + std::to_string(a->GetInteger("PlayerState")) + " t " +
                        std::to_string(a->GetCurrentAnimatorStateInfo(0).normalizedTime) + " len " +
                        std::to_string(a->GetCurrentAnimatorStateInfo(0).length);
            engine::Debug::Log(line);
        }
        std::string owners;
        for (auto o : {TimeScaleOwner::Pause, TimeScaleOwner::Toss, TimeScaleOwner::Tutorial,
                       TimeScaleOwner::SlowMotion, TimeScaleOwner::CatchGame, TimeScaleOwner::Quit,
                       TimeScaleOwner::WaitForPeer})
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
bool AutoPlayer::IsShow(InGameStateType s) {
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
void AutoPlayer::Watch(double dt) {
    if (sceneName_ == "Game" && matchLoaded_ && !matchOver_ && IsShow(lastState_)) {
        showTime_ += dt;
        if (showTime_ > S().options.sceneStallSeconds)
            Fail("the match stalled: the " + std::string(ToString(lastState_)) + " state ran for " +
                 std::to_string(static_cast<int>(S().options.sceneStallSeconds)) +
                 " s of game time");
    } else if (sceneName_ == "Game" && matchLoaded_ && !matchOver_) {
        sinceBall_ += dt;
        if (sinceBall_ > S().options.ballStallSeconds)
            Fail("the match stalled: no ball completed for " +
                 std::to_string(static_cast<int>(S().options.ballStallSeconds)) +
                 " s of game time (last state " + std::string(ToString(lastState_)) + ", step " +
                 std::to_string(lastSubState_) + ")");
    } else if (!sceneName_.empty() && sceneTime_ > S().options.sceneStallSeconds &&
               // The contest run waits on the server in wall time, the friends run on the
               // other player; both have limits of their own.
               !(sceneName_ == "Menu" &&
                 (ContestRun::Wanted(S().options.mode) || FriendsRun::Wanted(S().options.mode)))) {
        Fail("stuck in the \"" + sceneName_ + "\" scene for " +
             std::to_string(static_cast<int>(S().options.sceneStallSeconds)) + " s of game time");
    }
}

// The first launch asks for a permission: press its OK.
void AutoPlayer::AnswerPermissionPopup() {
    if (permissionAnswered_ || sceneTime_ < 0.5) return;
    for (auto* b : engine::FindObjectsOfType<engine::Button>(false)) {
        if (b->gameObject()->name != "okBtn") continue;
        engine::Debug::Log("Autoplay: the permission pop-up is answered with OK");
        permissionAnswered_ = true;
        b->Press();
        return;
    }
}

void AutoPlayer::AtMenu() {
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
void AutoPlayer::AtTournamentMenu(double dt) {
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

// The player has been through the first-match hints before: they would hold every ball of
// the run out of the score.
void AutoPlayer::MarkTutorialsDone() {
    for (const char* key : {"BattingTutorialCompleted", "BowlingTutorialCompleted"})
        if (SaveManager::GetString(key, "") != "true") SaveManager::SetString(key, "true");
}

// Continuing costs one energy point, which regenerates over real minutes; the player of a
// run that was stopped and started again has waited for it.
void AutoPlayer::EnsureEnergyForOneMatch() {
    float energy = -1.0f;
    EventAsync(Energy::GetTimeToRegen([&](float left, double) { energy = left; }));
    if (energy < 0.0f || energy >= 1.0f) return;
    engine::Debug::Log("Autoplay: no energy left; the player waits for one point");
    EventAsync(UpdateEnergyEvent(1));
}

void AutoPlayer::InMatch(double dt) {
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

void AutoPlayer::Continue() { EventSync(UIInGameEvent()); }

// The active object of that name, as GameObject::Find answers, kept from the last look-up
// while it stays so.
engine::GameObject* AutoPlayer::Find(engine::Ref<engine::GameObject>& kept,
                                     const std::string& name) {
    if (auto* go = kept.get(); go && go->activeInHierarchy() && go->name == name) return go;
    auto* go = engine::GameObject::Find(name);
    kept = go;
    return go;
}

void AutoPlayer::DeclineRevive() {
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

void AutoPlayer::OnLoadingCompleted(GameLoadingCompleted&) {
    if (sceneName_ == "Game" && StoreRun::Wanted(S().options.mode)) StoreRun::AtMatchStart();
    if (sceneName_ == "Game") {
        matchLoaded_ = true;
        sinceBall_ = 0.0;
    }
}

void AutoPlayer::OnStateEvent(InGameStateEvent& e) {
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

void AutoPlayer::AnswerToss() {
    UIInGameEvent e;
    e.AddParamter("IsBattingChoosen", engine::Random::Range(0, 2) == 1);
    EventSync(std::move(e));
}

void AutoPlayer::OnSubState(FSMSubStateEvent& e) {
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
void AutoPlayer::OnPopUp(UIPopUP::UIPopUPEvent& e) {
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
        engine::Debug::Log("Autoplay: answers \"" + e.title + "\" with " + (giveUp ? "no" : "yes"));
        connectionAnswer_ = giveUp ? e.noEvent : e.yesEvent;
        connectionAnswerIn_ = 1.0;
    }
}

void AutoPlayer::AnswerConnectionQuestion(double dt) {
    if (!connectionAnswer_ || (connectionAnswerIn_ -= dt) > 0.0) return;
    auto action = std::move(connectionAnswer_);
    connectionAnswer_ = nullptr;
    action();
}

void AutoPlayer::Answer(std::function<void()> action) {
    pending_ = std::move(action);
    pendingSerial_ = serial_;
    pendingIn_ = kAnswerDelay;
}

void AutoPlayer::RunPending(double dt) {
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

void AutoPlayer::OnSessionStarted(OnTeamSessionStartedEvent& e) {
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

void AutoPlayer::OnBallCompleted(BallCompleted& e) {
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

void AutoPlayer::OnMatchCompleted(MatchCompletedEvent& e) {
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
                 : MultiplayerRun::Wanted(S().options.mode) || FriendsRun::Wanted(S().options.mode)
                     ? " (the opponent's side)"
                     : " (the computer's side)");
    S().result = line.str();
}

}  // namespace autoplay

using namespace autoplay;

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
