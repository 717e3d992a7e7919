/*
 * Drives four overlays that sit on top of play, each looking up its child objects by name in Awake
 * and then waiting to be told to act. The timing meter and the tutorial react to events through
 * their subscriptions, while the skill label and the catch game are called through the interfaces
 * they implement. Update moves the marker, follows the head, steps the catch game's states and
 * advances two waiting steps of the tutorial. The catch game and the tutorial both change the
 * speed of play, each under its own owner in TimeScaleStack, and give it back when they finish or
 * are destroyed.
 */
#include "game/ui/hud/MatchOverlays.h"

#include <algorithm>
#include <random>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace Presentation {

// ---- Timing meter ---------------------------------------------------------------------------

void TimingMeter::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "TimingMeter", engine::FieldReader::Style::Layout);
    r("showTime", showTime)("timedDisable", timedDisable)("markerAnimSpeed", markerAnimSpeed);
}

// A difference of exactly half the minimum range gives height 0. With timeDiff 0.15 and
// minimumRange 0.1 the offset is 0.1 and the marker aims at -40; with timeDiff 0.4 the offset of
// 0.35 is cut to 0.2 and gives -80. The sign is flipped, so larger differences end lower.
float TimingMeter::MarkerTarget(float timeDiff, float minimumRange) {
    const float d = std::clamp(timeDiff - minimumRange / 2.0f, -0.2f, 0.2f);
    return d * -4.0f * 100.0f;
}

void TimingMeter::Awake() {
    engine::UIBehaviour::Awake();
    // Gives null both for a missing child and for one whose transform is not a RectTransform, so
    // the code that uses these pointers tests them first.
    auto rectOf = [this](const char* n) -> engine::RectTransform* {
        auto* go = FindChild(transform(), n);
        return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    };
    markerTransform = rectOf("Marker");
    perfectTransform = rectOf("Perfect_IMG");
    subscriptions_.Add(this, &TimingMeter::OnTiming);
    subscriptions_.Add(this, &TimingMeter::OnSkillUpdate);
    subscriptions_.Add(this, &TimingMeter::OnStateChanged);
    // Hiding comes last and leaves the subscriptions in place, because OnTiming is what switches
    // the object on again.
    gameObject()->SetActive(false);
}

void TimingMeter::OnDestroy() { subscriptions_.Clear(); }

void TimingMeter::OnTiming(TimingEvent& e) {
    if (!e.enable) return;
    gameObject()->SetActive(true);
    markerTarget = MarkerTarget(e.timeDiff, e.minimumRange);
    // The start lies below the lowest target of -80, so the marker has a climb to make for each
    // shot. At the default speed of 100 the longest climb, to 80, takes about 1.8 seconds and ends
    // within the default showTime of 2.
    markerHeight_ = -100.0f;
    markerRunning_ = true;
    if (timedDisable) {
        // A one-shot timer per shot: the first shot's timer hides the meter on its own time.
        std::weak_ptr<int> alive = alive_.weak();
        // The token expires with this object, so a timer that fires after its destruction does not
        // touch it.
        Invoke("DisableMeter", showTime, [this, alive] {
            if (!alive.expired()) DisableMeter();
        });
    }
}

void TimingMeter::Update() {
    engine::UIBehaviour::Update();
    if (!markerRunning_) return;
    // The height is drawn before it is advanced, so the marker is not drawn above its target. With
    // target 0, height -1 and a step of 3, -1 is drawn, the height becomes 2 and the next frame
    // only ends the run.
    if (markerHeight_ < markerTarget) {
        if (markerTransform) {
            auto p = markerTransform->anchoredPosition();
            markerTransform->SetAnchoredPosition({p.x, markerHeight_});
        }
        markerHeight_ += markerAnimSpeed * engine::Time::deltaTime;
    } else {
        markerRunning_ = false;
    }
}

void TimingMeter::OnSkillUpdate(SkillUpdateEvent& e) {
    if (e.cricketerType != CricketerType::Batsman || !perfectTransform) return;
    auto s = perfectTransform->localScale();
    // Only the height changes: a skill of 100 gives a y scale of 0.5, a skill of 60 gives 0.3.
    perfectTransform->SetLocalScale({s.x, static_cast<float>(e.skillValue) / 200.0f, s.z});
}

