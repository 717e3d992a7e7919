#pragma once
// A loading panel shown while the match waits for the opponent's packet.
#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"

namespace engine {
class GameObject;
}

namespace cricket {

namespace GameEvents::UI {
class WaitingForPacketEvent;
}

class MultiplayerWaitingUI : public engine::UIBehaviour {
public:
    MultiplayerWaitingUI() = default;
    MultiplayerWaitingUI(const MultiplayerWaitingUI& o) : engine::UIBehaviour(o) {}
    void Start() override;
    void OnDestroy() override;

    // Shows the panel exactly while the event asks for it; nothing without an event or a panel.
    void OnWaitingListener(GameEvents::UI::WaitingForPacketEvent* e);

    engine::GameObject* loadingPanel = nullptr;

private:
    void OnWaiting(GameEvents::UI::WaitingForPacketEvent& e) { OnWaitingListener(&e); }
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
