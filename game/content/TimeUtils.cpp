/*
 * Keeps a UTC clock that runs on from the last value it received. GetTime either starts Fetch or
 * reads the device clock, and a usable value from both paths goes through ApplyTime, which stores
 * it and restarts the one-second Tick. A failed request starts RetryLater, which leads back to
 * GetTime. The server's origin is static state shared with callers that have no clock object, and
 * Awake must have filled url before Start makes the first request.
 */
#include "game/content/TimeUtils.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventManager.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"

namespace cricket {

using engine::Debug;

namespace {

// The whole body as a number ("60", "60.5", with surrounding blanks); nothing otherwise.
bool ParseSeconds(const std::string& body, double& out) {
    size_t b = 0, e = body.size();
    while (b < e && std::isspace(static_cast<unsigned char>(body[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(body[e - 1]))) --e;
    if (b == e) return false;
    const char* first = body.data() + b;
    // from_chars takes a minus sign but no plus sign, so "+60" needs its sign skipped to read as
    // 60.
    if (*first == '+') ++first;
    auto res = std::from_chars(first, body.data() + e, out);
    // The pointer test refuses trailing text such as "60s", and isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    return res.ec == std::errc() && res.ptr == body.data() + e && std::isfinite(out);
}

}  // namespace

namespace {
std::string& ProfileOrigin() {
    static std::string origin;
    return origin;
}
}  // namespace

void TimeUtils::SetProfileUrl(const std::string& versionControlUrl) {
    const size_t scheme = versionControlUrl.find("://");
    std::string origin;
    if (scheme != std::string::npos && scheme > 0) {
        const size_t path = versionControlUrl.find_first_of("/?#", scheme + 3);
        origin = versionControlUrl.substr(0, path);
        if (origin.size() == scheme + 3) origin.clear();  // no host
    }
    if (origin.empty() && !versionControlUrl.empty())
        Debug::LogWarning("TimeUtils : the profile's address \"" + versionControlUrl +
                          "\" names no host; the clock keeps its server");
    // Stored before DefaultUrl runs, because that reads it. A running request keeps its old
    // address; the next Fetch uses the new one.
    ProfileOrigin() = origin;
    if (auto* t = Existing()) t->url = DefaultUrl();
}

std::string TimeUtils::ContentServerOrigin() { return ProfileOrigin(); }

std::string TimeUtils::DefaultUrl() {
    if (!ProfileOrigin().empty()) return ProfileOrigin() + kTimePath;
    std::string host = "127.0.0.1:8080";
    if (auto setting = engine::Assets::Load<engine::JsonAsset>(kServerSetting)) {
        std::string h = setting->json.value("host", std::string());
        if (!h.empty()) host = h;
    }
    return "http://" + host + kTimePath;
}

int64_t TimeUtils::DeviceUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void TimeUtils::Awake() {
    // An address set before Awake is kept.
    if (url.empty()) url = DefaultUrl();
}

void TimeUtils::Start() {
    DoNotDestroyOnLoad(true);
    Subscribe();
    // The bus forgets every listener when a scene ends: listen again after each load.
    if (!sceneLoadedHook_)
        sceneLoadedHook_ = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene*, engine::LoadSceneMode) { Subscribe(); });
    GetTime();
}

void TimeUtils::OnSingletonDestroy() {
    // The hook captures this, so it must not outlive the object.
    if (sceneLoadedHook_) engine::SceneManager::RemoveSceneLoaded(sceneLoadedHook_);
    sceneLoadedHook_ = 0;
    EventManager::Instance().RemoveListener(this, &TimeUtils::OnFocus);
}

void TimeUtils::Subscribe() { EventManager::Instance().AddListener(this, &TimeUtils::OnFocus); }

void TimeUtils::OnFocus(GameEvents::ApplicationFocusEvent& e) {
    if (e.focus) GetTime();
}

void TimeUtils::GetTime() {
    if (Utils::IsNetReachable()) {
        StartCoroutine(Fetch());
        return;
    }
    const int64_t now = DeviceUtcSeconds();
    Debug::Log("TimeUtils : device time " + std::to_string(now));
    // This path has a time on return, while the network path has one only after the reply.
    timeInSeconds = static_cast<double>(now);
    ApplyTime(timeInSeconds);
}

void TimeUtils::ApplyTime(double seconds) {
    timeInSeconds = seconds;
    currentUTCTime = seconds;
    isTimeReceived = true;
    // Without this stop, two ticks would each add a second.
    if (tick_) StopCoroutine(tick_);
    tick_ = StartCoroutine(Tick());
}

engine::Routine TimeUtils::Tick() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        UpdateTime();
    }
}

engine::Routine TimeUtils::RetryLater() {
    retryPending_ = true;
    co_await engine::WaitForSecondsRealtime(kRetrySeconds);
    retryPending_ = false;
    // Dropped before GetTime, so that a Fetch that fails does not try to stop the very coroutine
    // that started it.
    retry_ = {};
    GetTime();
}

engine::Routine TimeUtils::Fetch() {
    auto request = engine::HttpRequest::Get(url);
    webReq = request;
    request->Send();
    co_await engine::WaitForAsync(request);
    if (request->succeeded()) {
        double seconds = 0.0;
        if (ParseSeconds(request->text(), seconds)) {
            ApplyTime(seconds);
        } else {
            // The clock keeps its value here and no retry is scheduled.
            Debug::LogWarning("TimeUtils : the time endpoint answered no number");
        }
    } else {
        Debug::LogWarning("TimeUtils : time request failed: " + request->error());
        if (retry_) StopCoroutine(retry_);
        // A stopped RetryLater never reaches its own reset of this flag.
        retryPending_ = false;
        retry_ = StartCoroutine(RetryLater());
    }
    // A later Fetch may have replaced webReq during the wait, so only this request's own entry is
    // cleared.
    if (webReq == request) webReq.reset();
}

}  // namespace cricket
