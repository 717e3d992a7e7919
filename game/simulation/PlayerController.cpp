/*
 * Passes match events on to one PlayerManager, which acts on the players. Initialize creates the
 * manager before subscribing the handlers, and Release undoes this in the opposite order; handlers
 * that need the manager do nothing while there is none. State events come at two levels:
 * OnInGameState runs the commands of a main state, and OnSubState sets animation values for the
 * steps of a delivery. Who bats and bowls is read from the match data through Readers(), while
 * fielders and keeper arrive in the events themselves.
 */
#include "game/simulation/PlayerController.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/simulation/BallController.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/IActor.h"
#include "game/simulation/actors/PlayerManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

int PlayerController::side = 0;

// The function-local static is built on first use, so a module can install its readers without
// depending on the order of static initialisation. SkillController takes its activePlayers reader
// from here as well.
PlayerControllerReaders& PlayerController::Readers() {
    static PlayerControllerReaders readers;
    return readers;
}

// Defined here, where PlayerManager is a complete type, because the unique_ptr member must be able
// to delete it.
PlayerController::PlayerController() = default;

// Release may already have run; its two guards then turn this second call into a no-op.
PlayerController::~PlayerController() { Release(); }

void PlayerController::Initialize() {
    // The manager must exist before the handlers are subscribed, since they drop any event that
    // finds no manager.
    playerManager = std::make_unique<PlayerManager>();
    RegisterEvents();
}

void PlayerController::Update() {
    if (!playerManager) return;
    playerManager->Update();
    CricketBall* ball = ball_.get();
    // Reported again on each frame for as long as the ball stays in Stopped, not just once on the
    // change.
    if (ball && ball->CurrentBallState() == BallState::Stopped)
        playerManager->FieldStoppedBall(ball->transform()->position());
}

// Kept even when there is no manager; Update checks the reference for null before using it.
void PlayerController::OnBallLoaded(GameBallLoaded& e) { ball_ = e.ball; }

void PlayerController::Release() {
    // Unsubscribing comes first so that no event reaches a handler while the manager is being
    // taken down.
    UnRegisterEvents();
    if (playerManager) {
        playerManager->Release();
        playerManager.reset();
    }
}

void PlayerController::RegisterEvents() {
    // Without this guard a second call would subscribe the handlers twice, and one event would
    // then be handled two times.
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &PlayerController::OnPlayersLoaded);
    subscriptions_.Add(this, &PlayerController::OnBallLoaded);
    subscriptions_.Add(this, &PlayerController::OnInGameState);
    subscriptions_.Add(this, &PlayerController::OnGamePlayStateEnter);
    subscriptions_.Add(this, &PlayerController::OnSubState);
    subscriptions_.Add(this, &PlayerController::OnTeamSessionStarted);
    subscriptions_.Add(this, &PlayerController::OnBallComplete);
    subscriptions_.Add(this, &PlayerController::OnBallPrediction);
    subscriptions_.Add(this, &PlayerController::OnGroundData);
    subscriptions_.Add(this, &PlayerController::OnBatsmanStartRun);
    subscriptions_.Add(this, &PlayerController::OnBallCrossedBoundary);
    subscriptions_.Add(this, &PlayerController::OnInGameSettings);
    subscriptions_.Add(this, &PlayerController::OnBallCollision);
    subscriptions_.Add(this, &PlayerController::OnBatHit);
    subscriptions_.Add(this, &PlayerController::OnExtraBall);
    subscriptions_.Add(this, &PlayerController::OnFreeHit);
    subscriptions_.Add(this, &PlayerController::OnWicketFall);
    subscriptions_.Add(this, &PlayerController::OnShadow);
    subscriptions_.Add(this, &PlayerController::OnNetworkPacket);
}

void PlayerController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

// ---- Commands without a caller in the match -------------------------------------------------

void PlayerController::SetPlayerParamaters(CricketerType playerType, int playerState,
                                           int subState) {
    if (playerManager) playerManager->SetPlayerAnimationValues(playerType, playerState, subState);
}
void PlayerController::CommandToKeeper(int state) {
    SetPlayerParamaters(CricketerType::Keeper, state, 0);
}
void PlayerController::CommandToBowler(int state) {
    SetPlayerParamaters(CricketerType::Bowler, state, 0);
}
void PlayerController::CommandToBatsman(int state) {
    SetPlayerParamaters(CricketerType::Batsman, state, 0);
}
void PlayerController::CommandToRunner(int state) {
    SetPlayerParamaters(CricketerType::Runner, state, 0);
}

// ---- Handlers -------------------------------------------------------------------------------

void PlayerController::OnPlayersLoaded(PlayersLoaded& e) {
    if (playerManager) playerManager->SetActors(e.players);
}

