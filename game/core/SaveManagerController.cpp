#include "game/core/SaveManagerController.h"

#include "game/core/SaveManager.h"
#include "game/core/base/EventManager.h"

namespace cricket {

SaveManagerController::~SaveManagerController() { UnRegisterEvents(); }

void SaveManagerController::Initialize() { RegisterEvents(); }

void SaveManagerController::RegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.AddListener<SaveManagerEventInt>(this, &SaveManagerController::OnIntEvent);
    bus.AddListener<SaveManagerEventFloat>(this, &SaveManagerController::OnFloatEvent);
    bus.AddListener<SaveManagerEventBool>(this, &SaveManagerController::OnBoolEvent);
    bus.AddListener<SaveManagerEventString>(this, &SaveManagerController::OnStringEvent);
}

void SaveManagerController::UnRegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener<SaveManagerEventInt>(this, &SaveManagerController::OnIntEvent);
    bus.RemoveListener<SaveManagerEventFloat>(this, &SaveManagerController::OnFloatEvent);
    bus.RemoveListener<SaveManagerEventBool>(this, &SaveManagerController::OnBoolEvent);
    bus.RemoveListener<SaveManagerEventString>(this, &SaveManagerController::OnStringEvent);
}

void SaveManagerController::OnIntEvent(SaveManagerEventInt& e) {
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
