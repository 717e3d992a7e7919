/*
 * Declares the hub through which match code reaches the players. Actors are registered first, then
 * the position utilities are set, and from then on state changes, resets, kit changes and fielding
 * calls all work on the same actor table. Much of the state is public, so outside code can read or
 * change flags that the methods depend on.
 */
#pragma once
// Owns the fourteen actors of a match: registers them, runs the staged umpire and player
// commands, puts every player back at his standing position before each ball, places the
// fielders from the field setting, dresses both teams and sets bats and computer control.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/DefaultUtils.h"
#include "game/core/StateCommand.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/ActorAssets.h"

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine

namespace cricket {

// Declared only by name, as the header needs just pointers to them; the casts between actor
// classes need the full definitions in the source file.
class IActor;
class Fielder;
class Bowler;
class Batsman;
class Runner;
class Keeper;
class Umpire;
class TeamJerseyData;

// The constructor and SetActors hand out callbacks that hold this object's address, so an instance
// must not be copied or moved once in use.
class PlayerManager {
public:
    // The table size, and the exclusive upper limit for a CricketerType used as an index.
    static constexpr int kActorCount = 14;

    PlayerManager();
    ~PlayerManager();
    void Release();

    // Actors.
    void SetActors(const std::vector<IActor*>& actors);
    void SetActor(CricketerType type, IActor* actor);
    IActor* GetActor(CricketerType type) const;
    IActor* GetActor(int type) const;
    void Command(CricketerType type, ActorCommandType commandType, const std::any& parameter);
    void SetPlayerAnimationValues(CricketerType playerType, int playerState, int subState);
    // Does nothing for a null actor, so the result of a lookup can be passed in directly.
    void ResetPlayerToIdle(IActor* actor, const engine::Vector3& position, int playerState);

    // Staging.
    void OnGameStateChanged(InGameStateType state,
                            const std::vector<std::shared_ptr<IGameCommand>>& commands);
    void OnFSMState(GamePlayStateType stateType);
    void SetPlayerUtils(std::shared_ptr<DefaultUtils> paramters);
    void ResetPlayers();
    void ResetBowlerDirection();
    // Resets all the standing positions too, not just the bowler's, because the batsmen's sides
    // follow from his.
    void ChangeBowlerSide(PlayerSide side);
    void OnBatsmanEnter(int batsmanID);
    void ShowUmpireDecision(bool isReset);
    void ShowBat(bool isEnable);
    void EnableBlobShadowsForAllPlayers(bool isEnable);
    // Handles the event form, with points relative to the boundary radius; ApplyFieldingPreset
    // takes ready positions instead.
    void OnApplyFieldPreset(GameEvents::ApplyFielderPositionsEvent& eventData);
    void ApplyFieldingPreset(int type);

    // Teams.
    void SetTeamJersy(const std::shared_ptr<TeamJerseyData>& battingJersyData,
                      const std::shared_ptr<TeamJerseyData>& bowlingTeamJersyData);
    // Needs no instance. It returns the white jersey itself without a pattern, and null if the two
    // textures differ in pixel count.
    static std::shared_ptr<engine::Texture2D> CreateJersy(
        const std::shared_ptr<engine::Texture2D>& whiteJersy,
        const std::shared_ptr<engine::Texture2D>& pattern, const engine::Color& mainColor,
        const engine::Color& patterColor, const engine::Color& pantColor,
        const engine::Color& hatColor);
    void HideJersyNumber();
    void OnTossGameStateEnter();
    void ActivateAIPlayers(bool isUserBatting, bool isMultiplayer);
    void SetMultiplayerMode();
    void ForceEquippedBatId(int id);
    void SetIgnoreWicket(bool ignore) { ignoreWicket = ignore; }

    // Queries.
    static bool IsBattingTeamPlayerType(CricketerType crickType);
    static bool IsFieldingTeamType(CricketerType crickType);
    int CurrentPreset() const { return _presetType; }
    void raiseUIEvent();

    InGameStateType currentState = InGameStateType::None;
    // Stored by ActivateAIPlayers and then used to decide whether the striker hears drags and
    // whether a forced bat is accepted.
    bool isUserBatting = false;
    bool isTestMatch = false;
    // Read only when the kits are first built, so it has to be set before that SetTeamJersy call.
    bool exchangeJersy = false;
    bool ignoreWicket = false;
    // After SetTeamJersy outside a test match, teamAJersy is what the batting side wears and
    // teamBJersy the fielding side's. They follow the innings, not a fixed team.
    std::shared_ptr<engine::Texture2D> teamAJersy, teamBJersy;
    // Null until the loads requested in the constructor have answered.
    std::shared_ptr<CatchGrid> catchesGrid, keeperCatchesGrid;
    // Members of the fielding side only, bowler and keeper included, as borrowed pointers.
    std::vector<Fielder*> activePlayers;
    Fielder* selectedPlayer = nullptr;
    Fielder* stumpingPlayer = nullptr;
    std::shared_ptr<DefaultUtils> playerUtils;
    // Borrowed, not owned; while it is null ApplyFieldingPreset does nothing.
    const FieldingPresets* presetSettings = nullptr;

