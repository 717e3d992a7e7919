/*
 * Asks the player for an age and a gender and keeps the answers in the preferences store. Start
 * finds the controls by name below the component, disables the Next button and hooks the events.
 * Next becomes usable once the age parses to 1 to 100 and a toggle is on. The gender is stored as
 * soon as its toggle goes on, the age when Next is clicked, and that click then runs the close
 * callback.
 */
#include "game/ui/social/Prompts.h"

#include <cctype>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "game/core/Utils.h"

namespace cricket {

namespace {
template <class C>
C* Named(engine::Transform* root, const char* name) {
    auto* go = Utils::FindChildGameObject(root, name, true);
    return go ? go->GetComponent<C>() : nullptr;
}
}  // namespace

// Trims white space at both ends, takes one optional sign and then accepts digits alone: " 42 "
// gives 42, "-0" gives 0, while "-5", "4 2" and "+" give -1.
int StoringAgeAndGenderInfo::ParseAge(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t end = text.size();
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (i == end) return -1;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    if (i == end) return -1;
    long value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
        // Leaving here also keeps value from overflowing, however long the run of digits is.
        if (value > 1000000) return -1;  // far beyond any age
    }
    return negative ? (value == 0 ? 0 : -1) : static_cast<int>(value);
}

bool StoringAgeAndGenderInfo::IsUserAgeValid() const {
    if (!UserAge) return false;
    const int age = ParseAge(UserAge->text());
    return age >= 1 && age <= 100;
}

void StoringAgeAndGenderInfo::Start() {
    UserAge = Named<engine::InputField>(transform(), "UsersAge");
    if (UserAge)
        UserAge->onValueChanged.AddListener(
            [this](const std::string&) { ValueChangeCheck(UserAge); });
    next = Named<engine::Button>(transform(), "Next");
    if (next) {
        next->SetInteractable(false);
        next->onClick.AddListener([this] { OnClickEvent(next); });
    }
    male = Named<engine::Toggle>(transform(), "male");
    female = Named<engine::Toggle>(transform(), "female");
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true))
        t->onValueChanged.AddListener([this, t](bool on) { OnToggleValueChanged(t, on); });
}

void StoringAgeAndGenderInfo::ValueChangeCheck(engine::InputField*) {
    if (!next) return;
    // A bad age disables Next at once; a good age enables it when a gender toggle is on and
    // otherwise leaves it as it was.
    if (!IsUserAgeValid())
        next->SetInteractable(false);
    else if ((male && male->isOn()) || (female && female->isOn()))
        next->SetInteractable(true);
}

void StoringAgeAndGenderInfo::OnToggleValueChanged(engine::Toggle* toggle, bool IsOn) {
    // Switching from one gender to the other also reports the toggle that goes off; it must not
    // write a gender.
    if (!IsOn) return;
    engine::Prefs::SetString(kGender, toggle == male ? "male" : "female");
    if (IsUserAgeValid() && next) next->SetInteractable(true);
}

void StoringAgeAndGenderInfo::OnClickEvent(engine::Button*) {
    engine::Prefs::SetInt(kUsersAge, UserAge ? ParseAge(UserAge->text()) : 0);
    engine::Prefs::SetInt(kIsUserAgeSet, 1);
    if (actionCallback) actionCallback();
}

}  // namespace cricket
