#include "game/online/NetworkController.h"

#include "game/online/NativeWrapper.h"

namespace cricket {

// The device bridge runs whether or not the game server is enabled, so start-up does not
// wait forever for a permission step when the server is switched off.
void NetworkController::Initialize() { NativeWrapper::Instance(); }

}  // namespace cricket
