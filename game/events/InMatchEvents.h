/*
 * Defines event objects that carry data in two directions: notifications bring values or shared
 * records to listeners, while queries carry a std::function through which a listener hands its
 * answer back to the raiser. The types hold little logic; most constructors just move arguments
 * into public fields, and fields they do not set keep the initial values written beside them, so a
 * raiser can also fill an event by hand. Copying an event copies its pointers, not the records
 * behind them, so holders of copies see each other's changes to a record.
 */
#pragma once
// In-match flow: state changes with their staging commands, the stages of a delivery, innings
// and match boundaries, test-match decisions, innings played automatically, saving and
// resuming, contests and the statistics-screen queries.
//
// Records owned by the match engine and the field are carried by shared pointer (a listener
// copies what it keeps); lists answered to a callback are passed by pointer, valid during the
// callback. Types of higher layers are declared here and defined by their owners.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/base/UIDataPair.h"

namespace cricket {

// Incomplete types are enough here because the events hold them through shared_ptr, name them in
// callback signatures or point to a vector of them. Code that reads such a record needs the full
// definition, and a member held by value would need it in this header.
class BallData;
class MiniBallData;
struct BatsmanBallData;
class BatsmanInfo;
class TeamSessionInfo;
class OverEconomyData;
class GameCompletedBase;
class GroundData;
class DefaultUtils;
class IGameCommand;
class PlayerData;
class TeamFlagData;
class TeamJerseyData;
// Defined with the test-match data, which names them TestMatchData::DayType,
// TestMatchData::InningsBreakType and TestMatchData::TestMatchInningsData.
enum class TestMatchDayType : int;
// The fixed underlying type makes the enum complete without its enumerators, so callbacks can take
// it by value and an event can hold a TestMatchDayType member. The definition has to use the same
// underlying type, int.
enum class TestMatchInningsBreakType : int;
class TestMatchInningsData;
class ContestConstants;
namespace Challenges {
class CricketChallenge;
}
namespace GameLogic {
class MatchData;
class BallProperties;
class BatProperties;
}  // namespace GameLogic

namespace GameEvents {

using GameEvent = EventManager::GameEvent;

// ---- In-match state machine -----------------------------------------------------------------

// The staging commands of one state, one list per command kind (camera commands at 2).
using GameCommandLists = std::array<std::vector<std::shared_ptr<IGameCommand>>, 5>;

// One event type serves different operations, so a listener has to check operation as well as
// stateType before it acts on the commands. A copy of the event refers to the same command
// objects.
class InGameStateEvent : public GameEvent {
public:
    InGameStateType stateType = InGameStateType::None;
    // Indexed 0 to 4 by command kind; an empty list means the state brings no commands of that
    // kind.
    GameCommandLists commands;
    StateOperation operation = StateOperation::Enter;
    InGameStateEvent() = default;
    // The lists are taken by value and then moved: a caller that hands over a temporary pays for
    // no vector copy, and one that passes a named array keeps it intact.
    InGameStateEvent(InGameStateType stateType_, GameCommandLists commands_,
                     StateOperation operation_)
        : stateType(stateType_), commands(std::move(commands_)), operation(operation_) {}
};

// A state changed its step. The state's parameters travel as key pairs, each key once; the
// list is shared with the sub-screen event the UI controller forwards it in, so clearing it
// there clears it here.
class FSMSubStateEvent : public GameEvent {
public:
    int mainState = 0;
    // Neither constructor sets this, so it stays 0 until the raiser assigns it.
    int subState = 0;
    // Each newly constructed event gets its own empty list, but a copied event points at the same
    // one. A listener that needs the pairs after a reset must copy the vector, not the pointer.
    std::shared_ptr<std::vector<UIDataPair>> keyPairs = std::make_shared<std::vector<UIDataPair>>();

    FSMSubStateEvent() = default;
    explicit FSMSubStateEvent(int mainState_) : mainState(mainState_) {}