    // Fielding: the choice of the fielder from a predicted path, the catch and the throw's end.
    void OnBallPredictionDone(GameEvents::BallPredictionDoneEvent& ballPathInfo);
    void ChooseActivePlayers(BallState ballState,
                             const std::vector<CricketBall::PredictionPoint>& pathInfo,
                             int maxIndex, float pathCalculationTime);
    int FindFarIndexInsideGroundInBallPath(const std::vector<CricketBall::PredictionPoint>& path,
                                           int maxIndex) const;
    std::optional<CricketBall::PredictionPoint> FindPredictedPoint(
        const engine::Vector3& actorPosition, const engine::Vector3& actorForward,
        const GameEvents::BallPredictionDoneEvent& ballPathInfo, bool isBatsmanFrontFoot) const;
    const CatchGrid::CatchInfo* CalculateNearestCatchFromGrid(float targetHeight, float scale,
                                                              bool ignoreSpecialCatch) const;
    const CatchGrid::CatchInfo* CalculateNearestKeeperCatch(const engine::Transform& transform,
                                                            const engine::Vector3& targetPoint,
                                                            float scale) const;
    engine::Vector3 FindTargetPosition(const engine::Vector3& playerPos,
                                       const engine::Vector3& targetPos,
                                       const engine::Vector3& offset, bool outwards) const;
    void RunTowardsWickets(const engine::Vector3& ballTargetPosition, bool isCatch);
    engine::Vector3 GetStandingPositionNearWicket(const engine::Vector3& targetPos, WicketSide side,
                                                  float units) const;
    void SetBoundaryParamaters(const engine::Vector3& center, float outerRadius, float innerRadius);
    void AppealAllPlayerExceptSelected();
    void StopKeeperAction();
    void OnFielderStoppedForcely();
    static SwipeDirection ShotDirection(const engine::Vector3& point, float groundY);
    // A ball that came to rest inside the ground while nobody is going for it: the nearest
    // player fetches it. The prediction can miss where the real ball stops.
    void FieldStoppedBall(const engine::Vector3& ballPosition);
    // The per-frame step: run key, cancel control, end of fielding.
    void Update();

    // Running between the wickets and run-outs.
    void StartBatsmenRunning();
    void OnBatsmanRunningComplete(bool isComplete);
    void OnRunnerRunningComplete(bool isComplete);
    void OnBothRunnersCompleteRunAnimation();
    void CheckForRunout(WicketSide stumpingSide);
    void EnableCancelRun() {}
    void OnFielderThrow() {}
    void OnBallCrossesBoundary() {}

    bool isFieldingStarted = false;
    engine::Vector3 groundCenter{0, 0, 0};
    // Kept squared so that a distance can be compared without a square root. A point at x 30, z 40
    // from the centre gives 2500: beyond the inner circle's 1600, but inside the boundary's 5776.
    float innerCircle = 40.0f * 40.0f;        // squared inner-circle radius
    float outerSquareRadius = 76.0f * 76.0f;  // squared boundary radius
    bool isCancelRunning = false;
    bool isCancelEventRaised = false;
    bool isBatsmanRunComplete = false;
    bool isRunnerRunComplete = false;
    std::shared_ptr<GameEvents::FieldingStartedEvent> fieldingStartedEvent =
        std::make_shared<GameEvents::FieldingStartedEvent>();
    GameEvents::FieldingDoneEvent fieldingDoneEvent;
    GameEvents::InGameEvents::RunButtonEvent runButtonEvent;
    GameEvents::InGameEvents::CancelRunEvent cancelRunEvent;
    GameEvents::InGameEvents::BatsmanRunCompleteEvent batsmanRunCompleteEvent;
    GameEvents::InGameEvents::RunOutEvent runOutEvent;
    GameEvents::InGameEvents::NotOutEvent notOutEvent;
    // Starts with one element.
    std::vector<CricketBall::PredictionPoint> restingBallPath{1};

    Batsman* striker() const;
    Runner* nonStriker() const;
    Bowler* bowler() const;
    Keeper* keeper() const;
    Umpire* umpire() const;

private:
    // Builds a team's kit from the white jersey: its pattern, else its nation texture, else the
    // white jersey itself.
    std::shared_ptr<engine::Texture2D> TeamKit(const std::shared_ptr<engine::Texture2D>& white,
                                               const TeamJerseyData* team) const;
    void DressFielding(const std::shared_ptr<engine::Material>& battingMaterial);

    // Indexed by CricketerType and null at first. The pointers are borrowed: the destructor
    // deletes no actor, so each must stay alive while it is registered.
    std::array<IActor*, kActorCount> allActors{};
    int _presetType = 0;
    // Turns true with the first pair of kits and tells later calls to swap instead of tinting the
    // textures again.
    bool kitsBuilt_ = false;
    // Created once in the constructor and sent whenever the umpire's animation is done.
    std::shared_ptr<GameEvents::UI::InGame::UIInGameEvent> tossEventObj;
    // Ties OnApplyFieldPreset to its event until Release clears it.
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
