/*
 * Connects a scene's UI events to its screen manager. Initialize subscribes the listeners and
 * Release drops them, while CreateManager builds the manager separately. Until that has run,
 * updates, screen changes and back-key flags are ignored through the null checks.
 */
#include "game/ui/framework/UIController.h"

#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/UIEvents.h"

namespace cricket {

using namespace GameEvents;

UIController::~UIController() = default;

void UIController::Initialize() { RegisterEvents(); }

void UIController::Update() {
    if (uiManager) uiManager->Update();
}

void UIController::Release() { UnRegisterEvents(); }

void UIController::RegisterEvents() {
    subscriptions_.Add(this, &UIController::OnUIEventListener);
    subscriptions_.Add(this, &UIController::OnDeviceBackButton);
    subscriptions_.Add(this, &UIController::OnPopUpDeviceBackButton);
    subscriptions_.Add(this, &UIController::OnUIObjectLoaded);
}

void UIController::UnRegisterEvents() { subscriptions_.Clear(); }

void UIController::GoToScreen(int screenID) {
    if (uiManager) uiManager->GoToScreen(screenID, true);
}

void UIController::OnDeviceBackButton(UIDeviceBackButton& e) {
    if (uiManager) uiManager->considerDeviceBackBtn = e.considerDeviceBackBtn;
}

void UIController::OnPopUpDeviceBackButton(UIPopUP::UIPopUPDeviceBackButton& e) {
    if (uiManager) uiManager->considerPopUpDeviceBackBtn = e.considerUIPopUpDeviceBackBtn;
}

void UIController::CreateManager(std::vector<IScreen*> screens) {
    uiManager = std::make_unique<UIScreenManager>();
    // Both callbacks are set before Initialize so they are in place once the manager starts. They
    // capture this controller, which owns the manager.
    uiManager->uiControllerOnEscape = [this] { OnEscapeMethod(); };
    uiManager->onQuitRequested = [this] { OnQuitRequested(); };
    uiManager->Initialize(std::move(screens));
    // Runs last so that a subclass registering its keys finds uiManager already built and
    // initialized.
    RegisterDataPairsKeys();
}

void UIController::OnQuitRequested() {
    auto e = std::make_shared<UIPopUP::UIPopUPEvent>();
    e->title = "QUIT";
    e->message = "Do you want to quit the game?";
    e->type = UIPopupType::Prompt;
    e->yesEvent = [] {
        if (auto* gm = GameManager::Instance()) gm->QuitApplication();
    };
    // Makes the pop-up controller clear the manager's pop-up back flag, which the panel raises
    // again when it is destroyed. Meanwhile the back key is answered by the prompt.
    e->stopUIScreenManagerOnEscape = true;
    EventSync(e);
}

}  // namespace cricket
