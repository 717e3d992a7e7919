#pragma once
// Downloads the content bundles the configuration lists, through the versioned bundle cache,
// and holds every loaded bundle by name for the content reader.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace cricket {

struct AssetBundleConfigData;

// A loaded bundle: its name in the asset database and the folder it was unpacked to.
struct AssetBundle {
    std::string name;
    std::string folder;
};

struct AssetBundleRef {
    std::shared_ptr<AssetBundle> assetBundle;
    int version = 0;
    std::string url;
    AssetBundleRef() = default;
    AssetBundleRef(std::string u, int v) : version(v), url(std::move(u)) {}
};

class AssetBundleManager {
public:
    using ProgressCallback =
        std::function<void(const std::string& key, float progress, const std::string& comments)>;

    struct GroupedProgress {
        std::string callBackKey;
        ProgressCallback callBack;
        std::map<std::string, float> individualProgress;
        std::string errorComments;  // kept so the group's final report carries them
    };

    static void Reset();
    static bool IsAssetBundleExits(const std::string& name);
    static AssetBundle* GetAssetBundle(const std::string& name);
    static void DownloadAssetBundleGroup(const std::string& groupName, ProgressCallback progress);
    static void DownloadAssetBundle(const std::string& name, const std::string& callBackKey,
                                    ProgressCallback progress);
    static void DownloadPendingBundles();
    static void UpdateCallBack(const std::string& key, ProgressCallback progress);
    // Time-out of one bundle request in seconds (0: none).
    static float requestTimeout;

private:
    static engine::Routine StartDownload(AssetBundleConfigData data, std::string callBackKey,
                                         ProgressCallback progress);
    static void GroupBundlesProgressCallback(const std::string& bundleName, float p,
                                             const std::string& comments);
};

}  // namespace cricket
