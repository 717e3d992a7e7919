/*
 * Runs a scene's navigation by turning subscribed events and the device back key into GoToScreen
 * and GoBack calls. GoToScreen closes the current screen, opens the target and records them in the
 * back stack, which GoBack walks in reverse. Initialize must come first, since it stores the
 * screens and subscribes the handlers. Data-pair values reach screens through a table indexed by
 * key, which stays empty until the key count event arrives.
 */
#include "game/ui/framework/UIScreenManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/UITypes.h"

namespace cricket {

using namespace GameEvents;

// The screens are borrowed pointers, must not be null here and have to outlive this manager. The
// default screen is enabled directly, because GoToScreen returns early for the screen that is
// already current.
void UIScreenManager::Initialize(std::vector<IScreen*> screens) {
    _allScreens = std::move(screens);
    for (auto* s : _allScreens) {
        s->Init();
        s->Enable(s->GetScreenID() == defaultScreenID);
    }
    currentScreen = defaultScreenID;
    defaultScreen = GetScreen(defaultScreenID);
    isGameLoadingCompleted = false;
    considerDeviceBackBtn = true;
    considerPopUpDeviceBackBtn = true;
    subscriptions_.Add(this, &UIScreenManager::OnScreenEvent);
    subscriptions_.Add(this, &UIScreenManager::OnSubScreenEvent);
    subscriptions_.Add(this, &UIScreenManager::onUpdateInformation);
    subscriptions_.Add(this, &UIScreenManager::onCallbacksLength);
    subscriptions_.Add(this, &UIScreenManager::onGameLoadingCompleted);
    subscriptions_.Add(this, &UIScreenManager::onRemovePreviousScreen);
}

// With duplicate ids the earlier screen in the list wins. Callers must handle null.
IScreen* UIScreenManager::GetScreen(int screenID) const {
    for (auto* s : _allScreens)
        if (s && s->GetScreenID() == screenID) return s;
    engine::Debug::Log("Cannot get the screen " + std::to_string(screenID));
    return nullptr;
}

bool UIScreenManager::InStack(int id) const {
    return std::find(_previousScreens.begin(), _previousScreens.end(), id) !=
           _previousScreens.end();
}

// Both screens are looked up before anything changes, so a missing one leaves the current screen
// and the stack as they were.
void UIScreenManager::GoToScreen(int screen, bool disableCurrentScreen) {
    if (screen == currentScreen) return;
    IScreen* current = GetScreen(currentScreen);
    IScreen* target = GetScreen(screen);
    const std::string missing = "[UI Framework] - Could not find the screen : ";
    if (!current) {
        engine::Debug::Log(missing + std::to_string(currentScreen) +
                           " : please make sure the screen exists");
        return;
    }
    if (!target) {
        engine::Debug::LogError(missing + std::to_string(screen) +
                                " : please make sure the screen exists");
        return;
    }
    // Navigating ends any suppression of the back key that the previous screen asked for.
    considerDeviceBackBtn = true;
    current->SetInteractable(false);
    target->SetInteractable(false);
    // disableCurrentScreen matters only when the current screen is already in Close: it is then
    // switched off at once, or, for id 0 or a false flag, left enabled with the target placed one
    // sibling after it.
    if (!current->IsAnimatorRunning("Close")) {
        current->IsAnimationOpen(false);
    } else if (disableCurrentScreen && current->GetScreenID() != 0) {
        current->Enable(false);
    } else {
        target->SetSiblingIndex(current->GetSiblingIndex() + 1);
    }
    target->Enable(true);
    // A target already in Open gets no new open request, so the interactability removed above is
    // given back here.
    if (target->IsAnimatorRunning("Open"))
        target->SetInteractable(true);
    else
        target->IsAnimationOpen(true);
    // Ids are unique in the stack. Going 1 to 2 to 3 gives [1, 2, 3]; returning to 2 with this
    // method adds nothing, so the current screen need not be the last entry.
    if (!InStack(currentScreen) && current->CanAddToStack())
        _previousScreens.push_back(currentScreen);
    if (!InStack(screen) && target->CanAddToStack()) _previousScreens.push_back(screen);
    currentScreen = screen;
}

// Steps to the entry before the current screen, or to the last entry if the current one is not
// stacked. With [1, 2, 3] and 3 current, index 2 becomes 1, screen 2 opens and 3 is popped,
// leaving [1, 2]. With no earlier entry it goes to screen 0.
void UIScreenManager::GoBack() {
    const bool contains = InStack(currentScreen);
    engine::Debug::LogError("screenID " + std::to_string(currentScreen) + "PreviousScreens count" +
                            std::to_string(_previousScreens.size()) + "contains " +
                            (contains ? "True" : "False"));
    int index = contains ? static_cast<int>(std::find(_previousScreens.begin(),
                                                      _previousScreens.end(), currentScreen) -
                                            _previousScreens.begin())
                         : static_cast<int>(_previousScreens.size());
    index -= 1;
    if (index < 0) {
        GoToScreen(0, true);
        return;
    }
    const int entry = _previousScreens[index];
    engine::Debug::LogError("PreviousScreenIndex " + std::to_string(entry));
    GoToScreen(entry, true);
    if (_previousScreens.size() > 1) _previousScreens.pop_back();
}

void UIScreenManager::OnScreenEvent(UIScreenEvent& e) {
    // Called before switching, so the flag tells whether the requested screen was already current.
    if (e.onScreenChanged) e.onScreenChanged(e.screenID, e.screenID == currentScreen);
    switch (e.operationType) {
        case UIScreenEventType::Switch:
            GoToScreen(e.screenID, true);
            break;
        case UIScreenEventType::Add:
            GoToScreen(e.screenID, false);
            break;
        case UIScreenEventType::Back:
            GoBack();
            break;
        case UIScreenEventType::Menu:
            GoToScreen(1, true);
            // Requested after the switch because GoToScreen pushes ids; clearing first would leave
            // those behind.
            EventAsync(RemovePreviousScreen());
            break;
        default:
            break;
    }
}

void UIScreenManager::OnSubScreenEvent(UISubScreenEvent& e) {
    GoToScreen(e.screenID, true);
    if (e.dataPairs) {
        // The loop runs on a copy, so a handler may change the event's pairs.
        auto pairs = *e.dataPairs;
        for (auto& p : pairs)
            if (p.key >= 0 && p.key < static_cast<int>(callbacks.size()))
                for (auto& fn : callbacks[p.key])
                    if (fn) fn(p.value);
    }
    if (auto* s = GetScreen(e.screenID)) s->SubScreenEventListner(e);
    // The default screen also hears requests for other screens. Skipping id 0 keeps a default
    // screen with that id from being told twice.
    if (defaultScreen && e.screenID != 0) defaultScreen->SubScreenEventListner(e);
    e.ResetDataPairs();
}

void UIScreenManager::onUpdateInformation(UIScreenUpdateInfoEvent& e) {
    if (e.dataPairKey < 0 || e.dataPairKey >= static_cast<int>(callbacks.size())) return;
    // Copied because a handler may cause the table to be rebuilt during the loop.
    auto handlers = callbacks[e.dataPairKey];
    for (auto& fn : handlers)
        if (fn) fn(e.dataPairValue);
}

// Rebuilds the table from scratch, so a repeated event does not double the handlers. A count of 3
// accepts keys 0 to 2; key 3 is logged and skipped, and a negative count gives an empty table.
void UIScreenManager::onCallbacksLength(UIControllerDataPairsEnumCountEvent& e) {
    callbacks.assign(std::max(0, e.enumsCount), {});
    hasCallbacks = true;
    for (auto* s : _allScreens) {
        if (!s) continue;
        for (auto& d : s->GetDataPairs()) {
            if (d.key < 0 || d.key >= static_cast<int>(callbacks.size())) {
                engine::Debug::LogError("[UI Framework] - data-pair key " + std::to_string(d.key) +
                                        " of screen " + std::to_string(s->GetScreenID()) +
                                        " is outside the scene's keys");
                continue;
            }
            callbacks[d.key].push_back(d.action);
        }
    }
}

void UIScreenManager::onGameLoadingCompleted(GameLoadingCompleted&) {
    isGameLoadingCompleted = true;
}

void UIScreenManager::onRemovePreviousScreen(RemovePreviousScreen&) { _previousScreens.clear(); }

void UIScreenManager::InvokeUIScreenOnEscape(IScreen* screen) {
    if (!screen) return;
    if (auto* action = screen->GetEscapeAction()) {
        auto handlers = *action;
        for (auto& fn : handlers)
            if (fn) fn();
    }
}

void UIScreenManager::Update() {
    if (!engine::UISystem::backKeyPressed() || !isGameLoadingCompleted) return;
    // A cleared flag swallows exactly one press and then rearms itself.
    if (!considerPopUpDeviceBackBtn) {
        considerPopUpDeviceBackBtn = true;
        return;
    }
    IScreen* screen = GetScreen(currentScreen);
    if (uiControllerOnEscape) uiControllerOnEscape();
    // Read before the screen's escape handlers run: one that navigates sets the flag back to true,
    // which would turn a suppressed press into a back step.
    const bool consider = considerDeviceBackBtn;
    InvokeUIScreenOnEscape(screen);
    if (!consider || !screen) return;
    auto* cg = screen->GetCanvasGroup();
    if (!cg || !cg->interactable) return;
    engine::Debug::Log("Current Screen : " + std::to_string(screen->GetScreenID()) +
                       " IsIntractable : " + (cg->interactable ? "True" : "False"));
    // A screen that forbids going back stays open and the history is dropped.
    if (!screen->CanGoToPreviousScreen()) {
        _previousScreens.clear();
    } else if (_previousScreens.empty()) {
        engine::Debug::Log("QuitPopup");
        if (onQuitRequested) onQuitRequested();
    } else {
        GoBack();
    }
}

}  // namespace cricket