    // Updates the pair with this key, or adds one.
    void SetKeyPair(int key, std::any value) {
        // This scan is what keeps keys unique: setting key 3 to 10 and then to 20 finds the
        // existing pair and leaves one entry holding 20. Pairs added straight to keyPairs bypass
        // the check.
        for (auto& p : *keyPairs)
            if (p.key == key) {
                p.value = std::move(value);
                return;
            }
        keyPairs->emplace_back(key, std::move(value));
    }
    // Empties the vector in place; assigning a new list instead would cut this event off from the
    // other holders of the old pointer.
    void ResetKeyPairs() { keyPairs->clear(); }
};

// Pushes the DefaultUtils pointer to listeners, whereas CommanderUtilsEvent lets a raiser ask for
// it through a callback. The pointer is null in a default-constructed event.
class GamePlayStateEnter : public GameEvent {
public:
    std::shared_ptr<DefaultUtils> playerUtils;
    GamePlayStateEnter() = default;
    explicit GamePlayStateEnter(std::shared_ptr<DefaultUtils> playerUtils_)
        : playerUtils(std::move(playerUtils_)) {}
};

class GameStateCompleted : public GameEvent {};

class CommanderUtilsEvent : public GameEvent {
public:
    // Empty after default construction, and calling an empty std::function throws
    // std::bad_function_call, so it has to be set before the raise. The same goes for the
    // callbacks of the query events further down.
    std::function<void(std::shared_ptr<DefaultUtils>)> callback;
    CommanderUtilsEvent() = default;
    explicit CommanderUtilsEvent(std::function<void(std::shared_ptr<DefaultUtils>)> callback_)
        : callback(std::move(callback_)) {}
};

// The runs of the delivery are settled after fielding.
class RunScoredEvent : public GameEvent {
public:
    int runScored = 0;
    bool isFake = false;
};

// ---- The ball in play -----------------------------------------------------------------------
namespace Ball {

class BallReleaseEvent : public GameEvent {
public:
    engine::Vector3 position{0, 0, 0};
    BowlingStyle style = BowlingStyle::RightArmMedium;
    engine::Vector3 preFixedPosition{0, 0, 0};
    BallReleaseEvent() = default;
    // Sets the position alone: style stays RightArmMedium and preFixedPosition stays at the origin
    // until the raiser assigns them.
    explicit BallReleaseEvent(const engine::Vector3& position_) : position(position_) {}
};

class BallCrossesMidPitch : public GameEvent {};
class BallCrossedBatsman : public GameEvent {};
class FirstBounceWarningEvent : public GameEvent {};
class BallCrossedWicket : public GameEvent {};

class BallCrossedBoundary : public GameEvent {
public:
    // The initial 0 means the raiser has not set it yet, not a ball worth no runs.
    int score = 0;  // 4 or 6
};

// Speed of the delivery for display.
class BowlingVelocityEvent : public GameEvent {
public:
    float kmph = 1.0f;
};

}  // namespace Ball

namespace InGameEvents {

// ---- Delivery -------------------------------------------------------------------------------

class ExtraBallEvent : public GameEvent {
public:
    // Valid is the default, so an event raised without setting this field announces no kind of
    // extra.
    BallType ballType = BallType::Valid;
};

class FreeHitEvent : public GameEvent {};

class WicketFallEvent : public GameEvent {
public:
    WicketType wicketType = WicketType::None;
};

class NotOutEvent : public GameEvent {};

class RunOutEvent : public GameEvent {
public:
    // -1 until the raiser names the batsman. The ids in SetBatsmanAndRunnerIDsEvent start at 0
    // instead, so a test for -1 does not carry over to that event.
    int batsmanId = -1;
};

class KeeperMissEvent : public GameEvent {};

// The delivery is over and its record complete; once per delivery.
class BallCompleted : public GameEvent {
public:
    // Shared with the raiser, so a listener that changes the record changes it for the other
    // holders too. It is null in a default-constructed event.
    std::shared_ptr<BallData> _balldata;
    BallCompleted() = default;
    explicit BallCompleted(std::shared_ptr<BallData> balldata) : _balldata(std::move(balldata)) {}
    // Returns a reference to the member without a null check. The reference is valid only while
    // the event lives; copy the shared_ptr to keep the record longer.
    const std::shared_ptr<BallData>& Balldata() const { return _balldata; }
};

class ProcessBallDataEvent : public GameEvent {
public:
    bool IsAutoSession = false;
    ProcessBallDataEvent() = default;
    explicit ProcessBallDataEvent(bool isAutoSession) : IsAutoSession(isAutoSession) {}
};

// The running match after the innings engine scored a delivery; refilled before every raise.
class MatchDataAfterBallCompleteEvent : public GameEvent {
public:
    // Because the event is refilled, a listener that wants this delivery's values later must copy
    // the pointers and the fielder vector, not hold a reference to the event.
    std::shared_ptr<GameLogic::MatchData> matchData;
    std::shared_ptr<PlayerData> keeperPlayerData;
    std::vector<std::shared_ptr<PlayerData>> fieldersPlayerData;
};

class HattrickEvent : public GameEvent {};

class BatsmanCelebration : public GameEvent {
public:
    std::shared_ptr<BatsmanInfo> batsmanInfo;
    BatsmanCelebration() = default;
    explicit BatsmanCelebration(std::shared_ptr<BatsmanInfo> batsmanInfo_)
        : batsmanInfo(std::move(batsmanInfo_)) {}
};

// The batting side reached its next half-century (the field keeps its name).
class BattingTeamScoreCelebration : public GameEvent {
public:
    // Points to the whole batting side's session record, unlike the field of the same name in
    // BatsmanCelebration, which is one batsman.
    std::shared_ptr<TeamSessionInfo> batsmanInfo;
    BattingTeamScoreCelebration() = default;
    explicit BattingTeamScoreCelebration(std::shared_ptr<TeamSessionInfo> battingTeam)
        : batsmanInfo(std::move(battingTeam)) {}
};

// Feedback for the timing meter after a swipe.
class TimingEvent : public GameEvent {
public:
    bool enable = true;
    float timeDiff = 0.0f;
    float minimumRange = 0.1f;
    ShotTiming shotTiming = ShotTiming::NONE;
};

class SkillUpdateEvent : public GameEvent {
public:
    CricketerType cricketerType = CricketerType::Umpire;
    int skillValue = 0;
};

class LoftMeterValueEvent : public GameEvent {
public:
    float meter = 0.0f;
    // Comparing with 0.99 instead of 1.0 lets a meter that ends just under full through float
    // rounding still count: 0.995 enables the loft, 0.98 does not.
    bool EnableLoft() const { return meter >= 0.99f; }
};

class FrontFootModeEvent : public GameEvent {
public:
    bool isEnabled = false;
    FrontFootModeEvent() = default;
    explicit FrontFootModeEvent(bool isEnabled_) : isEnabled(isEnabled_) {}
};

class ShadowEvent : public GameEvent {
public:
    bool isRealTime = false;
    ShadowEvent() = default;
    explicit ShadowEvent(bool isRealTime_) : isRealTime(isRealTime_) {}
};

class BatsmanLeaveBallEvent : public GameEvent {};

class BatsmanMovement : public GameEvent {
public:
    int animParamater = 0;
    BatsmanMovement() = default;
    explicit BatsmanMovement(int animParamater_) : animParamater(animParamater_) {}
};

class AutoBowlingCommand : public GameEvent {};
class RunButtonEvent : public GameEvent {};

class CancelRunEvent : public GameEvent {
public:
    bool isEnable = false;
};

class BatsmanStartRunEvent : public GameEvent {
public:
    bool isCancelRun = false;
};

// Both flags start false and nothing here ties one to the other, so a raiser has to set each one
// it means.
class BatsmanRunCompleteEvent : public GameEvent {
public:
    bool enableRun = false;
    bool isRunCompleted = false;
};

// ---- Innings and match ----------------------------------------------------------------------

// Sets up the innings engine for a new, resumed or challenge match.
class SessionControllerReset : public GameEvent {
public:
    // The constructors fill different groups of fields. The saved-text one sets isSavedSession,
    // the team one leaves it false with challengeInfo null, and the challenge one sets only
    // challengeInfo. A listener can therefore test isSavedSession first, then challengeInfo for
    // non-null, and otherwise read the teams and overs.
    bool isSavedSession = false;
    std::string savedGameData;
    uint8_t teamA = 0;
    uint8_t teamB = 0;
    uint8_t noOfOvers = 0;
    bool isMultiplayer = false;
    std::shared_ptr<Challenges::CricketChallenge> challengeInfo;

