#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UIJson.h"

namespace engine {

namespace {
// UTF-8 helpers for the character limit and backspace.
std::vector<std::string> SplitCodePoints(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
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
    Selectable::ReadFields(f);
    ReadRef(f, "captionText", captionText_);
    ReadRef(f, "captionImage", captionImage_);
    ReadRef(f, "template", template_);
    itemHeight = ui_json::Float(f, "itemHeight", itemHeight);
    if (auto it = f.find("options"); it != f.end() && it->is_array()) {
        options_.clear();
        for (const auto& o : *it) {
            if (o.is_string())
                options_.push_back({o.get<std::string>(), nullptr});
            else if (o.is_object())
                options_.push_back({ui_json::String(o, "text", ""), nullptr});
        }
    }
    value_ = ui_json::Int(f, "value", value_);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    if (RectTransform* t = template_.Get(gameObject())) t->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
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
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    int clamped = options_.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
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
        bc->SetSortingOrder(29999);
        blocker->AddComponent<GraphicRaycaster>();
        blocker->AddComponent<Image>()->SetColor(Color::clear());
        blocker->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
        blocker_ = blocker;
    }
    GameObject* list = GameObject::Create("Dropdown List", gameObject()->scene());
    auto* lrt = list->UseTransform<RectTransform>();
    lrt->SetParent(transform(), false);
    lrt->SetAnchors({0, 0}, {1, 0});
    lrt->SetPivot({0.5f, 1});
    lrt->SetAnchoredPosition({0, 0});
    lrt->SetSizeDelta({0, itemHeight * static_cast<float>(options_.size())});
    // Its own canvas puts the list over everything, the blocker included.
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->SetSortingOrder(30000);
    list->AddComponent<GraphicRaycaster>();
    list->AddComponent<Image>();
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options_[i].text,
                                              gameObject()->scene());
        auto* irt = item->UseTransform<RectTransform>();
        irt->SetParent(lrt, false);
        item->AddComponent<LayoutElement>()->SetPreferredHeight(itemHeight);
        item->AddComponent<Image>();
        auto* toggle = item->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        GameObject* label = GameObject::Create("Item Label", gameObject()->scene());
        auto* labrt = label->UseTransform<RectTransform>();
        labrt->SetParent(irt, false);
        labrt->Stretch();
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i].text);
        text->raycastTarget = false;
        int index = static_cast<int>(i);
        toggle->onValueChanged.AddListener([this, index](bool) {
            SetValue(index);
            Hide();
        });
    }
    list_ = list;
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

// ---- InputField ----

void InputField::ReadFields(const nlohmann::json& f) {
    Selectable::ReadFields(f);
    ReadRef(f, "textComponent", textComponent_);
    ReadRef(f, "placeholder", placeholder_);
    characterLimit_ = std::max(0, ui_json::Int(f, "characterLimit", characterLimit_));
    contentType = static_cast<ContentType>(
        ui_json::Enum(f, "contentType", static_cast<int>(contentType),
                      {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber",
                       "Alphanumeric", "Name", "EmailAddress", "Password", "Pin", "Custom"}));
    readOnly = ui_json::Bool(f, "readOnly", readOnly);
    text_ = ui_json::String(f, "text", text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Set(text_, false);
    UpdateLabel();
}

void InputField::OnDisable() {
    focused_ = false;
    Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = std::max(0, n);
    Set(text_, true);
}

void InputField::Set(const std::string& t, bool notify) {
    std::string v = t;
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
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

bool InputField::Accepts(uint32_t c, const std::string& current) const {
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
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            t->SetText(std::string(SplitCodePoints(text_).size(), '*'));
        else
            t->SetText(text_);
    }
    if (Graphic* p = placeholder()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_ || readOnly) return;
    const std::string& typed = Input::inputString();
    bool submit = Input::GetKeyDown(KeyCode::Return);
    if (!typed.empty()) {
        auto cps = SplitCodePoints(text_);
        for (const std::string& cp : SplitCodePoints(typed)) {
            if (cp == "\b") {
                if (!cps.empty()) cps.pop_back();
                continue;
            }
            if (cp == "\n" || cp == "\r") {
                submit = true;
                break;
            }
            std::string cur;
            for (auto& s : cps) cur += s;
            if (!Accepts(Decode(cp), cur)) continue;
            if (characterLimit_ > 0 && static_cast<int>(cps.size()) >= characterLimit_) continue;
            cps.push_back(cp);
        }
        std::string next;
        for (auto& s : cps) next += s;
        Set(next, true);
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && typed.find('\b') == std::string::npos &&
        !text_.empty()) {
        auto cps = SplitCodePoints(text_);
        cps.pop_back();
        std::string next;
        for (auto& s : cps) next += s;
        Set(next, true);
    }
    if (submit) {
        DeactivateInputField();
        if (auto* es = EventSystem::current();
            es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine
