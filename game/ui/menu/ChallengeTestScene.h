#pragma once
// The challenge test scene: a challenge from a series file played by hand-made deliveries (ball
// kind, runs, wicket chosen on toggles) or by a simulated rest of the innings, with the score,
// the current over, the objectives and the tasks on screen. No field: the innings engine and
// the challenge controller run as scene controllers. Also the menu-side test controller that
// answers the exhibition set-up's overs and stadium lists with fixed ones.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/SceneHandler.h"
#include "game/ui/framework/UIController.h"

namespace engine {
class Text;
class Transform;
class ToggleGroup;
class InputField;
class GameObject;
}  // namespace engine

namespace cricket {

class IChallenge;
class BallData;
class SeriesData;
class ChallengeData;

namespace GameLogic {
class MatchData;
}

namespace GameEvents {
namespace UI {
class FetchOvers;
class FetchStadiums;
}  // namespace UI
namespace Data::TeamInfo {
class GetFlagsOfTeamType;
class GetTeamPlayersData;
}  // namespace Data::TeamInfo
namespace InGameEvents {
class OnTeamSessionStartedEvent;
class MatchDataAfterBallCompleteEvent;
class OverCompletedEvent;
class BallCompleted;
class SessionManagerInitDone;
namespace AutoSession {
class OnAutoSessionCompleted;
}
}  // namespace InGameEvents
namespace ChallengeEvents {
class ChallengeCompletedEvent;
class StarChallengeCompletedEvent;
}  // namespace ChallengeEvents
}  // namespace GameEvents

namespace Testing {

// The value a toggle of the ball-kind group stands for.
class BallValidity : public engine::Component {
public:
    void ReadFields(const nlohmann::json& f) override;
    BallType ballType = BallType::Valid;
};

// Runs off the bat a toggle of the runs group stands for.
class ScoreData : public engine::Component {
public:
    void ReadFields(const nlohmann::json& f) override;
    int score = 0;
};

// The dismissal a toggle of the wicket group stands for.
class WicketData : public engine::Component {
public:
    void ReadFields(const nlohmann::json& f) override;
    WicketType wicketType = WicketType::None;
};

}  // namespace Testing

namespace UnitTesting {

class ChallengeTestUI;

class ChallengeTest : public SceneHandler {
public:
    void ReadFields(const nlohmann::json& f) override;
    bool Initialize() override;

    // Queues a delivery made from the three choices.
    void CreateBallDataEvent(const Testing::BallValidity* ball, const Testing::ScoreData* runs,
                             const Testing::WicketData* wicket);
    // The innings engine plays the rest of the innings, one ball per delay.
    void StartAutoSession(float delayPerBall);

    ChallengeTestUI* challengeTestUI = nullptr;
    std::shared_ptr<GameLogic::MatchData> _matchData;
    std::string challengeFileName = "Challenges/PlayerChallenges";
    std::string challengeSaveKey = "Ms2a2cIi@ej9qv8b";
    int challengeId = 5;
    int seriesIndex = 0;
    int seriesId = 0;

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    engine::Routine LoadChallenges();
    void OnSeries(std::vector<std::shared_ptr<SeriesData>>* series);
    void OnChallenges(std::vector<std::shared_ptr<ChallengeData>>* rows);
    void OnChallengeSet(std::shared_ptr<IChallenge> challenge);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnChallengeCompleted(GameEvents::ChallengeEvents::ChallengeCompletedEvent& e);
    void OnStarChallengeCompleted(GameEvents::ChallengeEvents::StarChallengeCompletedEvent& e);
    void OnSessionReady(GameEvents::InGameEvents::SessionManagerInitDone& e);
    void OnAutoSessionDone(GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted& e);

    EventSubscriptions subscriptions_;
    bool autoSession_ = false;
};

class ChallengeTestUI : public engine::Component {
public:
    void Awake() override;

    void OnClickPlay();
    void OnClickAutoSession();
    void UpdateScreenMatchInfo(const GameLogic::MatchData* matchData);
    void UpdateChallenge(const std::shared_ptr<IChallenge>& challenge);
    void OnBallCompleted(const BallData& ball);
    void OnOverCompleted();

    // The text a ball chip shows: total runs, "W" for a wicket without runs, else runs + "W".
    static std::string BallChipText(const BallData& ball);

    engine::Text* TeamA = nullptr;
    engine::Text* TeamB = nullptr;
    engine::Text* Batsman = nullptr;
    engine::Text* Runner = nullptr;
    engine::Text* Bowler = nullptr;
    engine::Text* Runs = nullptr;
    engine::Text* Overs = nullptr;
    engine::Transform* CurrentOver = nullptr;
    engine::GameObject* PfBallData = nullptr;
    std::vector<engine::Text*> Objectives;
    engine::Transform* ChallengeTasks = nullptr;
    engine::GameObject* PfChallengeTask = nullptr;
    engine::ToggleGroup* BallValidity = nullptr;
    engine::ToggleGroup* RunsInBall = nullptr;
    engine::ToggleGroup* WicketStatus = nullptr;
    ChallengeTest* challengeTest = nullptr;
    engine::InputField* DelayPerBall = nullptr;
};

}  // namespace UnitTesting

namespace ControlLayer {

class TestingMenuUIController : public UIController {
public:
    void OnEvent(GameEvents::UIEvent& e) override { (void)e; }
    void Update() override {}
    void Initialize() override;
    void RegisterDataPairsKeys() override {}
    void Release() override;

private:
    void OnFetchOvers(GameEvents::UI::FetchOvers& e);
    void OnFetchStadiums(GameEvents::UI::FetchStadiums& e);
    void OnFlagsOfTeamType(GameEvents::Data::TeamInfo::GetFlagsOfTeamType& e);
    void OnTeamPlayersData(GameEvents::Data::TeamInfo::GetTeamPlayersData& e);
    EventSubscriptions testSubscriptions_;
};

}  // namespace ControlLayer

}  // namespace cricket
