#pragma once
// Tenth application controller. The online client of the game server comes with the online
// services; on this build it starts the device bridge, whose permission step start-up waits for.
#include "game/core/IController.h"

namespace cricket {

class NetworkController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
};

}  // namespace cricket
