/*
 * Fetches a JSON version file at start-up and acts on it: it compares the application's version
 * with the server's, shows a forced or optional update notice, and passes on coming-soon, store
 * and menu settings. Awake builds the addresses and starts GetVersionNo, which hands a usable file
 * to ReadVersionFile. Results for other code go into the shared BundleVersionInfo, while
 * HoldsStartUp tells callers whether the fetch, the update picture or the notice is still in the
 * way. Adverts are started from here too, with the server's priority list or else the built-in
 * one.
 */
#include "game/startup/BundleVersionChecker.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/content/DownloadManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/plugins/AdNetworkNames.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

namespace {

// Function-local, so it is created at first use. Awake points it at the newest component, and
// OnDestroy clears it only if it still points at the one being destroyed, so a successor is not
// lost.
engine::Ref<BundleVersionChecker>& SharedInstance() {
    static engine::Ref<BundleVersionChecker> instance;
    return instance;
}

std::unique_ptr<BundleVersionInfo>& SharedInfo() {
    static std::unique_ptr<BundleVersionInfo> info;
    return info;
}

// A decimal number written as a JSON number or as text; empty for anything else.
std::optional<float> ReadFloat(const nlohmann::json& v) {
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    // Needed because strtof on an empty string stops at the terminator with the value 0, which
    // would pass the checks below as a real number.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    float f = std::strtof(s.c_str(), &end);
    // The whole text must be consumed: "1.5" is accepted, while "1.2.3" stops at the second point
    // and gives nothing. Infinity and NaN are refused, since the version comparison needs ordinary
    // numbers.
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(f)) return std::nullopt;
    return f;
}

// On when non-zero: a number, numeric text or a boolean.
bool IsOn(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (auto f = ReadFloat(v)) return *f != 0.0f;
    return false;
}

// A missing key counts as off. The contains test has to come first, because reading an absent key
// from a const JSON object is undefined.
bool IsOn(const nlohmann::json& settings, const char* key) {
    return settings.contains(key) && IsOn(settings[key]);
}

bool IsWebAddress(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is case-sensitive.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

// Static, so these outlive the component; Awake resets them. An empty optional means no valid
// number has been received, and VersionCompare then makes no decision.
std::optional<float> BundleVersionChecker::_serverCurrentVersion;
std::optional<float> BundleVersionChecker::_serverForceUpdateVersion;
std::string BundleVersionChecker::_serverUpdateMessage;

bool IsAcceptedStoreLink(const std::string& url) { return engine::Application::IsOpenableURL(url); }

BundleVersionChecker* BundleVersionChecker::Instance() { return SharedInstance().get(); }

// The editor and the Linux player share the Android settings, just as OpenAppURL gives them the
// Android link. An empty key leaves the settings object empty, which turns the update and
// coming-soon checks off.
std::string BundleVersionChecker::PlatformKey() {
    switch (engine::Application::platform) {
        case engine::RuntimePlatform::IPhonePlayer:
            return "ios";
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::Editor:
        case engine::RuntimePlatform::LinuxPlayer:
            return "android";
    }
    return "";
}

void BundleVersionChecker::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "BundleVersionChecker");
    r("isTestJson", isTestJson)("DomainName", DomainName)("ANDROID_STORE_LINK", ANDROID_STORE_LINK)(
        "IOS_STORE_LINK", IOS_STORE_LINK)("versionCheckerPopup", popupName_)("skipBtn", skipName_);
}

