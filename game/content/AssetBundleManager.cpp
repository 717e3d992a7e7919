/*
 * Runs one coroutine per requested bundle through the bundle cache, registers the unpacked folder
 * with the asset database and keeps a reference by name. Progress goes to a callback stored under
 * a key, which the coroutine looks up again at each report. For a group that key is the group name
 * and the stored callback is the group's own, which turns the bundle reports into one mean for the
 * caller. The tables are static and shared by the whole class; Reset empties them and raises a
 * generation number that makes older coroutines stop without storing.
 */
#include "game/content/AssetBundleManager.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "game/base/GameConsts.h"
#include "game/content/AssetBundleConfigFileManager.h"
#include "game/core/ComponentHelper.h"

namespace cricket {

float AssetBundleManager::requestTimeout = 120.0f;

namespace {
struct Tables {
    std::map<std::string, AssetBundleRef> dictAssetBundleRefs;
    std::map<std::string, AssetBundleManager::ProgressCallback> assetBundleCallbacks;
    std::unique_ptr<std::map<std::string, AssetBundleManager::GroupedProgress>> groupProgress;
    std::unique_ptr<std::map<std::string, std::string>> groupedAssetBundleKeyWithGorpedName;
    uint64_t generation = 0;  // bumped by Reset: routines of an older generation store nothing
};
Tables& T() {
    static Tables t;
    return t;
}
// Null for an unknown key and for an empty function alike. The pointer goes into the map, so it is
// fetched anew after each wait: Reset or UpdateCallBack may have run in between.
AssetBundleManager::ProgressCallback* CallbackFor(const std::string& key) {
    auto it = T().assetBundleCallbacks.find(key);
    return it == T().assetBundleCallbacks.end() || !it->second ? nullptr : &it->second;
}
}  // namespace

void AssetBundleManager::Reset() {
    auto& t = T();
    t.dictAssetBundleRefs.clear();
    t.assetBundleCallbacks.clear();
    t.groupProgress.reset();
    t.groupedAssetBundleKeyWithGorpedName.reset();
    ++t.generation;
}

bool AssetBundleManager::IsAssetBundleExits(const std::string& name) {
    return T().dictAssetBundleRefs.count(name) > 0;
}

AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& name) {
    auto it = T().dictAssetBundleRefs.find(name);
    return it == T().dictAssetBundleRefs.end() ? nullptr : it->second.assetBundle.get();
}

void AssetBundleManager::DownloadAssetBundleGroup(const std::string& groupName,
                                                  ProgressCallback progress) {
    auto& t = T();
    const auto* names = AssetBundleConfigFileManager::Instance()->GetBundleNamesInGroup(groupName);
    std::vector<std::string> known;
    if (names)
        for (auto& n : *names) {
            if (AssetBundleConfigFileManager::Instance()->GetBundleData(n))
                known.push_back(n);
            else
                engine::Debug::LogWarning(
                    "AssetBundleManager - group " + groupName + " names bundle " + n +
                    " that the configuration does not list: built-in resources serve it");
        }
    if (known.empty()) {
        // Nothing to download: one final report so start-up goes on with the built-in resources.
        engine::Debug::LogWarning("AssetBundleManager - group " + groupName +
                                  " has no bundle to download: using built-in resources");
        if (progress) progress(groupName, 1.0f, "");
        return;
    }
    if (!t.groupProgress)
        t.groupProgress = std::make_unique<std::map<std::string, GroupedProgress>>();
    if (!t.groupedAssetBundleKeyWithGorpedName)
        t.groupedAssetBundleKeyWithGorpedName =
            std::make_unique<std::map<std::string, std::string>>();
    if (progress) (*t.groupProgress)[groupName] = GroupedProgress{groupName, progress, {}, {}};
    // The whole group is entered at 0 before the first download starts. With four bundles, a first
    // one reporting 1.0 then gives a mean of 0.25; with entries added one by one it would give 1.0
    // and the group would look finished.
    for (auto& name : known) {
        (*t.groupedAssetBundleKeyWithGorpedName)[name] = groupName;
        if (progress) (*t.groupProgress)[groupName].individualProgress[name] = 0.0f;
    }
    for (auto& name : known) DownloadAssetBundle(name, groupName, GroupBundlesProgressCallback);
}

