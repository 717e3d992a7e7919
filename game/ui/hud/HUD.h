#pragma once
// The match HUD (screen 2): switches the batting and bowling panels step by step through each
// delivery, decides when the run buttons may be offered, and shows the score bar, the mini
// ground, the skip-innings button, the free-hit ribbon, the bowler's speed, the flash after
// each ball and the test match's lead/trail line.
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/hud/HudCommon.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace cricket {
namespace GameLogic {
class GameRules;
}
namespace GameEvents {
class GamePlayStateEnter;
class BallCollisionEvent;
class FieldingDoneEvent;
class BattingTutorialStateEvent;
class BowlingTutorialStateEvent;
namespace Ball {
class BallCrossedBoundary;
class BowlingVelocityEvent;
}  // namespace Ball
namespace InGameEvents {
class FreeHitEvent;
class WicketFallEvent;
class RunButtonEvent;
class CancelRunEvent;
class BatsmanRunCompleteEvent;
class LoftMeterValueEvent;
class BallCompleted;
class DeclareCurrentInnings;
class GetTestTeamScoresEvent;
namespace AutoSession {
class StartAutoSessionEvent;
}
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

class BattingControlsUI;
class BowlingControlsUI;
class MatchInfoBarUI;
class MiniGroundUI;
class SkipInningUI;

template <class T>
class HUD;

// The HUD's behaviour, for the match scene's screen ids.
template <>
class HUD<GameScreenID> : public UIScreen<GameScreenID> {
public:
    HUD();
    HUD(const HUD& o);
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RegisterDataPairs() override;
    void OnClick(engine::Button* button) override;
    void SubScreenEventListner(GameEvents::UISubScreenEvent& e) override;

    void onTeamSessionStarted(const std::any& value);
    void GettingParameters(const GameEvents::GameSettingsEvent::Pairs& pairs);
    void SetControls();
    bool CheckForSkipCondition() const;
    void BattingHUD(const GameEvents::UISubScreenEvent& e);
    void BowlingHUD(const GameEvents::UISubScreenEvent& e);
    void OnTestTeamScores(bool canDeclare, int teamA, int teamB, int inningsCount);

    // Listeners.
    void OnGameSettings(GameEvents::GameSettingsEvent& e);
    void OnFreeHit(GameEvents::InGameEvents::FreeHitEvent& e);
    void OnBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnWicket(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnRunButton(GameEvents::InGameEvents::RunButtonEvent& e);
    void OnCancelRun(GameEvents::InGameEvents::CancelRunEvent& e);
    void OnAutoSession(GameEvents::InGameEvents::AutoSession::StartAutoSessionEvent& e);
    void OnFieldingDone(GameEvents::FieldingDoneEvent& e);
    void OnLoftMeter(GameEvents::InGameEvents::LoftMeterValueEvent& e);
    void OnBattingTutorial(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingTutorial(GameEvents::BowlingTutorialStateEvent& e);
    void OnGamePlayStateEnter(GameEvents::GamePlayStateEnter& e);
    void OnRunComplete(GameEvents::InGameEvents::BatsmanRunCompleteEvent& e);
    void OnBowlingVelocity(GameEvents::Ball::BowlingVelocityEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnDeclare(GameEvents::InGameEvents::DeclareCurrentInnings& e);

    // Panel switches; each does nothing when its part is missing.
    void EnableJoystick(bool v) { Show(joysticPanel, v); }
    void EnableScoreStrip(bool v);
    void EnableMiniGround(bool v);
    void EnableBattingControls(bool v);
    void EnableBowlingControls(bool v);
    void EnablePauseButton(bool v) { Show(pauseBtn, v); }
    void EnableSkipInningButton(bool v);
    void EnableFreeHitRibbon(bool v) { Show(freeHitRibbon, v); }
    void EnableRunButton(bool v);
    void EnableLoftButton(bool v);
    void CloseObjectivesUI();
    void DisableScreenTransaction() { Show(ScreenTransition, false); }

    BattingControlsUI* battingControls = nullptr;
    BowlingControlsUI* bowlingControls = nullptr;
    MatchInfoBarUI* scoreStrip = nullptr;
    MiniGroundUI* miniGroundControls = nullptr;
    SkipInningUI* skipInningBtn = nullptr;
    engine::GameObject* joysticPanel = nullptr;
    engine::GameObject* miniGround = nullptr;
    engine::GameObject* freeHitRibbon = nullptr;
    engine::GameObject* pauseBtn = nullptr;
    engine::GameObject* ScreenTransition = nullptr;
    engine::GameObject* TapToContinue = nullptr;
    engine::GameObject* singlePlayerHUD = nullptr;
    engine::GameObject* multiPlayerHUD = nullptr;
    engine::Text* LeadByTrailBy = nullptr;
    engine::Animator* _animator = nullptr;
    int AnimationExit_AnimID = 0;
    engine::Animator* challengeObjectivesAnimator = nullptr;
    engine::Animator* BowlerSpeedAnimator = nullptr;
    engine::Text* BowlerSpeedTxt = nullptr;
    GameLogic::GameRules* gameRules = nullptr;
    GameMode currentGameMode = GameMode::None;
    InputControlsType inputTypeBowling = InputControlsType::Swipe;
    std::shared_ptr<GameEvents::InGameEvents::GetTestTeamScoresEvent> testTeamScoreEvent;
    bool isUserBatting = false;
    bool isMultiplayer = false;
    std::string BattingTeamShortName;
    BowlingStyle bowlingStyle = BowlingStyle::None;
    bool isSessionStarted = false;
    bool isInTutorialState = false;
    bool runButtonVisibility = false;
    int PreviousSessionCount = -1;

protected:
    AliveToken alive_;

private:
    void Subscribe();
    void Unsubscribe();
    engine::GameObject* LeadTrailPanel() const;
    bool created_ = false;
    // Listeners from creation, and those added with the data pairs.
    EventSubscriptions subscriptions_;
    EventSubscriptions pairSubscriptions_;
};

}  // namespace Presentation

namespace Pavilo {

// The HUD on the match scene's screen object: bowling runs on the tap meters in every match.
class HUD : public Presentation::HUD<GameScreenID> {
public:
    HUD() = default;
    HUD(const HUD& o) : Presentation::HUD<GameScreenID>(o) {}
    void Awake() override;
};

}  // namespace Pavilo
}  // namespace cricket