// Any state change hides the meter, whatever the new state is, without waiting for the timer.
void TimingMeter::OnStateChanged(InGameStateEvent&) { DisableMeter(); }

void TimingMeter::DisableMeter() {
    markerRunning_ = false;
    gameObject()->SetActive(false);
}

// ---- Skill label ----------------------------------------------------------------------------

void SkillUI::Awake() {
    engine::UIBehaviour::Awake();
    transform()->SetLocalScale({0.00025f, 0.00025f, 0.00025f});
    auto* go = FindChild(transform(), "Skill_Txt");
    skill_Txt = go ? go->GetComponent<engine::Text>() : nullptr;
    if (!skill_Txt) engine::Debug::LogError("Skill text not found");
    gameObject()->SetActive(false);
}

void SkillUI::Update() {
    engine::UIBehaviour::Update();
    // The position is set again on each frame, so the label stays 0.1 above a moving head. Without
    // a head it stays where it is.
    if (headTrans) transform()->SetPosition(headTrans->position() + engine::Vector3{0, 0.1f, 0});
}

void SkillUI::UpdateValue(int value) {
    if (skill_Txt) skill_Txt->SetText("Skill : " + std::to_string(value) + "%");
}

// ---- Catch mini game ------------------------------------------------------------------------

void MiniCatch::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "MiniCatch", engine::FieldReader::Style::Layout);
    r("freezeTimeScale", freezeTimeScale)("freezeSpeed", freezeSpeed);
    r("characterSet", characterSet)("patternSize", patternSize);
}

void MiniCatch::Awake() {
    engine::UIBehaviour::Awake();
    patternPanel = FindChild(transform(), "patternPanel");
    inputPanel = FindChild(transform(), "inputPanel");
    Show(patternPanel, false);
    Show(inputPanel, false);
    if (inputPanel) {
        std::weak_ptr<int> alive = alive_.weak();
        // The letter buttons share one handler that tells them apart by object name. The captured
        // token keeps a click from reaching a destroyed game.
        for (auto* b : inputPanel->GetComponentsInChildren<engine::Button>(true))
            b->onClick.AddListener([this, alive, b] {
                if (!alive.expired()) OnClick(b);
            });
    }
}

void MiniCatch::Start() {
    engine::UIBehaviour::Start();
    inputChars.clear();
}

void MiniCatch::OnDestroy() {
    // A game cut short gives the time scale back.
    TimeScaleStack::Pop(TimeScaleOwner::CatchGame);
}

void MiniCatch::SetTimeScale(float scale) {
    TimeScaleStack::Push(TimeScaleOwner::CatchGame, scale);
}

void MiniCatch::StartGame(std::function<void(bool)> cb) {
    // A second request during a game is refused and its callback dropped. startGame is cleared on
    // the return to None, so past this test the switch to Freeze takes effect.
    if (startGame) return;
    startGame = true;
    callback = std::move(cb);
    // Read before the first push, since both ramps use it as their normal end. Read later, it
    // would pick up the game's own slowed scale.
    previousTimeScale = engine::Time::timeScale;
    SwitchState(MiniStateType::Freeze);
}

void MiniCatch::OnClick(engine::Button* button) {
    if (!button || !button->gameObject()) return;
    const std::string& name = button->gameObject()->name;
    // A letter button must be named with its single letter, such as A; longer names are ignored.
    // Letters are only ever appended, so a wrong one cannot be taken back.
    if (name.size() == 1) inputChars += name;
}

std::string MiniCatch::GeneratePattern(const std::string& charSet, int length) {
    static std::mt19937 rng{std::random_device{}()};
    std::string out;
    // An empty set must return before the range is built, because size() - 1 on an unsigned zero
    // wraps to the largest value.
    if (charSet.empty()) return out;
    std::uniform_int_distribution<size_t> pick(0, charSet.size() - 1);
    for (int i = 0; i < length; ++i) out += charSet[pick(rng)];
    return out;
}