// Stores the bundle's latest value and passes on the mean: 0.5 and 1.0 give 0.75. Comments that
// start with the error marker are remembered, so if bundle A fails and B finishes last with empty
// comments, the report at mean 1.0 still carries A's error.
void AssetBundleManager::GroupBundlesProgressCallback(const std::string& bundleName, float p,
                                                      const std::string& comments) {
    auto& t = T();
    if (!t.groupedAssetBundleKeyWithGorpedName || !t.groupProgress) return;
    auto g = t.groupedAssetBundleKeyWithGorpedName->find(bundleName);
    if (g == t.groupedAssetBundleKeyWithGorpedName->end()) return;
    auto gp = t.groupProgress->find(g->second);
    if (gp == t.groupProgress->end()) return;
    auto& group = gp->second;
    group.individualProgress[bundleName] = p;
    float total = 0;
    for (auto& [k, v] : group.individualProgress) total += v;
    // Copies, because the callback may restart or reset the group and so destroy the record that
    // holds it.
    auto cb = group.callBack;
    std::string key = group.callBackKey;
    float mean = total / static_cast<float>(group.individualProgress.size());
    const std::string marker(GameConsts::DataConsts::ErrorMessages::ErrorDownloadingBundle);
    if (comments.rfind(marker, 0) == 0) group.errorComments = comments;
    // A bundle that failed before the others finished still marks the group's last report.
    std::string out = comments.empty() && mean >= 1.0f ? group.errorComments : comments;
    if (cb) cb(key, mean, out);
}

void AssetBundleManager::DownloadAssetBundle(const std::string& name,
                                             const std::string& callBackKey,
                                             ProgressCallback progress) {
    const AssetBundleConfigData* data =
        AssetBundleConfigFileManager::Instance()->GetBundleData(name);
    if (!data) {
        engine::Debug::Log(
            "AssetBundleManager - Bundle data is not found form config file data for, " + name);
        return;
    }
    // The entry is passed as a copy, since the coroutine outlives this call and the configuration
    // table can grow meanwhile.
    if (auto* host = ComponentHelper::Instance())
        host->StartCoroutine(StartDownload(*data, callBackKey, std::move(progress)));
}

engine::Routine AssetBundleManager::StartDownload(AssetBundleConfigData data, std::string key,
                                                  ProgressCallback progress) {
    auto& t = T();
    const uint64_t generation = t.generation;
    // The first callback stored for a key stays; the other bundles of a group find it in place.
    // Replacing it is left to UpdateCallBack.
    if (!CallbackFor(key) && progress) t.assetBundleCallbacks[key] = progress;
    if (t.dictAssetBundleRefs.count(data.bundleKey)) {
        co_await engine::NextFrame{};
        co_return;
    }
    auto request = engine::BundleCache::Instance().Load(
        data.bundleKey, data.url, std::to_string(data.version), requestTimeout);
    while (!request->isDone()) {
        // Values of 1.0 are held back here: 1.0 is the final report, sent below after the bundle
        // is registered or has failed.
        if (generation == T().generation)
            if (auto* cb = CallbackFor(key); cb && request->progress() < 1.0f)
                (*cb)(data.bundleKey, request->progress(), "");
        co_await engine::NextFrame{};
    }
    if (generation != T().generation) co_return;  // the loader was reset meanwhile
    if (!request->succeeded()) {
        std::string message = "WWW download:" + request->error() + " URL: " + data.url;
        // The failed bundle counts as finished so its group's report reaches 1 and carries
        // the error marker.
        if (auto* cb = CallbackFor(key))
            (*cb)(data.bundleKey, 1.0f,
                  std::string(GameConsts::DataConsts::ErrorMessages::ErrorDownloadingBundle) +
                      message);
        engine::Debug::LogError(message);
        co_return;
    }
    auto bundle = std::make_shared<AssetBundle>(AssetBundle{data.bundleKey, request->folder()});
    // Registration and the table entry come before the last report, so a callback that sees 1.0
    // without an error can look the bundle up at once.
    engine::Assets::RegisterBundle(data.bundleKey, request->folder());
    AssetBundleRef ref(data.url, data.version);
    ref.assetBundle = bundle;
    T().dictAssetBundleRefs[data.bundleKey] = ref;
    if (auto* cb = CallbackFor(key)) (*cb)(data.bundleKey, 1.0f, "");
}

// A failed bundle is not entered in dictAssetBundleRefs, so this call tries it again. It passes no
// callback of its own.
void AssetBundleManager::DownloadPendingBundles() {
    for (auto& name : AssetBundleConfigFileManager::Instance()->GetAllBundlesNames())
        if (!IsAssetBundleExits(name)) DownloadAssetBundle(name, "", nullptr);
}

// Swaps the receiver of a key that is already known; a running download uses it from its next
// report on. An unknown key or an empty function changes nothing.
void AssetBundleManager::UpdateCallBack(const std::string& key, ProgressCallback progress) {
    if (progress && T().assetBundleCallbacks.count(key))
        T().assetBundleCallbacks[key] = std::move(progress);
}

}  // namespace cricket
