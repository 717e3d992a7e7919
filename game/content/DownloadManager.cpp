/*
 * Downloads the configuration file, keeps a saved copy in the preferences and falls back to that
 * copy when the download fails. AssignConfigURL has to run before StartDownloadConfigFile, which
 * runs the fetch as a coroutine on this component. Fetched, saved and handed-in text all pass
 * through Parse, the only place here that sets configText.
 */
#include "game/content/DownloadManager.h"

#include "engine/log/Debug.h"
#include "game/core/SaveManager.h"

namespace cricket {

void DownloadManager::Awake() { DoNotDestroyOnLoad(true); }

// DomainName and the test switch must be set before this call, since later changes to them do not
// alter the address already built.
void DownloadManager::AssignConfigURL() {
    _configURL = DomainName + (isTestJson ? "Testing/config.json" : "config.json");
}

engine::Coroutine DownloadManager::StartDownloadConfigFile() {
    return StartCoroutine(DownloadConfigFile());
}

float DownloadManager::progress() const {
    if (!request_) return 0.0f;
    return request_->isDone() ? 1.0f : request_->progress();
}

bool DownloadManager::Parse(const std::string& text) {
    // With exceptions switched off, broken text yields a discarded value instead of a throw.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return false;
    configText = std::move(doc);
    return true;
}

engine::Routine DownloadManager::DownloadConfigFile() {
    if (_configURL.empty()) {
        engine::Debug::LogError("ConfigFile URL IS EMPTY !!");
        co_return;
    }
    // The local pointer keeps this request for the whole routine, even if another fetch replaces
    // request_, which serves the progress queries.
    auto request = engine::HttpRequest::Get(_configURL)->Send();
    request_ = request;
    co_await engine::WaitForAsync(request);
    std::string error = request->error();
    const std::string body = error.empty() ? request->text() : std::string();
    if (error.empty() && !body.empty() && !nlohmann::json::accept(body)) {
        // A broken answer must not replace a good saved copy.
        error = "the answer is not JSON";
    }
    if (!error.empty()) {
        engine::Debug::LogError("CONFIG FILE FAILED TO DOWNLOAD. Error: " + error);
        if (!ConfigDataPrefKey.empty() && SaveManager::HasKey(ConfigDataPrefKey))
            Parse(SaveManager::GetString(ConfigDataPrefKey, ""));
        co_return;
    }
    // An empty answer leaves both the saved copy and configText as they were.
    if (body.empty()) {
        engine::Debug::LogError("CONFIG FILE IS EMPTY.");
        co_return;
    }
    // The body has already passed the JSON check above, so only well-formed text is saved.
    if (!ConfigDataPrefKey.empty()) SaveManager::SetString(ConfigDataPrefKey, body);
    Parse(body);
}

void DownloadManager::InitDownloadBundles(const std::string& text) {
    if (!Parse(text)) engine::Debug::LogError("DownloadManager : the configuration is not JSON");
}

// Without an instance the routine is given to no host and the caller gets an empty handle.
engine::Coroutine DownloadHelper::Download(engine::Routine routine) {
    if (auto* host = Instance()) return host->StartCoroutine(std::move(routine));
    return {};
}

}  // namespace cricket
