#pragma once
// The in-match controller between the bus and the player manager: it routes every event that
// concerns the players to the manager, runs the staged umpire and player commands of each
// state, dresses the sides at each innings start, refreshes who plays where after every ball
// and drives the manager's per-frame step.
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

class PlayerManager;
class CricketBall;
class PlayerData;
class BatsmanInfo;
namespace GameLogic {
class MatchData;
}

// Readers of the match engine's records, installed by the module that owns them; an unset
// reader reads nothing.
struct PlayerControllerReaders {
    struct ActivePlayers {
        std::shared_ptr<PlayerData> striker, nonStriker, bowler;
    };
    std::function<ActivePlayers(const GameLogic::MatchData&)> activePlayers;
    std::function<int(const BatsmanInfo&)> batsmanId;
};

class PlayerController : public IController {
public:
    PlayerController();
    ~PlayerController() override;

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    static PlayerControllerReaders& Readers();

    void CommandToKeeper(int state);
    void CommandToBowler(int state);
    void CommandToBatsman(int state);
    void CommandToRunner(int state);
    void SetPlayerParamaters(CricketerType playerType, int playerState, int subState);

    PlayerManager* manager() const { return playerManager.get(); }
    int KeeperIdForThisSession() const { return keeperIdForThisSession; }

    static int side;

private:
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnBallLoaded(GameEvents::GameBallLoaded& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnBallPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnGroundData(GameEvents::GroundDataEvent& e);
    void OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    void OnBallCrossedBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnExtraBall(GameEvents::InGameEvents::ExtraBallEvent& e);
    void OnFreeHit(GameEvents::InGameEvents::FreeHitEvent& e);
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnShadow(GameEvents::InGameEvents::ShadowEvent& e);
    void OnNetworkPacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);

    void SetPlayersInGamePlay(GamePlayStateType subState);
    // Fielder1..Fielder9 from the fielding side's records, keeper and bowler left out.
    void AssignFielders(const std::vector<std::shared_ptr<PlayerData>>& fielders, int bowlerId,
                        const std::shared_ptr<TeamJerseyData>& kit, bool withKit);

    std::unique_ptr<PlayerManager> playerManager;
    int keeperIdForThisSession = -1;
    engine::Ref<CricketBall> ball_;
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
