#pragma once
// Small prompts of the menu: the age and gender question, kept in the preferences store, and
// the empty marker component the Facebook icon carries. (The permission button lives with the
// device bridge.)
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class InputField;
class Toggle;
}  // namespace engine

namespace cricket {

class StoringAgeAndGenderInfo : public engine::Component {
public:
    static constexpr const char* kUsersAge = "UsersAge";
    static constexpr const char* kIsUserAgeSet = "IsUserAgeSet";
    static constexpr const char* kGender = "Gender";

    void Start() override;

    void SetCloseCallback(std::function<void()> callback) { actionCallback = std::move(callback); }
    // A whole number from 1 to 100 in the age field.
    bool IsUserAgeValid() const;
    void ValueChangeCheck(engine::InputField* field);
    void OnToggleValueChanged(engine::Toggle* toggle, bool IsOn);
    void OnClickEvent(engine::Button* button);

    // The age a text gives: its whole-number value, or none (-1) when it is not one.
    static int ParseAge(const std::string& text);

    engine::Button* next = nullptr;
    engine::InputField* UserAge = nullptr;
    engine::Toggle* male = nullptr;
    engine::Toggle* female = nullptr;
    std::function<void()> actionCallback;
};

// Marks the Facebook icon in the scene data; it has no behaviour.
class FB_IconChecker : public engine::Component {
public:
    void OnEnable() override {}
};

}  // namespace cricket