void BundleVersionChecker::Awake() {
    SharedInstance() = this;
    _serverCurrentVersion.reset();
    _serverForceUpdateVersion.reset();
    _serverUpdateMessage.clear();
    // The popup is optional. Without it the update result is still recorded in BundleVersionInfo,
    // but no notice appears and nothing holds start-up once the downloads are done.
    if (auto* popup = Utils::FindChildGameObject(transform(), popupName_, true)) {
        versionCheckerPopup = popup;
        skipBtn = Utils::FindChildGameObject(popup->transform(), skipName_, true);
        AddButtonClickListner(popup);
    }
    if (auto* downloads = DownloadManager::Instance()) {
        downloads->IsTestJson(isTestJson);
        downloads->DomainName = DomainName;
        downloads->AssignConfigURL();
    }
    CurrentVersion = engine::Application::version;
    const std::string folder = DomainName + (isTestJson ? kTestingFolder : kVersionFolder);
    VERSION_CONTROL_LINK = folder + "/versionControl.json";
    VERSION_CONTROL_IMAGE = folder + "/versionControl_Image.png";
    engine::Debug::LogError("Version URL " + VERSION_CONTROL_LINK);
    if (CurrentVersion.empty()) engine::Debug::LogError("Current Version is not set !!!!");
    if (DomainName.empty()) engine::Debug::LogError("VersionControlLink is not set !!!!");
    if (ANDROID_STORE_LINK.empty()) engine::Debug::LogError("ANDROID_STORE_LINK is not set !!!!");
    if (IOS_STORE_LINK.empty()) engine::Debug::LogError("IOS_STORE_LINK is not set !!!!");
    // Empty links were reported just above, so they are passed over here. A bad link is only
    // logged at this point; OpenAppURL tests it again before opening it.
    for (const std::string* link : {&ANDROID_STORE_LINK, &IOS_STORE_LINK}) {
        if (!link->empty() && !IsAcceptedStoreLink(*link))
            engine::Debug::LogError("BundleVersionChecker : store link is not an https address: " +
                                    *link);
    }
    // Started last, because the coroutine reads VERSION_CONTROL_LINK and the popup references set
    // up above.
    StartCoroutine(GetVersionNo());
}

void BundleVersionChecker::OnDestroy() {
    if (SharedInstance().get() == this) SharedInstance() = nullptr;
    // The listener exists only if ScheduleAdverts had to wait for the bundles, which is what the
    // flag records.
    if (listensForBundles_)
        EventManager::Instance().RemoveListener(
            this, &BundleVersionChecker::OnAssetBundleManagerInitDone);
}

void BundleVersionChecker::Update() {
    // The device back key closes an optional notice, as its skip button does.
    auto* popup = versionCheckerPopup.get();
    if (popup && popup->activeSelf() && engine::Input::GetKeyDown(engine::KeyCode::Escape))
        OnEscape();
}

// The two flags cover the time before the popup can be seen. ReadVersionFile runs before fetching_
// is cleared and raises updatePicturePending_ when a picture is needed, so no gap opens between
// the stages. The coming-soon picture does not hold start-up.
bool BundleVersionChecker::HoldsStartUp() const {
    if (fetching_ || updatePicturePending_) return true;
    auto* popup = versionCheckerPopup.get();
    return popup && popup->activeInHierarchy();
}

engine::Routine BundleVersionChecker::GetVersionNo() {
    fetching_ = true;
    auto& info = BundleVersionInfo::Instance();
    auto request = engine::HttpRequest::Get(VERSION_CONTROL_LINK)->Send();
    // Network time-outs run on real time: the virtual clock of a headless run can pass seconds
    // in a few milliseconds.
    const auto sent = std::chrono::steady_clock::now();
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        const float elapsed =
            std::chrono::duration<float>(std::chrono::steady_clock::now() - sent).count();
        if (elapsed > timeOutSeconds) {
            engine::Debug::Log("BundleVersionChecker : Version Check Timeout!");
            IsVersionCheckDone = true;
            info.IsFilesVersionCheckDone = true;
            // Leaves the loop with the request still unfinished, which sends it into the failure
            // branch below, where it is aborted.
            break;
        }
    }
    if (!request->isDone() || !request->error().empty()) {
        const std::string error = request->isDone() ? request->error() : "timed out";
        if (!request->isDone()) request->Abort();
        engine::Debug::Log("BundleVersionChecker : Fail to retrive Version Info!\n" + error);
        IsVersionCheckDone = true;
        info.IsFilesVersionCheckDone = true;
        fetching_ = false;
        // Without a reply there can be no server list, so the built-in advert priority is used at
        // once.
        StartDefaultAdverts();
        co_return;
    }
    // Exceptions are switched off, so text that is not JSON comes back as a discarded value and is
    // logged instead of throwing out of the coroutine.
    auto doc = nlohmann::json::parse(request->text(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("BundleVersionChecker : the version file is not a JSON object");
    } else if (!doc.contains("build")) {
        engine::Debug::LogError("BundleVersionChecker - 'build' Key not found in JSon file");
    } else {
        ReadVersionFile(doc);
    }
    fetching_ = false;
    // Also reached when the file was malformed or its advert list was not an object. The flag
    // keeps adverts from being started a second time after a server list was taken.
    if (!adsPriorityDelivered_) StartDefaultAdverts();
}

// Rebuilds the server's list so that it holds only known placements and accepted networks. Each
// known placement appears in the result, in the order of kPlacements, with an empty array when the
// server omits it or sends something other than an array. A list with one accepted name, one
// unknown name and a number therefore keeps just the first. Only a value that is not an object
// gives no result at all.
std::optional<std::string> BundleVersionChecker::AcceptedAdPriorities(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (std::string_view placement : AdNetworkNames::kPlacements) {
        const std::string key(placement);
        // The reference is valid only for this pass: adding the next placement can move the
        // elements of an ordered_json object.
        auto& list = out[key] = nlohmann::ordered_json::array();
        if (!value.contains(key)) continue;
        const auto& names = value[key];
        if (!names.is_array()) {
            engine::Debug::LogError("BundleVersionChecker : advert list " + key +
                                    " is not an array; ignored");
            continue;
        }
        for (const auto& n : names) {
            if (n.is_string() && AdNetworkNames::IsAccepted(n.get<std::string>())) {
                list.push_back(n.get<std::string>());
            } else {
                engine::Debug::LogError("BundleVersionChecker : unknown advert network in " + key +
                                        " ignored: " + n.dump());
            }
        }
    }
    // A second pass over the input, needed because the loop above looks only for known placements
    // and would drop misspelt ones silently.
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!out.contains(it.key()))
            engine::Debug::LogWarning("BundleVersionChecker : advert member ignored: " + it.key());
    }
    return out.dump();
}