bool MiniCatch::IsMatchSuccess() const {
    // Calling an empty std::function throws, so having a callback is part of success and Update
    // can call it at once. The whole text must be equal: for ABC, AB is not yet a match and ABCA
    // no longer is.
    return static_cast<bool>(callback) && generatedText == inputChars;
}

void MiniCatch::SwitchState(MiniStateType state) {
    // Entering the current state again is ignored, so its set-up does not run twice.
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case MiniStateType::None:
            // The child list is copied first, so destroying the letters cannot disturb the list
            // being walked. Letters left behind would appear beside the next pattern.
            if (patternPanel)
                for (auto* child :
                     std::vector<engine::Transform*>(patternPanel->transform()->children()))
                    engine::Destroy(child->gameObject());
            startGame = false;
            TimeScaleStack::Pop(TimeScaleOwner::CatchGame);
            break;
        case MiniStateType::Freeze: {
            timer = 0.0f;
            Show(patternPanel, true);
            generatedText = GeneratePattern(characterSet, patternSize);
            // Each letter is loaded by a name such as MiniGames/A. The lambda fills a local that
            // is read straight after the call, so the load has to be answered before EventAsync
            // returns.
            for (char letter : generatedText) {
                std::shared_ptr<engine::ObjectTemplate> tempCharPrefab;
                EventAsync(Data::AssetInfo::LoadPrefabEvent(
                    "MiniGames", std::string("MiniGames/") + letter,
                    [&tempCharPrefab](std::shared_ptr<engine::ObjectTemplate> t) {
                        tempCharPrefab = std::move(t);
                    }));
                if (tempCharPrefab && patternPanel) {
                    auto* copy = engine::Instantiate(*tempCharPrefab, patternPanel->transform());
                    copy->name = std::string(1, letter);
                    if (auto* b = copy->GetComponent<engine::Button>()) b->SetInteractable(false);
                }
            }
            // Input opens during the slow-down. Letters typed then are kept, as InputPattern does
            // not clear them, but they are compared only once that state is reached.
            inputChars.clear();
            Show(inputPanel, true);
            break;
        }
        case MiniStateType::InputPattern:
            // This state counts down instead of up, in real seconds.
            timer = 0.8f;
            break;
        case MiniStateType::Result:
            Show(patternPanel, false);
            Show(inputPanel, false);
            timer = 0.0f;
            SetTimeScale(freezeTimeScale);
            break;
        case MiniStateType::ShowPattern:
            break;
    }
}

void MiniCatch::Update() {
    engine::UIBehaviour::Update();
    // Unscaled time keeps the ramps and the typing window at their real length while the game is
    // slowing play.
    const float dt = engine::Time::unscaledDeltaTime;
    switch (currentState) {
        case MiniStateType::Freeze:
            timer += dt * freezeSpeed;
            // A linear blend from the old speed to the slow one: from 1.0 to 0.3, a timer of 0.5
            // gives 0.65. The timer passes 1 before the state changes, and the clamp stops the
            // blend from overshooting.
            SetTimeScale(previousTimeScale +
                         (freezeTimeScale - previousTimeScale) * std::clamp(timer, 0.0f, 1.0f));
            if (timer > 1.0f) SwitchState(MiniStateType::InputPattern);
            break;
        case MiniStateType::InputPattern:
            timer -= dt;
            // The switch leaves both texts alone, so a pattern completed by the final frame still
            // counts.
            if (timer <= 0.0f) SwitchState(MiniStateType::Result);
            if (IsMatchSuccess()) callback(true);
            break;
        case MiniStateType::Result:
            timer += dt * freezeSpeed;
            SetTimeScale(freezeTimeScale +
                         (previousTimeScale - freezeTimeScale) * std::clamp(timer, 0.0f, 1.0f));
            if (timer > 1.0f) SwitchState(MiniStateType::None);
            break;
        default:
            break;
    }
}

// ---- Tutorial hints -------------------------------------------------------------------------

