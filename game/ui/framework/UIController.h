#pragma once
// Base of the per-scene UI controllers: owns the scene's screen manager, routes clicks and
// keeps the manager's device-back flags in step with screens and pop-ups.
#include <memory>

#include "engine/scene/GameObject.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UIScreenManager.h"

namespace cricket {

namespace GameEvents {
class UIEvent;
class UIDeviceBackButton;
struct UIGameObjectLoaded;
namespace UIPopUP {
class UIPopUPDeviceBackButton;
}
}  // namespace GameEvents

class UIController : public IController {
public:
    ~UIController() override;

    virtual void OnEvent(GameEvents::UIEvent& e) = 0;
    void Update() override;
    void Initialize() override;
    virtual void OnEscapeMethod() {}
    virtual void RegisterDataPairsKeys() = 0;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    virtual void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) { (void)e; }

    void GoToScreen(int screenID);
    void OnDeviceBackButton(GameEvents::UIDeviceBackButton& e);
    void OnPopUpDeviceBackButton(GameEvents::UIPopUP::UIPopUPDeviceBackButton& e);

    // Builds the screen manager from every screen of class T below the UI root.
    template <class T>
    void InitializeManager(engine::GameObject* uiRoot) {
        if (!uiRoot) return;
        std::vector<IScreen*> screens;
        for (T* s : uiRoot->GetComponentsInChildren<T>(true)) screens.push_back(s);
        CreateManager(std::move(screens));
    }

    UIScreenManager* manager() const { return uiManager.get(); }
    std::unique_ptr<UIScreenManager> uiManager;

protected:
    // Every listener of the controller, its subclasses' too: UnRegisterEvents clears it.
    EventSubscriptions subscriptions_;
    void CreateManager(std::vector<IScreen*> screens);
    // The device back key on an empty stack: the quit prompt.
    virtual void OnQuitRequested();
    // Forwarders that keep a member-function listener identity for the abstract OnEvent.
    void OnUIEventListener(GameEvents::UIEvent& e) { OnEvent(e); }
    void OnUIObjectLoaded(GameEvents::UIGameObjectLoaded& e) { OnUIObjectLoadedListener(e); }
};

// The loading scene's controller: no screens, no routing.
class LoadingUIController : public UIController {
public:
    void OnEvent(GameEvents::UIEvent& e) override { (void)e; }
    void RegisterDataPairsKeys() override {}
};

}  // namespace cricket
