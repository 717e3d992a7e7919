/*
 * Declares the interactive UI controls and the settings they load from JSON. A common base tracks
 * pointer and selection flags and draws the resulting state, while the derived controls add a
 * click signal, an on/off value or a sliding value. Values are private and change through setters,
 * with a silent variant beside the signalling one, so that visuals and listeners keep up.
 * References to other objects are PathRefs resolved against the control's own object when asked
 * for. Toggles and groups hold raw pointers to each other, which they clear on disable, regrouping
 * and destruction.
 */
#pragma once
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    // Scales the state's colour just before it is sent to the graphic; 1 leaves the colour as it
    // is.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
    static ColorBlock defaultColorBlock() { return {}; }
};

// Has no slot for the normal state: that state clears the override sprite instead.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

// Base of the interactive controls: interactable flag (with the canvas groups above),
// pointer states and the colour-tint or sprite-swap transition of the target graphic.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    Selectable() = default;
    // Written out so that pointer, selection and transition state is not copied along with the
    // settings.
    Selectable(const Selectable& o);
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool IsInteractable() const;
    // A plain field: assigning it draws nothing by itself, and the new mode takes effect with the
    // next transition played.
    Transition transition = Transition::ColorTint;
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    SpriteState spriteState;
    Graphic* targetGraphic() const { return targetGraphic_.Get(gameObject()); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_.Set(g); }
    // Null when there is no target graphic or it is not an Image; a sprite swap then does nothing.
    Image* image() const { return dynamic_cast<Image*>(targetGraphic()); }
    // The state last applied by a refresh, not one worked out anew, so it can lag behind a canvas
    // group change until RefreshState runs.
    SelectionState currentSelectionState() const { return state_; }
    // Holding the button is not enough: dragging off the control ends this state, and dragging
    // back before release restores it.
    bool IsPressed() const { return IsActive() && pressed_ && pointerInside_; }
    bool IsHighlighted() const { return IsActive() && pointerInside_ && !pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    virtual void Select();

    // Re-evaluates the state (canvas groups may have changed) and plays the transition.
    void RefreshState(bool instant = false);
    // Holds the controls between their OnEnable and OnDisable, in the order they were enabled.
    // Code that may enable or disable controls while looping should loop over a copy.
    static std::vector<Selectable*>& allSelectables();

protected:
    // The one place where a state becomes visible, so a derived control can replace the look here
    // without touching the input logic. It also runs from OnDisable, with Normal and instant.
    virtual void DoStateTransition(SelectionState state, bool instant);
    SelectionState ComputeState() const;

private:
    bool interactable_ = true;
    ColorBlock colors_;
    PathRef<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    // Raw inputs to ComputeState, kept apart because they overlap: a control can be selected,
    // hovered and held at the same time.
    bool pressed_ = false, pointerInside_ = false, selected_ = false;
    bool lastInteractable_ = true;
    std::shared_ptr<Sprite> normalSprite_;
    bool haveNormalSprite_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    // Emitted by Press, for left clicks and for direct calls alike.
    Signal<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Runs the click listeners when the button is active and interactable.
    void Press();
};

class ToggleGroup;

// An on/off control whose graphic fades with its value. Within a group a change may be refused or
// may switch other toggles off, so callers should read isOn() after setting it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition : int { None = 0, Fade = 1 };
    Toggle() = default;
    // A copy joins its group afresh when enabled.
    Toggle(const Toggle& o)
        : Selectable(o),
          IPointerClickHandler(),
          toggleTransition(o.toggleTransition),
          isOn_(o.isOn_),
          group_(o.group_),
          graphic_(o.graphic_) {}
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool isOn() const { return isOn_; }
    // Notifies onValueChanged only when the value changes.
    void SetIsOn(bool v) { Set(v, true); }
    // Silences the other group members too: the notify flag is handed on to whatever the group
    // switches off.
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.Get(gameObject()); }
    // Also stores the reference, so the choice survives disabling and enabling; null takes the
    // toggle out of its group.
    void SetGroup(ToggleGroup* g) { SetToggleGroup(g, true); }
    Graphic* graphic() const { return graphic_.Get(gameObject()); }
    void SetGraphic(Graphic* g) {
        graphic_.Set(g);
        // The new graphic may have any alpha, so it is set to match isOn_ at once.
        PlayEffect(true);
    }
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Signal<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