void SampleTutorialUI::Awake() {
    engine::UIBehaviour::Awake();
    auto* root = transform();
    positionHint = FindChild(root, "BAT_PositionHint");
    loftHint = FindChild(root, "BAT_LoftHint");
    swipeHint = FindChild(root, "BAT_SwipeHint");
    defendHint = FindChild(root, "BAT_DefendHint");
    if (!positionHint) engine::Debug::LogError("positionHint not found");
    if (!loftHint) engine::Debug::LogError("loftHint not found");
    if (!swipeHint) engine::Debug::LogError("swipeHint not found");
    if (!defendHint) engine::Debug::LogError("defendHint not found");
    overTheWicketHint = FindChild(root, "BOWL_OverTheWicketHint");
    fieldHint = FindChild(root, "BOWL_FieldHint");
    markerHint = FindChild(root, "BOWL_MarkerHint");
    speedHint = FindChild(root, "BOWL_SpeedHint");
    spinHint = FindChild(root, "BOWL_SpinHint");
    if (!overTheWicketHint || !fieldHint || !markerHint || !speedHint || !spinHint)
        engine::Debug::LogError("Bowling tutorial hint panels not found...");
    std::weak_ptr<int> alive = alive_.weak();
    for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
        b->onClick.AddListener([this, alive, b] {
            if (!alive.expired()) OnClick(b);
        });
    subscriptions_.Add(this, &SampleTutorialUI::OnBattingStep);
    subscriptions_.Add(this, &SampleTutorialUI::OnBowlingStep);
    subscriptions_.Add(this, &SampleTutorialUI::OnFieldingPreset);
}

void SampleTutorialUI::OnDestroy() {
    // A hint may still hold play at zero speed when this object is destroyed; without the pop that
    // pause would outlast it.
    TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
    subscriptions_.Clear();
}

void SampleTutorialUI::OnClick(engine::Button* button) {
    // A click counts only in the two batting steps tested below. Clicks on the bowling hints
    // arrive as states in OnBowlingStep instead.
    if (!button || button->gameObject()->name != "ContinueBtn") return;
    if (battingTutorialState == BattingTutorialState::SHOW_BATSMAN_POSITION_HINT)
        EventAsync(
            BattingTutorialStateEvent(BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED));
    else if (battingTutorialState == BattingTutorialState::SHOW_LOFT_HINT)
        EventAsync(BattingTutorialStateEvent(BattingTutorialState::LOFT_HINT_BTN_CLICKED));
}

void SampleTutorialUI::OnBattingStep(BattingTutorialStateEvent& e) {
    // Stored first, since OnClick reads it to decide which hint a click belongs to.
    battingTutorialState = e.state;
    auto queue = [](BattingTutorialState s) {
        EventSync(std::make_shared<BattingTutorialStateEvent>(s));
    };
    switch (e.state) {
        case BattingTutorialState::SHOW_BATSMAN_POSITION_HINT:
            Show(positionHint, true);
            break;
        case BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED:
            Show(positionHint, false);
            queue(BattingTutorialState::WAITING_FOR_LOFT_HINT);
            break;
        case BattingTutorialState::SHOW_LOFT_HINT:
            Show(loftHint, true);
            break;
        case BattingTutorialState::LOFT_HINT_BTN_CLICKED:
            Show(loftHint, false);
            queue(BattingTutorialState::WAITING_FOR_TIMING_HINT);
            break;
        case BattingTutorialState::SHOW_TIMING_HINT:
            Show(swipeHint, true);
            break;
        case BattingTutorialState::TIMING_HINT_COMPLETED:
            Show(swipeHint, false);
            break;
        case BattingTutorialState::COMPLETED:
            SaveManager::SetString(kBattingDoneKey, "true");
            break;
        default:
            break;
    }
}

void SampleTutorialUI::PausePlay(bool pause) {
    // The hint holds play through the shared time-scale owner, so resuming restores what ran
    // before it (a pause menu or a slow motion) rather than a fixed 1.
    if (pause)
        TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    else
        TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
}

// Lets play run for the given delay before the next step is announced. The target waits in a
// single slot shared by the hints, and the timer reads it when it fires, not when it is set.
void SampleTutorialUI::Resume(engine::GameObject* hint, BowlingTutorialState next, float delay) {
    PausePlay(false);
    Show(hint, false);
    delayedTargetState = next;
    std::weak_ptr<int> alive = alive_.weak();
    Invoke("DelayedBowlingTutorialStateChange", delay, [this, alive] {
        if (!alive.expired()) DelayedBowlingTutorialStateChange();
    });
}

