#pragma once
// The GamePlay state on a small machine (GamePlay, then a pass-through state, then GamePlay
// again), with a scripted field: the marker lands where the bowling side asks, and the test
// plays the run-up, release, shot and fielding events the actors would raise; asked for its
// state, the ball is in flight. The bowling and batting sides are the real ones unless a test
// installs its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/content/RewardInfo.h"
#include "game/core/GameManager.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/match/states/GamePlayGameState.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/states/SideSystems.h"
#include "game/match/states/SwitchingController.h"
#include "game/simulation/CricketBall.h"
#include "tests/game/flow/FlowFixture.h"

namespace cricket::flowtest {

using namespace GameEvents::NetworkEvents;
using Step = GamePlayStateType;

class GamePlayFixture : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        SideSystemsFactory::Reset();
        TimeScaleStack::Clear(1.0f);
        engine::Prefs::SetString("BattingTutorialCompleted", "true");
        engine::Prefs::SetString("BowlingTutorialCompleted", "true");
        auto& bus = EventManager::Instance();
        // The ball, asked for its state: in flight since the release.
        bus.AddListener<GameEvents::BallStateEvent>(
            EventManager::EventDelegate<GameEvents::BallStateEvent>::Bind(
                token.get(), [this](GameEvents::BallStateEvent& e) {
                    if (!answerBallState) return;
                    e.ballState = BallState::Bowling;
                    e.timeElapsed = 0.3f;
                    if (e.callback) e.callback(e);
                }));
        // The marker controller: a requested marker lands at once.
        bus.AddListener<GameEvents::PitchMarkerPositionEvent>(
            EventManager::EventDelegate<GameEvents::PitchMarkerPositionEvent>::Bind(
                token.get(), [this](GameEvents::PitchMarkerPositionEvent& e) {
                    ++markersRequested;
                    PlaceMarker(e.position);
                }));
        bus.AddListener<SendNetworkPacketEvent>(
            EventManager::EventDelegate<SendNetworkPacketEvent>::Bind(
                token.get(), [this](SendNetworkPacketEvent& e) {
                    if (e.packet) sent.push_back(e.packet->packetType);
                }));
        bus.AddListener<MySocialDetailsEvent>(
            EventManager::EventDelegate<MySocialDetailsEvent>::Bind(
                token.get(), [this](MySocialDetailsEvent& e) {
                    if (e.callback) e.callback(details);
                }));
        bus.AddListener<OpponentSessionStatusEvent>(
            EventManager::EventDelegate<OpponentSessionStatusEvent>::Bind(
                token.get(), [this](OpponentSessionStatusEvent& e) {
                    if (e.callback) e.callback(opponentStatus);
                }));
        bus.AddListener<MatchAbandonedEvent>(EventManager::EventDelegate<MatchAbandonedEvent>::Bind(
            token.get(), [this](MatchAbandonedEvent& e) { abandoned.push_back(e.reason); }));
        // The lobby's room of a bet of 50, and the coins given back.
        bus.AddListener<GetSelectedRoomData>(EventManager::EventDelegate<GetSelectedRoomData>::Bind(
            token.get(), [](GetSelectedRoomData& e) {
                auto room = std::make_shared<LobbyRoomData>();
                room->betAmount = 50;
                if (e.callback) e.callback(room);
            }));
        bus.AddListener<GameEvents::UserProfileRewardEvent>(
            EventManager::EventDelegate<GameEvents::UserProfileRewardEvent>::Bind(
                token.get(), [this](GameEvents::UserProfileRewardEvent& e) {
                    if (e.rewardData) refunded += e.rewardData->Get(RewardType::SoftCurrency);
                }));
    }
    void TearDown() override {
        SideSystemsFactory::Reset();
        TimeScaleStack::Clear(1.0f);
        engine::Time::unscaledDeltaTime = 0.0f;
        FlowFixture::TearDown();
    }

    // GamePlay "G", a pass-through "E" back to it, and "PostMatchScene" for an abandoned match.
    void StartGamePlay(json fields = json::object()) {
        json staging = {{"_type", "CommandCreator"}, {"stateInfo", json::array()}};
        Start(Machine(
                  json::array({State("Start", nullptr, "G"),
                               State("G", Behaviour("GamePlayGameState", "GamePlay", fields), "E"),
                               State("E", Behaviour("EmptyGameState", "UI"), "G"),
                               State("PostMatchScene", nullptr, "")})),
              staging);
        auto list = animator->GetBehaviours<GamePlayGameState>();
        ASSERT_FALSE(list.empty());
        gamePlay = list.front();
    }

    void BeginInnings(bool userBats, bool multiplayer = false) {
        auto e = std::make_shared<OnTeamSessionStartedEvent>();
        e->isUserTeamBatting = userBats;
        e->isMultiplayer = multiplayer;
        host->SetHKIsUserBatting(userBats);
        EventSync(e);
    }

    void PlaceMarker(const engine::Vector3& at) {
        GameEvents::MarkerPlacementEvent e;
        e.markerPosition = at;
        EventAsync(e);
    }
    void Swipe(SwipeDirection d = SwipeDirection::Up) {
        EventAsync(GameEvents::SwipeEvent(d, {0, 1}, SwipeLength::Short, false));
    }
    void Settings(InGameSettingType key, int value) {
        EventAsync(
            GameEvents::InGameSettingsEvent(GameEvents::InGameSettingsEvent::Pairs{{key, value}}));
    }
    void Prediction(BallState state, int maxIndex = 3) {
        GameEvents::BallPredictionDoneEvent e;
        e.ballState = state;
        e.pathInfo = &path;
        e.maxIndex = maxIndex;
        EventAsync(e);
    }
    void Receive(std::shared_ptr<IPacket> p) {
        EventAsync(ReceiveNetworkPacketEvent(std::move(p)));
    }

    // The field after the bowler's run-up: release, (shot,) prediction, close.
    void RunUpAndRelease() {
        EventAsync(GameEvents::BowlerRunCompletedEvent());
        EventAsync(GameEvents::Ball::BallReleaseEvent(engine::Vector3{0, 2, -4}));
    }
    void CloseDelivery() { EventAsync(BallCompleted()); }

    Step step() const { return gamePlay->currentState; }

    GamePlayGameState* gamePlay = nullptr;
    std::shared_ptr<int> token = std::make_shared<int>();
    std::shared_ptr<SocialUserDetails> details = std::make_shared<SocialUserDetails>();
    OpponentReadyStatus opponentStatus = OpponentReadyStatus::ReadyForFirstSession;
    std::vector<PacketType> sent;
    std::vector<std::string> abandoned;
    int refunded = 0;
    std::vector<GameEvents::BallPredictionDoneEvent::PredictionPoint> path;
    int markersRequested = 0;
    bool answerBallState = true;
};

}  // namespace cricket::flowtest
