/*
 * Switches the loading panel on or off as WaitingForPacketEvent asks. Start finds the panel before
 * it subscribes, so the first event already has it, and OnDestroy ends the subscription.
 */
#include "game/ui/ingame/MultiplayerWaitingUI.h"

#include "game/events/UIEvents.h"
#include "game/ui/ingame/InGameCommon.h"

namespace cricket {

void MultiplayerWaitingUI::Start() {
    loadingPanel = ingame::Child(this, "loadingPanel");
    // Follows the bus as the connection watchdog does.
    subscriptions_.Add(this, &MultiplayerWaitingUI::OnWaiting);
}

void MultiplayerWaitingUI::OnDestroy() { subscriptions_.Clear(); }

void MultiplayerWaitingUI::OnWaitingListener(GameEvents::UI::WaitingForPacketEvent* e) {
    if (!e || !loadingPanel) return;
    loadingPanel->SetActive(e->showPanel);
}

}  // namespace cricket
