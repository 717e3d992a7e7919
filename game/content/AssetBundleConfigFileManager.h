#pragma once
// Fetches the content-bundle configuration document for the device's tier, keeps its raw
// text in the preferences store for offline launches, and parses it into the bundle table
// and the named groups.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace cricket {

struct AssetBundleConfigData {
    std::string bundleKey;
    std::string url;
    int version = 0;
};

class AssetBundleConfigFileManager
    : public std::enable_shared_from_this<AssetBundleConfigFileManager> {
public:
    using StatusCallBack =
        std::function<void(bool success, const std::vector<std::string>& comments)>;

    static AssetBundleConfigFileManager* Instance();
    // Forgets the shared instance; a fetch already running keeps working on the old one.
    static void Reset();

    void DownloadConfigFile(const std::string& url, float timeOutSeconds,
                            StatusCallBack statusCallBack);
    void LoadOfflineConfigData(StatusCallBack callBack);
    bool IsConfigFileLoaded() const;
    std::string GetSavedConfigData() const;
    void SaveRawConfigData(const std::string& text);
    void ConvertRawDataToObject(const std::string& text);

    const AssetBundleConfigData* GetBundleData(const std::string& name) const;
    const std::vector<std::string>* GetBundleNamesInGroup(const std::string& group) const;
    std::vector<std::string> GetAllBundlesNames() const;

    std::string prefKey;
    // Bundle entries in document order (bundlesDictionary) and the groups.
    std::vector<AssetBundleConfigData> bundlesDictionary;
    std::map<std::string, std::vector<std::string>> bundlesGroupwiseDict;
    bool isInGroupNode = false;
    std::string currentGroupNodeName;
    std::string fileURL;
    float timeOutSeconds = 0;

private:
    void ReadSingleObject(const nlohmann::ordered_json* node);
    void CallBack(bool success, const std::vector<std::string>& comments);
    static engine::Routine FetchRoutine(std::shared_ptr<AssetBundleConfigFileManager> self);

    StatusCallBack downloadStatusCallBack;
};

}  // namespace cricket
