#pragma once
// The coin toss: call, result, batting or bowling choice (or the opponent's, with a change of
// decision after a video), the batting control pick and the multiplayer countdowns. Every step
// is answered by raising one reusable event that carries "IsBattingChoosen".
#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/ingame/InGameCommon.h"

namespace engine {
class Text;
}

namespace cricket {

namespace GameEvents::UI::InGame {
class UIInGameEvent;
}

enum class TossAnimState : int;

template <class T>
class TossUI;

template <>
class TossUI<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::Button* button) override;
    void SubScreenEventListner(GameEvents::UISubScreenEvent& e) override;
    void RegisterDataPairs() override;

    virtual void ChangeCurrentState(GameEvents::UISubScreenEvent& e);

    void raiseUIEvent();
    void SetDescription(const std::string& text);
    void EnableElements(const std::string& name);
    void EnableChangeDecisionButton(bool show);
    void BattingSelected();
    void BowlingSelected();
    void onTossResult(const std::any& value);
    void onAIDecision(const std::any& value);
    void callbackIsRewardVideoAdAvailable(bool available);
    void changeTossDescision(bool shown);

    engine::Routine DisplayTossingAnim();
    engine::Routine DisplayShakeHandAnim();
    engine::Routine StartNextSession(int seconds, engine::GameObject* target, std::string message);

    bool IsMultiplayer() const;

    std::shared_ptr<GameEvents::UI::InGame::UIInGameEvent> tossEventObj;
    int currentTossState = 0;  // TossAnimState
    engine::Text* descTxt = nullptr;
    std::map<std::string, engine::GameObject*> _elements;
    bool isUserWonToss = false;
    bool isAIChooseToBat = false;
    GameMode currentMode = GameMode::None;
    int countDown = 0;

protected:
    bool shownOnce_ = false;
    ingame::AliveToken alive_;
};

namespace Pavilo {

// The match scene's toss screen: no coin call in online matches, no tossing routine of its own.
class TossUI : public cricket::TossUI<GameScreenID> {
public:
    void ChangeCurrentState(GameEvents::UISubScreenEvent& e) override;
};

}  // namespace Pavilo
}  // namespace cricket
