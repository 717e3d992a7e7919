/*
 * Reads the two settings assets into plain objects and keeps the scene component that holds them
 * for the run. Both Load methods go through LoadAsset, so a missing asset gives null, while one
 * with unreadable fields is logged and still returned. Nothing here puts the loaded objects into
 * IDManager: the caller passes them to SetADIDS and SetIAPIDs. IDManager::Instance finds or makes
 * the holder on demand until an IDManager is destroyed.
 */
#include "game/plugins/ads/ADIDS.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cricket::PluginManager {

namespace {
std::shared_ptr<engine::JsonAsset> LoadAsset(const char* name) {
    auto asset = engine::Assets::Load<engine::JsonAsset>(name);
    // Checks the document's shape as well as its presence: the readers look fields up by name, so
    // an array or a bare value is treated like a missing asset.
    if (!asset || !asset->json.is_object()) {
        engine::Debug::LogWarning(std::string("PluginManager -- settings asset ") + name +
                                  " is missing or not an object");
        return nullptr;
    }
    return asset;
}
}  // namespace

std::shared_ptr<ADIDS> ADIDS::Load() {
    auto asset = LoadAsset(kAssetName);
    if (!asset) return nullptr;
    auto ids = std::make_shared<ADIDS>();
    engine::FieldReader r(asset->json);
// The name serves as both JSON key and member, so enableAdmob becomes r("enableAdmob",
// ids->enableAdmob);. A name added to either list in the header is thus read with no change here,
// while the fields outside the lists have to be named by hand below.
#define CRICKET_READ_FIELD(n) r(#n, ids->n);
    CRICKET_ADIDS_BOOLS(CRICKET_READ_FIELD)
    CRICKET_ADIDS_STRINGS(CRICKET_READ_FIELD)
#undef CRICKET_READ_FIELD
    r("interstitialZoneEngineAds", ids->interstitialZoneEngineAds)(
        "rewardedVideoZoneEngineAds", ids->rewardedVideoZoneEngineAds)("gameIdIOS", ids->gameIdIOS)(
        "gameIdAndroid", ids->gameIdAndroid)("version", ids->version)(
        "EnablePrime31IAP", ids->EnablePrime31IAP)("EnableEngineIAP", ids->EnableEngineIAP)(
        "IsIAPSettingOpened", ids->IsIAPSettingOpened);
    if (!r.ok())
        engine::Debug::LogWarning(std::string("PluginManager -- ") + kAssetName +
                                  ": fields not read: " + r.Errors());
    return ids;
}

std::shared_ptr<IAPIDs> IAPIDs::Load() {
    auto asset = LoadAsset(kAssetName);
    if (!asset) return nullptr;
    auto ids = std::make_shared<IAPIDs>();
    engine::FieldReader r(asset->json);
    r("iapPublicKey", ids->iapPublicKey)("EnablePrime31IAP", ids->EnablePrime31IAP)(
        "EnableEngineIAP", ids->EnableEngineIAP)("IsIAPSettingOpened", ids->IsIAPSettingOpened);
    if (!r.ok())
        engine::Debug::LogWarning(std::string("PluginManager -- ") + kAssetName +
                                  ": fields not read: " + r.Errors());
    // The products have their own source and do not come from this asset, yet they are loaded only
    // once the asset has been found.
    ids->ProductIAPList = IAP::IAPManager::LoadProducts();
    return ids;
}

IDManager* IDManager::instance = nullptr;
bool IDManager::applicationIsQuitting = false;
std::mutex IDManager::_lock;

IDManager* IDManager::Instance() {
    // Tested before anything is looked up, so a late caller during shutdown gets null instead of a
    // new object in a world being torn down. Callers must therefore check the result.
    if (applicationIsQuitting) return nullptr;
    std::lock_guard<std::mutex> guard(_lock);
    // An IDManager already in the scene is preferred. Only when there is none is an object made
    // and kept across scene loads, and the pointer found either way is reused by later calls.
    if (!instance) instance = engine::FindObjectOfType<IDManager>(true);
    if (!instance) {
        auto* go = engine::GameObject::Create("(singleton) PluginManager.IDManager");
        instance = go->AddComponent<IDManager>();
        engine::DontDestroyOnLoad(go);
    }
    return instance;
}

void IDManager::SetADIDS(std::shared_ptr<ADIDS> value) {
    // Logged before the move, since value is empty afterwards. Null is accepted and clears the
    // setting.
    engine::Debug::Log(value ? "adid is not null" : "adid is null");
    _adids = std::move(value);
}

void IDManager::SetIAPIDs(std::shared_ptr<IAPIDs> value) {
    engine::Debug::Log(value ? "iapid is not null" : "iapid is null");
    _iapids = std::move(value);
}

void IDManager::OnDestroy() {
    // Only the registered instance clears the pointer, so a second IDManager going away does not
    // make the holder forget the first. The flag below is set in either case.
    if (instance == this) instance = nullptr;
    applicationIsQuitting = true;
}

void IDManager::ResetForTests() {
    std::lock_guard<std::mutex> guard(_lock);
    // Only forgets the object and does not destroy it, so an IDManager still in the world can be
    // found again by the next Instance().
    instance = nullptr;
    applicationIsQuitting = false;
}

}  // namespace cricket::PluginManager