// Handles both entering and leaving a state. The manager receives the commands in either case, but
// its currentState changes only on Enter.
void PlayerController::OnInGameState(InGameStateEvent& e) {
    if (!playerManager) return;
    const bool enter = e.operation == StateOperation::Enter;
    // Saved because the manager is told of the state on leaving as well; putting this value back
    // below keeps the state being left from becoming current again.
    const InGameStateType kept = playerManager->currentState;
    std::vector<std::shared_ptr<IGameCommand>> commands;
    const auto& umpire = e.commands[ToInt(GameCommandType::Umpire)];
    const auto& player = e.commands[ToInt(GameCommandType::Player)];
    // Umpire commands go ahead of player commands in the list given to the manager.
    commands.insert(commands.end(), umpire.begin(), umpire.end());
    commands.insert(commands.end(), player.begin(), player.end());
    playerManager->OnGameStateChanged(e.stateType, commands);
    if (!enter) playerManager->currentState = kept;
    // Ends the wicket immunity set by OnExtraBall or OnFreeHit. It lasts until the next in-game
    // state event, whether that enters or leaves a state.
    playerManager->SetIgnoreWicket(false);

    if (enter) {
        switch (e.stateType) {
            case InGameStateType::BatsmanIntro:
                // The batsman's id comes out through the batsmanId reader; without the info or the
                // reader the manager is not told of the new batsman.
                EventSync(GetLastBatsmanEnteredToCreaseInfoEvent(
                    [this](std::shared_ptr<BatsmanInfo> info,
                           std::shared_ptr<GameLogic::MatchData>) {
                        auto& read = Readers().batsmanId;
                        if (playerManager && info && read)
                            playerManager->OnBatsmanEnter(read(*info));
                    }));
                break;
            case InGameStateType::BatsmanExit:
                // The contents of the answer are ignored; its arrival is what moves the Runner to
                // z -100.
                EventSync(GetLastBatsmanGotOutInfoEvent(
                    [this](std::shared_ptr<BatsmanInfo>, std::shared_ptr<GameLogic::MatchData>) {
                        if (playerManager)
                            playerManager->Command(CricketerType::Runner,
                                                   ActorCommandType::Position,
                                                   engine::Vector3{0, 0, -100});
                    }));
                break;
            case InGameStateType::Toss:
                playerManager->OnTossGameStateEnter();
                break;
            case InGameStateType::Umpire:
                playerManager->ShowUmpireDecision(false);
                break;
            default:
                break;
        }
    }
    // Runs on entering and on leaving the replay, so positions from the replay do not carry over
    // into live play.
    if (e.stateType == InGameStateType::Replay) playerManager->ResetPlayers();
    // Entering passes false and hides the bat; leaving passes true and brings it back.
    if (e.stateType == InGameStateType::BatsmanTaunting) playerManager->ShowBat(!enter);
}

void PlayerController::OnGamePlayStateEnter(GamePlayStateEnter& e) {
    if (playerManager) playerManager->SetPlayerUtils(e.playerUtils);
}

void PlayerController::OnSubState(FSMSubStateEvent& e) {
    if (!playerManager) return;
    // A sub-state number is read as a GamePlayStateType, which is valid just for these two main
    // states; the same number under another one would set the wrong animations.
    if (e.mainState != ToInt(InGameStateType::GamePlay) &&
        e.mainState != ToInt(InGameStateType::Replay))
        return;
    SetPlayersInGamePlay(static_cast<GamePlayStateType>(e.subState));
}

// Dereferences playerManager without a check, so the caller must have made one, as OnSubState
// does. The manager hears of the sub-state last, after the animation values are set, and also for
// sub-states that set none.
void PlayerController::SetPlayersInGamePlay(GamePlayStateType subState) {
    PlayerManager& m = *playerManager;
    switch (subState) {
        case GamePlayStateType::MarkerPlacement:
            m.SetPlayerAnimationValues(CricketerType::Batsman, 1, 0);
            m.ResetBowlerDirection();
            break;
        case GamePlayStateType::TapToContinue:
            m.SetPlayerAnimationValues(CricketerType::Bowler, 9, 0);
            m.SetPlayerAnimationValues(CricketerType::Keeper, 12, 0);
            m.SetPlayerAnimationValues(CricketerType::Batsman, 1, 0);
            m.ResetBowlerDirection();
            break;
        case GamePlayStateType::BowlerRun:
            m.ResetBowlerDirection();
            m.SetPlayerAnimationValues(CricketerType::Batsman, 2, 0);
            m.SetPlayerAnimationValues(CricketerType::Bowler, 10, 0);
            m.SetPlayerAnimationValues(CricketerType::Keeper, 13, 0);
            // Relies on Fielder1 to Fielder9 having consecutive values in CricketerType, as
            // AssignFielders does.
            for (int f = ToInt(CricketerType::Fielder1); f <= ToInt(CricketerType::Fielder9); ++f)
                m.SetPlayerAnimationValues(static_cast<CricketerType>(f), 17, 0);
            break;
        default:
            break;
    }
    m.OnFSMState(subState);
}

