#include "game/online/NativeWrapper.h"

#include <memory>

#include "engine/log/Debug.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Selectable.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/online/NetworkController.h"
#include "game/online/WebsocketController.h"
#include "platform/device/DeviceLibrary.h"

namespace cricket {

namespace {
std::unique_ptr<NativeWrapper>& Slot() {
    static std::unique_ptr<NativeWrapper> s;
    return s;
}
}  // namespace

NativeWrapper& NativeWrapper::Instance() {
    if (!Slot()) Slot().reset(new NativeWrapper());
    return *Slot();
}

bool NativeWrapper::Exists() { return static_cast<bool>(Slot()); }
void NativeWrapper::ResetForTests() { Slot().reset(); }

NativeWrapper::NativeWrapper() { TestLocationPermission(); }

void NativeWrapper::CountPermissionStep() {
    if (auto* gm = GameManager::Instance()) gm->permissionCounter += 1;
}

void NativeWrapper::TestLocationPermission() {
    if (auto* gm = GameManager::Instance()) gm->permissionCounter = 0;
    const std::string stored = std::string(kStoredAnswerPrefix) + kLocationPermission;
    bool firstLaunch = SaveManager::GetInt("IsFirstTime", 0) == 0;
    auto& device = platform::DeviceLibrary::Instance();
    if ((!firstLaunch && device.HasPermission(kLocationPermission)) ||
        SaveManager::GetInt(stored, 0) == 2) {
        CountPermissionStep();
        return;
    }
    device.RequestPermission(kLocationPermission, [this, stored](platform::PermissionAnswer a) {
        SaveManager::SetInt(stored, static_cast<int>(a));
        if (a != platform::PermissionAnswer::DoNotAskAgain) CountPermissionStep();
    });
}

void NativeWrapper::TestPhoneStatePermission() {
    if (auto* gm = GameManager::Instance()) gm->permissionCounter = 0;
    platform::DeviceLibrary::Instance().RequestPermission(
        kPhoneStatePermission, [this](platform::PermissionAnswer a) {
            if (a != platform::PermissionAnswer::DoNotAskAgain) CountPermissionStep();
        });
}

void PermissionPopup::Start() {
    if (auto* b = GetComponent<engine::Button>())
        b->onClick.AddListener([] { NativeWrapper::Instance().TestPhoneStatePermission(); });
}

void RegisterOnlineClasses() {
    engine::ComponentRegistry::Register<PermissionPopup>("PermissionPopup");
    RegisterController<NetworkController>("NetworkController");
    RegisterController<WebsocketController>("WebsocketController");
}

}  // namespace cricket
