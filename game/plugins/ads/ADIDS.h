/*
 * Declares the settings as data and gives the rest of the game one place to find them. Two name
 * lists, written as macros, drive both the member declarations of ADIDS here and the reading of
 * its asset, so the two cannot drift apart. The accessors of ADIDS pick the Android value where a
 * setting exists per platform. IDManager shares ownership of the loaded objects with whoever else
 * holds them, and holds null for both until its setters are called.
 */
#pragma once
// The plug-in id settings: the advert networks' app and placement ids ("PluginManagerSettings")
// and the purchase settings ("PluginManagerIAPSettings"), data assets of the built-in
// resources, and IDManager, the run's holder of both.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/plugins/IAPController.h"

namespace cricket::PluginManager {

struct NonIncremantalAchievement;
struct IncremantalAchievement;
struct LeaderBoard;

// clang-format off
// Switches (false by default), settings-editor fold-out states (false) and ids (empty unless
// given), in declaration order.
#define CRICKET_ADIDS_BOOLS(X) \
    X(pluginPathToAsset) \
    X(enableAdmob) \
    X(enableChartboost) \
    X(enableAdcolony) \
    X(enableInMobi) \
    X(enableEngineAds) \
    X(enableMobVista) \
    X(enableVungle) \
    X(enableAdapter) \
    X(enablePokkt) \
    X(enableStartApp) \
    X(enableIronSource) \
    X(enableZedo) \
    X(enableFacebookAds) \
    X(IsAdmobSettingsOpened) \
    X(IsAdmobIOSSettingsOpened) \
    X(IsAdmobANDROIDSettingsOpened) \
    X(IsEngineAdsSettingsOpened) \
    X(IsInmobiSettingsOpened) \
    X(IsInmobiIOSSettingsOpened) \
    X(IsInmobiANDROIDSettingsOpened) \
    X(IsChartboostSettingsOpened) \
    X(IsChartboostIOSSettingsOpened) \
    X(IsChartboostAndroidSettingsOpened) \
    X(IsADColonySettingsOpened) \
    X(IsADColonyIOSSettingsOpened) \
    X(IsADColonyAndroidSettingsOpened) \
    X(IsFacebookAdSettingOpened) \
    X(IsMobVistaSettingsOpened) \
    X(IsVungleSettingsOpened) \
    X(IsAdapterSettingsOpened) \
    X(IsPokktSettingsOpened) \
    X(IsPokktAndroidSettingsOpened) \
    X(IsPokktIOSSettingsOpened) \
    X(IsStartAppSettingOpened) \
    X(IsIronSourceSettingOpened) \
    X(activateRegularInterstitial_ADCOLONY) \
    X(activateRewardedVideo_ADCOLONY) \
    X(enableGPGS) \
    X(enableFacebook)

// Each name here is at once a C++ member and the key looked up in the asset, so renaming an entry
// means renaming the key in the data too. Every line but the last needs its trailing backslash, or
// the list ends early. The two list macros stay defined after this header because the loader
// expands them again.
#define CRICKET_ADIDS_STRINGS(X) \
    X(ChartboostAppIdIOS) \
    X(ChartboostAppSignatureIOS) \
    X(ChartboostAppIdAndroid) \
    X(ChartboostAppSignatureAndroid) \
    X(ChartboostAppIdAmazon) \
    X(ChartboostAppSignatureAmazon) \
    X(AdmobBannerIdIOS) \
    X(AdmobInterstitialIdIOS) \
    X(AdmobRewardedVideoIdIOS) \
    X(AdmobBannerIdANDROID) \
    X(AdmobInterstitialIdANDROID) \
    X(AdmobRewardedVideoIdANDROID) \
    X(inMobiAccountID) \
    X(InMobiBannerIdIOS) \
    X(InMobiInterstitialIdIOS) \
    X(InMobiRewardedVideoIdIOS) \
    X(InMobiBannerIdANDROID) \
    X(InMobiInterstitialIdANDROID) \
    X(InMobiRewardedVideoIdANDROID) \
    X(AdColonyAppID_iOS) \
    X(AdColonyAppID_ANDROID) \
    X(AdColonyInterstitialVideoZoneKEY_iOS) \
    X(AdColonyInterstitialVideoZoneID_iOS) \
    X(AdColonyInterstitialVideoZoneKEY_ANDROID) \
    X(AdColonyInterstitialVideoZoneID_ANDROID) \
    X(AdColonyRewardedVideoZoneKEY_iOS) \
    X(AdColonyRewardedVideoZoneID_iOS) \
    X(AdColonyRewardedVideoZoneKEY_ANDROID) \
    X(AdColonyRewardedVideoZoneID_ANDROID) \
    X(mobVistaIOSAppID) \
    X(mobVistaAndroidAppID) \
    X(mobVistaIOSApiKey) \
    X(mobVistaAndroidApiKey) \
    X(mobVistaRewardUnitIDForAndroid) \
    X(mobVistaRewardIDForAndroid) \
    X(mobVistaRewardUnitIDForIOS) \
    X(mobVistaRewardIDForIOS) \
    X(mobVistaInterstitialUnitAndroid) \
    X(mobVistaInterstitialUnitIOS) \
    X(vungleAppID) \
    X(adapterBannerID) \
    X(adapterInterstitialID) \
    X(adapterRewardVideoID) \
    X(pokktAppIdAndroid) \
    X(pokktAppIdIOS) \
    X(pokktSecurityKeyAndroid) \
    X(pokktSecurityKeyIOS) \
    X(pokktInterstitialScreenNameAndroid) \
    X(pokktInterstitialScreenNameIOS) \
    X(pokktVideoScreenNameAndroid) \
    X(pokktVideoScreenNameIOS) \
    X(startAppIdAndroid) \
    X(startAppIdIOS) \
    X(ironSourceAppKey) \
    X(zedoAdConfigURL) \
    X(facebookRewardVideoAdId) \
    X(facebookInterstitialAdId) \
    X(iapPublicKey)

// clang-format on

class ADIDS {
public:
    // Used both to find the asset and to name it in the log.
    static constexpr const char* kAssetName = "PluginManagerSettings";

// Turns one list entry into one member: enableAdmob becomes bool enableAdmob = false;. The
// explicit false matters, as a bool without it could hold an indeterminate value when its key is
// absent from the asset.
#define CRICKET_BOOL_FIELD(n) bool n = false;
// No initialiser is needed, since a std::string starts empty: AdmobBannerIdANDROID becomes
// std::string AdmobBannerIdANDROID;. Both helper macros are undefined right after use so that they
// do not leak into files that include this header.
#define CRICKET_STRING_FIELD(n) std::string n;
    CRICKET_ADIDS_BOOLS(CRICKET_BOOL_FIELD)
    CRICKET_ADIDS_STRINGS(CRICKET_STRING_FIELD)
#undef CRICKET_BOOL_FIELD
#undef CRICKET_STRING_FIELD
    // The engine maker's network: placement names and the game's ids, each with a default.
    std::string interstitialZoneEngineAds = "video";
    // These initialisers run when the object is made, before the asset is read, so a value read
    // from the asset replaces them.
    std::string rewardedVideoZoneEngineAds = "rewardedVideo";
    std::string gameIdIOS = "1000001";
    // The value engineAdsGameID() hands out; the iOS id above has no accessor and is read as a
    // plain member.
    std::string gameIdAndroid = "1000002";
    std::string version = "1.1";
    bool EnablePrime31IAP = false;
    bool EnableEngineIAP = false;
    bool IsIAPSettingOpened = false;
    std::vector<IAP::ProductIAP> ProductIAPList;

