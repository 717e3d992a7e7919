#pragma once
// The wagon wheel after a milestone: the scoring shots of the celebrated batsman, or of the
// whole batting side, fly again from the crease as copies with trails, in the sequence of
// views configured with the state.
#include <memory>
#include <vector>

#include "game/match/innings/PlayerSession.h"
#include "game/match/states/GameState.h"
#include "game/match/states/HawkeyeGameState.h"

namespace cricket {

class BatsmanInfo;
class TeamSessionInfo;

// For which celebrations a view is shown.
struct StatsTypeSelection {
    bool BatsmanCelebration = false;
    bool BattingTeamScoreCelebration = false;
};

struct WagonWheelStateVariables {
    StatsSubStates subState = StatsSubStates::None;
    float timeIntervelEachBall = 0.0f;
    float waitTimeAfterBallsCompleted = 0.0f;
    // The one-by-one view of a long innings comes closer together so that its shots fly within
    // this time (seconds; 0: no bound).
    float longestTimeEachBall = 10.0f;
    cricket::StatsTypeSelection StatsTypeSelection;
};

class WagonWheelGameState : public GameState {
public:
    using SubStates = StatsSubStates;

    // Settings: {"subStatesInfo": [{"subState": "EachBall" | 1, "timeIntervelEachBall": 0.5,
    // "waitTimeAfterBallsCompleted": 2, "longestTimeEachBall": 10, "StatsTypeSelection":
    // {"BatsmanCelebration": true, "BattingTeamScoreCelebration": false}}, ...]}
    std::vector<WagonWheelStateVariables> subStatesInfo;

    WagonWheelGameState();
    ~WagonWheelGameState() override;

    void ReadFields(const nlohmann::json& fields) override;
    void Initalize(InGameManager* host) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;

    virtual void onReceiveBatsmanBallsData(std::shared_ptr<BatsmanInfo> batsman,
                                           std::vector<BatsmanBallData>* list);
    virtual void onReceiveBattingTeamBallsData(std::shared_ptr<TeamSessionInfo> team);
    void ChangeSubState(int subState) override;
    void EndCurrentSubState();
    // Launches the next scoring shot from currentBallIndex on; false when none is left.
    bool initFakeBall();
    void destroyFakeBalls();
    virtual void Update();
    void EndState() { CompleteCurrentState(); }

    SubStates currentSubState = SubStates::None;
    float timmer = 0.0f;
    size_t currentShowingSubStateIndex = 0;
    std::vector<BatsmanBallData> ballsList;
    size_t currentBallIndex = 0;
    std::shared_ptr<GameEvents::Ball::GetLastCelebratedBatsmanBallDataEvent>
        getBatsmanBallsDataEvent;
    std::shared_ptr<GameEvents::Ball::GetBattingTeamAllBatsmanBallDataEvent>
        getBattingTeamBallsDataEvent;
    std::shared_ptr<GameEvents::Ball::StatsStateInitFakeBatsmanBall> sendBallDataEvent;
    std::shared_ptr<GameEvents::Ball::StatsStateDestroyFakeBalls> destroyFakeBallEvent;

private:
    void ReceiveBalls(const std::vector<BatsmanBallData>* list);
    bool ViewApplies(const WagonWheelStateVariables& view) const;
    const WagonWheelStateVariables* CurrentView() const;
    void Finish();
    size_t ShotsFrom(size_t index) const;
    bool active_ = false;
    bool finished_ = false;
    float eachBallInterval_ = 0.0f;  // of the one-by-one view being shown
};

}  // namespace cricket
