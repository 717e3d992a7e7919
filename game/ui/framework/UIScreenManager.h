#pragma once
// Navigation owner of one scene: its screens, the current screen, the back stack, the device
// back key, sub-screen requests and the values pushed to screens by data-pair key.
#include <any>
#include <functional>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/ui/framework/IScreen.h"

namespace cricket {

namespace GameEvents {
class UIScreenEvent;
class UISubScreenEvent;
class UIScreenUpdateInfoEvent;
class UIControllerDataPairsEnumCountEvent;
class RemovePreviousScreen;
struct GameLoadingCompleted;
}  // namespace GameEvents

class UIScreenManager {
public:
    UIScreenManager() = default;
    UIScreenManager(const UIScreenManager&) = delete;
    UIScreenManager& operator=(const UIScreenManager&) = delete;

    void Initialize(std::vector<IScreen*> screens);
    void GoToScreen(int screen, bool disableCurrentScreen);
    void GoBack();
    IScreen* GetScreen(int screenID) const;
    IScreen* GetCurrentScreen() const { return GetScreen(currentScreen); }
    void Update();
    void InvokeUIScreenOnEscape(IScreen* screen);

    void OnScreenEvent(GameEvents::UIScreenEvent& e);
    void OnSubScreenEvent(GameEvents::UISubScreenEvent& e);
    void onUpdateInformation(GameEvents::UIScreenUpdateInfoEvent& e);
    void onCallbacksLength(GameEvents::UIControllerDataPairsEnumCountEvent& e);
    void onGameLoadingCompleted(GameEvents::GameLoadingCompleted& e);
    void onRemovePreviousScreen(GameEvents::RemovePreviousScreen& e);

    const std::vector<int>& previousScreens() const { return _previousScreens; }

    int currentScreen = 0;
    int defaultScreenID = 0;
    bool considerDeviceBackBtn = true;
    bool considerPopUpDeviceBackBtn = true;
    bool isGameLoadingCompleted = false;
    std::vector<IScreen*> _allScreens;
    std::vector<int> _previousScreens;
    IScreen* defaultScreen = nullptr;
    // One list of handlers per data-pair key (none until the key count arrives).
    std::vector<std::vector<std::function<void(const std::any&)>>> callbacks;
    bool hasCallbacks = false;
    std::function<void()> uiControllerOnEscape;
    // What the device back key does on an empty stack (the quit prompt); set by the controller.
    std::function<void()> onQuitRequested;

private:
    bool InStack(int id) const;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