// Expects an object that contains "build", which GetVersionNo has checked. The sections are
// independent: a bad value in one is logged and the others are still read.
void BundleVersionChecker::ReadVersionFile(const nlohmann::json& doc) {
    auto& info = BundleVersionInfo::Instance();
    // 5. Adverts.
    if (doc.contains("adNetworksSelectionAndPriority")) {
        engine::Debug::Log("adNetworksSelectionAndPriority Key Exists");
        if (auto accepted = AcceptedAdPriorities(doc["adNetworksSelectionAndPriority"])) {
            // AdJson has to be set before ScheduleAdverts, which may start the adverts
            // immediately. Only a server list is saved under "AdsPriority"; the built-in one is
            // not.
            AdJson = *accepted;
            adsPriorityDelivered_ = true;
            SaveManager::SetString("AdsPriority", AdJson);
            engine::Debug::LogError("now Init AdManager ");
            ScheduleAdverts();
        } else {
            engine::Debug::LogError(
                "BundleVersionChecker : adNetworksSelectionAndPriority is not an object; no "
                "adverts started");
        }
    }
    // 6. Game modes switched off.
    if (doc.contains("LatestVersion")) ReadIgnoredModes(doc["LatestVersion"]);
    // 7. Settings of this platform.
    nlohmann::json settings = nlohmann::json::object();
    const auto& build = doc["build"];
    const std::string key = PlatformKey();
    if (!build.is_object()) {
        engine::Debug::LogError("BundleVersionChecker : 'build' is not an object");
    } else if (!key.empty() && build.contains(key)) {
        if (build[key].is_object())
            settings = build[key];
        else
            engine::Debug::LogError("BundleVersionChecker : 'build." + key + "' is not an object");
    }
    // If no settings were found for this platform the object is still empty, so both switches read
    // as off.
    const bool updateCheck = IsOn(settings, "updateCheck");
    const bool comingSoonCheck = IsOn(settings, "comingSoonCheck");
    engine::Debug::Log(std::string("BundleVersionChecker : Update Check is: ") +
                       (updateCheck ? "True" : "False"));
    // 8. Versions.
    if (updateCheck) {
        // A missing name leaves the optional as it was, while a value that is not a number empties
        // it, so that VersionCompare stops without showing a notice.
        auto version = [&](const char* name, std::optional<float>& out) {
            if (!settings.contains(name)) return;
            out = ReadFloat(settings[name]);
            if (!out)
                engine::Debug::LogError(std::string("BundleVersionChecker : ") + name +
                                        " is not a number: " + settings[name].dump());
        };
        version("curVersion", _serverCurrentVersion);
        version("forceUpdateVersion", _serverForceUpdateVersion);
        if (settings.contains("updateMessage") && settings["updateMessage"].is_string()) {
            serverUpdateMessage = settings["updateMessage"].get<std::string>();
            _serverUpdateMessage = serverUpdateMessage;
            info.versionUpdateMessage = serverUpdateMessage;
        }
        if (settings.contains("loadImage")) loadImageFromServer = IsOn(settings["loadImage"]);
        // Called after the message and loadImage are read, because it can show the notice at once,
        // and the popup text comes from serverUpdateMessage.
        VersionCompare();
    } else {
        engine::Debug::Log("BundleVersionChecker : Version check is off on server");
        IsVersionCheckDone = true;
    }
    // 9. Coming-soon notice.
    if (comingSoonCheck) {
        if (settings.contains("comingSoonVersionNumber")) {
            const auto& n = settings["comingSoonVersionNumber"];
            // The value is compared as 64-bit before it is narrowed: 12 is stored, while 40000
            // exceeds 32767 and is logged, leaving the earlier number in place.
            if (n.is_number_integer() && n.get<int64_t>() >= INT16_MIN &&
                n.get<int64_t>() <= INT16_MAX)
                info.comingSoonVersionNum = n.get<int>();
            else
                engine::Debug::LogError(
                    "BundleVersionChecker : comingSoonVersionNumber is not "
                    "a 16-bit integer: " +
                    n.dump());
        }
        if (settings.contains("comingSoonMessage") && settings["comingSoonMessage"].is_string())
            info.comingSoonMessage = settings["comingSoonMessage"].get<std::string>();
        if (settings.contains("loadComingSoonImage"))
            loadComingSoonImageFromServer = IsOn(settings["loadComingSoonImage"]);
        std::string url;
        if (settings.contains("comingSoonImageURL") && settings["comingSoonImageURL"].is_string())
            url = settings["comingSoonImageURL"].get<std::string>();
        if (loadComingSoonImageFromServer) {
            if (url.empty()) {
                engine::Debug::LogError(
                    "BundleVersionChecker : ComingSoon check URL is empty on server");
            } else if (!IsWebAddress(url)) {
                engine::Debug::LogError(
                    "BundleVersionChecker : ComingSoon picture is not a web address: " + url);
            } else {
                // Runs in the background, and the notice is announced below without waiting for
                // it. The update type has no effect for this kind of picture.
                StartCoroutine(DownloadPicture(Picture::ComingSoon, url, UpdateType::UPDATEINFO));
            }
        }
        info.SetComingSoonInfo(true);
    } else {
        engine::Debug::Log("BundleVersionChecker : ComingSoon check is off on server");
    }
    // 10. Values kept for the store and the menu.
    if (settings.contains("offerPeriodStoreItems"))
        info.SetOfferPeriodItems(settings["offerPeriodStoreItems"]);
    if (settings.contains("buttonsToDisableByDefaultEnabled"))
        info.SetButtonsToDisableItems(settings["buttonsToDisableByDefaultEnabled"]);
    if (settings.contains("buttonsToEnableByDefaultDisabled"))
        info.SetButtonsToEnableItems(settings["buttonsToEnableByDefaultDisabled"]);
    // Code that reads the shared info gets an empty string in place of a link that cannot be
    // opened. Both links are filled in whatever the platform.
    info.ANDROID_STORE_LINK = IsAcceptedStoreLink(ANDROID_STORE_LINK) ? ANDROID_STORE_LINK : "";
    info.IOS_STORE_LINK = IsAcceptedStoreLink(IOS_STORE_LINK) ? IOS_STORE_LINK : "";
}

// Accepts the value either as an object or as a string holding the JSON text of one. Text that
// does not parse is discarded, fails the object test and is ignored.
void BundleVersionChecker::ReadIgnoredModes(const nlohmann::json& value) {
    nlohmann::json latest = value;
    if (value.is_string()) latest = nlohmann::json::parse(value.get<std::string>(), nullptr, false);
    if (!latest.is_object()) {
        engine::Debug::LogError("BundleVersionChecker : LatestVersion is not an object; ignored");
        return;
    }
    auto* gm = GameManager::Instance();
    if (!gm) return;
    // The key must be spelled exactly like this to match the server's file.
    if (latest.contains("IgonreModes")) {
        const auto& modes = latest["IgonreModes"];
        if (!modes.is_array()) {
            engine::Debug::LogError("BundleVersionChecker : IgonreModes is not an array; ignored");
        } else {
            for (const auto& m : modes) {
                GameMode mode{};
                if (m.is_string() && Utils::EnumTryParse(m.get<std::string>(), mode)) {
                    // Appended to whatever the game manager already lists, and a mode named twice
                    // is added twice.
                    gm->ignoredModes.push_back(mode);
                } else {
                    engine::Debug::LogWarning("BundleVersionChecker : unknown game mode ignored: " +
                                              m.dump());
                }
            }
        }
    }
    if (latest.contains("Description") && latest["Description"].is_string())
        gm->ignoredModeDescition = latest["Description"].get<std::string>();
}

// Needs both server versions. With a forced version of 1.5 and a current one of 2.0, application
// version 1.4 must update, 1.7 gets the optional notice and 2.0 counts as the latest. Versions
// compare as decimal numbers, so "1.10" equals 1.1.
void BundleVersionChecker::VersionCompare() {
    if (!_serverCurrentVersion || !_serverForceUpdateVersion) return;
    auto v = ReadFloat(nlohmann::json(CurrentVersion));
    if (!v) {
        engine::Debug::LogError("BundleVersionChecker : application version is not a number: " +
                                CurrentVersion);
        return;
    }
    UpdateType type;
    // Tested first, because a version below both limits has to be forced and not merely offered
    // the update.
    if (*v < *_serverForceUpdateVersion) {
        type = UpdateType::FORCEUPDATE;
    } else if (*v < *_serverCurrentVersion) {
        type = UpdateType::UPDATEINFO;
    } else {
        engine::Debug::Log("BundleVersionChecker : This is the Latest version");
        IsVersionCheckDone = true;
        return;
    }
    if (loadImageFromServer) {
        // Raised before the download starts, so HoldsStartUp keeps answering true while the
        // picture is on its way.
        updatePicturePending_ = true;
        StartCoroutine(DownloadPicture(Picture::Update, VERSION_CONTROL_IMAGE, type));
    } else {
        ShowUpdateInfo(type);
    }
}

// Fetches one picture and stores it both as a sprite here and as a texture in BundleVersionInfo.
// The url is taken by value because the coroutine keeps running after the caller's string is gone.
// An update picture that fails or times out does not stop its notice, which is then shown without
// it.
engine::Routine BundleVersionChecker::DownloadPicture(Picture kind, std::string url,
                                                      UpdateType type) {
    const bool update = kind == Picture::Update;
    const std::string name = update ? "VersionInfoBG" : "ComingSoonInfoBG";
    auto request = engine::HttpRequest::Get(url)->Send();
    // Network time-outs run on real time: the virtual clock of a headless run can pass seconds
    // in a few milliseconds.
    const auto sent = std::chrono::steady_clock::now();
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        const float elapsed =
            std::chrono::duration<float>(std::chrono::steady_clock::now() - sent).count();
        if (elapsed > timeOutSeconds) {
            engine::Debug::Log(name + "  Timeout!");
            break;
        }
    }
    if (!request->isDone() || !request->error().empty()) {
        const std::string error = request->isDone() ? request->error() : "timed out";
        if (!request->isDone()) request->Abort();
        engine::Debug::Log("Fail to retrive " + name + " !\n" + error);
    } else {
        // The 1 by 1 size is only a starting point: the sprite takes its width and height from the
        // texture after LoadImage has decoded the data.
        auto texture = engine::Texture2D::Create(1, 1);
        if (!texture || !texture->LoadImage(request->data())) {
            engine::Debug::LogError("BundleVersionChecker : " + name + " is not a picture");
        } else {
            auto sprite = engine::Sprite::Create(name, static_cast<float>(texture->width()),
                                                 static_cast<float>(texture->height()), texture);
            sprite->pivot = engine::Vector2(0, 0);
            auto& info = BundleVersionInfo::Instance();
            if (update) {
                popUpBg_sprite = sprite;
                info.versionInfotexture = texture;
            } else {
                comingsoon_popUpBg_sprite = sprite;
                info.comingSoonInfotexture = texture;
            }
        }
    }
    // There is no wait between clearing the flag and showing the popup, so start-up cannot slip
    // through in between.
    if (update) {
        updatePicturePending_ = false;
        ShowUpdateInfo(type);
    }
}

void BundleVersionChecker::ShowUpdateInfo(UpdateType type) {
    // Recorded before the popup is looked up, so other code learns of the update even when there
    // is no popup to show.
    BundleVersionInfo::Instance().SetUpdateInfo(true, type);
    auto* popup = versionCheckerPopup.get();
    if (!popup) return;
    // A forced update hides both Skip and Close. The hidden skip button also disables the back
    // key, since OnEscape checks it.
    const bool optional = type == UpdateType::UPDATEINFO;
    if (auto* skip = skipBtn.get()) skip->SetActive(optional);
    if (auto* close = Utils::FindChildGameObject(popup->transform(), "Close", true))
        close->SetActive(optional);
    if (auto* message = Utils::FindChildGameObject(popup->transform(), "Message", true))
        SetPopupText(message->GetComponentInChildren<engine::Text>(true));
    if (auto* picture = Utils::FindChildGameObject(popup->transform(), "Picture", true)) {
        auto* image = picture->GetComponent<engine::Image>();
        if (image && popUpBg_sprite) image->SetSprite(popUpBg_sprite);
        // Hidden when no sprite was loaded, so the notice does not show an empty picture.
        picture->SetActive(image && popUpBg_sprite);
    }
    ShowNotice(true);
}

void BundleVersionChecker::ShowNotice(bool show) {
    if (auto* popup = versionCheckerPopup.get()) {
        popup->SetActive(show);
        if (show) popup->transform()->SetAsLastSibling();
    }
}

void BundleVersionChecker::OnAssetBundleManagerInitDone(
    GameEvents::AssetBundle::AssetBundleManagerInitDone&) {
    StartAdverts();
}

// Uses the built-in asset as it stands, without the filtering applied to the server's list. If it
// is missing or not an object, no adverts are started.
void BundleVersionChecker::StartDefaultAdverts() {
    auto asset = engine::Assets::Load<engine::JsonAsset>(kDefaultAdPriority);
    if (!asset || !asset->json.is_object()) {
        engine::Debug::LogWarning("BundleVersionChecker : no advert priority (the built-in " +
                                  std::string(kDefaultAdPriority) + " is missing)");
        return;
    }
    engine::Debug::Log(
        "BundleVersionChecker : no advert priority from the server; the built-in one is used");
    AdJson = asset->json.dump();
    ScheduleAdverts();
}

void BundleVersionChecker::ScheduleAdverts() {
    // During start-up the plug-ins are ready once the bundles are.
    auto* gm = GameManager::Existing();
    // Only the Intro state waits for the bundle event. In other states, or without a game manager,
    // the adverts start straight away.
    if (gm && gm->gameState() == GameManager::GameState::Intro) {
        listensForBundles_ = true;
        EventManager::Instance().AddListener(this,
                                             &BundleVersionChecker::OnAssetBundleManagerInitDone);
    } else {
        StartAdverts();
    }
}

// Both callers rely on AdJson being filled beforehand. The plug-in event is raised ahead of the
// manager event that carries the priorities.
void BundleVersionChecker::StartAdverts() {
    EventAsync(PluginEvents::Base::InitAdNetworkPlugin());
    engine::Debug::LogError("AdJson File " + AdJson);
    EventSync(PluginEvents::Ads::InitAdManager(AdJson));
}

// Buttons are told apart by object name, so renaming one in the popup disables it. Skip also marks
// the version check as done, which Close does not.
void BundleVersionChecker::OnClick(engine::GameObject* button) {
    if (!button) return;
    if (button->name == "ForceUpdate") {
        OpenAppURL();
    } else if (button->name == "Skip") {
        OnEscape();
        IsVersionCheckDone = true;
        engine::Debug::Log("Skipped the Update message");
    } else if (button->name == "Close") {
        ShowNotice(false);
    }
}

void BundleVersionChecker::AddButtonClickListner(engine::GameObject* root) {
    if (!root) return;
    // The handlers hold engine references instead of raw pointers and look them up at each click,
    // so a click after this component is gone does nothing. OnClick handles a missing button
    // object.
    engine::Ref<BundleVersionChecker> self(this);
    for (auto* button : root->GetComponentsInChildren<engine::Button>(true)) {
        engine::Ref<engine::GameObject> go(button->gameObject());
        button->onClick.AddListener([self, go] {
            if (auto* s = self.get()) s->OnClick(go.get());
        });
    }
}

void BundleVersionChecker::SetPopupText(engine::Text* textObject) {
    if (textObject) textObject->SetText(serverUpdateMessage);
}

void BundleVersionChecker::OnEscape() {
    auto* skip = skipBtn.get();
    // The skip button's visibility marks the notice as optional. With the button hidden or not
    // found, the notice stays open.
    if (skip && skip->activeInHierarchy()) ShowNotice(false);
}

void BundleVersionChecker::OpenAppURL() {
    std::string link;
    switch (engine::Application::platform) {
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::Editor:
        case engine::RuntimePlatform::LinuxPlayer:
            link = ANDROID_STORE_LINK;
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            link = IOS_STORE_LINK;
            break;
        default:
            engine::Debug::LogError("Unknown Platform");
            return;
    }
    // Checked again here, since Awake only logs a bad link and leaves the member unchanged.
    if (!IsAcceptedStoreLink(link)) {
        engine::Debug::LogError("BundleVersionChecker : store link is not an https address: " +
                                link);
        return;
    }
    engine::Application::OpenURL(link);
}

// Created on first use, and again on the first use after ResetInstance. References obtained
// earlier do not survive that reset, so fetch the object anew afterwards.
BundleVersionInfo& BundleVersionInfo::Instance() {
    auto& info = SharedInfo();
    if (!info) info = std::make_unique<BundleVersionInfo>();
    return *info;
}

void BundleVersionInfo::ResetInstance() { SharedInfo().reset(); }

bool BundleVersionInfo::ComingSoonPopupRequired() const {
    // A saved number of 3 and a server number of 4 ask for the popup; once 4 is saved it is no
    // longer required. With nothing saved the comparison uses 0, so the server's number must be at
    // least 1.
    return canShowComingSoonPopup && SaveManager::GetInt(kComingSoonKey, 0) < comingSoonVersionNum;
}

}  // namespace cricket
