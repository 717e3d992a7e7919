/*
 * Runs two selectable controls: a dropdown that builds its option list as game objects when opened
 * and destroys it when closed, and a single-line text field edited from polled key state. SetValue
 * and SetText each go through a private Set, which limits the value, refreshes the visuals and
 * signals only a real change. The text field stores UTF-8 but counts caret, anchor and limit in
 * code points, so an edit splits the text, changes the pieces and joins them again. One static
 * reference, shared by all fields, names the focused one. Keys reach a field through
 * OnUpdateSelected, which ignores them unless the field is focused.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// UTF-8 helpers for the character limit and backspace.
std::vector<std::string> SplitCodePoints(const std::string& s) {
    // The lead byte alone sets the length of a piece: 0xC3 >> 5 is 6, so "é" (C3 A9) is one piece
    // of two bytes. A stray continuation byte becomes a piece of its own, and substr clips a
    // sequence cut off at the end, so joining the pieces gives back the input.
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // pass as ASCII.
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80           ? 1
                   : (c >> 5) == 0x6  ? 2
                   : (c >> 4) == 0xE  ? 3
                   : (c >> 3) == 0x1E ? 4
                                      : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Takes one piece from SplitCodePoints; its size picks the mask for the lead byte, and each
// further byte adds six bits. C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
uint32_t Decode(const std::string& cp) {
    unsigned char c = static_cast<unsigned char>(cp[0]);
    if (cp.size() == 1) return c;
    uint32_t v = cp.size() == 2 ? (c & 0x1F) : cp.size() == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t i = 1; i < cp.size(); ++i)
        v = (v << 6) | (static_cast<unsigned char>(cp[i]) & 0x3F);
    return v;
}
}  // namespace

// ---- Dropdown ----

void Dropdown::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Dropdown", FieldReader::Style::Layout);
    Selectable::ReadFields(f);
    ReadRef(f, "captionText", captionText_);
    ReadRef(f, "captionImage", captionImage_);
    ReadRef(f, "template", template_);
    r("itemHeight", itemHeight);
    // An array replaces the current options; a missing or other value leaves them. Elements that
    // are neither string nor object are skipped, and options read here have no image.
    if (auto it = f.find("options"); it != f.end() && it->is_array()) {
        options_.clear();
        for (const auto& o : *it) {
            if (o.is_string())
                options_.push_back({o.get<std::string>(), nullptr});
            else if (o.is_object())
                options_.push_back(
                    {FieldReader(o, "Dropdown option").Get("text", std::string()), nullptr});
        }
    }
    r("value", value_);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The template is only a source of colour for Show, which builds its own list, so it stays
    // hidden.
    if (RectTransform* t = template_.Get(gameObject())) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it has to be removed here
    // or it would go on covering the screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<OptionData> o) {
    options_ = std::move(o);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& o) {
    options_.insert(options_.end(), o.begin(), o.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Reset directly, not through Set, so onValueChanged does not fire.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case comes first because size -
    // 1 would make the upper bound -1.
    int clamped = options_.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
    // Picking the option that is already chosen ends here, without a signal.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The caption references are resolved through the game object, so there is nothing to refresh
    // without one.
    if (!gameObject()) return;
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (Text* t = captionText()) t->SetText(o ? o->text : std::string());
    if (Image* img = captionImage()) {
        img->SetSprite(o ? o->image : nullptr);
        img->SetEnabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::Show() {
    // IsExpanded keeps a second Show from overwriting list_ and blocker_, which Hide needs to
    // destroy the open list.
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    Canvas* canvas = Canvas::RootCanvasOf(gameObject());
    // A full-screen blocker under the list closes it on a click anywhere else.
    if (canvas) {
        GameObject* blocker = GameObject::Create("Blocker", gameObject()->scene());
        auto* brt = blocker->UseTransform<RectTransform>();
        brt->SetParent(canvas->transform(), false);
        brt->Stretch();
        brt->SetAsLastSibling();
        auto* bc = blocker->AddComponent<Canvas>();
        bc->overrideSorting = true;
        // One below the list's 30000: EventSystem::RaycastAll puts higher orders first, so a row
        // is hit before the blocker, and the blocker before lower canvases of the same kind.
        bc->SetSortingOrder(29999);
        blocker->AddComponent<GraphicRaycaster>();
        blocker->AddComponent<Image>()->SetColor(Color::clear());
        blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
        blocker_ = blocker;
    }
    GameObject* list = GameObject::Create("Dropdown List", gameObject()->scene());
    auto* lrt = list->UseTransform<RectTransform>();
    lrt->SetParent(transform(), false);
    // Anchored to the bottom edge with the pivot at its top, the list hangs below the control. A
    // width delta of 0 keeps the control's width; three options at an itemHeight of 40 make it 120
    // high.
    lrt->SetAnchors({0, 0}, {1, 0});
    lrt->SetPivot({0.5f, 1});
    lrt->SetAnchoredPosition({0, 0});
    lrt->SetSizeDelta({0, itemHeight * static_cast<float>(options_.size())});
    // Its own canvas puts the list over everything, the blocker included.
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->SetSortingOrder(30000);
    list->AddComponent<GraphicRaycaster>();
    // The list takes the template's face and the caption's lettering, so its options read
    // like the closed control; without them, a white list of white text.
    auto* face = list->AddComponent<Image>();
    const RectTransform* tpl = template_.Get(gameObject());
    const Image* tplFace = tpl ? tpl->gameObject()->GetComponent<Image>() : nullptr;
    if (tplFace) face->SetColor(tplFace->color());
    const Text* caption = captionText_.Get(gameObject());
    const Color ink = caption ? caption->color() : Color{0.12f, 0.12f, 0.12f, 1};
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options_[i].text,
                                              gameObject()->scene());
        auto* irt = item->UseTransform<RectTransform>();
        irt->SetParent(lrt, false);
        item->AddComponent<LayoutElement>()->SetPreferredHeight(itemHeight);
        // The chosen option is tinted with the lettering's colour; the others show the list.
        const bool chosen = static_cast<int>(i) == value_;
        item->AddComponent<Image>()->SetColor(chosen ? Color{ink.r, ink.g, ink.b, 0.15f}
                                                     : Color::clear());
        auto* toggle = item->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(chosen);
        GameObject* label = GameObject::Create("Item Label", gameObject()->scene());
        auto* labrt = label->UseTransform<RectTransform>();
        labrt->SetParent(irt, false);
        labrt->Stretch();
        labrt->SetOffsetMin({caption ? caption->rectTransform()->offsetMin().x : 8.0f, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i].text);
        // The label lets the pointer through, so the hit lands on the row's image.
        text->raycastTarget = false;
        text->SetColor(ink);
        text->alignment = TextAnchor::MiddleLeft;
        if (caption) {
            text->SetFontSize(caption->fontSize());
            text->font = caption->font;
            text->fontStyle = caption->fontStyle;
        }
        // Copied into the listener by value, as i moves on while the rows are built.
        int index = static_cast<int>(i);
        // The chosen row starts switched on, so a click switches it off. Ignoring the new state
        // lets that click close the list too.
        toggle->onValueChanged.AddListener([this, index](bool) {
            SetValue(index);
            Hide();
        });
    }
    list_ = list;
}

// Does nothing when already closed. Clearing the handles makes IsExpanded false at once, so Show
// can run again.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

// ---- InputField ----

namespace {
Ref<InputField>& FocusedField() {
    static Ref<InputField> f;
    return f;
}
// Joins the half-open range [from, to); a range past the end is cut short.
std::string Join(const std::vector<std::string>& cps, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < cps.size(); ++i) out += cps[i];
    return out;
}
}  // namespace

void InputField::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "InputField", FieldReader::Style::Layout);
    Selectable::ReadFields(f);
    ReadRef(f, "textComponent", textComponent_);
    ReadRef(f, "placeholder", placeholder_);
    // 0 means no limit, and negative values become 0.
    characterLimit_ = std::max(0, r.Get("characterLimit", characterLimit_));
    // The names follow the order of ContentType, from 0 for Standard to 9 for Custom; keep the two
    // in step.
    r.Enum("contentType", contentType,
           {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
            "EmailAddress", "Password", "Pin", "Custom"});
    r("readOnly", readOnly);
    r("onFocusSelectAll", onFocusSelectAll);
    r("caretColor", caretColor);
    r("selectionColor", selectionColor);
    r("text", text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Loaded text was stored as read; passing it through Set cuts it to the limit without a
    // signal.
    Set(text_, false);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Drops the focus without onEndEdit. As the flag is cleared first, a deselect that follows
    // does not end the edit either.
    focused_ = false;
    if (FocusedField().get() == this) FocusedField() = nullptr;
    Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    // A lower limit cuts the present text and signals the change; a higher one leaves it alone.
    Set(text_, true);
}

void InputField::Set(const std::string& t, bool notify) {
    std::string v = t;
    // Counted in code points, not bytes: a limit of 3 turns "naïve" into "naï", which is four
    // bytes.
    if (characterLimit_ > 0) {
        auto cps = SplitCodePoints(v);
        if (static_cast<int>(cps.size()) > characterLimit_) {
            v.clear();
            for (int i = 0; i < characterLimit_; ++i) v += cps[i];
        }
    }
    if (v == text_) {
        UpdateLabel();
        return;
    }
    text_ = v;
    const int n = length();
    // Caret and anchor are pulled back into the new text before the signal, so listeners read
    // valid positions.
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

// Only typed characters pass through here; SetText is not filtered. current is the text before the
// insertion point, so '-' is taken only at the very start of a number.
bool InputField::Accepts(uint32_t c, const std::string& current) const {
    // Control characters such as Tab (0x09) are refused for every content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Pin:
            return c >= '0' && c <= '9';
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        default:
            return true;
    }
}

void InputField::UpdateLabel() {
    if (!gameObject()) return;
    if (Text* t = textComponent()) {
        // One asterisk per code point, so that an index found by IndexAt in the shown text also
        // fits text_.
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            t->SetText(std::string(SplitCodePoints(text_).size(), '*'));
        else
            t->SetText(text_);
    }
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}

InputField* InputField::focused() {
    InputField* f = FocusedField().get();
    // The shared reference counts only while the field itself still says it is focused.
    return f && f->focused_ ? f : nullptr;
}

int InputField::length() const { return static_cast<int>(SplitCodePoints(text_).size()); }

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, length());
    // Restarting the blink keeps the caret visible right after it moves.
    focusTime_ = Time::unscaledTime;
}

void InputField::SetSelection(int anchor, int focus) {
    const int n = length();
    // The anchor may lie after the caret; code that needs a range takes the smaller and larger of
    // the two.
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(focus, 0, n);
    focusTime_ = Time::unscaledTime;
}

std::string InputField::selectedText() const {
    const auto cps = SplitCodePoints(text_);
    return Join(cps, std::min(anchor_, caret_), std::max(anchor_, caret_));
}

bool InputField::caretVisible() const {
    // Shown for the first half of each second since focusTime_: at 1.3 s the remainder 0.3 shows
    // it, at 1.7 s the remainder 0.7 hides it. Unscaled time keeps it blinking when game time is
    // paused.
    return focused_ && std::fmod(Time::unscaledTime - focusTime_, 1.0f) < 0.5f;
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    // Selection and caret are set only on gaining focus; activating a focused field again leaves
    // them as they are.
    if (!focused_) {
        if (onFocusSelectAll)
            SelectAll();
        else
            SetCaretPosition(length());
    }
    focused_ = true;
    // Set before Select(): if that deselects another field, its DeactivateInputField finds the
    // reference no longer its own and leaves it alone.
    FocusedField() = this;
    Select();
}

void InputField::DeactivateInputField() {
    // Makes onEndEdit fire once per edit: Return deactivates the field and then deselects it,
    // which leads here again through OnDeselect.
    if (!focused_) return;
    focused_ = false;
    anchor_ = caret_;
    if (FocusedField().get() == this) FocusedField() = nullptr;
    onEndEdit.Invoke(text_);
}

// The code point boundary nearest to a screen point on the single line of the text component.
int InputField::IndexAt(Vector2 screenPoint) const {
    Text* t = textComponent();
    if (!t) return length();
    auto* rt = t->rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, &local))
        return length();
    const Rect r = rt->rect();
    const auto shown = SplitCodePoints(t->text());
    const int size = t->BestFitSize({r.width, r.height});
    auto widthOf = [&](size_t n) {
        Text probe;
        probe.SetText(Join(shown, 0, n));
        return probe.MeasureAt(size, 0).x;
    };
    const float total = widthOf(shown.size());
    // The remainder is the horizontal column: 0 left, 1 centre, 2 right. With r.x = -100, width
    // 200 and text 80 wide, the text starts at -100, -40 or 20.
    const int col = static_cast<int>(t->alignment) % 3;
    const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - total) / 2 : r.xMax() - total;
    // Measures the distance to each boundary in turn. With characters 10 wide from x0 = 0, a click
    // at 14 is 14, 4 and 6 away from the first three, so the index is 1. A tie keeps the earlier
    // one.
    int best = 0;
    float bestDistance = std::fabs(local.x - x0);
    for (size_t i = 1; i <= shown.size(); ++i) {
        const float d = std::fabs(local.x - (x0 + widthOf(i)));
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    // The component may show text longer than text_, so the index is capped.
    return std::min(best, length());
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Read before activating: with onFocusSelectAll, the click that gives focus keeps everything
    // selected, and only a later click places the caret.
    const bool wasFocused = focused_;
    ActivateInputField();
    if (focused_ && (wasFocused || !onFocusSelectAll)) SetCaretPosition(IndexAt(e.position));
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

// Removes [from, to); a reversed range removes nothing. Erase(1, 3) on "abcd" leaves "ad" with the
// caret at 1.
void InputField::Erase(int from, int to) {
    auto cps = SplitCodePoints(text_);
    from = std::clamp(from, 0, static_cast<int>(cps.size()));
    to = std::clamp(to, from, static_cast<int>(cps.size()));
    cps.erase(cps.begin() + from, cps.begin() + to);
    caret_ = anchor_ = from;
    Set(Join(cps, 0, cps.size()), true);
}

// The caret and anchor must already lie within the text; OnUpdateSelected clamps them first. With
// limit 4, "abcd", 1 to 3 selected and "xyz" typed, the text goes to "ad", then "axyd"; z no
// longer fits and the caret is at 3.
void InputField::ReplaceSelection(const std::vector<std::string>& typed) {
    auto cps = SplitCodePoints(text_);
    const int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    cps.erase(cps.begin() + from, cps.begin() + to);
    int at = from;
    for (const std::string& cp : typed) {
        // A full field ends the loop, while a refused character is only skipped: "1a2" typed into
        // an empty integer field gives "12".
        if (characterLimit_ > 0 && static_cast<int>(cps.size()) >= characterLimit_) break;
        // Content rules look at the text as it would be before this character.
        if (!Accepts(Decode(cp), Join(cps, 0, at))) continue;
        cps.insert(cps.begin() + at, cp);
        ++at;
    }
    caret_ = anchor_ = at;
    Set(Join(cps, 0, cps.size()), true);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    const int n = length();
    caret_ = std::clamp(caret_, 0, n);
    anchor_ = std::clamp(anchor_, 0, n);
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    auto move = [&](int to) {
        to = std::clamp(to, 0, length());
        if (shift) {
            caret_ = to;
        } else {
            caret_ = anchor_ = to;
        }
        focusTime_ = Time::unscaledTime;
    };
    // Without Shift, an arrow collapses the selection to its edge instead of stepping: with anchor
    // 1 and caret 4, Left goes to 1 and Right to 4.
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        move(hasSelection() && !shift ? std::min(anchor_, caret_) : caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow))
        move(hasSelection() && !shift ? std::max(anchor_, caret_) : caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) move(0);
    if (Input::GetKeyDown(KeyCode::End)) move(length());
    if (ctrl && Input::GetKeyDown(KeyCode::A)) SelectAll();
    bool submit = Input::GetKeyDown(KeyCode::Return);
    // A read-only field still moves its caret, selects and ends on Return; only the edits are left
    // out.
    if (!readOnly) {
        const std::string& typed = Input::inputString();
        bool erased = false;
        std::vector<std::string> pending;
        // Characters are collected and inserted before each backspace, so order is kept: "ab\bc"
        // typed into an empty field gives "ac".
        auto flush = [&] {
            if (!pending.empty()) ReplaceSelection(pending);
            pending.clear();
        };
        for (const std::string& cp : SplitCodePoints(typed)) {
            if (cp == "\b") {
                flush();
                erased = true;
                if (hasSelection())
                    Erase(std::min(anchor_, caret_), std::max(anchor_, caret_));
                else if (caret_ > 0)
                    Erase(caret_ - 1, caret_);
                continue;
            }
            if (cp == "\n" || cp == "\r") {
                // Characters before the line break are still inserted by the flush after the loop;
                // those after it are dropped.
                submit = true;
                break;
            }
            // Control-key chords do not type their letter.
            if (ctrl) continue;
            pending.push_back(cp);
        }
        flush();
        // The key state is used only if the typed string held no "\b"; otherwise one press would
        // erase twice.
        if (Input::GetKeyDown(KeyCode::Backspace) && !erased) {
            if (hasSelection())
                Erase(std::min(anchor_, caret_), std::max(anchor_, caret_));
            else if (caret_ > 0)
                Erase(caret_ - 1, caret_);
        }
        if (Input::GetKeyDown(KeyCode::Delete)) {
            if (hasSelection())
                Erase(std::min(anchor_, caret_), std::max(anchor_, caret_));
            else if (caret_ < length())
                Erase(caret_, caret_ + 1);
        }
    }
    // Comes after the edits, so onEndEdit gets the final text. The selection is checked afterwards
    // because a listener may have moved it to another object.
    if (submit) {
        DeactivateInputField();
        if (auto* es = EventSystem::current();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine
