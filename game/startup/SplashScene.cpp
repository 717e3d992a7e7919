/*
 * Drives start-up from the first scene to the main menu. Start picks the server profile, starts
 * the version check and finds the progress and warning widgets, then goes on to the content
 * download, on a first run after the permission pop-up is answered. The configuration file comes
 * first, then the start-up bundle group, whose callbacks move the progress display. Update retries
 * after a network wait and opens the menu once the content event has arrived, permissions are
 * checked and the version check no longer holds. Callbacks and frames meet through flags such as
 * canUseUpdateMethod and assetBundleReady.
 */
#include "game/startup/SplashScene.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/content/AssetBundleConfigFileManager.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/GameDataController.h"
#include "game/content/TimeUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SessionTimeCalculator.h"
#include "game/core/Utils.h"
#include "game/core/VersionInfo.h"
#include "game/events/ApplicationEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/startup/BundleVersionChecker.h"

namespace cricket {

namespace {
// Accepts null so that the result of a child lookup can be passed straight in; a missing object
// then gives a null text.
engine::Text* FirstTextUnder(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
std::string FloatText(float v) { return fmt::format("{}", v); }
}  // namespace

// The three flags are read independently, so the scene data can set none or several of them;
// GetSelectedBuildTypeConfigFile settles which one counts.
void SplashScene::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "SplashScene")("isProductionBuild", isProductionBuild)(
        "isDeveloperBuild", isDeveloperBuild)("isTesterBuild", isTesterBuild);
}

bool SplashScene::IsInternetReachable() {
    return engine::Http::internetReachability() != engine::Http::Reachability::NotReachable;
}

bool SplashScene::GetBool(const std::string& key, bool d) { return SaveManager::GetBool(key, d); }
void SplashScene::SetBool(const std::string& key, bool v) { SaveManager::SetBool(key, v); }
int SplashScene::GetInt(const std::string& key, int d) { return SaveManager::GetInt(key, d); }
void SplashScene::SetInt(const std::string& key, int v) { SaveManager::SetInt(key, v); }

void SplashScene::SetProgressPanelActive(bool active) {
    if (auto* p = progressPanel.get()) p->SetActive(active);
}

void SplashScene::SetWarning(bool visible) {
    if (auto* w = warningPanel.get()) w->SetActive(visible);
}

// Copies the chosen server profile into profile_. The flags are tested in turn and a later one
// overwrites an earlier one: with production and tester both set, an error is logged and the
// tester profile is used. If VersionInfo has no instance, nothing is chosen even with a flag set,
// and hasProfile_ stays false.
void SplashScene::GetSelectedBuildTypeConfigFile() {
    auto info = VersionInfo::Instance();
    int set = 0;
    const GameConsts::SeverInfo* chosen = nullptr;
    if (isProductionBuild) {
        ++set;
        if (info) chosen = &info->severInfoProduction;
    }
    if (isDeveloperBuild) {
        ++set;
        if (info) chosen = &info->severInfoDeveloper;
    }
    if (isTesterBuild) {
        ++set;
        if (info) chosen = &info->severInfoTester;
    }
    if (set == 0) engine::Debug::LogError(gameObject()->name + "SELECT ATLEAST ONE BUILD TYPE");
    if (set > 1)
        engine::Debug::LogError(gameObject()->name + "MULTIPLE BUILD TYPES ARE SELECTED !!");
    hasProfile_ = chosen != nullptr;
    if (chosen) profile_ = *chosen;
    if (chosen) TimeUtils::SetProfileUrl(profile_.versionControlURL);
    if (!hasProfile_)
        engine::Debug::LogError(gameObject()->name +
                                "No Build type is selected !! ServerConfig is not set properly !!");
}

// The profile must be chosen first, because the graphics type, the version check and the
// configuration download all read it.
void SplashScene::Start() {
    IsUserAgeAndGenderInfoIsRequired = false;
    GetSelectedBuildTypeConfigFile();
    if (hasProfile_) {
        if (auto* gm = GameManager::Instance()) gm->SetGameGraphicType(profile_.vramCapForLowEnd);
    } else {
        engine::Debug::LogError("ServerInfo is null. Cannot set GameGraphic");
    }
    StartVersionCheck();
    progressPanel = Utils::FindChildGameObject(transform(), "ProgressPanel", true);
    if (auto* slider = Utils::FindChildGameObject(transform(), "LoadingBarSlider", true))
        progressUI = slider->GetComponent<engine::Slider>();
    progressTxt = FirstTextUnder(Utils::FindChildGameObject(transform(), "LoadingBarText", true));
    warningPanel = Utils::FindChildGameObject(transform(), "WarningPanel", true);
    SetWarning(false);

    // The label shows a letter for each flag that is set, so version 1.4 with production and
    // tester set reads "1.4 P T".
    std::string version = engine::Application::version;
    if (isProductionBuild) version += " P";
    if (isDeveloperBuild) version += " D";
    if (isTesterBuild) version += " T";
    if (auto* t = FirstTextUnder(Utils::FindChildGameObject(transform(), "VersionNumber", true)))
        t->SetText(version);

    // Subscribed before SetServerInfo can run, since that call begins the work that ends in this
    // event, and Update does not open the menu without it.
    subscriptions_.Add(this, &SplashScene::OnAssetBundleManagerInitDone);

    // The saved value is 0 until the pop-up has been answered and 1 afterwards, so a non-zero
    // value means this is not the first run.
    if (SaveManager::GetInt("IsFirstTime", 0) != 0) {
        SetServerInfo();
    } else {
        auto* popup = engine::InstantiateTemplate("", kPermissionTemplate, transform());
        if (!popup) {
            engine::Debug::LogError("Splash Scene PermmissionPOP_UP is NULL");
        } else {
            popup->transform()->SetAsLastSibling();
            PermissionPopUps = popup;
            engine::Debug::Log(
                "Splash: waiting for the permission pop-up to be answered (its \"okBtn\" "
                "button); start-up goes on after that");
            auto* ok = Utils::FindChildGameObject(popup->transform(), "okBtn", true);
            auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
            if (!button) {
                engine::Debug::LogError("Splash Scene PermmissionPOP_UP has no okBtn button");
            } else {
                // The listener holds a Ref rather than a bare pointer and checks it, so a click
                // after the scene object is gone does nothing. The value is saved only on the
                // click; leaving the app earlier brings the pop-up back at the next start.
                engine::Ref<SplashScene> self(this);
                button->onClick.AddListener([self] {
                    auto* s = self.get();
                    if (!s) return;
                    SaveManager::SetInt("IsFirstTime", 1);
                    if (auto* p = s->PermissionPopUps.get()) p->SetActive(false);
                    s->SetServerInfo();
                });
            }
        }
    }
    if (auto* reporter = SessionTimeCalculator::Instance())
        reporter->shouldSendLog = isProductionBuild;
}

void SplashScene::StartVersionCheck() {
    auto* checker = GetComponentInChildren<BundleVersionChecker>(true);
    if (!checker) return;
    // A domain name already set on the checker wins over the profile's. It has to be filled in
    // before the object is activated below.
    if (checker->DomainName.empty() && hasProfile_)
        checker->DomainName = profile_.versionControlURL;
    // Kept for Update, which asks it each frame whether to wait. With no checker in the scene,
    // start-up isn't held for a version check.
    versionChecker = checker;
    // The check starts when its object becomes active.
    checker->gameObject()->SetActive(true);
}

void SplashScene::OnDestroy() { subscriptions_.Clear(); }

void SplashScene::OnAssetBundleManagerInitDone(
    GameEvents::AssetBundle::AssetBundleManagerInitDone&) {
    // Only a flag is set here; the menu is opened from Update, where the other conditions are
    // tested too.
    assetBundleReady = true;
}

// Takes one of three ways: online, download the configuration; offline with a configuration
// already loaded, use the offline data; otherwise show the warning and let Update poll for the
// network.
void SplashScene::SetServerInfo() {
    if (IsInternetReachable()) {
        SetWarning(false);
        downloadAssetBundleConfigFile();
    } else if (AssetBundleConfigFileManager::Instance()->IsConfigFileLoaded()) {
        AssetBundleConfigFileManager::Instance()->LoadOfflineConfigData(
            [this](bool ok, const std::vector<std::string>& c) {
                configFileDownloadCallback(ok, c);
            });
    } else {
        engine::Debug::Log(
            "Splash: waiting for the network: no saved content configuration to start from");
        canUseUpdateMethod = true;
        SetWarning(true);
    }
}

void SplashScene::downloadAssetBundleConfigFile() {
    // Without a profile there is no address or timeout to use, so no request is made.
    if (!hasProfile_) return;
    engine::Ref<SplashScene> self(this);
    AssetBundleConfigFileManager::Instance()->DownloadConfigFile(
        profile_.GetAssetBundleConfigFileURL(), profile_.assetBundleConfigFileTimeOut,
        [self](bool ok, const std::vector<std::string>& c) {
            if (auto* s = self.get()) s->configFileDownloadCallback(ok, c);
        });
}

// Receives the result of both the online and the offline load. Success leads to the bundle
// download. The first failure asks for the offline data, and a failure after that raises the ready
// event anyway, so start-up goes on with what is on the device.
void SplashScene::configFileDownloadCallback(bool success,
                                             const std::vector<std::string>& comments) {
    for (auto& c : comments) engine::Debug::Log("GameDataController - " + c);
    if (success) {
        downloadInitialFiles();
        return;
    }
    if (isOfflineConfigAsked) {
        engine::Debug::Log(
            "GameDataController - Loading offline Config file failed !! \n DataContainers are "
            "Initializing with offline available data");
        EventAsync(GameEvents::AssetBundle::AssetBundleManagerInitDone());
        return;
    }
    // Set before the load, because the same callback handles its result; otherwise repeated
    // failures would request the offline data endlessly.
    isOfflineConfigAsked = true;
    engine::Ref<SplashScene> self(this);
    AssetBundleConfigFileManager::Instance()->LoadOfflineConfigData(
        [self](bool ok, const std::vector<std::string>& c) {
            if (auto* s = self.get()) s->configFileDownloadCallback(ok, c);
        });
}

void SplashScene::downloadInitialFiles() {
    // Set before the download is requested, as the callback sets Stopped when the group ends, and
    // a later assignment here could overwrite that.
    downloadProgressStatus = DownloadProgressEnum::InProgress;
    Invoke("checkDownloadProgressStopped", 2.0f, [this] { checkDownloadProgressStopped(); });
    engine::Ref<SplashScene> self(this);
    AssetBundleManager::DownloadAssetBundleGroup(
        std::string(GameConsts::DataConsts::ConfigFileKeys::BeforeMainMenu),
        [self](const std::string& key, float p, const std::string& c) {
            if (auto* s = self.get()) s->initialBundlesDownloadCallback(key, p, c);
        });
}

// Takes a fraction from 0 to 1: 0.42 sets the slider to 0.42 and the text to "42 %".
// checkDownloadProgressStopped reads this text back, so a change of format must be matched there.
void SplashScene::ShowProgress(float progress) {
    if (auto* s = progressUI.get()) s->SetValue(progress);
    if (auto* t = progressTxt.get()) t->SetText(fmt::format("{:.0f}", progress * 100.0f) + " %");
}

// A progress of 1 or more means the group has ended, not that it succeeded: failure is recognised
// by the error marker inside the comments.
void SplashScene::initialBundlesDownloadCallback(const std::string& key, float progress,
                                                 const std::string& comments) {
    if (progress < 1.0f) {
        engine::Debug::Log("DownloadingBundle, keyName: " + key +
                           ". percent :" + FloatText(progress) + "%");
        ShowProgress(progress);
        return;
    }
    downloadProgressStatus = DownloadProgressEnum::Stopped;
    engine::Debug::Log("GameDataController - keyName: " + key +
                       ". percent :" + FloatText(progress));
    const std::string marker(GameConsts::DataConsts::ErrorMessages::ErrorDownloadingBundle);
    if (comments.find(marker) != std::string::npos) {
        std::string rest = comments;
        for (size_t p; (p = rest.find(marker)) != std::string::npos;) rest.erase(p, marker.size());
        engine::Debug::LogError("Error while DownloadingBundle, keyName: " + key +
                                ". Error: " + rest);
        engine::Debug::Log(
            "Splash: waiting for the network to download the start-up content again");
        // Hands the retry to Update, which starts again from the configuration file when the
        // network is reachable; both managers are reset for that new attempt.
        canUseUpdateMethod = true;
        SetWarning(true);
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        return;
    }
    engine::Debug::Log("DownloadingBundle, s: " + key + ". Completed");
    ShowProgress(1.0f);
    // The ready event is raised for the start-up group alone. The pending bundles are requested
    // afterwards, and Update does not wait for them.
    EventAsync(GameEvents::AssetBundle::AssetBundleManagerInitDone());
    AssetBundleManager::DownloadPendingBundles();
}

// Runs every two seconds while the download is in progress and compares the shown whole percentage
// with the last one. If "42 %" still reads 42 at the next check the warning appears; at 43 it is
// hidden again. The chain ends when the status changes or the text widget is gone.
void SplashScene::checkDownloadProgressStopped() {
    if (downloadProgressStatus != DownloadProgressEnum::InProgress) return;
    auto* t = progressTxt.get();
    if (!t) return;
    std::string text = t->text();
    while (!text.empty() && (text.back() == '%' || text.back() == ' ')) text.pop_back();
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // Only text that is a number to its last character counts; any other label leaves the warning
    // and the stored value as they were.
    if (!text.empty() && end && *end == '\0') {
        SetWarning(value == prevProgress);
        prevProgress = value;
    }
    Invoke("checkDownloadProgressStopped", 2.0f, [this] { checkDownloadProgressStopped(); });
}

void SplashScene::Update() {
    if (canUseUpdateMethod && IsInternetReachable()) {
        // Cleared before the request, so one wait leads to one download instead of a new one each
        // frame.
        canUseUpdateMethod = false;
        SetWarning(false);
        downloadAssetBundleConfigFile();
        return;
    }
    auto* gm = GameManager::Instance();
    auto* checker = versionChecker.get();
    if (checker && checker->HoldsStartUp()) return;  // the fetch, or an update notice on screen
    // wentToMenu keeps the menu from being opened again if Update still runs while the scenes
    // change.
    if (assetBundleReady && gm && gm->IsPermissionCheckDone() && !wentToMenu) {
        wentToMenu = true;
        GoToMenu();
    }
}

void SplashScene::GoToMenu() {
    EventSync(GameEvents::LoadSceneEvent(std::string(GameConsts::Consts::MainMenu), false));
    auto query = std::make_shared<PluginEvents::Social::GPGS::IsLoggedIn>();
    // The answer is handled without any of the scene's members, so it doesn't depend on this
    // object still being there after the menu load.
    query->callback = &SplashScene::onLoggedInfo;
    EventSync(query);
}

// Login is requested in either case; what differs is the argument, true when the player is already
// logged in or the saved mark is set, and false otherwise.
void SplashScene::onLoggedInfo(bool isLoggedIn) {
    bool asked = SaveManager::GetBool("IsGPGS_signInAsked", false);
    auto done = [](bool ok) {
        engine::Debug::Log(std::string("Is GPGS Logged in ") + (ok ? "True" : "False"));
    };
    if (asked || isLoggedIn) {
        EventSync(PluginEvents::Social::GPGS::Login(true, done));
    } else {
        EventSync(PluginEvents::Social::GPGS::Login(false, done));
        SaveManager::SetInt("IsGPGS_signInAsked", 1);
    }
}

}  // namespace cricket
