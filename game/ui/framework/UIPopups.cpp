/*
 * Shows a pop-up for each request event and closes it again. The controller receives the request
 * and hands it to the manager, which copies the cached template and lets the panel's Setup fill in
 * texts and buttons. Closing has two stages: DoDestroyPopup lowers the animator's "IsOpen" flag,
 * then Update waits for the close animation and calls DestroyPopup. That last step also gives the
 * back key back to the screens, so a pop-up should be closed along this path.
 */
#include "game/ui/framework/UIPopups.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/UIEvents.h"

namespace cricket {

using namespace GameEvents;
using GameEvents::UIPopUP::UIPopUPDeviceBackButton;
using GameEvents::UIPopUP::UIPopUPEvent;

void UIPopupPanel::ReadFields(const nlohmann::json& f) {
    ReadRef(f, "title", title_);
    ReadRef(f, "message", message_);
    ReadRef(f, "icon", icon_);
    ReadRef(f, "timeLeft", timeLeft_);
    ReadRef(f, "yesButton", yes_);
    ReadRef(f, "noButton", no_);
    ReadRef(f, "closeButton", close_);
}

void UIPopupPanel::Awake() {
    engine::UIBehaviour::Awake();
    _animator = gameObject()->GetComponent<engine::Animator>();
}

// The countdown line starts hidden for each type of pop-up. Only the Countdown routine shows it.
void UIPopupPanel::OnEnable() {
    if (auto* t = timeLeft(); t && t->gameObject()->activeSelf()) t->gameObject()->SetActive(false);
}

bool UIPopupPanel::IsOpen() const {
    auto* a = _animator.get();
    return a && a->GetBool("IsOpen");
}

void UIPopupPanel::Setup(const std::string& titleText, std::shared_ptr<engine::Sprite> picture,
                         const std::string& messageText, UIPopupType type, Action yesEvent,
                         Action noEvent, Action closeEvent, float timeToDisplay) {
    transform()->SetAsLastSibling();
    if (auto* t = title()) t->SetText(titleText);
    if (picture) {
        if (auto* i = icon()) i->SetSprite(picture);
    } else {
        // Without a picture the icon goes, and so does its "imageContainer" frame, which would
        // otherwise stay as an empty box.
        if (auto* i = icon()) i->gameObject()->SetActive(false);
        if (auto* frame = Utils::FindChildGameObject(transform(), "imageContainer", true))
            frame->SetActive(false);
    }
    if (auto* m = message()) m->SetText(messageText);
    _popUpType = type;
    // Added after the caller's action on each button, so the action is registered ahead of the
    // closing step.
    auto close = [this] { DoDestroyPopup(); };
    auto* yes = yesButton();
    auto* no = noButton();
    auto* cls = closeButton();
    switch (type) {
        case UIPopupType::Info:
            if (yes) yes->gameObject()->SetActive(false);
            if (no) no->gameObject()->SetActive(false);
            if (cls) {
                // Clears whatever the button already carried, leaving the optional caller's action
                // and the close.
                cls->onClick.RemoveAllListeners();
                if (closeEvent) cls->onClick.AddListener(closeEvent);
                cls->onClick.AddListener(close);
            }
            break;
        case UIPopupType::Prompt:
            if (cls) cls->gameObject()->SetActive(false);
            if (yes) {
                yes->onClick.RemoveAllListeners();
                if (yesEvent)
                    yes->onClick.AddListener(yesEvent);
                else
                    engine::Debug::Log(
                        "<color=red>There is no event provided for YES button in popup, IGNORE "
                        "IF INTENSIONAL</color>");
                yes->onClick.AddListener(close);
            }
            if (no) {
                no->onClick.RemoveAllListeners();
                if (noEvent) no->onClick.AddListener(noEvent);
                no->onClick.AddListener(close);
            }
            break;
        case UIPopupType::Timed:
            if (yes) yes->gameObject()->SetActive(false);
            if (no) no->gameObject()->SetActive(false);
            if (cls) cls->gameObject()->SetActive(false);
            // With the three buttons hidden, a timed pop-up ends through this routine or through
            // the back key.
            StartCoroutine(Countdown(timeToDisplay));
            break;
        // Nothing here ends a static pop-up by itself: it stays until the back key is pressed or
        // other code calls DoDestroyPopup.
        case UIPopupType::Static:
            if (yes) yes->gameObject()->SetActive(false);
            if (no) no->gameObject()->SetActive(false);
            if (cls) cls->gameObject()->SetActive(false);
            break;
    }
    // Update treats a lowered flag together with a nearly finished "Close" state as the signal to
    // destroy, so the flag is raised as part of Setup.
    if (auto* a = _animator.get()) a->SetBool("IsOpen", true);
}

std::string UIPopupPanel::CountdownText(float remaining) {
    char buf[32];
    // The last frame can overshoot: -0.6 would round to -1, but the clamp makes it "00". A
    // remaining 12.3 gives "12".
    std::snprintf(buf, sizeof buf, "%02d",
                  static_cast<int>(std::lround(std::max(0.0f, remaining))));
    return std::string("This pop-up will be closed automatically in ") + buf + " secs.";
}

// Time is subtracted before the text is set, and a duration of zero or less skips the loop and
// closes at once.
engine::Routine UIPopupPanel::Countdown(float seconds) {
    if (auto* t = timeLeft()) t->gameObject()->SetActive(true);
    while (seconds > 0.0f) {
        seconds -= engine::Time::deltaTime;
        if (auto* t = timeLeft()) t->SetText(CountdownText(seconds));
        co_await engine::NextFrame{};
    }
    if (auto* t = timeLeft()) t->gameObject()->SetActive(false);
    DoDestroyPopup();
}

void UIPopupPanel::DoDestroyPopup() {
    auto* a = _animator.get();
    // With no animator there is no close animation for Update to wait for, so the object is
    // destroyed directly.
    if (!a) {
        DestroyPopup();
        return;
    }
    // A closing transition already under way is left alone, so repeated calls do not disturb it.
    if (!(a->IsInTransition(0) && a->GetAnimatorTransitionInfo(0).IsName("Close")))
        a->SetBool("IsOpen", false);
}

void UIPopupPanel::DestroyPopup() {
    // Closing can be requested from several places, and this flag keeps the event and the
    // destruction to one run.
    if (destroyed_) return;
    destroyed_ = true;
    UIPopUPDeviceBackButton e;
    e.considerUIPopUpDeviceBackBtn = true;
    EventAsync(e);
    auto* parent = gameObject()->parentObject();
    // The panel sits below the root of the template copy, so its parent is destroyed. Destroying
    // just the panel would leave the root in the scene.
    engine::Destroy(parent ? parent : gameObject());
}

void UIPopupPanel::Update() {
    if (destroyed_) return;
    if (auto* a = _animator.get(); a && !a->GetBool("IsOpen")) {
        const auto info = a->GetCurrentAnimatorStateInfo(0);
        if (info.IsName("Close") && info.normalizedTime > 0.95f) {
            DestroyPopup();
            return;
        }
    }
    if (engine::UISystem::backKeyPressed()) {
        // The back key counts as No and as Close, so the caller's matching action runs. The direct
        // call after them covers timed and static pop-ups, whose buttons were given no closing
        // listener.
        if (auto* no = noButton()) no->onClick.Invoke();
        if (auto* cls = closeButton()) cls->onClick.Invoke();
        DoDestroyPopup();
    }
}

void UIPopUpManager::ShowPopup(const std::string& title, std::shared_ptr<engine::Sprite> icon,
                               const std::string& msg, UIPopupType type,
                               std::function<void()> yesEvent, std::function<void()> noEvent,
                               std::function<void()> closeEvent, float timeToClose) {
    // The template is kept after the first successful load. A failed load leaves it null, so the
    // next request tries again.
    if (!popUpTemplate)
        EventAsync(Data::AssetInfo::LoadPrefabEvent(
            kBundle, kPath,
            [this](std::shared_ptr<engine::ObjectTemplate> t) { popUpTemplate = std::move(t); }));
    if (!popUpTemplate) {
        engine::Debug::Log("UIPopUpManager - PopUp template not loaded !!");
        return;
    }
    auto* copy = engine::Instantiate(*popUpTemplate, nullptr, engine::Vector3(0, 0, 0),
                                     engine::Quat::identity);
    if (!copy) return;
    for (auto* panel : copy->GetComponentsInChildren<UIPopupPanel>(false)) {
        panel->Setup(title, std::move(icon), msg, type, std::move(yesEvent), std::move(noEvent),
                     std::move(closeEvent), timeToClose);
        // Just the first panel is set up, because the icon and the actions have been moved into it
        // and are no longer there for a second one.
        return;
    }
}

void UIPopUpController::Initialize() {
    uIPopUpManager = std::make_unique<UIPopUpManager>();
    RegisterEvents();
}

void UIPopUpController::RegisterEvents() { subscriptions_.Add(this, &UIPopUpController::OnEvent); }

void UIPopUpController::UnRegisterEvents() { subscriptions_.Clear(); }

void UIPopUpController::OnEvent(UIPopUPEvent& e) {
    if (!uIPopUpManager) return;
    // The screens' back handling is switched off before the pop-up appears, so one key press does
    // not act on both. DestroyPopup switches it on again.
    if (e.stopUIScreenManagerOnEscape) {
        UIPopUPDeviceBackButton back;
        back.considerUIPopUpDeviceBackBtn = false;
        EventAsync(back);
    }
    uIPopUpManager->ShowPopup(e.title, e.icon, e.message, e.type, e.yesEvent, e.noEvent,
                              e.cancelEvent, e.timeToClose);
}

}  // namespace cricket