// Needs playerManager, and keeperIdForThisSession must already be set. Skipped records use up no
// slot: from eleven records, leaving out keeper 4 and bowler 7 gives nine, which fill Fielder1 to
// Fielder9 in list order. With a shorter list the remaining slots are sent nothing.
void PlayerController::AssignFielders(const std::vector<std::shared_ptr<PlayerData>>& fielders,
                                      int bowlerId, const std::shared_ptr<TeamJerseyData>& kit,
                                      bool withKit) {
    int slot = ToInt(CricketerType::Fielder1);
    for (const auto& p : fielders) {
        // Checked before the cast, so surplus records cannot spill into the type that follows
        // Fielder9.
        if (slot > ToInt(CricketerType::Fielder9)) break;
        if (!p || p->ID == keeperIdForThisSession || p->ID == bowlerId) continue;
        const auto type = static_cast<CricketerType>(slot++);
        playerManager->Command(type, ActorCommandType::PlayerData, p);
        if (withKit) playerManager->Command(type, ActorCommandType::JersyData, kit);
    }
}

// Sets up both sides for an innings: team kits first, then the record and kit of each main player,
// then the reset and the choice of who is computer-controlled, and the fielders last.
void PlayerController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    if (!playerManager) return;
    PlayerManager& m = *playerManager;
    if (e.isMultiplayer) {
        EventAsync(MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> me) {
            // An answer that arrives after Release finds no manager and is dropped. The flag
            // becomes true for any toss result other than 1.
            if (playerManager && me) playerManager->exchangeJersy = me->tossResult != 1;
        }));
    }
    m.SetTeamJersy(e.battingTeamJersydata, e.bowlingTeamJersydata);
    PlayerControllerReaders::ActivePlayers active;
    // Without match data or a reader all three players stay null; they are then skipped below, and
    // the bowler's id falls back to -1.
    if (e.matchData && Readers().activePlayers) active = Readers().activePlayers(*e.matchData);
    auto dress = [&](CricketerType type, const std::shared_ptr<PlayerData>& p,
                     const std::shared_ptr<TeamJerseyData>& kit) {
        // An absent player sends neither record nor kit.
        if (!p) return;
        m.Command(type, ActorCommandType::PlayerData, p);
        m.Command(type, ActorCommandType::JersyData, kit);
    };
    dress(CricketerType::Batsman, active.striker, e.battingTeamJersydata);
    dress(CricketerType::Runner, active.nonStriker, e.battingTeamJersydata);
    dress(CricketerType::Bowler, active.bowler, e.bowlingTeamJersydata);
    dress(CricketerType::Keeper, e.keeperPlayerData, e.bowlingTeamJersydata);
    m.ResetPlayers();
    m.ActivateAIPlayers(e.isUserTeamBatting, e.isMultiplayer);
    if (e.isMultiplayer) m.SetMultiplayerMode();
    if (!e.fieldersPlayerData.empty()) {
        // Must be set before AssignFielders, which uses it to leave the keeper out. It is kept for
        // the whole session because OnBallComplete assigns fielders again without getting a
        // keeper.
        keeperIdForThisSession = e.keeperPlayerData ? e.keeperPlayerData->ID : -1;
        AssignFielders(e.fieldersPlayerData, active.bowler ? active.bowler->ID : -1,
                       e.bowlingTeamJersydata, true);
    }
}

// Sends the players again because a ball can change their places: runs may swap the two batsmen,
// and after an over the former bowler returns to the field while the new one leaves it. Kits are
// not sent, as the sides stay the same.
void PlayerController::OnBallComplete(MatchDataAfterBallCompleteEvent& e) {
    if (!playerManager) return;
    PlayerManager& m = *playerManager;
    PlayerControllerReaders::ActivePlayers active;
    if (e.matchData && Readers().activePlayers) active = Readers().activePlayers(*e.matchData);
    if (active.striker)
        m.Command(CricketerType::Batsman, ActorCommandType::PlayerData, active.striker);
    if (active.nonStriker)
        m.Command(CricketerType::Runner, ActorCommandType::PlayerData, active.nonStriker);
    if (active.bowler)
        m.Command(CricketerType::Bowler, ActorCommandType::PlayerData, active.bowler);
    AssignFielders(e.fieldersPlayerData, active.bowler ? active.bowler->ID : -1, nullptr, false);
    m.ResetPlayers();
}

