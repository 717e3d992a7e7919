/*
 * Declares the overlay widgets together with the values a layout can tune on them. They hold raw
 * pointers to scene objects, mostly found by name in Awake, and do not own them. The copy
 * constructors carry over tuned values but no running state, so a copy starts idle and finds its
 * own children. Where a widget hands out delayed calls or click handlers, an AliveToken lets these
 * notice that the widget is gone.
 */
#pragma once
// Overlays of the match: the shot timing meter, the skill label over a player's head, the
// catch mini game and the tutorial hints.
#include <functional>
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/InMatchWidgets.h"
#include "game/ui/hud/HudCommon.h"

namespace engine {
class Button;
class GameObject;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

namespace cricket {
namespace GameEvents {
class InGameStateEvent;
class BattingTutorialStateEvent;
class BowlingTutorialStateEvent;
class FieldingPresetUIEvent;
namespace InGameEvents {
class TimingEvent;
class SkillUpdateEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

// After each shot a marker rises to show how early or late it was, beside a "perfect" band
// that grows with the batsman's skill.
class TimingMeter : public engine::UIBehaviour {
public:
    TimingMeter() = default;
    // A new tunable field has to be added here as well as in ReadFields, or copies fall back to
    // its default.
    TimingMeter(const TimingMeter& o)
        : engine::UIBehaviour(o),
          showTime(o.showTime),
          timedDisable(o.timedDisable),
          markerAnimSpeed(o.markerAnimSpeed) {}
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnTiming(GameEvents::InGameEvents::TimingEvent& e);
    void OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void OnStateChanged(GameEvents::InGameStateEvent& e);
    void DisableMeter();
    // Marker height for a timing difference: -400 x (diff - range / 2), limited to -80 .. 80.
    static float MarkerTarget(float timeDiff, float minimumRange);
    float markerHeight() const { return markerHeight_; }
    bool markerRunning() const { return markerRunning_; }

    float showTime = 2.0f;
    // When false, no timer is started and the meter stays up until the next state change.
    bool timedDisable = true;
    // Height units per second of scaled time, so slow motion slows the marker too.
    float markerAnimSpeed = 100.0f;
    engine::RectTransform* markerTransform = nullptr;
    engine::RectTransform* perfectTransform = nullptr;
    float markerTarget = 0.0f;

private:
    AliveToken alive_;
    float markerHeight_ = -100.0f;
    // Set by OnTiming and cleared on arrival or hiding; while false, Update leaves the marker
    // alone.
    bool markerRunning_ = false;
    EventSubscriptions subscriptions_;
    int shotCount_ = 0;
};

// "Skill : N%" over a player's head, following the head.
class SkillUI : public engine::UIBehaviour, public ISkillLabel {
public:
    SkillUI() = default;
    SkillUI(const SkillUI& o) : engine::UIBehaviour(o), ISkillLabel(o) {}
    void Awake() override;
    void Update() override;
    // The head is borrowed, so it has to outlive its use here; passing null stops the label from
    // following.
    void SetHeadTransform(engine::Transform* head) override { headTrans = head; }
    void UpdateValue(int value) override;
    void SetBating() override {}
    void SetBowling() override {}

    engine::Transform* headTrans = nullptr;
    engine::Text* skill_Txt = nullptr;
};

// The catch chance: slow motion, a short letter pattern, and a short window to type it.
class MiniCatch : public engine::UIBehaviour, public IMiniCatchGame {
public:
    // A game goes from None through Freeze, InputPattern and Result back to None. The pattern is
    // already put up in Freeze, so ShowPattern has no work attached. The numbers leave the class
    // through CatchGameState, so renumbering affects its callers.
    enum class MiniStateType : int {
        None = 0,
        Freeze = 1,
        ShowPattern = 2,
        InputPattern = 3,
        Result = 4
    };

    MiniCatch() = default;
    MiniCatch(const MiniCatch& o)
        : engine::UIBehaviour(o),
          IMiniCatchGame(o),
          freezeTimeScale(o.freezeTimeScale),
          freezeSpeed(o.freezeSpeed),
          characterSet(o.characterSet),
          patternSize(o.patternSize) {}
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame(std::function<void(bool)> cb) override;
    MiniStateType CurrentState() const { return currentState; }
    int CatchGameState() const override { return static_cast<int>(currentState); }
    void OnClick(engine::Button* button);
    std::string GeneratePattern(const std::string& charSet, int length);
    bool IsMatchSuccess() const;
    void SwitchState(MiniStateType state);
    const std::string& typedText() const { return inputChars; }

    float freezeTimeScale = 0.3f;
    // Ramp progress per real second: 1 makes each ramp last about one second, 2 about half a
    // second.
    float freezeSpeed = 1.0f;
    // Each character needs an input button named with it, or a pattern that holds it cannot be
    // typed.
    std::string characterSet = "ABCD";
    int patternSize = 3;
    bool startGame = false;
    // The speed before the game began: the start of the first ramp and the end of the last.
    float previousTimeScale = 1.0f;
    MiniStateType currentState = MiniStateType::None;
    // Progress from 0 to just past 1 in Freeze and Result, but seconds left in InputPattern.
    float timer = 0.0f;
    // Kept after the letters are destroyed and replaced when the next game enters Freeze.
    std::string generatedText;
    std::string inputChars;
    std::function<void(bool)> callback;
    engine::GameObject* patternPanel = nullptr;
    engine::GameObject* inputPanel = nullptr;

private:
    void SetTimeScale(float scale);
    AliveToken alive_;
};

// The hint panels of the first batting and bowling matches; records a finished tutorial.
class SampleTutorialUI : public engine::UIBehaviour {
public:
    // Both keys are written with the text "true" when their tutorial ends. Renaming one leaves
    // earlier records under the old name.
    static constexpr const char* kBattingDoneKey = "BattingTutorialCompleted";
    static constexpr const char* kBowlingDoneKey = "BowlingTutorialCompleted";

    SampleTutorialUI() = default;
    SampleTutorialUI(const SampleTutorialUI& o) : engine::UIBehaviour(o) {}
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnClick(engine::Button* button);
    void OnBattingStep(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingStep(GameEvents::BowlingTutorialStateEvent& e);
    void OnFieldingPreset(GameEvents::FieldingPresetUIEvent& e);
    void DelayedBowlingTutorialStateChange();

    engine::GameObject* positionHint = nullptr;
    engine::GameObject* loftHint = nullptr;
    engine::GameObject* swipeHint = nullptr;
    engine::GameObject* defendHint = nullptr;
    engine::GameObject* overTheWicketHint = nullptr;
    engine::GameObject* fieldHint = nullptr;
    engine::GameObject* markerHint = nullptr;
    engine::GameObject* speedHint = nullptr;
    engine::GameObject* spinHint = nullptr;
    // The last step received, not the last one announced.
    BattingTutorialState battingTutorialState = BattingTutorialState::NONE;
    BowlingTutorialState bowlingTutorialState = BowlingTutorialState::NONE;
    // The step a running delay will announce; NONE makes the timer do nothing.
    BowlingTutorialState delayedTargetState = BowlingTutorialState::NONE;

private:
    void PausePlay(bool pause);
    void Resume(engine::GameObject* hint, BowlingTutorialState next, float delay);
    AliveToken alive_;
    EventSubscriptions subscriptions_;
};

}  // namespace Presentation

}  // namespace cricket
