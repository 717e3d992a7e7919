#pragma once
// The remote version check of the start scene: fetches the version file from the content
// server and turns it into the advert start-up, the game modes switched off, and the update
// and coming-soon information, shown by the update notice. A failed or late fetch leaves
// everything at its defaults.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Text;
class Texture2D;
struct Sprite;
}  // namespace engine

namespace cricket {

namespace GameEvents::AssetBundle {
struct AssetBundleManagerInitDone;
}

class BundleVersionChecker : public engine::Component {
public:
    enum class UpdateType : int { FORCEUPDATE = 0, UPDATEINFO = 1 };

    static constexpr const char* kVersionFolder = "Pavilo/2018.1.2f1/VersionControl/12";
    static constexpr const char* kTestingFolder = "Pavilo/2018.1.2f1/VersionControl/Testing";
    static constexpr const char* kDefaultUpdateMessage = "NEW VERSION IS AVAILABLE";
    static constexpr float kTimeOut = 10.0f;
    // Seconds of real time a request may take (kTimeOut; tests shorten it).
    static inline float timeOutSeconds = kTimeOut;

    static BundleVersionChecker* Instance();

    bool isTestJson = false;
    std::string VERSION_CONTROL_LINK;
    std::string VERSION_CONTROL_IMAGE;
    std::string CurrentVersion;
    std::string DomainName;
    std::string ANDROID_STORE_LINK;
    std::string IOS_STORE_LINK;
    std::string AdJson;
    // The advert priority used when the version file brings none.
    static constexpr const char* kDefaultAdPriority = "Adverts/DefaultPriority";
    std::string serverUpdateMessage = kDefaultUpdateMessage;
    bool loadImageFromServer = false;
    bool loadComingSoonImageFromServer = false;
    std::shared_ptr<engine::Sprite> popUpBg_sprite;
    std::shared_ptr<engine::Sprite> comingsoon_popUpBg_sprite;
    engine::Ref<engine::GameObject> versionCheckerPopup;
    engine::Ref<engine::GameObject> skipBtn;
    bool IsVersionCheckDone = false;

    static std::optional<float> _serverCurrentVersion;
    static std::optional<float> _serverForceUpdateVersion;
    static std::string _serverUpdateMessage;

    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Controls of the update notice.
    void OnClick(engine::GameObject* button);
    void AddButtonClickListner(engine::GameObject* root);
    void SetPopupText(engine::Text* textObject);
    void OnEscape();
    void OpenAppURL();

    // True while start-up should wait: the fetch or the update picture still running, or
    // the update notice on screen.
    bool HoldsStartUp() const;
    bool isFetching() const { return fetching_; }

    // The advert priority document with only the accepted network names in its three
    // placement lists; empty when the value is not an object.
    static std::optional<std::string> AcceptedAdPriorities(const nlohmann::json& value);
    // "android" on Android and the desktop, "ios" on iOS.
    static std::string PlatformKey();

private:
    enum class Picture { Update, ComingSoon };

    engine::Routine GetVersionNo();
    engine::Routine DownloadPicture(Picture kind, std::string url, UpdateType type);
    void ReadVersionFile(const nlohmann::json& doc);
    void ReadIgnoredModes(const nlohmann::json& latest);
    void VersionCompare();
    void ShowUpdateInfo(UpdateType type);
    void StartAdverts();
    void StartDefaultAdverts();
    void ScheduleAdverts();
    void OnAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone& e);
    void ShowNotice(bool show);

    std::string popupName_ = "VersionCheckerPopup";
    std::string skipName_ = "Skip";
    bool fetching_ = false;
    bool updatePicturePending_ = false;
    bool listensForBundles_ = false;
    bool adsPriorityDelivered_ = false;
};

// What the version file said about updates and the coming-soon notice, for whoever shows it.
class BundleVersionInfo {
public:
    enum class PlayerPerfrences : int { comingSoonLastShowenVersion = 0 };
    static constexpr const char* kComingSoonKey = "comingSoonLastShowenVersion";

    static BundleVersionInfo& Instance();
    static void ResetInstance();

    bool IsFilesVersionCheckDone = false;
    std::string versionUpdateMessage;
    std::shared_ptr<engine::Texture2D> versionInfotexture;
    bool canShowUpdatePopup = false;
    BundleVersionChecker::UpdateType updateType = BundleVersionChecker::UpdateType::FORCEUPDATE;
    std::string comingSoonMessage;
    std::shared_ptr<engine::Texture2D> comingSoonInfotexture;
    int comingSoonVersionNum = -1;
    bool canShowComingSoonPopup = false;
    std::string ANDROID_STORE_LINK;
    std::string IOS_STORE_LINK;
    nlohmann::json offerPeriodItems;
    nlohmann::json buttonsToDisableItems;
    nlohmann::json buttonsToEnableItems;

    void SetUpdateInfo(bool show, BundleVersionChecker::UpdateType type) {
        canShowUpdatePopup = show;
        updateType = type;
    }
    void GetUpdateInfo(bool& show, BundleVersionChecker::UpdateType& type) const {
        show = canShowUpdatePopup;
        type = updateType;
    }
    void SetComingSoonInfo(bool show) { canShowComingSoonPopup = show; }
    bool ComingSoonPopupRequired() const;
    void SetOfferPeriodItems(nlohmann::json v) { offerPeriodItems = std::move(v); }
    const nlohmann::json& GetOfferItems() const { return offerPeriodItems; }
    void SetButtonsToDisableItems(nlohmann::json v) { buttonsToDisableItems = std::move(v); }
    const nlohmann::json& GetButtonsToDisableItems() const { return buttonsToDisableItems; }
    void SetButtonsToEnableItems(nlohmann::json v) { buttonsToEnableItems = std::move(v); }
    const nlohmann::json& GetButtonsToEnableItems() const { return buttonsToEnableItems; }
};

// A store page address the game may open or hand on: https only.
bool IsAcceptedStoreLink(const std::string& url);

}  // namespace cricket
