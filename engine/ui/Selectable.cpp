/*
 * Turns pointer and selection events into states, visuals and change signals for buttons, toggles,
 * sliders and scrollbars. Events set flags in the common base, which derives one state from them
 * and passes it to DoStateTransition to tint the target graphic or swap its sprite. Toggle, slider
 * and scrollbar add a value on top: input ends in a Set method that stores the value, updates the
 * visuals and then signals listeners. A toggle and its group call each other, so the toggle stores
 * its new state before telling the group. Controls that override OnEnable run the base version
 * first, then bring their own visuals up to date.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

namespace {
// Takes the current block by value and returns it with the JSON applied, so a missing or
// non-object "colors" entry gives back exactly what was passed in.
ColorBlock ReadColors(const nlohmann::json& f, ColorBlock c) {
    auto it = f.find("colors");
    if (it == f.end() || !it->is_object()) return c;
    FieldReader r(*it, "Selectable colors", FieldReader::Style::Layout);
    r("normalColor", c.normalColor)("highlightedColor", c.highlightedColor)(
        "pressedColor", c.pressedColor)("selectedColor", c.selectedColor)(
        "disabledColor", c.disabledColor)("colorMultiplier", c.colorMultiplier)("fadeDuration",
                                                                                c.fadeDuration);
    return c;
}

// Gives null when the key is missing, its value is not a string, or no sprite resolver is
// installed; otherwise the resolver turns the string into a sprite.
std::shared_ptr<Sprite> ReadSprite(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string() || !Image::spriteResolver()) return nullptr;
    return Image::spriteResolver()(it->get<std::string>());
}

bool LeftButton(const PointerEventData& e) {
    return e.button == PointerEventData::InputButton::Left;
}
}  // namespace

// ---- Selectable ----

std::vector<Selectable*>& Selectable::allSelectables() {
    // A function-local static is built on first use, so the list exists whenever a control is
    // first enabled. The pointers do not own: OnEnable adds them and OnDisable must take them out.
    static std::vector<Selectable*> v;
    return v;
}

// Copies the configuration only. Pressed, hovered and selected flags and the current state start
// from their defaults, so a copy made from a held button is not itself held, and it enters the
// global list only through its own OnEnable.
Selectable::Selectable(const Selectable& o)
    : UIBehaviour(o),
      IPointerDownHandler(),
      IPointerUpHandler(),
      IPointerEnterHandler(),
      IPointerExitHandler(),
      ISelectHandler(),
      IDeselectHandler(),
      transition(o.transition),
      spriteState(o.spriteState),
      interactable_(o.interactable_),
      colors_(o.colors_),
      targetGraphic_(o.targetGraphic_) {}

void Selectable::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Selectable", FieldReader::Style::Layout);
    r("interactable", interactable_);
    // The names stand in the order of the enumerator values, so a new transition has to take the
    // same position in both places.
    r.Enum("transition", transition, {"None", "ColorTint", "SpriteSwap", "Animation"});
    colors_ = ReadColors(f, colors_);
    ReadRef(f, "targetGraphic", targetGraphic_);
    if (auto it = f.find("spriteState"); it != f.end() && it->is_object()) {
        // A spriteState object replaces all four sprites together: a key left out of it sets that
        // sprite to null instead of keeping the earlier one.
        spriteState.highlightedSprite = ReadSprite(*it, "highlightedSprite");
        spriteState.pressedSprite = ReadSprite(*it, "pressedSprite");
        spriteState.selectedSprite = ReadSprite(*it, "selectedSprite");
        spriteState.disabledSprite = ReadSprite(*it, "disabledSprite");
    }
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // By default the control tints the graphic on its own object.
    if (targetGraphic_.path().empty() && !targetGraphic_.Get(gameObject()) &&
        GetComponent<Graphic>())
        targetGraphic_.SetPath(".");
}

void Selectable::OnEnable() {
    allSelectables().push_back(this);
    // A press or hover from before the control was disabled must not carry over, since the
    // matching up or exit event may have gone by in the meantime.
    pressed_ = pointerInside_ = false;
    lastInteractable_ = IsInteractable();
    // Instant also forces the transition to play when the state is unchanged, which gives the
    // graphic its starting look without a fade.
    RefreshState(true);
}

void Selectable::OnDisable() {
    auto& v = allSelectables();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    pressed_ = pointerInside_ = false;
    // A disabled control must not stay the selected object, but a selection held by another object
    // is left alone.
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    // Cleared here as well, so the flag is right whether or not a deselect event reached this
    // control.
    selected_ = false;
    state_ = SelectionState::Normal;
    // Calls the transition directly because RefreshState does nothing for an inactive control; the
    // graphic is left in its normal look at once.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) {
        // Selection is given up before the refresh, so a control that can no longer be used does
        // not remain the selected object.
        if (auto* es = EventSystem::current();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    RefreshState(false);
}

// The control's own flag is not enough: it must also be attached to an object, and the canvas
// groups must allow interaction. Input handlers use this rather than interactable().
bool Selectable::IsInteractable() const {
    return interactable_ && gameObject() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    // The state has not changed, so only an instant refresh gets past the equality test in
    // RefreshState and shows the new colours.
    RefreshState(true);
}

// The order of the tests is the priority. For example, pressing a control selects it; dragging the
// pointer off makes IsPressed false while selected_ stays true, so the result moves from Pressed
// to Selected, not to Normal.
Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    if (!IsActive()) return;
    lastInteractable_ = IsInteractable();
    SelectionState s = ComputeState();
    // Repeated events that lead to the same state do not restart a running fade; an instant
    // refresh goes through regardless.
    if (s == state_ && !instant) return;
    state_ = s;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState s, bool instant) {
    if (!gameObject()) return;
    if (transition == Transition::ColorTint) {
        Color c;
        switch (s) {
            case SelectionState::Normal:
                c = colors_.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors_.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors_.pressedColor;
                break;
            case SelectionState::Selected:
                c = colors_.selectedColor;
                break;
            case SelectionState::Disabled:
                c = colors_.disabledColor;
                break;
        }
        // The multiplier scales the chosen colour before the fade: a component of 0.5 with a
        // multiplier of 2 fades to 1.0. A duration of 0 is used for instant changes.
        if (Graphic* g = targetGraphic())
            g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration,
                              true, true);
    } else if (transition == Transition::SpriteSwap) {
        std::shared_ptr<Sprite> sp;
        switch (s) {
            case SelectionState::Normal:
                // Normal has no sprite of its own: sp stays null, which clears the override set by
                // an earlier state. A state whose sprite was not configured clears it in the same
                // way.
                break;
            case SelectionState::Highlighted:
                sp = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                sp = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                sp = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                sp = spriteState.disabledSprite;
                break;
        }
        if (Image* img = image()) img->overrideSprite = sp;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!LeftButton(e)) return;
    if (IsInteractable()) Select();
    // Recorded even when the control is not interactable, because ComputeState tests Disabled
    // first. If it becomes interactable while the button is still held over it, the next refresh
    // shows Pressed.
    pressed_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (!LeftButton(e)) return;
    // Cleared without looking at interactability, so a control disabled during a press does not
    // stay pressed.
    pressed_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    RefreshState();
}

// Only asks the event system; selected_ is set in OnSelect, not here. Without a current event
// system the call does nothing.
void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData& e) {
    if (!LeftButton(e)) return;
    Press();
}

// Checks activity and interactability itself, so calls from code obey the same conditions as
// clicks.
void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle ----

void Toggle::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Toggle", FieldReader::Style::Layout);
    Selectable::ReadFields(f);
    // Written straight to the field, with no signal and no word to the group; conflicts between
    // toggles loaded as on are settled when they register in OnEnable.
    r("isOn", isOn_);
    r.Enum("toggleTransition", toggleTransition, {"None", "Fade"});
    ReadRef(f, "graphic", graphic_);
    ReadRef(f, "group", group_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joins the group that group_ names without rewriting the reference. This follows the base
    // call and comes before PlayEffect, so the graphic shows the state left after the group has
    // been joined.
    SetToggleGroup(group(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Leaves through registeredIn_, the group that really holds this pointer. isOn_ is kept, so
    // the toggle comes back with the same value when enabled again.
    if (ToggleGroup* g = registeredIn_) g->UnregisterToggle(this);
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::SetToggleGroup(ToggleGroup* g, bool setMember) {
    if (ToggleGroup* old = registeredIn_) old->UnregisterToggle(this);
    registeredIn_ = nullptr;
    if (setMember) group_.Set(g);
    // Inactive toggles are not listed in the group; OnEnable registers them later.
    if (g && IsActive()) {
        g->RegisterToggle(this);
        registeredIn_ = g;
        // Joining while on switches the other members off, with signals. If A and B are both
        // loaded as on and B is enabled second, B stays on and A goes off.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool v, bool notify) {
    if (isOn_ == v) return;
    // Stored before the group is told. When B turns on, the group calls Set(false) on A, and A may
    // go off only because AnyTogglesOn already sees B as on; A's listeners therefore run before
    // B's.
    isOn_ = v;
    ToggleGroup* g = registeredIn_;
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Entered when turning on, or when turning off the last active toggle of a group that
        // needs one. In the second case isOn_ goes back to true, and clicking the only active
        // toggle changes nothing.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            bool refusedOff = !v;
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
            // A group that must keep one toggle on refused to turn this one off: no change.
            if (refusedOff) return;
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic();
    if (!g) return;
    // The mark is shown and hidden through its alpha, 1 for on and 0 for off, so the graphic
    // object itself stays enabled.
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (!LeftButton(e) || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// ---- ToggleGroup ----

void ToggleGroup::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "ToggleGroup", FieldReader::Style::Layout);
    r("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::OnDestroy() {
    // Toggles can outlive their group; clearing their back pointers keeps them from later calling
    // UnregisterToggle on a destroyed group.
    for (Toggle* t : toggles_)
        if (t->registeredIn_ == this) t->registeredIn_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Registering twice keeps one entry, and the order of first registration decides which toggle
    // counts as first.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
}

// Switches off the other members; t itself is not changed. A toggle that is not a member is
// ignored, so it cannot affect this group.
void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) return;
    // Listeners run inside the loop and may enable, disable or regroup toggles, which edits
    // toggles_; the copy keeps the iteration valid.
    auto copy = toggles_;
    for (Toggle* other : copy) {
        if (other == t) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // With switching off forbidden, the last toggle still on would refuse in Toggle::Set. The flag
    // is lifted for the loop and then put back.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (Toggle* t : copy) {
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        // The earliest registered toggle becomes the default when none is on and the group needs
        // one.
        toggles_[0]->SetIsOn(true);
        NotifyToggleOn(toggles_[0]);
    }
    auto active = ActiveToggles();
    if (active.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        // The first toggle stays on throughout, so the others can go off even when allowSwitchOff
        // is false.
        for (Toggle* t : active)
            if (t != first) t->SetIsOn(false);
    }
}

// ---- Slider and scrollbar ----

namespace {

// A press on the handle: the point grabbed, from the handle's centre, goes to `offset`.
bool GrabHandle(RectTransform* handle, const PointerEventData& e, Vector2* offset) {
    Vector2 local;
    if (!handle || !RectTransformUtility::RectangleContainsScreenPoint(handle, e.position) ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, &local))
        return false;
    *offset = local - handle->rect().center();
    return true;
}
}  // namespace

void Slider::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Slider", FieldReader::Style::Layout);
    Selectable::ReadFields(f);
    r.Enum("direction", direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    r("minValue", minValue_);
    r("maxValue", maxValue_);
    r("wholeNumbers", wholeNumbers_);
    // Must follow the limits and wholeNumbers, since ClampValue uses them: a saved 5 in a 0 to 10
    // range would be cut to 1 if the default maximum were still in place.
    value_ = ClampValue(r.Get("value", value_));
    ReadRef(f, "fillRect", fillRect_);
    ReadRef(f, "handleRect", handleRect_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Needed although Set also updates the visuals, because Set returns early when the value is
    // unchanged.
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorting the bounds lets a slider with minValue above maxValue still clamp correctly.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) c = Mathf::Round(c);
    return c;
}

void Slider::Set(float v, bool notify) {
    float num = ClampValue(v);
    if (value_ == num) return;
    value_ = num;
    // The visuals are updated before the signal, so listeners see the handle and fill in their new
    // places.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(num);
}

void Slider::SetMinValue(float v) {
    if (minValue_ == v) return;
    minValue_ = v;
    Set(value_, true);
    // The position depends on the limits even if the value stays: 5 in 0 to 10 sits at 0.5, but at
    // 0.25 once the maximum is 20. Set would skip that update.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (wholeNumbers_ == v) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful position and would mean dividing by zero, so it counts as
    // 0.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(v)));
}

void Slider::UpdateVisuals() {
    if (!gameObject()) return;
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect()) {
        auto* img = fill->gameObject()->GetComponent<Image>();
        Vector2 mn(0, 0), mx(1, 1);
        // A filled image shows the value through its fill amount and keeps anchors over the whole
        // area. Other fills are stretched by anchors: at n = 0.3 they span 0 to 0.3, or 0.7 to 1
        // when reversed.
        if (img && img->type == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reverse()) {
            mn[a] = 1 - n;
        } else {
            mx[a] = n;
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect()) {
        Vector2 mn(0, 0), mx(1, 1);
        // Equal anchors on the slide axis make the handle a point that travels with the value; on
        // the other axis it spans the full area.
        mn[a] = mx[a] = reverse() ? 1 - n : n;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The pointer is measured in the rectangle the handle moves in: the handle's parent, else the
    // fill's parent, else the control's own rectangle.
    if (RectTransform* h = handleRect()) area = RectTransform::Of(h->parent());
    if (!area)
        if (RectTransform* f = fillRect()) area = RectTransform::Of(f->parent());
    if (!area) area = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, &local)) return;
    Rect r = area->rect();
    int a = axis();
    if (r.size()[a] <= 0) return;
    // For an area 200 wide starting at -100, a pointer at 20 gives 120 / 200 = 0.6, or 0.4 when
    // reversed. If the handle was grabbed 10 right of its centre, the result is 110 / 200 = 0.55.
    float val = Mathf::Clamp01((local - offset_ - r.min())[a] / r.size()[a]);
    SetNormalizedValue(reverse() ? 1 - val : val);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!LeftButton(e) || !IsActive() || !IsInteractable()) return;
    offset_ = {0, 0};
    // Grabbing the handle keeps the point grabbed under the pointer; elsewhere it jumps.
    if (GrabHandle(handleRect(), e, &offset_)) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!LeftButton(e) || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

// ---- Scrollbar ----

void Scrollbar::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Scrollbar", FieldReader::Style::Layout);
    Selectable::ReadFields(f);
    r.Enum("direction", direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    // Value and size are fractions from 0 to 1, and a negative step count becomes 0.
    value_ = Mathf::Clamp01(r.Get("value", value_));
    size_ = Mathf::Clamp01(r.Get("size", size_));
    numberOfSteps_ = std::max(0, r.Get("numberOfSteps", numberOfSteps_));
    ReadRef(f, "handleRect", handleRect_);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = value_;
    // Snaps to evenly spaced stops including both ends. With 5 steps, 0.3 becomes round(1.2) / 4 =
    // 0.25. Counts of 0 and 1 leave the value continuous, which also avoids dividing by zero.
    if (numberOfSteps_ > 1) v = Mathf::Round(v * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    float old = value();
    value_ = Mathf::Clamp01(v);
    // Compares snapped values while value_ keeps the raw one. With 5 steps, moving from 0.3 to
    // 0.35 stays at 0.25 and is silent; reaching 0.4 gives 0.5 and signals.
    if (old == value()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    numberOfSteps_ = std::max(0, n);
    Set(value_, true);
    // A new step count can move the snapped value while value_ stays the same, so the handle is
    // placed again in any case.
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect();
    if (!handle) return;
    int a = axis();
    Vector2 mn(0, 0), mx(1, 1);
    // The handle can travel only the part it does not cover. With size 0.2 and value 0.25,
    // movement is 0.2 and the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = Mathf::Clamp01(value()) * (1 - size_);
    if (reverse()) {
        mn[a] = 1 - movement - size_;
        mx[a] = 1 - movement;
    } else {
        mn[a] = movement;
        mx[a] = movement + size_;
    }
    handle->SetAnchors(mn, mx);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* handle = handleRect();
    auto* container = handle ? RectTransform::Of(handle->parent()) : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, e.position, &local))
        return;
    Rect cr = container->rect();
    Vector2 handleCenter = local - offset_ - cr.min();
    // Rect size minus sizeDelta is the part of the handle that comes from its anchors; half of it
    // leads from the centre to the low edge, the point that UpdateVisuals places.
    Vector2 handleCorner = handleCenter - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    int a = axis();
    float remaining = cr.size()[a] * (1 - size_);
    // A handle as long as its container has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    // In a container 100 long with size 0.2 and no sizeDelta, a pointer 50 from the start puts the
    // low edge at 40; 40 of the remaining 80 gives 0.5.
    float v = Mathf::Clamp01(handleCorner[a] / remaining);
    Set(reverse() ? 1 - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!LeftButton(e) || !IsActive() || !IsInteractable()) return;
    offset_ = {0, 0};
    // A press beside the handle brings its centre to the pointer; a press on it changes nothing
    // until a drag starts.
    if (!RectTransformUtility::RectangleContainsScreenPoint(handleRect(), e.position))
        UpdateDrag(e);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!LeftButton(e) || !IsActive() || !IsInteractable()) return;
    offset_ = {0, 0};
    // Measured at the start of the drag, after any jump made by the press, so the handle keeps its
    // place under the pointer. Off the handle the offset stays zero.
    GrabHandle(handleRect(), e, &offset_);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!LeftButton(e) || !IsActive() || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace engine