    // The Android values.
    const std::string& admobBannerID() const { return AdmobBannerIdANDROID; }
    // Like the other accessors, this returns a reference into the object and not a copy. Keep the
    // shared_ptr to the ADIDS for as long as the reference is used.
    const std::string& admobInterstitialID() const { return AdmobInterstitialIdANDROID; }
    const std::string& admobRewardedVideoID() const { return AdmobRewardedVideoIdANDROID; }
    const std::string& inMobiBannerID() const { return InMobiBannerIdANDROID; }
    const std::string& inMobiInterstitialID() const { return InMobiInterstitialIdANDROID; }
    const std::string& inMobiRewardedVideoID() const { return InMobiRewardedVideoIdANDROID; }
    const std::string& engineAdsGameID() const { return gameIdAndroid; }
    // The MobVista video calls map to the members named Reward: the unit id comes from
    // mobVistaRewardUnitIDForAndroid and the reward id, just below, from
    // mobVistaRewardIDForAndroid. The interstitial unit is a separate setting.
    const std::string& MobVistaVideoUnitId() const { return mobVistaRewardUnitIDForAndroid; }
    const std::string& MobVistaVideoRewardId() const { return mobVistaRewardIDForAndroid; }
    const std::string& MobVistaAppID() const { return mobVistaAndroidAppID; }
    const std::string& MobVistaAPIKey() const { return mobVistaAndroidApiKey; }
    const std::string& MobVistaInterstitialUnitId() const {
        return mobVistaInterstitialUnitAndroid;
    }

    // Reads the asset of the built-in resources; null (logged) when it is missing or unreadable.
    static std::shared_ptr<ADIDS> Load();
};

// "PluginManagerIAPSettings": the store keeps it and reads none of its fields.
class IAPIDs {
public:
    static constexpr const char* kAssetName = "PluginManagerIAPSettings";
    // Separate from the ADIDS member of the same name: each is read from its own asset, and
    // neither is copied to the other.
    std::string iapPublicKey;
    bool EnablePrime31IAP = false;
    bool EnableEngineIAP = false;
    bool IsIAPSettingOpened = false;
    // Filled by Load from the purchase manager's product list, not from a field of the settings
    // asset.
    std::vector<IAP::ProductIAP> ProductIAPList;
    // Null when the asset is missing or is not a JSON object, so check the result before use.
    static std::shared_ptr<IAPIDs> Load();
};

// The run's holder of both settings assets, on a scene object kept across scene loads.
class IDManager : public engine::Component {
public:
    // Null once the application is ending.
    static IDManager* Instance();
    // Replaces the held settings. An object handed out earlier lives on while someone still shares
    // it, but it is no longer the one found here.
    void SetADIDS(std::shared_ptr<ADIDS> value);
    void SetIAPIDs(std::shared_ptr<IAPIDs> value);
    // Ends the holder's run: after it, Instance() answers null until ResetForTests.
    void OnDestroy() override;

    // Public and read directly, so a reader must allow for null, both before the first SetADIDS
    // and after a load that failed.
    std::shared_ptr<ADIDS> _adids;
    std::shared_ptr<IAPIDs> _iapids;

    // Read by Instance() before it takes the lock.
    static bool applicationIsQuitting;
    // For tests: a new run.
    static void ResetForTests();

private:
    // A plain pointer that owns nothing: the component belongs to its scene object, and OnDestroy
    // clears the pointer when that goes.
    static IDManager* instance;
    // Covers the whole find-or-make step in Instance(), so two callers at once cannot make two
    // holders.
    static std::mutex _lock;
};

}  // namespace cricket::PluginManager
