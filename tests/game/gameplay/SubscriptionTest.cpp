// Controllers that go without being unregistered leave no listener on the bus.
#include <functional>
#include <memory>

#include "game/events/InMatchEvents.h"
#include "game/match/states/LoftMeterController.h"
#include "game/simulation/InputController.h"
#include "game/simulation/MarkerController.h"
#include "game/simulation/cameras/CameraController.h"
#include "tests/support/GameReset.h"

namespace cricket::testing {
namespace {

using GameEvents::FSMSubStateEvent;
using GameEvents::InGameEvents::OnTeamSessionStartedEvent;

class Subscriptions : public ProjectDataTest {};

TEST_F(Subscriptions, AControllerDestroyedWhileRegisteredLeavesNoListener) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<IController>()> make;
    };
    // Each factory hands back an IController pointer, so one loop can drive four unrelated classes
    // through RegisterEvents and destruction.
    const Case cases[] = {
        {"LoftMeterController",
         [] { return std::make_unique<ControlLayer::LoftMeterController>(); }},
        {"InputController", [] { return std::make_unique<InputController>(); }},
        {"MarkerController", [] { return std::make_unique<MarkerController>(); }},
        {"CameraController", [] { return std::make_unique<ControlLayer::CameraController>(); }},
    };
    auto& bus = EventManager::Instance();
    // Just two event types are asked about, joined by "or": true means the controller listens to
    // at least one of them, false means both are empty.
    const auto listened = [&] {
        return bus.HasListeners<OnTeamSessionStartedEvent>() ||
               bus.HasListeners<FSMSubStateEvent>();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = c.make();
        controller->RegisterEvents();
        // Without this check a controller that registers for neither event would pass the test
        // having proved nothing.
        EXPECT_TRUE(listened());
        // Destruction must clear the bus by itself here, since no unregister call comes first. The
        // bus is shared by the cases, so a leftover would also satisfy the next case's
        // EXPECT_TRUE.
        controller.reset();
        EXPECT_FALSE(listened());
    }
}

}  // namespace
}  // namespace cricket::testing