void SampleTutorialUI::DelayedBowlingTutorialStateChange() {
    if (delayedTargetState == BowlingTutorialState::NONE) return;
    EventSync(std::make_shared<BowlingTutorialStateEvent>(delayedTargetState));
}

// The steps form a chain. FIELDING_PRESET_HINT_CLICKED resumes play, 1.5 seconds later
// WAITING_FOR_MARKER_HINT is announced, Update turns that into SHOW_MARKER_HINT, and play stops
// again.
void SampleTutorialUI::OnBowlingStep(BowlingTutorialStateEvent& e) {
    bowlingTutorialState = e.state;
    // Each hint opened here stops play, so the click step that closes it has to release the hold,
    // through Resume or PausePlay(false).
    auto show = [this](engine::GameObject* hint) {
        PausePlay(true);
        Show(hint, true);
    };
    auto queue = [](BowlingTutorialState s) {
        EventSync(std::make_shared<BowlingTutorialStateEvent>(s));
    };
    switch (e.state) {
        case BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT:
            show(overTheWicketHint);
            break;
        case BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED:
            Resume(overTheWicketHint, BowlingTutorialState::WAITING_FOR_FIELDING_PRESET_HINT, 1.5f);
            break;
        case BowlingTutorialState::SHOW_FIELDING_PRESET_HINT:
            show(fieldHint);
            break;
        case BowlingTutorialState::FIELDING_PRESET_HINT_CLICKED:
            Resume(fieldHint, BowlingTutorialState::WAITING_FOR_MARKER_HINT, 1.5f);
            break;
        case BowlingTutorialState::SHOW_MARKER_HINT:
            show(markerHint);
            break;
        case BowlingTutorialState::MARKER_HINT_CLICKED:
            Resume(markerHint, BowlingTutorialState::WAITING_FOR_SPEED_HINT, 0.1f);
            break;
        case BowlingTutorialState::SHOW_SPEED_HINT:
            show(speedHint);
            break;
        case BowlingTutorialState::SPEED_HINT_CLICKED:
            PausePlay(false);
            Show(speedHint, false);
            queue(BowlingTutorialState::WAITING_FOR_SPIN_HINT);
            break;
        case BowlingTutorialState::SHOW_SPIN_HINT:
            show(spinHint);
            break;
        case BowlingTutorialState::SPIN_HINT_CLICKED:
            PausePlay(false);
            Show(spinHint, false);
            queue(BowlingTutorialState::COMPLETED);
            // The finished tutorial is recorded on the click that closes the last hint; COMPLETED
            // itself falls to the default case. The batting tutorial records its end on COMPLETED.
            SaveManager::SetString(kBowlingDoneKey, "true");
            break;
        default:
            break;
    }
}

void SampleTutorialUI::Update() {
    engine::UIBehaviour::Update();
    // These two waits end by themselves, while those for the speed and spin hints need an event.
    // The announcement repeats until OnBowlingStep has stored the new state.
    if (bowlingTutorialState == BowlingTutorialState::WAITING_FOR_FIELDING_PRESET_HINT)
        EventSync(std::make_shared<BowlingTutorialStateEvent>(
            BowlingTutorialState::SHOW_FIELDING_PRESET_HINT));
    else if (bowlingTutorialState == BowlingTutorialState::WAITING_FOR_MARKER_HINT)
        EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SHOW_MARKER_HINT));
}

void SampleTutorialUI::OnFieldingPreset(FieldingPresetUIEvent& e) {
    // The state test keeps the same event, at other times in a match, from moving the tutorial.
    if (e.presetBeingUsed_Btn_GS &&
        bowlingTutorialState == BowlingTutorialState::SHOW_FIELDING_PRESET_HINT)
        EventSync(std::make_shared<BowlingTutorialStateEvent>(
            BowlingTutorialState::FIELDING_PRESET_HINT_CLICKED));
}

}  // namespace Presentation

}  // namespace cricket
