#include "platform/device/DeviceLibrary.h"

#include "engine/log/Debug.h"

namespace platform {

DeviceLibrary& DeviceLibrary::Instance() {
    static DeviceLibrary d;
    return d;
}

bool DeviceLibrary::HasPermission(const std::string&) const { return true; }

void DeviceLibrary::RequestPermission(const std::string& permission,
                                      const std::function<void(PermissionAnswer)>& answer) {
    engine::Debug::Log("Device: permission " + permission + " granted (desktop)");
    if (answer) answer(PermissionAnswer::Granted);
}

}  // namespace platform
