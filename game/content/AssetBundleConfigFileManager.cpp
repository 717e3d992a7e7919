/*
 * Keeps the bundle table and the named groups filled from one JSON document, which comes either
 * over the network or from the copy in the preferences store. A download stores the raw text,
 * parses it and then reports; an offline load parses the stored text and then reports. Both routes
 * share one pending callback and one recursive reader, which tracks the group it is inside through
 * member fields. The lookups at the end answer from the parsed tables, so one of the two routes
 * has to run first.
 */
#include "game/content/AssetBundleConfigFileManager.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/scene/JsonParse.h"
#include "engine/time/Time.h"
#include "game/base/GameConsts.h"
#include "game/core/ComponentHelper.h"
#include "game/core/SaveManager.h"

namespace cricket {

namespace {
std::shared_ptr<AssetBundleConfigFileManager>& Shared() {
    static std::shared_ptr<AssetBundleConfigFileManager> s;
    return s;
}

// Text form of a JSON value: strings as they are, anything else as JSON text.
std::string TextOf(const nlohmann::ordered_json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Accepts an integer, or a string that is an integer from end to end, and leaves *out alone on
// failure. "12" gives 12, while "12a" stops after two of three characters and is refused; an empty
// string makes stoll throw and is refused too. A fraction such as 1.5 is neither kind.
bool ReadInt32(const nlohmann::ordered_json& v, int* out) {
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        *out = static_cast<int>(n);
        return true;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        try {
            size_t used = 0;
            long long n = std::stoll(s, &used, 10);
            if (used != s.size() || n < INT32_MIN || n > INT32_MAX) return false;
            *out = static_cast<int>(n);
            return true;
        } catch (...) {
            return false;
        }
    }
    return false;
}
}  // namespace

// Built on first use and owned by the static pointer in Shared(), so the raw pointer must not be
// kept across Reset(). Ownership by a shared_ptr is also what lets DownloadConfigFile call
// shared_from_this().
AssetBundleConfigFileManager* AssetBundleConfigFileManager::Instance() {
    auto& s = Shared();
    if (!s) {
        s = std::make_shared<AssetBundleConfigFileManager>();
        s->prefKey = std::string(GameConsts::DataConsts::ConfigFileKeys::offlineConfigFileKey);
    }
    return s.get();
}

void AssetBundleConfigFileManager::Reset() { Shared().reset(); }

// Empties the stored callback before running it, so one request is reported at most once. The
// order also lets the callback start another load: clearing afterwards would wipe the callback
// that load had just set.
void AssetBundleConfigFileManager::CallBack(bool success,
                                            const std::vector<std::string>& comments) {
    auto cb = std::move(downloadStatusCallBack);
    downloadStatusCallBack = nullptr;
    if (cb) cb(success, comments);
}

void AssetBundleConfigFileManager::DownloadConfigFile(const std::string& url, float timeOut,
                                                      StatusCallBack statusCallBack) {
    fileURL = url;
    timeOutSeconds = timeOut;
    downloadStatusCallBack = std::move(statusCallBack);
    if (auto* host = ComponentHelper::Instance())
        host->StartCoroutine(FetchRoutine(shared_from_this()));
    else
        CallBack(false, {"ConfigFileManager : the application is quitting"});
}

engine::Routine AssetBundleConfigFileManager::FetchRoutine(
    std::shared_ptr<AssetBundleConfigFileManager> self) {
    if (self->fileURL.empty()) {
        self->CallBack(false, {"ConfigFileManager : File URL is empty !!"});
        co_return;
    }
    auto request = engine::HttpRequest::Get(self->fileURL)->Send();
    // Network time-outs run on real time: the virtual clock of a headless run can pass seconds
    // in a few milliseconds.
    const auto sent = std::chrono::steady_clock::now();
    bool timedOut = false;
    while (!request->isDone()) {
        co_await engine::NextFrame{};
        const float elapsed =
            std::chrono::duration<float>(std::chrono::steady_clock::now() - sent).count();
        // A time-out is reported once but does not end the loop. A body that arrives late is still
        // stored and parsed below, yet not reported, since the caller has had its answer and the
        // pending callback may by then belong to a newer request.
        if (!timedOut && elapsed > self->timeOutSeconds) {
            timedOut = true;
            self->CallBack(false, {"ConfigFileManager : FectingFile Timeout!"});
        }
    }
    if (!request->error().empty()) {
        if (!timedOut)
            self->CallBack(false,
                           {"ConfigFileManager : Failed to get file. Error, " + request->error()});
        co_return;
    }
    std::string body = request->text();
    if (body.empty()) {
        // An empty document is no configuration: report failure so the saved copy or the
        // built-in resources are used instead.
        if (!timedOut) self->CallBack(false, {"ConfigFileManager : File is Empty !! "});
        co_return;
    }
    // Storing and parsing come before the report so that the callback can already look up bundles
    // and groups.
    SaveManager::SetString(self->prefKey, body);
    self->ConvertRawDataToObject(body);
    if (!timedOut) self->CallBack(true, {"ConfigFileManager : File Download successfull"});
}

void AssetBundleConfigFileManager::LoadOfflineConfigData(StatusCallBack callBack) {
    downloadStatusCallBack = std::move(callBack);
    std::string saved = GetSavedConfigData();
    if (!saved.empty()) {
        ConvertRawDataToObject(saved);
        // Success here means that stored text was found; text that does not parse is logged and
        // leaves the tables as they were.
        CallBack(true, {""});
    } else {
        CallBack(false, {"Offline Config file is not Available or Empty"});
    }
}

// Looks at the stored text, not at the parsed tables, so it can be true before anything was parsed
// in this run.
bool AssetBundleConfigFileManager::IsConfigFileLoaded() const {
    return !GetSavedConfigData().empty();
}

std::string AssetBundleConfigFileManager::GetSavedConfigData() const {
    return SaveManager::GetString(
        prefKey.empty() ? std::string(GameConsts::DataConsts::ConfigFileKeys::offlineConfigFileKey)
                        : prefKey,
        "");
}

void AssetBundleConfigFileManager::SaveRawConfigData(const std::string& text) {
    SaveManager::SetString(prefKey, text);
}

void AssetBundleConfigFileManager::ConvertRawDataToObject(const std::string& text) {
    nlohmann::ordered_json doc = engine::ParseJson<nlohmann::ordered_json>(text);
    if (doc.is_discarded() || !doc.is_object()) {
        ReadSingleObject(nullptr);
        return;
    }
    ReadSingleObject(&doc);
}

void AssetBundleConfigFileManager::ReadSingleObject(const nlohmann::ordered_json* node) {
    if (!node || !node->is_object()) {
        engine::Debug::Log("ConfigFileManager - Reading Null Dict, so returning");
        return;
    }
    const std::string suffix(GameConsts::DataConsts::ConfigFileKeys::GroupNodeSuffix);
    for (auto it = node->begin(); it != node->end(); ++it) {
        const std::string& name = it.key();
        // A key containing the suffix opens a group. Its name is the key with each occurrence of
        // the suffix removed, and its value is read by this same method with the two group fields
        // set, so that the entries inside are also listed under the group.
        if (name.find(suffix) != std::string::npos) {
            std::string group = name;
            for (size_t p; (p = group.find(suffix)) != std::string::npos;)
                group.erase(p, suffix.size());
            isInGroupNode = true;
            currentGroupNodeName = group;
            bundlesGroupwiseDict[group];  // made empty when new
            ReadSingleObject(&it.value());
            isInGroupNode = false;
            currentGroupNodeName.clear();
            continue;
        }
        // A malformed entry is skipped with a warning; the rest of the document still counts.
        const auto& v = it.value();
        int version = 0;
        if (!v.is_object() || !v.contains("link") || !v.contains("version") ||
            !ReadInt32(v["version"], &version)) {
            engine::Debug::LogWarning("ConfigFileManager - bundle entry '" + name +
                                      "' is malformed: skipped");
            continue;
        }
        // The first entry for a name wins in the table, but a repeat inside a group is still added
        // to that group's list, so one bundle can belong to several groups.
        if (GetBundleData(name)) {
            engine::Debug::LogWarning("ConfigFileManager - bundle '" + name +
                                      "' is listed again: first entry kept");
        } else {
            bundlesDictionary.push_back({name, TextOf(v["link"]), version});
        }
        if (isInGroupNode) {
            auto& list = bundlesGroupwiseDict[currentGroupNodeName];
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
    }
}

// Points into bundlesDictionary, so a later parse that adds entries can leave the pointer
// dangling; copy the data to keep it.
const AssetBundleConfigData* AssetBundleConfigFileManager::GetBundleData(
    const std::string& name) const {
    for (auto& b : bundlesDictionary)
        if (b.bundleKey == name) return &b;
    return nullptr;
}

// Null means no stored text or an unknown group; a group listed without usable entries gives an
// empty list instead.
const std::vector<std::string>* AssetBundleConfigFileManager::GetBundleNamesInGroup(
    const std::string& group) const {
    if (!IsConfigFileLoaded()) {
        engine::Debug::LogError("ConfigFileManager - Config file is not loaded yet !");
        return nullptr;
    }
    auto it = bundlesGroupwiseDict.find(group);
    if (it == bundlesGroupwiseDict.end()) {
        engine::Debug::LogError(
            "ConfigFileManager - Either Grouped Bundles Dict is Null (or) Key not found !!. Key "
            ": " +
            group);
        return nullptr;
    }
    return &it->second;
}

std::vector<std::string> AssetBundleConfigFileManager::GetAllBundlesNames() const {
    std::vector<std::string> out;
    for (auto& b : bundlesDictionary) out.push_back(b.bundleKey);
    return out;
}

}  // namespace cricket
