#pragma once
// Drives start-up from the splash canvas: server profile and graphics tier, the permission
// pop-up on first launch, the content-bundle configuration (or its saved copy offline), the
// "BeforeMainMenu" download with its progress bar and stall warning, then the menu and the
// Play Games sign-in.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/startup/BundleVersionChecker.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace cricket {

namespace GameEvents::AssetBundle {
struct AssetBundleManagerInitDone;
}

class SplashScene : public engine::Component {
public:
    enum class DownloadProgressEnum : int { Stopped = 0, InProgress = 1 };

    bool isProductionBuild = false;
    bool isDeveloperBuild = false;
    bool isTesterBuild = false;
    bool IsUserAgeAndGenderInfoIsRequired = false;
    bool canUseUpdateMethod = false;
    bool assetBundleReady = false;
    bool wentToMenu = false;
    engine::Ref<engine::GameObject> warningPanel;
    engine::Ref<engine::GameObject> progressPanel;
    engine::Ref<engine::Slider> progressUI;
    engine::Ref<engine::Text> progressTxt;
    float prevProgress = 0;
    bool isOfflineConfigAsked = false;
    DownloadProgressEnum downloadProgressStatus = DownloadProgressEnum::Stopped;
    engine::Ref<engine::GameObject> PermissionPopUps;
    engine::Ref<BundleVersionChecker> versionChecker;

    static constexpr const char* kPermissionTemplate = "PermmissionPOP_UP";

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetProgressPanelActive(bool active);
    void OnSetAgeAndGender() {}
    static bool IsInternetReachable();
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);

    // The selected server profile (null when none).
    const GameConsts::SeverInfo* selectedProfile() const {
        return hasProfile_ ? &profile_ : nullptr;
    }

private:
    void GetSelectedBuildTypeConfigFile();
    // Points the version check of the splash canvas at the selected profile and starts it.
    void StartVersionCheck();
    void SetServerInfo();
    void downloadAssetBundleConfigFile();
    void configFileDownloadCallback(bool success, const std::vector<std::string>& comments);
    void downloadInitialFiles();
    void initialBundlesDownloadCallback(const std::string& key, float progress,
                                        const std::string& comments);
    void checkDownloadProgressStopped();
    void ShowProgress(float progress);
    void SetWarning(bool visible);
    void GoToMenu();
    static void onLoggedInfo(bool isLoggedIn);
    void OnAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone& e);

    GameConsts::SeverInfo profile_;
    bool hasProfile_ = false;

private:
    EventSubscriptions subscriptions_;
};

// Registers the start-up components and the application controllers of the lower layers.
void RegisterStartupClasses();

}  // namespace cricket