    SessionControllerReset() = default;
    // A resumed match; the overs change unless overrideOvers is -1.
    SessionControllerReset(std::string savedGameData_, int overrideOvers)
        : isSavedSession(true), savedGameData(std::move(savedGameData_)) {
        // With -1 noOfOvers keeps its 0, so here 0 reads as no change and an override of 0 looks
        // the same as none. Other values are narrowed to uint8_t and must lie in 0 to 255: 20
        // arrives as 20.
        if (overrideOvers != -1) noOfOvers = static_cast<uint8_t>(overrideOvers);
    }
    SessionControllerReset(uint8_t teamA_, uint8_t teamB_, uint8_t noOfOvers_, bool isMultiplayer_)
        : teamA(teamA_), teamB(teamB_), noOfOvers(noOfOvers_), isMultiplayer(isMultiplayer_) {}
    // Teams and overs stay 0 on this path, so they say nothing about the match; its setup has to
    // come from challengeInfo.
    explicit SessionControllerReset(std::shared_ptr<Challenges::CricketChallenge> challengeInfo_)
        : challengeInfo(std::move(challengeInfo_)) {}
};

class SessionManagerInitDone : public GameEvent {};

class SetBattingTeam : public GameEvent {
public:
    bool isUserTeam = false;
    SetBattingTeam() = default;
    explicit SetBattingTeam(bool isUserTeam_) : isUserTeam(isUserTeam_) {}
};

class SetBatsmanAndRunnerIDsEvent : public GameEvent {
public:
    int batsmanID = 0;
    int runnerID = 0;
    SetBatsmanAndRunnerIDsEvent() = default;
    // Both arguments are plain ints, so swapped ones still compile: the batsman comes first, the
    // runner second.
    SetBatsmanAndRunnerIDsEvent(int batsmanID_, int runnerID_)
        : batsmanID(batsmanID_), runnerID(runnerID_) {}
};

class SetBowlerIDEvent : public GameEvent {
public:
    int bowlerID = 0;
    SetBowlerIDEvent() = default;
    // Being explicit keeps a bare int from turning into this event unnoticed where an event is
    // expected.
    explicit SetBowlerIDEvent(int bowlerID_) : bowlerID(bowlerID_) {}
};

// An innings started. Derived from the match-data event, yet only its own listeners hear it.
class OnTeamSessionStartedEvent : public MatchDataAfterBallCompleteEvent {
public:
    // The inherited matchData, keeper and fielders travel with this event as well, so a raiser has
    // to fill them along with the fields below. The flag and jersey pointers are null until
    // assigned.
    bool isUserTeamBatting = false;
    bool isMultiplayer = false;
    std::string battingTeamShortName;
    std::shared_ptr<TeamFlagData> battingTeamFlag;
    std::shared_ptr<TeamJerseyData> battingTeamJersydata;
    std::shared_ptr<TeamJerseyData> bowlingTeamJersydata;
};

class OverCompletedEvent : public GameEvent {
public:
    bool IsTeamSessoionCompleted = false;
    int overCount = 0;
    bool isMaidenOver = false;
    OverCompletedEvent() = default;
    // Bools and ints convert into each other silently, so mind the order. For example, (false, 5,
    // true) reports an over count of 5 and a maiden, with the innings still going on.
    OverCompletedEvent(bool isTeamSessionCompleted, int overCount_, bool isMaidenOver_)
        : IsTeamSessoionCompleted(isTeamSessionCompleted),
          overCount(overCount_),
          isMaidenOver(isMaidenOver_) {}
};

class PlayerOut : public GameEvent {};

class OnTeamSessionComplete : public GameEvent {
public:
    std::shared_ptr<TeamSessionInfo> battingTeam;
    std::shared_ptr<TeamSessionInfo> bowlingTeam;
    OnTeamSessionComplete() = default;
    // Both sides have the same type, so the compiler cannot catch a swap: batting side first,
    // bowling side second.
    OnTeamSessionComplete(std::shared_ptr<TeamSessionInfo> battingTeam_,
                          std::shared_ptr<TeamSessionInfo> bowlingTeam_)
        : battingTeam(std::move(battingTeam_)), bowlingTeam(std::move(bowlingTeam_)) {}
};

// For events without fields the type is the whole message. StartNextSession and
// StartNextSessionInSessionManager are therefore separate signals, and raising one does not stand
// in for the other.
class SessionManagerForceEndSession : public GameEvent {};
class StartNextSession : public GameEvent {};
class StartNextSessionInSessionManager : public GameEvent {};

// The match is over, with its result (not the online client's event of the same name).
class MatchCompletedEvent : public GameEvent {
public:
    // Null until the raiser assigns it, as no constructor takes the result.
    std::shared_ptr<GameCompletedBase> matchCompletedData;
};

class GameCompleted : public GameEvent {};

using BatsmanInfoCallback =
    std::function<void(std::shared_ptr<BatsmanInfo>, std::shared_ptr<GameLogic::MatchData>)>;

class GetLastBatsmanEnteredToCreaseInfoEvent : public GameEvent {
public:
    // The answer brings the batsman together with the match data. GetLastBatsmanGotOutInfoEvent
    // uses the same signature, so one receiving function can serve both queries.
    BatsmanInfoCallback callback;
    GetLastBatsmanEnteredToCreaseInfoEvent() = default;
    explicit GetLastBatsmanEnteredToCreaseInfoEvent(BatsmanInfoCallback callback_)
        : callback(std::move(callback_)) {}
};

class GetLastBatsmanGotOutInfoEvent : public GameEvent {
public:
    BatsmanInfoCallback callback;
    GetLastBatsmanGotOutInfoEvent() = default;
    explicit GetLastBatsmanGotOutInfoEvent(BatsmanInfoCallback callback_)
        : callback(std::move(callback_)) {}
};

// ---- Test match -----------------------------------------------------------------------------

class CanShowFollowOnEvent : public GameEvent {
public:
    // This flag concerns offering the choice and the next one who makes it; the decision itself
    // travels separately in ImposeFollowOnDecisionEvent.
    bool canShowFollowOnOptions = false;
    bool decisionChoosenByAI = false;
    CanShowFollowOnEvent() = default;
    CanShowFollowOnEvent(bool canShowFollowOnOptions_, bool decisionChoosenByAI_)
        : canShowFollowOnOptions(canShowFollowOnOptions_),
          decisionChoosenByAI(decisionChoosenByAI_) {}
};

class ImposeFollowOnDecisionEvent : public GameEvent {
public:
    // A default-constructed event reads as a decision not to impose, so there is no separate
    // undecided value.
    bool isFollowOnImposed = false;
    ImposeFollowOnDecisionEvent() = default;
    explicit ImposeFollowOnDecisionEvent(bool isFollowOnImposed_)
        : isFollowOnImposed(isFollowOnImposed_) {}
};

class DeclareCurrentInnings : public GameEvent {};

class SetUpTestMatch4thInnings : public GameEvent {
public:
    // int16_t holds up to 32767, and a wider total passed to the constructor is narrowed to it, so
    // the score must fit.
    int16_t opponetScore = 0;
    SetUpTestMatch4thInnings() = default;
    explicit SetUpTestMatch4thInnings(int16_t opponetScore_) : opponetScore(opponetScore_) {}
};

class GetTestMatchBreakType : public GameEvent {
public:
    std::function<void(TestMatchInningsBreakType)> callBack;
    GetTestMatchBreakType() = default;
    explicit GetTestMatchBreakType(std::function<void(TestMatchInningsBreakType)> callBack_)
        : callBack(std::move(callBack_)) {}
};

class GetTestMatchInningsDataEvent : public GameEvent {
public:
    using Callback = std::function<void(std::vector<TestMatchInningsData>*)>;
    Callback callback;
    GetTestMatchInningsDataEvent() = default;
    explicit GetTestMatchInningsDataEvent(Callback callback_) : callback(std::move(callback_)) {}
};

class GetTestTeamScoresEvent : public GameEvent {
public:
    // The signature gives no names to its bool and three ints. Raiser and answering listener must
    // agree on the order, since swapped ints compile without complaint.
    std::function<void(bool, int, int, int)> callback;
    GetTestTeamScoresEvent() = default;
    explicit GetTestTeamScoresEvent(std::function<void(bool, int, int, int)> callback_)
        : callback(std::move(callback_)) {}
};

class TestMatchInfoEvent : public GameEvent {
public:
    using Action = std::function<void(TestMatchDayType, int, int)>;
    Action action;
    // The braces give the enum the value 0; without them a default-constructed event would hold an
    // indeterminate value. The action constructor leaves this field and currentInnings, which
    // starts at 1, as they are.
    TestMatchDayType dayType{};
    int currentInnings = 1;
    TestMatchInfoEvent() = default;
    explicit TestMatchInfoEvent(Action action_) : action(std::move(action_)) {}
};

// ---- Saved match and resumption -------------------------------------------------------------

class SaveGameState : public GameEvent {};

class SaveSessionManagerGameState : public GameEvent {
public:
    // The saved text arrives by reference, so a receiver that needs it after the callback returns
    // has to copy the string.
    std::function<void(const std::string&)> callBack;
    SaveSessionManagerGameState() = default;
    explicit SaveSessionManagerGameState(std::function<void(const std::string&)> callBack_)
        : callBack(std::move(callBack_)) {}
};

class LoadSavedGameState : public GameEvent {
public:
    // The event owns its text, so it does not depend on the caller's string staying alive.
    std::string savedString;
    LoadSavedGameState() = default;
    explicit LoadSavedGameState(std::string savedString_) : savedString(std::move(savedString_)) {}
};

class ClearSavedGame : public GameEvent {};

class IsSavedGameAvailable : public GameEvent {
public:
    // If no listener calls this, the raiser gets no answer at all, so it needs a starting value of
    // its own, such as false.
    std::function<void(bool)> callback;
    IsSavedGameAvailable() = default;
    explicit IsSavedGameAvailable(std::function<void(bool)> callback_)
        : callback(std::move(callback_)) {}
};

// ---- Contest --------------------------------------------------------------------------------

// The server assigned a contest match id. Text that is not a decimal number gives id 0 (no
// contest uses it) and a warning.
class ContestMatchIDEvent : public GameEvent {
public:
    // 64 bits wide, so ids above 2147483647 still fit.
    int64_t contestMatchId = 0;
    ContestMatchIDEvent() = default;
    // Bad text raises no exception, so code that uses the event has to test contestMatchId for 0
    // before relying on it.
    explicit ContestMatchIDEvent(const std::string& contestMatchIdText);
};

class GetContestConstantsEvent : public GameEvent {
public:
    std::function<void(std::shared_ptr<ContestConstants>)> callBack;
    GetContestConstantsEvent() = default;
    explicit GetContestConstantsEvent(
        std::function<void(std::shared_ptr<ContestConstants>)> callBack_)
        : callBack(std::move(callBack_)) {}
};

// ---- Innings played automatically -----------------------------------------------------------
namespace AutoSession {

class StartAutoSessionEvent : public GameEvent {};

class ProcessAutoSession : public GameEvent {
public:
    // The default 0.0f asks for no delay between balls.
    float DelayPerBall = 0.0f;
    ProcessAutoSession() = default;
    explicit ProcessAutoSession(float delayPerBall) : DelayPerBall(delayPerBall) {}
};

class OnAutoSessionCompleted : public GameEvent {};

}  // namespace AutoSession
}  // namespace InGameEvents

// ---- Statistics screens and replay ----------------------------------------------------------
namespace Ball {

class GetAllBallsDataInPreviousOver : public GameEvent {
public:
    // No constructor takes the callback in this query or the next two, so it is assigned after
    // construction and before the raise.
    std::function<void(std::vector<MiniBallData>*)> callback;
};

class GetBattingTeamAllBatsmanBallDataEvent : public GameEvent {
public:
    std::function<void(std::shared_ptr<TeamSessionInfo>)> callback;
};

class GetLastCelebratedBatsmanBallDataEvent : public GameEvent {
public:
    // The two answers live differently: the batsman's shared pointer may be kept, but the ball
    // list has to be copied inside the callback.
    std::function<void(std::shared_ptr<BatsmanInfo>, std::vector<BatsmanBallData>*)> callback;
};

class GetOverEconomyDataEvent : public GameEvent {
public:
    using Callback =
        std::function<void(std::shared_ptr<TeamSessionInfo>, std::shared_ptr<TeamSessionInfo>,
                           std::vector<OverEconomyData>*)>;
    // Two team records of the same type come first, and the signature does not tell which side is
    // which; that order is a convention between raiser and answering listener.
    Callback callback;
    GetOverEconomyDataEvent() = default;
    explicit GetOverEconomyDataEvent(Callback callback_) : callback(std::move(callback_)) {}
};

// The ground geometry and its centre.
class GetGroundDataEvent : public GameEvent {
public:
    using Callback = std::function<void(std::shared_ptr<GroundData>, const engine::Vector3&)>;
    // The geometry can be kept through its shared pointer, while the centre is a reference and has
    // to be copied as a Vector3 if it is needed later.
    Callback callback;
    GetGroundDataEvent() = default;
    explicit GetGroundDataEvent(Callback callback_) : callback(std::move(callback_)) {}
};

class StatsStateInitFakeBowlingBall : public GameEvent {
public:
    std::shared_ptr<MiniBallData> ballData;
};

class StatsStateInitFakeBatsmanBall : public GameEvent {
public:
    std::shared_ptr<BatsmanBallData> batsmanBallData;
};

// Carries no record, so it cannot single out one of the balls announced by the two init events
// above.
class StatsStateDestroyFakeBalls : public GameEvent {};

}  // namespace Ball

namespace RecordEvents {

// The recording of the last delivery, for the replay.
class GetReplayDataEvent : public GameEvent {
public:
    using Callback = std::function<void(std::shared_ptr<GameLogic::BallProperties>,
                                        std::shared_ptr<GameLogic::BatProperties>)>;
    // Ball and bat recordings come together in one call, and as shared pointers they can be held
    // after the callback returns, for as long as a replay needs them.
    Callback callback;
    GetReplayDataEvent() = default;
    explicit GetReplayDataEvent(Callback callback_) : callback(std::move(callback_)) {}
};

}  // namespace RecordEvents
}  // namespace GameEvents
}  // namespace cricket
