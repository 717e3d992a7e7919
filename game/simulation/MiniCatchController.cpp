/*
 * Initialize builds the catch game's object from a template and then subscribes; each
 * FielderAboutToCatch event afterwards finds the game component on that object and starts it with
 * the event's callback. If the template or object is missing, the controller still runs, but
 * without a game to start.
 */
#include "game/simulation/MiniCatchController.h"

#include "engine/assets/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/InMatchWidgets.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket::ControlLayer {

using namespace GameEvents;

MiniCatchController::MiniCatchController() = default;
MiniCatchController::~MiniCatchController() { UnRegisterEvents(); }

void MiniCatchController::Initialize() {
    std::shared_ptr<engine::ObjectTemplate> tpl;
    // The template is read straight after this call, so the object is made only if the callback
    // has run by the time EventAsync returns.
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        kBundle, kTemplate, [&tpl](std::shared_ptr<engine::ObjectTemplate> t) { tpl = t; }));
    if (tpl) {
        if (engine::GameObject* go = engine::Instantiate(*tpl)) {
            go->name = kObjectName;
            miniCatchObject = go;
        }
    }
    RegisterEvents();
}

void MiniCatchController::Release() { UnRegisterEvents(); }

void MiniCatchController::RegisterEvents() {
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &MiniCatchController::OnFielderAboutToCatch);
}

// Release and the destructor both come through here; the flag turns the second call into a no-op.
void MiniCatchController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

// The component is looked up on each call rather than cached, so callers must handle null.
IMiniCatchGame* MiniCatchController::miniCatch() const {
    engine::GameObject* go = miniCatchObject.get();
    return go ? go->GetComponentInChildren<IMiniCatchGame>(true) : nullptr;
}

int MiniCatchController::GetMiniGameState() const {
    auto* game = miniCatch();
    return game ? game->CatchGameState() : 0;
}

void MiniCatchController::OnFielderAboutToCatch(FielderAboutToCatch& e) {
    if (!e.OnResult) return;
    if (auto* game = miniCatch()) game->StartGame(e.OnResult);
}

}  // namespace cricket::ControlLayer