void PlayerController::OnBallPrediction(BallPredictionDoneEvent& e) {
    if (playerManager) playerManager->OnBallPredictionDone(e);
}

void PlayerController::OnGroundData(GroundDataEvent& e) {
    if (!playerManager) return;
    // These radii stand when the event has no data or no reader is installed. The single radius is
    // there for the reader's signature and is not passed on.
    float single = 25.0f, dbl = 40.0f, four = 76.0f;
    if (e.data && ControlLayer::BallController::RecordReaders().groundRadii)
        ControlLayer::BallController::RecordReaders().groundRadii(*e.data, single, dbl, four);
    // The boundary radius goes before the double radius here, the reverse of the reader's order.
    playerManager->SetBoundaryParamaters(e.groundCenter, four, dbl);
}

void PlayerController::OnBatsmanStartRun(BatsmanStartRunEvent&) {
    if (playerManager) playerManager->StartBatsmenRunning();
}

void PlayerController::OnBallCrossedBoundary(Ball::BallCrossedBoundary&) {
    if (playerManager) playerManager->OnBallCrossesBoundary();
}

void PlayerController::OnInGameSettings(InGameSettingsEvent& e) {
    // A get event asks for settings rather than changing them, so it must not touch the bowler.
    if (!playerManager || e.IsGetEvent() || !e.KeyPairs()) return;
    // Key 0 is the bowler's side.
    for (const auto& p : *e.KeyPairs())
        if (static_cast<int>(p.key) == 0)
            playerManager->ChangeBowlerSide(static_cast<PlayerSide>(p.val));
}

void PlayerController::OnBallCollision(BallCollisionEvent& e) {
    if (!playerManager) return;
    switch (e.ballState) {
        case BallState::PlayerHand:
            // Without the object there is no telling which wicket the ball was taken at, so no
            // run-out is checked.
            if (!e.colliderObject) return;
            // The end is decided by the object's name: one containing "Batting" means KeeperEnd,
            // and any other name means BowlerEnd. The match is case-sensitive, so renaming these
            // objects can move the check to the other wicket.
            playerManager->CheckForRunout(e.colliderObject->name.find("Batting") !=
                                                  std::string::npos
                                              ? WicketSide::KeeperEnd
                                              : WicketSide::BowlerEnd);
            break;
        case BallState::BoundaryCollision:
            // The same call is made by OnBallCrossedBoundary, so the manager can hear of a
            // boundary through either event.
            playerManager->OnBallCrossesBoundary();
            break;
        case BallState::PlayerCollision:
        case BallState::StumpCollision:
            playerManager->StopKeeperAction();
            break;
        default:
            break;
    }
}

void PlayerController::OnBatHit(BatHitEvent&) {
    if (playerManager) playerManager->StopKeeperAction();
}

void PlayerController::OnExtraBall(ExtraBallEvent& e) {
    // Other kinds of extra ball leave the flag as it is.
    if (playerManager && e.ballType == BallType::LegNoBall) playerManager->SetIgnoreWicket(true);
}

void PlayerController::OnFreeHit(FreeHitEvent&) {
    if (playerManager) playerManager->SetIgnoreWicket(true);
}

void PlayerController::OnWicketFall(WicketFallEvent& e) {
    // An event with type None reports no dismissal, so nobody appeals.
    if (playerManager && e.wicketType != WicketType::None)
        playerManager->AppealAllPlayerExceptSelected();
}

void PlayerController::OnShadow(ShadowEvent& e) {
    // Blob shadows stand in for real-time ones, hence the negation: one kind is on when the other
    // is off.
    if (playerManager) playerManager->EnableBlobShadowsForAllPlayers(!e.isRealTime);
}

void PlayerController::OnNetworkPacket(NetworkEvents::ReceiveNetworkPacketEvent& e) {
    using NetworkEvents::PacketType;
    if (!playerManager || !e.packet || e.packet->packetType != PacketType::ReadyToPlay) return;
    const auto* ready = dynamic_cast<const NetworkEvents::ReadyToPlayPacket*>(e.packet.get());
    // The type field and the object's class are separate facts, so the cast confirms the class
    // before equippedBatID is read. A mismatch is logged, while other packet types are passed over
    // silently.
    if (!ready) {
        engine::Debug::LogWarning("PlayerController : ready packet of the wrong shape dropped");
        return;
    }
    // An id without a bat falls back to the default bat where the bat is equipped.
    playerManager->ForceEquippedBatId(ready->equippedBatID);
}

}  // namespace cricket
