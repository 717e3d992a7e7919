#pragma once
// The HUD's read-only match displays: the score bar and the strip of the current over's balls.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/ui/framework/UIScreenChild.h"
#include "game/ui/hud/HudCommon.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace cricket {
class BallData;
class TestMatchInningsData;
enum class TestMatchDayType : int;
namespace GameLogic {
class MatchData;
}
namespace GameEvents {
namespace InGameEvents {
class TestMatchInfoEvent;
class BallCompleted;
class ProcessBallDataEvent;
class OverCompletedEvent;
class OnTeamSessionStartedEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

// Batting side, score, overs (or the test match's innings, day and session), batsmen, bowler,
// target, and in a test match the innings totals of both sides.
class MatchInfoBarUI : public UIScreenChild {
public:
    MatchInfoBarUI() = default;
    MatchInfoBarUI(const MatchInfoBarUI& o) : UIScreenChild(o) {}
    MatchInfoBarUI& operator=(const MatchInfoBarUI&) = delete;
    void Awake() override;
    void registerDataPairs(IScreen* screen) override;

    void onMatchData(const std::any& value);
    void onTeamSessionStarted(const std::any& value);
    void updateInformation();

    // "OVERS: 2.2 / 20" style numbers: the shortest decimal form of a float.
    static std::string Number(float v);

    engine::Image* battingTeamFlag = nullptr;
    engine::Text* teamName = nullptr;
    engine::Text* teamScore = nullptr;
    engine::Text* oversBowled = nullptr;
    engine::Text* batsmanName = nullptr;
    engine::Text* runnerName = nullptr;
    engine::Text* bowlerName = nullptr;
    engine::Text* testMatchDay = nullptr;
    engine::Text* testMatchInnings = nullptr;
    engine::GameObject* targetScorePanel = nullptr;
    engine::Text* targetScoreTxt = nullptr;
    engine::GameObject* PreviousScore = nullptr;
    engine::Text* TeamAValues = nullptr;
    engine::Text* TeamBValues = nullptr;
    bool isTestMatch = false;
    std::shared_ptr<GameEvents::InGameEvents::TestMatchInfoEvent> testMatchInfoEvent;
    std::shared_ptr<GameLogic::MatchData> matchData;
    int TeamAIndex = -1;
    int TeamBIndex = -1;
    int inningsCount = 0;

private:
    void Bind();
    bool bound_ = false;
    void OnTestMatchInfo(TestMatchDayType day, int innings, int oversLeft);
    void OnInningsData(std::vector<TestMatchInningsData>* innings);
    engine::GameObject* DayAndInnings() const;
    AliveToken alive_;
};

// One item per ball of the current over, emptied at the end of the over and of the innings.
class CurrentOverInfoUI : public engine::UIBehaviour {
public:
    CurrentOverInfoUI() = default;
    CurrentOverInfoUI(const CurrentOverInfoUI& o)
        : engine::UIBehaviour(o), itemPrefabName(o.itemPrefabName), scrollName(o.scrollName) {}
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual std::string SetBallInfo(const std::string& scoreString, const std::string& ballType,
                                    const std::string& wicket);
    // The item text of a completed ball.
    std::string BallText(const BallData& ball);
    void AddBall(const std::string& text);
    void Reset();

    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnProcessBallData(GameEvents::InGameEvents::ProcessBallDataEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);

    // Template data: the item to copy (a hidden child by name) and the items' parent.
    std::string itemPrefabName = "BallItem";
    std::string scrollName = "Balls";
    engine::GameObject* itemPrefab = nullptr;
    engine::GameObject* scrollRect = nullptr;
    int currentBallIndex = -1;
    std::vector<engine::GameObject*> ballInfoObjList;
    bool listMade = false;
    std::shared_ptr<BallData> ballDataBeforeProcess;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace Presentation
}  // namespace cricket
