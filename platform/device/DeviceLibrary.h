#pragma once
// Desktop stand-in for the phone's device library: every permission is granted, and a
// permission request answers at once. Device data and additional device data are answered on a
// later frame through the main-thread queue, as the phone library answers from a thread of its
// own. The device id comes from `--device-id` or from a file made once in the data folder, so
// two data folders are two devices.
#include <functional>
#include <string>

namespace platform {

// Answers of a permission request, as the phone library reports them.
enum class PermissionAnswer : int { Granted = 0, Denied = 1, DoNotAskAgain = 2 };

class DeviceLibrary {
public:
    using TextCallback = std::function<void(const std::string&)>;

    // Name of the device id file in the data folder.
    static constexpr const char* kDeviceIdFile = "device-id";
    // The preferences key under which the game keeps the device id it logged in with.
    static constexpr const char* kStoredDeviceIdKey = "deviceID";
    // Device id text: 1 to 64 of A-Z a-z 0-9 "." "_" "-" (it is a path segment of the server's
    // addresses).
    static bool IsValidDeviceId(const std::string& id);

    static DeviceLibrary& Instance();

    bool HasPermission(const std::string& permission) const;
    void RequestPermission(const std::string& permission,
                           const std::function<void(PermissionAnswer)>& answer);

    // The device record (JSON object text) on a later frame, through onSuccess.
    void GetDeviceData(TextCallback onSuccess, TextCallback onError);
    // The additional device record (JSON object text) on a later frame.
    void GetDeviceAdditionalInfo(TextCallback onSuccess, TextCallback onError);
    // The same record, returned at once.
    std::string GetDeviceAdditionalInfoText() const;
    // The address token: an opaque text the game server checks ("tok-" + device id here).
    std::string GetEncryptedData();
    // The contest score token: base64 of "gameId|matchId|score". Not a protection: anyone
    // holding the stand-in can make one; the server treats contest results as untrusted.
    std::string GetEncryptedData(const std::string& gameId, const std::string& matchId,
                                 int score) const;

    // `--device-id`: used instead of the data folder's file (empty clears it).
    void SetDeviceIdOverride(const std::string& id) { deviceIdOverride_ = id; }
    // The device id: the override, else the data folder's file, made on first use. Empty when
    // the file can neither be read nor written (logged once).
    std::string DeviceId();
    // Folder of the device id file (the game's data folder).
    void SetDataFolder(const std::string& folder);
    // Tests: forget the id read from the file and the override.
    void Reset();

    // Graphics memory in MB (the tier choice reads it).
    int GraphicsMemoryMb() const { return graphicsMemoryMb; }
    int graphicsMemoryMb = 1024;
    // Tests: the device record answers through onError instead.
    bool failDeviceData = false;

private:
    std::string deviceIdOverride_;
    std::string deviceId_;
    std::string dataFolder_;
};

}  // namespace platform
