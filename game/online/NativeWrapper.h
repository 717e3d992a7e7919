#pragma once
// Bridge to the device library: runs the permission steps the splash screen waits for.
#include <string>

#include "engine/scene/Component.h"

namespace cricket {

class NativeWrapper {
public:
    static constexpr const char* kLocationPermission = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* kPhoneStatePermission = "android.permission.READ_PHONE_STATE";
    // Stored answer of a permission ("2" = do not ask again), key = "Permission_" + name.
    static constexpr const char* kStoredAnswerPrefix = "Permission_";

    // Made by the online client's start-up, or on first use by the permission pop-up.
    static NativeWrapper& Instance();
    static bool Exists();
    static void ResetForTests();

    void TestLocationPermission();
    void TestPhoneStatePermission();

private:
    NativeWrapper();
    void CountPermissionStep();
};

// Button component of the permission pop-up: asks the bridge for the phone-state permission.
class PermissionPopup : public engine::Component {
public:
    void Start() override;
};

void RegisterOnlineClasses();

}  // namespace cricket
