#pragma once
// The general configuration file "config.json" on the content server, with a saved copy for
// offline use, and a second routine host for downloads. The version check sets the test-file
// switch when it starts, which also creates the manager.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/routine/Routine.h"
#include "game/core/SingleTon.h"

namespace cricket {

class DownloadManager : public SingleTon<DownloadManager> {
public:
    // Preferences key of the saved copy.
    static constexpr const char* kConfigDataPrefKey = "DownloadManagerConfigRawData";

    std::string _configURL;
    nlohmann::json configText;  // null until a copy has been read
    bool isTestJson = false;
    std::string ConfigDataPrefKey = kConfigDataPrefKey;
    std::vector<std::string> commentaryConfigKeys{"", "commentaryhindi"};
    // Base address of the content server (scheme, host and a trailing "/").
    std::string DomainName;

    bool IsTestJson() const { return isTestJson; }
    void IsTestJson(bool value) { isTestJson = value; }

    void Awake() override;
    void AssignConfigURL();
    // Fetches the configuration; on failure the saved copy serves. Returns the routine, which
    // runs on this component.
    engine::Coroutine StartDownloadConfigFile();
    engine::Routine DownloadConfigFile();
    void InitDownloadBundles(const std::string& text);

    // Download state of the running or last fetch.
    bool isDownloading() const { return request_ && !request_->isDone(); }
    float progress() const;
    bool configLoaded() const { return !configText.is_null(); }

private:
    // Parses text into configText; false (configText unchanged) when it is no JSON.
    bool Parse(const std::string& text);
    std::shared_ptr<engine::HttpRequest> request_;
};

// A routine host kept across scene loads.
class DownloadHelper : public SingleTon<DownloadHelper> {
public:
    void Awake() override { DoNotDestroyOnLoad(true); }
    static engine::Coroutine Download(engine::Routine routine);
};

}  // namespace cricket
