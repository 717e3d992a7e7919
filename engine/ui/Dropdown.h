#pragma once
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

// A control that shows the chosen option and, when clicked, a list of all options in a child
// named "Dropdown List" (and a full-screen "Blocker" that closes it on a click outside).
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;
    // A copy is closed.
    Dropdown(const Dropdown& o)
        : Selectable(o),
          IPointerClickHandler(),
          itemHeight(o.itemHeight),
          options_(o.options_),
          value_(o.value_),
          captionText_(o.captionText_),
          captionImage_(o.captionImage_),
          template_(o.template_) {}
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> o);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& o);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void RefreshShownValue();
    Text* captionText() const { return captionText_.Get(gameObject()); }
    void SetCaptionText(Text* t) {
        captionText_.Set(t);
        RefreshShownValue();
    }
    Image* captionImage() const { return captionImage_.Get(gameObject()); }
    float itemHeight = 40.0f;
    Signal<int> onValueChanged;

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    GameObject* list() const { return list_.get(); }

    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(int v, bool notify);
    std::vector<OptionData> options_;
    int value_ = 0;
    PathRef<Text> captionText_;
    PathRef<Image> captionImage_;
    PathRef<RectTransform> template_;
    Ref<GameObject> list_, blocker_;
};

// A single-line text entry. Clicking focuses it and puts the caret at the clicked character;
// typed characters (Input::inputString) replace the selection or go in at the caret; arrows,
// Home and End move the caret (with Shift they select), Backspace and Delete erase, Ctrl+A
// selects all; Return or losing focus ends the edit. Positions count code points.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType : int {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };

    InputField() = default;
    InputField(const InputField& o)
        : Selectable(o),
          IPointerClickHandler(),
          IUpdateSelectedHandler(),
          contentType(o.contentType),
          readOnly(o.readOnly),
          onFocusSelectAll(o.onFocusSelectAll),
          caretColor(o.caretColor),
          selectionColor(o.selectionColor),
          text_(o.text_),
          characterLimit_(o.characterLimit_),
          textComponent_(o.textComponent_),
          placeholder_(o.placeholder_) {}
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the character limit); onValueChanged when it changes.
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Text* textComponent() const { return textComponent_.Get(gameObject()); }
    void SetTextComponent(Text* t) {
        textComponent_.Set(t);
        UpdateLabel();
    }
    Graphic* placeholder() const { return placeholder_.Get(gameObject()); }
    void SetPlaceholder(Graphic* g) {
        placeholder_.Set(g);
        UpdateLabel();
    }
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The focused field, if any (its text component draws the caret and the selection).
    static InputField* focused();

    bool onFocusSelectAll = false;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    int caretPosition() const { return caret_; }
    // Moves the caret and drops the selection (clamped to the text).
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return caret_; }
    // Selects from anchor to focus (the caret), clamped to the text.
    void SetSelection(int anchor, int focus);
    void SelectAll() { SetSelection(0, length()); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string selectedText() const;
    int length() const;
    // Whether the caret shows this frame (it blinks twice a second while focused).
    bool caretVisible() const;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

private:
    void Set(const std::string& t, bool notify);
    bool Accepts(uint32_t codePoint, const std::string& current) const;
    void UpdateLabel();
    // Replaces the selection (or inserts at the caret) and notifies.
    void ReplaceSelection(const std::vector<std::string>& codePoints);
    void Erase(int from, int to);
    int IndexAt(Vector2 screenPoint) const;
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    int caret_ = 0, anchor_ = 0;
    float focusTime_ = 0.0f;
    PathRef<Text> textComponent_;
    PathRef<Graphic> placeholder_;
};

}  // namespace engine
