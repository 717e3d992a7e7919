/*
 * Connects the event bus to the saved values: four handlers, one per value type, each either
 * answer a request through its callback or store the value it carries. Initialize subscribes them,
 * and the subscriptions last until UnRegisterEvents or the destructor, since Release does nothing.
 */
#include "game/core/SaveManagerController.h"

#include "game/base/EventManager.h"
#include "game/core/SaveManager.h"

namespace cricket {

// The subscriptions point at this object, so they must end before it does.
SaveManagerController::~SaveManagerController() { UnRegisterEvents(); }

void SaveManagerController::Initialize() { RegisterEvents(); }

void SaveManagerController::RegisterEvents() {
    subscriptions_.Add<SaveManagerEventInt>(this, &SaveManagerController::OnIntEvent);
    subscriptions_.Add<SaveManagerEventFloat>(this, &SaveManagerController::OnFloatEvent);
    subscriptions_.Add<SaveManagerEventBool>(this, &SaveManagerController::OnBoolEvent);
    subscriptions_.Add<SaveManagerEventString>(this, &SaveManagerController::OnStringEvent);
}

void SaveManagerController::UnRegisterEvents() { subscriptions_.Clear(); }

void SaveManagerController::OnIntEvent(SaveManagerEventInt& e) {
    // The callback alone decides the direction. A request with value 5 and a callback gets the
    // stored integer, or 5 if the key is absent, and writes nothing; without a callback 5 is
    // stored.
    if (e.callback)
        e.callback(SaveManager::GetInt(e.keyName, e.val));
    else
        SaveManager::SetInt(e.keyName, e.val);
}

void SaveManagerController::OnFloatEvent(SaveManagerEventFloat& e) {
    if (e.callback)
        e.callback(SaveManager::GetFloat(e.keyName, e.val));
    else
        SaveManager::SetFloat(e.keyName, e.val);
}

void SaveManagerController::OnBoolEvent(SaveManagerEventBool& e) {
    if (e.callback)
        e.callback(SaveManager::GetBool(e.keyName, e.val));
    else
        SaveManager::SetBool(e.keyName, e.val);
}

void SaveManagerController::OnStringEvent(SaveManagerEventString& e) {
    if (e.callback)
        e.callback(SaveManager::GetString(e.keyName, e.val));
    else
        SaveManager::SetString(e.keyName, e.val);
}

}  // namespace cricket
