#pragma once
// The game clock for everything that must not follow the device's own clock: the time from the
// time endpoint (epoch seconds; the device's UTC clock when the network is unreachable),
// advanced by one second every second. Fetched at start, on every focus gain and again 120 s
// after a failed fetch.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/SingleTon.h"

namespace engine {
class HttpRequest;
}

namespace cricket {

namespace GameEvents {
struct ApplicationFocusEvent;
}

class TimeUtils : public SingleTon<TimeUtils> {
public:
    static constexpr const char* kTimePath = "/Cricket/Holvet/time.php";
    // Built-in setting naming the web server's host ("host" or "host:port").
    static constexpr const char* kServerSetting = "CommonResources/TimeServer";
    static constexpr float kRetrySeconds = 120.0f;

    std::shared_ptr<engine::HttpRequest> webReq;
    std::string url;
    double timeInSeconds = 0.0;
    // The clock's current time, in seconds since 1970-01-01 00:00:00 UTC.
    double currentUTCTime = 0.0;
    bool isTimeReceived = false;

    void Awake() override;
    void Start() override;

    void GetTime();
    void UpdateTime() { currentUTCTime += 1.0; }
    // Takes `seconds` as the current time and restarts the one-second tick.
    void ApplyTime(double seconds);
    bool IsRetryPending() const { return retryPending_; }

    // The time endpoint on the active content-server profile's host (see SetProfileUrl); without
    // one, on the host the built-in setting names, or loopback when it names none.
    static std::string DefaultUrl();
    // The active profile's version-control address ("scheme://host[:port]/..."): the clock
    // asks the same server. A clock that already exists takes the new address.
    static void SetProfileUrl(const std::string& versionControlUrl);
    // "scheme://host[:port]" of the active content-server profile; empty until one is chosen.
    static std::string ContentServerOrigin();
    // The device's UTC clock, whole seconds since 1970.
    static int64_t DeviceUtcSeconds();

protected:
    void OnSingletonDestroy() override;

private:
    void OnFocus(GameEvents::ApplicationFocusEvent& e);
    void Subscribe();
    engine::Routine Fetch();
    engine::Routine Tick();
    engine::Routine RetryLater();

    engine::Coroutine tick_;
    engine::Coroutine retry_;
    bool retryPending_ = false;
    int sceneLoadedHook_ = 0;
};

}  // namespace cricket
