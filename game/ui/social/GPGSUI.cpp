/*
 * Whenever the screen is enabled or a user-details reset arrives, asks the plugin whether a
 * sign-in is running or done, and requests a login when neither holds. The answers end in
 * updateStatusText, which writes the single label. Regained focus leads to a delayed check with
 * the same end, and button presses raise the service event that matches the button's object name.
 */
#include "game/ui/social/GPGSUI.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/UIEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket::Presentation {

using engine::Debug;
namespace GPGS = PluginEvents::Social::GPGS;

template <class T>
void GPGSMenu<T>::Awake() {
    UIScreen<T>::Awake();
    if (auto* go = Utils::FindChildGameObject(this->transform(), "GpgsText", true))
        GpgsText = go->template GetComponentInChildren<engine::Text>(true);
}

template <class T>
void GPGSMenu<T>::Start() {
    UIScreen<T>::Start();
    subscriptions_.Add(this, &GPGSMenu<T>::onUserDetailsReset);
}

template <class T>
void GPGSMenu<T>::OnEnable() {
    UIScreen<T>::OnEnable();
    updateStatusText("");
    raiseIsTryingToLogin();
}

template <class T>
void GPGSMenu<T>::raiseIsTryingToLogin() {
    auto query = std::make_shared<GPGS::IsTryingToLoggedIn>();
    // The answer may arrive after the screen is destroyed. alive_ dies with the screen, so an
    // expired pointer tells the callback not to touch this.
    std::weak_ptr<int> alive = alive_;
    query->callback = [this, alive](bool trying, bool signedIn) {
        if (!alive.expired()) OnIsTryingToLoggedIn(trying, signedIn);
    };
    EventSync(query);
}

template <class T>
void GPGSMenu<T>::onUserDetailsReset(PluginEvents::Base::OnUserDetailsReset&) {
    raiseIsTryingToLogin();
}

// A running sign-in clears the line whatever isLoggedIn says; a finished one shows the enabled
// text; (false, false) requests a login, whose result reaches onLoginStatus.
template <class T>
void GPGSMenu<T>::OnIsTryingToLoggedIn(bool isTryingToLoggingIn, bool isLoggedIn) {
    Debug::Log("GPGSMenu : isTryingToLoggingIn " +
               std::string(isTryingToLoggingIn ? "True" : "False") + " isLoggedIn " +
               (isLoggedIn ? "True" : "False"));
    if (isTryingToLoggingIn) {
        updateStatusText("");
        return;
    }
    if (isLoggedIn) {
        updateStatusText(kSignedInText);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    EventAsync(GPGS::Login(false, [this, alive](bool ok) {
        if (!alive.expired()) onLoginStatus(ok);
    }));
}

template <class T>
void GPGSMenu<T>::onLoginStatus(bool isLoggedIn) {
    updateStatusText(isLoggedIn ? kSignedInText : kFailedText);
}

template <class T>
void GPGSMenu<T>::updateStatusText(const std::string& status) {
    Debug::Log("Status " + status);
    if (GpgsText) GpgsText->SetText(status);
}

// Names are compared literally, so the scene objects must be spelled exactly as here. A null
// button yields an empty name, which matches neither.
template <class T>
void GPGSMenu<T>::OnClick(engine::Button* button) {
    const std::string name = button ? button->gameObject()->name : std::string();
    Debug::Log("Button Name :" + name);
    UIScreen<T>::OnClick(button);
    const bool achievements = name == "Achievements";
    if (achievements)
        EventAsync(GPGS::ShowAchievements());
    else if (name == "Leaderbords")
        EventAsync(GPGS::ShowLeaderBoards());
    else
        return;
    // The service's window opens once signed in; until then the player is told why nothing
    // opened instead of a press that does nothing.
    bool signedIn = true;
    // The callback writes to a local by reference, so it relies on EventAsync answering before it
    // returns. With no answer signedIn stays true and no pop-up appears.
    GPGS::IsLoggedIn query;
    query.callback = [&signedIn](bool on) { signedIn = on; };
    EventAsync(query);
    if (signedIn) return;
    updateStatusText(kFailedText);
    EventAsync(GameEvents::UIPopUP::UIPopUPEvent(achievements ? "ACHIEVEMENTS" : "LEADERBOARDS",
                                                 kFailedText, nullptr, false));
}

template <class T>
void GPGSMenu<T>::CheckForLogin() {
    GPGS::IsLoggedIn query;
    std::weak_ptr<int> alive = alive_;
    query.callback = [this, alive](bool signedIn) {
        if (!alive.expired()) onLoggedInfo(signedIn);
    };
    EventAsync(query);
}

template <class T>
void GPGSMenu<T>::onLoggedInfo(bool isLoggedIn) {
    onLoginStatus(isLoggedIn);
}

// Only gained focus schedules the check, two seconds later. It reports the current state and
// starts no login.
template <class T>
void GPGSMenu<T>::OnApplicationFocus(bool focus) {
    Debug::Log(std::string("GPGSMenu : application focus ") + (focus ? "gained" : "lost"));
    if (focus) this->Invoke("CheckForLogin", kFocusCheckDelay, [this] { CheckForLogin(); });
}

template class GPGSMenu<MenuScreenID>;

}  // namespace cricket::Presentation
