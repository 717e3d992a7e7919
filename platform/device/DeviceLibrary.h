#pragma once
// Desktop stand-in for the phone's device library: every permission is granted, and a
// permission request answers at once.
#include <functional>
#include <string>

namespace platform {

// Answers of a permission request, as the phone library reports them.
enum class PermissionAnswer : int { Granted = 0, Denied = 1, DoNotAskAgain = 2 };

class DeviceLibrary {
public:
    static DeviceLibrary& Instance();
    bool HasPermission(const std::string& permission) const;
    void RequestPermission(const std::string& permission,
                           const std::function<void(PermissionAnswer)>& answer);
    // Graphics memory in MB (the tier choice reads it).
    int GraphicsMemoryMb() const { return graphicsMemoryMb; }
    int graphicsMemoryMb = 1024;
};

}  // namespace platform