private:
    // The group clears registeredIn_ when it is destroyed.
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void SetToggleGroup(ToggleGroup* g, bool setMember);
    void PlayEffect(bool instant);
    bool isOn_ = false;
    PathRef<ToggleGroup> group_;
    PathRef<Graphic> graphic_;
    // The group whose list now holds this toggle, or null. It is kept apart from group_, which may
    // name a group while the toggle is inactive and not registered.
    ToggleGroup* registeredIn_ = nullptr;
};

// At most one toggle of the group is on; with allowSwitchOff false, one always is.
class ToggleGroup : public UIBehaviour {
public:
    ToggleGroup() = default;
    // A copy starts without members; its toggles register when enabled.
    ToggleGroup(const ToggleGroup& o) : UIBehaviour(o), allowSwitchOff(o.allowSwitchOff) {}
    void ReadFields(const nlohmann::json& f) override;
    // Checked at both points because toggles register in their own OnEnable, and some may do so
    // only after the group's.
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }
    void OnDestroy() override;

    // Setting this to false does not turn a toggle on by itself; EnsureValidState does that.
    bool allowSwitchOff = false;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on, in registration order.
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    // Not owned. An entry lasts from registration until the toggle is disabled or moves to another
    // group.
    std::vector<Toggle*> toggles_;
};

// Which way the value of a slider or a scrollbar grows.
enum class SlideDirection : int {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3
};
// 0 for the horizontal directions, 1 for the vertical ones.
inline int SlideAxis(SlideDirection d) {
    // The result is used as an index into Vector2, which lets one piece of layout code serve both
    // axes.
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}
// True when the value grows towards lower coordinates; positions are then mirrored as 1 - n, both
// when drawing and when reading the pointer.
inline bool SlideReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

// Picks a value between two limits. A press beside the handle jumps there at once, while a press
// on the handle only records where it was grabbed.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // The limit setters clamp the value again and signal if it moves: with a value of 8,
    // SetMaxValue(5) sets it to 5 and emits 5.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    // Assigning this does not move the handle or fill; they follow at the next visual update.
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect() const { return fillRect_.Get(gameObject()); }
    RectTransform* handleRect() const { return handleRect_.Get(gameObject()); }
    void SetFillRect(RectTransform* r) {
        fillRect_.Set(r);
        UpdateVisuals();
    }
    void SetHandleRect(RectTransform* r) {
        handleRect_.Set(r);
        UpdateVisuals();
    }
    Signal<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Without the threshold, the handle follows from the first small movement instead of lagging
    // and then jumping.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return SlideAxis(direction); }
    bool reverse() const { return SlideReversed(direction); }
    // value_ is kept in its final form, clamped and, if asked for, rounded, so value() can return
    // it directly.
    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Vector2 offset_{0, 0};  // grab point within the handle
    PathRef<RectTransform> fillRect_, handleRect_;
};

// Slides a handle whose length is a fraction of the track. The value is the position within the
// free travel, so 1 means the handle touches the far end, whatever its size.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;

    // Snapped to the steps, so it can differ from the number last passed to SetValue.
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int n);
    Direction direction = Direction::LeftToRight;
    RectTransform* handleRect() const { return handleRect_.Get(gameObject()); }
    void SetHandleRect(RectTransform* r) {
        handleRect_.Set(r);
        UpdateVisuals();
    }
    Signal<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const { return SlideAxis(direction); }
    bool reverse() const { return SlideReversed(direction); }
    // value_ stays unsnapped, so changing or removing the steps later brings back the finer
    // position. size_ is the share of the track that the handle covers, from 0 to 1.
    float value_ = 0, size_ = 0.2f;
    int numberOfSteps_ = 0;
    // Grab point measured from the handle's centre; zero makes the centre follow the pointer.
    Vector2 offset_{0, 0};
    PathRef<RectTransform> handleRect_;
};

}  // namespace engine
