#pragma once
// The autoplayer, the component that plays the user's side, shared by the autoplay's files:
// AutoPlay.cpp walks the scenes, the menus and the prompts and writes the per-ball and result
// lines; AutoPlayLimitedOvers.cpp starts a match of overs from the menu and plays the user's
// side of every delivery (strokes, bowling, runs, the seeded overs); AutoPlayTestMatch.cpp adds
// what a test match asks (its team screen and saved match, the follow-on, its days and
// innings). Every mode's match is played on the field by the same code.
#include <functional>
#include <memory>
#include <string>

#include "app/autoplay/AutoPlay.h"
#include "app/autoplay/AutoPlayCareer.h"
#include "app/autoplay/AutoPlayTournament.h"
#include "engine/scene/GameObject.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/simulation/Batting_System.h"
#include "game/simulation/SwipeDirectionMiss.h"

namespace cricket::app::autoplay {

// The autoplay's files name the game's events unqualified.
using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameEvents::UI::InGame::UIInGameEvent;

class AutoPlayer;

// One autoplay run: its options, the driver and how the run ended.
struct State {
    AutoPlayOptions options;
    AutoPlayer* player = nullptr;
    engine::GameObject* object = nullptr;
    bool finished = false;
    std::string failure;
    std::string result;
};
// The run under way, for the autoplayer and the public calls.
State& S();

class AutoPlayer : public engine::Component {
public:
    void Update() override;

private:
    // The walk: scenes, menus, prompts, the per-ball and result lines (AutoPlay.cpp).
    void Subscribe();
    void Listen(EventManager& bus);
    void OnMatchData(MatchDataAfterBallCompleteEvent& e);
    void ReadStriker(const MatchDataAfterBallCompleteEvent& e);
    void OnBattingTutorial(BattingTutorialStateEvent& e);
    void OnBowlingTutorial(BowlingTutorialStateEvent& e);
    void Fail(const std::string& why);
    static bool IsShow(InGameStateType s);
    void Watch(double dt);
    void AnswerPermissionPopup();
    void AtMenu();
    void AtTournamentMenu(double dt);
    static void MarkTutorialsDone();
    static void EnsureEnergyForOneMatch();
    void InMatch(double dt);
    void Continue();
    static engine::GameObject* Find(engine::Ref<engine::GameObject>& kept, const std::string& name);
    void DeclineRevive();
    void OnLoadingCompleted(GameLoadingCompleted&);
    void OnStateEvent(InGameStateEvent& e);
    void AnswerToss();
    void OnSubState(FSMSubStateEvent& e);
    void OnPopUp(UIPopUP::UIPopUPEvent& e);
    void AnswerConnectionQuestion(double dt);
    void Answer(std::function<void()> action);
    void RunPending(double dt);
    void OnSessionStarted(OnTeamSessionStartedEvent& e);
    void OnBallCompleted(BallCompleted& e);
    void OnMatchCompleted(MatchCompletedEvent& e);

    // A match of overs and the user's deliveries (AutoPlayLimitedOvers.cpp).
    void OnStriker(BatsmanTransformEvent& e);
    void OnBatHit(BatHitEvent& e);
    static float Normal();
    void OnRelease(Ball::BallReleaseEvent& e);
    void StartNewMatch(GameMode mode);
    static bool TakeMatchEnergy(GameMode mode);
    void LeaveNets(double dt);
    void RunCalls(double dt);
    void OnDeliveryStep(GamePlayStateType step);
    void OnOverCompleted(OverCompletedEvent&);
    void ReseedAtOverStart(int subState);
    void ReseedForOver();
    void OnBattingParams(BattingParamSetEvent& e);
    bool ChooseStroke();
    void LoadStrokeData();
    void Watch(const char* meter, float mark);
    void WatchMeter();
    void TapOnMark();

    // A test match (AutoPlayTestMatch.cpp).
    struct OverPosition {
        int day = -1, innings = -1, oversLeftToday = -1;
    };
    void AtTestMatchMenu(double dt);
    void OnFollowOnOffer(CanShowFollowOnEvent& e);
    void AnswerFollowOn();
    static OverPosition TestPosition();
    void LogOverStart();
    std::string TestInnings(bool outOfTime) const;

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

}  // namespace cricket::app::autoplay
