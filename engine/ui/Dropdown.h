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

// A single-line text entry. Clicking focuses it; typed characters (Input::inputString) edit
// the text while focused; Return or losing focus ends the edit.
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

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

private:
    void Set(const std::string& t, bool notify);
    bool Accepts(uint32_t codePoint, const std::string& current) const;
    void UpdateLabel();
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    PathRef<Text> textComponent_;
    PathRef<Graphic> placeholder_;
};

}  // namespace engine
