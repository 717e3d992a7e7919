/*
 * Notes when the application gains focus and, when it loses focus, posts that span as JSON to the
 * statistics server. Awake builds the address from a setting, and the object outlives scene
 * changes so that the start time is kept between the two focus calls.
 */
#include "game/core/SessionTimeCalculator.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "game/core/SaveManager.h"

namespace cricket {

std::string SessionTimeStamp::ToJson() const {
    // The ordered type writes the keys in the order set here; the plain one would sort them by
    // name.
    nlohmann::ordered_json j;
    j["activeTime"] = activeTime;
    j["inactiveTime"] = inactiveTime;
    j["networkName"] = networkName;
    j["userDeviceId"] = userDeviceId;
    return j.dump();
}

std::function<int64_t()> SessionTimeCalculator::clock;

int64_t SessionTimeCalculator::NowMs() {
    // An installed clock replaces the system one for both ends of the span.
    if (clock) return clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SessionTimeCalculator::Awake() {
    // The report address is a setting: the statistics server's base address and the path.
    auto setting = engine::Assets::Load<engine::JsonAsset>(kServerSetting);
    // A missing asset and a missing key both give an empty base, which is warned about below.
    std::string base = setting ? setting->json.value("baseAddress", std::string()) : std::string();
    if (base.empty())
        engine::Debug::LogWarning("Session report: no statistics server address is set");
    timeUrl = base + kReportPath;
}

void SessionTimeCalculator::Start() {
    DoNotDestroyOnLoad(true);
    engine::Debug::Log("Session calculator created!!");
}

void SessionTimeCalculator::OnApplicationFocus(bool focus) {
    deviceToken = SaveManager::GetString("encryptedDeviceToken", "");
    if (deviceToken.empty() || !shouldSendLog) return;
    if (focus) {
        startTime = NowMs();
        return;
    }
    endTime = NowMs();
    // Both times are moments, not durations: focus gained at 1000 and lost at 61000 sends exactly
    // those two numbers.
    SessionTimeStamp stamp{startTime, endTime, "", SaveManager::GetString("deviceID", "")};
    std::string json = stamp.ToJson();
    engine::Debug::Log("Timestamp request object : " + json);
    // The address carries the device token: it is never written to the log.
    StartCoroutine(Post(json, timeUrl + deviceToken));
}

// The strings are taken by value because the coroutine outlives the caller's locals while it
// waits. A failed post is only logged, not repeated.
engine::Routine SessionTimeCalculator::Post(std::string json, std::string url) {
    auto request = engine::HttpRequest::Post(url, json, "application/json")->Send();
    co_await engine::WaitForAsync(request);
    engine::Debug::Log("Timestamp posted response : \n" + request->text());
    if (!request->error().empty()) engine::Debug::LogError("Server error : \n" + request->error());
}

}  // namespace cricket
